#pragma once

#include "mc_graphic.h"

class PageDevice;

// A rectangle, square-cornered while both corner radii are 0 and rounded
// otherwise. Hollow (clear brush) when made; a hollow one is hit only near
// its outline.
class TMCRect : public TMCGraphic {
public:
    explicit TMCRect(TMCGraphicHost& designer);

    // Corner radii, millimetres.
    long double RoundWidth = 0;
    long double RoundHeight = 0;
    // Only both radii 0 give square corners.
    bool SquareCorners() const { return RoundWidth == 0 && RoundHeight == 0; }

    void Paint(QPainter& painter) const override;
    bool HitTest(int x, int y) const override;
    // Mode 2 shows the shape dialog; every mode keeps the object.
    bool EditProperties(TEditMode mode) override;
    void DrawTo(QPainter& painter, long double scale) const override;
    // A rectangle, or a round rectangle with the same corners as on screen.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    void DrawDragFrame(QRect rect) override;
    bool IntersectsRect(QRect band, bool partial) const override;

private:
    // The corner ellipse on screen: twice each radius.
    QSize screenCorner() const;
    void drawFigure(PageDevice& device, const QRect& box, QSize corner) const;
};
