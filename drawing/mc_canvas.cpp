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
void Place(Object& object, const TmcUnitsRect& box)
{
    object.Left = ToHundredths(box.Units, box.X1);
    object.Top = ToHundredths(box.Units, box.Y1);
    object.Right = ToHundredths(box.Units, box.X2);
    object.Bottom = ToHundredths(box.Units, box.Y2);
}

// A line of class Line between the corners of `ends`, in the canvas's pen
// and pen width.
template <typename Line>
std::unique_ptr<Line> NewLine(const TmcCanvas& canvas, const TmcUnitsRect& ends)
{
    auto line = std::make_unique<Line>();
    Place(*line, ends);
    line->Pen = PenRecord(canvas.Pen);
    line->PenWidth = canvas.PenWidth;
    return line;
}

// A figure of class Shape over `box`, in the canvas's brush, pen and pen
// width.
template <typename Shape>
std::unique_ptr<Shape> NewShape(const TmcCanvas& canvas, const TmcUnitsRect& box)
{
    auto shape = std::make_unique<Shape>();
    Place(*shape, box);
    shape->Brush = BrushRecord(canvas.Brush);
    shape->Pen = PenRecord(canvas.Pen);
    shape->PenWidth = canvas.PenWidth;
    return shape;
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
    LineFitter fitter(measurer, font, width);
    for (;;) {
        const qsizetype fits = fitter.FitLength(rest);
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

void TmcCanvas::Record(std::unique_ptr<TmcBaseObject> object, const TmcCellClip& clip, bool yield)
{
    object->LabelClip = clip.Label;
    object->HoleClip = clip.Hole;
    sink_.AddToCurrentPage(std::move(object));
    // Large pages record thousands of these; letting events through keeps
    // the window painting and the generation's abort button working.
    if (yield && QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    sink_.CanvasChanged(*this);
}

// ---- Figures ---------------------------------------------------------------

void TmcCanvas::Ellipse(const TmcUnitsRect& box, bool guideOnly)
{
    ClippedEllipse(box, TmcCellClip(), guideOnly);
}

void TmcCanvas::ClippedEllipse(const TmcUnitsRect& box, const TmcCellClip& clip, bool guideOnly)
{
    auto shape = NewShape<TmcEllipseShape>(*this, box);
    shape->GuideOnly = guideOnly;
    Record(std::move(shape), clip);
}

void TmcCanvas::Line(const TmcUnitsRect& ends)
{
    ClippedLine(ends, TmcCellClip());
}

void TmcCanvas::ClippedLine(const TmcUnitsRect& ends, const TmcCellClip& clip)
{
    Record(NewLine<TmcLineObject>(*this, ends), clip);
}

void TmcCanvas::ClippedArrow(const TmcUnitsRect& ends, const TmcArrowHead& start, const TmcArrowHead& end,
                             std::uint8_t direction, const TmcCellClip& clip)
{
    auto arrow = NewLine<TmcArrowObject>(*this, ends);
    arrow->StartStyle = start.Style;
    arrow->StartSize.Value = ToHundredths(ends.Units, start.Size);
    arrow->EndStyle = end.Style;
    arrow->EndSize.Value = ToHundredths(ends.Units, end.Size);
    arrow->Direction = direction;
    Record(std::move(arrow), clip);
}

void TmcCanvas::ClippedRectangle(const TmcUnitsRect& box, const TmcCellClip& clip)
{
    Record(NewShape<TmcRectangleShape>(*this, box), clip, true);
}

void TmcCanvas::RoundRect(const TmcUnitsRect& box, long double cornerWidth, long double cornerHeight,
                          bool guideOnly)
{
    ClippedRoundRect(box, cornerWidth, cornerHeight, TmcCellClip(), guideOnly);
}

void TmcCanvas::ClippedRoundRect(const TmcUnitsRect& box, long double cornerWidth, long double cornerHeight,
                                 const TmcCellClip& clip, bool guideOnly)
{
    auto shape = NewShape<TmcRoundRectShape>(*this, box);
    shape->GuideOnly = guideOnly;
    shape->CornerWidth = ToHundredths(box.Units, cornerWidth);
    shape->CornerHeight = ToHundredths(box.Units, cornerHeight);
    Record(std::move(shape), clip);
}

void TmcCanvas::ClippedGradRect(const TmcUnitsRect& box, const TmcGradient& gradient, const TmcCellClip& clip)
{
    auto shape = NewShape<TmcGradRectShape>(*this, box);
    shape->StartColor = gradient.StartColor;
    shape->EndColor = gradient.EndColor;
    shape->Direction = gradient.Direction;
    shape->Precision = gradient.Precision;
    shape->ShowFrame = gradient.ShowFrame;
    Record(std::move(shape), clip, true);
}

void TmcCanvas::ClippedTable(const TmcTableList& lines, const TmcUnitsRect& box, const TmcCellClip& clip)
{
    auto shape = NewShape<TmcTableShape>(*this, box);
    // Every row and column with its size, fixed flag and colour: the page
    // keeps its own copy, so later edits of the table leave it alone.
    shape->Lines = lines;
    Record(std::move(shape), clip, true);
}

void TmcCanvas::ClippedZipBarcode(const TmcPostalBars& bars, long double x1, long double y1, long double x2,
                                  long double y2, const TmcCellClip& clip)
{
    auto barcode = NewShape<TmcZipBarcode>(*this, {muMM, x1, y1, x2, y2});
    // The bars draw with pens of their own colours and no width: the
    // canvas's pen width is not theirs to keep.
    barcode->PenWidth = 0;
    barcode->Bars = bars.Bars;
    barcode->BarColor = bars.BarColor;
    barcode->BackColor = bars.BackColor;
    barcode->Transparent = bars.Transparent;
    Record(std::move(barcode), clip);
}

// ---- Pictures --------------------------------------------------------------

void TmcCanvas::StretchDraw(const TmcCanvasGraphic& graphic, const TmcUnitsRect& box, bool guideOnly)
{
    ClippedStretchDraw(graphic, box, TmcCellClip(), guideOnly);
}

void TmcCanvas::ClippedStretchDraw(const TmcCanvasGraphic& graphic, const TmcUnitsRect& box,
                                   const TmcCellClip& clip, bool guideOnly)
{
    auto object = std::make_unique<TmcGraphicObject>();
    Place(*object, box);
    object->GuideOnly = guideOnly;
    // The page outlives the caller's picture, which is often a barcode
    // redrawn for the next label: the page gets pixels or a recording of its own.
    if (const auto* image = std::get_if<QImage>(&graphic)) {
        object->Picture = image->copy();
    } else if (const auto* metafile = std::get_if<TmcMetafile>(&graphic)) {
        object->Picture = metafile->Copy();
    } else if (const auto* windows = std::get_if<TmcWindowsMetafile>(&graphic)) {
        object->Picture = *windows;  // its bytes are shared, never changed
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
    Record(std::move(object), clip);
}

// ---- Text ------------------------------------------------------------------

void TmcCanvas::TextOut(const QString& text, std::uint8_t units, long double x, long double y)
{
    auto object = std::make_unique<TmcTextObject>();
    object->Left = ToHundredths(units, x);
    object->Top = ToHundredths(units, y);
    object->Brush = BrushRecord(Brush);
    object->Font = Font;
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

template <typename Text>
std::unique_ptr<Text> TmcCanvas::NewText(const QString& text, const TmcUnitsRect& box) const
{
    auto object = std::make_unique<Text>();
    object->Left = ToHundredths(box.Units, box.X1);
    object->Top = ToHundredths(box.Units, box.Y1);
    object->Right = ToHundredths(box.Units, box.X2);
    object->Text = text;
    if (text.isEmpty())
        object->Bottom = object->Top;
    // A bottom at or above the page's top edge is no bottom: the text's
    // own bottom is taken, as for none given.
    if (box.Y2 > 0)
        object->Bottom = ToHundredths(box.Units, box.Y2);
    object->Brush = BrushRecord(Brush);
    object->Font = Font;
    object->Pen = PenRecord(Pen);
    object->PageNumber = sink_.CurrentPageNumber();
    return object;
}

std::unique_ptr<TmcTextBoxObject> TmcCanvas::NewTextBox(const QString& text, std::uint8_t alignment,
                                                        const TmcUnitsRect& box) const
{
    auto textBox = NewText<TmcTextBoxObject>(text, box);
    // An empty box still takes a line, so rows of a report keep their
    // height.
    if (text.isEmpty())
        textBox->Text = QStringLiteral(" ");
    textBox->Alignment = alignment;
    return textBox;
}

long double TmcCanvas::TextBox(const QString& text, std::uint8_t alignment, const TmcUnitsRect& box, bool add)
{
    const bool bottomGiven = box.Y2 > 0;
    std::unique_ptr<TmcTextBoxObject> textBox = NewTextBox(text, alignment, box);
    textBox->WordWrap = true;
    // A report's value is never cut inside a word: its lines break at blanks
    // as they are measured below, and a word wider than its column is
    // narrowed to it.
    textBox->WordWrapGubun = 1;
    textBox->WholeWords = true;

    // The measured bottom is compared and recorded in hundredths of a
    // millimetre, like the box's own bottom; a pixel count taken for a
    // length would push every box far below its text.
    const std::int32_t textBottom = MeasuredTextBottom(textBox->Text, textBox->Left, textBox->Top, textBox->Right);
    if (!bottomGiven || textBottom > textBox->Bottom)
        textBox->Bottom = textBottom;
    const long double height = InUnits(textBottom - textBox->Top, box.Units);

    // The object goes to the page complete, so whoever redraws on the
    // change sees its final bottom.
    if (add)
        Record(std::move(textBox));
    return height;
}

long double TmcCanvas::ClippedTextBox(const QString& text, std::uint8_t alignment, const TmcUnitsRect& box,
                                      const TmcTextLayout& layout, bool add, const TmcCellClip& clip)
{
    const bool bottomGiven = box.Y2 > 0;
    std::unique_ptr<TmcTextBoxObject> textBox = NewTextBox(text, alignment, box);
    textBox->Layout = layout.Layout;
    textBox->WordWrap = layout.WordWrap;
    textBox->WordWrapGubun = layout.WordWrapGubun;
    textBox->WordWrapBase = layout.WordWrapBase;
    textBox->RowDist = layout.RowDist;

    // A label's box is the label's business: a given bottom stays, and text
    // beyond it is cut when the page is drawn.
    const std::int32_t textBottom = MeasuredTextBottom(textBox->Text, textBox->Left, textBox->Top, textBox->Right);
    if (!bottomGiven)
        textBox->Bottom = textBottom;
    const long double height = InUnits(textBottom - textBox->Top, box.Units);

    if (add)
        Record(std::move(textBox), clip);
    return height;
}

void TmcCanvas::ClippedWordArt(const QString& text, const WordArtStyle& style, const TmcUnitsRect& box,
                               const TmcCellClip& clip)
{
    auto art = NewText<TmcWordArtObject>(text, box);
    art->WordartType = style.Type;
    art->Angle = style.Angle;
    art->RotateAngle = style.RotateAngle;
    art->ArcDirection = style.ArcDirection;
    art->ShowShadow = style.ShowShadow;
    art->ShadowColor = style.ShadowColor;
    art->ShadowAngle = style.ShadowAngle;
    art->ShadowDistance = style.ShadowDistance;
    art->Shadow3D = style.Shadow3D;
    art->Shadow3DColor = style.Shadow3DColor;
    art->Total3DStep = style.Total3DStep;
    Record(std::move(art), clip);
}

TmcUnits TmcCanvas::TextHeight(const QString&) const
{
    // A line is as high as the font's tallest glyphs reach, whatever the
    // text, so the page macros the text may hold need not be filled in.
    const int ppi = platform::ScreenMetrics::pixelsPerInch();
    const QFont font = platform::toQFont(Font, Font.Size, ppi);
    return TmcUnits::FromHundredths(PixelsToHundredths(TextMeasurer::current().TextHeight(font), ppi));
}
