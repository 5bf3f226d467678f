#pragma once

#include "drawing/graphic_host.h"
#include "drawing/mc_graphic.h"

#include "platform/rounding.h"

#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <vector>

// The canvas as an object sees it. Drag frames model the inverting pen: a
// frame drawn where one is already shown takes it off the screen. Calls that
// change the canvas's state are noted in order, so tests can check what an
// object asked for and when.
class FakeHost : public TMCGraphicHost {
public:
    int horzScroll = 0;
    int vertScroll = 0;
    TRulerUnit rulerUnit = ruMM;
    int loadLayer = 1;
    LabelShape label;
    TextBorderStyle textBorder;
    QWidget* editorParent = nullptr;

    struct GrabHandleUpdate {
        const TMCGraphic* object;
        QRect boundsAtCall;
    };
    std::vector<GrabHandleUpdate> grabHandleUpdates;
    int invalidations = 0;

    // Values passed to SetModified, in order.
    std::vector<bool> modifiedCalls;
    // Grab handles of objects hidden for text editing (removed when shown).
    std::vector<const TMCGraphic*> hiddenGrabHandles;
    int grabHandlesShown = 0;
    bool textEditing = false;
    std::vector<bool> textEditingCalls;

    // Object rectangles whose frames are on the screen now.
    std::vector<QRect> framesOnScreen;
    int frameToggles = 0;
    QRectF lastFrameOutline;

    int HorzScrollPos() const override { return horzScroll; }
    int VertScrollPos() const override { return vertScroll; }
    TRulerUnit GetRulerUnit() const override { return rulerUnit; }
    int CurrentLoadLayer() const override { return loadLayer; }
    LabelShape GetLabelShape() const override { return label; }

    void UpdateGrabHandles(TMCGraphic& object) override
    {
        grabHandleUpdates.push_back({&object, object.BoundsRect()});
    }

    void InvalidateObject(TMCGraphic&) override { ++invalidations; }
    void SetModified(bool value) override { modifiedCalls.push_back(value); }

    void HideGrabHandles(TMCGraphic& object) override { hiddenGrabHandles.push_back(&object); }
    void ShowGrabHandles(TMCGraphic& object) override
    {
        ++grabHandlesShown;
        std::erase(hiddenGrabHandles, &object);
    }
    void SetTextEditing(bool editing) override
    {
        textEditing = editing;
        textEditingCalls.push_back(editing);
    }
    TextBorderStyle TextBorder() const override { return textBorder; }
    QWidget* EditorParent() const override { return editorParent; }

    void ToggleDragFrame(const QPainterPath& frame) override
    {
        ++frameToggles;
        lastFrameOutline = frame.boundingRect();
        // A one-pixel outline of a rectangle runs through its last column and
        // row, one short of the exclusive right and bottom edges.
        const auto whole = [](qreal value) { return platform::roundHalfEvenToInt(value); };
        const QRect framed(whole(lastFrameOutline.x()), whole(lastFrameOutline.y()),
                           whole(lastFrameOutline.width()) + 1, whole(lastFrameOutline.height()) + 1);
        const auto shown = std::find(framesOnScreen.begin(), framesOnScreen.end(), framed);
        if (shown != framesOnScreen.end())
            framesOnScreen.erase(shown);
        else
            framesOnScreen.push_back(framed);
    }
};
