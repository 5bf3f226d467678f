#include "temp_folder.h"

#include "path_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The lock is held for the life of the program, so its age says nothing:
// only a lock whose process has ended (or whose machine has restarted since)
// counts as stale.
std::unique_ptr<QLockFile> FolderLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(WithTrailingSlash(folder) + kTempFolderLockName);
    lock->setStaleLockTime(0);
    return lock;
}

// True when no running copy holds `folder`. A stale lock is taken over, so
// that no other starting copy removes the folder at the same time; it is
// given up again before the folder goes, as unlocking deletes its file.
bool IsAbandoned(const QFileInfo& folder, const QDateTime& now)
{
    const std::unique_ptr<QLockFile> lock = FolderLock(folder.absoluteFilePath());
    if (!QFileInfo(lock->fileName()).exists()) {
        // The owner may be between making its folder and locking it, or the
        // folder may come from before the lock was kept: only a folder left
        // unchanged for a while is abandoned. Nothing is created in a young
        // one, as a lock made here would keep its owner from taking it.
        const qint64 age = folder.lastModified().msecsTo(now);
        return age > std::chrono::milliseconds(kUnlockedTempFolderAge).count();
    }
    // Held by a running copy, one on another machine, or unreadable: kept.
    if (!lock->tryLock(0))
        return false;
    lock->unlock();
    return true;
}

}  // namespace

TempFolder::TempFolder(const QString& tempRoot, const QString& programName)
    : folder_(std::make_unique<QTemporaryDir>(WithTrailingSlash(tempRoot) + programName + QStringLiteral("-XXXXXX")))
{
    if (!folder_->isValid())
        return;
    lock_ = FolderLock(folder_->path());
    // A folder another copy may take for abandoned is no folder of ours.
    if (!lock_->tryLock(0)) {
        lock_.reset();
        folder_->remove();
    }
}

TempFolder::~TempFolder()
{
    // Unlocked first: unlocking deletes the lock file, which must still be
    // there. Another copy starting in between finds a young folder without
    // a lock and leaves it.
    lock_.reset();
    folder_.reset();
}

bool TempFolder::IsValid() const
{
    return lock_ && lock_->isLocked();
}

QString TempFolder::Path() const
{
    return IsValid() ? WithTrailingSlash(folder_->path()) : QString();
}

int RemoveAbandonedTempFolders(const QString& tempRoot, const QString& programName, const QDateTime& now)
{
    // The names QTemporaryDir gives for "<program>-XXXXXX".
    const QRegularExpression ownName(QRegularExpression::anchoredPattern(QRegularExpression::escape(programName) +
                                                                         QStringLiteral("-[A-Za-z0-9]{6}")));
    int removed = 0;
    const QFileInfoList entries = QDir(tempRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!ownName.match(entry.fileName()).hasMatch())
            continue;
        // Another user's folder (made readable by its owner only) cannot be
        // looked into for its lock: it is left to that user's copies.
        if (!entry.isReadable())
            continue;
        if (IsAbandoned(entry, now) && QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}
