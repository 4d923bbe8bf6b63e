// SPDX-License-Identifier: MIT
// Shared test entry: one application object for all tests, on the offscreen
// platform unless the environment chooses another.
#include "EnglishMessages.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SpeakEnglish();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
