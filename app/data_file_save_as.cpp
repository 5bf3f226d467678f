#include "data_file_save_as.h"

#include "mergedata/file_name_dialogs.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/sql_errors.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const FileDialogSpec saveDialog{QStringLiteral("SaveDialog"), QString(),
                                QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"), QStringLiteral("mdb")};

// A consistent copy of the open database, made by SQLite in the new file of
// an AtomicFile beside `target` and put in its place only when whole and on
// the disk: a copy that fails (a full disk, a quota, a file-size limit, no
// permission) leaves an existing target as it was and nothing beside it.
// Empty when done, else why in Korean.
QString copyDatabase(const QString& connectionName, const QString& target)
{
    platform::AtomicFile file(target);
    if (!file.open())
        return file.ErrorText();
    QSqlQuery vacuum(QSqlDatabase::database(connectionName, false));
    // The new file is empty, which VACUUM INTO takes as its target.
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(file.NewFileName());
    if (!vacuum.exec()) {
        const QSqlError error = vacuum.lastError();
        vacuum.finish();
        file.Cancel();
        // A copy that did not fit names the target; anything else is the open file's.
        const QString written = platform::DatabaseWriteErrorText(connectionName, target, error);
        return written.isEmpty() ? platform::DatabaseErrorText(connectionName, error) : written;
    }
    vacuum.finish();
    return file.Commit() ? QString() : file.ErrorText();
}

}  // namespace

bool SaveDataFileAs(QWidget* owner, const QString& connectionName, const QString& dataFileName)
{
    const QString target = FileDialogs().SaveFileName(owner, saveDialog, dataFileName);
    if (target.isEmpty())
        return false;
    if (SameFile(target, dataFileName)) {
        ShowErrorBox(owner, QStringLiteral("원본파일과 파일명이 같습니다. 다시 하세요."));
        return false;
    }
    if (QFileInfo::exists(target) &&
        !AskYesNo(owner, QStringLiteral("이미 '") + target + QStringLiteral("' 파일이 있습니다.  ") +
                             QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?")))
        return false;
    const QString reason = copyDatabase(connectionName, target);
    if (!reason.isEmpty()) {
        ShowErrorBox(owner, QStringLiteral("자료파일을 다른 이름으로 저장하지 못했습니다.\n") + reason);
        return false;
    }
    return true;
}
