#pragma once

#include "label_shape.h"
#include "measure_value.h"

#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QFont>
#include <QPen>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;
class QPainter;
class QPaintDevice;
struct TmcMetafile;
struct TmcWindowsMetafile;

// Pixels per inch of a device, the horizontal figure. Pages use it for
// vertical lengths too: devices with unequal resolutions are drawn square.
int DeviceResolution(const QPaintDevice& device);

// One page drawn on one device: the screen's page picture, an image, or a
// printer. Page objects keep hundredths of a millimetre; this turns them
// into device pixels and draws with the conventions the pages were laid
// out for:
// - lengths become round(resolution x length / 25.4 mm), halves to even;
//   positions then lose the device offset (a printer's unprintable edge);
// - fonts are sized in points at the device's resolution;
// - text is placed by the top-left corner of its line, not its baseline;
// - a figure over (left, top)-(right, bottom) covers the pixels from left to
//   right - 1 and from top to bottom - 1; without an outline its fill stops
//   one pixel short of that again; lines stop one pixel short of their end;
// - a round rectangle is given the size of its corner ellipse.
class PageDevice {
public:
    PageDevice(QPainter& painter, int resolution, QPoint offset = {});

    QPainter& Painter() const { return painter_; }
    int Resolution() const { return resolution_; }
    QPoint Offset() const { return offset_; }

    // Lengths and positions given in hundredths of a millimetre.
    int Length(std::int32_t hundredths) const;
    int X(std::int32_t hundredths) const;
    int Y(std::int32_t hundredths) const;
    // The same from millimetres.
    int LengthMM(long double mm) const;
    int XMM(long double mm) const;
    int YMM(long double mm) const;
    // The box over (left, top)-(right, bottom), hundredths; its width and
    // height count the pixels it covers, and are negative for a box given
    // right to left or bottom to top.
    QRect Box(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const;

    // Pen of `width` pixels; width 0 draws one pixel wide.
    void SelectPen(TColor color, TPenStyle style, int width);
    void SelectBrush(TColor color, TBrushStyle style);
    // The font at its point size on this device; text is drawn in its
    // colour until SetTextColor says otherwise.
    void SelectFont(const TFont& font);
    // A font already sized for this device, with its text colour.
    void SelectFont(const QFont& font, TColor color);
    void SetTextColor(TColor color);
    const QFont& Font() const { return font_; }
    TBrush Brush() const { return brush_; }
    TPen Pen() const { return pen_; }

    // Figures over edges (left, top)-(right, bottom) in device pixels.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Rectangle(const QRect& box)
    {
        Rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    }
    // Brush only, no outline.
    void FillRect(const QRect& box);
    void Line(QPoint from, QPoint to);
    void Polyline(const QPolygon& points);
    void Polygon(const QPolygon& points);

    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // The text's line with its top-left corner at (x, y); behind it the
    // brush colour unless the brush is clear.
    void TextOut(int x, int y, const QString& text);
    // The same, turned counter-clockwise by `escapement` tenths of a degree
    // around (x, y), and kept inside `clip` when it is not null.
    void TextOutTurned(int x, int y, int escapement, const QString& text, const QRect* clip = nullptr);
    // Formatted text in `box` (Qt alignment and wrap flags), clipped to it.
    void DrawText(const QRect& box, int flags, const QString& text);

    void StretchImage(const QRect& box, const QImage& image);
    // On a printer a picture with a drawing for paper draws that instead;
    // what it says of a box too small to print it usably is added to the
    // list ReportTooNarrow gave.
    void StretchMetafile(const QRect& box, const TmcMetafile& metafile);
    void ReportTooNarrow(QStringList* into) { tooNarrow_ = into; }
    // What the drawing for paper of `metafile`, stretched over `box`, says
    // of the box being too small to print it usably, with nothing drawn;
    // empty when it is not, or when the picture has no such drawing.
    QString TooNarrowOnPaper(const QRect& box, const TmcMetafile& metafile) const;
    void StretchMetafile(const QRect& box, const TmcWindowsMetafile& metafile);

    // Device pixels covered by a label or hole clip record: a round
    // rectangle whose corner ellipse is twice the record's corner radii, or
    // an ellipse; nothing for a record of no shape.
    QPainterPath ClipShape(const TmcClipRec& clip) const;
    // Selects where the objects of one label cell may draw. No label shape:
    // everywhere. Otherwise the label shape (`clipOuter`) or the whole page,
    // less the hole when `clipInner` and the cell has one.
    void SelectClip(const TmcClipRec& labelClip, const TmcClipRec& holeClip, bool clipInner, bool clipOuter);

private:
    void useFigurePen();
    void useLinePen();

    QPainter& painter_;
    int resolution_;
    QPoint offset_;
    TPen pen_;
    QPen qtPen_;
    TBrush brush_;
    QFont font_;
    TColor textColor_ = clBlack;
    QStringList* tooNarrow_ = nullptr;
};
