/*
 * Converts between live canvas objects and the stored records laid out in record_layouts.h.
 * RecordOf copies the object's header, then picks a body by the object's dynamic type, mostly
 * through binding tables that pair each record field with an object getter and, where one is
 * given, a setter: recordOf and store fill a record, and restore fills an object back.
 * ObjectFromRecord goes the other way. It picks the object kind from the body's variant
 * alternative, creates the object through the designer factory, and restores the header look, the
 * body and the bounds in an order that differs per kind. Text objects do this between BeginLoading
 * and Loaded, and barcodes bind their data field last. A body that no branch turns into an object
 * comes back as a TMCStoredObject, which holds the body, and RecordOf hands that body back out as
 * it is.
 */
#include "record_mapping.h"

#include "image_art_table_records.h"
#include "mc_2d_barcode.h"
#include "mc_barcode.h"
#include "object_factory.h"
#include "mc_zip_barcode.h"
#include "record_binding.h"
#include "stored_object.h"

#include "drawing/mc_custom_label.h"
#include "drawing/mc_data.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/mc_line.h"
#include "drawing/mc_rect.h"

namespace {

using record_binding::bind;
using record_binding::recordOf;
using record_binding::restore;
using record_binding::store;

// Lengths are read through the MM accessors, so the record holds millimetres. The pen width comes
// from PenWidthMM rather than from the pen itself.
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
    // Copied as is. On reading, applyHeaderLook ignores a zero layer id.
    header.LayerId = object.LayerId;
    return header;
}

// Everything of the header but the four lengths, which text objects take
// only after their whole body so that wrapping cannot change them.
void applyHeaderLook(TMCGraphic& object, const ObjectHeader& header)
{
    // The brush and pen are copied, changed and set back, so any of their properties that the
    // record does not hold keep the object's own values. The style bytes are cast straight back to
    // the enumerations.
    TBrush brush = object.Brush();
    brush.Color = header.Brush.Color;
    brush.Style = static_cast<TBrushStyle>(header.Brush.Style);
    object.SetBrush(brush);
    TPen pen = object.Pen();
    pen.Color = header.Pen.Color;
    pen.Style = static_cast<TPenStyle>(header.Pen.Style);
    object.SetPen(pen);
    // The width goes through SetPenWidth and not the pen, matching how headerOf reads it from
    // PenWidthMM.
    object.SetPenWidth(header.Pen.WidthMM);
    object.MatchBrushColor = header.MatchBrushColor;
    object.SetGroupId(header.GroupId);
    object.Reserved = header.Reserved;
    object.Locked = header.Locked;
    // A zero in the record leaves the layer the object already has. It never moves the object to
    // layer zero.
    if (header.LayerId != 0)
        object.LayerId = header.LayerId;
}

// One table serves labels, merge fields and fx labels, because all three are passed in as
// TMCCustomLabel. Each entry names the record field, the getter and the setter, so reading and
// writing go through the label's own accessors.
constexpr auto TextBlockBindings = std::tuple{
    bind(&TextBlockRecord::AutoSize, &TMCCustomLabel::AutoSize, &TMCCustomLabel::SetAutoSize),
    bind(&TextBlockRecord::WordWrap, &TMCCustomLabel::WordWrap, &TMCCustomLabel::SetWordWrap),
    bind(&TextBlockRecord::Alignment, &TMCCustomLabel::Alignment, &TMCCustomLabel::SetAlignment),
    bind(&TextBlockRecord::Transparent, &TMCCustomLabel::Transparent, &TMCCustomLabel::SetTransparent),
    bind(&TextBlockRecord::Color, &TMCCustomLabel::Color, &TMCCustomLabel::SetColor),
    bind(&TextBlockRecord::Layout, &TMCCustomLabel::Layout, &TMCCustomLabel::SetLayout),
    bind(&TextBlockRecord::WordWrapGubun, &TMCCustomLabel::WordWrapGubun, &TMCCustomLabel::SetWordWrapGubun),
    bind(&TextBlockRecord::WordWrapBase, &TMCCustomLabel::WordWrapBase, &TMCCustomLabel::SetWordWrapBase),
    bind(&TextBlockRecord::RowDist, &TMCCustomLabel::RowDist, &TMCCustomLabel::SetRowDist),
    bind(&TextBlockRecord::Font, &TMCCustomLabel::Font, &TMCCustomLabel::SetFont),
};

TextBlockRecord textBlockOf(const TMCCustomLabel& text)
{
    return recordOf<TextBlockRecord>(TextBlockBindings, text);
}

void applyTextBlock(TMCCustomLabel& text, TextBlockRecord block, bool keepAutoSize)
{
    // A false keepAutoSize forces AutoSize off whatever the record says. For example, a stored
    // true becomes false for a plain label, and stays true for a data field or fx label, which
    // pass true.
    block.AutoSize = keepAutoSize && block.AutoSize;
    restore(TextBlockBindings, block, text);
}

// These bind to TMCFxLabel data members with no setter. The caption is not among them:
// ObjectFromRecord rebuilds it from Template and StartNo after these are restored.
constexpr auto FxLabelBindings = std::tuple{
    bind(&FxLabelRecord::Template, &TMCFxLabel::Template),
    bind(&FxLabelRecord::StartNo, &TMCFxLabel::StartNo),
    bind(&FxLabelRecord::EndNo, &TMCFxLabel::EndNo),
    bind(&FxLabelRecord::StepNo, &TMCFxLabel::StepNo),
    bind(&FxLabelRecord::ReservedInt, &TMCFxLabel::ReservedInt),
    bind(&FxLabelRecord::ReservedByte, &TMCFxLabel::ReservedByte),
};

constexpr auto RectBindings = std::tuple{
    bind(&RectRecord::RoundWidth, &TMCRect::RoundWidth),
    bind(&RectRecord::RoundHeight, &TMCRect::RoundHeight),
};

constexpr auto GradRectBindings = std::tuple{
    bind(&GradRectRecord::StartColor, &TMCGradRect::StartColor, &TMCGradRect::SetStartColor),
    bind(&GradRectRecord::EndColor, &TMCGradRect::EndColor, &TMCGradRect::SetEndColor),
    bind(&GradRectRecord::Direction, &TMCGradRect::Direction, &TMCGradRect::SetDirection),
    bind(&GradRectRecord::Precision, &TMCGradRect::Precision, &TMCGradRect::SetPrecision),
    bind(&GradRectRecord::ShowFrame, &TMCGradRect::ShowFrame, &TMCGradRect::SetShowFrame),
};

// The data source of barcodes is bound last, by hand: naming the field
// binds and renders the barcode.
constexpr auto BarcodeBindings = std::tuple{
    bind(&BarcodeRecord::Symbology, &TMCBarcode::Symbology),
    bind(&BarcodeRecord::BarcodeData, &TMCBarcode::BarcodeData, &TMCBarcode::SetBarcodeData),
    bind(&BarcodeRecord::ShowLabels, &TMCBarcode::ShowLabels),
    bind(&BarcodeRecord::BarTransparent, &TMCBarcode::BarTransparent),
    bind(&BarcodeRecord::BackgroundColor, &TMCBarcode::BackgroundColor),
    bind(&BarcodeRecord::LinesColor, &TMCBarcode::LinesColor),
    bind(&BarcodeRecord::Font, &TMCBarcode::Font, &TMCBarcode::SetFont),
    bind(&BarcodeRecord::SerialStart, &TMCBarcode::SerialStart),
    bind(&BarcodeRecord::SerialEnd, &TMCBarcode::SerialEnd),
    bind(&BarcodeRecord::SerialStep, &TMCBarcode::SerialStep),
    bind(&BarcodeRecord::Prefix, &TMCBarcode::Prefix),
    bind(&BarcodeRecord::Suffix, &TMCBarcode::Suffix),
    bind(&BarcodeRecord::NumberWidth, &TMCBarcode::NumberWidth),
    bind(&BarcodeRecord::ZeroPad, &TMCBarcode::ZeroPad),
};

// The zip code goes through GetZipCode and SetZipCode. DataGubun and DataField are left out and
// set by hand, as with linear barcodes.
constexpr auto ZipBarcodeBindings = std::tuple{
    bind(&ZipBarcodeRecord::ZipCode, &TMCZipBarcode::GetZipCode, &TMCZipBarcode::SetZipCode),
    bind(&ZipBarcodeRecord::Transparent, &TMCZipBarcode::Transparent, &TMCZipBarcode::SetTransparent),
    bind(&ZipBarcodeRecord::BackColor, &TMCZipBarcode::BackColor),
    bind(&ZipBarcodeRecord::BarColor, &TMCZipBarcode::BarColor),
};

// The record keeps the settings of the symbology in use only, without the
// margins and MaxiCode's country, postal code and service class.
constexpr auto Pdf417Bindings = std::tuple{
    bind(&Barcode2DRecord::PDFMode, &Pdf417Settings::PDFMode),
    bind(&Barcode2DRecord::PDFECLevel, &Pdf417Settings::PDFECLevel),
    bind(&Barcode2DRecord::PDFTruncated, &Pdf417Settings::PDFTruncated),
    bind(&Barcode2DRecord::PDFRows, &Pdf417Settings::PDFRows),
    bind(&Barcode2DRecord::PDFColumns, &Pdf417Settings::PDFColumns),
    bind(&Barcode2DRecord::BarWidthPixels, &Pdf417Settings::BarWidthPixels),
    bind(&Barcode2DRecord::BarHeightPixels, &Pdf417Settings::BarHeightPixels),
    bind(&Barcode2DRecord::BackColor, &Pdf417Settings::BackColor),
    bind(&Barcode2DRecord::BarColor, &Pdf417Settings::BarColor),
};

// Every symbology table also binds BackColor and BarColor. The record has one colour pair, so the
// colours are taken from, and put back into, only the settings of the symbology in use.
constexpr auto MicroPdf417Bindings = std::tuple{
    bind(&Barcode2DRecord::PDFMode, &MicroPdf417Settings::PDFMode),
    bind(&Barcode2DRecord::PreferredFormat, &MicroPdf417Settings::preferredFormat),
    bind(&Barcode2DRecord::BarWidthPixels, &MicroPdf417Settings::BarWidthPixels),
    bind(&Barcode2DRecord::BarHeightPixels, &MicroPdf417Settings::BarHeightPixels),
    bind(&Barcode2DRecord::BackColor, &MicroPdf417Settings::BackColor),
    bind(&Barcode2DRecord::BarColor, &MicroPdf417Settings::BarColor),
};

constexpr auto DataMatrixBindings = std::tuple{
    bind(&Barcode2DRecord::ProcessTilde, &DataMatrixSettings::ProcessTilde),
    bind(&Barcode2DRecord::Encoding, &DataMatrixSettings::Encoding),
    bind(&Barcode2DRecord::PreferredFormat, &DataMatrixSettings::PreferredFormat),
    bind(&Barcode2DRecord::PixelsDot, &DataMatrixSettings::PixelsDot),
    bind(&Barcode2DRecord::Margin, &DataMatrixSettings::Margin),
    bind(&Barcode2DRecord::BackColor, &DataMatrixSettings::BackColor),
    bind(&Barcode2DRecord::BarColor, &DataMatrixSettings::BarColor),
};

constexpr auto MaxiCodeBindings = std::tuple{
    bind(&Barcode2DRecord::MaxiMode, &MaxicodeSettings::mode),
    bind(&Barcode2DRecord::MaxiResolution, &MaxicodeSettings::resolution),
    bind(&Barcode2DRecord::MaxiNumberOfCodes, &MaxicodeSettings::numberOfCodes),
    bind(&Barcode2DRecord::MaxiPositionOfCode, &MaxicodeSettings::positionOfCode),
    bind(&Barcode2DRecord::MaxiTilde, &MaxicodeSettings::processTilde),
    bind(&Barcode2DRecord::BackColor, &MaxicodeSettings::BackColor),
    bind(&Barcode2DRecord::BarColor, &MaxicodeSettings::BarColor),
};

// Calls `use` with the settings of the symbology in use and their bindings.
template <class Symbol, class Use>
void withSymbologySettings(Symbol& symbol, Use use)
{
    // Any symbology value other than the three named cases, MaxiCode included, goes to the
    // MaxiCode settings. Whether use receives const or mutable settings depends on whether symbol
    // is const.
    switch (symbol.Symbology) {
    case sy2DPdf417:
        use(symbol.Pdf417, Pdf417Bindings);
        break;
    case sy2DMicroPdf417:
        use(symbol.MicroPdf417, MicroPdf417Bindings);
        break;
    case sy2DDataMatrix:
        use(symbol.DataMatrix, DataMatrixBindings);
        break;
    default:
        use(symbol.Maxicode, MaxiCodeBindings);
        break;
    }
}

// Ends reading a text object that keeps its stored automatic height: the
// stored size stands, whatever the automatic height made of it. The lines
// are wrapped at the stored width; wrapped at the width a new object has,
// a long text would show one character per line on the canvas.
void finishTextLoading(TMCCustomLabel& text, const ObjectHeader& header)
{
    text.Loaded();
    // Bounds are set after Loaded, so the stored box replaces whatever size the automatic height
    // gave while loading.
    text.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
    text.WrapLines();
}

// A shape with the values of its record body; none for other kinds.
std::unique_ptr<TMCGraphic> shapeFromRecord(TmcObjectFactory& designer, const ObjectBody& body)
{
    // The arrows are set in one SetArrows call rather than through bindings. The style and size
    // bytes reach it as stored.
    if (const auto* record = std::get_if<LineRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otLine);
        auto& line = dynamic_cast<TMCLine&>(*object);
        line.LineDirection = static_cast<TLineDirection>(record->LineDirection);
        line.SetArrows(record->StartArrowStyle, record->EndArrowStyle, record->StartArrowSize, record->EndArrowSize);
        return object;
    }
    if (const auto* record = std::get_if<RectRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otRect);
        restore(RectBindings, *record, dynamic_cast<TMCRect&>(*object));
        return object;
    }
    // An ellipse has no body fields, so the new object needs nothing beyond its header.
    if (std::holds_alternative<EllipseRecord>(body))
        return designer.CreateObject(otEllipse);
    if (const auto* record = std::get_if<GradRectRecord>(&body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otGradRect);
        restore(GradRectBindings, *record, dynamic_cast<TMCGradRect&>(*object));
        return object;
    }
    // Null tells ObjectFromRecord to try the image, art and table kinds next.
    return nullptr;
}

// The bindings leave out the data kind and field name, so both are copied here by hand.
BarcodeRecord barcodeRecordOf(const TMCBarcode& barcode)
{
    BarcodeRecord record = recordOf<BarcodeRecord>(BarcodeBindings, barcode);
    record.DataGubun = barcode.DataGubun;
    record.DataField = barcode.DataField();
    return record;
}

Barcode2DRecord barcode2DRecordOf(const TMC2DBarcode& barcode)
{
    // Only the settings of the active symbology reach the record. The record's fields for the
    // other symbologies keep their default values.
    const Barcode2DSettings& symbol = barcode.Symbol;
    Barcode2DRecord record;
    record.D2DataGubun = barcode.D2DataGubun;
    record.DataField = barcode.DataField();
    record.Symbology = symbol.Symbology;
    record.Code = symbol.Data();
    // store copies from the settings into the record. The generic lambda receives whichever
    // settings and binding table the switch picked.
    withSymbologySettings(symbol, [&](const auto& settings, const auto& bindings) { store(bindings, settings, record); });
    return record;
}

ZipBarcodeRecord zipBarcodeRecordOf(const TMCZipBarcode& zip)
{
    ZipBarcodeRecord record = recordOf<ZipBarcodeRecord>(ZipBarcodeBindings, zip);
    record.DataGubun = zip.DataGubun;
    record.DataField = zip.DataField();
    return record;
}

// A barcode with the values of its record body, bound to its field at the
// current record; its picture renders when first needed. None for other
// kinds.
std::unique_ptr<TMCGraphic> barcodeFromRecord(TmcObjectFactory& designer, const ObjectRecord& record)
{
    const ObjectHeader& header = record.Header;
    // Every branch follows the same order: header look, bounds, body values, field name, data
    // kind, and LoadFromField last.
    if (const auto* body = std::get_if<BarcodeRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otBarcode);
        auto& barcode = dynamic_cast<TMCBarcode&>(*object);
        applyHeaderLook(barcode, header);
        barcode.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        restore(BarcodeBindings, *body, barcode);
        // The name first, while the barcode is still fixed: it binds once,
        // below.
        barcode.SetDataField(body->DataField);
        barcode.DataGubun = static_cast<TmcDataGubun>(body->DataGubun);
        // This runs after both the name and the data kind are set, so the field is read under the
        // final data kind.
        barcode.LoadFromField();
        return object;
    }
    if (const auto* body = std::get_if<Barcode2DRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(ot2DBarcode);
        auto& barcode = dynamic_cast<TMC2DBarcode&>(*object);
        applyHeaderLook(barcode, header);
        barcode.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        Barcode2DSettings& symbol = barcode.Symbol;
        // The symbology has to be set before withSymbologySettings, because the switch picks the
        // settings to restore into from it. Set later, the values would land in the settings of
        // whatever symbology the new object had.
        symbol.Symbology = static_cast<T2DSymbology>(body->Symbology);
        symbol.SetData(body->Code);
        // restore copies from the record into the chosen settings, the reverse of
        // barcode2DRecordOf.
        withSymbologySettings(symbol, [&](auto& settings, const auto& bindings) { restore(bindings, *body, settings); });
        barcode.SetDataField(body->DataField);
        barcode.D2DataGubun = static_cast<Tmc2DDataGubun>(body->D2DataGubun);
        barcode.LoadFromField();
        return object;
    }
    if (const auto* body = std::get_if<ZipBarcodeRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otZipBarcode);
        auto& zip = dynamic_cast<TMCZipBarcode&>(*object);
        applyHeaderLook(zip, header);
        zip.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        restore(ZipBarcodeBindings, *body, zip);
        zip.SetDataField(body->DataField);
        zip.DataGubun = static_cast<TmcDataGubun>(body->DataGubun);
        // As with the other barcodes, the zip barcode is bound only after its field name and data
        // kind are in place.
        zip.LoadFromField();
        return object;
    }
    return nullptr;
}

}  // namespace

ObjectRecord RecordOf(const TMCGraphic& object)
{
    // The body starts as a MemoRecord, so an object that no branch below matches, memos included,
    // is written as a memo.
    ObjectRecord record{headerOf(object), MemoRecord{}};
    // A stored object is checked first and gives back the body it was made from, unchanged.
    if (const auto* stored = dynamic_cast<const TMCStoredObject*>(&object)) {
        record.Body = stored->Body();
    } else if (object.ObjectType() == otLabel) {
        const auto& label = dynamic_cast<const TMCCustomLabel&>(object);
        record.Body = LabelRecord{label.Caption(), textBlockOf(label)};
    } else if (const auto* field = dynamic_cast<const TMCData*>(&object)) {
        record.Body = DataRecord{field->GetDataField(), textBlockOf(*field)};
    } else if (const auto* fx = dynamic_cast<const TMCFxLabel*>(&object)) {
        FxLabelRecord body = recordOf<FxLabelRecord>(FxLabelBindings, *fx);
        body.Text = textBlockOf(*fx);
        record.Body = body;
    } else if (const auto* line = dynamic_cast<const TMCLine*>(&object)) {
        // Built by position, so the arguments must stay in LineRecord's field order: direction,
        // start style, start size, end style, end size.
        record.Body = LineRecord{line->LineDirection, line->StartArrowStyle(), line->StartArrowSize(),
                                 line->EndArrowStyle(), line->EndArrowSize()};
    } else if (const auto* rect = dynamic_cast<const TMCRect*>(&object)) {
        record.Body = recordOf<RectRecord>(RectBindings, *rect);
    } else if (dynamic_cast<const TMCEllipse*>(&object) != nullptr) {
        record.Body = EllipseRecord{};
    } else if (const auto* barcode = dynamic_cast<const TMCBarcode*>(&object)) {
        record.Body = barcodeRecordOf(*barcode);
    } else if (const auto* barcode2D = dynamic_cast<const TMC2DBarcode*>(&object)) {
        record.Body = barcode2DRecordOf(*barcode2D);
    } else if (const auto* zip = dynamic_cast<const TMCZipBarcode*>(&object)) {
        record.Body = zipBarcodeRecordOf(*zip);
    } else if (const auto* grad = dynamic_cast<const TMCGradRect*>(&object)) {
        record.Body = recordOf<GradRectRecord>(GradRectBindings, *grad);
    } else if (std::optional<ObjectBody> body = ImageArtTableBody(object)) {
        record.Body = std::move(*body);
    }
    return record;
}

std::unique_ptr<TMCGraphic> ObjectFromRecord(TmcObjectFactory& designer, const ObjectRecord& record)
{
    const ObjectHeader& header = record.Header;
    // The text kinds are handled here: setting their text block and caption runs between
    // BeginLoading and Loaded.
    if (const auto* labelRecord = std::get_if<LabelRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otLabel);
        auto& label = dynamic_cast<TMCCustomLabel&>(*object);
        label.BeginLoading();
        // The header look goes on first. The lengths come only after the text body, so that
        // wrapping cannot change them.
        applyHeaderLook(label, header);
        label.SetCaption(labelRecord->Caption);
        // A label always comes back at its stored size: auto size is off.
        applyTextBlock(label, labelRecord->Text, false);
        // Unlike finishTextLoading, a label gets its bounds before Loaded. With auto size off, the
        // stored box stands either way, and the lines are then wrapped at that width.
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
        // Data fields keep their stored auto size, and finishTextLoading then restores the stored
        // box after Loaded.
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
        restore(FxLabelBindings, *fxRecord, fx);
        // The caption is not stored. It is rebuilt from the template and start number, which is
        // why this follows the restore of the fx bindings.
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
    // Barcodes set their bounds before their body and bind their field last, so they take their
    // own path before the shape kinds.
    if (std::unique_ptr<TMCGraphic> barcode = barcodeFromRecord(designer, record))
        return barcode;
    std::unique_ptr<TMCGraphic> shape = shapeFromRecord(designer, record.Body);
    if (!shape)
        shape = ImageArtTableFromRecord(designer, record.Body);
    // Shapes and image, art and table objects get their header look and bounds after their body
    // values.
    if (shape) {
        applyHeaderLook(*shape, header);
        shape->SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        return shape;
    }
    // This object is built directly rather than through CreateObject, so it holds the unread body
    // and writes it back unchanged through RecordOf.
    auto object = std::make_unique<TMCStoredObject>(designer.ObjectHost(), record.Body);
    // Because the factory is bypassed here, parenting and zoom are applied by hand, and only when
    // the designer attaches new objects.
    if (designer.AttachNewObjects) {
        object->SetParented(true);
        object->SetZoom(designer.ObjectZoom());
    }
    applyHeaderLook(*object, header);
    object->SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
    return object;
}
