#include "data_file_save_as.h"

#include "mergedata/file_name_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

const FileDialogSpec saveDialog{QStringLiteral("SaveDialog"), QString(),
                                QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"), QStringLiteral("mdb")};

// A consistent copy of the open database in a new file beside `target`,
// then put in its place.
bool copyDatabase(const QString& connectionName, const QString& target, QString& error)
{
    QTemporaryFile part(QFileInfo(target).absolutePath() + QStringLiteral("/.XXXXXX.part"));
    if (!part.open()) {
        error = part.errorString();
        return false;
    }
    part.close();  // the copy goes into the empty file
    QSqlQuery vacuum(QSqlDatabase::database(connectionName, false));
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(part.fileName());
    if (!vacuum.exec()) {
        error = vacuum.lastError().text();
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), renamed);
    if (renamed) {
        error = QString::fromLocal8Bit(renamed.message().c_str());
        return false;
    }
    part.setAutoRemove(false);  // it is the target now
    return true;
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
    QString error;
    if (!copyDatabase(connectionName, target, error)) {
        ShowErrorBox(owner, QStringLiteral("'%1' 파일로 저장할 수 없습니다.\n%2").arg(target, error));
        return false;
    }
    return true;
}
