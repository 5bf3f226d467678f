#pragma once

#include <QByteArray>
#include <QPicture>
#include <QString>

#include <memory>

class QPainter;
class QRect;

// A picture's own drawing for paper. Stretched over a printer's dots, a
// recording keeps its proportions only to the nearest dot, which a linear
// symbol cannot afford: its wide and narrow bars must keep their exact
// ratio. Such a picture lays itself out afresh on the printer instead.
class TmcPaperDrawing {
public:
    virtual ~TmcPaperDrawing() = default;
    // Draws over `target`, in device pixels that are the printer's dots,
    // what the picture shows stretched over it. False when it cannot do
    // better there: nothing was drawn, and the recording is stretched.
    virtual bool DrawOnPaper(QPainter& painter, const QRect& target) const = 0;
    // What the user is to be told about `target`, in the printer's dots,
    // being too small for the picture to print usably, naming what it
    // shows; empty when it is not.
    virtual QString TooNarrowFor(const QRect& /*target*/) const { return {}; }
};

// A recorded picture and the frame it was recorded in: the page picture the
// preview shows, and vector pictures placed on a label. Drawing it stretches
// the frame onto the target, however much of the frame the drawing covers.
struct TmcMetafile {
    QPicture Picture;
    int Width = 0, Height = 0;  // frame, pixels of the recording device
    // What a printer draws in the recording's place, if anything; it never
    // changes once made, so copies share it.
    std::shared_ptr<const TmcPaperDrawing> OnPaper;

    bool IsEmpty() const;
    // A copy with a recording of its own, read afresh when first played, that
    // nothing done to this one reaches. QPicture's own deep copy (detach) is
    // no such copy: it keeps the "format checked" mark of a picture that was
    // played but not the format version, and the copy then plays
    // uninitialised memory as its version.
    TmcMetafile Copy() const;
    // Draws the frame stretched over `target` (right and bottom edges
    // excluded); an empty picture or a frame of no size draws nothing.
    void StretchDraw(QPainter& painter, const QRect& target) const;
};

// A Windows metafile (EMF or WMF) kept as its bytes: pictures and clip art
// placed on a label. The page plays its records at the device's own
// resolution, so printed clip art stays as sharp as on the screen.
struct TmcWindowsMetafile {
    QByteArray Bytes;

    // Plays the records stretched over `target` (right and bottom edges
    // excluded).
    void StretchDraw(QPainter& painter, const QRect& target) const;
};
