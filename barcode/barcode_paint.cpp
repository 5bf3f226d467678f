// TCustomEAN's drawing: turns the control's state into the renderer's input
// and keeps the outcome as the control's last paint error.

#include "barcode/barcode_control.h"

#include "barcode/ean_upc_encoders.h"
#include "platform/cp949.h"

#include <QPainter>

#include <memory>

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
    return PaintDrawing(painter, rect, Drawing(), onPrinter);
}

BarcodePaintResult TCustomEAN::PaintDrawing(QPainter& painter, const QRect& rect, const BarcodeDrawing& drawing,
                                            bool onPrinter)
{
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
    return PagePicture().Picture;
}

TmcMetafile TCustomEAN::PagePicture()
{
    const BarcodeDrawing drawing = Drawing();
    // The frame is the part the symbol fills, so a design object stretching
    // the picture over its box spans the box on the canvas, the preview and
    // the page alike.
    const QSize size = BarcodeSymbolFrame(drawing, PictureSize());
    TmcMetafile page;
    {
        QPainter painter(&page.Picture);
        PaintDrawing(painter, QRect(QPoint(0, 0), size), drawing, false);
    }
    page.Picture.setBoundingRect(QRect(QPoint(0, 0), size));
    page.Width = size.width();
    page.Height = size.height();
    page.OnPaper = std::make_shared<BarcodePaperDrawing>(drawing, size, page.Picture.logicalDpiY());
    return page;
}
