// SPDX-License-Identifier: MIT
// Where print files are made: the temporary folder as the C library chooses
// it, never the root folder when TMPDIR names nothing.
#include "CupsScheduler.h"
#include "printing/SpoolFile.h"
#include <QFile>
#include <QTemporaryDir>

using namespace leaves;

namespace {

// Checks which folder print files go to and how long such a file lasts. One test compares the
// folder chosen under different TMPDIR values. The other creates a real file while TMPDIR names a
// missing folder, then checks that it is gone.
TEST(SpoolFile, FolderIsTmpDirWhenItNamesAFolderElseTmp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath("plain"));
    // Opening for writing creates the file on disk; without it the "a file" case would only repeat
    // the missing path.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    const struct {
        const char* Case;
        QString TmpDir;
        QString Folder;
    } cases[] = {
        {"unset", QString(), "/tmp"},         {"empty", "", "/tmp"},
        {"a folder", dir.path(), dir.path()}, {"missing", dir.filePath("missing"), "/tmp"},
        {"a file", plain.fileName(), "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const TEnvOverride tmpDir("TMPDIR", c.TmpDir);
        EXPECT_EQ(SpoolFolder(), c.Folder);
    }
}

TEST(SpoolFile, MissingTmpDirPutsTheFileInTmp) {
    const TEnvOverride tmpDir("TMPDIR", "/nonexistent-leaves-folder");
    // Declared outside the block so the path can still be checked once the spool object, and its
    // file, are gone.
    QString name;
    {
        const TSpoolFile spool;
        name = spool.FileName();
        EXPECT_TRUE(name.startsWith("/tmp/leaves-print-")) << name.toStdString();
        EXPECT_TRUE(name.endsWith(".pdf")) << name.toStdString();
        EXPECT_TRUE(QFile::exists(name));
    }
    EXPECT_FALSE(QFile::exists(name));
}

}  // namespace
