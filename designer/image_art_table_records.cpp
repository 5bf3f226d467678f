/*
 * Converts pictures, clip art, word art and tables into stored record bodies and builds those
 * objects back from the bodies. Word art goes through one compile-time list of bindings that pairs
 * each record field with the object's reader and writer, so the same list serves both directions.
 * The two angles stay outside the list and are read and written as a pair. A table becomes one
 * record per row and per column; it is restored by setting the counts first and then overwriting
 * each line. Both entry points test the kinds in the same order, picture, word art, table, and
 * return nothing for any other kind.
 */
#include "image_art_table_records.h"

#include "object_factory.h"
#include "record_binding.h"

#include "drawing/mc_image.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

namespace {

using record_binding::bind;

// The angles are set together, as stored, outside this list.
constexpr auto WordArtBindings = std::tuple{
    bind(&WordArtRecord::WordartType, &TMCWordArt::WordartType, &TMCWordArt::SetWordartType),
    bind(&WordArtRecord::Text, &TMCWordArt::Caption, &TMCWordArt::SetCaption),
    bind(&WordArtRecord::AutoSize, &TMCWordArt::AutoSize, &TMCWordArt::SetAutoSize),
    bind(&WordArtRecord::WordWrap, &TMCWordArt::WordWrap, &TMCWordArt::SetWordWrap),
    bind(&WordArtRecord::Alignment, &TMCWordArt::Alignment, &TMCWordArt::SetAlignment),
    bind(&WordArtRecord::Transparent, &TMCWordArt::Transparent, &TMCWordArt::SetTransparent),
    bind(&WordArtRecord::Color, &TMCWordArt::Color, &TMCWordArt::SetColor),
    bind(&WordArtRecord::Layout, &TMCWordArt::Layout, &TMCWordArt::SetLayout),
    bind(&WordArtRecord::Font, &TMCWordArt::Font, &TMCWordArt::SetFont),
    bind(&WordArtRecord::ArcDirection, &TMCWordArt::ArcDirection, &TMCWordArt::SetArcDirection),
    bind(&WordArtRecord::ShowGuide, &TMCWordArt::ShowGuide, &TMCWordArt::SetShowGuide),
    bind(&WordArtRecord::ShowShadow, &TMCWordArt::ShowShadow, &TMCWordArt::SetShowShadow),
    bind(&WordArtRecord::ShadowColor, &TMCWordArt::ShadowColor, &TMCWordArt::SetShadowColor),
    bind(&WordArtRecord::ShadowAngle, &TMCWordArt::ShadowAngle, &TMCWordArt::SetShadowAngle),
    bind(&WordArtRecord::ShadowDistance, &TMCWordArt::ShadowDistance, &TMCWordArt::SetShadowDistance),
    bind(&WordArtRecord::Shadow3D, &TMCWordArt::Shadow3D, &TMCWordArt::SetShadow3D),
    bind(&WordArtRecord::Shadow3DColor, &TMCWordArt::Shadow3DColor, &TMCWordArt::SetShadow3DColor),
    bind(&WordArtRecord::Total3DStep, &TMCWordArt::Total3DStep, &TMCWordArt::SetTotal3DStep),
};

WordArtRecord wordArtRecord(const TMCWordArt& art)
{
    // recordOf fills each bound field from its reader; the angles are added afterwards because
    // they are not in the list.
    WordArtRecord record = record_binding::recordOf<WordArtRecord>(WordArtBindings, art);
    record.Angle = art.Angle();
    record.RotateAngle = art.RotateAngle();
    return record;
}

// Through the property writers, as a dialog would set them, but the angles
// as stored; the caller gives the bounds last.
void applyWordArt(TMCWordArt& art, const WordArtRecord& record)
{
    // All writers run between BeginLoading and Loaded, and the stored angles are written last,
    // after every bound property.
    art.BeginLoading();
    record_binding::restore(WordArtBindings, record, art);
    art.SetStoredAngles(record.Angle, record.RotateAngle);
    art.Loaded();
}

// One record per line, in the list's order, holding its fixed flag, size, transparency and colour.
std::vector<TableLineRecord> lineRecords(const std::vector<TmcTableLine>& lines)
{
    std::vector<TableLineRecord> records;
    for (const TmcTableLine& line : lines)
        records.push_back({line.Fixed, line.Size, line.Transparent, line.Color});
    return records;
}

void applyLines(const std::vector<TableLineRecord>& records, TmcTableLine& (TmcTableList::*line)(int),
                TmcTableList& list)
{
    // Record i goes to line i, so the caller must already have set the line count to
    // records.size(), as ImageArtTableFromRecord does.
    for (std::size_t i = 0; i < records.size(); ++i) {
        TmcTableLine& target = (list.*line)(static_cast<int>(i));
        target = {records[i].FixedSize, records[i].Size, records[i].Transparent, records[i].BackgroundColor};
    }
}

}  // namespace

std::optional<ObjectBody> ImageArtTableBody(const TMCGraphic& object)
{
    if (const auto* image = dynamic_cast<const TMCImage*>(&object)) {
        const TmcPicture& picture = image->Picture();
        // Only a JPEG picture stores its options.
        const std::array<std::uint8_t, 5> options =
            picture.Kind() == gkJpeg ? picture.JpegOptions().Bytes() : std::array<std::uint8_t, 5>{};
        return PictureRecord{picture.Kind(), image->SizingMode, image->ClipArt(), picture.Bytes(), options};
    }
    if (const auto* art = dynamic_cast<const TMCWordArt*>(&object))
        return wordArtRecord(*art);
    // Rows first, then columns; ImageArtTableFromRecord reads them back in the same order.
    if (const auto* table = dynamic_cast<const TMCTable*>(&object))
        return TableRecord{lineRecords(table->Lines.Rows()), lineRecords(table->Lines.Cols())};
    return std::nullopt;
}

std::unique_ptr<TMCGraphic> ImageArtTableFromRecord(TmcObjectFactory& designer, const ObjectBody& body)
{
    if (const auto* record = std::get_if<PictureRecord>(&body)) {
        // The clip-art flag picks the kind to create; the reference cast below throws
        // std::bad_cast if the factory's object is not a TMCImage.
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(record->ClipArt ? otClipArt : otImage);
        auto& image = dynamic_cast<TMCImage&>(*object);
        image.SetPicture(
            TmcPicture::FromStored(record->Kind, record->Data, TJpegOptions::FromBytes(record->JpegOptions)));
        image.SizingMode = record->SizingMode;
        return object;
    }
    if (const auto* record = std::get_if<WordArtRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otWordArt);
        applyWordArt(dynamic_cast<TMCWordArt&>(*object), *record);
        return object;
    }
    if (const auto* record = std::get_if<TableRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otTable);
        auto& table = dynamic_cast<TMCTable&>(*object);
        // The counts are set before the lines so that the Row and Col accessors in applyLines
        // reach lines that exist.
        table.Lines.SetRowCount(static_cast<int>(record->Rows.size()));
        table.Lines.SetColCount(static_cast<int>(record->Columns.size()));
        applyLines(record->Rows, &TmcTableList::Row, table.Lines);
        applyLines(record->Columns, &TmcTableList::Col, table.Lines);
        return object;
    }
    return nullptr;
}
