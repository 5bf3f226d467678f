#pragma once

#include "label_shape.h"
#include "measure_value.h"
#include "page_metafile.h"
#include "shape_styles.h"
#include "table_list.h"
#include "word_art_painter.h"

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

// A picture handed to StretchDraw: a bitmap, a recorded vector picture, an
// icon (recorded as a bitmap of the icon's size) or a Windows metafile.
using TmcCanvasGraphic = std::variant<QImage, TmcMetafile, QIcon, TmcWindowsMetafile>;

// The box (X1, Y1)-(X2, Y2) of a recording operation, or the two ends of a
// line, in the units code `Units` (a TmcUnitsCode).
struct TmcUnitsRect {
    std::uint8_t Units = muHundredths;
    long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// One end of an arrow; the size is a length in the arrow's units.
struct TmcArrowHead {
    std::uint8_t Style = asNone;  // TArrowStyle
    long double Size = 0;
};

// Colour bands from the start colour at the direction's start to the end
// colour, with or without a frame in the canvas's pen.
struct TmcGradient {
    TColor StartColor = clBlack, EndColor = clWhite;
    std::uint8_t Direction = gdLeftToRight;  // TGradDirection
    std::int32_t Precision = 0;              // number of bands
    bool ShowFrame = false;
};

// The bars of a postal code as digits in drawing order, and their colours.
struct TmcPostalBars {
    QString Bars;
    TColor BarColor = clBlack, BackColor = clWhite;
    bool Transparent = false;
};

// How a text label lays out its text: `Layout` 0 top, 1 centre, 2 bottom;
// the row distance is in millimetres whatever units the box is in.
struct TmcTextLayout {
    std::uint8_t Layout = 0;
    bool WordWrap = false;
    std::uint8_t WordWrapGubun = 0;
    std::int32_t WordWrapBase = 0;
    long double RowDist = 0;
};

// The surface every page producer draws on. It paints nothing: each call
// records one page object on the current page of its sink, with the brush,
// pen, pen width and font the canvas has at that moment, so the page can be
// shown and printed later at any resolution.
//
// Lengths are kept in hundredths of a millimetre; clip records are copied
// whole. Operations without a cell clip leave the object outside any label
// cell.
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

    void Ellipse(const TmcUnitsRect& box, bool guideOnly);
    void ClippedEllipse(const TmcUnitsRect& box, const TmcCellClip& clip, bool guideOnly);
    void Line(const TmcUnitsRect& ends);
    void ClippedLine(const TmcUnitsRect& ends, const TmcCellClip& clip);
    // `direction` is a TLineDirection.
    void ClippedArrow(const TmcUnitsRect& ends, const TmcArrowHead& start, const TmcArrowHead& end,
                      std::uint8_t direction, const TmcCellClip& clip);
    void ClippedRectangle(const TmcUnitsRect& box, const TmcCellClip& clip);
    // The corner ellipse's size is in the box's units.
    void RoundRect(const TmcUnitsRect& box, long double cornerWidth, long double cornerHeight, bool guideOnly);
    void ClippedRoundRect(const TmcUnitsRect& box, long double cornerWidth, long double cornerHeight,
                          const TmcCellClip& clip, bool guideOnly);
    void ClippedGradRect(const TmcUnitsRect& box, const TmcGradient& gradient, const TmcCellClip& clip);
    void ClippedTable(const TmcTableList& lines, const TmcUnitsRect& box, const TmcCellClip& clip);
    // Coordinates in millimetres always: postal barcodes are laid out by
    // the label objects only, which work in millimetres.
    void ClippedZipBarcode(const TmcPostalBars& bars, long double x1, long double y1, long double x2, long double y2,
                           const TmcCellClip& clip);
    // The picture is copied, so the caller may change or drop its own.
    void StretchDraw(const TmcCanvasGraphic& graphic, const TmcUnitsRect& box, bool guideOnly);
    void ClippedStretchDraw(const TmcCanvasGraphic& graphic, const TmcUnitsRect& box, const TmcCellClip& clip,
                            bool guideOnly);

    // One line of text with its top-left corner at (x, y) in the units code
    // `units`, showing the page macros of the current page.
    void TextOut(const QString& text, std::uint8_t units, long double x, long double y);

    // Text wrapped at blanks into the box from (X1, Y1) to X2 wide, a word
    // wider than the box narrowed to it rather than cut. The box reaches
    // down to Y2 when Y2 > 0, further when the text needs more; otherwise to
    // the bottom of the text. Without `add` nothing is recorded: the call
    // only measures. Returns the height of the wrapped text in the box's
    // units. `alignment`: 0 left, 1 right, 2 centre.
    long double TextBox(const QString& text, std::uint8_t alignment, const TmcUnitsRect& box, bool add);
    // The same with a text label's own layout; a bottom given as Y2 > 0 is
    // kept even when the text is taller (the label cuts it).
    long double ClippedTextBox(const QString& text, std::uint8_t alignment, const TmcUnitsRect& box,
                               const TmcTextLayout& layout, bool add, const TmcCellClip& clip);

    // The shadow distance is in millimetres whatever units the box is in.
    void ClippedWordArt(const QString& text, const WordArtStyle& style, const TmcUnitsRect& box,
                        const TmcCellClip& clip);

    // Height of one line of `text` in the canvas font, as the screen shows
    // it.
    TmcUnits TextHeight(const QString& text) const;

private:
    // A text object of class Text over the box from (X1, Y1) to X2, in the
    // canvas's brush, font and pen, on the current page. Its bottom is Y2
    // when Y2 > 0, else its top for an empty text; the rest is the caller's.
    template <typename Text>
    std::unique_ptr<Text> NewText(const QString& text, const TmcUnitsRect& box) const;
    // A text box with the common fields set; an empty text becomes one
    // blank.
    std::unique_ptr<TmcTextBoxObject> NewTextBox(const QString& text, std::uint8_t alignment,
                                                 const TmcUnitsRect& box) const;
    // Bottom of `text` wrapped at word breaks into the box from (left, top)
    // to right, as the screen lays it out; hundredths in and out.
    std::int32_t MeasuredTextBottom(const QString& text, std::int32_t left, std::int32_t top,
                                    std::int32_t right) const;
    // Gives `object` the clip records of its label cell, appends it to the
    // current page and tells the sink the page changed; with `yield`,
    // pending events run in between.
    void Record(std::unique_ptr<TmcBaseObject> object, const TmcCellClip& clip = {}, bool yield = false);

    TmcPageSink& sink_;
};
