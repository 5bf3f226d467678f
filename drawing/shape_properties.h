#pragma once

#include "shape_styles.h"

#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QString>

#include <cstdint>
#include <functional>

// What the shape dialog shows of a rectangle, line or ellipse and gives
// back after OK. Lengths are millimetres.
struct ShapeProperties {
    QString Caption;
    long double PenWidthMM = 0.2L;
    TPen Pen;
    TBrush Brush;
    bool MatchBrushColor = false;
    // Rectangles: the corner radii.
    bool HasCorners = false;
    long double RoundWidth = 0, RoundHeight = 0;
    // Lines: both ends (TArrowStyle) and their sizes.
    bool HasArrows = false;
    std::uint8_t StartArrowStyle = asNone, EndArrowStyle = asNone;
    long double StartArrowSize = 1, EndArrowSize = 1;
};

// What the gradient dialog shows and gives back.
struct GradientProperties {
    QString Caption;
    TColor StartColor = clBlack, EndColor = clWhite;
    int Precision = 100;
    bool ShowFrame = false;
    TColor FrameColor = clBlack;
    long double FrameWidthMM = 0.2L;
    std::uint8_t Direction = gdLeftToRight;  // TGradDirection
};

// The property dialogs belong to the designer's dialogs, which build on this
// library; they register here. Each fills in what the user chose and
// answers OK (true) or Cancel (false). Until one is registered the shapes
// show nothing and keep their look.
class TMCGraphic;

class ShapeDialogs {
public:
    using ShapeDialog = std::function<bool(ShapeProperties&)>;
    using GradientDialog = std::function<bool(GradientProperties&)>;

    static void SetShapeDialog(ShapeDialog dialog);
    static void SetGradientDialog(GradientDialog dialog);

    // False when no dialog is registered or the user cancelled.
    static bool EditShape(ShapeProperties& properties);
    static bool EditGradient(GradientProperties& properties);
};

// The look a shape's dialog starts from: its pen, pen width, brush and
// whether the pen follows the brush colour.
ShapeProperties ShapePropertiesOf(const TMCGraphic& shape, const QString& caption);
// Gives a shape the look chosen in its dialog and marks the design modified.
void ApplyShapeLook(TMCGraphic& shape, const ShapeProperties& chosen);
// " 등록정보" after a kind name: the caption of a property dialog.
QString PropertyCaption(const QString& kindName);
