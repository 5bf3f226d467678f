#pragma once

#include <cstdint>

// Shape of a label on its sheet and of the hole punched in it.
enum TmcSheetStyle : std::uint8_t { stRectangle, stEllipse, stImage };
enum TmcHoleStyle : std::uint8_t { hsRectangle, hsEllipse, hsNone };

// Screen pixels by which the drop shadow of a label on the canvas, or of a
// whole sheet in its preview, falls right and down.
inline constexpr int labelShadowOffset = 3;

// The hole as shown, in millimetres from the label's top-left corner.
struct TmcHoleRect {
    long double Left = 0, Top = 0, Width = 0, Height = 0;
    long double RoundWidth = 0, RoundHeight = 0;

    bool operator==(const TmcHoleRect&) const = default;
};

// The label as shown on the canvas (already turned for a landscape sheet),
// in millimetres: what objects clip to on screen and on the page.
struct LabelShape {
    TmcSheetStyle Style = stRectangle;
    long double Width = 0, Height = 0;
    long double RoundWidth = 0, RoundHeight = 0;
    TmcHoleStyle HoleStyle = hsNone;
    TmcHoleRect Hole;
};

// The label clip or the hole clip of one label cell on a page, millimetres.
struct TmcClipRec {
    std::uint8_t Shape = 2;  // 0 round rectangle, 1 ellipse, 2 none
    long double Left = 0, Top = 0, Right = 0, Bottom = 0;
    long double CornerWidth = 0, CornerHeight = 0;

    bool operator==(const TmcClipRec&) const = default;
};

// Both clip records of one label cell. The default clips nothing: the
// object lies outside any label cell.
struct TmcCellClip {
    TmcClipRec Label;
    TmcClipRec Hole;
};

// Clip records of the label cell whose top-left corner is (OffsetX, OffsetY)
// on the page: the label widened and the hole shrunk by the sheet's clipping
// adjustments on every side, so printer tolerance never cuts into the label.
void BuildClipRecords(const LabelShape& label, TmcClipRec& labelClip, TmcClipRec& holeClip, long double offsetX,
                      long double offsetY, long double clipAdjustX, long double clipAdjustY);
