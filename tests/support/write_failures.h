#pragma once

// Writes that fail for real: a child process whose files may not grow past
// a size limit (a full disk, as the writer sees it), or that runs as a plain
// user in a folder it may not write to. The child runs the body and hands
// back the text it returns; the parent sees the files it left.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildResult {
    bool Finished = false;  // the body returned; false when the child was killed
    QString Text;           // what the body returned
};

struct ChildLimits {
    // Bytes a file may grow to (RLIMIT_FSIZE); negative for no limit.
    qint64 FileSize = -1;
    // Runs as a user who may not write `ReadOnlyFolder` (made read-only for
    // it); empty for no such folder.
    QString ReadOnlyFolder;

    // A row of a table of failing writes: the size limit, and whether
    // `folder` is read-only.
    static ChildLimits For(qint64 fileSize, bool readOnly, const QString& folder)
    {
        return {.FileSize = fileSize, .ReadOnlyFolder = readOnly ? folder : QString()};
    }
};

// Every file of a folder, hidden ones too, by name: what a write left there.
inline QStringList FolderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline ChildResult RunInChild(const ChildLimits& limits, const std::function<QString()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    // The child has only the forking thread: a pool that still counted the
    // threads it had would hand them work, and Qt's painting would wait for
    // it forever. Ended here, they are started afresh in the child.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The programs ignore the signal, so a write past the limit fails
        // with EFBIG as a write to a full disk fails with ENOSPC.
        std::signal(SIGXFSZ, SIG_IGN);
        if (!limits.ReadOnlyFolder.isEmpty()) {
            const QByteArray folder = QFile::encodeName(limits.ReadOnlyFolder);
            if (::geteuid() == 0) {
                // Root writes anywhere: the child becomes a plain user, who
                // owns the folder but may not write to it.
                const passwd* nobody = ::getpwnam("nobody");
                if (!nobody || ::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
                    ::chmod(folder.constData(), 0555) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                    ::setuid(nobody->pw_uid) != 0)
                    ::_exit(3);
            } else if (::chmod(folder.constData(), 0555) != 0) {
                ::_exit(3);
            }
        }
        if (limits.FileSize >= 0) {
            const rlimit limit{rlim_t(limits.FileSize), rlim_t(limits.FileSize)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const QByteArray text = body().toUtf8();
        qsizetype sent = 0;
        while (sent < text.size()) {
            const ssize_t count = ::write(channel[1], text.constData() + sent, size_t(text.size() - sent));
            if (count <= 0)
                break;
            sent += count;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray text;
    char chunk[4096];
    for (ssize_t count; (count = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!limits.ReadOnlyFolder.isEmpty()) {
        const QByteArray folder = QFile::encodeName(limits.ReadOnlyFolder);
        ::chmod(folder.constData(), 0755);
        if (::geteuid() == 0)
            ::chown(folder.constData(), 0, 0);
    }
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, QString::fromUtf8(text)};
}
