#include "platform/atomic_file.h"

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
    EXPECT_EQ(result.Text, QStringLiteral("'%1' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.").arg(target));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("x.dgn")});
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

// A program killed before the rename leaves the file as it was; the new
// file it leaves beside it is the user's to keep, and no later save takes it.
TEST(AtomicFile, AKillBeforeTheRenameLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.dgn"));
    WriteAll(target, "old");
    const ChildResult killed = RunInChild({.FileSize = -1, .ReadOnlyFolder = {}}, [&] {
        AtomicFile file(target);
        if (file.open() && file.write("new") == 3)
            std::raise(SIGKILL);
        return file.ErrorText();
    });
    EXPECT_FALSE(killed.Finished);
    EXPECT_EQ(ReadAll(target), "old");
    const QStringList left = FolderFiles(dir.path());
    ASSERT_EQ(left.size(), 2);
    const QString beside = dir.filePath(left.at(1));
    EXPECT_EQ(ReadAll(beside), "new");
    ASSERT_EQ(platform::WriteWholeFile(target, "newer"), QString());
    EXPECT_EQ(ReadAll(target), "newer");
    EXPECT_EQ(ReadAll(beside), "new");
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
