#include "page_device.h"

#include "page_metafile.h"
#include "page_text_glyphs.h"

#include "platform/font.h"
#include "platform/font_substitution.h"
#include "platform/rounding.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Edges of a figure, put in order: a figure given right to left covers the
// same pixels as the one given left to right.
struct Edges {
    int left, top, right, bottom;

    Edges(int l, int t, int r, int b)
        : left(std::min(l, r)), top(std::min(t, b)), right(std::max(l, r)), bottom(std::max(t, b))
    {
    }
    bool empty() const { return left == right || top == bottom; }
    // The rectangle a Qt outline is drawn on to end at right - 1 and
    // bottom - 1; filled without an outline it covers one pixel less, as the
    // figures do here without one.
    QRectF outline() const { return QRectF(left, top, right - left - 1, bottom - top - 1); }
};

// Far beyond any page at any resolution, yet exact in floating point.
constexpr int wholePage = 1 << 24;

}  // namespace

int DeviceResolution(const QPaintDevice& device)
{
    return device.logicalDpiX();
}

PageDevice::PageDevice(QPainter& painter, int resolution, QPoint offset)
    : painter_(painter), resolution_(resolution), offset_(offset), font_(painter.font())
{
    // Pixels are placed exactly: no smoothing over neighbours, so that a
    // figure covers just the pixels it is laid out for.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::NoBrush);
    pen_.Style = psClear;
    brush_.Style = bsClear;
    qtPen_ = QPen(Qt::NoPen);
}

int PageDevice::Length(std::int32_t hundredths) const
{
    return platform::roundHalfEvenToInt(static_cast<long double>(resolution_) * hundredths / 2540.0L);
}

int PageDevice::X(std::int32_t hundredths) const
{
    return Length(hundredths) - offset_.x();
}

int PageDevice::Y(std::int32_t hundredths) const
{
    return Length(hundredths) - offset_.y();
}

int PageDevice::LengthMM(long double mm) const
{
    return platform::roundHalfEvenToInt(resolution_ * mm / 25.4L);
}

int PageDevice::XMM(long double mm) const
{
    return LengthMM(mm) - offset_.x();
}

int PageDevice::YMM(long double mm) const
{
    return LengthMM(mm) - offset_.y();
}

QRect PageDevice::Box(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const
{
    const int x = X(left), y = Y(top);
    return QRect(x, y, X(right) - x, Y(bottom) - y);
}

void PageDevice::SelectPen(TColor color, TPenStyle style, int width)
{
    pen_ = TPen{color, style, pmCopy, width};
    if (style == psClear) {
        qtPen_ = QPen(Qt::NoPen);
    } else {
        qtPen_ = platform::toQPen(pen_);
        if (qtPen_.isCosmetic()) {
            qtPen_.setWidth(0);
        } else {
            // Wide lines end and join in round caps.
            qtPen_.setCapStyle(Qt::RoundCap);
            qtPen_.setJoinStyle(Qt::RoundJoin);
        }
    }
    painter_.setPen(qtPen_);
}

void PageDevice::useFigurePen()
{
    QPen pen = qtPen_;
    // A one-pixel outline closes on every corner pixel, also where the
    // figure runs off the device.
    if (pen.style() != Qt::NoPen && pen.isCosmetic())
        pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
}

void PageDevice::useLinePen()
{
    QPen pen = qtPen_;
    // A one-pixel line ends one pixel short of its end point.
    if (pen.style() != Qt::NoPen && pen.isCosmetic())
        pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void PageDevice::SelectBrush(TColor color, TBrushStyle style)
{
    brush_ = TBrush{color, style};
    painter_.setBrush(platform::toQBrush(brush_));
}

void PageDevice::SelectFont(const TFont& font)
{
    SelectFont(platform::toQFont(font, font.Size, resolution_), font.Color);
}

void PageDevice::SelectFont(const QFont& font, TColor color)
{
    font_ = font;
    painter_.setFont(font_);
    textColor_ = color;
}

void PageDevice::SetTextColor(TColor color)
{
    textColor_ = color;
}

void PageDevice::Rectangle(int left, int top, int right, int bottom)
{
    const Edges edges(left, top, right, bottom);
    if (edges.empty())
        return;
    if (qtPen_.style() == Qt::SolidLine && qtPen_.isCosmetic()) {
        // A plain one-pixel frame is laid as four strips: Qt's line drawing
        // drops the corner pixel where a frame runs off the device.
        const int width = edges.right - edges.left, height = edges.bottom - edges.top;
        if (brush_.Style != bsClear && width > 2 && height > 2)
            painter_.fillRect(QRect(edges.left + 1, edges.top + 1, width - 2, height - 2), painter_.brush());
        const QColor color = qtPen_.color();
        painter_.fillRect(QRect(edges.left, edges.top, width, 1), color);
        painter_.fillRect(QRect(edges.left, edges.bottom - 1, width, 1), color);
        painter_.fillRect(QRect(edges.left, edges.top, 1, height), color);
        painter_.fillRect(QRect(edges.right - 1, edges.top, 1, height), color);
        return;
    }
    QPainterPath path;
    path.addRect(edges.outline());
    useFigurePen();
    painter_.drawPath(path);
}

void PageDevice::Ellipse(int left, int top, int right, int bottom)
{
    const Edges edges(left, top, right, bottom);
    if (edges.empty())
        return;
    useFigurePen();
    painter_.drawEllipse(edges.outline());
}

void PageDevice::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const Edges edges(left, top, right, bottom);
    if (edges.empty())
        return;
    const QRectF outline = edges.outline();
    // A corner ellipse larger than the figure rounds the whole side.
    const qreal radiusX = std::min<qreal>(std::abs(cornerWidth), outline.width()) / 2;
    const qreal radiusY = std::min<qreal>(std::abs(cornerHeight), outline.height()) / 2;
    QPainterPath path;
    if (radiusX <= 0 || radiusY <= 0)
        path.addRect(outline);
    else
        path.addRoundedRect(outline, radiusX, radiusY);
    useFigurePen();
    painter_.drawPath(path);
}

void PageDevice::FillRect(const QRect& box)
{
    if (brush_.Style == bsClear)
        return;
    const Edges edges(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (edges.empty())
        return;
    painter_.fillRect(QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top),
                      platform::toQBrush(brush_));
}

void PageDevice::Line(QPoint from, QPoint to)
{
    useLinePen();
    painter_.drawLine(from, to);
}

void PageDevice::Polyline(const QPolygon& points)
{
    useLinePen();
    painter_.drawPolyline(points);
}

void PageDevice::Polygon(const QPolygon& points)
{
    useFigurePen();
    painter_.drawPolygon(points);
}

int PageDevice::TextWidth(const QString& text) const
{
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int PageDevice::TextHeight(const QString&) const
{
    // Every line of a font is as high as its tallest glyphs reach, whatever
    // the text; a Korean Windows font keeps its own line.
    if (const auto line = platform::windowsTextLine(font_))
        return line->Height;
    return QFontMetrics(font_, painter_.device()).height();
}

void PageDevice::TextOut(int x, int y, const QString& text)
{
    TextOutTurned(x, y, 0, text);
}

void PageDevice::TextOutTurned(int x, int y, int escapement, const QString& text, const QRect* clip)
{
    const QFontMetrics metrics(font_, painter_.device());
    const auto line = platform::windowsTextLine(font_);
    painter_.save();
    if (clip != nullptr)
        painter_.setClipRect(*clip, Qt::IntersectClip);
    painter_.translate(x, y);
    if (escapement != 0)
        painter_.rotate(-escapement / 10.0);
    if (brush_.Style != bsClear) {
        const QRect cell(0, 0, metrics.horizontalAdvance(text), line ? line->Height : metrics.height());
        painter_.fillRect(cell, platform::toQColor(brush_.Color));
    }
    painter_.setPen(platform::toQColor(textColor_));
    DrawPageTextLine(painter_, font_, QPointF(0, line ? line->Ascent : metrics.ascent()), text);
    painter_.restore();
}

void PageDevice::DrawText(const QRect& box, int flags, const QString& text)
{
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.setPen(platform::toQColor(textColor_));
    // Lines sit on the baseline their Windows font has (the box keeps its
    // clip), so a box sized for that font shows its glyphs whole.
    DrawPageTextBox(painter_, font_, QRectF(box).adjusted(0, platform::windowsBaselineShift(font_), 0, 0), flags, text);
    painter_.restore();
}

void PageDevice::StretchImage(const QRect& box, const QImage& image)
{
    const Edges edges(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (edges.empty() || image.isNull())
        return;
    painter_.drawImage(QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top), image);
}

void PageDevice::StretchMetafile(const QRect& box, const TmcMetafile& metafile)
{
    const Edges edges(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (edges.empty())
        return;
    const QRect target(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
    // Only a printer's pixels are its dots: the screen, its page pictures
    // and images show the recording as the canvas does.
    const bool onPaper = painter_.device() != nullptr && painter_.device()->devType() == QInternal::Printer;
    if (onPaper && metafile.OnPaper != nullptr) {
        if (metafile.OnPaper->DrawOnPaper(painter_, target))
            return;
        const QString tooNarrow = TooNarrowOnPaper(box, metafile);
        if (tooNarrow_ != nullptr && !tooNarrow.isEmpty() && !tooNarrow_->contains(tooNarrow))
            tooNarrow_->append(tooNarrow);
    }
    metafile.StretchDraw(painter_, target);
}

QString PageDevice::TooNarrowOnPaper(const QRect& box, const TmcMetafile& metafile) const
{
    const Edges edges(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (edges.empty() || metafile.OnPaper == nullptr)
        return {};
    return metafile.OnPaper->TooNarrowFor(QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top));
}

void PageDevice::StretchMetafile(const QRect& box, const TmcWindowsMetafile& metafile)
{
    const Edges edges(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (edges.empty())
        return;
    metafile.StretchDraw(painter_, QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top));
}

QPainterPath PageDevice::ClipShape(const TmcClipRec& clip) const
{
    QPainterPath path;
    // The edges go through hundredths of a millimetre, as every object's
    // box does: rounded straight from millimetres a label's edge can land a
    // pixel short of the same edge of a figure fitted to the label, and the
    // clip then cuts the figure's outline off.
    const auto x = [this](long double mm) { return X(ToHundredths(muMM, mm)); };
    const auto y = [this](long double mm) { return Y(ToHundredths(muMM, mm)); };
    const Edges edges(x(clip.Left), y(clip.Top), x(clip.Right), y(clip.Bottom));
    // Pixels whose centres lie inside: from the left edge up to the right
    // edge, not including it.
    const QRectF area(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
    switch (clip.Shape) {
    case 0: {
        const qreal radiusX = std::min<qreal>(std::abs(LengthMM(2 * clip.CornerWidth)), area.width()) / 2;
        const qreal radiusY = std::min<qreal>(std::abs(LengthMM(2 * clip.CornerHeight)), area.height()) / 2;
        if (radiusX <= 0 || radiusY <= 0)
            path.addRect(area);
        else
            path.addRoundedRect(area, radiusX, radiusY);
        break;
    }
    case 1:
        path.addEllipse(area);
        break;
    default:
        break;
    }
    return path;
}

void PageDevice::SelectClip(const TmcClipRec& labelClip, const TmcClipRec& holeClip, bool clipInner, bool clipOuter)
{
    if (labelClip.Shape != 0 && labelClip.Shape != 1) {
        painter_.setClipping(false);
        return;
    }
    QPainterPath region;
    if (clipOuter) {
        region = ClipShape(labelClip);
    } else {
        region.addRect(QRectF(-wholePage, -wholePage, 2.0 * wholePage, 2.0 * wholePage));
    }
    if (clipInner && (holeClip.Shape == 0 || holeClip.Shape == 1)) {
        const QPainterPath hole = ClipShape(holeClip);
        // Every region here is convex, so a hole whose box corners lie in it
        // lies in it whole; the region's even-odd fill then leaves the hole
        // out with the shapes' curves kept. A PDF writes the clip again at
        // every object, and path subtraction would turn those curves into
        // hundreds of line segments.
        const QRectF box = hole.boundingRect();
        if (region.contains(box.topLeft()) && region.contains(box.topRight()) &&
            region.contains(box.bottomLeft()) && region.contains(box.bottomRight())) {
            region.setFillRule(Qt::OddEvenFill);
            region.addPath(hole);
        } else {
            region = region.subtracted(hole);
        }
    }
    painter_.setClipPath(region);
}
