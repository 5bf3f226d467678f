#pragma once

#include "arrow_head.h"
#include "label_shape.h"
#include "measure_value.h"
#include "page_metafile.h"
#include "shape_styles.h"
#include "table_list.h"

#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>

class PageDevice;
class TmcPreviewHost;

// Brush and pen as a page object recorded them from the recording canvas.
struct TmcBrushRec {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const TmcBrushRec&) const = default;
};

struct TmcPenRec {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    std::int32_t Width = 1;  // screen pixels, as the canvas pen had it

    bool operator==(const TmcPenRec&) const = default;
};

// The kind code each page object class is made with.
enum TmcPageObjectKind : std::int32_t {
    pkText = 1,
    pkLine = 2,
    pkEllipse = 3,
    pkRectangle = 4,
    pkRoundRect = 5,
    pkTextBox = 6,
    pkGraphic = 9,
    pkZipBarcode = 21,
    pkArrow = 22,
    pkWordArt = 23,
    pkGradRect = 24,
    pkTable = 25,
};

// One drawing call recorded on a preview page. Its geometry is kept in whole
// hundredths of a millimetre on the page and its pen, brush, font and text
// by value, so the page can be redrawn and printed any number of times, at
// any resolution, after the design has changed.
class TmcBaseObject {
public:
    virtual ~TmcBaseObject() = default;

    std::int32_t Kind() const { return kind_; }

    std::int32_t Left = 0, Top = 0;  // hundredths of a millimetre
    // Page whose number the page macros of a text show; 0 for other kinds.
    std::int32_t PageNumber = 0;
    // Label outlines and cut lines: printed only when guides are asked for.
    bool GuideOnly = false;
    // The label cell the object belongs to; no shape for objects recorded
    // outside any label.
    TmcClipRec LabelClip;
    TmcClipRec HoleClip;

    // Draws the object on `device`. `preview` fills in the page macros and
    // says whether a print job runs; without one texts show their macros
    // as they are.
    virtual void Draw(PageDevice& device, const TmcPreviewHost* preview) const = 0;

protected:
    explicit TmcBaseObject(std::int32_t kind) : kind_(kind) {}

private:
    std::int32_t kind_;
};

// Restricts drawing on `device` to the object's label cell before the object
// is drawn: to the label shape with `clipOuter`, less the hole with
// `clipInner`. An object recorded outside any label draws unclipped.
void SelectObjectClip(PageDevice& device, const TmcBaseObject& object, bool clipInner, bool clipOuter);

// A line of text with its top-left corner at (Left, Top), on the brush
// colour unless the brush is clear.
class TmcTextObject : public TmcBaseObject {
public:
    TmcTextObject() : TmcBaseObject(pkText) {}

    TmcBrushRec Brush;
    QString Text;
    // Kept by value, so a page drawn later shows the font as it was when
    // the text was recorded. Until a canvas gives one: no face, 0 points.
    TFont Font{.Name = {}, .Size = 0};

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;

protected:
    explicit TmcTextObject(std::int32_t kind) : TmcBaseObject(kind) {}
    // `text` with the macros of the object's page filled in.
    QString Expanded(const QString& text, const TmcPreviewHost* preview) const;
};

// Text wrapped into the box (Left, Top)-(Right, Bottom) at the device's
// resolution, line by line.
class TmcTextBoxObject : public TmcTextObject {
public:
    TmcTextBoxObject() : TmcTextObject(pkTextBox) {}

    std::uint8_t WordWrapGubun = 0;  // 0 break anywhere, else at spaces
    // At spaces only: a word wider than the box is narrowed, never cut.
    bool WholeWords = false;
    // 1: the row distance is added to the line height; any other value:
    // lines one line height apart, the row distance counting only in the
    // block height.
    std::int32_t WordWrapBase = 0;
    long double RowDist = 0;         // millimetres
    std::uint8_t Alignment = 0;      // 0 left, 1 right, 2 centre
    std::uint8_t Layout = 0;         // 0 top, 1 centre, 2 bottom
    std::int32_t Right = 0, Bottom = 0;
    TmcPenRec Pen;
    bool WordWrap = false;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// Text on a turned line or round a circle in the box (Left, Top)-(Right,
// Bottom); macros are not filled in.
class TmcWordArtObject : public TmcTextObject {
public:
    TmcWordArtObject() : TmcTextObject(pkWordArt) {}

    std::int32_t Right = 0, Bottom = 0;
    TmcPenRec Pen;
    std::uint8_t WordartType = wtLine;
    std::int32_t Angle = 0, RotateAngle = 0;  // degrees
    std::uint8_t ArcDirection = adCW;
    bool ShowShadow = false;
    TColor ShadowColor = clSilver;
    std::int32_t ShadowAngle = 0;  // degrees
    long double ShadowDistance = 0;  // millimetres
    bool Shadow3D = false;
    TColor Shadow3DColor = clBlack;
    std::int32_t Total3DStep = 0;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// A line from (Left, Top) to (Right, Bottom).
class TmcLineObject : public TmcBaseObject {
public:
    TmcLineObject() : TmcBaseObject(pkLine) {}

    TmcPenRec Pen;
    std::int32_t Right = 0, Bottom = 0;
    long double PenWidth = 0;  // millimetres

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;

protected:
    explicit TmcLineObject(std::int32_t kind) : TmcBaseObject(kind) {}
};

// A line with a head at either end.
class TmcArrowObject : public TmcLineObject {
public:
    TmcArrowObject() : TmcLineObject(pkArrow) {}

    std::uint8_t StartStyle = asNone;  // TArrowStyle
    TmcValue StartSize;                // hundredths, written directly
    std::uint8_t EndStyle = asNone;
    TmcValue EndSize;
    std::uint8_t Direction = ldNone;  // TLineDirection

    // Tip and the two corners of the last head drawn, device pixels.
    mutable ArrowHeadPoints ArrowPoints{};

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// A figure over the box (Left, Top)-(Right, Bottom) with pen and brush.
class TmcSimpleShape : public TmcBaseObject {
public:
    std::int32_t Right = 0, Bottom = 0;
    TmcBrushRec Brush;
    TmcPenRec Pen;
    long double PenWidth = 0;  // millimetres

protected:
    explicit TmcSimpleShape(std::int32_t kind) : TmcBaseObject(kind) {}
    // Selects the brush and the pen at its recorded width.
    void SelectPenAndBrush(PageDevice& device) const;
};

class TmcEllipseShape : public TmcSimpleShape {
public:
    TmcEllipseShape() : TmcSimpleShape(pkEllipse) {}
    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

class TmcRectangleShape : public TmcSimpleShape {
public:
    TmcRectangleShape() : TmcSimpleShape(pkRectangle) {}
    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

class TmcRoundRectShape : public TmcSimpleShape {
public:
    TmcRoundRectShape() : TmcSimpleShape(pkRoundRect) {}

    // Size of the corner ellipse, hundredths of a millimetre.
    std::int32_t CornerWidth = 0, CornerHeight = 0;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// A ruled grid from (Left, Top) whose automatic rows and columns share the
// box; row and column colours under the rules.
class TmcTableShape : public TmcSimpleShape {
public:
    TmcTableShape() : TmcSimpleShape(pkTable) {}

    TmcTableList Lines;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// A rectangle filled with colour bands, framed on request.
class TmcGradRectShape : public TmcSimpleShape {
public:
    TmcGradRectShape() : TmcSimpleShape(pkGradRect) {}

    TColor StartColor = clBlack, EndColor = clWhite;
    std::uint8_t Direction = gdLeftToRight;  // TGradDirection
    std::int32_t Precision = 0;              // number of bands
    bool ShowFrame = false;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// The bars of a postal code from (Left, Top), with their background unless
// transparent.
class TmcZipBarcode : public TmcSimpleShape {
public:
    TmcZipBarcode() : TmcSimpleShape(pkZipBarcode) {}

    QString Bars;  // digits in drawing order
    TColor BarColor = clBlack, BackColor = clWhite;
    bool Transparent = false;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
};

// A picture stretched over the box (Left, Top)-(Right, Bottom): a bitmap
// (icons become bitmaps when recorded), a recorded picture or a Windows
// metafile, or nothing.
class TmcGraphicObject : public TmcBaseObject {
public:
    TmcGraphicObject() : TmcBaseObject(pkGraphic) {}

    std::int32_t Right = 0, Bottom = 0;
    std::variant<std::monostate, QImage, TmcMetafile, TmcWindowsMetafile> Picture;

    void Draw(PageDevice& device, const TmcPreviewHost* preview) const override;
    // What its picture's drawing for paper says of its box on `device`
    // being too small to print it usably (PageDevice::TooNarrowOnPaper).
    QString TooNarrowOn(const PageDevice& device) const;
};
