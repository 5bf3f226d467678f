/*
 * Fills both clip records of one label cell. The label's rectangle is grown by the adjustments and
 * the hole's is shrunk by them, while corner radii pass through unchanged. Any hole style other
 * than rectangle or ellipse leaves the hole clip at shape 2 with zero bounds.
 */
#include "label_shape.h"

void BuildClipRecords(const LabelShape& label, TmcClipRec& labelClip, TmcClipRec& holeClip, long double offsetX,
                      long double offsetY, long double clipAdjustX, long double clipAdjustY)
{
    labelClip.Shape = label.Style == stEllipse ? 1 : 0;
    labelClip.Left = offsetX - clipAdjustX;
    labelClip.Top = offsetY - clipAdjustY;
    labelClip.Right = label.Width + offsetX + clipAdjustX;
    labelClip.Bottom = label.Height + offsetY + clipAdjustY;
    labelClip.CornerWidth = label.RoundWidth;
    labelClip.CornerHeight = label.RoundHeight;

    // The reset wipes whatever the caller's record held, including bounds from an earlier cell.
    holeClip = TmcClipRec{};
    switch (label.HoleStyle) {
    case hsRectangle:
        holeClip.Shape = 0;
        break;
    case hsEllipse:
        holeClip.Shape = 1;
        break;
    default:
        holeClip.Shape = 2;
        return;
    }
    const TmcHoleRect& hole = label.Hole;
    // Example: offset 10, hole left 5, width 20 and adjust 0.5 give left 15.5 and right 34.5.
    holeClip.Left = offsetX + hole.Left + clipAdjustX;
    holeClip.Top = offsetY + hole.Top + clipAdjustY;
    holeClip.Right = offsetX + hole.Left + hole.Width - clipAdjustX;
    holeClip.Bottom = offsetY + hole.Top + hole.Height - clipAdjustY;
    holeClip.CornerWidth = hole.RoundWidth;
    holeClip.CornerHeight = hole.RoundHeight;
}
