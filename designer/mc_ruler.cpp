#include "mc_ruler.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include <cstdint>

namespace {

constexpr int defaultWidth = 200;
constexpr int defaultHeight = 20;
constexpr int fontPointSize = 8;

// How far in from the outer edge each kind of tick starts.
constexpr int longTickStart = 5;
constexpr int middleTickStart = 8;
constexpr int shortTickStart = 12;

// Gap between a tick and its number along the ruler, and the number's offset
// across a horizontal ruler.
constexpr int numberGap = 2;
constexpr int numberTopOffset = 2;

// Graduation density for a zoom. The base unit is the millimetre on a metric
// ruler and the tenth of an inch on an inch ruler; below the low threshold
// the ruler shows every fifth unit, above the high threshold every unit, and
// in between every second unit.
struct Density {
    int lowZoom;
    int highZoom;
};

constexpr Density metricDensity{70, 149};
constexpr Density inchDensity{30, 69};

RulerTick tickFor(int step, std::int64_t i, int position)
{
    switch (step) {
    case 5:
        if (i % 2 != 0)
            return {position, shortTickStart, -1};
        return {position, longTickStart, static_cast<int>(i / 2)};
    case 1:
        if (i % 10 == 0)
            return {position, longTickStart, static_cast<int>(i / 10)};
        if (i % 5 == 0)
            return {position, middleTickStart, -1};
        return {position, shortTickStart, -1};
    default:
        if (i % 5 == 0)
            return {position, longTickStart, static_cast<int>(i / 5)};
        return {position, shortTickStart, -1};
    }
}

}  // namespace

std::vector<RulerTick> rulerTicks(TRulerUnit unit, int zoom, int pixelsPerInch, int indent, int scroll,
                                  int length)
{
    const long double unitsPerInch = unit == ruInch ? 10.0L : 25.4L;
    const long double pixelsPerUnit = static_cast<long double>(pixelsPerInch) / unitsPerInch * zoom / 100;
    const Density density = unit == ruInch ? inchDensity : metricDensity;

    int step = 2;
    if (zoom < density.lowZoom)
        step = 5;
    else if (zoom > density.highZoom)
        step = 1;

    std::vector<RulerTick> ticks;
    // Without forward progress the walk below would never reach the end.
    if (!(pixelsPerUnit * step > 0))
        return ticks;

    // Positions are kept in 64 bits so that extreme indents and scroll
    // offsets cannot overflow before they are compared with the length.
    for (std::int64_t i = 0;; ++i) {
        const std::int64_t position =
            std::int64_t{indent} + platform::roundHalfEven(pixelsPerUnit * step * i) - scroll;
        if (position >= length)
            break;
        // A scrolled ruler starts its walk before the indent; those ticks
        // are hidden but still count for the numbering.
        if (position >= indent)
            ticks.push_back(tickFor(step, i, static_cast<int>(position)));
    }
    return ticks;
}

TMCRuler::TMCRuler(QWidget* parent)
    : QWidget(parent)
{
    resize(defaultWidth, defaultHeight);
    QFont rulerFont = font();
    rulerFont.setPointSize(fontPointSize);
    setFont(rulerFont);
}

void TMCRuler::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void TMCRuler::setRulerKind(TRulerKind kind)
{
    if (kind == m_rulerKind)
        return;
    m_rulerKind = kind;
    // A ruler that is already narrow is taken to be sized for the left side
    // already and keeps its shape; turning back to the top always turns it.
    if (kind == rkTop || width() > defaultHeight)
        resize(height(), width());
    update();
}

void TMCRuler::setRulerUnit(TRulerUnit unit)
{
    if (unit == m_rulerUnit)
        return;
    m_rulerUnit = unit;
    update();
}

void TMCRuler::setIndent(int indent)
{
    if (indent == m_indent)
        return;
    m_indent = indent;
    update();
}

void TMCRuler::setScroll(int scroll)
{
    if (scroll == m_scroll)
        return;
    m_scroll = scroll;
    update();
}

void TMCRuler::MoveMarker(int position)
{
    if (position == m_markerPosition || position < 0)
        return;
    m_markerPosition = position;
    update();
}

void TMCRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setFont(font());

    const bool horizontal = m_rulerKind == rkTop;
    const int length = horizontal ? width() : height();
    const int depth = horizontal ? height() : width();
    const int inner = depth - 1;
    const int ascent = QFontMetrics(font()).ascent();

    const auto ticks = rulerTicks(m_rulerUnit, m_zoom, platform::ScreenMetrics::pixelsPerInch(), m_indent,
                                  m_scroll, length);
    for (const RulerTick& tick : ticks) {
        if (tick.startFromOuterEdge <= inner) {
            if (horizontal)
                painter.drawLine(tick.position, tick.startFromOuterEdge, tick.position, inner);
            else
                painter.drawLine(tick.startFromOuterEdge, tick.position, inner, tick.position);
        }
        if (tick.number >= 0) {
            const QString text = QString::number(tick.number);
            // drawText places the baseline; the number's top edge is what
            // sits at the offset.
            if (horizontal)
                painter.drawText(tick.position + numberGap, numberTopOffset + ascent, text);
            else
                painter.drawText(0, tick.position + numberGap + ascent, text);
        }
    }

    if (m_markerPosition >= 0) {
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        const int at = m_markerPosition + m_indent;
        if (horizontal)
            painter.drawLine(at, 0, at, inner);
        else
            painter.drawLine(0, at, inner, at);
    }
}
