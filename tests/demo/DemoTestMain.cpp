// SPDX-License-Identifier: MIT
// Entry of the demo's tests: the demo's own application object (which shows
// escaping exceptions in a message box), on the offscreen platform unless the
// environment chooses another. Settings go to a private folder, for this
// process and the programs it starts, emptied before each test, so that the
// tests never read or write the user's and never see each other's.
#include "DemoApplication.h"
#include "EnglishMessages.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class TFreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit TFreshSettings(QString folder) : FFolder(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        QDir(FFolder).removeRecursively();
        QDir().mkpath(FFolder);
    }

private:
    QString FFolder;
};
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    const QString folder = settings.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    SpeakEnglish();
    TDemoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshSettings(folder));
    return RUN_ALL_TESTS();
}
