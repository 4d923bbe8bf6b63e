// Entry of the demo's tests: the demo's own application object (which shows
// escaping exceptions in a message box), on the offscreen platform unless the
// environment chooses another.
#include "DemoApplication.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TDemoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
