#include "picture_open_dialog.h"

#include "platform/file_dialogs.h"

#include <QApplication>

QString ChoosePictureFile(QWidget* owner, const QString& folder)
{
    static const FileDialogSpec spec{
        QStringLiteral("OpenPictureDialog1"), QStringLiteral("그림 열기"),
        QStringLiteral("모든 그림 파일(*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif)|*.bmp;*.ico;*.wmf;*.emf;*.jpg;*.jpeg;*.gif|"
                       "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
                       "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|CompuServe GIF Image (*.gif)|*.gif"),
        QString()};
    return FileDialogs().OpenFileName(owner, spec, folder);
}

bool RunOpenPictureDialog(OpenPictureRequest& request)
{
    request.FileName = ChoosePictureFile(QApplication::activeWindow(), request.InitialFolder);
    return !request.FileName.isEmpty();
}
