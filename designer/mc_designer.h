#pragma once

#include "align_mode.h"
#include "design_document.h"
#include "grab_handles.h"
#include "groups.h"
#include "mc_ruler.h"
#include "mc_sheet.h"
#include "object_records.h"
#include "sheet_info.h"
#include "undo_steps.h"

#include "barcode/barcode_2d_preview.h"
#include "barcode/barcode_preview.h"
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
#include <stdexcept>
#include <vector>

class QIODevice;
class TmcPageTarget;
class TmcRecordCursor;
class TDataSource;
class Tfm2DBarCode;
class TfmBarCode;
class QKeyEvent;
class QMenu;

// A design file that cannot be written; the message names the file.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Page generation that cannot start (no data file open, nothing to print);
// the message is for the user.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Width and height in millimetres.
struct MMSize {
    long double Width = 0;
    long double Height = 0;
    bool operator==(const MMSize&) const = default;
};

// The drag frames, rubber shapes and bands of a gesture. Each is drawn
// inverting, so drawing one a second time takes it off the screen.
struct DragFrame {
    QPainterPath Path;
    bool Dotted = true;
    bool operator==(const DragFrame&) const = default;
};

// The records of an object stream, read but not yet part of any design.
struct ParsedObjectStream {
    std::vector<ObjectRecord> Objects;
    std::vector<std::vector<GroupPair>> Groups;
};

ParsedObjectStream ReadObjectStreamBody(platform::BinaryReader& reader, int streamVersion, bool objectsOnly);
// Asked before an object stream from a newer program is read.
const QString& NewerStreamQuestion();

// How a gesture of the mouse is going.
enum class TMouseMode : int { LeftGesture = 0, RightPress = 1, None = 2 };

// The design canvas: the editing view of one label design. The design itself
// (sheet, objects, groups, data link, modified flag, print settings) is a
// document of its own that other views watch too; the canvas keeps what
// belongs to this view: the label background as shown, zoom, scroll, ruler
// unit, selection with its grab handles, gestures and the in-place editor.
// It is plain C++ that tests drive without a display; DesignerView shows it
// and feeds it the user's input. Its events are signals, so any number of
// windows follow it.
class TmcDesigner : public QObject, public TMCGraphicHost {
    Q_OBJECT
public:
    TmcDesigner();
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
    // Puts a sheet on the canvas: the design's sheet record, the first label
    // position, the label background in the sheet's shape and colour, the
    // orientation (turned when `landscape` is 1) and the catalogue names. A
    // sheet without label cells is refused (SheetLayoutError) before
    // anything changes. The modified flag is left to the caller.
    void PutSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker, const QString& type,
                  const QString& productCode);
    // Applies the design's sheet to the label background, turned when Value
    // is 1. Throws SheetLayoutError for a sheet without label cells,
    // changing nothing.
    void SetLandscape(std::uint8_t value);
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
    // The object of the design with an instance id; none once it is freed.
    TMCGraphic* FindObject(std::uint64_t instanceId) const;
    // Redraws the shown label's thumbnail. One-design documents keep none,
    // and per-label thumbnails are not kept yet: for now this does nothing.
    void RenderCurrentThumbnail() {}

    // --- Object factory and drawing tools ----------------------------------
    // A new object of a kind, or none for kinds that have no class (17 to
    // 20) or whose class is not available. While AttachNewObjects is set it
    // sits on this canvas at its zoom (still hidden).
    std::unique_ptr<TMCGraphic> CreateObject(TObjectType kind);
    bool AttachNewObjects = true;
    // Whether the tool of a kind is offered: kinds whose objects, and whose
    // first dialogs, exist.
    static bool CanCreate(TObjectType kind);
    static MMSize DefaultObjectSize(TObjectType kind);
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
    // An object stream: Int16 version, then object records and group
    // records. Writing the whole design or the selection.
    void WriteAllObjects(QIODevice& stream) const;
    void WriteSelection(QIODevice& stream) const;
    // Reads an object stream into the design, all or nothing: a stream that
    // cannot be read leaves the design as it was and throws. Returns false
    // when the user declined a stream from a newer version.
    bool ReadObjects(QIODevice& stream, bool select);
    // Saves the design (atomically: a failed save leaves the old file);
    // throws DesignFileError when the file cannot be written.
    bool SaveDesignFile(const QString& fileName);
    // Opens a design file. The design on the canvas is replaced only when
    // the whole file was read; otherwise the user is told why and the design
    // stays as it was. False when the file was not opened.
    bool LoadDesignFile(const QString& fileName);
    void SaveClipFile(const QString& fileName) const;
    bool LoadClipFile(const QString& fileName, bool select);

    // The in-memory clipboard shared by the program's canvases; the owner
    // supplies it.
    QByteArray* ClipboardStream = nullptr;
    void CopyToClipboard();
    void CutToClipboard();
    void CopyAllToClipboard();
    void PasteFromClipboard(bool select);

    // --- Page generation -------------------------------------------------
    // Lays the design over the label positions of the sheet onto the
    // pages of a preview (or any page target) by the design's print settings.
    // The caller has set the paper and orientation. Throws GenerationError.
    void GeneratePages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets);
    void GenerateSingleDesignPages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets);
    // Records the cut lines of every label of the sheet on the current page.
    void DrawLabelOutlines(TmcPageTarget& preview, long double offsetDown, long double offsetAcross);
    bool GenerationAborted = false;
    // The data set of data-record runs (the main window's member table).
    TmcRecordCursor* DataSet = nullptr;
    // The source merge fields read the current record from (the main window's
    // member table). Objects take it when they are made, so the canvas gets
    // it before any design is read.
    TDataSource* DataSource() const override { return dataSource_; }
    void SetDataSource(TDataSource* source) { dataSource_ = source; }

    // --- Barcodes ----------------------------------------------------------
    // The 1-D barcode dialog's preview control, through which the canvas's
    // 1-D barcode objects render, and the dialog that edits them. The dialog
    // is made the first time it is asked for, as it needs a widgets
    // application and rendering does not, and then lives with the canvas.
    TBarCodePreview& BarcodePreview() { return barcodePreview_; }
    TfmBarCode& BarcodeDialog();
    // The same for 2-D barcodes: the four symbol controls and their dialog.
    T2DBarCodePreview& Barcode2DPreview() { return barcode2DPreview_; }
    Tfm2DBarCode& Barcode2DDialog();

    // --- Groups, alignment, drawing order, lock -----------------------------
    TGroups& Groups() { return design_->Groups; }
    const TGroups& Groups() const { return design_->Groups; }
    // Binds two or more selected items into a new group, which becomes the
    // selection.
    void GroupSelection();
    // Releases the one selected group: its members become the selection.
    void UngroupSelection();
    // Aligns the selected objects (groups expanded) to the first of them,
    // each on its own: 11 lefts, 12 centres, 13 rights, 14 spread across
    // between the first and the last; 21 to 24 the same down.
    void AlignSelection(AlignMode mode);
    // The selected objects on top of (or below) all others, in their order
    // among themselves.
    void BringToFront();
    void SendToBack();
    // False with nothing selected.
    bool LockSelection(bool value);
    // Objects fitted to the whole label, or centred on it at their size;
    // without a list, the selection with groups expanded.
    void FitToLabel(const std::vector<TMCGraphic*>& objects);
    void FitToLabel() { FitToLabel(ExpandSelection()); }
    void CenterOnLabel(const std::vector<TMCGraphic*>& objects);
    void CenterOnLabel() { CenterOnLabel(ExpandSelection()); }

    // --- Undo ----------------------------------------------------------------
    // The steps, newest last.
    const std::vector<TUndoList>& UndoStack() const { return undoStack_; }
    // The most steps kept; 0 (the start) keeps none.
    int MaxUndoLevel() const { return maxUndoLevel_; }
    void SetMaxUndoLevel(int value);
    void PushCreateUndo(const TMCGraphic& object);
    // The selection as an object stream, before it is deleted.
    void PushSnapshotUndo();
    // Without a list: the selection with groups expanded.
    void PushGeometryUndo(const std::vector<TMCGraphic*>& objects);
    void PushGeometryUndo() { PushGeometryUndo(ExpandSelection()); }
    // An entry for every object the code applies to (TUndoAttribute).
    void PushAttributeUndo(const std::vector<TMCGraphic*>& objects, int code);
    void PushAttributeUndo(int code) { PushAttributeUndo(ExpandSelection(), code); }
    // Takes back the newest step; there is no redo.
    void Undo();
    void ClearUndo();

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
    void SetModified(bool value) override;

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
    // The document mode every opened file takes (None: the file's own).
    TDocumentMode ForcedMode = TDocumentMode::None;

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
    TDataSource* dataSource_ = nullptr;
    // Before the design, so that they outlive the objects that use them.
    TBarCodePreview barcodePreview_;
    std::unique_ptr<TfmBarCode> barcodeDialog_;
    T2DBarCodePreview barcode2DPreview_;
    std::unique_ptr<Tfm2DBarCode> barcode2DDialog_;
    void syncRulers();
    // Puts an object at the top of `target`'s drawing order, on this canvas
    // at its zoom.
    TMCGraphic& adoptObject(DesignContent& target, std::unique_ptr<TMCGraphic> object);
    SelectionItem itemOf(TMCGraphic& object) const;
    void forEachHandleSetOf(const TMCGraphic& object, const std::function<void(TGrabHandles&)>& action);
    void rebuildDragList();
    void updateAllGrabHandles();
    void toggleFrame(const QPainterPath& path, bool dotted);
    QPainterPath rubberShape(QPoint point) const;
    void moveRubberShape(QPoint point);
    void moveBandFrame(QPoint point);
    void finishDrawing(QPoint point);
    void writeObjects(QIODevice& stream, const std::vector<TMCGraphic*>& objects,
                      const std::vector<TGroupInfo*>& topGroups) const;
    // Makes objects and groups of stored records in `target`, with ids new
    // to it; the objects are this canvas's, at its zoom, still hidden.
    std::vector<TMCGraphic*> attachRecords(DesignContent& target, const std::vector<ObjectRecord>& objects,
                                           const std::vector<std::vector<GroupPair>>& groups);
    // The design was replaced or emptied: nothing of the old one stays in
    // this view's state.
    void forgetViewState();
    // Shows objects just read, and tells the design's watchers once.
    void showObjects(const std::vector<TMCGraphic*>& objects);
    // Objects just read from a stream join the design: shown, selected when
    // asked, and the design modified.
    void placeReadObjects(const std::vector<TMCGraphic*>& objects, bool select);
    // The selected objects (groups expanded) in drawing order, as a stream
    // of the selection holds them.
    std::vector<TMCGraphic*> selectedInDrawingOrder() const;
    // Both ends of the drawing order for the selected objects.
    void moveSelectionInDrawingOrder(bool toFront);
    // Fits or centres objects on the label in one undo step.
    void placeOnLabel(const std::vector<TMCGraphic*>& objects, void (TMCGraphic::*place)());
    void pushUndo(TUndoList step);
    void trimUndo();
    void undoSnapshot(const TUndoInfo& entry);
    void undoAttribute(TMCGraphic& object, const TUndoInfo& entry);
    // The window the canvas's questions and messages belong to.
    QWidget* ownerWindow() const;

    std::unique_ptr<TmcDesign> design_;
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
    std::vector<TUndoList> undoStack_;
    int maxUndoLevel_ = 0;
    std::uint64_t lastInstanceId_ = 0;
    std::vector<DragFrame> dragFrames_;
    bool bandShown_ = false;
    bool rubberShown_ = false;
    bool drawing_ = false;
    bool banding_ = false;
};
