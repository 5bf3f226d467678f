#pragma once

#include "drawing/mc_graphic.h"

#include <QPainter>

// A drawing object that fills its whole control area, so that tests can see
// where it paints and what clips it.
class FilledTestGraphic : public TMCGraphic {
public:
    explicit FilledTestGraphic(TMCGraphicHost& host, QColor colour = Qt::red) : TMCGraphic(host), colour_(colour)
    {
        setObjectType(otRect);
    }

    void Paint(QPainter& painter) const override { painter.fillRect(0, 0, Width(), Height(), colour_); }

private:
    QColor colour_;
};
