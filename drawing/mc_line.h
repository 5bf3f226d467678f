#pragma once

#include "arrow_head.h"
#include "mc_graphic.h"
#include "shape_styles.h"

#include <cstdint>

// A line, or an arrow when either end has a head. Its box is the box
// between its two ends grown by 5 mm on every side; the direction says
// which two opposite corners of the inner box the ends sit on, start first.
// Moves and resizes work on the ends: a resize that drags one end past the
// other mirrors the direction, so the end that stayed keeps its role.
class TMCLine : public TMCGraphic {
public:
    explicit TMCLine(TMCGraphicHost& designer);

    // Not yet drawn (ldNone) until the first SetBoundsRect takes the
    // direction from the drag.
    TLineDirection LineDirection = ldNone;

    std::uint8_t StartArrowStyle() const { return startArrowStyle_; }  // TArrowStyle
    std::uint8_t EndArrowStyle() const { return endArrowStyle_; }
    long double StartArrowSize() const { return startArrowSize_; }      // millimetres
    long double EndArrowSize() const { return endArrowSize_; }
    void SetArrows(std::uint8_t startStyle, std::uint8_t endStyle, long double startSize, long double endSize);
    bool HasArrows() const { return startArrowStyle_ != asNone || endArrowStyle_ != asNone; }

    // The ends in canvas client pixels.
    QPoint StartPoint() const;
    QPoint EndPoint() const;

    // Tip and wing ends of the last triangular head painted, control pixels.
    mutable ArrowHeadPoints ArrowPoints{};

    void Paint(QPainter& painter) const override;
    // Near the line: within half the pen and 4 pixels of it, and strictly
    // inside the box of its ends grown by as much.
    bool HitTest(int x, int y) const override;
    // The rectangle spanned by the two points of a drag, in the order they
    // were drawn; the first call takes the line's direction from it.
    void SetBoundsRect(QRect rect) override;
    // Mode 2 shows the shape dialog; every mode keeps the object.
    bool EditProperties(TEditMode mode) override;
    // The line alone, without heads.
    void DrawTo(QPainter& painter, long double scale) const override;
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    // The box between the ends.
    QRect GetSelectBounds() const override;
    void DrawDragFrame(QRect rect) override;
    void EndMove(int x, int y) override;
    // Shift held: the drag runs straight across or straight down.
    void ConstrainSquare(int& x, int& y) const override;
    void BeginResize(int x, int y, int handle) override;
    void EndResize(int x, int y) override;
    bool IntersectsRect(QRect band, bool partial) const override;
    // Refused below 10 mm of box on either side.
    bool ResizeBy(int dx, int dy) override;
    void MoveBy(int dx, int dy) override;
    // Corner to corner of the label along the line's direction.
    void FitToSheet() override;

private:
    // The box between the ends of a line whose box has edges `box`.
    QRect innerBox(const QRect& box) const;

    std::uint8_t startArrowStyle_ = asNone;
    std::uint8_t endArrowStyle_ = asNone;
    long double startArrowSize_ = 1;
    long double endArrowSize_ = 1;
};
