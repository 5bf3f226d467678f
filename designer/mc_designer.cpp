/*
 * Implements the design canvas, a view over a TmcDesign that it either owns or shares with other
 * views. It follows the design through signals: changes request repaints, sheet changes reshape
 * the label, removals drop objects from the selection and the drag list, and a replaced design
 * clears all view state. Zoom and scroll position feed the rulers, the grab handles and a clip
 * path built from the label's shape minus its hole, all in screen pixels. Only a canvas that owns
 * its design passes zoom and scroll changes on to the objects.
 */
#include "mc_designer.h"

#include "mc_ruler.h"

#include <QKeyEvent>

#include <algorithm>

// A standalone canvas creates its own design; design_ points at the design either way, and
// ownDesign_ stays null for a canvas that shares another's design.
TmcDesigner::TmcDesigner() : ownDesign_(std::make_unique<TmcDesign>(this)), design_(ownDesign_.get()), sheet_(*this)
{
    watchDesign();
}

TmcDesigner::TmcDesigner(TmcDesign& design) : design_(&design), sheet_(*this)
{
    watchDesign();
    // A shared design that already has label cells shows its sheet at once; otherwise the sheet
    // waits for a SheetChanged.
    if (HasLabelCells(design.SheetInfo)) {
        takeSheetLook(design_->SheetInfo);
        applySheet();
    }
}

TmcDesigner::~TmcDesigner() = default;

void TmcDesigner::watchDesign()
{
    // The design's changes reach this canvas's views and its owner.
    connect(design_, &TmcDesign::Changed, this, &TmcDesigner::RepaintRequested);
    connect(design_, &TmcDesign::ModifiedChanged, this, &TmcDesigner::ChangeModified);
    connect(design_, &TmcDesign::SheetChanged, this, &TmcDesigner::applySheet);
    connect(design_, &TmcDesign::ObjectsRemoved, this, &TmcDesigner::forgetObjects);
    connect(design_, &TmcDesign::Replaced, this, [this] {
        // Checked before forgetViewState clears the selection, so a selection notice goes out only
        // when something was deselected.
        const bool hadSelection = !selection_.empty();
        forgetViewState();
        takeSheetLook(design_->SheetInfo);
        if (hadSelection)
            DoSelectedChange();
    });
    connect(design_, &TmcDesign::UndoStepsChanged, this, [this](const std::vector<TUndoList>& steps) {
        emit AfterUndoInfoChange(steps, static_cast<int>(steps.size()));
    });
}

void TmcDesigner::PutSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker,
                           const QString& type, const QString& productCode)
{
    CheckLabelCells(info);
    takeSheetLook(info);
    design_->SetSheet(info, landscape, maker, type, productCode);
}

void TmcDesigner::takeSheetLook(const TmcSheetInfo& info)
{
    sheet_.SetStyle(info.LabelStyle);
    sheet_.SetVisible(true);
    sheet_.SetBrush({info.LabelColor, bsSolid});
}

void TmcDesigner::applySheet()
{
    const TmcSheetInfo& info = design_->SheetInfo;
    // Named before the shape is set: that tells the views of the new sheet,
    // and the status line reads its product code.
    sheet_.SetCatalogNames(design_->MakerName, design_->TypeName, design_->ProductCode);
    // Without label cells only the names change; the shape, the picture and the clip path stay as
    // they were.
    if (!HasLabelCells(info))
        return;
    // Landscape is stored as a byte, and only the value 1 counts as landscape.
    const bool landscape = design_->Landscape == 1;
    const LabelShape shape = LabelShapeOf(info, landscape);
    sheet_.HoleStyle = shape.HoleStyle;
    sheet_.SetLabelSizeMM(shape.Width, shape.Height);
    sheet_.SetCornersMM(shape.RoundWidth, shape.RoundHeight);
    sheet_.HoleRect = shape.Hole;
    if (landscape)
        sheet_.SetPicture_L(LabelPictureOf(info, true));
    else
        sheet_.SetPicture_P(LabelPictureOf(info, false));
    sheet_.ShowLandscapePicture(landscape);
    BuildLabelRegion();
}

void TmcDesigner::BuildLabelRegion()
{
    if (!sheet_.Visible()) {
        labelClipRegion_ = QPainterPath();
        hasLabelClipRegion_ = false;
        return;
    }
    // Styles past stImage keep the previous clip path; only a hidden sheet clears it.
    if (sheet_.Style() > stImage)
        return;

    // The path is in view pixels offset by the scroll position, so it is rebuilt on every scroll,
    // zoom or sheet change.
    const QPointF origin(-horzScroll_, -vertScroll_);
    QPainterPath label;
    const QRectF labelBox(origin, QSizeF(PixelsFromLength(sheet_.LabelWidthMM()),
                                         PixelsFromLength(sheet_.LabelHeightMM())));
    switch (sheet_.Style()) {
    case stRectangle:
        label.addRoundedRect(labelBox, PixelsFromLength(sheet_.RoundWidthMM()),
                             PixelsFromLength(sheet_.RoundHeightMM()));
        break;
    case stEllipse:
        label.addEllipse(labelBox);
        break;
    // Styles not handled above, up to stImage, clip to a plain rectangle.
    default:
        label.addRect(labelBox);
        break;
    }

    const TmcHoleRect& hole = sheet_.HoleRect;
    const QRectF holeBox(origin + QPointF(PixelsFromLength(hole.Left), PixelsFromLength(hole.Top)),
                         QSizeF(PixelsFromLength(hole.Width), PixelsFromLength(hole.Height)));
    QPainterPath holePath;
    // Other hole styles give no hole, and an empty hole path leaves the label whole.
    if (sheet_.HoleStyle == hsRectangle)
        holePath.addRoundedRect(holeBox, PixelsFromLength(hole.RoundWidth), PixelsFromLength(hole.RoundHeight));
    else if (sheet_.HoleStyle == hsEllipse)
        holePath.addEllipse(holeBox);

    labelClipRegion_ = holePath.isEmpty() ? label : label.subtracted(holePath);
    hasLabelClipRegion_ = true;
}

void TmcDesigner::SetShowSheet(bool show)
{
    if (show == showSheet_)
        return;
    showSheet_ = show;
    BuildLabelRegion();
}

void TmcDesigner::SetZoom(int zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // A further view leaves the objects at their own canvas's zoom.
    if (ownDesign_) {
        for (const auto& object : design_->Objects)
            object->SetZoom(zoom);
    }
    syncRulers();
    BuildLabelRegion();
    updateAllGrabHandles();
    Repaint();
}

void TmcDesigner::SetRulerUnit(TRulerUnit unit)
{
    rulerUnit_ = unit;
    syncRulers();
    Repaint();
}

void TmcDesigner::SetShowRuler(bool show)
{
    showRuler_ = show;
    for (TMCRuler* ruler : {topRuler_.data(), leftRuler_.data()}) {
        if (ruler)
            ruler->setVisible(show);
    }
    Repaint();
}

void TmcDesigner::SetTopRuler(TMCRuler* ruler)
{
    topRuler_ = ruler;
    syncRulers();
}

void TmcDesigner::SetLeftRuler(TMCRuler* ruler)
{
    leftRuler_ = ruler;
    syncRulers();
}

void TmcDesigner::syncRulers()
{
    if (topRuler_) {
        topRuler_->setZoom(zoom_);
        topRuler_->setScroll(horzScroll_);
        topRuler_->setRulerUnit(rulerUnit_);
    }
    if (leftRuler_) {
        leftRuler_->setZoom(zoom_);
        leftRuler_->setScroll(vertScroll_);
        leftRuler_->setRulerUnit(rulerUnit_);
    }
}

void TmcDesigner::SetScrollPositions(int horizontal, int vertical)
{
    // Objects move opposite to the scroll: scrolling right by 10 pixels shifts each object's
    // control 10 pixels left.
    const int dx = horizontal - horzScroll_;
    const int dy = vertical - vertScroll_;
    if (dx == 0 && dy == 0)
        return;
    horzScroll_ = horizontal;
    vertScroll_ = vertical;
    if (ownDesign_) {
        for (const auto& object : design_->Objects)
            object->ScrollControl(-dx, -dy);
    }
    updateAllGrabHandles();
    syncRulers();
    BuildLabelRegion();
    Repaint();
}

int TmcDesigner::PixelsFromLength(long double mm) const
{
    // Zero and negative lengths give 0 pixels.
    return mm > 0 ? mmToScreenPixels(mm, zoom_) : 0;
}

long double TmcDesigner::MillimetresFromPixels(int pixels) const
{
    return screenPixelsToMM(pixels, zoom_);
}

void TmcDesigner::SetScreenClipping(bool clipping)
{
    screenClipping_ = clipping;
    Repaint();
}

void TmcDesigner::SetTextBorder(bool show, int length, TColor color)
{
    TextBorderShow = show;
    TextBorderLength = length;
    TextBorderColor = color;
    Repaint();
}

TMCGraphic& TmcDesigner::AttachObject(std::unique_ptr<TMCGraphic> object)
{
    return design_->Add(std::move(object));
}

void TmcDesigner::DeleteObject(TMCGraphic& object)
{
    // Deselected before removal, so the selection never holds a removed object.
    if (IsSelected(object))
        DeselectObject(object);
    design_->Remove(object);
}

TMCGraphic* TmcDesigner::ObjectAtPoint(QPoint point) const
{
    const auto& objects = design_->Objects;
    // Searched from the end of the list, so the last-added visible object whose bounds contain the
    // point is returned.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if ((*it)->Visible() && (*it)->BoundsRect().contains(point))
            return it->get();
    }
    return nullptr;
}

void TmcDesigner::forgetViewState()
{
    // A move or resize under way ends with the objects it worked on.
    MovingSelection = false;
    ResizingSelection = false;
    dragList_.clear();
    selection_.clear();
    grabHandles_.clear();
    dragFrames_.clear();
}

void TmcDesigner::forgetObjects(const std::vector<TMCGraphic*>& objects)
{
    for (TMCGraphic* object : objects) {
        // Removed objects also leave the drag list, which holds raw pointers to them.
        std::erase(dragList_, object);
        if (IsSelected(*object))
            DeselectObject(*object);
    }
}

void TmcDesigner::selectObjects(const std::vector<TMCGraphic*>& objects)
{
    ClearSelection();
    for (TMCGraphic* object : objects)
        SelectObject(*object);
}

void TmcDesigner::DeleteAllObjects()
{
    // View state is cleared before the objects go, so no pointer to them survives in the
    // selection, handles or drag list.
    forgetViewState();
    design_->RemoveAll();
    DoSelectedChange();
    SetModified(false);
}

void TmcDesigner::ClearDesign()
{
    sheet_.SetVisible(false);
    DeleteAllObjects();
    design_->ClearUndo();
    design_->CurrentLabel = 1;
    // The same load layer, 10001, that opening a 5.0 design sets.
    design_->LoadLayer = 10001;
    design_->LabelHasContent.fill(0);
    thumbnails_.Clear();
}

void TmcDesigner::DoDrawObjectTypeChange()
{
    emit AfterDrawObjectTypeChange(DrawObjectType);
}

void TmcDesigner::UpdateRulerMarkers(QPoint point)
{
    if (topRuler_)
        topRuler_->MoveMarker(point.x());
    // Ruler markers take view coordinates, while the position reported below adds the scroll
    // offset.
    if (leftRuler_)
        leftRuler_->MoveMarker(point.y());
    // Millimetres whatever the rulers show.
    emit SetRulerPosition(MillimetresFromPixels(point.x() + horzScroll_),
                          MillimetresFromPixels(point.y() + vertScroll_));
}

void TmcDesigner::DropFiles(const QStringList& fileNames)
{
    // Only the first file counts. What to do with it (and with the design
    // on the canvas) is the owner's decision, never the canvas's.
    if (!fileNames.isEmpty())
        emit OnDropFiles(fileNames.first());
}

void TmcDesigner::Repaint()
{
    emit RepaintRequested();
}

void TmcDesigner::InvalidateObject(TMCGraphic& object)
{
    design_->NotifyObjectsChanged({&object});
}

QWidget* TmcDesigner::ownerWindow() const
{
    // Null when no editor parent widget is set.
    return EditorParentWidget != nullptr ? EditorParentWidget->window() : nullptr;
}

void TmcDesigner::ToggleDragFrame(const QPainterPath& frame)
{
    toggleFrame(frame, true);
}

void TmcDesigner::toggleFrame(const QPainterPath& path, bool dotted)
{
    const DragFrame frame{path, dotted};
    // Showing the same path with the same dotted flag again removes it, so each call toggles that
    // frame.
    const auto shown = std::find(dragFrames_.begin(), dragFrames_.end(), frame);
    if (shown != dragFrames_.end())
        dragFrames_.erase(shown);
    else
        dragFrames_.push_back(frame);
    Repaint();
}
