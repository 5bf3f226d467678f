/*
 * Turns stored pen and brush records into Qt ones by looking their style ordinals up in tables
 * laid out in enum order.
 */
#include "pen_brush.h"

namespace platform {

QPen toQPen(const TPen& pen)
{
    static constexpr Qt::PenStyle styles[] = {
        Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine,
    };
    // psInsideFrame and any ordinal past the enum draw solid; psClear draws nothing.
    const Qt::PenStyle style = pen.Style <= psInsideFrame ? styles[pen.Style] : Qt::SolidLine;
    QPen result(toQColor(pen.Color), pen.Width, style);
    // Widths 0 and 1 become cosmetic, one device pixel however the painter scales.
    result.setCosmetic(pen.Width <= 1);
    return result;
}

QBrush toQBrush(const TBrush& brush)
{
    static constexpr Qt::BrushStyle styles[] = {
        Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    const Qt::BrushStyle style = brush.Style <= bsDiagCross ? styles[brush.Style] : Qt::SolidPattern;
    return QBrush(toQColor(brush.Color), style);
}

}  // namespace platform
