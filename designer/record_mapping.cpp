#include "record_mapping.h"

#include "image_art_table_records.h"
#include "mc_designer.h"
#include "stored_object.h"

#include "drawing/mc_custom_label.h"
#include "drawing/mc_data.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/mc_line.h"
#include "drawing/mc_rect.h"

namespace {

ObjectHeader headerOf(const TMCGraphic& object)
{
    ObjectHeader header;
    header.Left = object.LeftMM();
    header.Top = object.TopMM();
    header.Width = object.WidthMM();
    header.Height = object.HeightMM();
    header.Brush = {object.Brush().Color, object.Brush().Style};
    header.Pen = {object.Pen().Color, object.Pen().Style, object.PenWidthMM()};
    header.MatchBrushColor = object.MatchBrushColor;
    header.GroupId = object.GroupId();
    header.Reserved = object.Reserved;
    header.Locked = object.Locked;
    header.LayerId = object.LayerId;
    return header;
}

// Everything of the header but the four lengths, which text objects take
// only after their whole body so that wrapping cannot change them.
void applyHeaderLook(TMCGraphic& object, const ObjectHeader& header)
{
    TBrush brush = object.Brush();
    brush.Color = header.Brush.Color;
    brush.Style = static_cast<TBrushStyle>(header.Brush.Style);
    object.SetBrush(brush);
    TPen pen = object.Pen();
    pen.Color = header.Pen.Color;
    pen.Style = static_cast<TPenStyle>(header.Pen.Style);
    object.SetPen(pen);
    object.SetPenWidth(header.Pen.WidthMM);
    object.MatchBrushColor = header.MatchBrushColor;
    object.SetGroupId(header.GroupId);
    object.Reserved = header.Reserved;
    object.Locked = header.Locked;
    if (header.LayerId != 0)
        object.LayerId = header.LayerId;
}

TextBlockRecord textBlockOf(const TMCCustomLabel& text)
{
    TextBlockRecord block;
    block.AutoSize = text.AutoSize();
    block.WordWrap = text.WordWrap();
    block.Alignment = text.Alignment();
    block.Transparent = text.Transparent();
    block.Color = text.Color();
    block.Layout = text.Layout();
    block.WordWrapGubun = text.WordWrapGubun();
    block.WordWrapBase = text.WordWrapBase();
    block.RowDist = text.RowDist();
    block.Font = text.Font();
    return block;
}

void applyTextBlock(TMCCustomLabel& text, const TextBlockRecord& block, bool keepAutoSize)
{
    text.SetAutoSize(keepAutoSize && block.AutoSize);
    text.SetWordWrap(block.WordWrap);
    text.SetAlignment(static_cast<TAlignment>(block.Alignment));
    text.SetTransparent(block.Transparent);
    text.SetColor(block.Color);
    text.SetLayout(static_cast<TTextLayout>(block.Layout));
    text.SetWordWrapGubun(block.WordWrapGubun);
    text.SetWordWrapBase(block.WordWrapBase);
    text.SetRowDist(block.RowDist);
    text.SetFont(block.Font);
}

// Ends reading a text object that keeps its stored automatic height: the
// stored size stands, whatever the automatic height made of it.
void finishTextLoading(TMCCustomLabel& text, const ObjectHeader& header)
{
    text.Loaded();
    text.WrapLines();
    text.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
}

// A shape with the values of its record body; none for other kinds.
std::unique_ptr<TMCGraphic> shapeFromRecord(TmcDesigner& designer, const ObjectBody& body)
{
    if (const auto* record = std::get_if<LineRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otLine);
        auto& line = dynamic_cast<TMCLine&>(*object);
        line.LineDirection = static_cast<TLineDirection>(record->LineDirection);
        line.SetArrows(record->StartArrowStyle, record->EndArrowStyle, record->StartArrowSize, record->EndArrowSize);
        return object;
    }
    if (const auto* record = std::get_if<RectRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otRect);
        auto& rect = dynamic_cast<TMCRect&>(*object);
        rect.RoundWidth = record->RoundWidth;
        rect.RoundHeight = record->RoundHeight;
        return object;
    }
    if (std::holds_alternative<EllipseRecord>(body))
        return designer.CreateObject(otEllipse);
    if (const auto* record = std::get_if<GradRectRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otGradRect);
        auto& grad = dynamic_cast<TMCGradRect&>(*object);
        grad.SetStartColor(record->StartColor);
        grad.SetEndColor(record->EndColor);
        grad.SetDirection(static_cast<TGradDirection>(record->Direction));
        grad.SetPrecision(record->Precision);
        grad.SetShowFrame(record->ShowFrame);
        return object;
    }
    return nullptr;
}

}  // namespace

ObjectRecord RecordOf(const TMCGraphic& object)
{
    ObjectRecord record{headerOf(object), MemoRecord{}};
    if (const auto* stored = dynamic_cast<const TMCStoredObject*>(&object)) {
        record.Body = stored->Body();
    } else if (object.ObjectType() == otLabel) {
        const auto& label = dynamic_cast<const TMCCustomLabel&>(object);
        record.Body = LabelRecord{label.Caption(), textBlockOf(label)};
    } else if (const auto* field = dynamic_cast<const TMCData*>(&object)) {
        record.Body = DataRecord{field->GetDataField(), textBlockOf(*field)};
    } else if (const auto* fx = dynamic_cast<const TMCFxLabel*>(&object)) {
        record.Body = FxLabelRecord{textBlockOf(*fx), fx->Template, fx->StartNo, fx->EndNo, fx->StepNo,
                                    fx->ReservedInt, fx->ReservedByte};
    } else if (const auto* line = dynamic_cast<const TMCLine*>(&object)) {
        record.Body = LineRecord{line->LineDirection, line->StartArrowStyle(), line->StartArrowSize(),
                                 line->EndArrowStyle(), line->EndArrowSize()};
    } else if (const auto* rect = dynamic_cast<const TMCRect*>(&object)) {
        record.Body = RectRecord{rect->RoundWidth, rect->RoundHeight};
    } else if (dynamic_cast<const TMCEllipse*>(&object) != nullptr) {
        record.Body = EllipseRecord{};
    } else if (const auto* grad = dynamic_cast<const TMCGradRect*>(&object)) {
        record.Body = GradRectRecord{grad->StartColor(), grad->EndColor(), grad->Direction(), grad->Precision(),
                                     grad->ShowFrame()};
    } else if (std::optional<ObjectBody> body = ImageArtTableBody(object)) {
        record.Body = std::move(*body);
    }
    return record;
}

std::unique_ptr<TMCGraphic> ObjectFromRecord(TmcDesigner& designer, const ObjectRecord& record)
{
    const ObjectHeader& header = record.Header;
    if (const auto* labelRecord = std::get_if<LabelRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otLabel);
        auto& label = dynamic_cast<TMCCustomLabel&>(*object);
        label.BeginLoading();
        applyHeaderLook(label, header);
        label.SetCaption(labelRecord->Caption);
        // A label always comes back at its stored size: auto size is off.
        applyTextBlock(label, labelRecord->Text, false);
        label.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        label.Loaded();
        label.WrapLines();
        return object;
    }
    if (const auto* dataRecord = std::get_if<DataRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otData);
        auto& field = dynamic_cast<TMCData&>(*object);
        field.BeginLoading();
        applyHeaderLook(field, header);
        applyTextBlock(field, dataRecord->Text, true);
        // Through the setter, so it shows its value or bracket text at once.
        field.SetDataField(dataRecord->DataField);
        finishTextLoading(field, header);
        return object;
    }
    if (const auto* fxRecord = std::get_if<FxLabelRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otFxLabel);
        auto& fx = dynamic_cast<TMCFxLabel&>(*object);
        fx.BeginLoading();
        applyHeaderLook(fx, header);
        applyTextBlock(fx, fxRecord->Text, true);
        fx.Template = fxRecord->Template;
        fx.StartNo = fxRecord->StartNo;
        fx.EndNo = fxRecord->EndNo;
        fx.StepNo = fxRecord->StepNo;
        fx.ReservedInt = fxRecord->ReservedInt;
        fx.ReservedByte = fxRecord->ReservedByte;
        fx.SetCaption(fx.ExpandTokens(fx.Template, fx.StartNo));
        finishTextLoading(fx, header);
        return object;
    }
    if (std::holds_alternative<MemoRecord>(record.Body)) {
        // A note stores no caption or font: it comes back with its defaults.
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otMemo);
        applyHeaderLook(*object, header);
        object->SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        return object;
    }
    std::unique_ptr<TMCGraphic> shape = shapeFromRecord(designer, record.Body);
    if (!shape)
        shape = ImageArtTableFromRecord(designer, record.Body);
    if (shape) {
        applyHeaderLook(*shape, header);
        shape->SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        return shape;
    }
    auto object = std::make_unique<TMCStoredObject>(designer, record.Body);
    if (designer.AttachNewObjects) {
        object->SetParented(true);
        object->SetZoom(designer.Zoom());
    }
    applyHeaderLook(*object, header);
    object->SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
    return object;
}
