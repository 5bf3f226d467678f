// A polyline kept as a metafile draws, at any scale, what its points drawn
// one after another with the same round pen draw, however many points lie
// on one pixel and however often the path goes over the same lines.

#include "drawing/metafile_player.h"
#include "drawing/polyline_metafile.h"
#include "tests/support/red_ink.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t margin = 20;

struct Frame {
    int left, top;
    QSize size;  // pixels at the scale drawn
};

Frame frameOf(const std::vector<QPoint>& points, qreal scale)
{
    // The box of the points grown by the margin, as the picture's frame.
    const QRect box = QPolygon(QList<QPoint>(points.begin(), points.end())).boundingRect();
    const int width = box.width() - 1 + 2 * margin, height = box.height() - 1 + 2 * margin;
    return {box.left() - margin, box.top() - margin, QSize(qRound(width * scale), qRound(height * scale))};
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The picture played over its frame, `scale` pixels to a tenth of a
// millimetre.
QImage played(const std::vector<QPoint>& points, std::int32_t penWidth, qreal scale)
{
    const Frame frame = frameOf(points, scale);
    QImage image = blank(frame.size);
    QPainter painter(&image);
    PlayWindowsMetafile(painter, PolylineMetafile(points, clRed, penWidth, margin),
                        QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// Every line from point to point, stroked one by one.
QImage stroked(const std::vector<QPoint>& points, std::int32_t penWidth, qreal scale)
{
    const Frame frame = frameOf(points, scale);
    QImage image = blank(frame.size);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-frame.left, -frame.top);
    QPen pen(Qt::red, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.drawLine(points[i - 1], points[i]);
    return image;
}

std::vector<QPoint> circle(int radius, int points)
{
    std::vector<QPoint> circle;
    for (int i = 0; i <= points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        circle.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                            static_cast<int>(std::lround(radius * std::sin(angle))));
    }
    return circle;
}

std::vector<QPoint> repeated(const std::vector<QPoint>& points, int times)
{
    std::vector<QPoint> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), points.begin(), points.end());
    return all;
}

// Up and down by `height` at every step of `step` across.
std::vector<QPoint> zigzag(int step, int height, int points)
{
    std::vector<QPoint> zigzag;
    for (int i = 0; i < points; ++i)
        zigzag.emplace_back(i * step, (i % 2) * height);
    return zigzag;
}

struct Case {
    const char* name;
    std::vector<QPoint> points;
    std::int32_t penWidth;
    qreal scale;  // pixels to a tenth of a millimetre
};

TEST(PolylineMetafile, DrawsAsItsLinesOneByOne)
{
    const std::vector<QPoint> star{{0, 0}, {300, 100}, {50, 250}, {150, -80}, {260, 240}, {0, 0}};
    const Case cases[] = {
        // 60,000 points a pixel apart at 600 dpi, 20 to a pixel at 96 dpi.
        {"a dense circle at 96 dpi", circle(30000, 60000), 40, 0.0378},
        {"a dense circle at 600 dpi", circle(3000, 60000), 10, 0.236},
        // Ten steps to a pixel, a pixel and a half up and down at 96 dpi.
        {"a fine zigzag", zigzag(3, 40, 20000), 20, 0.0378},
        {"a star drawn 1,000 times over", repeated(star, 1000), 12, 1.18},
        {"a star gone back along itself", {star[0], star[1], star[2], star[1], star[0], star[1], star[2], star[3]}, 8,
         1.18},
        {"three lines", {{0, 0}, {500, 100}, {200, 300}, {20, 200}}, 5, 1.18},
    };
    for (const Case& c : cases) {
        const QImage picture = played(c.points, c.penWidth, c.scale);
        const QImage expected = stroked(c.points, c.penWidth, c.scale);
        const RedInkComparison ink = CompareRedInk(expected, picture);
        EXPECT_GT(ink.Inked, 500) << c.name;
        EXPECT_EQ(ink.Unmatched, 0) << c.name << ": " << ink.Unmatched << " of " << ink.Inked;
    }
}

// Lines the points go over again are kept once: a path traced a thousand
// times takes the room of one tracing.
TEST(PolylineMetafile, KeepsEachLineOnce)
{
    const std::vector<QPoint> star{{0, 0}, {300, 100}, {50, 250}, {150, -80}, {260, 240}, {0, 0}};
    EXPECT_EQ(PolylineMetafile(repeated(star, 1000), clRed, 5, margin).size(),
              PolylineMetafile(star, clRed, 5, margin).size());
}

// A device that keeps every path drawn on it, and the pen it was drawn with.
class StrokedPaths : public QPaintDevice {
public:
    struct Stroke {
        QPainterPath Path;
        QPen Pen;
    };
    std::vector<Stroke> Strokes;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: case PdmHeight: return 2000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(StrokedPaths& device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath& path) override { device_.Strokes.push_back({path, painter()->pen()}); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

    private:
        StrokedPaths& device_;
    };
    mutable Engine engine_{*this};
};

// A long polyline is stroked in short pieces, each from where the last
// ended, when its pen draws the lines alike either way: solid, and round
// where lines meet and end, or a hairline. Every device then draws it, and
// whatever reads a printed file rasterises it, in time linear in its lines.
// A dashed or square-ended pen strokes the whole path at once, as the
// pieces would show where they meet.
TEST(PolylineMetafile, ALongPolylineIsStrokedInShortPiecesWhereThatDrawsAlike)
{
    const std::vector<QPoint> points = zigzag(10, 40, 1000);
    // The pen record follows the header: its style at byte 100, its width at
    // byte 104.
    const auto withPen = [&](std::uint32_t style, std::int32_t width) {
        QByteArray bytes = PolylineMetafile(points, clRed, width, margin);
        qToLittleEndian(style, bytes.data() + 100);
        return bytes;
    };
    struct Row {
        const char* name;
        QByteArray picture;
        bool inPieces;
    };
    const Row rows[] = {
        {"round pen", withPen(0, 20), true},
        {"hairline", withPen(0, 0), true},
        {"dashed hairline", withPen(1, 0), false},
        {"flat ends", withPen(0x10200, 20), false},
        {"mitred corners", withPen(0x12000, 20), false},
    };
    for (const Row& row : rows) {
        StrokedPaths device;
        {
            QPainter painter(&device);
            const Frame frame = frameOf(points, 1);
            PlayWindowsMetafile(painter, row.picture, QRectF(QPointF(0, 0), QSizeF(frame.size)));
        }
        ASSERT_FALSE(device.Strokes.empty()) << row.name;
        if (!row.inPieces) {
            EXPECT_EQ(device.Strokes.size(), 1u) << row.name;
            EXPECT_EQ(device.Strokes.front().Path.elementCount(), 1000) << row.name;
            continue;
        }
        int lines = 0;
        for (std::size_t i = 0; i < device.Strokes.size(); ++i) {
            const QPainterPath& path = device.Strokes[i].Path;
            EXPECT_LE(path.elementCount(), 33) << row.name << ", piece " << i;
            EXPECT_TRUE(path.elementAt(0).isMoveTo()) << row.name;
            if (i > 0) {
                EXPECT_EQ(QPointF(path.elementAt(0)), device.Strokes[i - 1].Path.currentPosition()) << row.name;
            }
            lines += path.elementCount() - 1;
        }
        EXPECT_EQ(lines, 999) << row.name;
    }
}

}  // namespace
