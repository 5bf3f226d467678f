#include "platform/atomic_file.h"
#include "platform/database_hold.h"

#include "tests/support/write_failures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using platform::AtomicFile;

namespace {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Content(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// The content goes out in pieces, as the writers of designs, CSV and PDF
// files write it, so that both a failing write and a failing flush show.
QString SaveInPieces(const QString& fileName, const QByteArray& bytes)
{
    AtomicFile file(fileName);
    if (!file.open())
        return file.ErrorText();
    for (qsizetype at = 0; at < bytes.size(); at += 1000)
        file.write(bytes.mid(at, 1000));
    return file.Commit() ? QString() : file.ErrorText();
}

}  // namespace

// Either the whole new content is in place, or the old file is as it was,
// nothing is left beside it, and the reason is named in Korean.
TEST(AtomicFile, AWriteThatDoesNotFitLeavesTheOldFileWhole)
{
    struct Row {
        qsizetype size;
        qint64 limit;
        bool fits;
    };
    const Row rows[] = {
        {10'750, 0, false},      {10'750, 8'192, false}, {20'000, 16'384, false},
        {16'384, 16'383, false}, {100, 8'192, true},     {16'384, 16'384, true},
    };
    const QByteArray old = Content(3000).toUpper();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.size << " bytes under a limit of " << row.limit);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("x.dgn"));
        WriteAll(target, old);
        const QByteArray content = Content(row.size);
        const ChildResult result =
            RunInChild({.FileSize = row.limit, .ReadOnlyFolder = {}}, [&] { return SaveInPieces(target, content); });
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("x.dgn")});
        if (row.fits) {
            EXPECT_EQ(result.Text, QString());
            EXPECT_EQ(ReadAll(target), content);
        } else {
            EXPECT_EQ(result.Text, QStringLiteral("'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.").arg(target));
            EXPECT_EQ(ReadAll(target), old);
        }
    }
}

// A file the user may write in a folder that takes no new file: the box
// names the folder, and the file is as it was.
TEST(AtomicFile, AReadOnlyFolderLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.dgn"));
    WriteAll(target, "old");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const ChildResult result = RunInChild({.FileSize = -1, .ReadOnlyFolder = dir.path()}, [&] {
        return platform::WriteWholeFile(target, "new");
    });
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.Text, QStringLiteral("'%1' 파일을 저장하지 못했습니다. '%2' 폴더에는 새 파일을 만들 수 없습니다. "
                                          "쓰기 권한이 없습니다.")
                               .arg(target, QDir(dir.path()).canonicalPath()));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("x.dgn")});
}

// Every name the file system takes saves, up to 255 bytes, whether the file
// is new or replaced, in Korean and in Latin letters.
TEST(AtomicFile, EveryNameTheFileSystemTakesSaves)
{
    struct Row {
        QString name;
        qsizetype bytes;
    };
    const Row rows[] = {
        {QString(82, QChar(u'가')) + QStringLiteral(".dgn"), 250},
        {QString(83, QChar(u'가')) + QStringLiteral(".dg"), 252},
        {QString(84, QChar(u'가')) + QStringLiteral(".d"), 254},
        {QString(248, u'a') + QStringLiteral(".dgn"), 252},
        {QString(251, u'a') + QStringLiteral(".dgn"), 255},
        {QString(245, u'a') + QStringLiteral(".dgn"), 249},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        ASSERT_EQ(QFile::encodeName(row.name).size(), row.bytes);
        QTemporaryDir dir;
        const QString target = dir.filePath(row.name);
        EXPECT_EQ(platform::WriteWholeFile(target, "first"), QString());
        EXPECT_EQ(platform::WriteWholeFile(target, "second"), QString());
        EXPECT_EQ(ReadAll(target), "second");
        EXPECT_EQ(FolderFiles(dir.path()), QStringList{row.name});
    }
}

// A database that is open is never written over: its holders would go on
// writing to the file they opened.
TEST(AtomicFile, ADatabaseInUseIsNotReplaced)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("주소록.mdb"));
    WriteAll(target, "SQLite format 3");
    {
        const platform::DatabaseHold hold(target);
        EXPECT_EQ(platform::WriteWholeFile(target, "csv"),
                  QStringLiteral("'%1' 파일을 저장하지 못했습니다. 지금 사용 중인 자료파일이라 바꿀 수 없습니다. "
                                 "이 파일을 열어 둔 창이나 프로그램을 닫은 뒤 다시 하십시오.")
                      .arg(target));
        EXPECT_EQ(ReadAll(target), "SQLite format 3");
    }
    EXPECT_EQ(platform::WriteWholeFile(target, "csv"), QString());
    EXPECT_EQ(ReadAll(target), "csv");
}

// Files a user made beside the file, named as users name copies, are never
// touched, whatever they begin with.
TEST(AtomicFile, NeighboursNamedAsCopiesSurvive)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.dgn"));
    const QStringList neighbours{QStringLiteral("x.dgn.MyCopy"), QStringLiteral("x.dgn.OldVer"),
                                 QStringLiteral("x.dgn.BackUp"), QStringLiteral("x.dgn.GrpOld"),
                                 QStringLiteral("x.dgn.tmp"), QStringLiteral("x.dgn.aBcDeF")};
    for (const QString& name : neighbours)
        WriteAll(dir.filePath(name), "same lead " + name.toUtf8());
    for (int save = 0; save < 2; ++save)
        ASSERT_EQ(platform::WriteWholeFile(target, "same lead, new"), QString());
    for (const QString& name : neighbours)
        EXPECT_EQ(ReadAll(dir.filePath(name)), "same lead " + name.toUtf8()) << name.toStdString();
    EXPECT_EQ(FolderFiles(dir.path()).size(), neighbours.size() + 1);
}

// A program killed while writing leaves the file as it was and nothing
// beside it: the new file has no name until it is whole.
TEST(AtomicFile, AKillWhileWritingLeavesNothing)
{
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("x.pdf"));
        if (exists)
            WriteAll(target, "old");
        const ChildResult killed = RunInChild({.FileSize = -1, .ReadOnlyFolder = {}}, [&] {
            AtomicFile file(target);
            if (file.open() && file.write(Content(100'000)) == 100'000)
                std::raise(SIGKILL);
            return file.ErrorText();
        });
        EXPECT_FALSE(killed.Finished);
        EXPECT_EQ(FolderFiles(dir.path()), exists ? QStringList{QStringLiteral("x.pdf")} : QStringList());
        if (exists) {
            EXPECT_EQ(ReadAll(target), "old");
        }
    }
}

TEST(AtomicFile, KeepsLinksAndPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.dgn"));
    const QString link = dir.filePath(QStringLiteral("link.dgn"));
    WriteAll(real, "old");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_EQ(platform::WriteWholeFile(link, "new"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "new");
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST(AtomicFile, WhatIsNotCommittedLeavesNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.csv"));
    WriteAll(target, "old");
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.open());
        file.write("half");
    }
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.open());
        file.write("half");
        file.Cancel();
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("x.csv")});
    const QString missing = dir.filePath(QStringLiteral("missing/x.csv"));
    EXPECT_EQ(platform::WriteWholeFile(missing, "new"),
              QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(missing));
}

TEST(AtomicFile, FullDiskQuotaAndSizeLimitAreNamed)
{
    EXPECT_EQ(platform::WriteFailureReason(ENOSPC), QStringLiteral("디스크 공간이 부족합니다."));
    EXPECT_EQ(platform::WriteFailureReason(EDQUOT), QStringLiteral("디스크 사용 할당량을 넘었습니다."));
    EXPECT_EQ(platform::WriteFailureReason(EFBIG), QStringLiteral("파일 크기 제한을 넘었습니다."));
}

// Every program's application object ignores the signal, so that a write
// past the limit fails and is reported instead of ending the program.
TEST(AtomicFile, TheApplicationIgnoresTheFileSizeSignal)
{
    struct sigaction current {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
}
