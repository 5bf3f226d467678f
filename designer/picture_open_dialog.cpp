#include "picture_open_dialog.h"

#include "platform/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where the last picture of this run was picked from, when no folder was
// asked for.
QString& lastPictureFolder()
{
    static QString folder;
    return folder;
}

// The program's working folder is no place to look for pictures: a choice
// without a folder of its own starts where the last one ended, else in the
// user's pictures folder, else at home.
QString startFolder(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    for (const QString& candidate :
         {lastPictureFolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    }
    return QDir::homePath();
}

}  // namespace

QString ChoosePictureFile(QWidget* owner, const QString& folder)
{
    static const FileDialogSpec spec{
        QStringLiteral("OpenPictureDialog1"), QStringLiteral("그림 열기"),
        QStringLiteral("모든 그림 파일(*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif)|*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif|"
                       "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
                       "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|CompuServe GIF Image (*.gif)|*.gif"),
        QString()};
    const QString chosen = FileDialogs().OpenFileName(owner, spec, startFolder(folder));
    if (!chosen.isEmpty() && folder.isEmpty())
        lastPictureFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

bool RunOpenPictureDialog(OpenPictureRequest& request)
{
    request.FileName = ChoosePictureFile(QApplication::activeWindow(), request.InitialFolder);
    return !request.FileName.isEmpty();
}
