/*
 * Saves the current data connection's database under a new .mdb name. It refuses the source file's
 * own name and any file held by a program in use, asks before replacing an existing file, and
 * writes through the connection's SQLite handle. It returns true only when the copy was written.
 */
#include "data_file_save_as.h"

#include "mergedata/file_name_dialogs.h"
#include "platform/database_copy.h"
#include "platform/database_hold.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"

#include <QFileInfo>

namespace {

const FileDialogSpec saveDialog{QStringLiteral("SaveDialog"), QString(),
                                QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"), QStringLiteral("mdb")};

QString notSavedHeadline()
{
    return QStringLiteral("자료파일을 다른 이름으로 저장하지 못했습니다.\n");
}

}  // namespace

bool SaveDataFileAs(QWidget* owner, const QString& connectionName, const QString& dataFileName)
{
    // The save dialog starts on the current data file's name, and an empty answer means the user
    // cancelled.
    const QString target = FileDialogs().SaveFileName(owner, saveDialog, dataFileName);
    if (target.isEmpty())
        return false;
    if (SameFile(target, dataFileName)) {
        ShowErrorBox(owner, QStringLiteral("원본파일과 파일명이 같습니다. 다시 하세요."));
        return false;
    }
    // Another data file in use here or in another copy is never written over.
    if (platform::DatabaseHeld(target)) {
        ShowErrorBox(owner, notSavedHeadline() + platform::DatabaseHeldText(target));
        return false;
    }
    // Declining to replace an existing file ends the command without a message.
    if (QFileInfo::exists(target) &&
        !AskYesNo(owner, QStringLiteral("이미 '") + target + QStringLiteral("' 파일이 있습니다.  ") +
                             QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?")))
        return false;
    // An empty reason means the database was written to the target. Anything else is shown after
    // the headline.
    const QString reason = platform::WriteDatabaseFile(platform::SqliteHandle(connectionName), target);
    if (!reason.isEmpty()) {
        ShowErrorBox(owner, notSavedHeadline() + reason);
        return false;
    }
    return true;
}
