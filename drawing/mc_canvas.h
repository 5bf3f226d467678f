#pragma once

#include "label_shape.h"
#include "measure_value.h"
#include "page_metafile.h"
#include "table_list.h"

#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

class TmcBaseObject;
class TmcTextBoxObject;
class TmcPageSink;

// A picture handed to StretchDraw: a bitmap, a recorded vector picture, or
// an icon (recorded as a bitmap of the icon's size).
using TmcCanvasGraphic = std::variant<QImage, TmcMetafile, QIcon>;

// The surface every page producer draws on. It paints nothing: each call
// records one page object on the current page of its sink, with the brush,
// pen, pen width and font the canvas has at that moment, so the page can be
// shown and printed later at any resolution.
//
// Coordinates come as (x1, y1)-(x2, y2) in the units code `units` (0
// hundredths of a millimetre, 1 millimetres, 2 centimetres, 3 inches) and
// are kept in hundredths; clip records are copied whole. Operations without
// clip records leave the object outside any label cell.
class TmcCanvas {
public:
    explicit TmcCanvas(TmcPageSink& sink);
    TmcCanvas(const TmcCanvas&) = delete;
    TmcCanvas& operator=(const TmcCanvas&) = delete;

    // Style of the next recorded object. Callers set PenWidth to their pen
    // width in millimetres and the pen's own width to its screen pixels;
    // both are recorded.
    TBrush Brush;
    TPen Pen;
    TFont Font;                // Arial 14 until a caller sets another
    long double PenWidth = 0;  // millimetres

    void Ellipse(std::uint8_t units, bool guideOnly, long double x1, long double y1, long double x2, long double y2);
    void ClippedEllipse(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                        long double x2, long double y2, const TmcClipRec& holeClip, bool guideOnly);
    void Line(std::uint8_t units, long double x1, long double y1, long double x2, long double y2);
    void ClippedLine(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1, long double x2,
                     long double y2, const TmcClipRec& holeClip);
    // Head sizes are lengths in `units`; styles are TArrowStyle and the
    // direction TLineDirection.
    void ClippedArrow(std::uint8_t units, std::uint8_t startStyle, long double x1, long double y1, long double x2,
                      long double y2, long double startSize, std::uint8_t endStyle, long double endSize,
                      std::uint8_t direction, const TmcClipRec& labelClip, const TmcClipRec& holeClip);
    void ClippedRectangle(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                          long double x2, long double y2, const TmcClipRec& holeClip);
    // The corner ellipse's size is in `units`.
    void RoundRect(std::uint8_t units, bool guideOnly, long double x1, long double y1, long double x2, long double y2,
                   long double cornerWidth, long double cornerHeight);
    void ClippedRoundRect(std::uint8_t units, const TmcClipRec& labelClip, long double x1, long double y1,
                          long double x2, long double y2, long double cornerWidth, long double cornerHeight,
                          const TmcClipRec& holeClip, bool guideOnly);
    // `direction` is a TGradDirection; `precision` the number of bands.
    void ClippedGradRect(std::uint8_t units, TColor startColor, long double x1, long double y1, long double x2,
                         long double y2, TColor endColor, std::uint8_t direction, std::int32_t precision,
                         bool showFrame, const TmcClipRec& labelClip, const TmcClipRec& holeClip);
    void ClippedTable(const TmcTableList& lines, std::uint8_t units, long double x1, long double y1, long double x2,
                      long double y2, const TmcClipRec& labelClip, const TmcClipRec& holeClip);
    // Coordinates in millimetres always: postal barcodes are laid out by
    // the label objects only, which work in millimetres.
    void ClippedZipBarcode(const QString& bars, TColor barColor, long double x1, long double y1, long double x2,
                           long double y2, TColor backColor, bool transparent, const TmcClipRec& labelClip,
                           const TmcClipRec& holeClip);
    // The picture is copied, so the caller may change or drop its own.
    void StretchDraw(const TmcCanvasGraphic& graphic, std::uint8_t units, long double x1, long double y1,
                     long double x2, long double y2, bool guideOnly);
    void ClippedStretchDraw(const TmcCanvasGraphic& graphic, std::uint8_t units, long double x1, long double y1,
                            long double x2, long double y2, const TmcClipRec& labelClip,
                            const TmcClipRec& holeClip, bool guideOnly);

    // One line of text with its top-left corner at (x, y), showing the page
    // macros of the current page.
    void TextOut(const QString& text, std::uint8_t units, long double x, long double y);

    // Text wrapped into the box from (x1, y1) to x2 wide. The box reaches
    // down to y2 when y2 > 0, further when the text needs more; otherwise to
    // the bottom of the text. Without `add` nothing is recorded: the call
    // only measures. Returns the height of the wrapped text in `units`.
    // `alignment`: 0 left, 1 right, 2 centre.
    long double TextBox(const QString& text, std::uint8_t alignment, long double x1, long double y1, long double x2,
                        long double y2, bool add, std::uint8_t units);
    // The same with a text label's own layout values; a bottom given as
    // y2 > 0 is kept even when the text is taller (the label cuts it).
    // `rowDist` is in millimetres whatever `units` says.
    long double ClippedTextBox(const QString& text, std::uint8_t alignment, long double x1, long double y1,
                               long double x2, long double y2, std::uint8_t layout, bool wordWrap, bool add,
                               std::uint8_t wordWrapGubun, std::int32_t wordWrapBase, long double rowDist,
                               std::uint8_t units, const TmcClipRec& labelClip, const TmcClipRec& holeClip);

    // `shadowDistance` is in millimetres whatever `units` says.
    void ClippedWordArt(const QString& text, std::uint8_t wordartType, long double x1, long double y1,
                        long double x2, long double y2, std::int32_t angle, std::int32_t rotateAngle,
                        std::uint8_t arcDirection, bool showShadow, TColor shadowColor, std::int32_t shadowAngle,
                        long double shadowDistance, bool shadow3D, TColor shadow3DColor, std::int32_t total3DStep,
                        std::uint8_t units, const TmcClipRec& labelClip, const TmcClipRec& holeClip);

    // Height of one line of `text` in the canvas font, as the screen shows
    // it.
    TmcUnits TextHeight(const QString& text) const;

private:
    // Bottom of `text` wrapped at word breaks into the box from (left, top)
    // to right, as the screen lays it out; hundredths in and out.
    // A text box with the canvas's style and the common fields set.
    std::unique_ptr<TmcTextBoxObject> NewTextBox(const QString& text, std::uint8_t alignment, long double x1,
                                                 long double y1, long double x2, long double y2,
                                                 std::uint8_t units) const;
    std::int32_t MeasuredTextBottom(const QString& text, std::int32_t left, std::int32_t top,
                                    std::int32_t right) const;
    // Appends `object` to the current page and tells the sink the page
    // changed; with `yield`, pending events run in between.
    void Record(std::unique_ptr<TmcBaseObject> object, bool yield = false);

    TmcPageSink& sink_;
};
