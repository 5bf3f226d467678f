// TCustomEAN's drawing: turns the control's state into the renderer's input
// and keeps the outcome as the control's last paint error.

#include "barcode/barcode_control.h"

#include "barcode/ean_upc_encoders.h"
#include "platform/cp949.h"

#include <QPainter>

namespace {

BarcodeCaptionDrawing ToDrawing(const TBarcodeCaption& caption)
{
    BarcodeCaptionDrawing result;
    result.Visible = caption.Visible;
    result.Text = caption.Text;
    result.Font = caption.Font;
    result.AutoSize = caption.AutoSize;
    switch (caption.Alignment) {
    case taLeftJustify:
        result.Alignment = BarcodeCaptionDrawing::Left;
        break;
    case taRightJustify:
        result.Alignment = BarcodeCaptionDrawing::Right;
        break;
    case taCenter:
        result.Alignment = BarcodeCaptionDrawing::Center;
        break;
    }
    return result;
}

}  // namespace

QByteArray TCustomEAN::DrawingData() const
{
    QByteArray data = FBarCode;
    if (FTypBarCode == bcISBN) {
        if (data.startsWith("978-"))
            data.remove(0, 4);
        else if (data.startsWith("978"))
            data.remove(0, 3);
    }
    return data;
}

BarcodeDrawing TCustomEAN::Drawing()
{
    const QByteArray data = DrawingData();
    BarcodeDrawing d;
    d.Symbology = FTypBarCode;
    d.Pattern = Encode(data);
    // No data means nothing at all is drawn, so no text may be made up
    // (the EAN 13 form and the PZN prefix would otherwise appear).
    if (!data.isEmpty()) {
        if (FTypBarCode == bcISBN || FTypBarCode == bcISSN || FTypBarCode == bcISMN)
            d.Text = platform::fromCp949(ToEan13(data, FTypBarCode));
        else if (FTypBarCode == bcPZN)
            d.Text = QStringLiteral("PZN - ") + platform::fromCp949(data);
        else
            d.Text = platform::fromCp949(data);
    }
    d.LabelMask = FLabelMask;
    d.Font = Font;
    d.BackgroundColor = FBackgroundColor;
    d.LinesColor = FLinesColor;
    d.Transparent = FTransparent;
    d.ShowLabels = FShowLabels;
    d.StartStopLines = FStartStopLines;
    d.Ean13AddUp = FEan13AddUp;
    d.Security = FSecurity;
    d.FontAutoSize = FFontAutoSize;
    d.Angle = FAngle;
    d.UpperCaption = ToDrawing(Caption);
    d.LowerCaption = ToDrawing(CaptionBottom);
    d.HorzLinesCount = HorzLines.LinesCount;
    d.HorzLinesPen = HorzLines.Pen;
    return d;
}

BarcodePaintResult TCustomEAN::Paint(QPainter& painter, const QRect& rect, bool onPrinter)
{
    const BarcodeDrawing drawing = Drawing();
    const BarcodePaintResult result = DrawBarcode(painter, rect, drawing, onPrinter);
    switch (result) {
    case BarcodePaintResult::Ok:
        FLastPaintError = erOK;
        break;
    case BarcodePaintResult::Empty:
    case BarcodePaintResult::InvalidData:
        // Validation already named the reason; an encoder refusal without
        // one must still not read as success.
        if (FLastPaintError == erOK)
            FLastPaintError = erErrorInBarCode;
        break;
    case BarcodePaintResult::SmallPaintBox:
        FLastPaintError = erSmallPaintBox;
        break;
    case BarcodePaintResult::OutOfSecurityBox:
        FLastPaintError = erOutOfSecurityBox;
        break;
    }
    if (result != BarcodePaintResult::Empty && OnPaint)
        OnPaint(rect, DrawingData());
    return result;
}

QSize TCustomEAN::PictureSize() const
{
    return BarcodePictureSize(FTypBarCode, FBarCode);
}

QPicture TCustomEAN::Picture()
{
    const QSize size = BarcodeSymbolFrame(Drawing(), PictureSize());
    QPicture picture;
    {
        QPainter painter(&picture);
        Paint(painter, QRect(QPoint(0, 0), size));
    }
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}
