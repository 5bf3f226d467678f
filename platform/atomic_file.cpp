#include "atomic_file.h"

#include "database_hold.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// The file a save replaces: a link is followed, so that the link stays a link.
QString resolvedTarget(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

mode_t newFileMode(const QByteArray& target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(const QString& fileName) : fileName_(fileName), target_(resolvedTarget(fileName)) {}

AtomicFile::~AtomicFile()
{
    Cancel();
}

bool AtomicFile::fail(int error)
{
    if (error_ == 0)
        error_ = error == 0 ? EIO : error;
    return false;
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    error_ = 0;
    folderRefused_ = false;
    const QByteArray target = encoded(target_);
    const bool exists = ::access(target.constData(), F_OK) == 0;
    // A file the user made read-only stays as it is, even in a folder that
    // would take its replacement.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return fail(errno);
    if (exists && DatabaseHeld(target_))
        return fail(ETXTBSY);
    const QByteArray folder = encoded(QFileInfo(target_).absolutePath());
    const mode_t fileMode = newFileMode(target);
    descriptor_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, fileMode);
    if (descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: the new file has a short name
        // of its own, which fits beside any name the file may have.
        QByteArray pattern = folder + "/.quill-XXXXXX";
        descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor_ >= 0)
            namedNewFile_ = QFile::decodeName(pattern);
    }
    if (descriptor_ < 0) {
        const int error = errno;
        folderRefused_ = exists && (error == EACCES || error == EPERM);
        return fail(error);
    }
    ::fchmod(descriptor_, fileMode);
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

qint64 AtomicFile::writeData(const char* data, qint64 length)
{
    if (descriptor_ < 0 || error_ != 0)
        return -1;
    qint64 written = 0;
    while (written < length) {
        const ssize_t count = ::write(descriptor_, data + written, size_t(length - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A short write ends at the limit; the next one says why.
            fail(count < 0 ? errno : ENOSPC);
            return -1;
        }
        written += count;
    }
    return written;
}

void AtomicFile::putInPlace()
{
    const QByteArray target = encoded(target_);
    if (!namedNewFile_.isEmpty()) {
        if (::rename(encoded(namedNewFile_).constData(), target.constData()) != 0)
            fail(errno);
        return;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_);
    // A file that is not there yet is named at once.
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return;
    if (errno != EEXIST) {
        fail(errno);
        return;
    }
    // A file that is there is replaced by a rename, which takes a name: a
    // short one, so that it fits beside any name the file may have.
    const QByteArray folder = encoded(QFileInfo(target_).absolutePath()) + '/';
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder + ".quill-";
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            fail(errno);
            return;
        }
        if (::rename(name.constData(), target.constData()) != 0) {
            fail(errno);
            ::unlink(name.constData());
        }
        return;
    }
    fail(EEXIST);
}

bool AtomicFile::Commit()
{
    if (descriptor_ < 0) {
        fail(EBADF);
        return false;
    }
    QIODevice::close();
    // Some file systems report a full disk only when the data reaches it.
    if (error_ == 0 && ::fsync(descriptor_) != 0 && errno != EINVAL && errno != EROFS)
        fail(errno);
    // A named new file is closed before it takes the file's place; a file
    // without a name exists only while open, so it is named first.
    if (!namedNewFile_.isEmpty() && ::close(std::exchange(descriptor_, -1)) != 0)
        fail(errno);
    if (error_ == 0)
        putInPlace();
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (!namedNewFile_.isEmpty()) {
        if (error_ != 0)
            ::unlink(encoded(namedNewFile_).constData());
        namedNewFile_.clear();
    }
    if (error_ != 0)
        return false;
    // The new name itself reaches the disk with the folder.
    const int folder = ::open(encoded(QFileInfo(target_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void AtomicFile::Cancel()
{
    if (isOpen())
        QIODevice::close();
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (!namedNewFile_.isEmpty()) {
        ::unlink(encoded(namedNewFile_).constData());
        namedNewFile_.clear();
    }
}

QString AtomicFile::ErrorText() const
{
    if (folderRefused_)
        return NotSavedText(fileName_, QStringLiteral("'%1' 폴더에는 새 파일을 만들 수 없습니다. 쓰기 권한이 없습니다.")
                                           .arg(QFileInfo(target_).absolutePath()));
    return NotSavedText(fileName_, WriteFailureReason(error_));
}

QString WriteWholeFile(const QString& fileName, QByteArrayView bytes)
{
    AtomicFile file(fileName);
    if (file.open() && file.write(bytes.data(), bytes.size()) == bytes.size() && file.Commit())
        return {};
    return file.ErrorText();
}

QString WriteWholeImage(const QString& fileName, const QImage& image, const char* format)
{
    const QByteArray kind = format != nullptr ? QByteArray(format) : QFileInfo(fileName).suffix().toLower().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind);
    if (image.isNull() || !writer.canWrite() || !writer.write(image))
        return NotSavedText(fileName, QStringLiteral("그림을 %1 형식으로 만들지 못했습니다.")
                                          .arg(QString::fromLatin1(kind.toUpper())));
    return WriteWholeFile(fileName, bytes);
}

QString NotSavedText(const QString& fileName, const QString& why)
{
    return QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(fileName, why);
}

QString WriteFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("디스크 공간이 부족합니다.");
    case EDQUOT:
        return QStringLiteral("디스크 사용 할당량을 넘었습니다.");
    case EFBIG:
        return QStringLiteral("파일 크기 제한을 넘었습니다.");
    case EACCES:
    case EPERM:
        return QStringLiteral("쓰기 권한이 없습니다.");
    case EROFS:
        return QStringLiteral("읽기 전용 디스크입니다.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("폴더가 없습니다.");
    case ENAMETOOLONG:
        return QStringLiteral("파일 이름이 너무 깁니다.");
    case EIO:
        return QStringLiteral("디스크 입출력 오류가 났습니다.");
    case ETXTBSY:
        return QStringLiteral("지금 사용 중인 자료파일이라 바꿀 수 없습니다. "
                              "이 파일을 열어 둔 창이나 프로그램을 닫은 뒤 다시 하십시오.");
    default:
        return QStringLiteral("쓰기 오류가 났습니다. (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
