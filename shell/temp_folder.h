#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;
class QTemporaryDir;

// One running copy's own folder inside the Temp folder, named
// "<program>-XXXXXX" (six letters or digits). It is made when the object is
// created and removed with it. A lock file inside tells the other copies
// that its owner still runs: a copy that ends without removing its folder
// (killed, crashed) leaves a lock no running process holds, and the next copy
// to start removes the folder.
class TempFolder {
public:
    TempFolder(const QString& tempRoot, const QString& programName);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when the folder could not be made or locked; no folder is kept
    // then.
    bool IsValid() const;
    // The folder with a trailing "/"; empty when not valid.
    QString Path() const;

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QLockFile> lock_;
};

// The name of the lock file inside each copy's folder.
inline const QString kTempFolderLockName = QStringLiteral("owner.lock");

// A folder without its lock file is taken for abandoned only when it has
// not changed for this long: a copy makes its folder before it locks it.
inline constexpr std::chrono::minutes kUnlockedTempFolderAge{10};

// Removes the folders that copies of `programName` left in `tempRoot` and
// that no running copy holds: those whose lock is stale (its process has
// ended), and those without a lock that have not changed for
// kUnlockedTempFolderAge before `now`. Only folders named as TempFolder
// names them are looked at, and links are never followed. Returns how many
// were removed.
int RemoveAbandonedTempFolders(const QString& tempRoot, const QString& programName,
                               const QDateTime& now = QDateTime::currentDateTimeUtc());
