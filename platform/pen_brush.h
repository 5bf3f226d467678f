#pragma once

#include "tcolor.h"

#include <QBrush>
#include <QPen>

#include <cstdint>

// Pens and brushes as designs store them: a colour, a style byte and, for
// pens, a raster mode and a pixel width. The ordinals are those of the files.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TPenMode : std::uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

enum TBrushStyle : std::uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    int Width = 1;  // pixels

    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const TBrush&) const = default;
};

namespace platform {

// The Qt pen that draws like the stored pen at the given pixel width; a width
// of 0 still draws one pixel, as a zero-width pen does on screen.
QPen toQPen(const TPen& pen);
QBrush toQBrush(const TBrush& brush);

}  // namespace platform
