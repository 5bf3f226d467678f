/*
 * Checks that GetBaseDirectory returns the stored folder only when it exists as a folder, and
 * otherwise falls back to the program's folder, with one trailing slash in either case.
 */
#include "tests/qt_printers.h"

#include "shell/base_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BaseDirectory, StoredFolderWhenItExistsElseTheProgramsFolder)
{
    QTemporaryDir temporary;
    const QString stored = temporary.filePath(QStringLiteral("기본 폴더"));
    ASSERT_TRUE(QDir().mkpath(stored));
    // A plain file next to the stored folder, so the last case names a path that exists but is not
    // a folder.
    QFile file(temporary.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Never created: the fallback is returned without being checked on disk.
    const QString program = QStringLiteral("/opt/quill/bin");

    const struct {
        QString stored;
        QString program;
        QString expected;
    } cases[] = {
        {stored, program, stored + u'/'},
        {stored + u'/', program, stored + u'/'},
        {QString(), program, program + u'/'},
        {QString(), program + u'/', program + u'/'},
        {temporary.filePath(QStringLiteral("없는 폴더")), program, program + u'/'},
        {temporary.filePath(QStringLiteral("a file")), program, program + u'/'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBaseDirectory(c.stored, c.program), c.expected) << c.stored.toStdString();
}

}  // namespace
