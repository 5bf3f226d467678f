#include "shell/edition_profile.h"
#include "app/file_association.h"
#include "tests/support/write_failures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(FileAssociation, DesktopEntryAndMimePackageNameTheProgram)
{
    QTemporaryDir home;
    const EditionProfile& profile = QuillMarkProfile();
    ASSERT_EQ(WriteFileAssociation(profile, "/opt/my labels/QuillMark", home.path()), QString());

    const QString entry = Read(home.filePath("applications/kestrin-quillmark.desktop"));
    EXPECT_TRUE(entry.contains("Name=Kestrin Quill Mark 6\n"));
    EXPECT_TRUE(entry.contains("Exec=\"/opt/my labels/QuillMark\" %f\n"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-kestrin-quillmark-dgn;application/x-kestrin-quillmark-dgt;"));

    const QString mime = Read(home.filePath("mime/packages/kestrin-quillmark.xml"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.dgn\"/>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.dgt\"/>"));
    EXPECT_FALSE(mime.contains("*.dgm"));
}

TEST(FileAssociation, ExecQuotesReservedCharacters)
{
    const QString entry = DesktopEntryText(QuillMarkProfile(), "/opt/a\"b$c`d\\e/QuillMark");
    EXPECT_TRUE(entry.contains("Exec=\"/opt/a\\\"b\\$c\\`d\\\\e/QuillMark\" %f\n"));
}

TEST(FileAssociation, RewrittenOnlyWhenTheContentDiffers)
{
    QTemporaryDir home;
    const EditionProfile& profile = QuillMarkProfile();
    ASSERT_EQ(WriteFileAssociation(profile, "/opt/QuillMark", home.path()), QString());
    const QString entry = DesktopEntryPath(profile, home.path());
    // Mark the file so that a rewrite would show.
    QFile::setPermissions(entry, QFile::ReadOwner);
    EXPECT_EQ(WriteFileAssociation(profile, "/opt/QuillMark", home.path()), QString());  // same content: untouched
    EXPECT_EQ(QFileInfo(entry).permissions() & QFile::WriteOwner, 0);
    QFile::setPermissions(entry, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(WriteFileAssociation(profile, "/usr/bin/QuillMark", home.path()), QString());
    EXPECT_TRUE(Read(entry).contains("Exec=\"/usr/bin/QuillMark\""));
}

TEST(FileAssociation, FailureIsReportedNotThrown)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("applications"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_EQ(WriteFileAssociation(QuillMarkProfile(), "/opt/QuillMark", home.path()),
              QStringLiteral("'%1' 폴더를 만들지 못했습니다. '%1'은(는) 폴더가 아니라 파일입니다.")
                  .arg(home.filePath("applications")));
    EXPECT_TRUE(QFileInfo::exists(MimePackagePath(QuillMarkProfile(), home.path())));
}

// A desktop entry that does not fit, past a file-size limit as on a full
// disk, or in a folder the user may not write to, leaves the entry as it
// was and readable, nothing beside it, and says why in Korean; the MIME
// package, whose content did not change, is not touched. The entries lie
// either side of 16 KB.
TEST(FileAssociation, AnEntryThatCannotBeWrittenStaysAsItWas)
{
    const struct {
        int characters;  // of the program's path
        qint64 limit;    // negative: none, the folder is read-only instead
        const char* reason;
    } rows[] = {
        {10'000, 8'192, "파일 크기 제한을 넘었습니다."},
        {20'000, 16'384, "파일 크기 제한을 넘었습니다."},
        {20'000, 0, "파일 크기 제한을 넘었습니다."},
        {10'000, -1, "쓰기 권한이 없습니다."},
        {20'000, -1, "쓰기 권한이 없습니다."},
    };
    const EditionProfile& profile = QuillNotesProfile();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.characters << " characters, limit " << row.limit);
        QTemporaryDir home;
        ASSERT_EQ(WriteFileAssociation(profile, "/opt/QuillNotes", home.path()), QString());
        const QString entry = DesktopEntryPath(profile, home.path());
        const QString mime = MimePackagePath(profile, home.path());
        const QString entryBefore = Read(entry);
        const QString mimeBefore = Read(mime);
        const QString program = QStringLiteral("/opt/") + QString(row.characters, u'q') + QStringLiteral("/QuillNotes");
        ASSERT_GT(DesktopEntryText(profile, program).toUtf8().size(), row.limit);

        const ChildLimits limits = ChildLimits::For(row.limit, row.limit < 0, home.path());
        const ChildResult result =
            RunInChild(limits, [&] { return WriteFileAssociation(profile, program, home.path()); });

        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(result.Text, QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(entry, QString::fromUtf8(row.reason)));
        EXPECT_EQ(Read(entry), entryBefore);
        EXPECT_TRUE(Read(entry).contains("Exec=\"/opt/QuillNotes\" %f\n"));
        EXPECT_EQ(Read(mime), mimeBefore);
        EXPECT_EQ(QDir(QFileInfo(entry).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(entry).fileName()});
    }
}

}  // namespace
