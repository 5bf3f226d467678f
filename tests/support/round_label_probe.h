#pragma once

// Whether boxes put on a round label lie inside it: by their geometry, and
// by the ink they leave in a picture of the canvas.

#include "drawing/round_label_fit.h"

#include <QImage>
#include <QRect>

#include <initializer_list>

// Every corner inside the label's ellipse, and the box clear of the hole's
// rectangle (the hole's own shape lies within it).
inline bool LiesInsideRoundLabel(const LabelShape& label, const LabelBox& box)
{
    const long double a = label.Width / 2, b = label.Height / 2;
    for (const long double x : {box.Left, box.Left + box.Width}) {
        for (const long double y : {box.Top, box.Top + box.Height}) {
            const long double across = (x - a) / a, down = (y - b) / b;
            if (across * across + down * down > 1 + 1e-9L)
                return false;
        }
    }
    if (label.HoleStyle == hsNone)
        return true;
    const TmcHoleRect& hole = label.Hole;
    return box.Left + box.Width <= hole.Left || box.Left >= hole.Left + hole.Width ||
           box.Top + box.Height <= hole.Top || box.Top >= hole.Top + hole.Height;
}

// Dark pixels (text) within the area of a picture.
inline int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return dark;
}
