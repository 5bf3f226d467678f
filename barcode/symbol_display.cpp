#include "barcode/symbol_display.h"

#include "barcode/auto_size_paint.h"
#include "platform/cp949.h"

#include <QPainter>

#include <algorithm>

QPoint SymbolControl::DrawAndReport(QPainter& painter)
{
    DrawSymbol(painter);
    return {FCurrentX, FCurrentY};
}

void SymbolControl::Paint(QPainter& canvas)
{
    PaintBarcodeOnScreen(canvas, QSize(Display.Width, Display.Height), Display.AutoFit,
                         platform::toQColor(Display.BackColor), Margins(),
                         [this](QPainter& painter) { return DrawAndReport(painter); });
}

QSize SymbolPictureSize(QSize area, QPoint extent, QSize margins, bool ownSize)
{
    // The last pixel of a symbol may lie on its pen's end, so a symbol
    // needs one pixel more than its extent, and at least that when it has
    // no margin after it.
    const auto side = [ownSize](int area, int extent, int margin) {
        const long long whole = static_cast<long long>(extent) + std::max(margin, 1);
        const long long side = ownSize || extent + 1LL > area ? whole : area;
        return static_cast<int>(std::clamp<long long>(side, 1, MaxSymbolPictureSide));
    };
    int width = side(area.width(), extent.x(), margins.width());
    int height = side(area.height(), extent.y(), margins.height());
    int& longer = width >= height ? width : height;
    const int shorter = width >= height ? height : width;
    longer = static_cast<int>(std::min<qint64>(longer, MaxSymbolPicturePixels / shorter));
    return {width, height};
}

QImage SymbolControl::Picture(QSize area, bool ownSize)
{
    // Where the symbol ends, learnt from a drawing that is thrown away.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPoint extent;
    {
        QPainter painter(&probe);
        extent = DrawAndReport(painter);
    }
    const QSize size = SymbolPictureSize(area, extent, Margins(), ownSize);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(platform::toQColor(Display.BackColor));
    // The control fills its own area before it draws: here the picture.
    const SymbolDisplay display = Display;
    Display.Width = size.width();
    Display.Height = size.height();
    Display.offsetX = Display.offsetY = 0;
    {
        QPainter painter(&picture);
        DrawAndReport(painter);
    }
    Display = display;
    return picture;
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
