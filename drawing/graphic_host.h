#pragma once

#include "label_shape.h"
#include "screen_units.h"

class QPainterPath;
class TMCGraphic;

// What a drawing object asks of the canvas that owns it. The design canvas
// implements it; tests use a small fake.
class TMCGraphicHost {
public:
    virtual ~TMCGraphicHost() = default;

    virtual int HorzScrollPos() const = 0;
    virtual int VertScrollPos() const = 0;
    virtual TRulerUnit GetRulerUnit() const = 0;
    // Layer that newly created objects belong to.
    virtual int CurrentLoadLayer() const = 0;
    // The label as shown, for fitting, centring and clip records.
    virtual LabelShape GetLabelShape() const = 0;

    // Re-place the grab handles of the object's selection item.
    virtual void UpdateGrabHandles(TMCGraphic& object) = 0;
    // The object's look changed: repaint it.
    virtual void InvalidateObject(TMCGraphic& object) = 0;
    // Drag frames are drawn in inverting mode: drawing the same frame a second
    // time takes it off the screen again.
    virtual void ToggleDragFrame(const QPainterPath& frame) = 0;
};
