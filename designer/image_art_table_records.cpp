#include "image_art_table_records.h"

#include "mc_designer.h"

#include "drawing/mc_image.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

namespace {

WordArtRecord wordArtRecord(const TMCWordArt& art)
{
    WordArtRecord r;
    r.WordartType = art.WordartType();
    r.Text = art.Caption();
    r.AutoSize = art.AutoSize();
    r.WordWrap = art.WordWrap();
    r.Alignment = art.Alignment();
    r.Transparent = art.Transparent();
    r.Color = art.Color();
    r.Layout = art.Layout();
    r.Font = art.Font();
    r.Angle = art.Angle();
    r.RotateAngle = art.RotateAngle();
    r.ArcDirection = art.ArcDirection();
    r.ShowGuide = art.ShowGuide();
    r.ShowShadow = art.ShowShadow();
    r.ShadowColor = art.ShadowColor();
    r.ShadowAngle = art.ShadowAngle();
    r.ShadowDistance = art.ShadowDistance();
    r.Shadow3D = art.Shadow3D();
    r.Shadow3DColor = art.Shadow3DColor();
    r.Total3DStep = art.Total3DStep();
    return r;
}

// Through the property writers, as a dialog would set them, but the angles
// as stored; the caller gives the bounds last.
void applyWordArt(TMCWordArt& art, const WordArtRecord& r)
{
    art.BeginLoading();
    art.SetWordartType(r.WordartType);
    art.SetCaption(r.Text);
    art.SetAutoSize(r.AutoSize);
    art.SetWordWrap(r.WordWrap);
    art.SetAlignment(static_cast<TAlignment>(r.Alignment));
    art.SetTransparent(r.Transparent);
    art.SetColor(r.Color);
    art.SetLayout(static_cast<TTextLayout>(r.Layout));
    art.SetFont(r.Font);
    art.SetStoredAngles(r.Angle, r.RotateAngle);
    art.SetArcDirection(r.ArcDirection);
    art.SetShowGuide(r.ShowGuide);
    art.SetShowShadow(r.ShowShadow);
    art.SetShadowColor(r.ShadowColor);
    art.SetShadowAngle(r.ShadowAngle);
    art.SetShadowDistance(r.ShadowDistance);
    art.SetShadow3D(r.Shadow3D);
    art.SetShadow3DColor(r.Shadow3DColor);
    art.SetTotal3DStep(r.Total3DStep);
    art.Loaded();
}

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
    if (const auto* table = dynamic_cast<const TMCTable*>(&object))
        return TableRecord{lineRecords(table->Lines.Rows()), lineRecords(table->Lines.Cols())};
    return std::nullopt;
}

std::unique_ptr<TMCGraphic> ImageArtTableFromRecord(TmcDesigner& designer, const ObjectBody& body)
{
    if (const auto* record = std::get_if<PictureRecord>(&body)) {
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
        table.Lines.SetRowCount(static_cast<int>(record->Rows.size()));
        table.Lines.SetColCount(static_cast<int>(record->Columns.size()));
        applyLines(record->Rows, &TmcTableList::Row, table.Lines);
        applyLines(record->Columns, &TmcTableList::Col, table.Lines);
        return object;
    }
    return nullptr;
}
