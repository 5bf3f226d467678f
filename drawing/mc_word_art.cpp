/*
 * Holds a word-art object's style, applies changes through setters that repaint only when a value
 * really changes, and works out the area its drawn shape covers. Area feeds the hit test, the
 * rubber-band test and the drag frame; blank straight text falls back to the plain box, while arc
 * text always keeps its ring. Editing runs the dialog on copies of the style and writes them back
 * only after OK, then grows the box to the turned text. Painting, thumbnails and printing pass the
 * same style to the word-art drawing, and differ only in font size and in how millimetres become
 * pixels.
 */
#include "mc_word_art.h"

#include "mc_canvas.h"
#include "page_device.h"
#include "shape_outline.h"
#include "shape_properties.h"
#include "text_wrap.h"
#include "word_art_properties.h"

#include "platform/font_substitution.h"
#include "platform/pen_brush.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// C++ keeps the dividend's sign in %, so -30 % 360 is -30 and becomes 330, while 725 becomes 5.
int wholeTurn(long long degrees)
{
    const long long turned = degrees % 360;
    return static_cast<int>(turned < 0 ? turned + 360 : turned);
}

// Pie and arc angles within 0..360.
qreal withinTurn(qreal degrees)
{
    // std::fmod also keeps the sign: -45 gives 315, and 360 gives 0.
    const qreal turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

struct Measures {
    int TextWidth = 0;  // the caption
    int MHeight = 0;    // one line, by the height of "M"
};

}  // namespace

// A new object starts as transparent, fixed-size straight text at 30 degrees with the placeholder
// caption; the shadow values are filled in but the shadow is off, so they take effect only once it
// is switched on.
TMCWordArt::TMCWordArt(TMCGraphicHost& designer) : TMCCustomLabel(designer)
{
    setObjectType(otWordArt);
    setDisplayName(QStringLiteral("워드아트"));
    SetLayout(tlTop);
    SetTransparent(true);
    SetAutoSize(false);
    SetCaption(labelPlaceholderText);
    style_.Type = wtLine;
    style_.Angle = 30;
    style_.RotateAngle = 0;
    style_.ArcDirection = adCW;
    style_.ShowShadow = false;
    style_.ShadowColor = 0xC0C0C0;
    style_.ShadowAngle = 315;
    style_.ShadowDistance = 1.0L;
    style_.Shadow3D = false;
    style_.Shadow3DColor = clBlack;
    style_.Total3DStep = 100;
}

void TMCWordArt::Changed()
{
    // Only repaints: unlike ApplyStyle and EditProperties, a setter neither adjusts the height nor
    // refreshes the grab handles.
    Invalidate();
}

// Writes only a differing value and reports whether it wrote, so setting the same value twice
// repaints once.
template <class T>
static bool store(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void TMCWordArt::SetWordartType(std::uint8_t type) { if (store(style_.Type, type)) Changed(); }
// The angle is reduced before the comparison, so 390 over a stored 30 counts as no change and does
// not repaint.
void TMCWordArt::SetAngle(int degrees) { if (store(style_.Angle, wholeTurn(degrees))) Changed(); }
void TMCWordArt::SetRotateAngle(int degrees) { if (store(style_.RotateAngle, wholeTurn(degrees))) Changed(); }
// Writes both angles untouched, bypassing wholeTurn and the comparison, and always repaints.
void TMCWordArt::SetStoredAngles(int angle, int rotateAngle)
{
    style_.Angle = angle;
    style_.RotateAngle = rotateAngle;
    Changed();
}

void TMCWordArt::SetArcDirection(std::uint8_t direction) { if (store(style_.ArcDirection, direction)) Changed(); }
void TMCWordArt::SetShowGuide(bool show) { if (store(showGuide_, show)) Changed(); }
void TMCWordArt::SetShowShadow(bool show) { if (store(style_.ShowShadow, show)) Changed(); }
void TMCWordArt::SetShadowColor(TColor color) { if (store(style_.ShadowColor, color)) Changed(); }
// Unlike the two text angles, the shadow angle is stored as given, without wholeTurn.
void TMCWordArt::SetShadowAngle(int degrees) { if (store(style_.ShadowAngle, degrees)) Changed(); }
void TMCWordArt::SetShadowDistance(long double mm) { if (store(style_.ShadowDistance, mm)) Changed(); }
void TMCWordArt::SetShadow3D(bool stepped) { if (store(style_.Shadow3D, stepped)) Changed(); }
void TMCWordArt::SetShadow3DColor(TColor color) { if (store(style_.Shadow3DColor, color)) Changed(); }
void TMCWordArt::SetTotal3DStep(int steps) { if (store(style_.Total3DStep, steps)) Changed(); }

// Straight text is a rectangle TextWidth by MHeight running along (cos, -sin), so positive angles
// rise on a y-down screen, with its height along (sin, cos). p0 places that rectangle's centre on
// the box's centre: at angle 0, p0 is ((w - TextWidth) / 2, (h - MHeight) / 2) from the top-left
// corner. The result is cut by the box because the text is cut there too.
QPainterPath TMCWordArt::Area(const QRect& box) const
{
    const QFontMetrics metrics(ScreenFont());
    const Measures m{metrics.horizontalAdvance(Caption()), metrics.height()};
    QPainterPath area;
    const int w = box.width(), h = box.height();
    if (style_.Type != wtArc) {
        if (EmptyText()) {
            area.addRect(box);
            return area;
        }
        const long double theta = style_.Angle * pi / 180;
        const long double c = std::cos(theta), s = std::sin(theta);
        const auto t = [](long double v) { return static_cast<int>(std::trunc(v)); };
        const QPoint p0(box.left() + t((w - m.TextWidth * c - m.MHeight * s) / 2),
                        box.top() + t((h - m.MHeight * c + m.TextWidth * s) / 2));
        const QPoint p1 = p0 + QPoint(t(m.TextWidth * c), -t(m.TextWidth * s));
        const QPoint p2 = p1 + QPoint(t(m.MHeight * s), t(m.MHeight * c));
        const QPoint p3 = p0 + QPoint(t(m.MHeight * s), t(m.MHeight * c));
        area.addPolygon(QPolygonF(QPolygon({p0, p1, p2, p3})));
        area.closeSubpath();
        QPainterPath within;
        within.addRect(box);
        return area.intersected(within);
    }
    // The disc sits at the box's top-left corner with the smaller side as its diameter, so a wide
    // box leaves empty space at its right.
    const int r = std::min(w, h) / 2;
    const QRectF disc(box.left(), box.top(), 2 * r, 2 * r);
    // c is the circumference of the band's middle circle. When the text is shorter, it covers
    // TextWidth * 360 / c degrees centred on RotateAngle + 90, which is the top for a rotation of
    // 0: with c = 600 and a width of 300, half is 90 and the sector runs from 0 to 180 degrees.
    // Blank text, or text at least as long as c, takes the whole disc.
    const long double c = (r - m.MHeight / 2.0L) * 2 * pi;
    if (m.TextWidth > 0 && m.TextWidth < c) {
        const int half = platform::roundHalfEvenToInt(m.TextWidth * 360 / c / 2);
        const qreal from = withinTurn(qreal(style_.RotateAngle) + 90 - half);
        const qreal to = withinTurn(qreal(style_.RotateAngle) + 90 + half);
        area.moveTo(disc.center());
        // withinTurn keeps the sweep positive even across 0: from 350 to 10 gives a sweep of 20.
        area.arcTo(disc, from, withinTurn(to - from));
        area.closeSubpath();
    } else {
        area.addEllipse(disc);
    }
    QPainterPath inner;
    // Taking away the disc shrunk by one line height on every side leaves only the band the
    // letters stand in.
    inner.addEllipse(disc.adjusted(m.MHeight, m.MHeight, -m.MHeight, -m.MHeight));
    return area.subtracted(inner);
}

bool TMCWordArt::HitTest(int x, int y) const
{
    return AreaHolds(Area(BoundsRect()), x, y);
}

// Blank straight text tests the box rectangle for touching, whatever `partial` says. Otherwise a
// partial test needs only a touch, and a full one needs the band to contain the whole area.
bool TMCWordArt::IntersectsRect(QRect band, bool partial) const
{
    band = NormalizeRect(band);
    if (style_.Type != wtArc && EmptyText())
        return AreaTouches(FigureArea(FigureKind::Rectangle, BoundsRect()), band);
    const QPainterPath area = Area(BoundsRect());
    if (partial)
        return AreaTouches(area, band);
    QPainterPath within;
    within.addRect(QRectF(band));
    return within.contains(area);
}

void TMCWordArt::DrawDragFrame(QRect rect)
{
    rect = NormalizeRect(rect);
    if (style_.Type != wtArc && EmptyText()) {
        TMCGraphic::DrawDragFrame(rect);
        return;
    }
    // The frame is the shape's outline plus the box's outline, one pixel short on the right and
    // bottom so it stays inside the box.
    QPainterPath frame = Area(rect);
    frame.addRect(QRectF(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1));
    Designer().ToggleDragFrame(frame);
}

void TMCWordArt::FitToSheet()
{
    if (style_.Type != wtArc) {
        TMCCustomLabel::FitToSheet();
        return;
    }
    // Arc text becomes a square whose side is the label's smaller side less 0.6 mm, centred on the
    // label: a 120 by 120 label gives 119.4 mm at (0.3, 0.3).
    const LabelShape label = Designer().GetLabelShape();
    const long double a = std::min(label.Width, label.Height) - 0.6L;
    SetObjectBounds((label.Width - a) / 2, (label.Height - a) / 2, a, a);
    Designer().UpdateGrabHandles(*this);
}

void TMCWordArt::CenterOnSheet()
{
    if (style_.Type != wtArc) {
        TMCGraphic::CenterOnSheet();
        return;
    }
    const LabelShape label = Designer().GetLabelShape();
    // Arc text is squared to its own smaller side and centred: an 80 by 60 box on a 120 by 120
    // label becomes 60 by 60 at (30, 30).
    const long double a = std::min(WidthMM(), HeightMM());
    SetObjectBounds((label.Width - a) / 2, (label.Height - a) / 2, a, a);
    Designer().UpdateGrabHandles(*this);
}

bool TMCWordArt::ApplyStyle(const TMCGraphic& source, int mask)
{
    TMCCustomLabel::ApplyStyle(source, mask);
    const auto* art = dynamic_cast<const TMCWordArt*>(&source);
    // The word-art fields are copied only from another word art and only with the full mask; in
    // every case the result is true.
    if (art == nullptr || mask != 0xFFFF)
        return true;
    style_ = art->style_;
    showGuide_ = art->showGuide_;
    AdjustHeight();
    Invalidate();
    Designer().UpdateGrabHandles(*this);
    return true;
}

bool TMCWordArt::EditProperties(TEditMode mode)
{
    // Any other mode shows no dialog and reports no edit.
    if (mode != TEditMode::JustDrawn && mode != TEditMode::Edit)
        return false;
    WordArtProperties p;
    p.Caption = PropertyCaption(DisplayName());
    p.Text = Caption();
    p.WordartType = style_.Type;
    p.Font = Font();
    // The dialog's index is 0 for left, 1 for centre and 2 for right; any other alignment shows as
    // left.
    p.Alignment = Alignment() == taCenter ? 1 : Alignment() == taRightJustify ? 2 : 0;
    p.Angle = style_.Angle;
    p.RotateAngle = style_.RotateAngle;
    p.Clockwise = style_.ArcDirection == adCW;
    p.ShowGuide = showGuide_;
    p.ShowShadow = style_.ShowShadow;
    p.ShadowColor = style_.ShadowColor;
    p.ShadowAngle = style_.ShadowAngle;
    p.ShadowDistance = style_.ShadowDistance;
    p.Shadow3D = style_.Shadow3D;
    p.Shadow3DColor = style_.Shadow3DColor;
    p.Total3DStep = style_.Total3DStep;
    if (!WordArtDialog::Run(p))
        return false;
    SetCaption(p.Text);
    // Fields are written directly rather than through the setters, so there is no repaint per
    // field and no wholeTurn; a single repaint follows at the end.
    style_.Type = p.WordartType;
    SetAlignment(p.Alignment == 1 ? taCenter : p.Alignment == 2 ? taRightJustify : taLeftJustify);
    SetFont(p.Font);
    // The dialog's numbers are taken as whole numbers, as they stand.
    style_.Angle = static_cast<int>(std::trunc(p.Angle));
    style_.RotateAngle = static_cast<int>(std::trunc(p.RotateAngle));
    style_.ShadowAngle = static_cast<int>(std::trunc(p.ShadowAngle));
    style_.Total3DStep = static_cast<int>(std::trunc(p.Total3DStep));
    style_.ArcDirection = p.Clockwise ? adCW : adCCW;
    showGuide_ = p.ShowGuide;
    style_.ShowShadow = p.ShowShadow;
    style_.ShadowColor = p.ShadowColor;
    style_.ShadowDistance = p.ShadowDistance;
    style_.Shadow3D = p.Shadow3D;
    style_.Shadow3DColor = p.Shadow3DColor;
    // FitBoxToText runs after AdjustHeight, so it can only widen or heighten the box that
    // AdjustHeight leaves.
    AdjustHeight();
    FitBoxToText();
    Invalidate();
    Designer().UpdateGrabHandles(*this);
    Designer().SetModified(true);
    return true;
}

void TMCWordArt::FitBoxToText()
{
    if (style_.Type != wtLine || EmptyText())
        return;
    // Measured as the lines of text objects are, in page terms.
    const QFont font = TextLayoutFont(Font());
    const QFontMetricsF metrics(font);
    const auto line = platform::windowsTextLine(font);
    const long double mmPerPixel = 25.4L / TextLayoutResolution;
    const long double across = metrics.horizontalAdvance(Caption()) * mmPerPixel;
    const long double down = (line ? line->Height : metrics.height()) * mmPerPixel;
    const long double theta = style_.Angle * pi / 180;
    // The turned text's bounding box. At 30 degrees, with text 40 mm across and 10 mm down, the
    // box is (34.64 + 5) * 1.05 + 0.5 = 42.12 mm wide and (20 + 8.66) * 1.05 + 0.5 = 30.59 mm
    // high.
    const long double c = std::abs(std::cos(theta)), s = std::abs(std::sin(theta));
    // A font a few per cent larger on some device, and the whole pixels the
    // text's corner is placed on, still leave the text inside.
    constexpr long double room = 1.05L, edge = 0.5L;
    const long double width = (across * c + down * s) * room + edge;
    const long double height = (across * s + down * c) * room + edge;
    if (WidthMM() >= width && HeightMM() >= height)
        return;
    // Each side only grows; a side that is already long enough keeps its size.
    SetObjectBounds(LeftMM(), TopMM(), std::max(WidthMM(), width), std::max(HeightMM(), height));
}

void TMCWordArt::Paint(QPainter& painter) const
{
    painter.save();
    if (!EmptyText()) {
        const int ppi = platform::ScreenMetrics::pixelsPerInch();
        PageDevice device(painter, ppi);
        device.SelectFont(ScreenFont(), Font().Color);
        device.SelectBrush(Brush().Color, bsClear);
        const QRect box(0, 0, Width(), Height());
        // The guide is drawn only for arc text: dotted outer and inner circles, and two dash-dot
        // diameters at RotateAngle and at right angles to it, with y negated for the y-down
        // screen.
        if (showGuide_ && style_.Type == wtArc) {
            const int r = std::min(Width(), Height()) / 2;
            const int m = device.TextHeight(QStringLiteral("M"));
            painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(0, 0, 2 * r, 2 * r));
            // The inner circle is drawn only when the line height leaves it a positive radius.
            if (m < r)
                painter.drawEllipse(QRectF(m, m, 2 * (r - m), 2 * (r - m)));
            painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0, Qt::DashDotLine));
            for (int k = 0; k < 2; ++k) {
                const qreal a = (qreal(style_.RotateAngle) + 90 * k) * std::numbers::pi / 180;
                const QPointF d(r * std::cos(a), -r * std::sin(a));
                painter.drawLine(QPointF(r, r) - d, QPointF(r, r) + d);
            }
        }
        DrawWordArt(device, box, Caption(), Font().Color, style_,
                    [this](long double mm) { return static_cast<long double>(MMToPixels(mm)); });
    }
    // The border is painted even for blank text.
    PaintTextBorder(painter);
    painter.restore();
}

void TMCWordArt::DrawTo(QPainter& painter, long double scale) const
{
    if (EmptyText() || scale <= 0)
        return;
    painter.save();
    const int ppi = platform::ScreenMetrics::pixelsPerInch();
    // The font shrinks by the screen pixels one thumbnail pixel stands for,
    // as the text thumbnails' do.
    const long double screenPerThumbnail = ppi / 25.4L / scale;
    // The scale is thumbnail pixels per millimetre. At 96 ppi and a scale of 1, one thumbnail
    // pixel stands for about 3.78 screen pixels, so a 10-point font draws at round(2.65), which is
    // 3 points.
    const int points = platform::roundHalfEvenToInt(Font().Size / screenPerThumbnail);
    PageDevice device(painter, ppi);
    device.SelectFont(platform::toQFont(Font(), points, ppi), Font().Color);
    device.SelectBrush(Brush().Color, bsClear);
    DrawWordArt(device, ScaledBox(scale), Caption(), Font().Color, style_,
                [scale](long double mm) { return mm * scale; });
    painter.restore();
}

void TMCWordArt::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                       long double clipAdjustY) const
{
    // Printing takes the style alone; the guide flag is not passed.
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    canvas.Font = Font();
    canvas.ClippedWordArt(Caption(), style_, PrintBox(offsetX, offsetY),
                          CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY));
}
