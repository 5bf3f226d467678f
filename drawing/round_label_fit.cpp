#include "round_label_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// Width left between the hole and a box centred at `centre` across the
// label when the box's rows run past the hole: twice the distance from the
// centre to the hole's nearer side, or 0 when the hole covers the centre.
long double WidthBesideHole(const TmcHoleRect& hole, long double centre, long double margin)
{
    const long double left = hole.Left - margin, right = hole.Left + hole.Width + margin;
    if (centre <= left)
        return 2 * (left - centre);
    if (centre >= right)
        return 2 * (centre - right);
    return 0;
}

// The first row from `fromTop` down holding at least `narrowest`, with the
// box as wide as that row allows up to `width`.
std::optional<LabelBox> FitRow(const LabelShape& label, long double narrowest, long double width, long double height,
                               long double fromTop, long double margin)
{
    const long double a = label.Width / 2, b = label.Height / 2;
    // A row holds `narrowest` and the margins while both its edges lie
    // within `reach` of the label's middle line.
    const long double half = narrowest / 2 + margin;
    if (half >= a)
        return std::nullopt;
    const long double reach = b * std::sqrt(1 - (half / a) * (half / a));
    long double top = std::max(fromTop, b - reach);
    long double widest = width;

    const TmcHoleRect& hole = label.Hole;
    if (label.HoleStyle != hsNone && hole.Width > 0 && hole.Height > 0) {
        const long double holeTop = hole.Top - margin, holeBottom = hole.Top + hole.Height + margin;
        if (top < holeBottom && top + height > holeTop) {
            const long double beside = WidthBesideHole(hole, a, margin);
            if (beside < narrowest)
                top = holeBottom;
            else
                widest = std::min(widest, beside);
        }
    }
    if (top + height > b + reach)
        return std::nullopt;

    const long double depth = std::max(std::fabs(top - b), std::fabs(top + height - b)) / b;
    const long double rowWidth = 2 * a * std::sqrt(std::max(0.0L, 1 - depth * depth)) - 2 * margin;
    const long double boxWidth = std::min(widest, rowWidth);
    return LabelBox{a - boxWidth / 2, top, boxWidth, height};
}

}  // namespace

std::optional<LabelBox> FitOnRoundLabel(const LabelShape& label, long double width, long double height,
                                        long double fromTop, long double margin)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    if (std::optional<LabelBox> whole = FitRow(label, width, width, height, fromTop, margin))
        return whole;
    return FitRow(label, std::min(width, label.Width / 3), width, height, fromTop, margin);
}
