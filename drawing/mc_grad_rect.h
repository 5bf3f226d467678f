#pragma once

#include "mc_graphic.h"
#include "shape_styles.h"

#include "platform/tcolor.h"

// A rectangle filled with colour bands from a start colour to an end colour,
// framed in the object's pen on request.
class TMCGradRect : public TMCGraphic {
public:
    explicit TMCGradRect(TMCGraphicHost& designer);

    TColor StartColor() const { return startColor_; }
    TColor EndColor() const { return endColor_; }
    TGradDirection Direction() const { return direction_; }
    // Number of colour bands.
    int Precision() const { return precision_; }
    bool ShowFrame() const { return showFrame_; }
    void SetStartColor(TColor color);
    void SetEndColor(TColor color);
    void SetDirection(TGradDirection direction);
    void SetPrecision(int precision);
    void SetShowFrame(bool show);

    void Paint(QPainter& painter) const override;
    // Mode 2 shows the gradient dialog; every mode keeps the object.
    bool EditProperties(TEditMode mode) override;
    void DrawTo(QPainter& painter, long double scale) const override;
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

private:
    void drawGradient(QPainter& painter, const QRect& box, int penWidth) const;

    TColor startColor_ = clBlack;
    TColor endColor_ = clWhite;
    TGradDirection direction_ = gdLeftToRight;
    int precision_ = 100;
    bool showFrame_ = false;
};
