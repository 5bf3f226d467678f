#pragma once

#include "mc_graphic.h"

// An ellipse filling its box; hollow when made, and then hit only near its
// outline.
class TMCEllipse : public TMCGraphic {
public:
    explicit TMCEllipse(TMCGraphicHost& designer);

    void Paint(QPainter& painter) const override;
    bool HitTest(int x, int y) const override;
    // Mode 2 shows the shape dialog; every mode keeps the object.
    bool EditProperties(TEditMode mode) override;
    void DrawTo(QPainter& painter, long double scale) const override;
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    void DrawDragFrame(QRect rect) override;
    bool IntersectsRect(QRect band, bool partial) const override;
};
