#pragma once

// Images that stand in for the devices pages are drawn on, and probes that
// read them back.

#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "drawing/page_preview.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

#include <functional>
#include <ostream>
#include <vector>

// A device resolution and the printer offset pages are drawn with.
struct Device {
    int dpi;
    QPoint offset;
};

inline void PrintTo(const Device& d, std::ostream* out)
{
    *out << d.dpi << " dpi, offset (" << d.offset.x() << ", " << d.offset.y() << ')';
}

// A white image of `width` x `height` pixels that reports `dpi` pixels per
// inch, as a printer of that resolution would.
inline QImage PageImage(int dpi, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const auto dotsPerMeter = platform::roundHalfEvenToInt(dpi / 0.0254L);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

inline QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

inline QColor At(const QImage& image, QPoint point)
{
    return image.pixelColor(point);
}

// Smallest rectangle holding every pixel that `matches`; null when none does.
inline QRect Extent(const QImage& image, const std::function<bool(const QColor&)>& matches)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// Pixels of `image` inside `area` that `matches`.
inline int Count(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& matches)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (matches(image.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

inline bool IsInk(const QColor& color)
{
    return color != QColor(Qt::white);
}

// Text is smoothed at its edges; its inner pixels come out nearly black.
inline bool IsDark(const QColor& color)
{
    return color.red() < 96 && color.green() < 96 && color.blue() < 96;
}

inline std::function<bool(const QColor&)> Is(QColor wanted)
{
    return [wanted](const QColor& color) { return color == wanted; };
}

// A straight line of a figure on a label, in millimetres from the label's
// corner: across (horizontal) at `at` down, running from `from` to `to`
// across; otherwise upright at `at` across, running down.
struct LabelLine {
    QString what;
    bool across;
    long double at;
    long double from, to;
};

// The sides of a frame fitted to a label `width` x `height` mm.
inline std::vector<LabelLine> FrameSides(long double width, long double height)
{
    return {
        {QStringLiteral("frame top"), true, 0, 0, width},
        {QStringLiteral("frame bottom"), true, height, 0, width},
        {QStringLiteral("frame left"), false, 0, 0, height},
        {QStringLiteral("frame right"), false, width, 0, height},
    };
}

// Where a page lies on an image of it: the pixel of the page's top-left
// corner and the pixels to a millimetre across and down.
struct PageOnImage {
    QPointF origin;
    QPointF pixelsPerMM;
};

// Where the page shown by `preview` lies on the image of its page image
// widget: its picture, a frame of whole screen pixels, stretched over the
// paper.
inline PageOnImage ShownPage(TmcPreview& preview)
{
    const QRect paper = preview.PageImage().PaperRect();
    const TmcMetafile& picture = preview.CurrentPage()->Metafile();
    const double pixelsPerMM = platform::ScreenMetrics::pixelsPerInch() / 25.4;
    return {paper.topLeft(), QPointF(pixelsPerMM * paper.width() / picture.Width,
                                     pixelsPerMM * paper.height() / picture.Height)};
}

// The `lines` of the label whose corner lies at `corner` (millimetres on
// the page) that `image` lacks: dark pixels are looked for within `slack`
// pixels of the middle of each line.
inline QStringList MissingLines(const QImage& image, const PageOnImage& page, QPointF corner,
                                const std::vector<LabelLine>& lines, int slack)
{
    QStringList missing;
    for (const LabelLine& line : lines) {
        const double along = static_cast<double>(line.from + line.to) / 2;
        const double at = static_cast<double>(line.at);
        const double x = corner.x() + (line.across ? along : at);
        const double y = corner.y() + (line.across ? at : along);
        const QPoint middle(qRound(page.origin.x() + x * page.pixelsPerMM.x()),
                            qRound(page.origin.y() + y * page.pixelsPerMM.y()));
        const QRect probe(middle - QPoint(slack, slack), QSize(2 * slack + 1, 2 * slack + 1));
        if (Count(image, probe, IsDark) == 0)
            missing << line.what;
    }
    return missing;
}

// A preview that shows page macros as the page number and keeps its zoom and
// print state as set.
class FakePreview : public TmcPreviewHost {
public:
    int zoom = 100;
    std::uint8_t printingState = 0;
    int imagePrintMode = 0;

    int Zoom() const override { return zoom; }
    QString ExpandPageMacros(const QString& text, int pageNumber) const override
    {
        return QString(text).replace(QStringLiteral("{PAGE}"), QString::number(pageNumber));
    }
    std::uint8_t PrintingState() const override { return printingState; }
    int ImagePrintMode() const override { return imagePrintMode; }
};

// A device that keeps the text drawn on it instead of pixels: each run of
// text with the point its baseline starts at (in device pixels), its colour
// and the turn it was drawn with. Lines that are not drawn at all leave
// nothing here, whatever their glyphs look like.
class TextSpyEngine : public QPaintEngine {
public:
    struct Run {
        QString text;
        QPointF baseline;
        QColor color;
        QTransform transform;
    };
    std::vector<Run> runs;

    TextSpyEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            color_ = state.pen().color();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        runs.push_back({item.text(), transform_.map(point), color_, transform_});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
    QColor color_;
};

class TextSpyDevice : public QPaintDevice {
public:
    explicit TextSpyDevice(int dpi) : dpi_(dpi) {}
    ~TextSpyDevice() override = default;

    const std::vector<TextSpyEngine::Run>& Runs() const { return engine_.runs; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 20000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 20000 * 254 / (dpi_ * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int dpi_;
    mutable TextSpyEngine engine_;
};
