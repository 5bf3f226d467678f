#include "database_hold.h"

#include "atomic_file.h"

#include <QFile>

#include <cerrno>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// SQLite locks the bytes from 1 GiB to 1 GiB + 511; the next one is ours.
constexpr off_t holdByte = 0x40000000 + 512;

using FileIdentity = std::pair<unsigned long long, unsigned long long>;

struct OwnHold {
    int descriptor = -1;
    int count = 0;
};

// This program's holds by file. Closing any descriptor of a file drops the
// locks SQLite holds on it in this process, so each file has one descriptor
// here, kept until its last hold goes, and the program's own holds are
// answered from here rather than by opening the file again.
std::map<FileIdentity, OwnHold>& ownHolds()
{
    static std::map<FileIdentity, OwnHold> holds;
    return holds;
}

flock holdLock(short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = holdByte;
    lock.l_len = 1;
    return lock;
}

}  // namespace

DatabaseHold::DatabaseHold(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    OwnHold& hold = ownHolds()[{device_, inode_}];
    if (hold.count == 0) {
        hold.descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        // An open file description's lock belongs to that descriptor alone.
        flock lock = holdLock(F_RDLCK);
        if (hold.descriptor >= 0)
            ::fcntl(hold.descriptor, F_OFD_SETLK, &lock);
    }
    ++hold.count;
    held_ = true;
}

DatabaseHold::~DatabaseHold()
{
    if (!held_)
        return;
    auto& holds = ownHolds();
    const auto hold = holds.find({device_, inode_});
    if (hold == holds.end() || --hold->second.count > 0)
        return;
    if (hold->second.descriptor >= 0)
        ::close(hold->second.descriptor);
    holds.erase(hold);
}

bool DatabaseHeld(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (ownHolds().count({status.st_dev, status.st_ino}) > 0)
        return true;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    flock lock = holdLock(F_WRLCK);
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

QString DatabaseHeldText(const QString& fileName)
{
    return QStringLiteral("'%1' 파일은 %2").arg(fileName, WriteFailureReason(ETXTBSY));
}

}  // namespace platform
