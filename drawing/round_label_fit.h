#pragma once

#include "drawing/label_shape.h"

#include <optional>

// A box on a label, millimetres from its top-left corner.
struct LabelBox {
    long double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const LabelBox&) const = default;
};

// Where a box `width` x `height` goes on a round (elliptic) label, from
// `fromTop` down, with `margin` to spare from the rim and the hole: centred
// across the label, inside it and clear of its hole, at the first row that
// holds the whole width. A box wider than every row from there down is
// narrowed to the first row holding a third of the label's width, so that
// a long field still shows where it starts, and never shrinks to a sliver
// at the rim. None when no row from there down holds it.
std::optional<LabelBox> FitOnRoundLabel(const LabelShape& label, long double width, long double height,
                                        long double fromTop, long double margin);
