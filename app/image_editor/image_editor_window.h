#pragma once

#include "image_undo.h"
#include "image_view.h"
#include "parameter_dialogs.h"
#include "picture_files.h"
#include "region_editing.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QToolBar;

// The image editor "이미지편집": one picture of the design, edited with the
// editor's commands on the whole picture or on a marked region, with undo
// steps kept as files in the program's temporary folder. The opener loads
// the picture, sets the kind, start command and undo depth, then shows the
// editor (or runs one command without showing it) and takes the result
// file back.
class TfmImage : public QDialog {
    Q_OBJECT
public:
    // `tempFolder` is the program's own temporary folder and
    // `personalFolder` where the save dialog starts, both with a trailing
    // "/".
    TfmImage(QString tempFolder, QString personalFolder, QWidget* parent = nullptr);
    ~TfmImage() override;

    // "BMP", "WMF", "JPG" or "GIF".
    QString PictureKind = QStringLiteral("BMP");
    // The command run when the editor shows (0: none).
    int StartCommand = 0;
    int UndoDepth = 50;
    // Set only once the edited picture was saved for applying.
    QString ResultFile;
    bool ApplyResult = false;
    bool CloseAtStart = false;
    // 100 at start, 0 while the picture fits the window.
    int ZoomPercent = 100;
    bool ImageChanged = false;

    // Writes the result file; tests make it fail.
    std::function<QString(const QString&, const EditorPicture&, PictureFormat)> ResultWriter = WritePictureFile;
    // The parameter dialogs; tests put scripted ones in.
    ImageParameterDialogs Dialogs;
    // The picture, its marked region and the floating piece.
    RegionEditing Editing;
    // The picture's bits per pixel: 1, 4, 8, 24 or 32.
    int Depth = 24;

    // Loads a picture file of any of the five kinds; false when it is none.
    bool LoadFile(const QString& path);
    bool HasPicture() const { return !Editing.Picture.isNull(); }
    // The picture as it would be saved.
    EditorPicture CurrentPicture() const;

    // One command of the editor's table by its code; unknown codes do
    // nothing.
    void RunCommand(int code);
    // The start command without showing the editor, and so without an undo
    // step, then the picture saved as the result.
    void RunQuickCommand();
    // Takes the undo step of a command about to change the picture. False,
    // after an error box says why, when its snapshot could not be written:
    // the command must then not run, so that nothing is changed that 취소
    // could not take back; the earlier steps all stay.
    bool PushUndo();
    void PopUndo(bool restore);
    const ImageUndoList& UndoList() const { return *undo_; }

    // Zoom: the value dialog, the two buttons, the real size and the fit.
    void ZoomTo(int percent);
    void ZoomPlus();
    void ZoomMinus();
    void ZoomDialog();
    void FitToWindow();

    void SetRegionTool(RegionTool tool);
    void SetFrameStyle(FrameStyle frame);
    // "선택영역 해제".
    void ClearRegion();
    // Marks a region as the mouse would.
    void MarkRegion(const QPainterPath& region);
    // The pointer on the picture, in picture pixels, as the view forwards it.
    void MousePress(QPoint point);
    void MouseDrag(QPoint point);
    void MouseRelease(QPoint point);

    // "파일로 저장...".
    void SaveToFile();
    // The four status panels.
    QString StatusText(int panel) const;
    void UpdateStatus();

    ImageView* View() const { return view_; }
    // The action that runs a command code, shared by the menus and the
    // tool bar.
    QAction* CommandAction(int code) const { return commands_.value(code); }

    // The close question; false keeps the editor open.
    bool CloseQuery();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QAction* NewAction(const QString& name, const QString& text);
    // Runs a command of the table; `undoable` takes its undo step first.
    void Run(int code, bool undoable);
    void Crop();
    void UpdateUndoControls();
    // `picture` becomes the one edited, without a region or a piece.
    void ShowPicture(const EditorPicture& picture);
    void PictureReplaced();
    // Saves the picture as the result file of its kind; only a saved file
    // is named in ResultFile. A failed save says why in an error box.
    bool SaveResult();
    QString SaveFilter() const;
    void ShowZoom();

    QString tempFolder_;
    QString personalFolder_;
    PictureFormat format_ = PictureFormat::Bmp;
    // The form of the picture that `Depth` was set for.
    QImage::Format depthFormat_ = QImage::Format_Invalid;
    std::unique_ptr<ImageUndoList> undo_;
    bool shownOnce_ = false;
    RegionTool savedTool_ = RegionTool::Rectangle;
    FrameStyle savedFrame_ = FrameStyle::Animated;

    QMap<int, QAction*> commands_;
    QAction* undoAction_ = nullptr;
    QAction* zoomPlus_ = nullptr;
    QAction* zoomMinus_ = nullptr;
    QAction* cropAction_ = nullptr;
    QAction* clearRegion_ = nullptr;
    QMap<int, QAction*> toolActions_;
    QMap<int, QAction*> frameActions_;
    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    ImageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* panels_[4] = {};
};
