#pragma once

#include "barcode/maxicode_tables.h"
#include "barcode/symbol_display.h"
#include "platform/tcolor.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// MaxiCode (ISO/IEC 16023): the primary message (mode and, in modes 2 and
// 3, the structured carrier fields), the secondary message in code sets A
// to E, the GF(64) error correction and the 33 x 30 grid of hexagons around
// the bull's-eye; then the control that keeps the published properties and
// draws the symbol.

// Codewords of a symbol: 10 primary, 10 primary check, 124 secondary.
inline constexpr int MaxicodeCodewordCount = 144;

// The text with the "~" escapes resolved: "~~" is one "~", "~" and three
// digits the byte of that decimal value; a "~" with fewer than three
// characters after it is dropped, and one followed by three characters that
// are not all digits stays a plain "~". Nothing when an escape is above 255,
// which names no byte: such data is refused.
std::optional<QByteArray> MaxicodeProcessTilde(const QByteArray& data);

// Secondary message codewords of `text` (data only: no closing latch, no
// pads). Encoding stops before a step that would take it past `limit`
// codewords; `complete` tells whether all of the text went in.
struct MaxicodeEncoded {
    std::vector<int> words;
    bool complete = true;
};
MaxicodeEncoded MaxicodeEncodeSecondary(const QByteArray& text, int limit = MaxicodeCodewordCount);

// The structured carrier fields read from the front of a mode 2 or 3
// message, and the message that is left: with the "[)>" RS "01" GS header,
// the header and its two-digit year stay in front of what follows the
// third GS; without it, only what follows the third GS stays.
struct MaxicodeCarrier {
    QByteArray zipCode;
    QByteArray country;
    QByteArray serviceClass;
    QByteArray message;
};
MaxicodeCarrier MaxicodeSplitCarrier(const QByteArray& message);

struct MaxicodeInput {
    QByteArray message; // escapes already resolved
    int mode = 4;
    QByteArray zipCode;
    QByteArray country;
    QByteArray serviceClass;
    int numberOfCodes = 1;
    int positionOfCode = 1;
};

struct MaxicodeSymbol {
    // The mode the symbol is (or would have been) built in: mode 2 with a
    // postal code that is not all digits becomes 3.
    int mode = 0;
    // Why nothing was built; empty for a symbol.
    QString error;
    // All 144 codewords in symbol order; empty when nothing was built.
    std::vector<int> codewords;
    // The grid row by row, 1 for a dark module; all light when nothing was
    // built. Laid out once with the codewords, since drawing reads every
    // module.
    std::array<std::uint8_t, MaxicodeRows * MaxicodeColumns> modules{};

    bool isEmpty() const { return codewords.empty(); }
    // The module at (row, column) is dark: an orientation module or a set
    // codeword bit. False for an empty symbol and outside the grid.
    bool dark(int row, int column) const
    {
        return row >= 0 && row < MaxicodeRows && column >= 0 && column < MaxicodeColumns &&
               modules[static_cast<size_t>(row * MaxicodeColumns + column)] != 0;
    }
};

// Builds the symbol. In modes 2 and 3 an empty zipCode takes the carrier
// fields from the message (appended to country and serviceClass). Nothing
// is built, and `error` says why, for a mode outside 2..6, carrier fields
// the primary message cannot hold, structured append numbers outside
// 1 <= position <= count <= 8, an empty message in modes 4 to 6, or more
// secondary codewords than the mode holds (84 in modes 2 and 3, 9 + 84 in
// modes 4 and 6, 9 + 68 in mode 5, two fewer with structured append).
MaxicodeSymbol BuildMaxicode(MaxicodeInput input);

// Pixel sizes for a printer resolution and a nominal symbol width.
struct MaxicodeGeometry {
    int resolution = 0;
    double L = 0;
    double dotsPerMm = 0;
    std::array<int, 6> radii{}; // bull's-eye, innermost first
    int W = 0;                   // hexagon width
    int H = 0;                   // hexagon height
    int P = 0;                   // row pitch
    int G = 0;                   // gap between neighbouring hexagons
    int centreX = 0;
    int centreY = 0;
    int preferredWidth = 0;
    int preferredHeight = 0;
};

// The geometry, or nothing when neither the nominal hexagon width nor the
// one a pixel nearer to E / 29 keeps the symbol 24 to 27 mm wide and 22.9
// to 25.8 mm high.
std::optional<MaxicodeGeometry> MaxicodeLayout(int resolution, double L);

// The pixels of one hexagon, W x H row by row (true = bar colour): a
// hexagon with vertical sides and pointed top and bottom, inset by the gap
// so that neighbours stay apart.
std::vector<bool> MaxicodeHexagonMask(int W, int H, int G);

// Fills the painter's clipping rectangle (the whole window without
// clipping) with `back`; a built symbol then gets its bull's-eye and its
// dark modules, drawn from the origin.
void PaintMaxicode(QPainter& painter, const MaxicodeSymbol& symbol, const MaxicodeGeometry& geometry,
                   const QColor& bar, const QColor& back);

// The MaxiCode control: published properties, geometry and drawing.
class TMaxicode {
public:
    TMaxicode();

    // ---- published properties kept as they are set
    QByteArray data; // code page 949 bytes
    // 2 to 6; drawing a mode 2 symbol whose postal code is not all digits
    // sets it to 3.
    int mode = 4;
    QByteArray zipCode;
    QByteArray country;
    QByteArray serviceClass;
    int numberOfCodes = 1;
    int positionOfCode = 1;
    bool processTilde = true;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    // Stored only: the symbol is drawn from the canvas origin.
    int LeftMargin = 0;
    int TopMargin = 0;
    int offsetX = 0;
    int offsetY = 0;

    // The data as text. A character code page 949 cannot hold is refused:
    // drawing shows only the background, with Error() saying where, while
    // data is what this set.
    QString dataText() const;
    void setDataText(const QString& text);

    // ---- geometry
    int resolution() const { return FResolution; }
    // Stores the resolution and lays the symbol out again with the current L.
    void setResolution(int dpi);
    double L() const { return FGeometry.L; }
    // A width that gives no symbol within the size limits at the current
    // resolution keeps the previous geometry, L included; returns whether
    // the new one was taken.
    bool setL(double L);
    const MaxicodeGeometry& geometry() const { return FGeometry; }
    int WHexagon() const { return FGeometry.W; }
    int HHexagon() const { return FGeometry.H; }
    int preferredWidth() const { return FGeometry.preferredWidth; }
    int preferredHeight() const { return FGeometry.preferredHeight; }

    // ---- placement in pixels (200 x 200 when created)
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int width, int height);

    // ---- drawing
    // Encodes and draws on `canvas`. Data the symbol cannot hold leaves only
    // the background, with Error() saying why.
    void paintBarcode(QPainter& canvas);
    // paintBarcode on a bitmap of the control's size, copied to `canvas`.
    void Paint(QPainter& canvas);
    // The symbol drawn on a bitmap of `area`, grown where the symbol at its
    // preferred size reaches past it (SymbolPictureSize).
    QImage Picture(QSize area);

    // The last drawing's result: why nothing was drawn (empty after a
    // symbol) and its 144 codewords (empty after an error).
    const QString& Error() const { return FSymbol.error; }
    const std::vector<int>& Codewords() const { return FSymbol.codewords; }

private:
    int FResolution = 200;
    MaxicodeGeometry FGeometry;
    MaxicodeSymbol FSymbol;
    int FWidth = 200;
    int FHeight = 200;
    Cp949Entry FDataText;
};
