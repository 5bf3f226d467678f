#include "barcode/symbol_display.h"

#include "barcode/auto_size_paint.h"
#include "platform/cp949.h"

#include <QPainter>

QPoint SymbolControl::DrawAndReport(QPainter& painter)
{
    DrawSymbol(painter);
    return {FCurrentX, FCurrentY};
}

void SymbolControl::paintBarcodeAutoSize(QPainter& canvas)
{
    PaintBarcodeAutoSize(canvas, QSize(Display.Width, Display.Height), platform::toQColor(Display.BackColor),
                         Margins(), [this](QPainter& painter) { return DrawAndReport(painter); });
}

void SymbolControl::Paint(QPainter& canvas)
{
    PaintBarcodeOnScreen(canvas, QSize(Display.Width, Display.Height), Display.AutoFit,
                         platform::toQColor(Display.BackColor), Margins(),
                         [this](QPainter& painter) { return DrawAndReport(painter); });
}

QByteArray Cp949Entry::Take(const QString& text)
{
    FBytes = platform::toCp949(text);
    FRefused = platform::Cp949Unrepresentable(text);
    return FBytes;
}

int Cp949Entry::RefusedIn(const QByteArray& data) const
{
    return FRefused >= 0 && data == FBytes ? FRefused : -1;
}
