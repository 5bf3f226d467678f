#include "page_objects.h"

#include "page_device.h"
#include "page_preview.h"
#include "text_block.h"
#include "text_measurer.h"
#include "text_wrap.h"
#include "word_art_painter.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Lines start this close to the box bottom or below it are not printed: a
// sliver of a line at the bottom of a label looks like a smudge.
constexpr int bottomMargin = 5;

// The margin on `device`: on one coarser than the screen (a preview zoomed
// out) as long as it is on the screen, so zooming out hides no line that
// the page at full size shows.
int BottomMargin(const PageDevice& device)
{
    const int screen = platform::ScreenMetrics::pixelsPerInch();
    return device.Resolution() < screen ? platform::mulDiv(bottomMargin, device.Resolution(), screen) : bottomMargin;
}

}  // namespace

QString TmcTextObject::Expanded(const QString& text, const TmcPreviewHost* preview) const
{
    return preview != nullptr ? preview->ExpandPageMacros(text, PageNumber) : text;
}

void TmcTextObject::Draw(PageDevice& device, const TmcPreviewHost* preview) const
{
    device.SelectBrush(Brush.Color, Brush.Style);
    device.SelectFont(Font);
    device.TextOut(device.X(Left), device.Y(Top), Expanded(Text, preview));
}

void TmcTextBoxObject::Draw(PageDevice& device, const TmcPreviewHost* preview) const
{
    device.SelectFont(Font);
    device.SelectBrush(Brush.Color, Brush.Style);
    device.SelectPen(Pen.Color, Pen.Style, Pen.Width);
    const QRect box = device.Box(Left, Top, Right, Bottom);
    const int left = box.left(), right = box.left() + box.width();
    const int bottom = box.top() + box.height();
    int top = box.top();

    if (Brush.Style != bsClear) {
        device.SelectPen(Brush.Color, psSolid, Pen.Width);
        device.Rectangle(box);
        device.SelectBrush(Brush.Color, bsClear);
    }

    const TextMeasurer& measurer = TextMeasurer::current();
    const int lineHeight = measurer.TextHeight(device.Font());
    // Printed lines keep their own pitch: with "최소" (base 1) the row
    // distance is added to the line height; with any other base the lines
    // are one line height apart and the row distance only counts in the
    // block height. The screen differs there: its "고정" pitch is the row
    // distance itself.
    const int rowDistance = device.LengthMM(RowDist);
    const bool minimumPitch = WordWrapBase == 1;
    const int advance = minimumPitch ? lineHeight + rowDistance : lineHeight;

    // A block taller than the box starts at its top, so lines past those
    // that fill the box, and past those that make the block that tall,
    // neither show nor move the ones that do: a text of any length breaks
    // into no more lines than the box holds. Only a negative row distance
    // lets a longer block move its first lines, and then every line counts.
    const int growth = rowDistance + (minimumPitch ? lineHeight : 0);  // block height per line
    qsizetype enough = std::numeric_limits<qsizetype>::max();
    if (advance > 0 && growth >= 0) {
        const int boxHeight = bottom - top;
        const qsizetype filling = boxHeight / advance + 2;
        const qsizetype settling = Layout == tlTop || growth == 0 ? 1 : (boxHeight - lineHeight) / growth + 2;
        enough = std::max(filling, settling);
    }
    // Lines break by the box's width on the page, not by this device's
    // pixels: every device and the canvas show the same lines.
    WrapRule wrap = PageWrap(WordWrapGubun != 0);
    wrap.KeepsWords = WholeWords;
    const QStringList lines =
        WrapTextInBox(Expanded(Text, preview), (Right - Left) / 100.0L, wrap, Font, measurer, enough);
    if (lines.isEmpty())
        return;

    const int count = static_cast<int>(lines.size());
    if (Layout != tlTop) {
        const int blockHeight =
            std::max(0, rowDistance * (count - 1) + (minimumPitch ? count * lineHeight : lineHeight));
        top += TextBlockShift(static_cast<TTextLayout>(Layout), bottom - top, blockHeight, false);
    }
    const int flags = TextLineFlags(static_cast<TAlignment>(Alignment));
    const int margin = BottomMargin(device);
    for (int i = 0; i < count; ++i) {
        const int lineBottom = i + 1 < count ? top + lineHeight : bottom;
        if (top < bottom - margin)
            device.DrawText(QRect(left, top, right - left, lineBottom - top), flags, Expanded(lines[i], preview));
        top += advance;
    }
}

void TmcWordArtObject::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    if (Text.trimmed().isEmpty())
        return;
    device.SelectFont(Font);
    device.SelectBrush(Brush.Color, Brush.Style);
    device.SelectPen(Pen.Color, Pen.Style, Pen.Width);
    const QRect box = device.Box(Left, Top, Right, Bottom);
    device.SelectBrush(Brush.Color, bsClear);

    WordArtStyle style;
    style.Type = WordartType;
    style.Angle = Angle;
    style.RotateAngle = RotateAngle;
    style.ArcDirection = ArcDirection;
    style.ShowShadow = ShowShadow;
    style.ShadowColor = ShadowColor;
    style.ShadowAngle = ShadowAngle;
    style.ShadowDistance = ShadowDistance;
    style.Shadow3D = Shadow3D;
    style.Shadow3DColor = Shadow3DColor;
    style.Total3DStep = Total3DStep;
    DrawWordArt(device, box, Text, Font.Color, style);
}
