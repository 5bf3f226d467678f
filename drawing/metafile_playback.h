#pragma once

// The device state and drawing operations shared by the enhanced and the
// Windows metafile players. Coordinates handed in are logical units of the
// metafile; the state maps them onto the target as the records say.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <variant>
#include <vector>

class QPainter;
class ByteView;

namespace metafile {

// Fixed limits on what one picture may ask of the player.
inline constexpr int MaxObjects = 65536;
inline constexpr int MaxSavedStates = 1024;
inline constexpr qint64 MaxBitmapPixels = 16 * 1024 * 1024;
inline constexpr qint64 MaxWork = 8 * 1024 * 1024;  // points, characters and bitmap rows drawn
// What a character of text costs against MaxWork: it is shaped, measured
// and rasterised, dozens of times the work of a point. A picture still
// draws 131,072 characters, more than any label shows.
inline constexpr qint64 CharacterWork = 64;
inline constexpr qreal MaxFontPixels = 10000;

struct Pen {
    bool Null = false;
    QColor Color = Qt::black;
    int Style = 0;     // PS_SOLID .. PS_INSIDEFRAME, with end cap and join bits
    qreal Width = 0;   // logical units; 0 is one device pixel
};

struct Brush {
    bool Null = false;
    QColor Color = Qt::white;
    int Hatch = -1;  // HS_HORIZONTAL .. HS_DIAGCROSS, or -1 for a solid brush
};

struct Font {
    QString Face;
    qreal Height = 0;  // logical units: negative the character height, positive the cell height
    int Escapement = 0;  // tenths of a degree, counter-clockwise
    int Weight = 400;
    bool Italic = false, Underline = false, StrikeOut = false;
};

// Palettes, regions and brushes the player cannot draw still take their
// slot in the object table.
struct Other {};

using Object = std::variant<std::monostate, Pen, Brush, Font, Other>;

struct State {
    int MapMode = 1;  // MM_TEXT
    QPointF WindowOrg, ViewportOrg;
    QSizeF WindowExt{1, 1}, ViewportExt{1, 1};
    QTransform World;
    Pen CurrentPen;
    Brush CurrentBrush;
    Font CurrentFont;
    QColor TextColor = Qt::black, BackColor = Qt::white;
    bool OpaqueBack = true;
    int TextAlign = 0;
    Qt::FillRule FillRule = Qt::OddEvenFill;
    bool Clockwise = false;
    QPointF Current;
    bool Clipped = false;
    QPainterPath Clip;  // target coordinates
};

// A logical font at `at` of a record: Int32 fields and a UTF-16 face name in
// enhanced metafiles (`enhanced`), Int16 fields and a code page 949 face
// name in Windows metafiles.
Font ReadLogFont(const ByteView& record, qint64 at, bool enhanced);

// One colour of a metafile: 0x00BBGGRR.
QColor ColorRef(std::uint32_t value);

// A device-independent bitmap (its info header, colour table and bits) as
// an image; null when it cannot be read or is larger than the limit.
QImage DecodeDib(const ByteView& info, const ByteView& bits);
// The same with the bits right after the colour table.
QImage DecodePackedDib(const ByteView& dib);

class Playback {
public:
    // `referenceToTarget` maps the reference device's pixels onto the
    // painter's coordinates; `pixelsPerMM` is the reference device's
    // resolution, which the metric and English map modes go by.
    Playback(QPainter& painter, const QTransform& referenceToTarget, qreal pixelsPerMM, int objectSlots);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    State& Dc() { return state_; }
    // True once the picture has asked for more work than the limit.
    bool Spent() const { return work_ > MaxWork; }
    void Spend(qint64 work) { work_ += work; }

    // Object table.
    void Store(std::uint32_t index, Object object);
    // Into the lowest free slot, as Windows metafiles number their objects;
    // in logarithmic time, so a picture of many objects plays in time near
    // linear in its records.
    void StoreInFreeSlot(Object object);
    void Select(std::uint32_t index);
    void Delete(std::uint32_t index);

    void Save();
    // `which` < 0: that many states back; > 0: the state saved as number
    // `which`.
    void Restore(int which);

    void SetMapMode(int mode);
    void SetWindowOrg(QPointF origin) { state_.WindowOrg = origin; }
    void SetViewportOrg(QPointF origin) { state_.ViewportOrg = origin; }
    void SetWindowExt(QSizeF extent);
    void SetViewportExt(QSizeF extent);
    QTransform LogicalToTarget() const;

    // Lines from point to point (back to the first when `closed`), as a
    // figure thinned to what the device shows: a point that lies within a
    // quarter of a pixel of the lines drawn past it is left out, a pixel
    // being the finer of the target's unit and the device's. The lines
    // drawn stay within a quarter of a pixel of those given, and a picture
    // of many points draws few more of them than the device can tell apart.
    QPainterPath Lines(const std::vector<QPointF>& points, bool closed) const;

    // Figures in logical coordinates; inside a path bracket they go into
    // the path instead.
    void Figure(const QPainterPath& figure, bool fill, bool stroke);
    void Rectangle(const QRectF& box);
    void Ellipse(const QRectF& box);
    // `corner` is the size of the corner ellipse.
    void RoundRect(const QRectF& box, QSizeF corner);
    void MoveTo(QPointF point);
    void LineTo(QPointF point);
    // An arc of the ellipse in `box` from the ray through `start` to the ray
    // through `end`, in the state's direction; the figure adds the chord
    // (`chord`) or the two radii (`pie`) and is then closed and filled.
    void Arc(const QRectF& box, QPointF start, QPointF end, bool chord, bool pie, bool fromCurrent = false);

    // A line of text at `reference` by the text alignment; from the current
    // position when the alignment says so. `opaqueBox`: a rectangle to fill
    // in the back colour first.
    void Text(QPointF reference, const QString& text, const QRectF* opaqueBox = nullptr);
    // `source` of `image` stretched over `destination` (logical).
    void Image(const QRectF& destination, const QImage& image, const QRectF& source);
    // A blit without a bitmap: the brush over `destination`.
    void PatternFill(const QRectF& destination);

    // Clipping; rectangles in logical coordinates.
    void IntersectClip(const QRectF& rect);
    void ExcludeClip(const QRectF& rect);
    // Region of reference device rectangles combined by a region mode
    // (RGN_AND .. RGN_COPY); no rectangles with RGN_COPY removes the clip.
    void ClipRegion(const std::vector<QRectF>& rects, int mode);
    void SelectClipPath(int mode);

    void BeginPath();
    void EndPath() { inPath_ = false; }
    void CloseFigure();
    void AbortPath();
    void FillPath(bool stroke);
    void StrokePath();

private:
    QPen QtPen() const;
    QBrush QtBrush() const;
    void UseTransform(const QTransform& transform);
    void CombineClip(const QPainterPath& area, int mode);
    void ClipRect(const QRectF& rect, int mode);
    void ApplyClip();
    void DrawPath(const QPainterPath& path, bool fill, bool stroke);
    void strokeInPieces(const QPainterPath& path, const QPen& pen);

    QPainter& painter_;
    QTransform base_;
    QTransform baseToDevice_;  // the painter's coordinates to its device's pixels
    QTransform referenceToTarget_;
    qreal pixelsPerMM_;
    State state_;
    std::vector<State> saved_;
    std::vector<Object> objects_;
    // Free slots: every slot from `neverUsed_` on that no Store filled, and
    // below it those a deletion freed, kept in a min-heap that may still
    // name slots filled again since (passed over when met).
    std::vector<std::uint32_t> freed_;
    std::uint32_t neverUsed_ = 0;
    QPainterPath path_;
    bool inPath_ = false;
    bool pathDone_ = false;
    qint64 work_ = 0;
};

}  // namespace metafile
