#include "record_mapping.h"

#include "image_art_table_records.h"
#include "mc_2d_barcode.h"
#include "mc_barcode.h"
#include "mc_designer.h"
#include "mc_zip_barcode.h"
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
// stored size stands, whatever the automatic height made of it. The lines
// are wrapped at the stored width; wrapped at the width a new object has,
// a long text would show one character per line on the canvas.
void finishTextLoading(TMCCustomLabel& text, const ObjectHeader& header)
{
    text.Loaded();
    text.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
    text.WrapLines();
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

BarcodeRecord barcodeRecordOf(const TMCBarcode& barcode)
{
    BarcodeRecord record;
    record.DataGubun = barcode.DataGubun;
    record.DataField = barcode.DataField();
    record.Symbology = barcode.Symbology;
    record.BarcodeData = barcode.BarcodeData();
    record.ShowLabels = barcode.ShowLabels;
    record.BarTransparent = barcode.BarTransparent;
    record.BackgroundColor = barcode.BackgroundColor;
    record.LinesColor = barcode.LinesColor;
    record.Font = barcode.Font();
    record.SerialStart = barcode.SerialStart;
    record.SerialEnd = barcode.SerialEnd;
    record.SerialStep = barcode.SerialStep;
    record.Prefix = barcode.Prefix;
    record.Suffix = barcode.Suffix;
    record.NumberWidth = barcode.NumberWidth;
    record.ZeroPad = barcode.ZeroPad;
    return record;
}

// The record keeps the settings of the symbology in use only, without the
// margins and MaxiCode's country, postal code and service class.
Barcode2DRecord barcode2DRecordOf(const TMC2DBarcode& barcode)
{
    const Barcode2DSettings& symbol = barcode.Symbol;
    Barcode2DRecord record;
    record.D2DataGubun = barcode.D2DataGubun;
    record.DataField = barcode.DataField();
    record.Symbology = symbol.Symbology;
    record.Code = symbol.Data();
    switch (symbol.Symbology) {
    case sy2DPdf417: {
        const Pdf417Settings& s = symbol.Pdf417;
        record.PDFMode = static_cast<std::uint8_t>(s.PDFMode);
        record.PDFECLevel = s.PDFECLevel;
        record.PDFTruncated = s.PDFTruncated;
        record.PDFRows = s.PDFRows;
        record.PDFColumns = s.PDFColumns;
        record.BarWidthPixels = s.BarWidthPixels;
        record.BarHeightPixels = s.BarHeightPixels;
        record.BackColor = s.BackColor;
        record.BarColor = s.BarColor;
        break;
    }
    case sy2DMicroPdf417: {
        const MicroPdf417Settings& s = symbol.MicroPdf417;
        record.PDFMode = s.PDFMode;
        record.PreferredFormat = s.preferredFormat;
        record.BarWidthPixels = s.BarWidthPixels;
        record.BarHeightPixels = s.BarHeightPixels;
        record.BackColor = s.BackColor;
        record.BarColor = s.BarColor;
        break;
    }
    case sy2DDataMatrix: {
        const DataMatrixSettings& s = symbol.DataMatrix;
        record.ProcessTilde = s.ProcessTilde;
        record.Encoding = static_cast<std::uint8_t>(s.Encoding);
        record.PreferredFormat = static_cast<std::uint8_t>(s.PreferredFormat);
        record.PixelsDot = s.PixelsDot;
        record.Margin = s.Margin;
        record.BackColor = s.BackColor;
        record.BarColor = s.BarColor;
        break;
    }
    default: {
        const MaxicodeSettings& s = symbol.Maxicode;
        record.MaxiMode = s.mode;
        record.MaxiResolution = s.resolution;
        record.MaxiNumberOfCodes = s.numberOfCodes;
        record.MaxiPositionOfCode = s.positionOfCode;
        record.MaxiTilde = s.processTilde;
        record.BackColor = s.BackColor;
        record.BarColor = s.BarColor;
        break;
    }
    }
    return record;
}

// A barcode with the values of its record body, bound to its field at the
// current record; its picture renders when first needed. None for other
// kinds.
std::unique_ptr<TMCGraphic> barcodeFromRecord(TmcDesigner& designer, const ObjectRecord& record)
{
    const ObjectHeader& header = record.Header;
    if (const auto* body = std::get_if<BarcodeRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(otBarcode);
        auto& barcode = dynamic_cast<TMCBarcode&>(*object);
        applyHeaderLook(barcode, header);
        barcode.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        barcode.Symbology = static_cast<TTypBarCode>(body->Symbology);
        barcode.SetBarcodeData(body->BarcodeData);
        barcode.ShowLabels = body->ShowLabels;
        barcode.BarTransparent = body->BarTransparent;
        barcode.BackgroundColor = body->BackgroundColor;
        barcode.LinesColor = body->LinesColor;
        barcode.SerialStart = body->SerialStart;
        barcode.SerialEnd = body->SerialEnd;
        barcode.SerialStep = body->SerialStep;
        barcode.Prefix = body->Prefix;
        barcode.Suffix = body->Suffix;
        barcode.NumberWidth = body->NumberWidth;
        barcode.ZeroPad = body->ZeroPad;
        barcode.SetFont(body->Font);
        // The name first, while the barcode is still fixed: it binds once,
        // below.
        barcode.SetDataField(body->DataField);
        barcode.DataGubun = static_cast<TmcDataGubun>(body->DataGubun);
        barcode.LoadFromField();
        return object;
    }
    if (const auto* body = std::get_if<Barcode2DRecord>(&record.Body)) {
        std::unique_ptr<TMCGraphic> object = designer.CreateObject(ot2DBarcode);
        auto& barcode = dynamic_cast<TMC2DBarcode&>(*object);
        applyHeaderLook(barcode, header);
        barcode.SetObjectBounds(header.Left, header.Top, header.Width, header.Height);
        Barcode2DSettings& symbol = barcode.Symbol;
        symbol.Symbology = static_cast<T2DSymbology>(body->Symbology);
        symbol.SetData(body->Code);
        switch (symbol.Symbology) {
        case sy2DPdf417: {
            Pdf417Settings& s = symbol.Pdf417;
            s.PDFMode = static_cast<TPDFEncoding>(body->PDFMode);
            s.PDFECLevel = body->PDFECLevel;
            s.PDFTruncated = body->PDFTruncated;
            s.PDFRows = body->PDFRows;
            s.PDFColumns = body->PDFColumns;
            s.BarWidthPixels = body->BarWidthPixels;
            s.BarHeightPixels = body->BarHeightPixels;
            s.BackColor = body->BackColor;
            s.BarColor = body->BarColor;
            break;
        }
        case sy2DMicroPdf417: {
            MicroPdf417Settings& s = symbol.MicroPdf417;
            s.PDFMode = static_cast<TMPDFEncoding>(body->PDFMode);
            s.preferredFormat = static_cast<TMicroPDF417Formats>(body->PreferredFormat);
            s.BarWidthPixels = body->BarWidthPixels;
            s.BarHeightPixels = body->BarHeightPixels;
            s.BackColor = body->BackColor;
            s.BarColor = body->BarColor;
            break;
        }
        case sy2DDataMatrix: {
            DataMatrixSettings& s = symbol.DataMatrix;
            s.ProcessTilde = body->ProcessTilde;
            s.Encoding = static_cast<TEncoding>(body->Encoding);
            s.PreferredFormat = static_cast<TFormat>(body->PreferredFormat);
            s.PixelsDot = body->PixelsDot;
            s.Margin = body->Margin;
            s.BackColor = body->BackColor;
            s.BarColor = body->BarColor;
            break;
        }
        default: {
            MaxicodeSettings& s = symbol.Maxicode;
            s.mode = body->MaxiMode;
            s.resolution = body->MaxiResolution;
            s.numberOfCodes = body->MaxiNumberOfCodes;
            s.positionOfCode = body->MaxiPositionOfCode;
            s.processTilde = body->MaxiTilde;
            s.BackColor = body->BackColor;
            s.BarColor = body->BarColor;
            break;
        }
        }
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
        zip.SetZipCode(body->ZipCode);
        zip.SetTransparent(body->Transparent);
        zip.BackColor = body->BackColor;
        zip.BarColor = body->BarColor;
        zip.SetDataField(body->DataField);
        zip.DataGubun = static_cast<TmcDataGubun>(body->DataGubun);
        zip.LoadFromField();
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
    } else if (const auto* barcode = dynamic_cast<const TMCBarcode*>(&object)) {
        record.Body = barcodeRecordOf(*barcode);
    } else if (const auto* barcode2D = dynamic_cast<const TMC2DBarcode*>(&object)) {
        record.Body = barcode2DRecordOf(*barcode2D);
    } else if (const auto* zip = dynamic_cast<const TMCZipBarcode*>(&object)) {
        record.Body = ZipBarcodeRecord{zip->DataGubun, zip->DataField(), zip->GetZipCode(), zip->Transparent(),
                                       zip->BackColor, zip->BarColor};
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
    if (std::unique_ptr<TMCGraphic> barcode = barcodeFromRecord(designer, record))
        return barcode;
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
