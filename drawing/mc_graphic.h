#pragma once

#include "graphic_host.h"
#include "object_type.h"
#include "screen_units.h"

#include "platform/pen_brush.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class TFieldDataLink;
class TmcCanvas;
struct TmcUnitsRect;

// Why an object's properties are edited: it was just drawn (declining drops
// it), an existing object is edited, or a text is edited in place.
enum class TEditMode : int { JustDrawn = 1, Edit = 2, InPlace = 3 };

// Base of every drawing object on a label. The geometry is kept in
// millimetres; the on-screen bounds (canvas client pixels) are always derived
// from them, the zoom and the canvas's scroll position. The canvas drives
// every kind through the virtual operations below: hit tests, the move and
// resize gestures with their drag frames, keyboard nudging, rubber-band
// selection, fitting and centring, drawing at a scale.
class TMCGraphic {
public:
    explicit TMCGraphic(TMCGraphicHost& designer);
    virtual ~TMCGraphic() = default;
    TMCGraphic(const TMCGraphic&) = delete;
    TMCGraphic& operator=(const TMCGraphic&) = delete;

    TMCGraphicHost& Designer() const { return designer_; }

    // Millimetre geometry.
    long double LeftMM() const { return leftMM_; }
    long double TopMM() const { return topMM_; }
    long double WidthMM() const { return widthMM_; }
    long double HeightMM() const { return heightMM_; }
    long double PenWidthMM() const { return penWidthMM_; }
    void SetPenWidth(long double mm);

    // The object's screen scale at its zoom.
    int MMToPixels(long double mm) const;
    long double PixelsToMM(int pixels) const;

    // Views in the canvas's ruler unit, for display and numeric entry.
    long double ObjectLeft() const;
    long double ObjectTop() const;
    long double ObjectWidth() const;
    long double ObjectHeight() const;
    long double PenWidth() const;
    void SetObjectLeft(long double value);
    void SetObjectTop(long double value);
    void SetObjectWidth(long double value);
    void SetObjectHeight(long double value);
    void SetPenWidthView(long double value);

    // Control bounds in canvas client pixels.
    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    // Moves the control by whole pixels without touching the millimetres, as
    // scrolling the canvas does.
    void ScrollControl(int dx, int dy) { bounds_.translate(dx, dy); }

    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);
    TRulerUnit RulerUnit() const { return rulerUnit_; }
    void SetRulerUnit(TRulerUnit unit);

    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    void SetPen(const TPen& pen);
    void SetBrush(const TBrush& brush);
    // Pen or brush changed: repaint.
    void StyleChanged();

    TObjectType ObjectType() const { return objectType_; }
    QString DisplayName() const { return displayName_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Whether the object sits on its canvas (objects read only for
    // thumbnails or printing do not).
    bool Parented() const { return parented_; }
    void SetParented(bool parented) { parented_ = parented; }

    bool MatchBrushColor = false;
    std::int32_t Reserved = 0;
    bool Locked = false;
    int LayerId = 0;
    // Names the object while the program runs, never stored: what outlives
    // the object (an undo step) holds this rather than its address, and
    // finds nothing once the object is freed. 0 until a canvas takes it.
    std::uint64_t InstanceId = 0;
    int GroupId() const { return groupId_; }
    void SetGroupId(int id) { groupId_ = id; }
    // The object's top-level group in canvas pixels, filled by the canvas
    // before a resize of a grouped object. Its right edge is x + width (not
    // QRect::right(), which is one less).
    QRect GroupRect;

    // Gesture state.
    QPoint DragStart;
    QPoint DragLast;
    bool NoFrameShown = false;
    int ResizeHandle = 0;  // 1 top-left ... 8 bottom-right, 0 none
    struct Factors {
        long double Top = 0, Left = 0, Bottom = 0, Right = 0;
    } ResizeFactors;

    virtual bool HitTest(int x, int y) const;
    virtual void UpdateBounds();
    virtual void SetBoundsRect(QRect rect);
    virtual void SetObjectBounds(long double left, long double top, long double width, long double height);
    // False after a JustDrawn edit drops the object.
    virtual bool EditProperties(TEditMode mode);
    // Copies the look of another object; Mask bits: 1 brush colour, 2 brush
    // style, 4 pen colour, 8 pen mode, 16 pen style, 32 pen pixel width.
    virtual bool ApplyStyle(const TMCGraphic& source, int mask);
    // Draws the object at `scale` pixels per millimetre (thumbnails).
    virtual void DrawTo(QPainter& painter, long double scale) const;
    // The area that counts as the object when a press starts a drag.
    virtual QRect GetSelectBounds() const;
    virtual void DrawDragFrame(QRect rect);
    virtual void BeginMove(int x, int y);
    virtual void TrackMove(int x, int y);
    virtual void EndMove(int x, int y);
    virtual void CancelMove();
    virtual void ConstrainSquare(int& x, int& y) const;
    virtual void BeginResize(int x, int y, int handle);
    virtual void TrackResize(int x, int y);
    virtual void EndResize(int x, int y);
    virtual void CancelResize();
    // Rubber band: any overlap counts with `partial`, else the object must lie
    // wholly inside the band.
    virtual bool IntersectsRect(QRect band, bool partial) const;
    virtual bool ResizeBy(int dx, int dy);
    virtual void MoveBy(int dx, int dy);
    // Records the object for one label cell whose top-left corner is
    // (offsetX, offsetY) mm on the page, clipped to the label widened and the
    // hole shrunk by the clip adjustments. The base loads the canvas with the
    // object's brush and pen; each kind records its own shape.
    virtual void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                       long double clipAdjustY) const;
    virtual void ResetSequence();
    // Serial numbers (user-defined strings, 1-D barcodes): whether a printed
    // label moves the counter on by itself, and moving it on by hand. Other
    // kinds have no counter.
    virtual void SetAutoAdvance(bool) {}
    virtual void AdvanceSerial() {}
    // The link to the data field a merge object shows; none for other kinds.
    virtual TFieldDataLink* MergeLink() const { return nullptr; }
    // Whether the object, printed, takes its field's value at the record the
    // data set is on by itself: a run need not have it follow the records.
    virtual bool TakesRecordWhenPrinted() const { return false; }
    virtual void FitToSheet();
    virtual void CenterOnSheet();

    // Paints the object on screen; the painter's origin is the object's
    // top-left control pixel.
    virtual void Paint(QPainter& painter) const;

protected:
    void setObjectType(TObjectType type) { objectType_ = type; }
    void setDisplayName(const QString& name) { displayName_ = name; }
    // Moves and sizes the control without touching the millimetres.
    void SetControlBounds(QRect bounds) { bounds_ = bounds; }
    void Invalidate();

    // The control rectangle offset by a move's pointer delta.
    QRect offsetBounds(QPoint delta) const;
    // The control's edges once the resize gesture reaches `point` (edges
    // crossed over when a side was dragged past the other one).
    QRect resizedBounds(QPoint point) const;
    // The pointer as a resize uses it: corners kept square while Shift is
    // held.
    QPoint resizeTarget(int x, int y) const;
    // The share of the pointer delta each edge of a resize gets, for an item
    // whose edges are `box` (canvas pixels) in its group, or as a single
    // object when it is in none.
    Factors resizeFactorsFor(const QRect& box) const;

    // The box (round(scale x mm) edges) the object is drawn over at a scale.
    QRect ScaledBox(long double scale) const;
    // What every print of a shape records with: the object's box on the
    // page of the label cell at (offsetX, offsetY) mm, and the cell's clip.
    TmcUnitsRect PrintBox(long double offsetX, long double offsetY) const;
    TmcCellClip CellClip(long double offsetX, long double offsetY, long double clipAdjustX,
                         long double clipAdjustY) const;

private:

    TMCGraphicHost& designer_;
    long double leftMM_ = 0, topMM_ = 0, widthMM_ = 0, heightMM_ = 0;
    long double penWidthMM_ = 0.2L;
    TPen pen_;
    TBrush brush_;
    TObjectType objectType_ = otNone;
    QString displayName_;
    int zoom_ = 100;
    TRulerUnit rulerUnit_ = ruMM;
    int groupId_ = 0;
    bool visible_ = false;
    bool parented_ = false;
    QRect bounds_;
};

// Edges swapped so that left <= right and top <= bottom.
QRect NormalizeRect(QRect rect);
