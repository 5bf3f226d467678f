#include "picture_commands.h"

#include "main_window.h"

#include "image_editor/image_editor_window.h"

#include "drawing/mc_image.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QFileInfo>

namespace {

// The editor's name for a picture's kind. An icon is edited as a bitmap and
// comes back as one.
QString PictureKindOf(const TmcPicture& picture)
{
    switch (picture.Kind()) {
    case gkMetafile: return QStringLiteral("WMF");
    case gkJpeg: return QStringLiteral("JPG");
    case gkGif: return QStringLiteral("GIF");
    default: return QStringLiteral("BMP");
    }
}

TMCImage* FirstSelectedPicture(TfmMain& main)
{
    const auto& selection = main.Designer.Selection();
    return selection.empty() ? nullptr : dynamic_cast<TMCImage*>(selection.front().Object);
}

// An editor holding the object's picture, its bytes handed over through
// "$.$$$" as they stand; none when they make no picture. The hand-over is
// written whole or not at all: a cut copy would be edited and applied in
// the picture's place. When it cannot be written the box says why.
std::unique_ptr<TfmImage> EditorFor(TfmMain& main, const TMCImage& object, int command,
                                    const std::function<void(TfmImage&)>& prepare)
{
    const QString source = main.Folders.Temp + QStringLiteral("$.$$$");
    const QString failure = platform::WriteWholeFile(source, object.Picture().Bytes());
    if (!failure.isEmpty()) {
        ShowErrorBox(&main, failure + QStringLiteral("\n그림을 편집하지 못했습니다."));
        return nullptr;
    }
    auto editor = std::make_unique<TfmImage>(main.Folders.Temp, main.Folders.Personal, &main);
    if (!editor->LoadFile(source))
        return nullptr;
    editor->PictureKind = PictureKindOf(object.Picture());
    editor->StartCommand = command;
    editor->UndoDepth = main.Settings.ImageUndoLevel;
    if (prepare)
        prepare(*editor);
    return editor;
}

// The object's picture from the editor's result; false when there is none
// or it cannot be read.
bool TakeResult(const TfmImage& editor, TMCImage& object)
{
    if (editor.ResultFile.isEmpty() || !QFileInfo(editor.ResultFile).isFile())
        return false;
    try {
        object.SetPicture(TmcPicture::LoadFromFile(editor.ResultFile));
    } catch (const PictureFileError&) {
        return false;
    }
    return true;
}

void EditImage(TfmMain& main, int command, const std::function<void(TfmImage&)>& prepare)
{
    TMCImage* object = FirstSelectedPicture(main);
    if (!object)
        return;
    const std::unique_ptr<TfmImage> editor = EditorFor(main, *object, command, prepare);
    if (!editor)
        return;
    RunModal(*editor);
    if (!editor->ApplyResult || !TakeResult(*editor, *object))
        return;
    object->SetBoundsRect(object->BoundsRect());
    main.Designer.InvalidateObject(*object);
    main.Designer.UpdateGrabHandles(*object);
    main.Designer.SetModified(true);
}

void RotateImages(TfmMain& main, int tag, const std::function<void(TfmImage&)>& prepare)
{
    bool changed = false;
    for (TMCGraphic* graphic : main.Designer.ExpandSelection()) {
        auto* object = dynamic_cast<TMCImage*>(graphic);
        if (!object || object->Picture().IsEmpty())
            continue;
        if (object->Picture().Kind() == gkGif && !object->ClipArt() && !main.Profile().RotatesGifImages)
            continue;
        if (object->Picture().IsMetafile() &&
            !AskYesNo(&main, QStringLiteral("현재 이미지는 윈도우즈 메타파일(*.WMF)입니다.\r\n"
                                            "수정된 이미지를 적용하게 되면 이미지 형식이 JPG 형식으로 변경됩니다.\r\n"
                                            "JPG 이미지 형식으로 변경하여 적용하시겠습니까?")))
            continue;
        const std::unique_ptr<TfmImage> editor = EditorFor(main, *object, tag, prepare);
        if (!editor)
            continue;
        editor->RunQuickCommand();
        const QRect old = object->BoundsRect();
        if (!TakeResult(*editor, *object))
            continue;
        object->SetBoundsRect(QRect(old.left(), old.top(), old.height(), old.width()));
        main.Designer.InvalidateObject(*object);
        main.Designer.UpdateGrabHandles(*object);
        changed = true;
    }
    if (!changed)
        return;
    main.Designer.SetModified(true);
    main.Designer.RenderCurrentThumbnail();
}

void SaveImage(TfmMain& main)
{
    const TMCImage* object = FirstSelectedPicture(main);
    if (!object || object->Picture().IsEmpty())
        return;
    FileDialogSpec spec{QStringLiteral("SaveDialog"), {}, QStringLiteral("Bitmaps (*.bmp)|*.bmp|"), QStringLiteral("BMP"), 1};
    switch (object->Picture().Kind()) {
    case gkJpeg: spec = {spec.ObjectName, {}, QStringLiteral("JPEG Image File (*.jpg)|*.jpg|"), QStringLiteral("JPG"), 1}; break;
    case gkGif: spec = {spec.ObjectName, {}, QStringLiteral("CompuServe GIF Image (*.gif)|*.gif|"), QStringLiteral("GIF"), 1}; break;
    case gkIcon: spec = {spec.ObjectName, {}, QStringLiteral("Icons (*.ico)|*.ico|"), QStringLiteral("ICO"), 1}; break;
    case gkMetafile: spec = {spec.ObjectName, {}, QStringLiteral("Metafiles (*.wmf)|*.wmf"), QStringLiteral("WMF"), 1}; break;
    default: break;
    }
    const QString path = FileDialogs().SaveFileName(&main, spec, QString());
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        !AskYesNo(&main, QStringLiteral("이미 '") + path + QStringLiteral("' 파일이 있습니다.  ") +
                             QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?")))
        return;
    // The picture goes out in its own format, its bytes as they stand,
    // whole or not at all: a file already there stays as it was when the
    // save fails, and the box says why.
    const QString failure = platform::WriteWholeFile(path, object->Picture().Bytes());
    if (!failure.isEmpty())
        ShowErrorBox(&main, failure);
}

}  // namespace

void ConnectPictureCommands(TfmMain& main, std::function<void(TfmImage&)> prepare)
{
    main.Windows.EditImage = [&main, prepare](int command) { EditImage(main, command, prepare); };
    main.Operations.RotateImages = [&main, prepare](int tag) { RotateImages(main, tag, prepare); };
    main.Windows.SaveImage = [&main] { SaveImage(main); };
}
