#pragma once

#include "platform/tcolor.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

// The largest side a symbol picture takes, and the most pixels it holds
// (16 MB). Only settings no printer could use reach them (modules hundreds
// of pixels wide, or a symbol of thousands of modules each dozens wide);
// the picture then stops there rather than asking for gigabytes, and a
// sheet of such labels prints in bounded time and memory.
inline constexpr int MaxSymbolPictureSide = 4096;
inline constexpr qint64 MaxSymbolPicturePixels = 2048 * 2048;

// The size of a picture that holds a symbol drawn from its top-left corner
// whose pen ended at `extent` (the right and bottom edge; the last pixel
// drawn may lie on it), followed by `margins`. With `ownSize` the symbol and
// its margins alone; otherwise `area`, grown along an axis only where the
// symbol reaches past it. Bounded by MaxSymbolPictureSide and, cutting the
// longer side, by MaxSymbolPicturePixels.
QSize SymbolPictureSize(QSize area, QPoint extent, QSize margins, bool ownSize);

// What the 2-D controls (PDF417, MicroPDF417, Data Matrix) share about
// showing a symbol, apart from the module sizes and margins each symbology
// names its own way.
struct SymbolDisplay {
    // Added to the margins; printing sets them to the control's place on the
    // page and back to 0.
    int offsetX = 0;
    int offsetY = 0;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    // On screen: stretch the symbol and its margins over the control.
    bool AutoFit = true;
    // The control's area in pixels.
    int Width = 200;
    int Height = 200;
};

// The painting the 2-D controls share: each control draws its own symbol,
// and this puts the drawing on screen, stretched or at its size.
class SymbolControl {
public:
    virtual ~SymbolControl() = default;

    SymbolDisplay Display;

    // Pen position after the last drawing: the symbol's right and bottom
    // edge, margin and offset included (the margins when nothing was drawn).
    int CurrentX() const { return FCurrentX; }
    int CurrentY() const { return FCurrentY; }

    // The control on screen: with AutoFit drawn on a measuring bitmap to
    // learn the symbol's extent, again on a bitmap of that extent plus the
    // trailing margins, and stretched over (0, 0, Width, Height) of
    // `canvas`; else drawn once on a bitmap of the control's size.
    void Paint(QPainter& canvas);
    // The symbol as a design shows and prints it: with `ownSize` on a
    // bitmap of the symbol and its margins (what the stretched screen
    // painting shows), otherwise drawn at its margins on a bitmap of `area`
    // grown to hold the whole symbol (SymbolPictureSize). The bitmap is
    // filled with BackColor first.
    QImage Picture(QSize area, bool ownSize);

protected:
    int FCurrentX = 0;
    int FCurrentY = 0;

private:
    // Draws the symbol on `painter` and leaves the pen in FCurrentX and
    // FCurrentY.
    virtual void DrawSymbol(QPainter& painter) = 0;
    // The space left before the symbol, repeated after it when stretched.
    virtual QSize Margins() const = 0;
    QPoint DrawAndReport(QPainter& painter);
};

// Data set as text is kept as code page 949 bytes. A character the code
// page cannot hold is refused rather than printed as '?': the refusal stays
// while the control's data is still the bytes that text gave, and the build
// fails with the control's error.
class Cp949Entry {
public:
    // The bytes to keep for `text` ('?' in place of a character the code
    // page cannot hold), remembering the first such character.
    QByteArray Take(const QString& text);
    // The index in the text of the refused character while `data` is what
    // Take gave; -1 otherwise.
    int RefusedIn(const QByteArray& data) const;

private:
    QByteArray FBytes;
    int FRefused = -1;
};
