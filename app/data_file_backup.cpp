#include "data_file_backup.h"

#include "platform/message_helpers.h"
#include "shell/path_helpers.h"

#include <QFile>
#include <QFileInfo>

QString DataFileBackupName(const QString& fileName, const QDateTime& now, BackupStamp stamp)
{
    const QFileInfo file(fileName);
    const QString folder = WithTrailingSlash(file.absolutePath());
    const QString stem = FileNameNoExt(fileName) + u'_' +
                         now.toString(stamp == BackupStamp::Minute ? QStringLiteral("MMddHHmm")
                                                                   : QStringLiteral("yyyyMMdd"));
    const QString extension = u'.' + FileExt3(fileName);
    QString name = stem + extension;
    for (int counter = 2; QFileInfo::exists(folder + name); ++counter)
        name = stem + u'_' + QString::number(counter) + extension;
    return folder + name;
}

bool SetAsideDataFile(QWidget* owner, const QString& fileName, const QDateTime& now, BackupStamp stamp)
{
    if (!QFileInfo::exists(fileName))
        return true;
    const QString backup = DataFileBackupName(fileName, now, stamp);
    const QString question = QStringLiteral("이미 '") + fileName +
                             QStringLiteral("' 파일이 있습니다.  계속 하시겠습니까?\r\n'예' 를 클릭하시면 기존파일은 '") +
                             QFileInfo(backup).fileName() + QStringLiteral("' 파일로 변경 보관됩니다.");
    if (!AskYesNo(owner, question))
        return false;
    if (!QFile::copy(fileName, backup)) {
        ShowErrorBox(owner, QStringLiteral("'%1' 파일을 '%2' 파일로 보관할 수 없습니다.")
                                .arg(QFileInfo(fileName).fileName(), QFileInfo(backup).fileName()));
        return false;
    }
    return true;
}
