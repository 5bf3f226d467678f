#pragma once

#include "barcode/pdf417_compaction.h"
#include "barcode/pdf417_patterns.h"
#include "barcode/symbol_display.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

// PDF417 (ISO/IEC 15438): the engine that turns data bytes (code page 949)
// into the codewords of a symbol of so many rows, and the control TPDF417
// that holds the published properties, keeps the Macro PDF417 segment table
// and draws the rows.

// Values as stored in label files, so the numbers must not change.
enum TPDFEncoding { PDF417_BINARY = 0, PDF417_TEXT = 1, PDF417_NUMERIC = 2 };

inline constexpr int PDF417MaxCodewords = 928;
inline constexpr int PDF417MaxRows = 90;
inline constexpr int PDF417MaxColumns = 30;

// What one build asks for. Out-of-range values are taken as the control
// documents them: columns outside 1..30 as 1, a level outside 0..8 as the
// nearer bound, maxRows above 90 as 90.
struct PDF417Options {
    TPDFEncoding mode = PDF417_BINARY;
    int ecLevel = 0;
    int columns = 10;
    int rows = 0;    // minimum row count (0: as few as needed)
    int maxRows = 0; // row limit for the capacity (0: none)
    PDF417MacroFields macro; // macro.segment < 0: no control block
    int dataStart = 0; // first byte of this segment's data
    int dataEnd = -1;  // where this segment's data must stop (-1: as far as the symbol holds)
};

// The outcome of a build. On success `codewords` holds rows x columns
// codewords row by row (length descriptor, data, padding, the macro control
// block, then the check words) and `error` is empty; on failure `error`
// holds the text the control shows and there are no codewords.
struct PDF417Symbol {
    std::vector<int> codewords;
    int rows = 0;
    int columns = 0;
    int ecLevel = 0;
    int nextStart = 0; // the byte after the last one this symbol holds
    QString error;

    bool isValid() const { return error.isEmpty() && !codewords.empty(); }
};

// The codewords of data[dataStart ..] in the given mode.
//
// Without a macro segment the whole data must fit one symbol: empty data, a
// character the mode cannot hold or data the symbol cannot take is an
// error, never an empty or silently shortened symbol. With a macro segment the symbol takes what fits
// (up to dataEnd) and nextStart tells where the next segment begins. A macro
// symbol always keeps one codeword for the closing terminator, so that the
// ranges measured before the segment count is known still fit once the last
// segment carries it.
PDF417Symbol EncodePDF417(const QByteArray& data, const PDF417Options& options);

// One row of a symbol left to right: start pattern, left row indicator, the
// data codewords, the right row indicator (not when truncated), the stop
// pattern (a one-module bar when truncated).
struct PDF417Piece {
    std::uint32_t pattern = 0;
    int modules = 0;
};
std::vector<PDF417Piece> PDF417RowPieces(const PDF417Symbol& symbol, int row, bool truncated);

// Every row's modules, as PDF417RowPieces lays them out; empty for an
// invalid symbol.
PDF417ModuleMatrix PDF417Modules(const PDF417Symbol& symbol, bool truncated);

// Every row as a string of '1' (bar) and '0' (space) modules.
std::vector<std::string> PDF417ModuleRows(const PDF417Symbol& symbol, bool truncated);

// The control. Its published properties are plain members with their
// published names (those every 2-D control has are in Display); the
// read-only ones are accessors.
class TPDF417 : public SymbolControl {
public:
    TPDF417();

    // ---- data and encoding
    QByteArray Code = "This is a PDF417 Barcode"; // code page 949 bytes
    QString CodeText() const;
    // A character code page 949 cannot hold is refused: the build fails
    // with its position while Code is what this set.
    void SetCodeText(const QString& text);

    TPDFEncoding PDFMode = PDF417_BINARY;
    int PDFECLevel = 0;
    int PDFColumns = 10;
    int PDFRows = 0;
    int PDFMaxRows = 0;
    bool PDFTruncated = false;

    // ---- look, in pixels
    int BarWidthPixels = 1;
    int BarHeightPixels = 7; // 0 is replaced by 6 when the symbol is built
    int LeftMargin = 10;
    int TopMargin = 10;

    // ---- Macro PDF417
    int PDFMacroSegment = -1; // -1: no macro control block
    QByteArray PDFMacroFileId;
    QByteArray PDFMacroFileName;
    QByteArray PDFMacroTimeStamp;
    QByteArray PDFMacroSender;
    QByteArray PDFMacroAddresse;
    int PDFMacroFileSize = 0; // 0: not sent
    // Set by prepareMacroPDF; -1 when no segment set is prepared (or the
    // last preparation failed).
    int PDFMacroSegmentCount() const { return FPDFMacroSegmentCount; }

    static constexpr int MaxSegments = 5000;
    // Where each segment's data begins, as the builds recorded it.
    const std::vector<int>& SegmentStarts() const { return FSegmentStarts; }

    // Sets every segment start to 0.
    void resetMacroPDF();
    // Builds segment after segment from 0 without drawing until one reaches
    // the end of the data, then sets PDFMacroSegmentCount to their number;
    // PDFMacroSegment is left at the last segment. A segment that fails,
    // takes no data, or a set that would need more than MaxSegments leaves
    // the count at -1 and the reason in LastBuild().error.
    void prepareMacroPDF();

    // ---- building and drawing
    // Fills the control's area at the offsets with BackColor, then draws the
    // symbol's rows from the margins, or an error text at (20, 20). Without
    // a canvas it only builds (and records the segment's end).
    void BuildSymbol(QPainter* canvas);
    // Moves the pen to the left margin and builds and draws on `canvas`;
    // the pen ends at the right end and the bottom of the last row.
    void paintBarcode(QPainter& canvas);

    // The last build's codewords, rows and error text (empty when none).
    const PDF417Symbol& LastBuild() const { return FLastBuild; }

private:
    PDF417Options Options() const;
    void DrawSymbol(QPainter& painter) override;
    QSize Margins() const override;

    int FPDFMacroSegmentCount = -1;
    std::vector<int> FSegmentStarts;
    PDF417Symbol FLastBuild;
    Cp949Entry FCodeText;
};
