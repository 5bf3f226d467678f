/*
 * Tests the ruler in two layers. First come the pure tick list from rulerTicks, which takes a
 * unit, zoom, pixels per inch, indent, scroll and length. Then come the TMCRuler widget's
 * defaults, turning, repaint scheduling, marker and drawn pixels. The tick tests compare exact
 * pixel positions, which come from rounding graduation distances at 96 pixels per inch. The widget
 * tests show the ruler and pump the event loop before reading paint counts or grabbing an image.
 * Pixel checks compare colours against the palette's Window colour, black ticks and a blue marker.
 */
#include "tests/qt_printers.h"
#include "designer/mc_ruler.h"

#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Lets gtest print a RulerTick readably in EXPECT_EQ failures, for example {at 38, from 5, number
// 1}.
void PrintTo(const RulerTick& tick, std::ostream* out)
{
    *out << "{at " << tick.position << ", from " << tick.startFromOuterEdge << ", number " << tick.number << '}';
}

namespace {

// At 96 ppi one inch is 96 px and one centimetre is 96 / 2.54 ≈ 37.8 px, which rounds to the 38
// seen throughout.
constexpr int ppi = 96;
constexpr int longRuler = 1000;

// The second value is where the tick starts, measured in from the outer edge: 5 for numbered long
// ticks, 8 for middle ticks and 12 for short ticks. A number of -1 marks an unlabelled tick.
RulerTick longTick(int position, int number)
{
    return {position, 5, number};
}

RulerTick middleTick(int position)
{
    return {position, 8, -1};
}

RulerTick shortTick(int position)
{
    return {position, 12, -1};
}

// Clamped to the list's size, so a short result fails the comparison visibly instead of reading
// past the end.
std::vector<RulerTick> firstTicks(const std::vector<RulerTick>& ticks, std::size_t count)
{
    return {ticks.begin(), ticks.begin() + static_cast<std::ptrdiff_t>(std::min(count, ticks.size()))};
}

// ---------------------------------------------------------------------------
// Tick computation

struct DensityCase {
    const char* name;
    TRulerUnit unit;
    int zoom;
    int pixelsPerInch;
    std::vector<RulerTick> expectedStart;
};

// Worked example, millimetres at 100 %: 2 mm is 96 × 2 / 25.4 ≈ 7.56 px, giving 8, 15, 23 and 30.
// At 10 mm that is 37.8 px, so 38 carries the number 1. At 69 % a 5 mm step is 13.04 px, giving 13
// and 26.
TEST(RulerTicks, DensityFollowsZoomAndUnit)
{
    const DensityCase cases[] = {
        // Millimetres: 5 mm steps below 70 %, 2 mm up to 149 %, 1 mm above.
        {"mm 69%: every 5 mm", ruMM, 69, ppi,
         {longTick(0, 0), shortTick(13), longTick(26, 1), shortTick(39), longTick(52, 2)}},
        {"mm 70%: every 2 mm", ruMM, 70, ppi,
         {longTick(0, 0), shortTick(5), shortTick(11), shortTick(16), shortTick(21), longTick(26, 1),
          shortTick(32)}},
        {"mm 100%: every 2 mm", ruMM, 100, ppi,
         {longTick(0, 0), shortTick(8), shortTick(15), shortTick(23), shortTick(30), longTick(38, 1),
          shortTick(45)}},
        {"mm 149%: every 2 mm", ruMM, 149, ppi,
         {longTick(0, 0), shortTick(11), shortTick(23), shortTick(34), shortTick(45), longTick(56, 1),
          shortTick(68)}},
        {"mm 150%: every mm", ruMM, 150, ppi,
         {longTick(0, 0), shortTick(6), shortTick(11), shortTick(17), shortTick(23), middleTick(28),
          shortTick(34), shortTick(40), shortTick(45), shortTick(51), longTick(57, 1), shortTick(62)}},
        // Inches: half inches below 30 %, fifths up to 69 %, tenths above.
        {"inch 100%: every tenth", ruInch, 100, ppi,
         {longTick(0, 0),   shortTick(10),  shortTick(19),  shortTick(29),  shortTick(38),  middleTick(48),
          shortTick(58),    shortTick(67),  shortTick(77),  shortTick(86),  longTick(96, 1), shortTick(106),
          shortTick(115),   shortTick(125), shortTick(134), middleTick(144), shortTick(154), shortTick(163),
          shortTick(173),   shortTick(182), longTick(192, 2)}},
        {"inch 70%: every tenth", ruInch, 70, ppi,
         {longTick(0, 0), shortTick(7), shortTick(13), shortTick(20), shortTick(27), middleTick(34),
          shortTick(40), shortTick(47), shortTick(54), shortTick(60), longTick(67, 1)}},
        {"inch 69%: every fifth", ruInch, 69, ppi,
         {longTick(0, 0), shortTick(13), shortTick(26), shortTick(40), shortTick(53), longTick(66, 1)}},
        {"inch 50%: every fifth", ruInch, 50, ppi,
         {longTick(0, 0), shortTick(10), shortTick(19), shortTick(29), shortTick(38), longTick(48, 1)}},
        {"inch 30%: every fifth", ruInch, 30, ppi,
         {longTick(0, 0), shortTick(6), shortTick(12), shortTick(17), shortTick(23), longTick(29, 1)}},
        {"inch 29%: every half", ruInch, 29, ppi, {longTick(0, 0), shortTick(14), longTick(28, 1)}},
        {"inch 25%: every half", ruInch, 25, ppi,
         {longTick(0, 0), shortTick(12), longTick(24, 1), shortTick(36), longTick(48, 2)}},
        // 10.5 px per tenth: 31.5 -> 32 and 52.5 -> 52, halves to even.
        {"inch 100% at 105 ppi", ruInch, 100, 105,
         {longTick(0, 0), shortTick(10), shortTick(21), shortTick(32), shortTick(42), middleTick(52)}},
    };
    for (const auto& c : cases) {
        // Indent and scroll are zero here, so positions start at 0 and only density is varied.
        const auto ticks = rulerTicks(c.unit, c.zoom, c.pixelsPerInch, 0, 0, longRuler);
        EXPECT_EQ(firstTicks(ticks, c.expectedStart.size()), c.expectedStart) << c.name;
    }
}

TEST(RulerTicks, InchRulerAtFullSizeLabelsEveryInch)
{
    // A tenth of an inch is 9.6 px, so 1000 px holds graduations 0 to 104 (104 × 9.6 = 998.4 →
    // 998), which makes 105 ticks.
    const auto ticks = rulerTicks(ruInch, 100, ppi, 0, 0, longRuler);
    std::vector<int> numbered;
    for (const auto& tick : ticks) {
        if (tick.number >= 0) {
            // Numbers count whole inches from 0 in order, so each must equal how many numbered
            // ticks came before it.
            EXPECT_EQ(tick.number, static_cast<int>(numbered.size())) << tick.position;
            numbered.push_back(tick.position);
        }
    }
    EXPECT_EQ(numbered, (std::vector<int>{0, 96, 192, 288, 384, 480, 576, 672, 768, 864, 960}));
    // Every graduation in between is a tenth of an inch.
    EXPECT_EQ(ticks.size(), 105u);
}

struct OriginCase {
    const char* name;
    int indent;
    int scroll;
    std::vector<RulerTick> expectedStart;
};

TEST(RulerTicks, IndentAndScrollMoveTheOrigin)
{
    // Positions are shifted by the indent and by minus the scroll. Scrolled past the indent, 10 +
    // 3 × 7.56 − 20 ≈ 12.7 rounds to 13, while the 2 mm tick at about 5 falls before 10 and is
    // dropped.
    const OriginCase cases[] = {
        {"indent", 10, 0,
         {longTick(10, 0), shortTick(18), shortTick(25), shortTick(33), shortTick(40), longTick(48, 1)}},
        {"scrolled back", 0, -5,
         {longTick(5, 0), shortTick(13), shortTick(20), shortTick(28), shortTick(35), longTick(43, 1)}},
        // Graduations scrolled before the indent are left out, but still
        // count, so the first centimetre keeps its number.
        {"scrolled past the indent", 10, 20, {shortTick(13), shortTick(20), longTick(28, 1), shortTick(35)}},
        {"scrolled a centimetre", 0, 38, {longTick(0, 1), shortTick(7), shortTick(15), shortTick(22)}},
    };
    for (const auto& c : cases) {
        const auto ticks = rulerTicks(ruMM, 100, ppi, c.indent, c.scroll, longRuler);
        EXPECT_EQ(firstTicks(ticks, c.expectedStart.size()), c.expectedStart) << c.name;
        // Nothing is drawn in the indent area, whatever the scroll.
        for (const auto& tick : ticks)
            EXPECT_GE(tick.position, c.indent) << c.name;
    }
}

struct LengthCase {
    int indent;
    int length;
    std::size_t count;
};

TEST(RulerTicks, StopBeforeTheEndOfTheRuler)
{
    // Millimetres at 100 %: 0, 8, 15, 23, 30, 38, ...
    const LengthCase cases[] = {
        {0, 38, 5}, {0, 39, 6}, {0, 1, 1}, {0, 0, 0}, {50, 50, 0}, {50, 51, 1},
    };
    for (const auto& c : cases) {
        const auto ticks = rulerTicks(ruMM, 100, ppi, c.indent, 0, c.length);
        EXPECT_EQ(ticks.size(), c.count) << "indent " << c.indent << ", length " << c.length;
        if (!ticks.empty()) {
            EXPECT_LT(ticks.back().position, c.length);
        }
    }
}

TEST(RulerTicks, NoScaleGivesNoTicks)
{
    // A zoom of zero or below, or zero pixels per inch, gives no step size, so no ticks are
    // produced.
    for (const TRulerUnit unit : {ruMM, ruInch}) {
        EXPECT_TRUE(rulerTicks(unit, 0, ppi, 0, 0, longRuler).empty());
        EXPECT_TRUE(rulerTicks(unit, -100, ppi, 0, 0, longRuler).empty());
        EXPECT_TRUE(rulerTicks(unit, 100, 0, 0, 0, longRuler).empty());
    }
}

// ---------------------------------------------------------------------------
// Widget

// Counts paints, to tell whether a property write scheduled one.
class CountingRuler : public TMCRuler {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Counted before painting, so a paint that fails partway is still seen.
        ++paints;
        TMCRuler::paintEvent(event);
    }
};

void settle()
{
    // Several rounds of event processing let a scheduled update be painted before paints is read.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// Shows the ruler and waits for its first paint, so that any later paint is
// the result of what the test did.
void showAndSettle(CountingRuler& ruler)
{
    ruler.show();
    settle();
    // A failed ASSERT here returns only from this helper; the counter is then reset, so the test's
    // own checks start from zero.
    ASSERT_GT(ruler.paints, 0) << "the shown ruler was never painted";
    ruler.paints = 0;
}

TEST(TMCRuler, StartsAsAHorizontalMillimetreRulerWithoutMarker)
{
    TMCRuler ruler;
    // The defaults are a 200 × 20 widget with an 8 pt font, 100 % zoom, a top millimetre ruler,
    // zero indent and scroll, and marker -1, meaning no marker.
    EXPECT_EQ(ruler.size(), QSize(200, 20));
    EXPECT_EQ(ruler.font().pointSize(), 8);
    EXPECT_EQ(ruler.zoom(), 100);
    EXPECT_EQ(ruler.rulerKind(), rkTop);
    EXPECT_EQ(ruler.rulerUnit(), ruMM);
    EXPECT_EQ(ruler.indent(), 0);
    EXPECT_EQ(ruler.scroll(), 0);
    EXPECT_EQ(ruler.markerPosition(), -1);
    EXPECT_TRUE(ruler.windowTitle().isEmpty());
}

struct KindCase {
    const char* name;
    QSize initial;
    std::vector<TRulerKind> kinds;
    QSize expected;
};

TEST(TMCRuler, TurningTheRulerTurnsItsSize)
{
    // The table shows that setting the same kind changes nothing. Turning to left swaps width and
    // height unless the width is at most 20, as in 20 × 200 staying while 21 × 200 becomes 200 ×
    // 21. Turning back to top always swaps.
    const KindCase cases[] = {
        {"default to left", {200, 20}, {rkLeft}, {20, 200}},
        {"left and back", {200, 20}, {rkLeft, rkTop}, {200, 20}},
        {"just wider than a ruler", {21, 200}, {rkLeft}, {200, 21}},
        {"already narrow stays", {20, 200}, {rkLeft}, {20, 200}},
        {"back to top always turns", {20, 200}, {rkLeft, rkTop}, {200, 20}},
        {"top again changes nothing", {200, 20}, {rkTop}, {200, 20}},
        {"left again changes nothing", {300, 40}, {rkLeft, rkLeft}, {40, 300}},
    };
    for (const auto& c : cases) {
        TMCRuler ruler;
        ruler.resize(c.initial);
        for (const TRulerKind kind : c.kinds)
            ruler.setRulerKind(kind);
        EXPECT_EQ(ruler.size(), c.expected) << c.name;
        EXPECT_EQ(ruler.rulerKind(), c.kinds.back()) << c.name;
    }
}

struct WriteCase {
    const char* name;
    std::function<void(TMCRuler&)> writeCurrent;
    std::function<void(TMCRuler&)> writeNew;
    std::function<bool(const TMCRuler&)> holdsNew;
};

TEST(TMCRuler, RepaintsOnlyWhenAPropertyChanges)
{
    const WriteCase cases[] = {
        {"zoom", [](TMCRuler& r) { r.setZoom(100); }, [](TMCRuler& r) { r.setZoom(150); },
         [](const TMCRuler& r) { return r.zoom() == 150; }},
        {"kind", [](TMCRuler& r) { r.setRulerKind(rkTop); }, [](TMCRuler& r) { r.setRulerKind(rkLeft); },
         [](const TMCRuler& r) { return r.rulerKind() == rkLeft; }},
        {"unit", [](TMCRuler& r) { r.setRulerUnit(ruMM); }, [](TMCRuler& r) { r.setRulerUnit(ruInch); },
         [](const TMCRuler& r) { return r.rulerUnit() == ruInch; }},
        {"indent", [](TMCRuler& r) { r.setIndent(0); }, [](TMCRuler& r) { r.setIndent(12); },
         [](const TMCRuler& r) { return r.indent() == 12; }},
        {"scroll", [](TMCRuler& r) { r.setScroll(0); }, [](TMCRuler& r) { r.setScroll(-7); },
         [](const TMCRuler& r) { return r.scroll() == -7; }},
        {"marker", [](TMCRuler& r) { r.MoveMarker(-1); }, [](TMCRuler& r) { r.MoveMarker(40); },
         [](const TMCRuler& r) { return r.markerPosition() == 40; }},
    };
    for (const auto& c : cases) {
        CountingRuler ruler;
        showAndSettle(ruler);

        // Writing the value the ruler already holds must not schedule a paint.
        c.writeCurrent(ruler);
        settle();
        EXPECT_EQ(ruler.paints, 0) << c.name << ": unchanged value repainted";

        c.writeNew(ruler);
        // Checked before settling: the setter stores the value at once, and only the repaint is
        // deferred.
        EXPECT_TRUE(c.holdsNew(ruler)) << c.name;
        settle();
        EXPECT_GT(ruler.paints, 0) << c.name << ": changed value not repainted";

        // Reset so the repeated write below is judged on its own.
        ruler.paints = 0;
        c.writeNew(ruler);
        settle();
        EXPECT_EQ(ruler.paints, 0) << c.name << ": second identical write repainted";
    }
}

TEST(TMCRuler, MarkerIgnoresNegativePositions)
{
    CountingRuler ruler;
    showAndSettle(ruler);

    // A negative position other than -1 is ignored outright, with no store and no paint.
    ruler.MoveMarker(-5);
    settle();
    EXPECT_EQ(ruler.markerPosition(), -1);
    EXPECT_EQ(ruler.paints, 0);

    ruler.MoveMarker(30);
    // -1 is also ignored once a marker is placed, so it cannot be used to clear the marker; 0 is a
    // valid position.
    ruler.MoveMarker(-1);
    EXPECT_EQ(ruler.markerPosition(), 30);
    ruler.MoveMarker(0);
    EXPECT_EQ(ruler.markerPosition(), 0);
}

// ---------------------------------------------------------------------------
// Rendering

QImage renderShown(TMCRuler& ruler)
{
    ruler.show();
    settle();
    // Grabbing after the shown ruler has settled captures what paintEvent drew.
    return ruler.grab().toImage();
}

const QRgb black = QColor(Qt::black).rgb();
const QRgb blue = QColor(Qt::blue).rgb();

QRgb background(const TMCRuler& ruler)
{
    // The unpainted panel colour that expectTick and the gap checks compare against.
    return ruler.palette().color(QPalette::Window).rgb();
}

// Checks a tick running across the ruler at `position`, drawn from `start`
// to the inner edge with nothing just outside it.
void expectTick(const QImage& image, bool horizontal, int position, int start, QRgb outside,
                const std::string& what)
{
    // Depth is the ruler's thickness, for example 20 rows for a top ruler. Every pixel from start
    // up to the inner edge must be black, and the one just before start must show outside.
    const int depth = horizontal ? image.height() : image.width();
    auto at = [&](int across) { return horizontal ? image.pixel(position, across) : image.pixel(across, position); };
    for (int across = start; across < depth; ++across)
        EXPECT_EQ(at(across), black) << what << ": gap " << across << " px in";
    EXPECT_EQ(at(start - 1), outside) << what << ": starts before " << start;
}

TEST(TMCRulerRendering, HorizontalTicksRunDownToTheBottom)
{
    TMCRuler ruler;
    const QImage image = renderShown(ruler);
    ASSERT_EQ(image.size(), QSize(200, 20));
    const QRgb panel = background(ruler);

    // The long ticks at 0 and 38 start 5 px in, and the 8 mm short tick, 4 × 7.56 ≈ 30, starts 12
    // px in.
    expectTick(image, true, 0, 5, panel, "0 cm");
    expectTick(image, true, 38, 5, panel, "1 cm");
    expectTick(image, true, 30, 12, panel, "8 mm");
    // Between graduations only the panel shows.
    EXPECT_EQ(image.pixel(34, 5), panel);
    EXPECT_EQ(image.pixel(34, 19), panel);

    // The centimetre number sits just right of its tick.
    bool numberDrawn = false;
    // The number 1 for the centimetre at 38 is looked for in columns 40 to 44, rows 2 to 15; any
    // non-panel pixel counts as drawn.
    for (int x = 40; x < 45; ++x)
        for (int y = 2; y < 16; ++y)
            if (image.pixel(x, y) != panel)
                numberDrawn = true;
    EXPECT_TRUE(numberDrawn);

    // The marker is still at -1, so no pixel may be the marker's blue.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ASSERT_NE(image.pixel(x, y), blue) << "marker drawn before it was placed, at " << x << ", " << y;
}

TEST(TMCRulerRendering, MiddleTicksAtHigherZoom)
{
    TMCRuler ruler;
    ruler.setZoom(150);
    const QImage image = renderShown(ruler);
    // At 150 % a millimetre is about 5.67 px, so 5 mm ≈ 28.3 rounds to 28, the half-centimetre
    // middle tick starting 8 px in.
    expectTick(image, true, 28, 8, background(ruler), "5 mm");
}

TEST(TMCRulerRendering, VerticalTicksRunRightToTheEdge)
{
    TMCRuler ruler;
    ruler.setRulerKind(rkLeft);
    const QImage image = renderShown(ruler);
    ASSERT_EQ(image.size(), QSize(20, 200));
    const QRgb panel = background(ruler);

    expectTick(image, false, 38, 5, panel, "1 cm");
    expectTick(image, false, 30, 12, panel, "8 mm");
}

struct MarkerCase {
    const char* name;
    TRulerKind kind;
    int indent;
    int marker;
    int expectedAt;
};

TEST(TMCRulerRendering, MarkerIsABlueLineAcrossTheRuler)
{
    // The marker is placed relative to the indent, so expectedAt is indent + marker, for example
    // 10 + 50 = 60.
    const MarkerCase cases[] = {
        {"top", rkTop, 0, 50, 50},
        {"top with indent", rkTop, 10, 50, 60},
        {"left with indent", rkLeft, 10, 50, 60},
        {"on the origin", rkTop, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TMCRuler ruler;
        ruler.setRulerKind(c.kind);
        ruler.setIndent(c.indent);
        ruler.MoveMarker(c.marker);
        const QImage image = renderShown(ruler);
        const bool horizontal = c.kind == rkTop;
        const int depth = horizontal ? image.height() : image.width();
        const int length = horizontal ? image.width() : image.height();
        for (int along = 0; along < length; ++along) {
            for (int across = 0; across < depth; ++across) {
                const QRgb pixel = horizontal ? image.pixel(along, across) : image.pixel(across, along);
                // The marker's column must be blue across the whole depth, and no other pixel may
                // be blue.
                if (along == c.expectedAt)
                    EXPECT_EQ(pixel, blue) << c.name << ": marker gap " << across << " px in";
                else
                    EXPECT_NE(pixel, blue) << c.name << ": blue at " << along << ", " << across;
            }
        }
    }
}

TEST(TMCRulerRendering, MovingTheMarkerLeavesOneLine)
{
    TMCRuler ruler;
    ruler.MoveMarker(50);
    // Painted once at 50 before moving, so the check below also shows the old line was not left
    // behind.
    renderShown(ruler);
    ruler.MoveMarker(70);
    const QImage image = renderShown(ruler);
    int blueColumns = 0;
    // Row 10 crosses the middle of the 20 px ruler, where both marker lines would pass.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 10) == blue)
            ++blueColumns;
    EXPECT_EQ(blueColumns, 1);
    EXPECT_EQ(image.pixel(70, 10), blue);
}

}  // namespace
