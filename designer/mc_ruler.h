#pragma once

#include "drawing/screen_units.h"

#include <QWidget>

#include <cstdint>
#include <vector>

// Which side of the design canvas a ruler sits on: across the top (measuring
// left to right) or down the left (measuring top to bottom).
enum TRulerKind : std::uint8_t { rkTop, rkLeft };

// One graduation of a ruler. The position runs along the ruler; the tick is
// drawn from startFromOuterEdge pixels in from the outer edge to the inner
// edge, so a longer tick has a smaller start. Ticks that carry a label have
// number >= 0 (whole centimetres or inches); others have -1.
struct RulerTick {
    int position = 0;
    int startFromOuterEdge = 0;
    int number = -1;

    friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

// The graduations of a ruler of the given length, in the order they lie along
// it. The origin sits indent pixels in from the ruler's start and moves back
// by scroll pixels; nothing is produced before the indent. The graduation
// density follows the zoom so that ticks never crowd together. Returns no
// ticks when the zoom or the pixels per inch give no forward progress.
std::vector<RulerTick> rulerTicks(TRulerUnit unit, int zoom, int pixelsPerInch, int indent, int scroll,
                                  int length);

// Ruler shown beside the design canvas, in millimetres or inches at the
// canvas's zoom, with an optional marker line following the mouse.
class TMCRuler : public QWidget {
    Q_OBJECT

public:
    explicit TMCRuler(QWidget* parent = nullptr);

    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    TRulerKind rulerKind() const { return m_rulerKind; }
    // Turning the ruler round also turns its size round, so that a ruler
    // created with the default horizontal size becomes a tall vertical one.
    void setRulerKind(TRulerKind kind);

    TRulerUnit rulerUnit() const { return m_rulerUnit; }
    void setRulerUnit(TRulerUnit unit);

    int indent() const { return m_indent; }
    void setIndent(int indent);

    // The canvas's scroll offset, so that the ruler's graduations stay aligned
    // with the scrolled design. Keeps QWidget's scroll(dx, dy) reachable.
    using QWidget::scroll;
    int scroll() const { return m_scroll; }
    void setScroll(int scroll);

    // Marker line position in pixels from the origin; -1 while no marker has
    // been placed.
    int markerPosition() const { return m_markerPosition; }
    // Negative positions are ignored, so the marker stays where it was when
    // the mouse leaves the canvas.
    void MoveMarker(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_zoom = 100;
    TRulerKind m_rulerKind = rkTop;
    TRulerUnit m_rulerUnit = ruMM;
    int m_indent = 0;
    int m_scroll = 0;
    int m_markerPosition = -1;
};
