#include "barcode/symbol_display.h"

#include "barcode/auto_size_paint.h"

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
