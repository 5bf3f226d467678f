#pragma once

#include "barcode/data_matrix.h"
#include "barcode/symbol_display.h"

#include <QByteArray>
#include <QString>

class QPainter;

// The names the controls and the stored 2-D records use for the Data Matrix
// settings.
using TEncoding = DataMatrixEncoding;
inline constexpr TEncoding E_ASCII = TEncoding::Ascii;
inline constexpr TEncoding E_C40 = TEncoding::C40;
inline constexpr TEncoding E_TEXT = TEncoding::Text;
inline constexpr TEncoding E_BASE256 = TEncoding::Base256;
inline constexpr TEncoding E_NONE = TEncoding::None;
inline constexpr TEncoding E_AUTO = TEncoding::Auto;
using TFormat = DataMatrixFormat;

// The Data Matrix control: the data and settings of one symbol, built on
// demand and drawn as square dots. The symbol is kept between drawings:
// changing Code does not rebuild by itself, a caller that changes the data
// sets `rebuild` before drawing. The published properties every 2-D control
// has are in Display.
class TDatamatrix : public SymbolControl {
public:
    // ---- published properties
    QByteArray Code = QByteArrayLiteral("This is a test of the barcode DataMatrix"); // code page 949 bytes
    TEncoding Encoding = E_ASCII;
    TFormat PreferredFormat = TFormat::Auto;
    bool ProcessTilde = false;
    int PixelsDot = 4;
    int Margin = 30;
    bool rebuild = true;

    // The data as text. A character code page 949 cannot hold is refused:
    // no symbol is built while Code is what this set.
    QString CodeText() const;
    void SetCodeText(const QString& text);

    // ---- results of the last build and drawing
    TFormat CalculatedFormat() const { return FSymbol.format; }
    // False when the last build found no symbol (empty data, a refused
    // character or tilde escape, data no size holds, or raw codewords
    // outside 1..255): the drawing then shows only the background.
    bool SymbolBuilt() const { return !FSymbol.isEmpty(); }
    const DataMatrixSymbol& Symbol() const { return FSymbol; }

    // ---- operations
    // Builds from Code and clears `rebuild`.
    void BuildSymbol();
    // Rebuilds when `rebuild` is set; with a canvas, fills the control's
    // rectangle at the offsets with BackColor and draws every module.
    void paintBarcode(QPainter* canvas);

private:
    void DrawSymbol(QPainter& painter) override;
    // Margin on both sides.
    QSize Margins() const override;

    DataMatrixSymbol FSymbol;
    Cp949Entry FCodeText;
};
