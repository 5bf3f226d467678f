#include "mc_canvas.h"

#include "page_objects.h"
#include "page_sink.h"
#include "text_measurer.h"
#include "text_wrap.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringView>

#include <algorithm>

namespace {

TmcBrushRec BrushRecord(const TBrush& brush)
{
    return {brush.Color, brush.Style};
}

TmcPenRec PenRecord(const TPen& pen)
{
    return {pen.Color, pen.Style, pen.Width};
}

template <typename Object>
void Place(Object& object, std::uint8_t units, long double x1, long double y1, long double x2, long double y2)
{
    object.Left = ToHundredths(units, x1);
    object.Top = ToHundredths(units, y1);
    object.Right = ToHundredths(units, x2);
    object.Bottom = ToHundredths(units, y2);
}

void Clip(TmcBaseObject& object, const TmcClipRec& labelClip, const TmcClipRec& holeClip)
{
    object.LabelClip = labelClip;
    object.HoleClip = holeClip;
}

// Screen pixels of a page length; the product comes first so that lengths
// falling exactly on a half pixel round as halves do, not as the error of a
// division happens to push them.
int ScreenPixels(std::int32_t hundredths, int pixelsPerInch)
{
    return platform::roundHalfEvenToInt(static_cast<long double>(hundredths) * pixelsPerInch / 2540.0L);
}

std::int32_t PixelsToHundredths(int pixels, int pixelsPerInch)
{
    return static_cast<std::int32_t>(platform::roundHalfEven(static_cast<long double>(pixels) * 2540.0L / pixelsPerInch));
}

// A height in hundredths as the caller's units count it; an unknown code
// means hundredths, as it does on the way in.
long double InUnits(std::int32_t hundredths, std::uint8_t units)
{
    switch (units) {
    case muMM:
        return hundredths / 100.0L;
    case muCM:
        return hundredths / 1000.0L;
    case muInch:
        return hundredths / 2540.0L;
    default:
        return hundredths;
    }
}

// Number of lines one line of text takes when broken at blanks to `width`
// pixels. A word wider than the box is not split: it runs past the edge on a
// line of its own. The blanks at a break go with it.
int WordBrokenLineCount(QStringView line, int width, const QFont& font, const TextMeasurer& measurer)
{
    int count = 1;
    QStringView rest = line;
    for (;;) {
        const qsizetype fits = std::clamp<qsizetype>(measurer.FitLength(font, rest, width), 0, rest.size());
        if (fits == rest.size())
            return count;
        // A blank just past what fits is a break too: blanks need no room at
        // the end of a line.
        qsizetype breakAt = rest.left(fits + 1).lastIndexOf(u' ');
        const qsizetype wordStart = [&] {
            qsizetype i = 0;
            while (i < rest.size() && rest[i] == u' ')
                ++i;
            return i;
        }();
        if (breakAt < wordStart) {
            // No blank after the first word fits: the whole word stays.
            breakAt = rest.indexOf(u' ', wordStart);
            if (breakAt < 0)
                return count;
        }
        rest = rest.mid(breakAt);
        while (!rest.isEmpty() && rest.front() == u' ')
            rest = rest.mid(1);
        if (rest.isEmpty())
            return count;
        ++count;
    }
}

}  // namespace

TmcCanvas::TmcCanvas(TmcPageSink& sink) : sink_(sink)
{
    Font.Name = QStringLiteral("Arial");
    Font.Size = 14;
}

void TmcCanvas::Record(std::unique_ptr<TmcBaseObject> object, bool yield)
{
    sink_.AddToCurrentPage(std::move(object));
    // Large pages record thousands of these; letting events through keeps
    // the window painting and the generation's abort button working.
    if (yield && QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    sink_.CanvasChanged(*this);
}

// ---- Figures ---------------------------------------------------------------

void TmcCanvas::Ellipse(std::uint8_t units, bool guideOnly, long double x1, long double y1, long double x2,
                        long double y2)
{
    ClippedEllipse(units, TmcClipRec(), x1, y1, x2, y2, TmcClipRec(), guideOnly);
}

void TmcCanvas::ClippedEllipse(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                               long double x2, long double y2, const TmcClipRec& holeClip, bool guideOnly)
{
    auto shape = std::make_unique<TmcEllipseShape>();
    Place(*shape, units, x1, y1, x2, y2);
    shape->Brush = BrushRecord(Brush);
    shape->Pen = PenRecord(Pen);
    shape->PenWidth = PenWidth;
    shape->GuideOnly = guideOnly;
    Clip(*shape, labelClip, holeClip);
    Record(std::move(shape));
}

void TmcCanvas::Line(std::uint8_t units, long double x1, long double y1, long double x2, long double y2)
{
    ClippedLine(units, TmcClipRec(), x1, y1, x2, y2, TmcClipRec());
}

void TmcCanvas::ClippedLine(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                            long double x2, long double y2, const TmcClipRec& holeClip)
{
    auto line = std::make_unique<TmcLineObject>();
    Place(*line, units, x1, y1, x2, y2);
    line->Pen = PenRecord(Pen);
    line->PenWidth = PenWidth;
    Clip(*line, labelClip, holeClip);
    Record(std::move(line));
}

void TmcCanvas::ClippedArrow(std::uint8_t units, std::uint8_t startStyle, long double x1, long double y1,
                             long double x2, long double y2, long double startSize, std::uint8_t endStyle,
                             long double endSize, std::uint8_t direction, const TmcClipRec& labelClip,
                             const TmcClipRec& holeClip)
{
    auto arrow = std::make_unique<TmcArrowObject>();
    Place(*arrow, units, x1, y1, x2, y2);
    arrow->Pen = PenRecord(Pen);
    arrow->PenWidth = PenWidth;
    arrow->StartStyle = startStyle;
    arrow->StartSize.Value = ToHundredths(units, startSize);
    arrow->EndStyle = endStyle;
    arrow->EndSize.Value = ToHundredths(units, endSize);
    arrow->Direction = direction;
    Clip(*arrow, labelClip, holeClip);
    Record(std::move(arrow));
}

void TmcCanvas::ClippedRectangle(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                                 long double x2, long double y2, const TmcClipRec& holeClip)
{
    auto shape = std::make_unique<TmcRectangleShape>();
    Place(*shape, units, x1, y1, x2, y2);
    shape->Brush = BrushRecord(Brush);
    shape->Pen = PenRecord(Pen);
    shape->PenWidth = PenWidth;
    Clip(*shape, labelClip, holeClip);
    Record(std::move(shape), true);
}

void TmcCanvas::RoundRect(std::uint8_t units, bool guideOnly, long double x1, long double y1, long double x2,
                          long double y2, long double cornerWidth, long double cornerHeight)
{
    ClippedRoundRect(units, TmcClipRec(), x1, y1, x2, y2, cornerWidth, cornerHeight, TmcClipRec(), guideOnly);
}

void TmcCanvas::ClippedRoundRect(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                                 long double x2, long double y2, long double cornerWidth, long double cornerHeight,
                                 const TmcClipRec& holeClip, bool guideOnly)
{
    auto shape = std::make_unique<TmcRoundRectShape>();
    Place(*shape, units, x1, y1, x2, y2);
    shape->Brush = BrushRecord(Brush);
    shape->Pen = PenRecord(Pen);
    shape->PenWidth = PenWidth;
    shape->GuideOnly = guideOnly;
    shape->CornerWidth = ToHundredths(units, cornerWidth);
    shape->CornerHeight = ToHundredths(units, cornerHeight);
    Clip(*shape, labelClip, holeClip);
    Record(std::move(shape));
}

void TmcCanvas::ClippedGradRect(std::uint8_t units, TColor startColor, long double x1, long double y1,
                                long double x2, long double y2, TColor endColor, std::uint8_t direction,
                                std::int32_t precision, bool showFrame, const TmcClipRec& labelClip,
                                const TmcClipRec& holeClip)
{
    auto shape = std::make_unique<TmcGradRectShape>();
    Place(*shape, units, x1, y1, x2, y2);
    shape->Brush = BrushRecord(Brush);
    shape->Pen = PenRecord(Pen);
    shape->PenWidth = PenWidth;
    shape->StartColor = startColor;
    shape->EndColor = endColor;
    shape->Direction = direction;
    shape->Precision = precision;
    shape->ShowFrame = showFrame;
    Clip(*shape, labelClip, holeClip);
    Record(std::move(shape), true);
}

void TmcCanvas::ClippedTable(const TmcTableList& lines, std::uint8_t units, long double x1, long double y1,
                             long double x2, long double y2, const TmcClipRec& labelClip,
                             const TmcClipRec& holeClip)
{
    auto shape = std::make_unique<TmcTableShape>();
    Place(*shape, units, x1, y1, x2, y2);
    shape->Brush = BrushRecord(Brush);
    shape->Pen = PenRecord(Pen);
    shape->PenWidth = PenWidth;
    // Every row and column with its size, fixed flag and colour: the page
    // keeps its own copy, so later edits of the table leave it alone.
    shape->Lines = lines;
    Clip(*shape, labelClip, holeClip);
    Record(std::move(shape), true);
}

void TmcCanvas::ClippedZipBarcode(const QString& bars, TColor barColor, long double x1, long double y1,
                                  long double x2, long double y2, TColor backColor, bool transparent,
                                  const TmcClipRec& labelClip, const TmcClipRec& holeClip)
{
    auto barcode = std::make_unique<TmcZipBarcode>();
    Place(*barcode, muMM, x1, y1, x2, y2);
    barcode->Brush = BrushRecord(Brush);
    barcode->Pen = PenRecord(Pen);
    barcode->Bars = bars;
    barcode->BarColor = barColor;
    barcode->BackColor = backColor;
    barcode->Transparent = transparent;
    Clip(*barcode, labelClip, holeClip);
    Record(std::move(barcode));
}

// ---- Pictures --------------------------------------------------------------

void TmcCanvas::StretchDraw(const TmcCanvasGraphic& graphic, std::uint8_t units, long double x1, long double y1,
                            long double x2, long double y2, bool guideOnly)
{
    ClippedStretchDraw(graphic, units, x1, y1, x2, y2, TmcClipRec(), TmcClipRec(), guideOnly);
}

void TmcCanvas::ClippedStretchDraw(const TmcCanvasGraphic& graphic, std::uint8_t units, long double x1,
                                   long double y1, long double x2, long double y2, const TmcClipRec& labelClip,
                                   const TmcClipRec& holeClip, bool guideOnly)
{
    auto object = std::make_unique<TmcGraphicObject>();
    Place(*object, units, x1, y1, x2, y2);
    object->GuideOnly = guideOnly;
    // The page outlives the caller's picture, which is often a barcode
    // redrawn for the next label: the page gets pixels of its own.
    if (const auto* image = std::get_if<QImage>(&graphic)) {
        object->Picture = image->copy();
    } else if (const auto* metafile = std::get_if<TmcMetafile>(&graphic)) {
        TmcMetafile copy = *metafile;
        copy.Picture.detach();
        object->Picture = std::move(copy);
    } else if (const auto* icon = std::get_if<QIcon>(&graphic)) {
        // Pages draw bitmaps and metafiles only; an icon becomes a bitmap
        // of its largest size, transparent where the icon is.
        QSize size;
        for (const QSize& available : icon->availableSizes()) {
            if (available.width() * available.height() > size.width() * size.height())
                size = available;
        }
        if (!size.isEmpty()) {
            QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
            bitmap.fill(Qt::transparent);
            QPainter painter(&bitmap);
            icon->paint(&painter, QRect(QPoint(0, 0), size));
            painter.end();
            object->Picture = std::move(bitmap);
        }
    }
    Clip(*object, labelClip, holeClip);
    Record(std::move(object));
}

// ---- Text ------------------------------------------------------------------

void TmcCanvas::TextOut(const QString& text, std::uint8_t units, long double x, long double y)
{
    auto object = std::make_unique<TmcTextObject>();
    object->Left = ToHundredths(units, x);
    object->Top = ToHundredths(units, y);
    object->Brush = BrushRecord(Brush);
    object->Font = FontToRecord(Font);
    object->Text = text;
    object->PageNumber = sink_.CurrentPageNumber();
    Record(std::move(object));
}

std::int32_t TmcCanvas::MeasuredTextBottom(const QString& text, std::int32_t left, std::int32_t top,
                                           std::int32_t right) const
{
    // Measured on the screen, in screen pixels, as the text was laid out
    // when the design was made. All calls come on the user-interface
    // thread, so nothing here needs guarding.
    const int ppi = platform::ScreenMetrics::pixelsPerInch();
    const QFont font = platform::toQFont(Font, Font.Size, ppi);
    const TextMeasurer& measurer = TextMeasurer::current();
    const int width = ScreenPixels(right, ppi) - ScreenPixels(left, ppi);
    int lines = 0;
    for (const QString& line : SplitTextLines(text))
        lines += line.isEmpty() ? 1 : WordBrokenLineCount(line, width, font, measurer);
    const int bottom = ScreenPixels(top, ppi) + lines * measurer.TextHeight(font);
    return PixelsToHundredths(bottom, ppi);
}

std::unique_ptr<TmcTextBoxObject> TmcCanvas::NewTextBox(const QString& text, std::uint8_t alignment, long double x1,
                                                        long double y1, long double x2, long double y2,
                                                        std::uint8_t units) const
{
    auto box = std::make_unique<TmcTextBoxObject>();
    box->Left = ToHundredths(units, x1);
    box->Top = ToHundredths(units, y1);
    box->Right = ToHundredths(units, x2);
    box->Text = text;
    if (text.isEmpty()) {
        // An empty box still takes a line, so rows of a report keep their
        // height.
        box->Bottom = box->Top;
        box->Text = QStringLiteral(" ");
    }
    // A bottom at or above the page's top edge is no bottom: the text's
    // own bottom is taken, as for none given.
    if (y2 > 0)
        box->Bottom = ToHundredths(units, y2);
    box->Alignment = alignment;
    box->Brush = BrushRecord(Brush);
    box->Font = FontToRecord(Font);
    box->Pen = PenRecord(Pen);
    box->PageNumber = sink_.CurrentPageNumber();
    return box;
}

long double TmcCanvas::TextBox(const QString& text, std::uint8_t alignment, long double x1, long double y1,
                               long double x2, long double y2, bool add, std::uint8_t units)
{
    const bool bottomGiven = y2 > 0;
    std::unique_ptr<TmcTextBoxObject> box = NewTextBox(text, alignment, x1, y1, x2, y2, units);
    box->WordWrap = true;

    // The measured bottom is compared and recorded in hundredths of a
    // millimetre, like the box's own bottom; a pixel count taken for a
    // length would push every box far below its text.
    const std::int32_t textBottom = MeasuredTextBottom(box->Text, box->Left, box->Top, box->Right);
    if (!bottomGiven || textBottom > box->Bottom)
        box->Bottom = textBottom;
    const long double height = InUnits(textBottom - box->Top, units);

    // The object goes to the page complete, so whoever redraws on the
    // change sees its final bottom.
    if (add)
        Record(std::move(box));
    return height;
}

long double TmcCanvas::ClippedTextBox(const QString& text, std::uint8_t alignment, long double x1, long double y1,
                                      long double x2, long double y2, std::uint8_t layout, bool wordWrap, bool add,
                                      std::uint8_t wordWrapGubun, std::int32_t wordWrapBase, long double rowDist,
                                      std::uint8_t units, const TmcClipRec& labelClip, const TmcClipRec& holeClip)
{
    const bool bottomGiven = y2 > 0;
    std::unique_ptr<TmcTextBoxObject> box = NewTextBox(text, alignment, x1, y1, x2, y2, units);
    box->Layout = layout;
    box->WordWrap = wordWrap;
    box->WordWrapGubun = wordWrapGubun;
    box->WordWrapBase = wordWrapBase;
    box->RowDist = rowDist;

    // A label's box is the label's business: a given bottom stays, and text
    // beyond it is cut when the page is drawn.
    const std::int32_t textBottom = MeasuredTextBottom(box->Text, box->Left, box->Top, box->Right);
    if (!bottomGiven)
        box->Bottom = textBottom;
    const long double height = InUnits(textBottom - box->Top, units);

    if (add) {
        Clip(*box, labelClip, holeClip);
        Record(std::move(box));
    }
    return height;
}

void TmcCanvas::ClippedWordArt(const QString& text, std::uint8_t wordartType, long double x1, long double y1,
                               long double x2, long double y2, std::int32_t angle, std::int32_t rotateAngle,
                               std::uint8_t arcDirection, bool showShadow, TColor shadowColor,
                               std::int32_t shadowAngle, long double shadowDistance, bool shadow3D,
                               TColor shadow3DColor, std::int32_t total3DStep, std::uint8_t units,
                               const TmcClipRec& labelClip, const TmcClipRec& holeClip)
{
    auto art = std::make_unique<TmcWordArtObject>();
    art->Left = ToHundredths(units, x1);
    art->Top = ToHundredths(units, y1);
    art->Right = ToHundredths(units, x2);
    if (text.isEmpty())
        art->Bottom = art->Top;
    if (y2 > 0)
        art->Bottom = ToHundredths(units, y2);
    art->Text = text;
    art->PageNumber = sink_.CurrentPageNumber();
    art->Brush = BrushRecord(Brush);
    art->Font = FontToRecord(Font);
    art->Pen = PenRecord(Pen);
    art->WordartType = wordartType;
    art->Angle = angle;
    art->RotateAngle = rotateAngle;
    art->ArcDirection = arcDirection;
    art->ShowShadow = showShadow;
    art->ShadowColor = shadowColor;
    art->ShadowAngle = shadowAngle;
    art->ShadowDistance = shadowDistance;
    art->Shadow3D = shadow3D;
    art->Shadow3DColor = shadow3DColor;
    art->Total3DStep = total3DStep;
    Clip(*art, labelClip, holeClip);
    Record(std::move(art));
}

TmcUnits TmcCanvas::TextHeight(const QString&) const
{
    // A line is as high as the font's tallest glyphs reach, whatever the
    // text, so the page macros the text may hold need not be filled in.
    const int ppi = platform::ScreenMetrics::pixelsPerInch();
    const QFont font = platform::toQFont(Font, Font.Size, ppi);
    return TmcUnits::FromHundredths(PixelsToHundredths(TextMeasurer::current().TextHeight(font), ppi));
}
