#include "mc_designer.h"

#include "mc_ruler.h"

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_dialog.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The picture of a picture label; an unreadable file counts as no picture,
// so the label shows its colour instead of failing the sheet.
QImage loadSheetPicture(const QString& path)
{
    return isFile(path) ? QImage(path) : QImage();
}

}  // namespace

TmcDesigner::TmcDesigner() : design_(std::make_unique<TmcDesign>()), sheet_(*this)
{
    // The design's changes reach this canvas's views and its owner.
    connect(design_.get(), &TmcDesign::Changed, this, &TmcDesigner::RepaintRequested);
    connect(design_.get(), &TmcDesign::ModifiedChanged, this, &TmcDesigner::ChangeModified);
}

TmcDesigner::~TmcDesigner() = default;

TfmBarCode& TmcDesigner::BarcodeDialog()
{
    if (!barcodeDialog_)
        barcodeDialog_ = std::make_unique<TfmBarCode>(barcodePreview_);
    return *barcodeDialog_;
}

Tfm2DBarCode& TmcDesigner::Barcode2DDialog()
{
    if (!barcode2DDialog_)
        barcode2DDialog_ = std::make_unique<Tfm2DBarCode>(barcode2DPreview_);
    return *barcode2DDialog_;
}

void TmcDesigner::PutSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker,
                           const QString& type, const QString& productCode)
{
    CheckLabelCells(info);
    design_->SheetInfo = info;
    design_->StartRow = 0;
    design_->StartCol = 0;
    sheet_.SetStyle(info.LabelStyle);
    sheet_.SetVisible(true);
    sheet_.SetBrush({info.LabelColor, bsSolid});
    // Named before the landscape is set: that tells the views of the new
    // sheet, and the status line reads its product code.
    sheet_.SetCatalogNames(maker, type, productCode);
    SetLandscape(landscape);
}

void TmcDesigner::SetLandscape(std::uint8_t value)
{
    const TmcSheetInfo& info = design_->SheetInfo;
    CheckLabelCells(info);
    design_->Landscape = value;

    // A landscape picture lies beside the portrait one, named with "_"
    // before its last four characters: abc.bmp -> abc_.bmp.
    const QString portraitFile = info.ImagePath.trimmed();
    QString landscapeFile;
    if (isFile(portraitFile)) {
        const QString candidate = portraitFile.left(portraitFile.size() - 4) + u'_' + portraitFile.right(4);
        if (isFile(candidate))
            landscapeFile = candidate;
    }
    const bool pictureLabel = info.LabelStyle == stImage;
    sheet_.HoleStyle = info.HoleStyle;

    if (value == 1) {
        sheet_.SetLabelSizeMM(GetLabelHeight(), GetLabelWidth());
        sheet_.SetCornersMM(info.RoundHeight, info.RoundWidth);
        sheet_.HoleRect = {info.HoleTop,   GetLabelWidth() - info.HoleLeft - info.HoleWidth,
                           info.HoleHeight, info.HoleWidth,
                           info.HoleRoundHeight, info.HoleRoundWidth};
        QImage picture;
        if (pictureLabel)
            picture = loadSheetPicture(landscapeFile.isEmpty() ? portraitFile : landscapeFile);
        sheet_.SetPicture_L(picture);
        sheet_.ShowLandscapePicture(true);
    } else {
        sheet_.SetLabelSizeMM(GetLabelWidth(), GetLabelHeight());
        sheet_.SetCornersMM(info.RoundWidth, info.RoundHeight);
        sheet_.HoleRect = {info.HoleLeft,  info.HoleTop,          info.HoleWidth,
                           info.HoleHeight, info.HoleRoundWidth, info.HoleRoundHeight};
        sheet_.SetPicture_P(pictureLabel ? loadSheetPicture(portraitFile) : QImage());
        sheet_.ShowLandscapePicture(false);
    }
    BuildLabelRegion();
    design_->NotifyChanged();
}

void TmcDesigner::BuildLabelRegion()
{
    if (!sheet_.Visible()) {
        labelClipRegion_ = QPainterPath();
        hasLabelClipRegion_ = false;
        return;
    }
    if (sheet_.Style() > stImage)
        return;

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
    default:
        label.addRect(labelBox);
        break;
    }

    const TmcHoleRect& hole = sheet_.HoleRect;
    const QRectF holeBox(origin + QPointF(PixelsFromLength(hole.Left), PixelsFromLength(hole.Top)),
                         QSizeF(PixelsFromLength(hole.Width), PixelsFromLength(hole.Height)));
    QPainterPath holePath;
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
    for (const auto& object : design_->Objects)
        object->SetZoom(zoom);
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
    const int dx = horizontal - horzScroll_;
    const int dy = vertical - vertScroll_;
    if (dx == 0 && dy == 0)
        return;
    horzScroll_ = horizontal;
    vertScroll_ = vertical;
    for (const auto& object : design_->Objects)
        object->ScrollControl(-dx, -dy);
    updateAllGrabHandles();
    syncRulers();
    BuildLabelRegion();
    Repaint();
}

int TmcDesigner::PixelsFromLength(long double mm) const
{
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

TMCGraphic& TmcDesigner::adoptObject(DesignContent& target, std::unique_ptr<TMCGraphic> object)
{
    TMCGraphic& adopted = *object;
    adopted.InstanceId = ++lastInstanceId_;
    target.Objects.push_back(std::move(object));
    adopted.SetParented(true);
    adopted.SetZoom(zoom_);
    return adopted;
}

TMCGraphic& TmcDesigner::AttachObject(std::unique_ptr<TMCGraphic> object)
{
    TMCGraphic& attached = adoptObject(*design_, std::move(object));
    attached.SetVisible(true);
    design_->NotifyChanged();
    return attached;
}

void TmcDesigner::DeleteObject(TMCGraphic& object)
{
    if (IsSelected(object))
        DeselectObject(object);
    std::erase(dragList_, &object);
    design_->Remove(object);
    design_->NotifyChanged();
}

TMCGraphic* TmcDesigner::FindObject(std::uint64_t instanceId) const
{
    if (instanceId == 0)
        return nullptr;
    for (const auto& object : design_->Objects) {
        if (object->InstanceId == instanceId)
            return object.get();
    }
    return nullptr;
}

TMCGraphic* TmcDesigner::ObjectAtPoint(QPoint point) const
{
    const auto& objects = design_->Objects;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if ((*it)->Visible() && (*it)->BoundsRect().contains(point))
            return it->get();
    }
    return nullptr;
}

void TmcDesigner::showObjects(const std::vector<TMCGraphic*>& objects)
{
    // One notice for the lot: a watcher that repaints on every notice would
    // otherwise walk the whole design once per object.
    {
        const QSignalBlocker quiet(design_.get());
        for (TMCGraphic* object : objects)
            object->SetVisible(true);
    }
    design_->NotifyChanged();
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

void TmcDesigner::DeleteAllObjects()
{
    forgetViewState();
    design_->Groups.Clear();
    design_->GroupCounter = 0;
    // Last first, as the objects were stacked.
    while (!design_->Objects.empty())
        design_->Objects.pop_back();
    DoSelectedChange();
    SetModified(false);
    design_->NotifyChanged();
}

void TmcDesigner::ClearDesign()
{
    sheet_.SetVisible(false);
    DeleteAllObjects();
    ClearUndo();
    design_->CurrentLabel = 1;
    design_->LoadLayer = 10001;
}

void TmcDesigner::DoDrawObjectTypeChange()
{
    emit AfterDrawObjectTypeChange(DrawObjectType);
}

void TmcDesigner::SetModified(bool value)
{
    design_->SetModified(value);
}

void TmcDesigner::UpdateRulerMarkers(QPoint point)
{
    if (topRuler_)
        topRuler_->MoveMarker(point.x());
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

void TmcDesigner::InvalidateObject(TMCGraphic&)
{
    design_->NotifyChanged();
}

void TmcDesigner::ToggleDragFrame(const QPainterPath& frame)
{
    toggleFrame(frame, true);
}

void TmcDesigner::toggleFrame(const QPainterPath& path, bool dotted)
{
    const DragFrame frame{path, dotted};
    const auto shown = std::find(dragFrames_.begin(), dragFrames_.end(), frame);
    if (shown != dragFrames_.end())
        dragFrames_.erase(shown);
    else
        dragFrames_.push_back(frame);
    Repaint();
}
