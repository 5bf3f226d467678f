/*
 * Implements the common text object: it keeps the caption, font and layout settings, wraps the
 * display text into displayLines_ by the object's width in millimetres, and derives the automatic
 * height from those lines. WrapLines fills displayLines_, and BlockHeight, Paint and DrawTo only
 * read it, so every change that alters the lines wraps first and adjusts the height after. While a
 * record is being read, loading_ holds the height back until Loaded. Paint draws at the screen
 * zoom, DrawTo draws at a thumbnail scale, and PrintTextBox records a clipped text box on the page
 * canvas.
 */
#include "mc_custom_label.h"

#include "mc_canvas.h"
#include "text_measurer.h"
#include "text_wrap.h"

#include "platform/pen_brush.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>

namespace {

// Text-border setting that draws the whole frame instead of corner marks.
constexpr int wholeFrameLength = 999;

// Corner marks of the text area: at each corner one horizontal and one
// vertical run of pixels along the client edges, starting at the corner.
void drawCornerMarks(QPainter& painter, int width, int height, const TextBorderStyle& border)
{
    // An empty or negative client area draws no marks.
    if (width <= 0 || height <= 0)
        return;
    const int length = border.Length;
    // A length of 999, or one reaching the width, spans the whole edge. For example, width 70 and
    // length 5 mark x 0..4 and 65..69, while 999 gives runs 0..68 and 1..69, which together cover
    // the full top and bottom edges.
    const int across = length == wholeFrameLength || length >= width ? width - 1 : length;
    const int down = length == wholeFrameLength || length >= height ? height - 1 : length;
    const QColor color = platform::toQColor(border.Color);
    const int right = width - 1, bottom = height - 1;
    // A zero or negative length draws no horizontal runs, and the vertical runs below follow the
    // same rule.
    if (across > 0) {
        painter.fillRect(QRect(0, 0, across, 1), color);
        painter.fillRect(QRect(right - across + 1, 0, across, 1), color);
        painter.fillRect(QRect(0, bottom, across, 1), color);
        painter.fillRect(QRect(right - across + 1, bottom, across, 1), color);
    }
    if (down > 0) {
        painter.fillRect(QRect(0, 0, 1, down), color);
        painter.fillRect(QRect(right, 0, 1, down), color);
        painter.fillRect(QRect(0, bottom - down + 1, 1, down), color);
        painter.fillRect(QRect(right, bottom - down + 1, 1, down), color);
    }
}

}  // namespace

TMCCustomLabel::TMCCustomLabel(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    // The background is the label's Color, painted only when the object is
    // not transparent; the brush stays clear so shape commands leave no fill.
    TBrush brush = Brush();
    brush.Style = bsClear;
    SetBrush(brush);
    // A new object starts 70 by 17 pixels at its current position.
    SetControlBounds(QRect(Left(), Top(), 70, 17));
}

QString TMCCustomLabel::GetDisplayText() const
{
    return caption_;
}

void TMCCustomLabel::SetCaption(const QString& caption)
{
    // An unchanged caption neither re-wraps nor marks the design modified.
    if (caption == caption_)
        return;
    caption_ = caption;
    // Wrapping first lets the automatic height see the new lines, so the last
    // line of a text that just grew is never left below the object.
    if (Parented())
        WrapLines();
    AdjustHeight();
    if (Parented())
        Designer().SetModified(true);
    Invalidate();
}

int TMCCustomLabel::ZoomedPoints() const
{
    // Zoom is a percentage and ties round to even. Size 10 at 125 gives 12.5, which becomes 12,
    // and size 11 at 150 gives 16.5, which becomes 16.
    return platform::roundHalfEvenToInt(font_.Size * static_cast<long double>(Zoom()) / 100);
}

QFont TMCCustomLabel::ScreenFont() const
{
    return platform::toQFont(font_, ZoomedPoints(), platform::ScreenMetrics::pixelsPerInch());
}

void TMCCustomLabel::SetFont(const TFont& font)
{
    TFont storable = font;
    // The size is normalised before the comparison, so a font that stores the same as the current
    // one changes nothing and triggers no re-wrap.
    storable.Size = StorableFontSize(font.Size);
    if (storable == font_)
        return;
    font_ = storable;
    FontChanged();
}

void TMCCustomLabel::SetFontName(const QString& name)
{
    // Each single-field setter copies the whole font and goes through SetFont, so the size
    // normalisation and the no-op check apply to it as well.
    TFont font = font_;
    font.Name = name;
    SetFont(font);
}

void TMCCustomLabel::SetFontSize(int points)
{
    TFont font = font_;
    font.Size = points;
    SetFont(font);
}

void TMCCustomLabel::SetFontStyle(std::uint8_t styleBits)
{
    TFont font = font_;
    font.StyleBits = styleBits;
    SetFont(font);
}

void TMCCustomLabel::SetFontColor(TColor color)
{
    TFont font = font_;
    font.Color = color;
    SetFont(font);
}

void TMCCustomLabel::FontChanged()
{
    if (Parented())
        WrapLines();
    AdjustHeight();
    if (Parented()) {
        Designer().SetModified(true);
        // Grab handles are placed after AdjustHeight because the bounds may just have changed.
        Designer().UpdateGrabHandles(*this);
    }
    Invalidate();
}

void TMCCustomLabel::SetColor(TColor color)
{
    if (color == color_)
        return;
    // Only a repaint follows, and the design is not marked modified here.
    color_ = color;
    Invalidate();
}

void TMCCustomLabel::Changed()
{
    if (Parented())
        Designer().SetModified(true);
    Invalidate();
}

void TMCCustomLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Changed();
}

void TMCCustomLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    // When AutoSize is turned off, AdjustHeight returns at once, so the current height stays.
    AdjustHeight();
    Changed();
}

void TMCCustomLabel::SetLayout(TTextLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Changed();
}

void TMCCustomLabel::SetWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    AdjustHeight();
    Changed();
}

void TMCCustomLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Changed();
}

void TMCCustomLabel::SetRowDist(long double mm)
{
    if (mm == rowDist_)
        return;
    rowDist_ = mm;
    Changed();
}

void TMCCustomLabel::SetWordWrapGubun(bool byWord)
{
    if (byWord == wordWrapGubun_)
        return;
    wordWrapGubun_ = byWord;
    Changed();
}

void TMCCustomLabel::SetWordWrapBase(int base)
{
    if (base == wordWrapBase_)
        return;
    wordWrapBase_ = base;
    Changed();
}

void TMCCustomLabel::SetShowAccelChar(bool show)
{
    // There is no unchanged-value check, so every call repaints.
    showAccelChar_ = show;
    Invalidate();
}

void TMCCustomLabel::WrapLines()
{
    const QString text = GetDisplayText();
    // sourceLines_ keeps the unwrapped lines of the raw text; painting uses only displayLines_.
    sourceLines_ = SplitTextLines(text);
    // Broken as the page breaks them, not by the zoomed screen font, so the
    // canvas shows the printed lines at every zoom.
    displayLines_ = WrapTextInBox(text, WidthMM(), ScreenWrap(wordWrapGubun_), font_, TextMeasurer::current());
    Invalidate();
}

int TMCCustomLabel::BlockHeight() const
{
    // The line height comes from the zoomed screen font, and the row distance is turned from
    // millimetres into pixels; wordWrapBase_ decides how TextBlockHeight combines them.
    const int lineHeight = TextMeasurer::current().TextHeight(ScreenFont());
    return ::TextBlockHeight(static_cast<int>(displayLines_.size()), lineHeight, MMToPixels(rowDist_),
                             wordWrapBase_);
}

void TMCCustomLabel::AdjustHeight()
{
    // Only the height changes; the left, top and width are kept from BoundsRect.
    if (!autoSize_ || loading_)
        return;
    QRect bounds = BoundsRect();
    bounds.setHeight(BlockHeight());
    // A parented object goes through SetBoundsRect, while an unparented one gets its control
    // bounds set directly and then repaints itself.
    if (Parented()) {
        SetBoundsRect(bounds);
    } else {
        SetControlBounds(bounds);
        Invalidate();
    }
}

void TMCCustomLabel::Loaded()
{
    // loading_ must be cleared first, or AdjustHeight would return without doing anything.
    loading_ = false;
    AdjustHeight();
}

bool TMCCustomLabel::ApplyStyle(const TMCGraphic& source, int mask)
{
    const auto* label = dynamic_cast<const TMCCustomLabel*>(&source);
    // A source of another kind is ignored, yet the call still reports true.
    if (label == nullptr)
        return true;
    if (mask & 0x1)
        SetColor(label->color_);
    // The font fields are gathered into one copy and applied with a single SetFont, so there is at
    // most one re-wrap. With no font bits set, for example mask 0x1, SetFont sees an equal font
    // and returns.
    TFont font = font_;
    if (mask & 0x2)
        font.Name = label->font_.Name;
    if (mask & 0x4)
        font.Size = label->font_.Size;
    if (mask & 0x8)
        font.StyleBits = label->font_.StyleBits;
    if (mask & 0x10)
        font.Color = label->font_.Color;
    SetFont(font);
    if (mask & 0x20)
        SetAlignment(label->alignment_);
    if (mask & 0x40)
        SetLayout(label->layout_);
    if (mask & 0x80)
        SetTransparent(label->transparent_);
    if (mask & 0x100)
        SetAutoSize(label->autoSize_);
    if (mask & 0x200)
        SetWordWrap(label->wordWrap_);
    if (mask & 0x400)
        SetRowDist(label->rowDist_);
    return true;
}

void TMCCustomLabel::EndResize(int x, int y)
{
    // A locked object ignores the end of a resize entirely.
    if (Locked)
        return;
    TMCGraphic::EndResize(x, y);
    // The base resize may have changed the width, so the text is wrapped again before the height
    // is recomputed.
    WrapLines();
    AdjustHeight();
    Designer().UpdateGrabHandles(*this);
}

bool TMCCustomLabel::ResizeBy(int dx, int dy)
{
    // Returning false leaves the size unchanged.
    if (autoSize_ || Locked)
        return false;
    return TMCGraphic::ResizeBy(dx, dy);
}

void TMCCustomLabel::FitToSheet()
{
    // The label's size now comes from the sheet, not from the text; nothing
    // else needs to hear that the automatic height is off.
    autoSize_ = false;
    const LabelShape label = Designer().GetLabelShape();
    // The object covers the whole label from its origin.
    SetObjectBounds(0, 0, label.Width, label.Height);
    WrapLines();
    Designer().UpdateGrabHandles(*this);
}

TextBlockStyle TMCCustomLabel::BlockStyle(int lineHeight, int rowDistance) const
{
    TextBlockStyle style;
    style.Alignment = alignment_;
    style.ShowAccelChar = showAccelChar_;
    style.LineHeight = lineHeight;
    style.RowDistance = rowDistance;
    style.WordWrapBase = wordWrapBase_;
    return style;
}

void TMCCustomLabel::Paint(QPainter& painter) const
{
    const QRect client(0, 0, Width(), Height());
    painter.save();
    if (!transparent_)
        painter.fillRect(client, platform::toQColor(color_));

    const QFont font = ScreenFont();
    painter.setFont(font);
    painter.setPen(platform::toQColor(font_.Color));
    const int lineHeight = TextMeasurer::current().TextHeight(font);
    const int rowDistance = MMToPixels(rowDist_);
    const int block =
        ::TextBlockHeight(static_cast<int>(displayLines_.size()), lineHeight, rowDistance, wordWrapBase_);
    // The layout decides how far down the client area the block starts.
    const int top = TextBlockShift(layout_, client.height(), block, false);
    DrawTextBlock(painter, displayLines_, client, top, BlockStyle(lineHeight, rowDistance));

    PaintTextBorder(painter);
    painter.restore();
}

void TMCCustomLabel::PaintTextBorder(QPainter& painter) const
{
    const TextBorderStyle border = Designer().TextBorder();
    if (border.Show)
        drawCornerMarks(painter, Width(), Height(), border);
}

void TMCCustomLabel::DrawTo(QPainter& painter, long double scale) const
{
    // A zero or negative scale draws nothing.
    if (scale <= 0)
        return;
    // Each edge is rounded on its own and the size is taken as the difference, so objects whose
    // millimetre edges touch also share a pixel edge.
    const int left = platform::roundHalfEvenToInt(scale * LeftMM()), top = platform::roundHalfEvenToInt(scale * TopMM());
    const int right = platform::roundHalfEvenToInt(scale * (LeftMM() + WidthMM()));
    const int bottom = platform::roundHalfEvenToInt(scale * (TopMM() + HeightMM()));
    const QRect box(left, top, right - left, bottom - top);
    painter.save();
    TPen pen = Pen();
    // The pen width scales with the thumbnail; 0.3 mm at scale 4 gives 1.2, which rounds to 1
    // pixel.
    pen.Width = platform::roundHalfEvenToInt(PenWidthMM() * scale);
    painter.setPen(platform::toQPen(pen));
    painter.setBrush(platform::toQBrush(Brush()));
    if (!transparent_)
        painter.fillRect(box, platform::toQColor(color_));

    // The font shrinks by the screen pixels that one thumbnail pixel stands
    // for, so the text keeps its proportion to the label.
    const int pixelsPerInch = platform::ScreenMetrics::pixelsPerInch();
    // At 96 pixels per inch and scale 2, one thumbnail pixel stands for 96/25.4/2 ≈ 1.89 screen
    // pixels, so a 10-point font becomes 5.29, which rounds to 5 points.
    const long double screenPerThumbnail = pixelsPerInch / 25.4L / scale;
    const int points = platform::roundHalfEvenToInt(font_.Size / screenPerThumbnail);
    const QFont font = platform::toQFont(font_, points, pixelsPerInch);
    painter.setFont(font);
    painter.setPen(platform::toQColor(font_.Color));

    const int lineHeight = TextMeasurer::current().TextHeight(font);
    // Since scale is thumbnail pixels per millimetre, the row distance converts directly.
    const int rowDistance = platform::roundHalfEvenToInt(rowDist_ * scale);
    const int block =
        ::TextBlockHeight(static_cast<int>(displayLines_.size()), lineHeight, rowDistance, wordWrapBase_);
    // The box does not start at the origin, so its top is added to the layout shift.
    const int blockTop = top + TextBlockShift(layout_, box.height(), block, true);
    DrawTextBlock(painter, displayLines_, box, blockTop, BlockStyle(lineHeight, rowDistance));
    painter.restore();
}

void TMCCustomLabel::PrintTextBox(const QString& text, TmcCanvas& canvas, long double offsetX, long double offsetY,
                                  long double clipAdjustX, long double clipAdjustY) const
{
    // The base class records its own part before the brush and font are set for the text.
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    TmcCellClip clip;
    // The label and hole clip records come from the sheet's label shape, shifted by the same
    // offsets and clip adjustments.
    BuildClipRecords(Designer().GetLabelShape(), clip.Label, clip.Hole, offsetX, offsetY, clipAdjustX, clipAdjustY);
    // A transparent object records a clear brush, so no background is drawn behind the text.
    if (Transparent())
        canvas.Brush.Style = bsClear;
    else
        canvas.Brush = {Color(), bsSolid};
    canvas.Font = Font();
    const long double x1 = offsetX + LeftMM();
    const long double y1 = offsetY + TopMM();
    const TmcTextLayout layout{.Layout = Layout(),
                               .WordWrap = WordWrap(),
                               .WordWrapGubun = std::uint8_t(WordWrapGubun() ? 1 : 0),
                               .WordWrapBase = WordWrapBase(),
                               .RowDist = RowDist()};
    // The box is given in millimetres from the offset position, and add is true so that the text
    // box is recorded rather than only measured.
    canvas.ClippedTextBox(text, Alignment(), {muMM, x1, y1, x1 + WidthMM(), y1 + HeightMM()}, layout, true, clip);
}
