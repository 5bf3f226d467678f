// The per-label store: every label position's objects in a temporary file,
// the shown position on the canvas, content flags and thumbnails.

#include "mc_designer.h"

#include "platform/atomic_file.h"
#include "platform/message_helpers.h"
#include "platform/rounding.h"
#include "platform/tcolor.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <unordered_set>

namespace {

// Layers 1 to CommonLayerTop hold the common objects and any layer above is a position's own; an
// object on layer 0 or below is neither, so storing a position above 0 writes it to no file.
constexpr int CommonLayerTop = 10000;  // layers 1 to this: the common objects
constexpr int OwnLayer = CommonLayerTop + 1;

bool isCommon(const TMCGraphic& object)
{
    return object.LayerId >= 1 && object.LayerId <= CommonLayerTop;
}

bool isOwn(const TMCGraphic& object)
{
    return object.LayerId > CommonLayerTop;
}

}  // namespace

// The position is padded to three digits in the temporary folder: position 7 is '01_007.$$$', and
// position 0 names the common objects' file.
QString TmcDesigner::LabelFileName(int position) const
{
    return QDir(TempFolder).filePath(QStringLiteral("01_%1.$$$").arg(position, 3, 10, QLatin1Char('0')));
}

// Writes the canvas objects that inLayer accepts to the position's file, with whole groups kept as
// groups, and throws DesignFileError when the file cannot be written.
void TmcDesigner::writeLabelFile(int position, const std::function<bool(const TMCGraphic&)>& inLayer) const
{
    std::vector<TMCGraphic*> objects;
    for (const auto& object : design_->Objects) {
        if (inLayer(*object))
            objects.push_back(object.get());
    }
    const std::unordered_set<const TMCGraphic*> inFile(objects.begin(), objects.end());
    // A group goes along only when every member lies in the layer; one that
    // mixes common and own objects cannot be kept in either file.
    std::vector<SelectionItem> items;
    std::unordered_set<const TMCGraphic*> grouped;
    for (int i = 0; i < design_->Groups.Count(); ++i) {
        TGroupInfo& group = design_->Groups.Item(i);
        const std::vector<TMCGraphic*> members = group.GetMembers();
        // Only top-level groups with at least one member are taken.
        if (group.ParentId == 0 && !members.empty() &&
            std::all_of(members.begin(), members.end(), [&](TMCGraphic* m) { return inFile.contains(m); })) {
            items.push_back({nullptr, &group});
            // The members of a kept group are written with the group and are left out of the
            // single objects below.
            grouped.insert(members.begin(), members.end());
        }
    }
    for (TMCGraphic* object : objects) {
        if (!grouped.contains(object))
            items.push_back({object, nullptr});
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    design_->WriteObjects(buffer, items);
    // Whole or not at all: a write that does not fit leaves the position's
    // last file as it was.
    const QString failure = platform::WriteWholeFile(LabelFileName(position), bytes);
    if (!failure.isEmpty())
        throw DesignFileError(failure.toStdString());
}

// Writes the shown position to its files and sets its content flags; a position outside 0 to
// MostLabelsOnASheet is left alone, and a failed write throws DesignFileError.
void TmcDesigner::StoreCurrentLabel()
{
    TmcDesign& design = *design_;
    const int position = design.CurrentLabel;
    if (position < 0 || position > MostLabelsOnASheet)
        return;
    const auto any = [&](bool (*inLayer)(const TMCGraphic&)) {
        return std::any_of(design.Objects.begin(), design.Objects.end(),
                           [&](const auto& object) { return inLayer(*object); });
    };
    // A flag is set once its file is written: a write that fails leaves the
    // flag and the file as they were, and the objects on the canvas.
    if (position == 0) {
        // On position 0 the canvas holds only common objects, so all of them are written; an empty
        // canvas clears the flag and leaves the old file untouched.
        const bool content = !design.Objects.empty();
        if (content)
            writeLabelFile(0, [](const TMCGraphic&) { return true; });
        design.LabelHasContent[0] = content ? 1 : 0;
        return;
    }
    // Without IncludeMaster the canvas holds no common objects, so the common file and its flag
    // stay as they are.
    if (design.IncludeMaster) {
        const bool common = any(isCommon);
        if (common)
            writeLabelFile(0, isCommon);
        design.LabelHasContent[0] = common ? 1 : 0;
    }
    const auto index = static_cast<std::size_t>(position);
    const bool own = any(isOwn);
    if (own)
        writeLabelFile(position, isOwn);
    design.LabelHasContent[index] = own ? 1 : 0;
    // The picture is drawn from the whole canvas, with the common objects in it when they are
    // shown.
    if (own && design.ThumbnailsEnabled && design.DocumentMode == TDocumentMode::PerLabel)
        thumbnails_.SetImage(position, renderThumbnail(design.Objects));
}

// Reads into `into` only when the position's flag is set, and gives true when ReadObjects returned
// a value; a stream read error is shown to the user and gives false, while other exceptions go on
// to the caller.
bool TmcDesigner::readLabelFile(TmcDesign& into, int position)
{
    QFile file(LabelFileName(position));
    if (!design_->HasContent(position) || !file.open(QIODevice::ReadOnly))
        return false;  // a missing file counts as no content
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        return into.ReadObjects(buffer, ownerWindow()).has_value();
    } catch (const platform::StreamReadError& error) {
        ShowErrorBox(ownerWindow(), QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n%2")
                                        .arg(file.fileName(), QString::fromUtf8(error.what())));
        return false;
    }
}

void TmcDesigner::LoadCurrentLabel(bool clearFirst, bool withMaster)
{
    TmcDesign& design = *design_;
    const bool modified = design.Modified();
    if (clearFirst)
        DeleteAllObjects();
    // LoadLayer sets the layer that read objects land on: common ones on 1 and the position's own
    // on OwnLayer, which lets isCommon and isOwn tell them apart when the position is stored
    // again.
    const int layer = design.LoadLayer;
    if (design.CurrentLabel > 0) {
        if (withMaster) {
            design.LoadLayer = 1;
            readLabelFile(*design_, 0);
        }
        design.LoadLayer = OwnLayer;
        readLabelFile(*design_, design.CurrentLabel);
    } else {
        design.LoadLayer = 1;
        readLabelFile(*design_, 0);
    }
    // The caller's load layer and modified state come back, and the undo history is emptied, so
    // loading a position cannot be undone.
    design.LoadLayer = layer;
    SetModified(modified);
    design.ClearUndo();
}

std::unique_ptr<TmcDesign> TmcDesigner::LoadLabelObjects(int position, bool withMaster)
{
    // Objects are made through this canvas, and some mark it modified as
    // they take their values; made off the canvas, they change nothing.
    const bool modified = design_->Modified();
    // The list shares the canvas's factory; position 0 gives only the common objects, a later
    // position its own, and withMaster reads the common ones into the same list first.
    auto list = std::make_unique<TmcDesign>(&design_->Factory());
    if (position == 0 || withMaster)
        readLabelFile(*list, 0);
    if (position > 0)
        readLabelFile(*list, position);
    if (design_->Modified() != modified)
        SetModified(modified);
    return list;
}

// Copies one position's file over another's, along with its thumbnail; from -1 means the shown
// position, and nothing happens for the same position, a target out of range, or a source without
// a flag or a file.
void TmcDesigner::CopyLabelPosition(int from, int to, std::uint8_t fromContent)
{
    TmcDesign& design = *design_;
    if (from == -1)
        from = design.CurrentLabel;
    if (from == to || to < 0 || to > MostLabelsOnASheet || !design.HasContent(from) ||
        !QFile::exists(LabelFileName(from)))
        return;
    QFile source(LabelFileName(from));
    if (!source.open(QIODevice::ReadOnly))
        throw DesignFileError(QStringLiteral("'%1' 파일을 읽지 못했습니다.").arg(source.fileName()).toStdString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw DesignFileError(QStringLiteral("'%1' 파일을 읽지 못했습니다.").arg(source.fileName()).toStdString());
    // The target's file is replaced whole, or stays as it was with its flag.
    const QString failure = platform::WriteWholeFile(LabelFileName(to), bytes);
    if (!failure.isEmpty())
        throw DesignFileError(failure.toStdString());
    // The source's flag becomes fromContent, which the caller chooses; the target is always
    // flagged as having content.
    design.LabelHasContent[static_cast<std::size_t>(from)] = fromContent;
    design.LabelHasContent[static_cast<std::size_t>(to)] = 1;
    thumbnails_.SetImage(to, thumbnails_.Image(from));
    SetModified(true);
}

// Returns -1 and leaves Scale alone while the sheet is hidden; otherwise it returns the sheet
// width fitted to the view size, and Scale becomes that width divided by the sheet's own width.
int TmcDesigner::ComputeThumbnailScale()
{
    if (!sheet_.Visible())
        return -1;
    const TmcSheetInfo& info = design_->SheetInfo;
    const int width = FittedSheetWidth(thumbnails_.ViewSize, info.SheetWidth, info.SheetHeight);
    thumbnails_.Scale = width / info.SheetWidth;
    return width;
}

void TmcDesigner::SetLabelViewSize(int width, int height)
{
    const long double scale = thumbnails_.Scale;
    thumbnails_.ViewSize = QSize(width, height);
    ComputeThumbnailScale();
    // Thumbnails are drawn again only when the new view size changed the scale.
    if (design_->DocumentMode == TDocumentMode::PerLabel && design_->ThumbnailsEnabled && thumbnails_.Scale != scale)
        RenderAllThumbnails();
}

// Draws a label-sized image at Scale: a label 50 wide at scale 2.5 is 125 pixels across, rounded
// half to even. The background is the sheet picture on a picture sheet that has one loaded, else
// the sheet colour; common objects are drawn before the position's own, so those lie on top.
QImage TmcDesigner::renderThumbnail(const std::vector<std::unique_ptr<TMCGraphic>>& objects,
                                    const TmcDesign* common) const
{
    const TmcDesign& design = *design_;
    const long double scale = thumbnails_.Scale;
    const bool landscape = design.Landscape == 1;
    const int across = platform::roundHalfEvenToInt(GetLabelWidth() * scale);
    const int down = platform::roundHalfEvenToInt(GetLabelHeight() * scale);
    // A landscape label is drawn as it is edited, then turned to lie as it
    // does on the portrait sheet.
    QImage image(landscape ? down : across, landscape ? across : down, QImage::Format_RGB888);
    // A size that gives no image returns a null image.
    if (image.isNull())
        return {};
    {
        QPainter painter(&image);
        const QImage& picture = landscape ? sheet_.Picture_L() : sheet_.Picture_P();
        if (design.SheetInfo.LabelStyle == stImage && !picture.isNull())
            painter.drawImage(image.rect(), picture);
        else
            painter.fillRect(image.rect(), platform::toQColor(design.SheetInfo.SheetColor));
        if (common != nullptr) {
            for (const auto& object : common->Objects)
                object->DrawTo(painter, scale);
        }
        for (const auto& object : objects)
            object->DrawTo(painter, scale);
    }
    // The painter's block has ended by here, so painting is finished before the image is turned.
    return landscape ? TurnBitmap(image) : image;
}

void TmcDesigner::RenderCurrentThumbnail()
{
    TmcDesign& design = *design_;
    if (design.DocumentMode != TDocumentMode::PerLabel || !design.ThumbnailsEnabled)
        return;
    // After storing, a position above 0 has already had its picture drawn or has nothing to show;
    // only a common position that now has content goes on below.
    if (!design.HasContent(design.CurrentLabel)) {
        // Storing draws the picture of a label position that has content.
        StoreCurrentLabel();
        if (design.CurrentLabel > 0 || !design.HasContent(0))
            return;
    }
    thumbnails_.SetImage(design.CurrentLabel, renderThumbnail(design.Objects));
}

void TmcDesigner::RenderLabelThumbnail(int position, bool withMaster)
{
    // Common objects go under the position's own only for a position above 0 with withMaster set.
    const std::unique_ptr<TmcDesign> common = position > 0 && withMaster ? LoadLabelObjects(0, false) : nullptr;
    renderLabelThumbnail(position, common.get());
}

void TmcDesigner::renderLabelThumbnail(int position, const TmcDesign* common)
{
    const std::unique_ptr<TmcDesign> own = LoadLabelObjects(position, false);
    thumbnails_.SetImage(position, renderThumbnail(own->Objects, common));
}

// The shown position is drawn from the canvas and every other position with content from its file,
// up to MostLabelsOnASheet; nothing happens outside per-label mode or with thumbnails turned off.
void TmcDesigner::RenderAllThumbnails()
{
    TmcDesign& design = *design_;
    if (design.DocumentMode != TDocumentMode::PerLabel || !design.ThumbnailsEnabled)
        return;
    RenderCurrentThumbnail();
    // The common objects are read once, when the first position needs them.
    std::unique_ptr<TmcDesign> common;
    const int positions = design.SheetInfo.LabelRows * design.SheetInfo.LabelCols;
    for (int position = 1; position <= std::min(positions, MostLabelsOnASheet); ++position) {
        if (position == design.CurrentLabel || !design.HasContent(position))
            continue;
        // The common objects are loaded once, and only if IncludeMaster is set, then shared by
        // every position drawn after that.
        if (design.IncludeMaster && !common)
            common = LoadLabelObjects(0, false);
        renderLabelThumbnail(position, common.get());
    }
}
