/*
 * Sets aside a data file that is about to be replaced by copying it under a free backup name next
 * to it. DataFileBackupName builds that name from the file's stem, a minute or day stamp and its
 * extension, adding a counter when the name is taken. SetAsideDataFile asks the user, then has
 * copyWholeFile write the copy through an AtomicFile.
 */
#include "data_file_backup.h"

#include "platform/atomic_file.h"
#include "platform/message_helpers.h"
#include "shell/path_helpers.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Copies `source` as the whole of `fileName` through an AtomicFile, in
// chunks. Empty when done, else why in Korean.
QString copyWholeFile(const QString& source, const QString& fileName)
{
    // The same message covers a source that cannot be opened and a read that fails partway
    // through.
    const QString unreadable = QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(source);
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return unreadable;
    platform::AtomicFile file(fileName);
    if (!file.open())
        return file.ErrorText();
    // The file is copied in 64 KiB reads, so a large data file never has to be held in memory all
    // at once.
    constexpr qint64 chunk = 64 * 1024;
    while (!from.atEnd()) {
        const QByteArray bytes = from.read(chunk);
        // An empty read before the end of the file counts as a failure. Without this the loop
        // could spin forever on a read that keeps returning nothing.
        if (bytes.isEmpty())
            return unreadable;
        if (file.write(bytes) != bytes.size())
            return file.ErrorText();
    }
    // Every early return leaves the AtomicFile uncommitted. Only a successful Commit gives an
    // empty result.
    return file.Commit() ? QString() : file.ErrorText();
}

}  // namespace

QString DataFileBackupName(const QString& fileName, const QDateTime& now, BackupStamp stamp)
{
    const QFileInfo file(fileName);
    const QString folder = WithTrailingSlash(file.absolutePath());
    const QString stem = FileNameNoExt(fileName) + u'_' +
                         now.toString(stamp == BackupStamp::Minute ? QStringLiteral("MMddHHmm")
                                                                   : QStringLiteral("yyyyMMdd"));
    const QString extension = u'.' + FileExt3(fileName);
    QString name = stem + extension;
    // The counter starts at 2 and goes up until a name is free. If "x_stamp.mdb" and
    // "x_stamp_2.mdb" both exist, the result is "x_stamp_3.mdb".
    for (int counter = 2; QFileInfo::exists(folder + name); ++counter)
        name = stem + u'_' + QString::number(counter) + extension;
    return folder + name;
}

bool SetAsideDataFile(QWidget* owner, const QString& fileName, const QDateTime& now, BackupStamp stamp)
{
    // A file that does not exist needs no backup, so the caller may go straight on.
    if (!QFileInfo::exists(fileName))
        return true;
    const QString backup = DataFileBackupName(fileName, now, stamp);
    const QString question = QStringLiteral("이미 '") + fileName +
                             QStringLiteral("' 파일이 있습니다.  계속 하시겠습니까?\r\n'예' 를 클릭하시면 기존파일은 '") +
                             QFileInfo(backup).fileName() + QStringLiteral("' 파일로 변경 보관됩니다.");
    if (!AskYesNo(owner, question))
        return false;
    // The backup appears only whole: a copy that fails leaves no cut backup.
    const QString reason = copyWholeFile(fileName, backup);
    if (!reason.isEmpty()) {
        ShowErrorBox(owner, QStringLiteral("'%1' 파일을 '%2' 파일로 보관할 수 없습니다.\n%3")
                                .arg(QFileInfo(fileName).fileName(), QFileInfo(backup).fileName(), reason));
        return false;
    }
    return true;
}
