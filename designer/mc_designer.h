#pragma once

#include "align_mode.h"
#include "design_document.h"
#include "grab_handles.h"
#include "label_thumbnails.h"
#include "groups.h"
#include "mc_ruler.h"
#include "mc_sheet.h"
#include "object_factory.h"
#include "sheet_info.h"
#include "undo_steps.h"

#include "drawing/graphic_host.h"
#include "drawing/mc_graphic.h"
#include "drawing/object_type.h"

#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TmcPageTarget;
class TDataSource;
class QKeyEvent;
class QMenu;

// The drag frames, rubber shapes and bands of a gesture. Each is drawn
// inverting, so drawing one a second time takes it off the screen.
struct DragFrame {
    QPainterPath Path;
    bool Dotted = true;
    bool operator==(const DragFrame&) const = default;
};

// How a gesture of the mouse is going.
enum class TMouseMode : int { LeftGesture = 0, RightPress = 1, None = 2 };

// The design canvas: the editing view of one label design. The design itself
// (sheet, objects, groups, data link, undo steps, modified flag, print
// settings) is a document of its own that does the work on it and that other
// views watch too; the canvas keeps what belongs to this view: the label
// background as shown, zoom, scroll, ruler unit, selection with its grab
// handles, gestures, the drawing tool and the in-place editor. Its commands
// that change the design hand the selection to the design. It is plain C++
// that tests drive without a display; DesignerView shows it and feeds it the
// user's input. Its events are signals, so any number of windows follow it.
class TmcDesigner : public QObject, public TMCGraphicHost, public TmcObjectFactory {
    Q_OBJECT
public:
    // A canvas with a design of its own, whose objects sit on this canvas.
    TmcDesigner();
    // A further view of a design another canvas owns, which must outlive it:
    // the design's objects stay on their own canvas, at its zoom and scroll,
    // and this view follows the design's signals.
    explicit TmcDesigner(TmcDesign& design);
    ~TmcDesigner() override;

    // --- The design ----------------------------------------------------
    TmcDesign& Design() { return *design_; }
    const TmcDesign& Design() const { return *design_; }

    // --- Sheet ---------------------------------------------------------
    TMCSheet& Sheet() { return sheet_; }
    const TMCSheet& Sheet() const { return sheet_; }
    std::uint8_t Landscape() const { return design_->Landscape; }
    // Label cell size of the design's sheet, millimetres, portrait sense.
    long double GetLabelWidth() const { return LabelCellWidth(design_->SheetInfo); }
    long double GetLabelHeight() const { return LabelCellHeight(design_->SheetInfo); }
    // Puts a sheet on the design (its record, the first label position, the
    // orientation, turned when `landscape` is 1, and the catalogue names)
    // and the label background in the sheet's shape and colour on the
    // canvas. A sheet without label cells is refused (SheetLayoutError)
    // before anything changes. The modified flag is left to the caller.
    void PutSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker, const QString& type,
                  const QString& productCode);
    // Turns the design's sheet, and so the label background, when Value is
    // 1. Throws SheetLayoutError for a sheet without label cells, changing
    // nothing.
    void SetLandscape(std::uint8_t value) { design_->SetLandscape(value); }
    // Label shape minus the hole, designer client pixels; empty when the
    // sheet is hidden.
    const QPainterPath& LabelClipRegion() const { return labelClipRegion_; }
    bool HasLabelClipRegion() const { return hasLabelClipRegion_; }
    void BuildLabelRegion();
    bool ShowSheet() const { return showSheet_; }
    void SetShowSheet(bool show);

    // --- View state ----------------------------------------------------
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);
    TRulerUnit RulerUnit() const { return rulerUnit_; }
    void SetRulerUnit(TRulerUnit unit);
    bool ShowRuler() const { return showRuler_; }
    void SetShowRuler(bool show);
    TMCRuler* TopRuler() const { return topRuler_; }
    TMCRuler* LeftRuler() const { return leftRuler_; }
    void SetTopRuler(TMCRuler* ruler);
    void SetLeftRuler(TMCRuler* ruler);
    int GridStepX = 2, GridStepY = 2;
    bool ShowGrid = true, SnapToGrid = true;

    // Scroll positions of the view; moving them moves every object's control
    // bounds and both rulers' origins.
    void SetScrollPositions(int horizontal, int vertical);

    // Millimetres to pixels at the current zoom: 0 for lengths not above 0.
    int PixelsFromLength(long double mm) const;
    long double MillimetresFromPixels(int pixels) const;

    bool ScreenClipping() const { return screenClipping_; }
    void SetScreenClipping(bool clipping);

    bool TextBorderShow = true;
    int TextBorderLength = 4;  // pixels; 999 = the whole frame
    TColor TextBorderColor = 0xE8E8E8;
    void SetTextBorder(bool show, int length, TColor color);
    // The widget of the view that last took the user's input: in-place
    // editors open on it, and questions belong to its window.
    QPointer<QWidget> EditorParentWidget;

    // --- Objects -------------------------------------------------------
    int GetObjectCount() const { return design_->ObjectCount(); }
    TMCGraphic& Object(int index) const { return design_->Object(index); }
    // Puts a new object on the canvas at the top of the drawing order, at
    // the canvas zoom, and shows it.
    TMCGraphic& AttachObject(std::unique_ptr<TMCGraphic> object);
    // The topmost shown object whose control bounds hold the point.
    TMCGraphic* ObjectAtPoint(QPoint point) const;
    // Takes an object off the canvas, out of the selection, the drag list
    // and its groups, and frees it. Every freeing of a single object goes
    // through here.
    void DeleteObject(TMCGraphic& object);
    void DeleteAllObjects();
    void ClearDesign();
    // Redraws the shown label's thumbnail. One-design documents keep none.
    void RenderCurrentThumbnail();

    // --- Per-label store -------------------------------------------------
    // Every label position of a per-label document (0 the common layer)
    // keeps its objects in a temporary file of TempFolder; the canvas shows
    // one position at a time, with the common objects along while the
    // design's IncludeMaster is set.
    QString LabelFileName(int position) const;
    // Writes the shown objects back to their files and sets the content
    // flags. Throws DesignFileError when a file cannot be written.
    void StoreCurrentLabel();
    // Shows the current position: its objects read from its file, and the
    // common ones with `withMaster`. The modified flag stays; the undo
    // steps go.
    void LoadCurrentLabel(bool clearFirst, bool withMaster);
    // A position's objects (after the common ones when `withMaster`), read
    // from the files into a design of their own, off the canvas.
    std::unique_ptr<TmcDesign> LoadLabelObjects(int position, bool withMaster);
    // Copies a position's content onto another (-1: the shown position);
    // `fromContent` is the source's flag afterwards (0 moves, 1 copies).
    void CopyLabelPosition(int from, int to, std::uint8_t fromContent);
    // The thumbnails of the label positions, made from the design.
    TLabelThumbnails& Thumbnails() { return thumbnails_; }
    // The label-sheet view's size in pixels; the thumbnails are redrawn when
    // their scale changes.
    void SetLabelViewSize(int width, int height);
    // The sheet's width in pixels in the label-sheet view, setting the
    // thumbnail scale; -1 while the sheet is hidden.
    int ComputeThumbnailScale();
    void RenderLabelThumbnail(int position, bool withMaster);
    void RenderAllThumbnails();

    // --- Drawing tools ------------------------------------------------------
    // Objects are made by the factory this canvas is (CreateObject).
    // Draw-to-create: the kind's creation hook may decline (nothing changes
    // then); otherwise the object takes the rectangle and becomes the only
    // selection. `byClick`: made by a click at the default size.
    TMCGraphic* CreateObjectAt(TObjectType kind, QRect rect, bool byClick = false);
    // A picture file becomes an image at (left, top) designer pixels (10
    // when negative), `width` x `height` mm (the image's default size when
    // negative), sized by `sizingMode`, the only selection. A file that
    // cannot be read, or is not a picture of the five kinds, throws
    // PictureFileError before any object exists.
    TMCGraphic& InsertImageFile(const QString& fileName, int sizingMode, long double left, long double top,
                                long double width, long double height);
    TObjectType DrawObjectType = otNone;
    bool SingleDrawMode = true;
    void DoDrawObjectTypeChange();
    // Shift held while drawing: lines become horizontal or vertical, other
    // shapes square.
    QPoint ConstrainDrawPoint(QPoint point) const;
    // The cursor for the pointer at a point (after every move and release).
    Qt::CursorShape CursorAt(QPoint point, Qt::KeyboardModifiers modifiers) const;

    // --- Selection ---------------------------------------------------------
    const std::vector<SelectionItem>& Selection() const { return selection_; }
    const std::vector<std::unique_ptr<TGrabHandles>>& GrabHandleList() const { return grabHandles_; }
    const std::vector<TMCGraphic*>& DragList() const { return dragList_; }
    void SelectObject(TMCGraphic& object);
    void DeselectObject(TMCGraphic& object);
    void ClearSelection();
    void SelectAll();
    std::vector<TMCGraphic*> ExpandSelection() const;
    bool IsSelected(const TMCGraphic& object) const;
    TMCGraphic* HitTestObject(QPoint point) const;
    bool PointInSelection(QPoint point) const;
    void SelectInRect(QRect rect, bool partial);
    void MoveSelectionBy(int dx, int dy);
    void ResizeSelectionBy(int dx, int dy);
    void DeleteSelection();
    void CancelMove();
    void CancelResize();
    void SelectGroup(TGroupInfo& group);
    void SelectItem(const SelectionItem& item);
    // Tells the selection's watchers that it, or what it shows, changed.
    void DoSelectedChange();

    // --- Object streams, design files and the clipboard -------------------
    // The design's streams and files (TmcDesign), with this canvas's
    // selection and windows.
    void WriteAllObjects(QIODevice& stream) const { design_->WriteAllObjects(stream); }
    void WriteSelection(QIODevice& stream) const { design_->WriteObjects(stream, selection_); }
    // Returns false when the user declined a stream from a newer version;
    // the objects read become the selection when `select`.
    bool ReadObjects(QIODevice& stream, bool select);
    // A per-label design is saved with every label position. A save that
    // fails throws DesignFileError naming the file and why, in Korean, and
    // leaves the file as it was and the design modified.
    bool SaveDesignFile(const QString& fileName);
    // The shown position stored, then one block per label position with
    // content, in rising order, each read whole from its temporary file: a
    // position that cannot be stored or read fails the save.
    bool SavePerLabelDesignFile(const QString& fileName);
    // Opens a design file; false when the file was not opened and the
    // design is as it was. A per-label file whose label positions cannot be
    // written to their temporary files throws DesignFileError after the
    // design was replaced: the canvas is cleared then, and the file is not
    // open.
    bool LoadDesignFile(const QString& fileName);
    void SaveClipFile(const QString& fileName) const { design_->SaveClipFile(fileName, selection_); }
    bool LoadClipFile(const QString& fileName, bool select);

    // The in-memory clipboard shared by the program's canvases; the owner
    // supplies it.
    QByteArray* ClipboardStream = nullptr;
    void CopyToClipboard();
    void CutToClipboard();
    void CopyAllToClipboard();
    void PasteFromClipboard(bool select);

    // --- Page generation -------------------------------------------------
    // The design's pages (TmcDesign::GeneratePages), with this canvas's
    // window owning the progress window.
    void GeneratePages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets);
    // All positions of a per-label design on one page, which the target
    // prints once per sheet of the run.
    void GeneratePerLabelPages(TmcPageTarget& preview, bool drawOutlines, bool useOffsets);
    // Whether the pages hold an object of `kind`: the design's own objects,
    // and for the per-label page (`perLabelPage`, or a per-label document)
    // those of every label position and the common ones too.
    bool PrintsObjectOfType(TObjectType kind, bool perLabelPage);
    // Top-left corner on the page of a label position, mm.
    MMPoint CellOrigin(int position, long double pageHeight, long double offsetAcross, long double offsetDown) const;
    // The source merge fields read the current record from (the main window's
    // member table), kept by the design. Objects take it when they are made,
    // so the canvas gets it before any design is read.
    TDataSource* DataSource() const override { return design_->DataSource(); }
    void SetDataSource(TDataSource* source) { design_->SetDataSource(source); }

    // --- Groups, alignment, drawing order, lock -----------------------------
    TGroups& Groups() { return design_->Groups; }
    const TGroups& Groups() const { return design_->Groups; }
    // The design's work (TmcDesign) on the selection, groups expanded where
    // it acts on objects.
    // Binds two or more selected items into a new group, which becomes the
    // selection.
    void GroupSelection();
    // Releases the one selected group: its members become the selection.
    void UngroupSelection();
    void AlignSelection(AlignMode mode);
    void BringToFront() { design_->BringToFront(ExpandSelection()); }
    void SendToBack() { design_->SendToBack(ExpandSelection()); }
    // False with nothing selected.
    bool LockSelection(bool value);
    void FitToLabel() { design_->FitToLabel(ExpandSelection()); }
    void CenterOnLabel() { design_->CenterOnLabel(ExpandSelection()); }

    // --- Undo: the design's steps --------------------------------------------
    void PushSnapshotUndo() { design_->PushSnapshotUndo(selection_); }
    void PushGeometryUndo() { design_->PushGeometryUndo(ExpandSelection()); }
    void PushAttributeUndo(int code) { design_->PushAttributeUndo(ExpandSelection(), code); }
    // Takes back the design's newest step; objects it brings back become the
    // selection.
    void Undo();

    // Resizing from a grab handle (designer client pixels).
    void BeginHandleDrag(TGrabHandles& handles, int position, QPoint point);
    void TrackHandleDrag(QPoint point);
    void EndHandleDrag(QPoint point);
    // The handle set and handle under a point, for the view.
    std::pair<TGrabHandles*, int> GrabHandleAt(QPoint point) const;

    // Popup menus of the owner window, opened by right clicks.
    QPointer<QMenu> PopupDesigner, PopupObject;

    // --- Modified state -------------------------------------------------
    bool Modified() const { return design_->Modified(); }
    void SetModified(bool value) override { design_->SetModified(value); }

    // --- Input from the view (designer client pixels) --------------------
    void HandleMouseDown(QPoint point, TObjectType receiver, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void HandleMouseMove(QPoint point, TObjectType receiver, Qt::KeyboardModifiers shift = Qt::NoModifier);
    void HandleMouseUp(QPoint point, TObjectType receiver, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void HandleDblClick(QPoint point, TObjectType receiver);
    void KeyDown(QKeyEvent& event);
    void DropFiles(const QStringList& fileNames);
    void UpdateRulerMarkers(QPoint point);

    // --- Drag frames of the current gesture ------------------------------
    const std::vector<DragFrame>& DragFrames() const { return dragFrames_; }

    // --- State fields the owner window reads and writes ------------------
    bool SelectionEventsOn = true;
    TMouseMode MouseMode = TMouseMode::None;
    bool MovingSelection = false, ResizingSelection = false, SkipNextMouseDown = false;
    QPoint DragStart, DragLast{-999, -999};
    bool TextEditing = false;
    QString TempFolder, ClipArtFolder;

    // Repaints this canvas's views: what they show of it changed (zoom,
    // scroll, handles, frames). Changes of the design itself go through the
    // design's Changed signal, which reaches these views too.
    void Repaint();

    // TMCGraphicHost
    int HorzScrollPos() const override { return horzScroll_; }
    int VertScrollPos() const override { return vertScroll_; }
    TRulerUnit GetRulerUnit() const override { return rulerUnit_; }
    int CurrentLoadLayer() const override { return design_->LoadLayer; }
    LabelShape GetLabelShape() const override { return sheet_.Shape(); }
    void UpdateGrabHandles(TMCGraphic& object) override;
    void InvalidateObject(TMCGraphic& object) override;
    void ToggleDragFrame(const QPainterPath& frame) override;
    void HideGrabHandles(TMCGraphic& object) override;
    void ShowGrabHandles(TMCGraphic& object) override;
    void SetTextEditing(bool editing) override { TextEditing = editing; }
    TextBorderStyle TextBorder() const override { return {TextBorderShow, TextBorderLength, TextBorderColor}; }
    QWidget* EditorParent() const override { return EditorParentWidget; }
    QString GetClipArtFolder() const override { return ClipArtFolder; }

    // TmcObjectFactory
    TMCGraphicHost& ObjectHost() override { return *this; }
    int ObjectZoom() const override { return zoom_; }

signals:
    // The drawing tool went back to none after an object was drawn.
    void AfterDrawObjectTypeChange(TObjectType objectType);
    // A design file was opened and is on the canvas: once per opened file.
    void AfterLoadFromFile();
    // The selection changed (only while SelectionEventsOn).
    void AfterSelectedChange(const std::vector<SelectionItem>& selection, int count);
    // Copy, cut or copy-all filled the clipboard stream.
    void ChangeClipboard();
    // At every SetModified, whatever the value.
    void ChangeModified();
    // First, for every key the canvas receives; a receiver that accepts the
    // event takes the key away from the canvas.
    void OnKeyDown(QKeyEvent* event);
    // The pointer's position in millimetres, whatever the rulers show.
    void SetRulerPosition(long double x, long double y);
    // The undo steps changed: after every push, undo and clear.
    void AfterUndoInfoChange(const std::vector<TUndoList>& steps, int count);
    // A file was dropped on the canvas; what happens to it is the owner's.
    void OnDropFiles(const QString& fileName);
    // What this view shows changed: the views of this canvas repaint.
    void RepaintRequested();
    // A right click asks for a popup menu at a point of the view.
    void PopupRequested(QMenu* menu, QPoint point);

private:
    // Follows the design's signals.
    void watchDesign();
    // The design's sheet on the label background as shown: its style and
    // colour, then its shape, orientation and names.
    void takeSheetLook(const TmcSheetInfo& info);
    void applySheet();
    void syncRulers();
    SelectionItem itemOf(TMCGraphic& object) const;
    void forEachHandleSetOf(const TMCGraphic& object, const std::function<void(TGrabHandles&)>& action);
    void rebuildDragList();
    void updateAllGrabHandles();
    void toggleFrame(const QPainterPath& path, bool dotted);
    QPainterPath rubberShape(QPoint point) const;
    void moveRubberShape(QPoint point);
    void moveBandFrame(QPoint point);
    void finishDrawing(QPoint point);
    // The design was replaced or emptied: nothing of the old one stays in
    // this view's state.
    void forgetViewState();
    // Objects leaving the design leave this view's state first.
    void forgetObjects(const std::vector<TMCGraphic*>& objects);
    // The objects become the selection.
    void selectObjects(const std::vector<TMCGraphic*>& objects);
    // The window the canvas's questions and messages belong to.
    QWidget* ownerWindow() const;
    // Per-label store: one layer of the shown objects into a position's
    // file, with the groups that lie wholly in it; a file's objects read.
    void writeLabelFile(int position, const std::function<bool(const TMCGraphic&)>& inLayer) const;
    bool readLabelFile(TmcDesign& into, int position);
    // A label's picture: the background, `common`'s objects when given,
    // then `objects`.
    QImage renderThumbnail(const std::vector<std::unique_ptr<TMCGraphic>>& objects,
                           const TmcDesign* common = nullptr) const;
    // A position's own objects read from its file, drawn over `common`'s.
    void renderLabelThumbnail(int position, const TmcDesign* common);
    // The label positions of a per-label file just opened go into their
    // files, and the current one onto the canvas. Empty when done, else why
    // a file could not be written (the positions after it are not).
    QString putLabelBlocks(const LabelBlocks& blocks);
    TLabelThumbnails thumbnails_;

    std::unique_ptr<TmcDesign> ownDesign_;
    TmcDesign* design_;
    TMCSheet sheet_;
    QPainterPath labelClipRegion_;
    bool hasLabelClipRegion_ = false;
    bool showSheet_ = false;
    int zoom_ = 100;
    TRulerUnit rulerUnit_ = ruMM;
    bool showRuler_ = true;
    QPointer<TMCRuler> topRuler_, leftRuler_;
    int horzScroll_ = 0, vertScroll_ = 0;
    bool screenClipping_ = true;
    std::vector<SelectionItem> selection_;
    std::vector<std::unique_ptr<TGrabHandles>> grabHandles_;
    std::vector<TMCGraphic*> dragList_;
    std::vector<DragFrame> dragFrames_;
    bool bandShown_ = false;
    bool rubberShown_ = false;
    bool drawing_ = false;
    bool banding_ = false;
};
