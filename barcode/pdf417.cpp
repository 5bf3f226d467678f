/*
 * Builds PDF417 symbols from CP949 bytes and draws them. EncodePDF417 picks a compaction mode and
 * finds a row count that fits the budget. Assemble then lays out the codewords: length descriptor,
 * data, padding, an optional macro control block and the check words. ForEachPiece walks one row
 * as start pattern, left row indicator, data codewords, right row indicator and stop pattern, and
 * the three exporters and TPDF417's painter all share it. For macro PDF417, prepareMacroPDF builds
 * every segment without a canvas, and each build writes where the next segment starts into
 * FSegmentStarts, which Options then reads back as that segment's data range. A symbol that cannot
 * be built carries only an error text, and that text is drawn in place of the bars.
 */
#include "barcode/pdf417.h"

#include "barcode/pdf417_error_correction.h"
#include "barcode/pdf417_patterns.h"
#include "platform/cp949.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// No mode packs more than three characters into a codeword (numeric, the
// densest, about 2.95), so longer data cannot fit any symbol and is refused
// before anything is allocated for it.
constexpr int kMaxSymbolCharacters = 3 * PDF417MaxCodewords;

// What a symbol that cannot be built shows in its place, short enough to
// read on a small barcode and in Korean as every other text.
const QString kNoPlaceError = QStringLiteral("바코드 오류: 자료가 들어갈 자리가 없습니다. 행이나 열을 늘리세요");
const QString kTooLongError = QStringLiteral("바코드 오류: 자료가 너무 깁니다");
const QString kTextCharacterError = QStringLiteral("바코드 오류: TEXT 형식으로 쓸 수 없는 문자가 있습니다");
const QString kNumericCharacterError = QStringLiteral("바코드 오류: NUMERIC 형식에는 숫자만 쓸 수 있습니다");
const QString kNoDataError = QStringLiteral("바코드 오류: 자료가 없습니다");

QString RowsError(int rows)
{
    return QStringLiteral("바코드 오류: 행이 %1개입니다 (%2개까지)").arg(rows).arg(PDF417MaxRows);
}

QString LengthError(int codewords)
{
    return QStringLiteral("바코드 오류: 코드워드가 %1개입니다 (%2개까지)").arg(codewords).arg(PDF417MaxCodewords);
}

QString SegmentError(int segment)
{
    return QStringLiteral("바코드 오류: 세그먼트 번호 %1").arg(segment);
}

// position is 1-based; BuildSymbol passes the refused index plus one.
QString CodePageError(int position)
{
    return QStringLiteral("바코드 오류: %1번째 문자는 완성형 한글(코드 페이지 949)로 쓸 수 없습니다").arg(position);
}

// Rounded-up quotient for a non-negative a and positive b, e.g. CeilDiv(10, 3) = 12 / 3 = 4.
int CeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

// True for an empty array as well, so an empty time stamp or an empty numeric range passes.
bool IsDigits(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsText(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return PDF417IsTextCharacter(static_cast<unsigned char>(c)); });
}

// Only the error text is set; every other field keeps its default.
PDF417Symbol Failure(const QString& error)
{
    PDF417Symbol symbol;
    symbol.error = error;
    return symbol;
}

// The budget every mode works in.
struct Budget {
    int columns = 1;
    int level = 0;
    // Set to 2 << level, so level 0 gives 2 check words and level 8 gives 512.
    int checkWords = 2;
    // Zero or below means no row limit, and limit stays at 928.
    int maxRows = 0;
    int limit = PDF417MaxCodewords; // codewords the row limit allows
    std::vector<int> block;         // the macro control block
    int blockRoom = 0;              // codewords kept for it (terminator included)
    bool macro = false;
};

// Codewords [length descriptor, head..., padding, control block] for a
// symbol of rows x columns, then the check words.
PDF417Symbol Assemble(const Budget& budget, int rows, const std::vector<int>& head, int nextStart)
{
    // Example: 3 rows x 2 columns at level 0 gives total 6 and beforeCheck 4, so codewords[0] = 4
    // counts the descriptor, the data and the padding.
    const int total = rows * budget.columns;
    const int beforeCheck = total - budget.checkWords;
    const int blockAt = beforeCheck - static_cast<int>(budget.block.size());
    PDF417Symbol symbol;
    symbol.rows = rows;
    symbol.columns = budget.columns;
    symbol.ecLevel = budget.level;
    symbol.nextStart = nextStart;
    symbol.codewords.reserve(static_cast<size_t>(total));
    symbol.codewords.push_back(beforeCheck);
    symbol.codewords.insert(symbol.codewords.end(), head.begin(), head.end());
    // Pads with PDF417Pad up to where the block starts; callers size rows so that the descriptor
    // and head end at or before blockAt, or resize would cut the head short.
    symbol.codewords.resize(static_cast<size_t>(blockAt), PDF417Pad);
    symbol.codewords.insert(symbol.codewords.end(), budget.block.begin(), budget.block.end());
    // The check words cover every codeword before them, the descriptor included.
    const std::vector<int> check = PDF417CheckWords(symbol.codewords, budget.checkWords);
    symbol.codewords.insert(symbol.codewords.end(), check.begin(), check.end());
    return symbol;
}

// Rows above 90 or more than 928 codewords: the error, or empty when the
// size is possible.
QString SizeError(int rows, int columns)
{
    if (rows > PDF417MaxRows)
        return RowsError(rows);
    if (rows * columns > PDF417MaxCodewords)
        return LengthError(rows * columns);
    return {};
}

PDF417Symbol EncodeBytes(const QByteArray& data, int start, const Budget& budget, int minRows)
{
    // n is the count of bytes still to encode from start.
    const int n = static_cast<int>(data.size()) - start;
    int rows = minRows;
    if (!budget.macro) {
        // Byte compaction packs six bytes into five codewords and takes one codeword per leftover
        // byte, plus two for the descriptor and latch. Example: n = 14 gives 10 + 2 + 2 check + 2
        // = 16, so 4 columns need 4 rows. A macro segment skips this and keeps minRows, taking
        // whatever fits.
        const int estimate = std::min(budget.blockRoom + n / 6 * 5 + n % 6 + budget.checkWords + 2, budget.limit);
        rows = CeilDiv(estimate, budget.columns);
    }
    // A symbol has at least three rows.
    rows = std::max(rows, 3);
    if (rows > PDF417MaxRows)
        return Failure(RowsError(rows));
    rows = std::max(rows, minRows);
    const int total = budget.columns * rows;
    // The length descriptor and the latch need two codewords.
    const int room = total - budget.checkWords - budget.blockRoom;
    if (room < 2)
        return Failure(kNoPlaceError);
    // Catches a minRows above 90 and a rows x columns product above 928.
    if (const QString error = SizeError(rows, budget.columns); !error.isEmpty())
        return Failure(error);

    // Compacts at most room - 2 codewords; consumed tells how many bytes fit.
    const PDF417ByteCompaction bytes = PDF417CompactBytes(data, start, room - 2);
    if (!budget.macro && bytes.consumed < n)
        return Failure(kTooLongError);
    std::vector<int> head{bytes.latch};
    head.insert(head.end(), bytes.codewords.begin(), bytes.codewords.end());
    // nextStart is where the following macro segment begins.
    return Assemble(budget, rows, head, start + bytes.consumed);
}

PDF417Symbol EncodeText(const QByteArray& data, int start, const Budget& budget, int minRows)
{
    // Past the length descriptor, one codeword of the room stays free.
    const int room = budget.limit - budget.checkWords - budget.blockRoom;
    // Text values pack two to a codeword, hence twice the codeword room.
    const PDF417TextValues text = PDF417CompactText(data, start, 2 * (room - 2));
    const int at = start + text.consumed;
    // Compaction stopped on a byte outside the text set rather than for lack of room.
    if (at < data.size() && !PDF417IsTextCharacter(static_cast<unsigned char>(data[at])))
        return Failure(kTextCharacterError);
    if (!budget.macro && at < data.size())
        return Failure(kTooLongError);
    const std::vector<int> pairs = PDF417PackTextValues(text.values);
    // Plus one for the length descriptor; text needs no latch.
    const int needed = budget.blockRoom + static_cast<int>(pairs.size()) + budget.checkWords + 1;
    const int rows = std::max({CeilDiv(needed, budget.columns), 3, minRows});
    if (const QString error = SizeError(rows, budget.columns); !error.isEmpty())
        return Failure(error);
    return Assemble(budget, rows, pairs, at);
}

PDF417Symbol EncodeDigits(const QByteArray& data, int start, const Budget& budget, int minRows)
{
    // Numeric mode takes the whole rest of the range or fails; nextStart is always the data's end.
    const QByteArray digits = data.mid(start);
    if (!IsDigits(digits))
        return Failure(kNumericCharacterError);
    std::vector<int> head{PDF417NumericLatch};
    const std::vector<int> groups = PDF417CompactDigits(digits);
    head.insert(head.end(), groups.begin(), groups.end());
    // Plus two for the length descriptor and the numeric latch.
    const int needed = budget.blockRoom + static_cast<int>(groups.size()) + budget.checkWords + 2;
    const int rows = std::max({CeilDiv(needed, budget.columns), 3, minRows});
    if (const QString error = SizeError(rows, budget.columns); !error.isEmpty())
        return Failure(error);
    return Assemble(budget, rows, head, static_cast<int>(data.size()));
}

void DrawError(QPainter& canvas, const QString& error, const QColor& color)
{
    canvas.setPen(color);
    // The text's top sits 20 pixels below the painter's origin, ignoring the display offset.
    canvas.drawText(QPoint(20, 20 + QFontMetrics(canvas.font()).ascent()), error);
}

} // namespace

PDF417Symbol EncodePDF417(const QByteArray& data, const PDF417Options& options)
{
    Budget budget;
    // A column count outside 1..PDF417MaxColumns falls back to one column.
    budget.columns = options.columns >= 1 && options.columns <= PDF417MaxColumns ? options.columns : 1;
    budget.level = std::clamp(options.ecLevel, 0, 8);
    budget.checkWords = 2 << budget.level;
    budget.maxRows = std::min(options.maxRows, PDF417MaxRows);
    // Example: maxRows 10 with 4 columns allows 40 codewords.
    budget.limit = budget.maxRows > 0 ? budget.maxRows * budget.columns : PDF417MaxCodewords;
    // A segment index of zero or more marks a macro symbol.
    budget.macro = options.macro.segment >= 0;

    if (budget.macro) {
        const PDF417MacroFields& m = options.macro;
        // The index and the count are written as five digits.
        if (m.segment > 99999 || m.segmentCount > 99999)
            return Failure(SegmentError(std::max(m.segment, m.segmentCount)));
        // Sender, addressee and time stamp are checked only for segment 0.
        if (!IsText(m.fileName) || (m.segment == 0 && (!IsText(m.sender) || !IsText(m.addressee))))
            return Failure(kTextCharacterError);
        if (m.segment == 0 && !IsDigits(m.timeStamp))
            return Failure(kNumericCharacterError);
        budget.block = PDF417MacroControlBlock(m);
        if (budget.block.size() > static_cast<size_t>(PDF417MaxCodewords))
            return Failure(kTooLongError);
        // When the block lacks the terminator, one more codeword is kept; that slot is filled with
        // padding.
        const bool closed = budget.block.back() == PDF417MacroTerminator;
        budget.blockRoom = static_cast<int>(budget.block.size()) + (closed ? 0 : 1);
    }

    const int size = static_cast<int>(data.size());
    const int start = std::clamp(options.dataStart, 0, size);
    // A negative dataEnd means the range runs to the end of the data.
    const int end = options.dataEnd >= 0 ? std::clamp(options.dataEnd, start, size) : size;
    // A segment never reads past `end`, so only its own range is passed on.
    const QByteArray range = end < size ? data.left(end) : data;
    // Plain symbols and numeric segments must hold their whole range, so 3 x 928 characters is an
    // upper bound for them.
    const bool whole = !budget.macro || options.mode == PDF417_NUMERIC;
    if (whole && end - start > kMaxSymbolCharacters)
        return Failure(kTooLongError);
    // A symbol of its own with nothing in it would read as no data at all;
    // a macro segment still carries its control block.
    if (!budget.macro && end == start)
        return Failure(kNoDataError);

    // PDF417_BINARY and any value the switch does not name fall through to byte compaction.
    switch (options.mode) {
    case PDF417_TEXT:
        return EncodeText(range, start, budget, options.rows);
    case PDF417_NUMERIC:
        return EncodeDigits(range, start, budget, options.rows);
    case PDF417_BINARY:
        break;
    }
    return EncodeBytes(range, start, budget, options.rows);
}

namespace {

// Hands each piece of a row, left to right, to `piece(pattern, modules)`.
template <typename Piece>
void ForEachPiece(const PDF417Symbol& symbol, int row, bool truncated, Piece piece)
{
    // The cluster cycles 0, 1, 2 down the rows, and the row-indicator base rises by 30 every three
    // rows.
    const int cluster = row % 3;
    const int base = 30 * (row / 3);
    // Example: 10 rows, level 2, 4 columns give rowsPart 3, levelPart 6 and columnsPart 3; row 4
    // is cluster 1, so its left indicator is 36 and its right one is 33.
    const int rowsPart = (symbol.rows - 1) / 3;
    const int levelPart = 3 * symbol.ecLevel + (symbol.rows - 1) % 3;
    const int columnsPart = symbol.columns - 1;
    const int left[] = {rowsPart, levelPart, columnsPart};
    const int right[] = {columnsPart, rowsPart, levelPart};

    piece(PDF417StartPattern, PDF417StartModules);
    piece(PDF417CodewordPattern(cluster, base + left[cluster]), PDF417CodewordModules);
    // Codewords are stored row by row, columns per row.
    const int* const first = symbol.codewords.data() + static_cast<std::ptrdiff_t>(row) * symbol.columns;
    for (int c = 0; c < symbol.columns; ++c)
        piece(PDF417CodewordPattern(cluster, first[c]), PDF417CodewordModules);
    if (truncated) {
        // A truncated row drops the right indicator and the stop pattern and ends in a single bar
        // module.
        piece(1u, 1);
    } else {
        piece(PDF417CodewordPattern(cluster, base + right[cluster]), PDF417CodewordModules);
        piece(PDF417StopPattern, PDF417StopModules);
    }
}

int RowModules(const PDF417Symbol& symbol, bool truncated)
{
    // Must equal the module count ForEachPiece hands out for one row, because PDF417Modules moves
    // its output pointer by exactly those counts.
    const int ends = truncated ? 1 : PDF417CodewordModules + PDF417StopModules;
    return PDF417StartModules + PDF417CodewordModules * (symbol.columns + 1) + ends;
}

} // namespace

std::vector<PDF417Piece> PDF417RowPieces(const PDF417Symbol& symbol, int row, bool truncated)
{
    std::vector<PDF417Piece> pieces;
    // An invalid symbol or a row outside 0..rows-1 gives no pieces.
    if (!symbol.isValid() || row < 0 || row >= symbol.rows)
        return pieces;
    // Start, left indicator, the columns, right indicator and stop; a truncated row has one piece
    // fewer.
    pieces.reserve(static_cast<size_t>(symbol.columns + 4));
    ForEachPiece(symbol, row, truncated,
                 [&pieces](std::uint32_t pattern, int modules) { pieces.push_back({pattern, modules}); });
    return pieces;
}

PDF417ModuleMatrix PDF417Modules(const PDF417Symbol& symbol, bool truncated)
{
    PDF417ModuleMatrix matrix;
    if (!symbol.isValid())
        return matrix;
    matrix.rows = symbol.rows;
    matrix.columns = RowModules(symbol, truncated);
    // One byte per module, row-major.
    matrix.modules.resize(static_cast<size_t>(matrix.rows) * static_cast<size_t>(matrix.columns));
    std::uint8_t* out = matrix.modules.data();
    for (int r = 0; r < symbol.rows; ++r)
        ForEachPiece(symbol, r, truncated,
                     [&out](std::uint32_t pattern, int modules) { out = WritePDF417Modules(pattern, modules, out); });
    return matrix;
}

std::vector<std::string> PDF417ModuleRows(const PDF417Symbol& symbol, bool truncated)
{
    const PDF417ModuleMatrix matrix = PDF417Modules(symbol, truncated);
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(matrix.rows));
    for (int r = 0; r < matrix.rows; ++r) {
        std::string modules(static_cast<size_t>(matrix.columns), '0');
        for (int c = 0; c < matrix.columns; ++c)
            modules[static_cast<size_t>(c)] = matrix.bar(r, c) ? '1' : '0';
        rows.push_back(std::move(modules));
    }
    return rows;
}

// ---------------------------------------------------------------- TPDF417

TPDF417::TPDF417()
    : FSegmentStarts(MaxSegments, 0)
{
}

QString TPDF417::CodeText() const
{
    return platform::fromCp949(Code);
}

void TPDF417::SetCodeText(const QString& text)
{
    Code = FCodeText.Take(text);
}

void TPDF417::resetMacroPDF()
{
    // Every segment then starts at 0 again until prepareMacroPDF runs.
    std::fill(FSegmentStarts.begin(), FSegmentStarts.end(), 0);
}

PDF417Options TPDF417::Options() const
{
    PDF417Options options;
    options.mode = PDFMode;
    options.ecLevel = PDFECLevel;
    options.columns = PDFColumns;
    options.rows = PDFRows;
    options.maxRows = PDFMaxRows;
    PDF417MacroFields& macro = options.macro;
    macro.segment = PDFMacroSegment;
    macro.segmentCount = FPDFMacroSegmentCount;
    macro.fileId = PDFMacroFileId;
    macro.fileName = PDFMacroFileName;
    macro.timeStamp = PDFMacroTimeStamp;
    macro.sender = PDFMacroSender;
    macro.addressee = PDFMacroAddresse;
    macro.fileSize = PDFMacroFileSize;
    const int segment = PDFMacroSegment;
    // Segment 0 keeps the default dataStart; later segments read theirs from the table.
    if (segment >= 1 && segment < MaxSegments)
        options.dataStart = FSegmentStarts[static_cast<size_t>(segment)];
    // Once the set is prepared a segment ends where the next one begins, so
    // the segments neither overlap nor leave a gap, whichever is drawn first.
    if (segment >= 0 && segment + 1 < FPDFMacroSegmentCount && segment + 1 < MaxSegments)
        options.dataEnd = FSegmentStarts[static_cast<size_t>(segment + 1)];
    return options;
}

void TPDF417::BuildSymbol(QPainter* canvas)
{
    // The display area is cleared before the symbol or its error is drawn.
    const QColor back = platform::toQColor(Display.BackColor);
    if (canvas)
        canvas->fillRect(QRect(Display.offsetX, Display.offsetY, Display.Width, Display.Height), back);
    FCurrentY = TopMargin + Display.offsetY;
    FCurrentX = LeftMargin + Display.offsetX;
    if (BarHeightPixels == 0)
        BarHeightPixels = 6;

    // A non-negative result is the index of a byte the CP949 text check refused.
    if (const int refused = FCodeText.RefusedIn(Code); refused >= 0)
        FLastBuild = Failure(CodePageError(refused + 1));
    else if (PDFMacroSegment >= MaxSegments)
        FLastBuild = Failure(SegmentError(PDFMacroSegment));
    else
        FLastBuild = EncodePDF417(Code, Options());
    const QColor bar = platform::toQColor(Display.BarColor);
    if (!FLastBuild.isValid()) {
        if (canvas)
            DrawError(*canvas, FLastBuild.error, bar);
        return;
    }
    // Every successful build records where the next segment begins, painted or not;
    // prepareMacroPDF reads these entries.
    if (PDFMacroSegment >= 0 && PDFMacroSegment + 1 < MaxSegments)
        FSegmentStarts[static_cast<size_t>(PDFMacroSegment + 1)] = FLastBuild.nextStart;

    const int left = LeftMargin + Display.offsetX;
    for (int row = 0; row < FLastBuild.rows; ++row) {
        FCurrentX = left;
        for (const PDF417Piece& piece : PDF417RowPieces(FLastBuild, row, PDFTruncated)) {
            if (canvas) {
                // Each bar reaches one pixel into the next row, so rows join
                // without seams at any scale.
                FCurrentX = PaintPDF417Modules(*canvas, piece.pattern, piece.modules, FCurrentX, FCurrentY,
                                               BarWidthPixels, BarHeightPixels + 1, bar);
            } else {
                // Without a canvas the pass only measures, leaving FCurrentX and FCurrentY at the
                // symbol's right and bottom edges.
                FCurrentX += piece.modules * BarWidthPixels;
            }
        }
        // Rows step by BarHeightPixels, even though each bar is drawn one pixel taller.
        FCurrentY += BarHeightPixels;
    }
}

void TPDF417::paintBarcode(QPainter& canvas)
{
    FCurrentX = LeftMargin + Display.offsetX;
    BuildSymbol(&canvas);
}

void TPDF417::DrawSymbol(QPainter& painter)
{
    paintBarcode(painter);
}

QSize TPDF417::Margins() const
{
    return {LeftMargin, TopMargin};
}

void TPDF417::prepareMacroPDF()
{
    // While the count is 0, Options sets no dataEnd, so each segment reads to the end of the data
    // and takes as much as fits.
    FPDFMacroSegmentCount = 0;
    const int size = static_cast<int>(Code.size());
    for (int segment = 0;; ++segment) {
        PDFMacroSegment = segment;
        // A build without a canvas encodes and stores the next segment's start in FSegmentStarts.
        BuildSymbol(nullptr);
        if (!FLastBuild.isValid())
            break;
        const int start = segment >= 1 ? FSegmentStarts[static_cast<size_t>(segment)] : 0;
        const int next = FLastBuild.nextStart;
        // Example: 2000 bytes where segment 0 takes 1100 and segment 1 the rest ends here with a
        // count of 2.
        if (next >= size) {
            FPDFMacroSegmentCount = segment + 1;
            return;
        }
        // A segment that takes nothing would repeat forever; the table ends
        // the set at MaxSegments.
        if (next <= start) {
            FLastBuild = Failure(kNoPlaceError);
            break;
        }
        if (segment + 1 >= MaxSegments) {
            FLastBuild = Failure(kTooLongError);
            break;
        }
    }
    // -1 marks a set that could not be prepared, and FLastBuild holds the reason.
    FPDFMacroSegmentCount = -1;
}
