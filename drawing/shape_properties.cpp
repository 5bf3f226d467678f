/*
 * Keeps the registered shape and gradient dialogs and lets a shape round-trip its look through
 * them. Registering a dialog replaces the one before it. ShapePropertiesOf copies a shape's pen,
 * width, brush and colour matching into a ShapeProperties. After OK, ApplyShapeLook writes the
 * chosen values back and marks the designer modified.
 */
#include "shape_properties.h"

#include "mc_graphic.h"

#include <utility>

namespace {

ShapeDialogs::ShapeDialog& shapeDialog()
{
    // A function-local static is built on first use, so registering works whenever the first call
    // happens.
    static ShapeDialogs::ShapeDialog dialog;
    return dialog;
}

ShapeDialogs::GradientDialog& gradientDialog()
{
    static ShapeDialogs::GradientDialog dialog;
    return dialog;
}

}  // namespace

void ShapeDialogs::SetShapeDialog(ShapeDialog dialog)
{
    shapeDialog() = std::move(dialog);
}

void ShapeDialogs::SetGradientDialog(GradientDialog dialog)
{
    gradientDialog() = std::move(dialog);
}

bool ShapeDialogs::EditShape(ShapeProperties& properties)
{
    // An empty std::function tests false, so with no dialog registered this returns false without
    // calling anything.
    return shapeDialog() && shapeDialog()(properties);
}

bool ShapeDialogs::EditGradient(GradientProperties& properties)
{
    return gradientDialog() && gradientDialog()(properties);
}

ShapeProperties ShapePropertiesOf(const TMCGraphic& shape, const QString& caption)
{
    ShapeProperties properties;
    properties.Caption = caption;
    properties.PenWidthMM = shape.PenWidthMM();
    properties.Pen = shape.Pen();
    properties.Brush = shape.Brush();
    properties.MatchBrushColor = shape.MatchBrushColor;
    return properties;
}

void ApplyShapeLook(TMCGraphic& shape, const ShapeProperties& chosen)
{
    shape.SetBrush(chosen.Brush);
    shape.SetPen(chosen.Pen);
    shape.SetPenWidth(chosen.PenWidthMM);
    shape.MatchBrushColor = chosen.MatchBrushColor;
    // StyleChanged is called after all of the pen, width, brush and matching flag are in place.
    shape.StyleChanged();
    shape.Designer().SetModified(true);
}

QString PropertyCaption(const QString& kindName)
{
    return kindName + QStringLiteral(" 등록정보");
}
