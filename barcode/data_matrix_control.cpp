/*
 * Builds the Data Matrix control's symbol from Code on demand and paints it. BuildSymbol leaves an
 * empty symbol while Code holds a refused text. Both drawing paths rebuild first when `rebuild` is
 * set, then keep the symbol's right and bottom edge as CurrentX and CurrentY.
 */
#include "barcode/data_matrix_control.h"

#include "platform/cp949.h"

#include <QPainter>

QString TDatamatrix::CodeText() const
{
    return platform::fromCp949(Code);
}

void TDatamatrix::SetCodeText(const QString& text)
{
    Code = FCodeText.Take(text);
}

void TDatamatrix::BuildSymbol()
{
    rebuild = false;
    // A non-negative answer means Code is still the text SetCodeText refused, so the previous
    // symbol is cleared rather than kept.
    if (FCodeText.RefusedIn(Code) >= 0)
        FSymbol = DataMatrixSymbol();
    else
        FSymbol = BuildDataMatrix(Code, Encoding, PreferredFormat, ProcessTilde);
}

void TDatamatrix::DrawSymbol(QPainter& painter)
{
    if (rebuild)
        BuildSymbol();
    const DataMatrixLook look{PixelsDot, Margin, Display.offsetX, Display.offsetY,
                              platform::toQColor(Display.BarColor), platform::toQColor(Display.BackColor)};
    const QPoint end = PaintDataMatrix(painter, FSymbol, look, QSize(Display.Width, Display.Height));
    FCurrentX = end.x();
    FCurrentY = end.y();
}

void TDatamatrix::paintBarcode(QPainter* canvas)
{
    if (rebuild)
        BuildSymbol();
    if (canvas)
        DrawSymbol(*canvas);
}

QSize TDatamatrix::Margins() const
{
    return {Margin, Margin};
}
