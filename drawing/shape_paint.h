#pragma once

#include "page_device.h"

#include "platform/pen_brush.h"

// Loads a device with a shape's pen, `penWidth` pixels wide, and its brush.
inline void SelectShapeLook(PageDevice& device, const TPen& pen, const TBrush& brush, int penWidth)
{
    device.SelectPen(pen.Color, pen.Style, penWidth);
    device.SelectBrush(brush.Color, brush.Style);
}
