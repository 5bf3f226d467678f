#include "barcode/micro_pdf417.h"

#include "barcode/pdf417_error_correction.h"
#include "barcode/pdf417_patterns.h"
#include "platform/cp949.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

using Error = MicroPDF417Error;

constexpr int kDigitsPerGroup = 44;
constexpr int kWordsPerGroup = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int NextRap(int number) { return number % MicroPDF417RapCount + 1; }

// The first character the compaction cannot carry; -1 when every one is
// fine. Checked over the whole data, so every segment of a structured-append
// series fails alike.
int FirstInvalid(const QByteArray& data, TMPDFEncoding mode)
{
    if (mode == PDF_NUMERIC) {
        for (int i = 0; i < data.size(); ++i) {
            if (!IsDigit(data[i]))
                return i;
        }
    } else if (mode == PDF_TEXT) {
        for (int i = 0; i < data.size(); ++i) {
            if (!PDF417IsTextCharacter(static_cast<unsigned char>(data[i])))
                return i;
        }
    }
    return -1;
}

// What a compaction wrote for data[start..]: its codewords (latch first)
// and the index of the first character it left out.
struct Compacted {
    std::vector<int> words;
    int stop = 0;
};

// Byte compaction into at most `room` codewords.
Compacted CompactBytes(const QByteArray& data, int start, int room)
{
    Compacted out{{}, start};
    if (room < 1)
        return out;
    const PDF417ByteCompaction bytes = PDF417CompactBytes(data, start, room - 1);
    out.words.push_back(bytes.latch);
    out.words.insert(out.words.end(), bytes.codewords.begin(), bytes.codewords.end());
    out.stop = start + bytes.consumed;
    return out;
}

// The codewords n digits take after the latch: 15 per full group of 44, a
// shorter group of d digits floor(d / 3) + 1.
int NumericWords(int digits)
{
    const int rest = digits % kDigitsPerGroup;
    return digits / kDigitsPerGroup * kWordsPerGroup + (rest > 0 ? rest / 3 + 1 : 0);
}

// Numeric compaction of as many digits as `room` codewords hold.
Compacted CompactDigits(const QByteArray& data, int start, int room)
{
    Compacted out{{}, start};
    if (room < 1)
        return out;
    const int words = room - 1;
    const int rest = words % kWordsPerGroup;
    const int fitting = words / kWordsPerGroup * kDigitsPerGroup + (rest > 0 ? 3 * rest - 1 : 0);
    const int taken = std::min(fitting, static_cast<int>(data.size()) - start);
    out.words.push_back(PDF417NumericLatch);
    const std::vector<int> groups = PDF417CompactDigits(data.mid(start, taken));
    out.words.insert(out.words.end(), groups.begin(), groups.end());
    out.stop = start + taken;
    return out;
}

// The latch 900, then the text's values two to a codeword.
Compacted CompactText(const PDF417TextValues& text, int start)
{
    Compacted out{{}, start + text.consumed};
    out.words.reserve(1 + (text.values.size() + 1) / 2);
    out.words.push_back(PDF417TextLatch);
    const std::vector<int> pairs = PDF417PackTextValues(text.values);
    out.words.insert(out.words.end(), pairs.begin(), pairs.end());
    return out;
}

// The codewords text compaction writes for its values, latch included.
int TextWords(const PDF417TextValues& text)
{
    return 1 + (static_cast<int>(text.values.size()) + 1) / 2;
}

} // namespace

QString MicroPDF417ErrorText(MicroPDF417Error error)
{
    switch (error) {
    case Error::None:
        return {};
    case Error::NoFormat:
        return QStringLiteral("No MicroPDF417 format selected");
    case Error::DataTooLong:
        return QStringLiteral("The data does not fit the MicroPDF417 format");
    case Error::InvalidCharacter:
        return QStringLiteral("The data has a character the compaction cannot encode");
    case Error::NoRoom:
        return QStringLiteral("The structured append block leaves no room for data");
    case Error::NoData:
        return QStringLiteral("There is no data to encode");
    case Error::NotInCodePage:
        return QStringLiteral("The data has a character code page 949 cannot hold");
    }
    return {};
}

int MicroPDF417ByteEstimate(int bytes, int blockWords)
{
    // ceil(5n / 6 + 2 + n mod 6 + m) in whole numbers.
    const int n = std::max(bytes, 0);
    return (5 * n + 6 * (2 + n % 6 + blockWords) + 5) / 6;
}

int MicroPDF417NumericEstimate(int digits, int blockWords)
{
    const int n = std::max(digits, 0);
    return ((n + kDigitsPerGroup - 1) / kDigitsPerGroup + 1) * kWordsPerGroup + n % kDigitsPerGroup + blockWords;
}

int MicroPDF417ChooseFormat(int needed, int preferred, bool autoconfigurate)
{
    if (MicroPDF417FormatInfo(preferred) == nullptr)
        return -1;
    if (!autoconfigurate)
        return preferred;
    for (int f = preferred; f < MicroPDF417FormatCount; ++f) {
        if (MicroPDF417FormatInfo(f)->dataWords() >= needed)
            return f;
    }
    return preferred;
}

MicroPDF417Encoding MicroPDF417Encode(const MicroPDF417Request& request)
{
    MicroPDF417Encoding result;
    const QByteArray& data = request.data;
    const int start = std::clamp(request.start, 0, static_cast<int>(data.size()));
    const bool segmented = request.block.segment >= 0;
    result.stop = start;

    if (MicroPDF417FormatInfo(request.preferred) == nullptr) {
        result.error = Error::NoFormat;
        return result;
    }
    const int invalid = FirstInvalid(data, request.mode);
    if (invalid >= 0) {
        result.error = Error::InvalidCharacter;
        result.errorPosition = invalid;
        return result;
    }

    // Outside structured append a symbol without data would read as
    // nothing at all; a segment still carries its control block.
    if (!segmented && data.isEmpty()) {
        result.error = Error::NoData;
        return result;
    }

    const std::vector<int> block = PDF417MacroControlBlock(request.block);
    const int m = static_cast<int>(block.size());
    const int n = static_cast<int>(data.size()) - start;

    // Text is compacted once: its exact count chooses the format, and the
    // same values go in when they fit it. No format holds twice its
    // codewords in values, so longer text is measured no further.
    PDF417TextValues text;
    bool wholeText = false;
    if (request.mode == PDF_TEXT) {
        const int most = 2 * MicroPDF417FormatInfo(FORMAT_4X44)->codewords;
        text = PDF417CompactText(data, start, most);
        wholeText = text.consumed == n;
    }

    // The estimates are generous; when one fits no format, the exact count
    // still finds a format for data that fits one.
    int estimate = 0;
    int exact = 0;
    switch (request.mode) {
    case PDF_TEXT:
        estimate = exact = wholeText ? TextWords(text) + m : std::numeric_limits<int>::max();
        break;
    case PDF_NUMERIC:
        estimate = MicroPDF417NumericEstimate(n, m);
        exact = 1 + NumericWords(n) + m;
        break;
    case PDF_BINARY:
    default:
        estimate = MicroPDF417ByteEstimate(n, m);
        exact = 1 + n / 6 * 5 + n % 6 + m;
        break;
    }
    int format = MicroPDF417ChooseFormat(estimate, request.preferred, request.autoconfigurate);
    if (MicroPDF417FormatInfo(format)->dataWords() < estimate)
        format = MicroPDF417ChooseFormat(exact, request.preferred, request.autoconfigurate);
    result.format = format;
    const MicroPDF417Format& info = *MicroPDF417FormatInfo(format);

    const int room = info.dataWords() - m;
    Compacted compacted;
    switch (request.mode) {
    case PDF_TEXT:
        // Within `room` codewords: the latch and the pairs of at most
        // 2 x (room - 1) values.
        if (room < 1)
            compacted = Compacted{{}, start};
        else if (wholeText && TextWords(text) <= room)
            compacted = CompactText(text, start);
        else
            compacted = CompactText(PDF417CompactText(data, start, 2 * (room - 1)), start);
        break;
    case PDF_NUMERIC:
        compacted = CompactDigits(data, start, room);
        break;
    case PDF_BINARY:
    default:
        compacted = CompactBytes(data, start, room);
        break;
    }
    result.stop = compacted.stop;

    if (compacted.words.empty() || static_cast<int>(compacted.words.size()) > room) {
        result.error = segmented ? Error::NoRoom : Error::DataTooLong;
        return result;
    }
    if (compacted.stop < data.size()) {
        // Outside structured append the symbol is all there is: a cut would
        // lose data without a trace. A segment that takes nothing would
        // never reach the end.
        if (!segmented || compacted.stop == start) {
            result.error = segmented ? Error::NoRoom : Error::DataTooLong;
            return result;
        }
    }

    std::vector<int>& words = result.codewords;
    words = std::move(compacted.words);
    words.resize(static_cast<size_t>(room), PDF417Pad);
    words.insert(words.end(), block.begin(), block.end());
    const std::vector<int> check = PDF417CheckWords(words, info.checkWords);
    words.insert(words.end(), check.begin(), check.end());
    return result;
}

int MicroPDF417RowModules(int format)
{
    const MicroPDF417Format* info = MicroPDF417FormatInfo(format);
    if (info == nullptr)
        return 0;
    const int centre = info->columns >= 3 ? MicroPDF417RapModules : 0;
    return 2 * MicroPDF417RapModules + centre + info->columns * PDF417CodewordModules + MicroPDF417StopModules;
}

namespace {

// Hands each row's elements, left to right as MicroPDF417Rows lays them
// out, to `element(row, pattern, modules)`.
template <typename Element>
void ForEachElement(const std::vector<int>& codewords, const MicroPDF417Format& info, Element element)
{
    // The centre RAP goes before this column (none below three columns).
    const int centreBefore = info.columns == 3 ? 1 : info.columns == 4 ? 2 : -1;
    int left = info.leftRap;
    int centre = info.centreRap;
    int right = info.rightRap;
    for (int r = 0; r < info.rows; ++r) {
        const int cluster = (left - 1) % PDF417ClusterCount;
        element(r, MicroPDF417SideRap(left), MicroPDF417RapModules);
        for (int c = 0; c < info.columns; ++c) {
            if (c == centreBefore)
                element(r, MicroPDF417CentreRap(centre), MicroPDF417RapModules);
            const int value = codewords[static_cast<size_t>(r * info.columns + c)];
            element(r, PDF417CodewordPattern(cluster, value), PDF417CodewordModules);
        }
        element(r, MicroPDF417SideRap(right), MicroPDF417RapModules);
        element(r, MicroPDF417StopBar, MicroPDF417StopModules);
        left = NextRap(left);
        centre = NextRap(centre);
        right = NextRap(right);
    }
}

// The format of a full codeword stream, nullptr when the stream does not
// match it.
const MicroPDF417Format* StreamFormat(const std::vector<int>& codewords, int format)
{
    const MicroPDF417Format* info = MicroPDF417FormatInfo(format);
    if (info == nullptr || static_cast<int>(codewords.size()) != info->codewords)
        return nullptr;
    return info;
}

} // namespace

std::vector<MicroPDF417Row> MicroPDF417Rows(const std::vector<int>& codewords, int format)
{
    std::vector<MicroPDF417Row> rows;
    const MicroPDF417Format* info = StreamFormat(codewords, format);
    if (info == nullptr)
        return rows;
    rows.resize(static_cast<size_t>(info->rows));
    for (MicroPDF417Row& row : rows)
        row.reserve(static_cast<size_t>(info->columns + 4));
    ForEachElement(codewords, *info, [&rows](int row, std::uint32_t pattern, int modules) {
        rows[static_cast<size_t>(row)].push_back({pattern, modules});
    });
    return rows;
}

PDF417ModuleMatrix MicroPDF417Modules(const std::vector<int>& codewords, int format)
{
    PDF417ModuleMatrix matrix;
    const MicroPDF417Format* info = StreamFormat(codewords, format);
    if (info == nullptr)
        return matrix;
    matrix.rows = info->rows;
    matrix.columns = MicroPDF417RowModules(format);
    matrix.modules.resize(static_cast<size_t>(matrix.rows) * static_cast<size_t>(matrix.columns));
    std::uint8_t* out = matrix.modules.data();
    ForEachElement(codewords, *info, [&out](int, std::uint32_t pattern, int modules) {
        out = WritePDF417Modules(pattern, modules, out);
    });
    return matrix;
}

QPoint PaintMicroPDF417Rows(QPainter& painter, const std::vector<MicroPDF417Row>& rows, int x, int y,
                            int moduleWidth, int rowHeight, const QColor& bar)
{
    QPoint pen(x, y);
    for (const MicroPDF417Row& row : rows) {
        int cx = x;
        for (const MicroPDF417Element& element : row)
            cx = PaintPDF417Modules(painter, element.pattern, element.modules, cx, pen.y(), moduleWidth, rowHeight,
                                    bar);
        pen = QPoint(cx, pen.y() + rowHeight);
    }
    return pen;
}

// ------------------------------------------------------------------ control

TMicroPDF417::TMicroPDF417()
    : FSegmentStarts(MicroPDF417MaxSegments, 0)
{
}

QString TMicroPDF417::CodeText() const
{
    return platform::fromCp949(Code);
}

void TMicroPDF417::SetCodeText(const QString& text)
{
    Code = FCodeText.Take(text);
}

int TMicroPDF417::SegmentStart(int segment) const
{
    if (segment < 1 || segment >= MicroPDF417MaxSegments)
        return 0;
    return FSegmentStarts[static_cast<size_t>(segment)];
}

PDF417MacroFields TMicroPDF417::Block() const
{
    PDF417MacroFields block;
    block.segment = PDFStructuredAppendSegment;
    block.segmentCount = FSegmentCount;
    block.fileId = PDFStructuredAppendFileId;
    block.fileName = PDFStructuredAppendFileName;
    block.timeStamp = PDFStructuredAppendTimeStamp;
    block.sender = PDFStructuredAppendSender;
    block.addressee = PDFStructuredAppendAddresse;
    block.fileSize = PDFStructuredAppendFileSize;
    return block;
}

int TMicroPDF417::ChooseFormat(int needed)
{
    const int format = MicroPDF417ChooseFormat(needed, preferredFormat, Autoconfigurate);
    if (const MicroPDF417Format* info = MicroPDF417FormatInfo(format)) {
        FPDFRows = info->rows;
        FPDFColumns = info->columns;
    }
    return format;
}

bool TMicroPDF417::BuildSymbol(QPainter* canvas)
{
    if (canvas != nullptr)
        canvas->fillRect(Display.offsetX, Display.offsetY, Display.Width + 1, Display.Height + 1,
                         platform::toQColor(Display.BackColor));
    FCurrentY = TopMargin + Display.offsetY;
    FCurrentX = LeftMargin + Display.offsetX;
    if (BarHeightPixels == 0)
        BarHeightPixels = 6;

    MicroPDF417Request request;
    request.data = Code;
    request.start = SegmentStart(PDFStructuredAppendSegment);
    request.mode = PDFMode;
    request.preferred = preferredFormat;
    request.autoconfigurate = Autoconfigurate;
    request.block = Block();
    MicroPDF417Encoding encoding;
    if (FCodeText.RefusedIn(Code) >= 0)
        encoding.error = Error::NotInCodePage;
    else
        encoding = MicroPDF417Encode(request);

    FError = encoding.error;
    FLastFormat = encoding.format;
    FLastCodewords = std::move(encoding.codewords);
    if (const MicroPDF417Format* info = MicroPDF417FormatInfo(encoding.format)) {
        FPDFRows = info->rows;
        FPDFColumns = info->columns;
    }
    if (FError != Error::None)
        return false;
    const int next = PDFStructuredAppendSegment + 1;
    if (PDFStructuredAppendSegment >= 0 && next < MicroPDF417MaxSegments)
        FSegmentStarts[static_cast<size_t>(next)] = encoding.stop;

    const std::vector<MicroPDF417Row> rows = MicroPDF417Rows(FLastCodewords, FLastFormat);
    if (canvas != nullptr && !rows.empty()) {
        const QPoint pen = PaintMicroPDF417Rows(*canvas, rows, FCurrentX, FCurrentY, BarWidthPixels, BarHeightPixels,
                                                platform::toQColor(Display.BarColor));
        FCurrentX = pen.x();
        FCurrentY = pen.y();
    }
    return true;
}

void TMicroPDF417::paintBarcode(QPainter& canvas)
{
    FCurrentX = LeftMargin + Display.offsetX;
    BuildSymbol(&canvas);
}

void TMicroPDF417::DrawSymbol(QPainter& painter)
{
    paintBarcode(painter);
}

QSize TMicroPDF417::Margins() const
{
    return {LeftMargin, TopMargin};
}

void TMicroPDF417::resetStructuredAppendPDF()
{
    std::fill(FSegmentStarts.begin(), FSegmentStarts.end(), 0);
}

void TMicroPDF417::prepareStructuredAppendPDF()
{
    // Count 0 while cutting: the count field then has its final length, so
    // every segment but the last is cut as it will be built later. The last
    // one also carries the terminator, one codeword more: a segment that
    // reaches the end is built again as the last; when the terminator
    // pushes data out of it, it stays as cut and an empty last segment
    // follows, so that building any segment later cuts it the same way.
    const int end = static_cast<int>(Code.size());
    for (int segment = 0; segment < MicroPDF417MaxSegments - 1; ++segment) {
        PDFStructuredAppendSegment = segment;
        FSegmentCount = 0;
        if (!BuildSymbol(nullptr))
            break;
        if (SegmentStart(segment + 1) < end)
            continue;
        FSegmentCount = segment + 1;
        if (!BuildSymbol(nullptr))
            break;
        if (SegmentStart(segment + 1) >= end)
            return;
        FSegmentCount = 0;
        if (!BuildSymbol(nullptr))
            break;
    }
    FSegmentCount = -1;
    if (FError == Error::None)
        FError = Error::DataTooLong; // more segments than the table holds
}
