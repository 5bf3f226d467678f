#include "shell/temp_folder.h"

#include "running_copy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

bool MakeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Past the age after which a folder without its lock counts as abandoned.
QDateTime LongAfter(const QDateTime& now)
{
    return now.addSecs(std::chrono::seconds(kUnlockedTempFolderAge).count() + 60);
}

TEST(TempFolder, HeldUnderItsLockAndRemovedWithItsFilesAtRelease)
{
    QTemporaryDir root;
    auto folder = std::make_unique<TempFolder>(root.path(), "QuillMark");
    ASSERT_TRUE(folder->IsValid());
    const QString path = folder->Path();
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(root.path()) + "/QuillMark-[A-Za-z0-9]{6}/"));
    EXPECT_TRUE(expected.match(path).hasMatch()) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());

    // No one else takes the lock while the folder is held.
    QLockFile other(path + kTempFolderLockName);
    other.setStaleLockTime(0);
    EXPECT_FALSE(other.tryLock(0));

    ASSERT_TRUE(MakeFile(path + "label.tmp"));
    ASSERT_TRUE(QDir().mkpath(path + "images"));
    ASSERT_TRUE(MakeFile(path + "images/logo.bmp"));
    folder.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

TEST(TempFolder, NoFolderWhereNoneCanBeMade)
{
    QTemporaryDir root;
    ASSERT_TRUE(MakeFile(root.filePath("Temp")));
    const TempFolder folder(root.filePath("Temp"), "QuillMark");
    EXPECT_FALSE(folder.IsValid());
    EXPECT_TRUE(folder.Path().isEmpty());
}

TEST(AbandonedTempFolders, KilledCopysFolderRemovedHeldOnesKeptHoweverOld)
{
    QTemporaryDir root;
    const QString temp = root.filePath("Temp/");
    ASSERT_TRUE(QDir().mkpath(temp));
    RunningCopy killed(temp, "QuillMark");
    RunningCopy running(temp, "QuillMark");
    const TempFolder own(temp, "QuillMark");
    for (const QString& folder : {killed.Folder(), running.Folder(), own.Path()})
        ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    ASSERT_TRUE(MakeFile(killed.Folder() + "label.tmp"));
    killed.Kill();

    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QDateTime& when : {now, LongAfter(now)}) {
        SCOPED_TRACE(when.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(RemoveAbandonedTempFolders(temp, "QuillMark", when), when == now ? 1 : 0);
        EXPECT_FALSE(QFileInfo::exists(killed.Folder()));
        EXPECT_TRUE(QFileInfo::exists(running.Folder() + kTempFolderLockName));
        EXPECT_TRUE(QFileInfo::exists(own.Path() + kTempFolderLockName));
    }

    // The copy that still runs ends normally, and its folder goes with it.
    EXPECT_TRUE(running.End());
    EXPECT_FALSE(QFileInfo::exists(running.Folder()));
}

TEST(AbandonedTempFolders, FolderWithoutItsLockRemovedOnlyOnceOld)
{
    // Left by a copy that ended between making its folder and locking it,
    // or by a version that kept no lock.
    QTemporaryDir root;
    const QString unlocked = root.filePath("QuillMark-Ab12Cd/");
    ASSERT_TRUE(QDir().mkpath(unlocked));
    ASSERT_TRUE(MakeFile(unlocked + "label.tmp"));
    const QDateTime made = QFileInfo(unlocked).lastModified();

    const std::pair<QDateTime, bool> cases[] = {
        {LongAfter(made).addSecs(-120), false},
        {LongAfter(made), true},
    };
    for (const auto& [when, removed] : cases) {
        SCOPED_TRACE(when.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(RemoveAbandonedTempFolders(root.path(), "QuillMark", when), removed ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(unlocked), !removed);
        // A young folder gets no lock from the look: its owner must still
        // be able to take it.
        EXPECT_FALSE(QFileInfo::exists(unlocked + kTempFolderLockName));
    }
}

TEST(AbandonedTempFolders, NothingElseInTempTouched)
{
    QTemporaryDir root;
    const QString temp = root.filePath("Temp/");
    ASSERT_TRUE(QDir().mkpath(temp));
    // Folders that are no copy's of QuillMark, though some look alike; none
    // has a lock, and all are old by the time of the look.
    const QStringList unrelated = {"QuillMark-Ab12C",  "QuillMark-Ab12Cde", "QuillMark-Ab_2Cd", "QuillMarkX-Ab12Cd",
                                   "XQuillMark-Ab12Cd", "quillmark-Ab12Cd", "QuillMark-Ab12Cd.old", "Other"};
    for (const QString& name : unrelated) {
        ASSERT_TRUE(QDir().mkpath(temp + name));
        ASSERT_TRUE(MakeFile(temp + name + "/label.tmp"));
    }
    // Another program's copy that was killed: that program cleans up after
    // its own copies.
    RunningCopy otherProgram(temp, "QuillNotes");
    ASSERT_FALSE(otherProgram.Folder().isEmpty());
    otherProgram.Kill();
    // A file, and a link to a folder outside Temp, named like a copy's
    // folder.
    ASSERT_TRUE(MakeFile(temp + "QuillMark-Zz99Yy"));
    const QString outside = root.filePath("outside/");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(MakeFile(outside + "keep.txt"));
    ASSERT_TRUE(QFile::link(outside, temp + "QuillMark-Ln12Ln"));

    EXPECT_EQ(RemoveAbandonedTempFolders(temp, "QuillMark", LongAfter(QDateTime::currentDateTimeUtc())), 0);
    for (const QString& name : unrelated)
        EXPECT_TRUE(QFileInfo::exists(temp + name + "/label.tmp")) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(otherProgram.Folder() + kTempFolderLockName));
    EXPECT_TRUE(QFileInfo(temp + "QuillMark-Zz99Yy").isFile());
    EXPECT_TRUE(QFileInfo(temp + "QuillMark-Ln12Ln").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + "keep.txt"));
    // A Temp folder that is not there is nothing to clean.
    EXPECT_EQ(RemoveAbandonedTempFolders(root.filePath("missing/"), "QuillMark"), 0);
}

}  // namespace
