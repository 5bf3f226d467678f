#pragma once

#include "barcode/module_pattern.h"
#include "barcode/symbology.h"
#include "drawing/page_metafile.h"
#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

// A caption line above or below a linear symbol.
struct BarcodeCaptionDrawing {
    enum Align : std::uint8_t { Left, Right, Center };

    bool Visible = false;
    QString Text;
    TFont Font;
    Align Alignment = Left;
    // Shrinks or grows the font so that the text fills the symbol's width.
    bool AutoSize = false;
};

// Everything needed to draw one linear symbol. The control fills it from its
// properties; the renderer never encodes, so the pattern and the text come in
// ready (the text already in the form printed under the bars, e.g. EAN 13
// digits for ISBN, "PZN - " and the data for PZN).
struct BarcodeDrawing {
    TTypBarCode Symbology = bcEan13;
    ModulePattern Pattern;
    QString Text;
    // Characters other than '_' replace the text's character at their place.
    QString LabelMask;
    TFont Font;
    TColor BackgroundColor = clWhite;
    TColor LinesColor = clBlack;
    bool Transparent = false;
    bool ShowLabels = true;
    bool StartStopLines = true;  // guard bars reach below the data bars
    bool Ean13AddUp = true;      // supplement digits on top, its bars start lower
    bool Security = false;       // whole pixels per module instead of stretching
    bool FontAutoSize = false;
    int Angle = 0;  // degrees counter-clockwise: 0, 90, 180 or 270
    BarcodeCaptionDrawing UpperCaption;
    BarcodeCaptionDrawing LowerCaption;
    // Horizontal lines drawn across the symbol's box (0 = none).
    int HorzLinesCount = 0;
    TPen HorzLinesPen;
};

enum class BarcodePaintResult : std::uint8_t {
    Ok,
    Empty,           // neither pattern nor text: nothing drawn at all
    InvalidData,     // text but no pattern: red hatch (screen) or blank (printer)
    SmallPaintBox,   // fewer pixels than modules: red hatch (screen) or blank (printer)
    OutOfSecurityBox  // whole-pixel modules do not fit
};

// Fits the symbol, turned by drawing.Angle about the rectangle's centre, into
// `rect` and draws it. On a printer (`onPrinter`) a failing symbol leaves the
// box blank instead of showing the red hatch.
BarcodePaintResult DrawBarcode(QPainter& painter, const QRect& rect, const BarcodeDrawing& drawing,
                               bool onPrinter = false);

// A symbol recorded into a picture of `frame` pixels at `frameDpi`, drawn
// afresh on paper: every module a whole number of the printer's dots (or of
// half dots where whole dots would shrink a symbol of modules two dots wide
// or more by more than a quarter), the symbol as wide as that allows within
// the target, placed and turned as DrawBarcode places a symbol of whole
// pixels per module (Security), its text as tall as in the picture
// stretched over the target and as wide, next to the bars, as there. A
// target of fewer dots than modules, or data that draws no symbol, is left
// to the picture, and named by TooNarrowFor in the first case; one dot a
// module prints.
class BarcodePaperDrawing : public TmcPaperDrawing {
public:
    BarcodePaperDrawing(BarcodeDrawing drawing, QSize frame, int frameDpi);
    bool DrawOnPaper(QPainter& painter, const QRect& target) const override;
    QString TooNarrowFor(const QRect& target) const override;

private:
    BarcodeDrawing drawing_;
    QSize frame_;
    int frameDpi_;
};

// The pixel size of a 1-D barcode object's picture: 654 x 129 for Code 128
// and UCC/EAN 128 data longer than 20 characters (blanks trimmed), else
// 268 x 129.
QSize BarcodePictureSize(TTypBarCode symbology, const QByteArray& data);

// The part of a picture of `size` that the symbol fills when its modules are
// whole pixels (Security): the upright side cut down to the whole modules
// it holds, kept even so the centred drawing box loses no pixel. An object
// stretches its picture over its box, so the symbol then fills the object
// from edge to edge instead of leaving the rest of the width empty. `size`
// itself without Security, for turns other than quarter turns, or when the
// pattern does not fit.
QSize BarcodeSymbolFrame(const BarcodeDrawing& drawing, QSize size);

// The symbol recorded as a picture of `size` (bounding rectangle 0,0,size),
// the form in which a design object keeps it; no clipboard involved.
QPicture BarcodePicture(const BarcodeDrawing& drawing, QSize size);

// The symbol on an opaque bitmap of `size` (white under a transparent symbol).
QImage BarcodeImage(const BarcodeDrawing& drawing, QSize size);

// Writes BarcodeImage through Qt's image writers; the format comes from the
// file name's extension (BMP, PNG, JPEG, ...). The file is written whole or
// not at all (WriteWholeImage). False when the format has no writer or the
// file cannot be written.
bool SaveBarcodeImage(const BarcodeDrawing& drawing, QSize size, const QString& fileName);
