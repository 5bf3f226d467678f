#pragma once

#include "barcode/micro_pdf417_tables.h"
#include "barcode/pdf417_compaction.h"
#include "barcode/pdf417_patterns.h"
#include "barcode/symbol_display.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// MicroPDF417 (ISO/IEC 24728): the engine that turns data into the codewords
// and rows of one of the 34 formats, and the control TMicroPDF417 that holds
// the published properties and draws. The compactions, the structured-append
// block, the error correction and the codeword bar patterns are those of
// PDF417; MicroPDF417 has no length descriptor, fixed formats and row
// address patterns (RAPs) in place of start, stop and row indicators.

// The compaction; values as stored in label files.
enum TMPDFEncoding : std::uint8_t { PDF_BINARY = 0, PDF_TEXT = 1, PDF_NUMERIC = 2 };

enum class MicroPDF417Error {
    None,
    NoFormat,         // the preferred format is none of the 34
    DataTooLong,      // the data does not fit the format (outside structured append)
    InvalidCharacter, // a character the compaction cannot carry
    NoRoom,           // the structured-append block leaves a segment no room for its data
    NoData,           // empty data outside structured append
    NotInCodePage,    // text with a character code page 949 cannot hold
};

// English text of an error for dialogs and logs; empty for None.
QString MicroPDF417ErrorText(MicroPDF417Error error);

// ---- format choice
// The codewords data of n bytes / n digits is estimated to need, with m
// control-block codewords: ceil(5n/6 + 2 + n mod 6 + m) for bytes and
// (ceil(n/44) + 1) x 15 + n mod 44 + m for digits. Both are generous, never
// below what the compaction really writes.
int MicroPDF417ByteEstimate(int bytes, int blockWords);
int MicroPDF417NumericEstimate(int digits, int blockWords);

// From `preferred` upward the first format whose data codewords are at
// least `needed`; `preferred` when none is, or when autoconfigurate is off.
// -1 when `preferred` is not a format.
int MicroPDF417ChooseFormat(int needed, int preferred, bool autoconfigurate);

// ---- codewords
struct MicroPDF417Request {
    QByteArray data;
    int start = 0; // index of the first character this symbol encodes
    TMPDFEncoding mode = PDF_BINARY;
    int preferred = FORMAT_1X14;
    bool autoconfigurate = true;
    PDF417MacroFields block; // segment < 0: no structured append
};

struct MicroPDF417Encoding {
    MicroPDF417Error error = MicroPDF417Error::None;
    int format = -1;            // the format the choice settled on (-1 when none)
    std::vector<int> codewords; // data, padding, control block, check words; empty on error
    int stop = 0;               // index of the first character not encoded
    int errorPosition = -1;     // InvalidCharacter: index of the character
};

// Encodes data[start..] in the request's compaction. Outside structured
// append the data must not be empty and everything must fit, otherwise
// nothing is encoded; in a structured-append segment the first character
// that does not fit ends the segment, and `stop` tells where the next one
// begins.
MicroPDF417Encoding MicroPDF417Encode(const MicroPDF417Request& request);

// ---- rows
// A run of modules: `modules` bits of `pattern`, first module in the most
// significant bit, 1 = bar.
struct MicroPDF417Element {
    std::uint32_t pattern = 0;
    int modules = 0;
};
using MicroPDF417Row = std::vector<MicroPDF417Element>;

// Modules per row of a format: side RAPs, codewords, centre RAP, stop bar;
// 0 for a value that is no format.
int MicroPDF417RowModules(int format);

// The rows of a full codeword stream (columns x rows codewords) in `format`:
// left RAP, the row's codewords with the centre RAP before the second (three
// columns) or third (four columns) of them, right RAP, stop bar. Each row
// draws its codewords in the cluster its left RAP selects. Empty when the
// stream does not match the format.
std::vector<MicroPDF417Row> MicroPDF417Rows(const std::vector<int>& codewords, int format);

// The modules of those rows in one matrix; empty when the stream does not
// match the format.
PDF417ModuleMatrix MicroPDF417Modules(const std::vector<int>& codewords, int format);

// Draws the rows from (x, y): each module moduleWidth pixels wide, each bar
// exactly rowHeight pixel rows high. Returns the pen position after the
// drawing: the right end and the bottom of the last row ((x, y) when there
// are no rows).
QPoint PaintMicroPDF417Rows(QPainter& painter, const std::vector<MicroPDF417Row>& rows, int x, int y,
                            int moduleWidth, int rowHeight, const QColor& bar);

// ---- the control

// Structured-append segment start positions kept by the control.
inline constexpr int MicroPDF417MaxSegments = 5000;

// The control. Its published properties are plain members; those every 2-D
// control has are in Display.
class TMicroPDF417 : public SymbolControl {
public:
    TMicroPDF417();

    // ---- published properties
    QByteArray Code = "This is a Micro PDF417 Barcode"; // code page 949 bytes
    TMPDFEncoding PDFMode = PDF_BINARY;
    TMicroPDF417Formats preferredFormat = FORMAT_1X14;
    bool Autoconfigurate = true;
    int BarWidthPixels = 1;
    int BarHeightPixels = 7; // 0 is replaced by 6 when the symbol is built
    int LeftMargin = 10;
    int TopMargin = 10;
    int Eci = 0; // stored only

    int PDFStructuredAppendSegment = -1; // -1: no structured append
    QByteArray PDFStructuredAppendFileId;
    QByteArray PDFStructuredAppendFileName;
    QByteArray PDFStructuredAppendTimeStamp;
    QByteArray PDFStructuredAppendSender;
    QByteArray PDFStructuredAppendAddresse;
    int PDFStructuredAppendFileSize = 0; // 0: not sent

    // The data as text. A character code page 949 cannot hold is refused:
    // the build fails with NotInCodePage while Code is what this set.
    QString CodeText() const;
    void SetCodeText(const QString& text);

    // ---- read-only state
    // The format of the last build (rows 0 and columns 10 before the first).
    int PDFRows() const { return FPDFRows; }
    int PDFColumns() const { return FPDFColumns; }
    // Set by prepareStructuredAppendPDF; -1 before.
    int PDFStructuredAppendSegmentCount() const { return FSegmentCount; }

    // What the last build left: the error (None after a drawn symbol), the
    // format it used (-1 when none) and its codewords (empty on error).
    MicroPDF417Error Error() const { return FError; }
    QString ErrorText() const { return MicroPDF417ErrorText(FError); }
    int LastFormat() const { return FLastFormat; }
    const std::vector<int>& LastCodewords() const { return FLastCodewords; }
    // Where the data of `segment` begins (0 for segment 0 and below).
    int SegmentStart(int segment) const;

    // ---- operations
    // Sets CurrentX to LeftMargin + offsetX, then builds and draws; the pen
    // ends at the right end and the bottom of the last row.
    void paintBarcode(QPainter& canvas);
    // Forgets every recorded segment start.
    void resetStructuredAppendPDF();
    // Builds segment after segment without drawing until the data is used
    // up, then sets PDFStructuredAppendSegmentCount to the number of
    // segments and leaves PDFStructuredAppendSegment at the last one. Data
    // that cannot be cut (an error, or a segment that takes nothing) leaves
    // the count at -1 and the error in Error().
    void prepareStructuredAppendPDF();
    // Fills the background (with a canvas), encodes the data and draws the
    // rows; canvas nullptr builds without drawing. Returns true when a
    // symbol was built.
    bool BuildSymbol(QPainter* canvas);
    // The format for `needed` data codewords from preferredFormat
    // (Autoconfigurate: upward); PDFRows and PDFColumns take its size.
    // -1 when preferredFormat is none of the 34.
    int ChooseFormat(int needed);

private:
    PDF417MacroFields Block() const;
    void DrawSymbol(QPainter& painter) override;
    QSize Margins() const override;

    int FPDFRows = 0;
    int FPDFColumns = 10;
    int FSegmentCount = -1;
    MicroPDF417Error FError = MicroPDF417Error::None;
    int FLastFormat = -1;
    std::vector<int> FLastCodewords;
    std::vector<int> FSegmentStarts;
    Cp949Entry FCodeText;
};
