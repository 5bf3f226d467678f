#include "shell/edition_profile.h"
#include "app/file_association.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(WriteFileAssociation(profile, "/opt/my labels/QuillMark", home.path()));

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
    ASSERT_TRUE(WriteFileAssociation(profile, "/opt/QuillMark", home.path()));
    const QString entry = DesktopEntryPath(profile, home.path());
    // Mark the file so that a rewrite would show.
    QFile::setPermissions(entry, QFile::ReadOwner);
    EXPECT_TRUE(WriteFileAssociation(profile, "/opt/QuillMark", home.path()));  // same content: untouched
    EXPECT_EQ(QFileInfo(entry).permissions() & QFile::WriteOwner, 0);
    QFile::setPermissions(entry, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(WriteFileAssociation(profile, "/usr/bin/QuillMark", home.path()));
    EXPECT_TRUE(Read(entry).contains("Exec=\"/usr/bin/QuillMark\""));
}

TEST(FileAssociation, FailureIsReportedNotThrown)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("applications"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(WriteFileAssociation(QuillMarkProfile(), "/opt/QuillMark", home.path()));
    EXPECT_TRUE(QFileInfo::exists(MimePackagePath(QuillMarkProfile(), home.path())));
}

}  // namespace
