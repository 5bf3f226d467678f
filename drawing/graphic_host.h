#pragma once

#include "label_shape.h"
#include "screen_units.h"

#include "platform/tcolor.h"

#include <QString>

class QPainterPath;
class TDataSource;
class QWidget;
class TMCGraphic;

// How text objects mark the corners of their text area on screen.
struct TextBorderStyle {
    bool Show = true;
    int Length = 4;  // pixels; 999 draws the whole frame
    TColor Color = 0xE8E8E8;
};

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

    // The design changed (or, with false, is as saved).
    virtual void SetModified(bool value) = 0;
    // A text edited in place hides its grab handles meanwhile, and the
    // canvas holds back the commands that would act on the selection.
    virtual void HideGrabHandles(TMCGraphic& object) = 0;
    virtual void ShowGrabHandles(TMCGraphic& object) = 0;
    virtual void SetTextEditing(bool editing) = 0;
    virtual TextBorderStyle TextBorder() const = 0;
    // The widget that in-place editors are shown on; null without a view.
    virtual QWidget* EditorParent() const = 0;
    // Where merge objects read the current record; none outside a canvas.
    virtual TDataSource* DataSource() const { return nullptr; }
    // Where clip art's picture dialogs start; none outside a canvas.
    virtual QString GetClipArtFolder() const { return {}; }
};
