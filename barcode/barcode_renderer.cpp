#include "barcode/barcode_renderer.h"

#include "barcode/symbology_catalogue.h"
#include "drawing/page_text_glyphs.h"
#include "platform/atomic_file.h"
#include "platform/rounding.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double Pi = 3.14159265358979323846;

int roundToInt(double value)
{
    return platform::roundHalfEvenToInt(value);
}

// Every point is turned about the symbol's centre before use, so that one
// drawing routine serves all four quarter turns and the result lands on the
// same pixels as an upright symbol turned afterwards.
struct Rotation {
    int Cx = 0;
    int Cy = 0;
    double Cos = 1.0;
    double Sin = 0.0;

    QPoint map(int x, int y) const
    {
        return {Cx + roundToInt(Cos * (x - Cx) + Sin * (y - Cy)), Cy + roundToInt(Sin * (Cx - x) + Cos * (y - Cy))};
    }
};

// The symbol's box in canvas pixels; right and bottom are exclusive.
struct Box {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// How text stands on the device: fonts get their pixel size at `Dpi` and
// are then stretched by the two scales, along the symbol's own axes (its
// modules run along x). On paper the bars are laid out in the printer's
// dots while the text keeps the size it has in the recorded picture.
struct TextLook {
    int Dpi = 96;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
};

struct Context {
    QPainter& Painter;
    Rotation Rot;
    int Angle = 0;
    TextLook Text;
};

void fillBox(Context& c, int left, int top, int right, int bottom, const QBrush& brush)
{
    if (right <= left || bottom <= top)
        return;
    // A polygon of the four turned corners: for quarter turns it covers the
    // same pixels as the upright rectangle would.
    const QPolygon corners{c.Rot.map(left, top), c.Rot.map(right, top), c.Rot.map(right, bottom),
                           c.Rot.map(left, bottom)};
    c.Painter.setPen(Qt::NoPen);
    c.Painter.setBrush(brush);
    c.Painter.drawPolygon(corners);
}

QFont fontAt(const Context& c, const TFont& font, int points)
{
    return platform::toQFont(font, points, c.Text.Dpi);
}

QFontMetrics metrics(const Context& c, const QFont& font)
{
    return QFontMetrics(font, c.Painter.device());
}

// The width and the line height of text as drawn, in the symbol's pixels.
int textWidth(const Context& c, const QFont& font, const QString& text)
{
    return roundToInt(metrics(c, font).horizontalAdvance(text) * c.Text.ScaleX);
}

int textHeight(const Context& c, const QFont& font)
{
    return roundToInt(metrics(c, font).height() * c.Text.ScaleY);
}

// Text with its top left corner at (x, y) of the upright symbol, turned with
// the symbol; always on a transparent background.
void drawText(Context& c, int x, int y, const QString& text, const QFont& font, TColor color)
{
    if (text.isEmpty())
        return;
    const QPoint start = c.Rot.map(x, y);
    c.Painter.save();
    c.Painter.setBackgroundMode(Qt::TransparentMode);
    c.Painter.setFont(font);
    c.Painter.setPen(platform::toQColor(color));
    c.Painter.translate(start);
    // Qt turns clockwise for positive angles on a y-down canvas; the symbol
    // turns counter-clockwise.
    c.Painter.rotate(-c.Angle);
    c.Painter.scale(c.Text.ScaleX, c.Text.ScaleY);
    DrawPageTextLine(c.Painter, font, QPointF(0, metrics(c, font).ascent()), text);
    c.Painter.restore();
}

// Characters `from` (1-based) .. from + count - 1; empty beyond the text.
QString chars(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}

void drawCaption(Context& c, Box& box, int span, const BarcodeCaptionDrawing& caption, bool upper)
{
    if (!caption.Visible || caption.Text.isEmpty())
        return;
    int size = caption.Font.Size;
    QFont font = fontAt(c, caption.Font, size);
    if (caption.AutoSize) {
        const int width = textWidth(c, font, caption.Text);
        if (width > 0) {
            size = static_cast<int>(size * 0.9 * span / width);
            font = fontAt(c, caption.Font, size);
        }
    }
    const int width = textWidth(c, font, caption.Text);
    int x = box.Left;
    if (caption.Alignment == BarcodeCaptionDrawing::Right)
        x = box.Left + span - width;
    else if (caption.Alignment == BarcodeCaptionDrawing::Center)
        x = box.Left + roundToInt((span - width) / 2.0);
    const int band = roundToInt(std::abs(platform::fontPixelSize(size, c.Text.Dpi)) * 1.2 * c.Text.ScaleY);
    if (upper) {
        drawText(c, x, box.Top, caption.Text, font, caption.Font.Color);
        box.Top += band + 1;
    } else {
        const int y = box.Bottom - band;
        drawText(c, x, y, caption.Text, font, caption.Font.Color);
        box.Bottom = y;
    }
}

bool isEan13Like(TTypBarCode s)
{
    return s == bcEan13 || s == bcISBN || s == bcISSN || s == bcISMN || s == bcJAN13;
}

bool isUpc(TTypBarCode s)
{
    return s == bcUPCA || s == bcUPCE0 || s == bcUPCE1;
}

// The text the automatic font size is fitted to the left digit group with.
QString autoSizeReference(TTypBarCode s, const QString& text)
{
    if (s == bcEan8 || s == bcJAN8)
        return chars(text, 1, 4);
    if (isEan13Like(s) || s == bcUPCE0 || s == bcUPCE1)
        return chars(text, 2, 6);
    if (s == bcUPCA)
        return chars(text, 2, 5);
    if (s == bcUPCShipping)
        return text + QStringLiteral("     ");
    if (s == bcOPC)
        return text + QStringLiteral("--");
    return text;
}

QString applyMask(QString text, const QString& mask)
{
    for (int i = 0; i < mask.size() && i < text.size(); ++i)
        if (mask.at(i) != QLatin1Char('_'))
            text[i] = mask.at(i);
    return text;
}

struct Scaled {
    QByteArray Pixels;  // one module character per pixel
    std::array<int, 6> Positions{};
    int p(int n) const { return Positions.at(static_cast<std::size_t>(n - 1)); }
};

int ceilDiv(long long a, long long b)
{
    return static_cast<int>((a + b - 1) / b);
}

// Stretches the pattern to exactly `width` pixels, spreading the remainder
// evenly, so a symbol fills its box at any size.
Scaled stretch(const ModulePattern& pattern, int width)
{
    Scaled result;
    const int n = pattern.Length();
    result.Pixels.reserve(width);
    for (int i = 1; i <= n; ++i) {
        const int count = ceilDiv(static_cast<long long>(i) * width, n) - ceilDiv(static_cast<long long>(i - 1) * width, n);
        result.Pixels.append(count, pattern.Modules.at(i - 1));
    }
    for (int k = 1; k <= 6; ++k) {
        const int module = pattern.P(k);
        result.Positions.at(static_cast<std::size_t>(k - 1)) =
            module > 0 ? ceilDiv(static_cast<long long>(module - 1) * width, n) : 0;
    }
    return result;
}

// Whole pixels per module keep every bar and space exactly in proportion,
// which scanners of small symbols need; the rest of the box stays empty.
Scaled multiply(const ModulePattern& pattern, int k)
{
    Scaled result;
    for (const char module : pattern.Modules)
        result.Pixels.append(k, module);
    for (int i = 0; i < 6; ++i)
        result.Positions.at(static_cast<std::size_t>(i)) = pattern.Positions.at(static_cast<std::size_t>(i)) * k;
    return result;
}

void drawLabels(Context& c, const Box& box, const Scaled& scaled, const BarcodeDrawing& d, const QFont& font,
                int points, int h)
{
    const QString text = applyMask(d.Text, d.LabelMask);
    const TTypBarCode s = d.Symbology;
    const int y = box.Bottom - h;
    const int supplementY = d.Ean13AddUp ? box.Top : y;
    const TColor color = d.Font.Color;
    const auto at = [&](const QString& part, int x, int top) { drawText(c, x, top, part, font, color); };
    const auto centred = [&](const QString& part, int pa, int pb) {
        at(part, box.Left + pa + roundToInt((pb - pa - textWidth(c, font, part)) / 2.0), y);
    };
    const auto supplement = [&](int from, int count) {
        if (scaled.p(5) > 0)
            at(chars(text, from, count), box.Left + scaled.p(5), supplementY);
    };
    const int p1 = scaled.p(1), p2 = scaled.p(2), p3 = scaled.p(3), p4 = scaled.p(4);

    if (s == bcEan8 || s == bcJAN8) {
        centred(chars(text, 1, 4), p1, p2);
        centred(chars(text, 5, 4), p3, p4);
        supplement(10, 5);
    } else if (isEan13Like(s)) {
        at(chars(text, 1, 1), box.Left, y);
        centred(chars(text, 2, 6), p1, p2);
        centred(chars(text, 8, 6), p3, p4);
        supplement(15, 5);
    } else if (s == bcUPCA) {
        at(chars(text, 1, 1), box.Left, y);
        centred(chars(text, 2, 5), p1, p2);
        centred(chars(text, 7, 5), p3, p4);
        at(chars(text, 12, 1), box.Left + scaled.p(6), y);
        supplement(14, 5);
    } else if (s == bcUPCE0 || s == bcUPCE1) {
        centred(chars(text, 2, 6), p1, p2);
        supplement(10, 5);
        // The number system and check digits stand smaller outside the guards.
        const QFont small = fontAt(c, d.Font, roundToInt(points * 0.75));
        const int smallY = box.Bottom - textHeight(c, small);
        drawText(c, box.Left, smallY, chars(text, 1, 1), small, color);
        drawText(c, box.Left + scaled.p(6), smallY, chars(text, 8, 1), small, color);
    } else if (s == bcUPCShipping) {
        const QString gap = QStringLiteral("  ");
        centred(chars(text, 1, 1) + gap + chars(text, 2, 2) + gap + chars(text, 4, 5) + gap + chars(text, 9, 5) +
                    gap + chars(text, 14, 1),
                p1, p2);
        supplement(16, 6);
    } else if (s == bcOPC) {
        centred(chars(text, 1, 5) + QLatin1Char('-') + chars(text, 6, 4) + QLatin1Char('-') + chars(text, 10, 1), p1,
                p2);
    } else if (s != bcPostNet) {
        centred(text, p1, p2);
    }
}

BarcodePaintResult drawSymbol(Context& c, Box box, const BarcodeDrawing& d, bool onPrinter)
{
    const ModulePattern& pattern = d.Pattern;
    const int n = pattern.Length();
    const int w = box.Right - box.Left;
    BarcodePaintResult result = BarcodePaintResult::Ok;
    Scaled scaled;
    if (n == 0) {
        result = BarcodePaintResult::InvalidData;
    } else if (w < n) {
        result = BarcodePaintResult::SmallPaintBox;
    } else if (d.Security) {
        scaled = multiply(pattern, w / n);
    } else {
        scaled = stretch(pattern, w);
    }

    const QBrush background(platform::toQColor(d.BackgroundColor));
    if (scaled.Pixels.isEmpty()) {
        // A symbol that cannot be drawn shows a hatch on screen rather than
        // a wrong or squeezed symbol; on paper the box stays blank.
        if (!onPrinter) {
            fillBox(c, box.Left, box.Top, box.Right, box.Bottom, background);
            fillBox(c, box.Left, box.Top, box.Right, box.Bottom, QBrush(Qt::red, Qt::DiagCrossPattern));
        }
        return result;
    }
    if (!d.Transparent)
        fillBox(c, box.Left, box.Top, box.Right, box.Bottom, background);
    c.Painter.setBackgroundMode(d.Transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    c.Painter.setBackground(background);

    const int span = static_cast<int>(scaled.Pixels.size());
    drawCaption(c, box, span, d.UpperCaption, true);
    drawCaption(c, box, span, d.LowerCaption, false);

    int points = d.Font.Size;
    QFont font = fontAt(c, d.Font, points);
    if (d.FontAutoSize) {
        const int width = textWidth(c, font, autoSizeReference(d.Symbology, d.Text));
        if (width > 0) {
            points = static_cast<int>(points * 0.9 * (scaled.p(2) - scaled.p(1)) / width);
            font = fontAt(c, d.Font, points);
        }
    }
    int h = textHeight(c, font);
    // Whatever size the font rule gives, the bars keep at least half of the
    // box's height: fitted to one or two characters the digits would grow
    // as tall as the box and leave no bars to scan. The digits shrink.
    const int maxBand = (box.Bottom - box.Top) / 2;
    while (h > maxBand && points > 1) {
        points = std::max(1, std::min(points - 1, points * maxBand / h));
        font = fontAt(c, d.Font, points);
        h = textHeight(c, font);
    }

    // Bars: runs of bar pixels become one rectangle each; the kind of the
    // run's last module decides its length.
    const QBrush bars(platform::toQColor(d.LinesColor));
    const QByteArray pixels = scaled.Pixels + '0';
    bool inSupplement = false;
    int run = 0;
    char last = '0';
    int firstRun = 0;
    int lastBottom = box.Bottom;
    for (int j = 0; j < pixels.size(); ++j) {
        const char m = pixels.at(j);
        if (m == '1' || m == '2' || m == 'M') {
            ++run;
            last = m;
            continue;
        }
        if (run > 0) {
            int top = box.Top + (inSupplement && d.Ean13AddUp ? h : 0);
            int bottom = box.Bottom;
            if (d.Symbology == bcPostNet) {
                if (last == 'M')
                    top = box.Top + roundToInt((box.Bottom - box.Top) / 2.0);
            } else if (last == '2' && d.StartStopLines) {
                if (isUpc(d.Symbology))
                    bottom = box.Bottom - roundToInt(h / 2.0);
            } else if (d.ShowLabels) {
                bottom = box.Bottom - h;
            }
            fillBox(c, box.Left + j - run, top, box.Left + j, bottom, bars);
            if (firstRun == 0)
                firstRun = run;
            lastBottom = bottom;
            run = 0;
        }
        if (m == 'X')
            inSupplement = true;
    }

    if (d.Symbology == bcITF && firstRun > 0) {
        // Bearer bars keep a slanted scan from reading a partial symbol.
        const int thickness = 2 * firstRun;
        fillBox(c, box.Left, box.Top, box.Left + span, box.Top + thickness, bars);
        fillBox(c, box.Left, lastBottom - thickness, box.Left + span, lastBottom, bars);
    }

    if (d.ShowLabels)
        drawLabels(c, box, scaled, d, font, points, h);

    if (d.HorzLinesCount > 0) {
        c.Painter.save();
        c.Painter.setPen(platform::toQPen(d.HorzLinesPen));
        const int step = (box.Bottom - box.Top) / (d.HorzLinesCount + 1);
        for (int i = 1; i <= d.HorzLinesCount; ++i) {
            const int y = box.Top + i * step;
            c.Painter.drawLine(box.Left, y, box.Right - 1, y);
        }
        c.Painter.restore();
    }
    return BarcodePaintResult::Ok;
}

// Fits the symbol, turned by drawing.Angle about the rectangle's centre,
// into `rect` and draws it with text as `text` says.
BarcodePaintResult drawFitted(QPainter& painter, const QRect& rect, const BarcodeDrawing& drawing, bool onPrinter,
                              const TextLook& text)
{
    if (drawing.Pattern.Length() == 0 && drawing.Text.isEmpty())
        return BarcodePaintResult::Empty;

    const int left = rect.left();
    const int top = rect.top();
    const int right = left + rect.width();
    const int bottom = top + rect.height();
    const double W = right - left;
    const double H = bottom - top;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const double radians = drawing.Angle * Pi / 180.0;

    // The upright box whose turned image fills the rectangle: for quarter
    // turns of 90 and 270 degrees width and height swap.
    const double t = std::tan(radians);
    const double hh = (W - H * t) / (1.0 - t * t);
    const double f = t * hh;
    const int L = roundToInt(std::sqrt(f * f + hh * hh));
    const int M = roundToInt(std::sqrt((H - f) * (H - f) + (W - hh) * (W - hh)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Context c{painter, Rotation{cx, cy, std::cos(radians), std::sin(radians)}, drawing.Angle, text};
    const BarcodePaintResult result =
        drawSymbol(c, Box{cx - L / 2, cy - M / 2, cx + L / 2, cy + M / 2}, drawing, onPrinter);
    painter.restore();
    return result;
}

}  // namespace

BarcodePaintResult DrawBarcode(QPainter& painter, const QRect& rect, const BarcodeDrawing& drawing, bool onPrinter)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    return drawFitted(painter, rect, drawing, onPrinter, TextLook{dpi});
}

namespace {

// Whole cells each of a symbol's `modules` takes along a side of `side`
// cells: the drawing box is centred on the side, so an odd side loses its
// last cell.
int cellsPerModule(int side, int modules)
{
    return modules > 0 ? side / 2 * 2 / modules : 0;
}

// The side of a quarter-turned symbol's box its modules follow each other
// along.
int sideAlongModules(QSize size, int angle)
{
    return (angle / 90) % 2 == 0 ? size.width() : size.height();
}

// How many cells a printer's dot is split into to lay out `modules` over
// `side` dots. Whole dots, unless they would leave more than a quarter of
// the object empty while it holds two dots or more a module: modules of
// whole dots then come out so small that a printer of coarser dots loses
// them (at 300 dots, two-dot modules shrunk to three quarters no longer
// read at 203), where the same symbol stretched over its object read. Half
// dots then keep the modules in ratio and at least two dots wide, and the
// symbol at four fifths of the object or more; a printer of other dots
// rounds their edges to its own, as it rounds a stretched picture's.
// Smaller modules stay whole dots: a module of one and a half dots, rounded
// by the printer to one or two, reads worse than a symbol of single dots
// does even at the job's own resolution.
//
// An odd side of exactly one dot a module would lose, as the centred box
// does, the dot its last module needs: in half dots the side is even, and
// every module takes two cells, one whole dot.
int cellsPerDot(int side, int modules)
{
    const int even = side / 2 * 2;
    if (even < modules)
        return 2;
    return 4 * cellsPerModule(side, modules) * modules < 3 * even && even >= 2 * modules ? 2 : 1;
}

// Whether `side` dots hold `modules` modules of one dot or more.
bool printable(int side, int modules)
{
    return modules > 0 && side >= modules;
}

}  // namespace

BarcodePaperDrawing::BarcodePaperDrawing(BarcodeDrawing drawing, QSize frame, int frameDpi)
    : drawing_(std::move(drawing)), frame_(frame), frameDpi_(frameDpi)
{
    // Every module a whole number of cells: bars and spaces keep their
    // ratio exactly, and the symbol stands where it would with whole
    // pixels per module on screen.
    drawing_.Security = true;
}

bool BarcodePaperDrawing::DrawOnPaper(QPainter& painter, const QRect& target) const
{
    if (frame_.isEmpty() || target.isEmpty() || drawing_.Angle % 90 != 0)
        return false;
    const int modules = drawing_.Pattern.Length();
    const int side = sideAlongModules(target.size(), drawing_.Angle);
    // A box too narrow for a dot per module, or data that draws no symbol,
    // is left to the picture.
    if (!printable(side, modules))
        return false;
    const int cells = cellsPerDot(side, modules);
    const int fine = side * cells;
    // The text keeps the height the picture stretched over `target` gives
    // it, and narrows with the symbol, so that it stands over the bars as
    // on screen; a quarter turn stretches the symbol's x along the page's y.
    const double narrowed = static_cast<double>(cellsPerModule(fine, modules) * modules) / (fine / 2 * 2);
    const double scaleX = static_cast<double>(target.width()) / frame_.width() * cells;
    const double scaleY = static_cast<double>(target.height()) / frame_.height() * cells;
    const bool upright = drawing_.Angle % 180 == 0;
    const TextLook text{frameDpi_, (upright ? scaleX : scaleY) * narrowed, upright ? scaleY : scaleX};
    painter.save();
    // Text reaching past the target stays inside it, as the picture's
    // frame keeps it.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(1.0 / cells, 1.0 / cells);
    const BarcodePaintResult result = drawFitted(painter, QRect(QPoint(0, 0), target.size() * cells), drawing_, true, text);
    painter.restore();
    return result == BarcodePaintResult::Ok;
}

QString BarcodePaperDrawing::TooNarrowFor(const QRect& target) const
{
    const int modules = drawing_.Pattern.Length();
    if (modules == 0 || drawing_.Angle % 90 != 0 || target.isEmpty())
        return {};
    const int side = sideAlongModules(target.size(), drawing_.Angle);
    if (printable(side, modules))
        return {};
    return QStringLiteral("%1 바코드 '%2' (모듈 %3개, 폭 %4점)")
        .arg(SymbologyNames(true).value(drawing_.Symbology), drawing_.Text)
        .arg(modules)
        .arg(side);
}

QSize BarcodePictureSize(TTypBarCode symbology, const QByteArray& data)
{
    const bool long128 = (symbology == bcCode128 || symbology == bcEan128) && data.trimmed().size() > 20;
    return {long128 ? 654 : 268, 129};
}

QSize BarcodeSymbolFrame(const BarcodeDrawing& drawing, QSize size)
{
    const int modules = drawing.Pattern.Length();
    if (!drawing.Security || modules == 0 || drawing.Angle % 90 != 0)
        return size;
    // Upright or half turned the symbol runs across, else down.
    int& side = (drawing.Angle / 90) % 2 == 0 ? size.rwidth() : size.rheight();
    const int perModule = cellsPerModule(side, modules);
    if (perModule > 0) {
        const int span = perModule * modules;
        side = span + span % 2;
    }
    return size;
}

QPicture BarcodePicture(const BarcodeDrawing& drawing, QSize size)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        DrawBarcode(painter, QRect(QPoint(0, 0), size), drawing);
    }
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

QImage BarcodeImage(const BarcodeDrawing& drawing, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawBarcode(painter, image.rect(), drawing);
    painter.end();
    return image;
}

bool SaveBarcodeImage(const BarcodeDrawing& drawing, QSize size, const QString& fileName)
{
    return platform::WriteWholeImage(fileName, BarcodeImage(drawing, size)).isEmpty();
}
