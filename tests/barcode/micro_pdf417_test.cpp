/*
 * Tests the MicroPDF417 encoder and its drawing control: the format and row address pattern
 * tables, how codewords are compacted and laid out in rows, how a format is chosen, how errors are
 * refused, how the symbol is drawn, and structured append. The central check encodes generated
 * data in each format and compares the module matrix, row for row, with zint's output for the same
 * column count. Helpers build deterministic byte, digit and capital data and compute the most that
 * a format's data room holds in each compaction, so tests can land on an exact fit or one past it.
 * Control tests set fields on TMicroPDF417, then call paintBarcode, Paint or BuildSymbol, and read
 * back Error, LastCodewords and CurrentX/CurrentY. Structured append tests call
 * prepareStructuredAppendPDF before building any segment.
 */
#include "barcode/micro_pdf417.h"

#include "barcode/pdf417_error_correction.h"
#include "barcode/pdf417_patterns.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <bitset>
#include <memory>
#include <set>
#include <string>
#include <vector>

// zint (the reference encoder; zxing-cpp cannot read MicroPDF417) and this
// encoder agree module for module when both compact the data alike. By
// experiment with zint 2.11:
// - bytes 0x80 and above, given as DATA_MODE input, make zint use byte
//   compaction with the same 901/924 latch and the same six-byte groups;
// - a run of 13 or more digits makes it use numeric compaction, which it
//   writes like ours (latch 902, groups of 44);
// - capitals alone stay in the text alpha sub-mode, after a leading 900
//   just as ours.
// Given the column count, zint takes the fewest rows that hold the data, so
// data that fills the format's room exactly lands in the same format.

namespace {

using Matrix = std::vector<std::vector<bool>>;

// One zint result: error is the ZBarcode_Encode return value, rows and width are the symbol size,
// and modules holds one vector per row, true for a bar.
struct ZintResult {
    int error = 0;
    int rows = 0;
    int width = 0;
    Matrix modules;
};

// Asks zint for a MicroPDF417 symbol with the given column count and unpacks it. The unique_ptr
// deleter frees the symbol on every return path. DATA_MODE passes the bytes through raw.
ZintResult ZintEncode(const QByteArray& data, int columns)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = BARCODE_MICROPDF417;
    symbol->option_2 = columns;
    symbol->input_mode = DATA_MODE;
    ZintResult result;
    result.error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<int>(data.size()));
    // Rows and width are read even when encoding fails. The caller checks error before it trusts
    // them.
    result.rows = symbol->rows;
    result.width = symbol->width;
    for (int r = 0; r < symbol->rows; ++r) {
        std::vector<bool> row;
        for (int c = 0; c < symbol->width; ++c)
            row.push_back(((symbol->encoded_data[r][c / 8] >> (c % 8)) & 1) != 0);
        result.modules.push_back(std::move(row));
    }
    return result;
}

// The flat module matrix row by row, to compare with zint's rows.
Matrix AsRows(const PDF417ModuleMatrix& matrix)
{
    // The outer vector is sized up front. Each row is then filled left to right from bar(r, c), so
    // every row ends up with exactly matrix.columns entries.
    Matrix rows(static_cast<size_t>(matrix.rows));
    for (int r = 0; r < matrix.rows; ++r)
        for (int c = 0; c < matrix.columns; ++c)
            rows[static_cast<size_t>(r)].push_back(matrix.bar(r, c));
    return rows;
}

// Wraps the request struct. autoconfigurate defaults to false, which keeps the preferred format
// fixed, so the zint comparison encodes in exactly format f.
MicroPDF417Encoding Encode(const QByteArray& data, TMPDFEncoding mode, int preferred, bool autoconfigurate = false)
{
    MicroPDF417Request request;
    request.data = data;
    request.mode = mode;
    request.preferred = preferred;
    request.autoconfigurate = autoconfigurate;
    return MicroPDF417Encode(request);
}

QByteArray HighBytes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>(0x80 + (i * 37) % 128));
    return out;
}

QByteArray Digits(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>('0' + (i * 7 + 3) % 10));
    return out;
}

QByteArray Capitals(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>('A' + (i * 5) % 26));
    return out;
}

const MicroPDF417Format& Info(int format)
{
    // Dereferences without a check, so it is only for valid format indexes. The table test shows
    // that out-of-range indexes return nullptr.
    return *MicroPDF417FormatInfo(format);
}

// The most data a format's room takes in each compaction.
int MostBytes(int room)
{
    // One codeword goes to the 901/924 latch. Each full five codewords hold six bytes and each
    // leftover codeword holds one byte. For 4X44, 126 data words give 125 / 5 * 6 = 150 bytes; for
    // 1X11, 4 data words give 3 bytes.
    const int words = room - 1;
    return words / 5 * 6 + words % 5;
}

int MostDigits(int room)
{
    // One codeword goes to latch 902. A full group of 15 codewords holds 44 digits, and a partial
    // group of k codewords holds 3k - 1. For 4X44, 125 words give 8 * 44 + (3 * 5 - 1) = 366
    // digits; for 1X11, 3 words give 8.
    const int words = room - 1;
    return words / 15 * 44 + (words % 15 > 0 ? 3 * (words % 15) - 1 : 0);
}

int MostCapitals(int room)
{
    // One codeword goes to the leading 900 latch, and each remaining codeword holds a pair of
    // capitals. For 4X44 that is 2 * 125 = 250; for 1X11 it is 6.
    return 2 * room - 2;
}

std::string FormatName(int format)
{
    // Gives names such as "1X11" (columns first) for failure messages.
    return std::to_string(Info(format).columns) + "X" + std::to_string(Info(format).rows);
}

// ----------------------------------------------------------------- tables

TEST(MicroPDF417Tables, FormatsHaveTheirNamedSizes)
{
    // Checks that each named enum value has its columns and rows.
    const std::vector<std::pair<TMicroPDF417Formats, std::pair<int, int>>> named{
        {FORMAT_1X11, {1, 11}}, {FORMAT_1X28, {1, 28}}, {FORMAT_2X8, {2, 8}},   {FORMAT_2X26, {2, 26}},
        {FORMAT_3X6, {3, 6}},   {FORMAT_3X44, {3, 44}}, {FORMAT_4X4, {4, 4}},   {FORMAT_4X44, {4, 44}},
    };
    for (const auto& [format, size] : named) {
        EXPECT_EQ(Info(format).columns, size.first) << FormatName(format);
        EXPECT_EQ(Info(format).rows, size.second) << FormatName(format);
    }
    // 1X11 keeps 11 - 7 = 4 data words and 4X44 keeps 176 - 50 = 126. These two counts drive the
    // Fill and Beyond cases further down.
    EXPECT_EQ(Info(FORMAT_1X11).codewords, 11);
    EXPECT_EQ(Info(FORMAT_1X11).checkWords, 7);
    EXPECT_EQ(Info(FORMAT_4X44).codewords, 176);
    EXPECT_EQ(Info(FORMAT_4X44).checkWords, 50);
    // Lookups just outside the table return nullptr rather than a neighbouring entry.
    EXPECT_EQ(MicroPDF417FormatInfo(-1), nullptr);
    EXPECT_EQ(MicroPDF417FormatInfo(MicroPDF417FormatCount), nullptr);

    for (int f = 0; f < MicroPDF417FormatCount; ++f) {
        const MicroPDF417Format& info = Info(f);
        // Every format has exactly one codeword per column and row, with no spare cells.
        EXPECT_EQ(info.codewords, info.columns * info.rows) << FormatName(f);
        // The left RAP selects the cluster, so it must never wrap inside a
        // symbol; the centre RAP exists exactly in three and four columns.
        EXPECT_LE(info.leftRap + info.rows - 1, MicroPDF417RapCount) << FormatName(f);
        EXPECT_EQ(info.centreRap != 0, info.columns >= 3) << FormatName(f);
        // Among consecutive formats with the same column count, each one holds strictly more data
        // than the one before. The zint test's least-count logic depends on this.
        if (f > 0 && Info(f - 1).columns == info.columns) {
            EXPECT_GT(info.dataWords(), Info(f - 1).dataWords()) << FormatName(f);
        }
    }
}

TEST(MicroPDF417Tables, RowAddressPatternsAreDistinctThreeBarPatterns)
{
    // Side and centre patterns of every number go into one set, so any repeat shows up in its
    // final size.
    std::set<std::uint32_t> seen;
    for (int n = 1; n <= MicroPDF417RapCount; ++n) {
        for (const std::uint32_t pattern : {MicroPDF417SideRap(n), MicroPDF417CentreRap(n)}) {
            const std::bitset<MicroPDF417RapModules> bits(pattern);
            // The pattern's most significant bit is the first module drawn and bit 0 is the last.
            EXPECT_LT(pattern, 1u << MicroPDF417RapModules) << n;
            EXPECT_TRUE(bits[MicroPDF417RapModules - 1]) << n << ": starts with a bar";
            EXPECT_FALSE(bits[0]) << n << ": ends with a space";
            int bars = 0;
            // Counts bar-to-space transitions. Since the last module is a space, every bar ends
            // inside the pattern, so this counts the bars.
            for (int i = MicroPDF417RapModules - 1; i > 0; --i)
                bars += bits[i] && !bits[i - 1];
            EXPECT_EQ(bars, 3) << n;
            seen.insert(pattern);
        }
    }
    EXPECT_EQ(seen.size(), 2u * MicroPDF417RapCount);
    // RAP numbers start at 1; number 0 yields no pattern.
    EXPECT_EQ(MicroPDF417SideRap(0), 0u);
    EXPECT_EQ(MicroPDF417CentreRap(53), 0u);
}

// -------------------------------------------------------- zint, all formats

struct Compaction {
    // One compaction under test: its data generator, its capacity formula, the shortest data that
    // zint compacts the same way, and how many symbols should be compared.
    const char* name;
    TMPDFEncoding mode;
    QByteArray (*data)(int);
    int (*most)(int room);
    int minimum;  // shortest data zint compacts the same way
    // Numeric compares fewer than the others because small formats hold less than 13 digits. For
    // example, 1X11 holds at most 8, so both of its counts are skipped.
    int compared; // symbols compared: two per format, less those too small
};

// gtest prints this instead of the raw bytes of the struct when a parameter is reported.
void PrintTo(const Compaction& c, std::ostream* os)
{
    *os << c.name;
}

class MicroPDF417MatchesZint : public testing::TestWithParam<Compaction> {};

// For each format two data lengths are tried. One fills the format exactly. The other is one item
// more than the previous same-column format holds, so the format must be used with padding.
TEST_P(MicroPDF417MatchesZint, EveryFormatModuleForModule)
{
    const Compaction& c = GetParam();
    int compared = 0;
    for (int f = 0; f < MicroPDF417FormatCount; ++f) {
        // The most the format holds, and the least that needs it (padding).
        const bool firstOfColumns = f == 0 || Info(f - 1).columns != Info(f).columns;
        // The first format of a column count has no smaller neighbour, so it starts from the
        // compaction's minimum.
        const int least = firstOfColumns ? c.minimum : c.most(Info(f - 1).dataWords()) + 1;
        const int most = c.most(Info(f).dataWords());
        for (const int count : {most, least}) {
            // Skips lengths below the zint-matching minimum, and formats too small to hold even
            // that.
            if (count < c.minimum || count > most)
                continue;
            const QByteArray data = c.data(count);
            const std::string what = FormatName(f) + " with " + std::to_string(count);
            // Passing the format as preferred, with autoconfigurate off, pins our encoder to
            // format f.
            const MicroPDF417Encoding encoding = Encode(data, c.mode, f);
            ASSERT_EQ(encoding.error, MicroPDF417Error::None) << what;
            ASSERT_EQ(encoding.codewords.size(), static_cast<size_t>(Info(f).codewords)) << what;
            const Matrix ours = AsRows(MicroPDF417Modules(encoding.codewords, f));

            // zint gets only the column count and picks the rows itself. Checking its rows against
            // the format therefore also checks that both choose the same format for data that
            // needs it.
            const ZintResult zint = ZintEncode(data, Info(f).columns);
            ASSERT_LT(zint.error, ZINT_ERROR) << what;
            ASSERT_EQ(zint.rows, Info(f).rows) << what;
            ASSERT_EQ(zint.width, MicroPDF417RowModules(f)) << what;
            ASSERT_EQ(ours.size(), zint.modules.size()) << what;
            for (size_t r = 0; r < ours.size(); ++r)
                ASSERT_EQ(ours[r], zint.modules[r]) << what << ", row " << r;
            ++compared;
        }
    }
    // This catches silent skipping: if the bounds logic changed, fewer symbols would be compared
    // without any failure.
    EXPECT_EQ(compared, c.compared);
}

// The name lambda turns test names into Byte, Numeric and Text.
INSTANTIATE_TEST_SUITE_P(Compactions, MicroPDF417MatchesZint,
                         testing::Values(Compaction{"Byte", PDF_BINARY, HighBytes, MostBytes, 2, 68},
                                         Compaction{"Numeric", PDF_NUMERIC, Digits, MostDigits, 13, 65},
                                         Compaction{"Text", PDF_TEXT, Capitals, MostCapitals, 1, 68}),
                         [](const testing::TestParamInfo<Compaction>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------- rows

TEST(MicroPDF417Rows, RapsCountUpAndTheCentreSitsAfterTheFirstHalf)
{
    for (int f = 0; f < MicroPDF417FormatCount; ++f) {
        const MicroPDF417Format& info = Info(f);
        std::vector<int> words(static_cast<size_t>(info.codewords));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = static_cast<int>(i * 31 % 929);
        const std::vector<MicroPDF417Row> rows = MicroPDF417Rows(words, f);
        ASSERT_EQ(rows.size(), static_cast<size_t>(info.rows)) << FormatName(f);
        const bool centre = info.columns >= 3;
        // Three columns: codeword, centre RAP, two codewords; four: two and two.
        const size_t centreAt = info.columns == 3 ? 2 : 3;
        for (int r = 0; r < info.rows; ++r) {
            const MicroPDF417Row& row = rows[static_cast<size_t>(r)];
            // RAP numbers count up one per row from the format's start and wrap from
            // MicroPDF417RapCount back to 1. For example, start = RapCount at r = 1 gives 1.
            const auto rap = [r](int start) { return (start - 1 + r) % MicroPDF417RapCount + 1; };
            // Each row holds its codewords, left RAP, right RAP and stop bar, plus a centre RAP
            // for three or four columns.
            ASSERT_EQ(row.size(), static_cast<size_t>(info.columns + 3 + (centre ? 1 : 0))) << FormatName(f);
            EXPECT_EQ(row.front().pattern, MicroPDF417SideRap(rap(info.leftRap))) << FormatName(f) << " row " << r;
            EXPECT_EQ(row[row.size() - 2].pattern, MicroPDF417SideRap(rap(info.rightRap)));
            EXPECT_EQ(row.back().pattern, MicroPDF417StopBar);
            // The stop bar is a single module wide.
            EXPECT_EQ(row.back().modules, 1);
            if (centre) {
                EXPECT_EQ(row[centreAt].pattern, MicroPDF417CentreRap(rap(info.centreRap))) << FormatName(f);
                EXPECT_EQ(row[centreAt].modules, MicroPDF417RapModules);
            }
            // The left RAP number picks the codeword cluster as (n - 1) % 3, so consecutive rows
            // cycle through clusters 0, 1, 2.
            const int cluster = (rap(info.leftRap) - 1) % 3;
            // The first codeword of row r is words[r * columns], so rows are filled in reading
            // order.
            EXPECT_EQ(row[1].pattern, PDF417CodewordPattern(cluster, words[static_cast<size_t>(r * info.columns)]));
            int modules = 0;
            for (const MicroPDF417Element& element : row)
                modules += element.modules;
            EXPECT_EQ(modules, MicroPDF417RowModules(f));
        }
    }
    // A codeword count that does not match the format, or a format index past the table, yields no
    // rows at all.
    EXPECT_TRUE(MicroPDF417Rows(std::vector<int>(10), FORMAT_1X11).empty());
    EXPECT_TRUE(MicroPDF417Rows(std::vector<int>(11), MicroPDF417FormatCount).empty());
}

// ----------------------------------------------------------- format choice

struct Choice {
    const char* name;
    // needed is a count of data codewords, compared against each format's dataWords().
    int needed;
    int preferred;
    bool autoconfigurate;
    int expected;
};

class MicroPDF417Choice : public testing::TestWithParam<Choice> {};

TEST_P(MicroPDF417Choice, FirstFormatFromThePreferredThatHolds)
{
    const Choice& c = GetParam();
    EXPECT_EQ(MicroPDF417ChooseFormat(c.needed, c.preferred, c.autoconfigurate), c.expected);
}

// The search walks the table forward from the preferred format and takes the first whose data
// words hold needed; it never moves to an earlier format. 126 is exactly 4X44's data room (176 -
// 50). One more than that returns the preferred format unchanged, and without autoconfigurate the
// preferred format is returned whatever the need.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicroPDF417Choice,
    testing::Values(Choice{"EightLeaves1X14For1X17", 8, FORMAT_1X14, true, FORMAT_1X17},
                    Choice{"SevenStaysIn1X14", 7, FORMAT_1X14, true, FORMAT_1X14},
                    Choice{"NeverBelowThePreferred", 1, FORMAT_2X26, true, FORMAT_2X26},
                    Choice{"OrderNotSize", 11, FORMAT_1X14, true, FORMAT_1X20},
                    Choice{"IntoFourColumns", 9, FORMAT_4X4, true, FORMAT_4X6},
                    Choice{"AllOf4X44", 126, FORMAT_1X14, true, FORMAT_4X44},
                    Choice{"TooMuchKeepsThePreferred", 127, FORMAT_1X14, true, FORMAT_1X14},
                    Choice{"FixedFormat", 100, FORMAT_1X11, false, FORMAT_1X11},
                    Choice{"NoSuchFormat", 1, MicroPDF417FormatCount, true, -1},
                    Choice{"NegativeFormat", 1, -1, false, -1}),
    [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST(MicroPDF417Choice, EstimatesAreGenerous)
{
    // The estimates are codeword counts used for choosing a format. The Fits cases show they can
    // exceed what is actually written.
    EXPECT_EQ(MicroPDF417ByteEstimate(0, 0), 2);
    EXPECT_EQ(MicroPDF417ByteEstimate(3, 0), 8); // 2.5 + 2 + 3
    EXPECT_EQ(MicroPDF417ByteEstimate(7, 0), 9); // 5.83 + 2 + 1
    EXPECT_EQ(MicroPDF417ByteEstimate(24, 0), 22);
    EXPECT_EQ(MicroPDF417ByteEstimate(6, 3), 10);
    EXPECT_EQ(MicroPDF417NumericEstimate(0, 0), 15);
    EXPECT_EQ(MicroPDF417NumericEstimate(10, 0), 40);
    EXPECT_EQ(MicroPDF417NumericEstimate(44, 0), 30);
    EXPECT_EQ(MicroPDF417NumericEstimate(45, 2), 48);
}

TEST(MicroPDF417Choice, ControlReportsTheFormatSize)
{
    TMicroPDF417 control;
    // Before any choice the control reports 0 rows and 10 columns. After a choice it reports the
    // chosen format's size.
    EXPECT_EQ(control.PDFRows(), 0);
    EXPECT_EQ(control.PDFColumns(), 10);
    EXPECT_EQ(control.ChooseFormat(8), FORMAT_1X17);
    EXPECT_EQ(control.PDFRows(), 17);
    EXPECT_EQ(control.PDFColumns(), 1);
    control.Autoconfigurate = false;
    control.preferredFormat = FORMAT_3X6;
    // With autoconfigurate off, a need of 100 still leaves 3X6 in place, as in the FixedFormat
    // choice.
    EXPECT_EQ(control.ChooseFormat(100), FORMAT_3X6);
    EXPECT_EQ(control.PDFRows(), 6);
    EXPECT_EQ(control.PDFColumns(), 3);
}

// --------------------------------------------------------------- encoding

struct Fit {
    const char* name;
    QByteArray data;
    TMPDFEncoding mode;
    int preferred;
    bool autoconfigurate;
    int expected;
};

class MicroPDF417Fits : public testing::TestWithParam<Fit> {};

TEST_P(MicroPDF417Fits, EverythingEncodedInTheExpectedFormat)
{
    const Fit& c = GetParam();
    const MicroPDF417Encoding encoding = Encode(c.data, c.mode, c.preferred, c.autoconfigurate);
    ASSERT_EQ(encoding.error, MicroPDF417Error::None);
    EXPECT_EQ(encoding.format, c.expected);
    // stop equal to the data size means every input byte was consumed, not just a prefix.
    EXPECT_EQ(encoding.stop, c.data.size());
    EXPECT_EQ(encoding.codewords.size(), static_cast<size_t>(Info(c.expected).codewords));
}

// Each Fill case uses the most its compaction holds: 150 bytes, 366 digits or 250 capitals for
// 4X44's 126 data words; 3, 8 or 6 for 1X11's 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicroPDF417Fits,
    testing::Values(
        // The default text: estimate 27 codewords, 26 written.
        Fit{"DefaultText", "This is a Micro PDF417 Barcode", PDF_BINARY, FORMAT_1X14, true, FORMAT_2X20},
        Fit{"BytesFill4X44", HighBytes(150), PDF_BINARY, FORMAT_1X14, true, FORMAT_4X44},
        Fit{"DigitsFill4X44", Digits(366), PDF_NUMERIC, FORMAT_1X14, true, FORMAT_4X44},
        Fit{"CapitalsFill4X44", Capitals(250), PDF_TEXT, FORMAT_1X14, true, FORMAT_4X44},
        // The estimate (156) fits no format; the 104 codewords written do.
        Fit{"DigitsBeyondTheEstimate", Digits(300), PDF_NUMERIC, FORMAT_1X14, true, FORMAT_4X38},
        // Without Autoconfigurate data that exactly fills the room is taken.
        Fit{"BytesFill1X11", HighBytes(3), PDF_BINARY, FORMAT_1X11, false, FORMAT_1X11},
        Fit{"CapitalsFill1X11", Capitals(6), PDF_TEXT, FORMAT_1X11, false, FORMAT_1X11},
        Fit{"DigitsFill1X11", Digits(8), PDF_NUMERIC, FORMAT_1X11, false, FORMAT_1X11}),
    [](const testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

TEST(MicroPDF417Encoding, CodewordOrder)
{
    // Byte: latch 924 after whole groups, the groups, padding, check words.
    const MicroPDF417Encoding bytes = Encode("This is a Micro PDF417 Barcode", PDF_BINARY, FORMAT_2X20);
    // 2X20 has 40 codewords, 11 of them check words, so 29 data words. Thirty bytes are five
    // six-byte groups of five codewords each; with the latch that is 26 words, leaving 26..28 as
    // padding.
    ASSERT_EQ(bytes.codewords.size(), 40u);
    EXPECT_EQ(bytes.codewords[0], PDF417ByteLatch6);
    EXPECT_EQ(std::vector<int>(bytes.codewords.begin() + 26, bytes.codewords.begin() + 29),
              std::vector<int>(3, PDF417Pad));
    const std::vector<int> data(bytes.codewords.begin(), bytes.codewords.begin() + 29);
    // The check words are computed over all 29 data words, including the padding.
    EXPECT_EQ(std::vector<int>(bytes.codewords.begin() + 29, bytes.codewords.end()), PDF417CheckWords(data, 11));

    // Text: the latch is the value pair (30, 0); "A b" goes alpha, the
    // blank in alpha, lower latch and b; then padding.
    const std::vector<int> text = Encode("A b", PDF_TEXT, FORMAT_1X11).codewords;
    ASSERT_EQ(text.size(), 11u);
    // A is 0 and the blank is 26 in alpha, giving 0 * 30 + 26 = 26. Lower latch 27 and b (1) give
    // 27 * 30 + 1 = 811.
    EXPECT_EQ(std::vector<int>(text.begin(), text.begin() + 4), (std::vector<int>{900, 26, 27 * 30 + 1, PDF417Pad}));

    // Numeric: latch 902, then "1" and the digits in base 900.
    const std::vector<int> digits = Encode("123", PDF_NUMERIC, FORMAT_1X11).codewords;
    // "1123" in base 900 is 1 * 900 + 223, and the following 900 is padding.
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.begin() + 4), (std::vector<int>{902, 1, 223, 900}));
}

// ----------------------------------------------------------------- errors

struct Refusal {
    const char* name;
    QByteArray data;
    TMPDFEncoding mode;
    int preferred;
    bool autoconfigurate;
    MicroPDF417Error error;
    // This is -1 in the cases that fail on the data itself, where no format is reported.
    int format;   // the format the choice left
    int position; // of an invalid character
};

class MicroPDF417Refuses : public testing::TestWithParam<Refusal> {};

TEST_P(MicroPDF417Refuses, NothingButTheBackground)
{
    const Refusal& c = GetParam();
    const MicroPDF417Encoding encoding = Encode(c.data, c.mode, c.preferred, c.autoconfigurate);
    EXPECT_EQ(encoding.error, c.error);
    EXPECT_EQ(encoding.format, c.format);
    EXPECT_EQ(encoding.errorPosition, c.position);
    // A refused encoding leaves no partial codewords behind.
    EXPECT_TRUE(encoding.codewords.empty());

    TMicroPDF417 control;
    control.Code = c.data;
    control.PDFMode = c.mode;
    control.preferredFormat = static_cast<TMicroPDF417Formats>(c.preferred);
    control.Autoconfigurate = c.autoconfigurate;
    // A yellow background tells the control's own fill apart from the gray image fill and from the
    // default white.
    control.Display.BackColor = clYellow;
    QImage image(220, 220, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    control.paintBarcode(painter);
    painter.end();
    EXPECT_EQ(control.Error(), c.error);
    EXPECT_FALSE(control.ErrorText().isEmpty());
    EXPECT_TRUE(control.LastCodewords().empty());
    // The cursor stays at the margins, so nothing was laid out.
    EXPECT_EQ(control.CurrentX(), control.LeftMargin);
    EXPECT_EQ(control.CurrentY(), control.TopMargin);
    const QRgb back = platform::toQColor(clYellow).rgb();
    // Every pixel of the sampled square must be background, so no bars were drawn and the gray was
    // covered.
    for (int y = 0; y <= 200; ++y) {
        for (int x = 0; x <= 200; ++x)
            ASSERT_EQ(image.pixel(x, y), back) << x << "," << y;
    }
}

// Each Beyond case is one item past the matching Fill case. For the character errors, position is
// the index of the first byte the mode cannot take: the byte at 2 in both cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicroPDF417Refuses,
    testing::Values(
        Refusal{"BytesBeyond4X44", HighBytes(151), PDF_BINARY, FORMAT_1X14, true, MicroPDF417Error::DataTooLong,
                FORMAT_1X14, -1},
        Refusal{"DigitsBeyond4X44", Digits(367), PDF_NUMERIC, FORMAT_1X14, true, MicroPDF417Error::DataTooLong,
                FORMAT_1X14, -1},
        Refusal{"TextBeyond4X44", Capitals(251), PDF_TEXT, FORMAT_1X14, true, MicroPDF417Error::DataTooLong,
                FORMAT_1X14, -1},
        Refusal{"BytesBeyondAFixedFormat", HighBytes(4), PDF_BINARY, FORMAT_1X11, false,
                MicroPDF417Error::DataTooLong, FORMAT_1X11, -1},
        Refusal{"DigitsBeyondAFixedFormat", Digits(9), PDF_NUMERIC, FORMAT_1X11, false,
                MicroPDF417Error::DataTooLong, FORMAT_1X11, -1},
        Refusal{"TextBeyondAFixedFormat", Capitals(7), PDF_TEXT, FORMAT_1X11, false, MicroPDF417Error::DataTooLong,
                FORMAT_1X11, -1},
        Refusal{"TextOutsideTheTable", "AB\xc4\xa1", PDF_TEXT, FORMAT_1X14, true,
                MicroPDF417Error::InvalidCharacter, -1, 2},
        Refusal{"NonDigit", "12a4", PDF_NUMERIC, FORMAT_1X14, true, MicroPDF417Error::InvalidCharacter, -1, 2},
        Refusal{"EmptyBytes", "", PDF_BINARY, FORMAT_1X11, true, MicroPDF417Error::NoData, -1, -1},
        Refusal{"NoSuchFormat", "AB", PDF_BINARY, MicroPDF417FormatCount, true, MicroPDF417Error::NoFormat, -1,
                -1}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drawing

TEST(MicroPDF417Drawing, EveryModuleAndBarsExactlyTheRowHeight)
{
    TMicroPDF417 control;
    control.Code = "ABC";
    control.PDFMode = PDF_TEXT;
    // Three columns give a centre RAP, so the drawn row includes it.
    control.preferredFormat = FORMAT_3X6; // with a centre RAP
    control.Autoconfigurate = false;
    control.BarWidthPixels = 2;
    control.BarHeightPixels = 3;
    control.LeftMargin = 5;
    control.TopMargin = 4;
    control.Display.offsetX = 3;
    control.Display.offsetY = 2;
    control.Display.BarColor = clNavy;
    // The image is not pre-filled, so background pixels pass only if paintBarcode paints them
    // itself.
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    control.paintBarcode(painter);
    painter.end();

    ASSERT_EQ(control.Error(), MicroPDF417Error::None);
    const Matrix modules = AsRows(MicroPDF417Modules(control.LastCodewords(), FORMAT_3X6));
    const int width = MicroPDF417RowModules(FORMAT_3X6);
    // The symbol starts at the margin plus the display offset: 5 + 3 = 8 across and 4 + 2 = 6
    // down.
    const int x0 = 8;
    const int y0 = 6;
    EXPECT_EQ(control.CurrentX(), x0 + 2 * width);
    // The symbol is 2 pixels per module across and 3 pixels per row over 6 rows, so it ends at 6 +
    // 18 = 24.
    EXPECT_EQ(control.CurrentY(), y0 + 3 * 6);
    const QRgb bar = platform::toQColor(clNavy).rgb();
    const QRgb back = platform::toQColor(clWhite).rgb();
    // One row of background around the symbol, then every pixel of it.
    for (int y = y0 - 1; y <= control.CurrentY(); ++y) {
        for (int x = x0 - 1; x <= control.CurrentX(); ++x) {
            // Maps each pixel back to its module by dividing by the pixel sizes, so every bar must
            // cover exactly its 2 x 3 block.
            const int row = (y - y0) / 3;
            const int column = (x - x0) / 2;
            const bool inside = y >= y0 && x >= x0 && row < 6 && column < width;
            const bool dark = inside && modules[static_cast<size_t>(row)][static_cast<size_t>(column)];
            ASSERT_EQ(image.pixel(x, y), dark ? bar : back) << x << "," << y;
        }
    }
}

TEST(MicroPDF417Drawing, ZeroRowHeightBecomesSix)
{
    TMicroPDF417 control;
    control.BarHeightPixels = 0;
    // BuildSymbol with a null painter encodes without drawing. It also replaces a row height of 0
    // with 6.
    ASSERT_TRUE(control.BuildSymbol(nullptr));
    EXPECT_EQ(control.BarHeightPixels, 6);
}

TEST(MicroPDF417Drawing, ScreenPaintingFitsOrNot)
{
    TMicroPDF417 control;
    const auto paint = [&control] {
        // The image takes the control's display size, and the gray fill shows through wherever
        // Paint leaves a pixel unpainted.
        QImage image(control.Display.Width, control.Display.Height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        control.Paint(painter);
        return image;
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    // AutoFit stretches symbol plus margins over the whole control: the
    // first module (a bar of the left RAP) lands a margin's share in.
    QImage fitted = paint();
    EXPECT_EQ(fitted.pixel(0, 0), white);
    EXPECT_EQ(fitted.pixel(199, 199), white);
    // The symbol ends at CurrentX, so adding the right margin (equal to the left) gives the full
    // width that AutoFit stretches over 200 pixels. Down works the same way.
    const int across = control.CurrentX() + control.LeftMargin;
    const int down = control.CurrentY() + control.TopMargin;
    // The +1 moves one pixel inside the scaled first module, clear of rounding at its edge.
    EXPECT_EQ(fitted.pixel(200 * control.LeftMargin / across + 1, 200 * control.TopMargin / down + 1), black);

    // Without it the symbol keeps its size at the margins.
    control.Display.AutoFit = false;
    QImage plain = paint();
    // With the default margin of 10 and 1 pixel per module, the first bar starts exactly at (10,
    // 10).
    EXPECT_EQ(plain.pixel(10, 10), black);
    EXPECT_EQ(plain.pixel(9, 10), white);
    EXPECT_EQ(plain.pixel(199, 199), white);

    // Data that does not fit leaves the control empty.
    control.Display.AutoFit = true;
    // 200 high bytes exceed the 150 that 4X44 holds, so encoding is refused.
    control.Code = HighBytes(200);
    QImage refused = paint();
    // Samples every seventh pixel to check that the whole control stays white.
    for (int y = 0; y < 200; y += 7) {
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(refused.pixel(x, y), white) << x << "," << y;
    }
}

TEST(MicroPDF417Control, Defaults)
{
    TMicroPDF417 control;
    EXPECT_EQ(control.Code, QByteArray("This is a Micro PDF417 Barcode"));
    EXPECT_EQ(control.PDFMode, PDF_BINARY);
    EXPECT_EQ(control.preferredFormat, FORMAT_1X14);
    EXPECT_TRUE(control.Autoconfigurate);
    EXPECT_EQ(control.BarWidthPixels, 1);
    EXPECT_EQ(control.BarHeightPixels, 7);
    EXPECT_EQ(control.LeftMargin, 10);
    EXPECT_EQ(control.TopMargin, 10);
    EXPECT_EQ(control.Display.BackColor, clWhite);
    EXPECT_EQ(control.Display.BarColor, clBlack);
    EXPECT_TRUE(control.Display.AutoFit);
    EXPECT_EQ(control.PDFStructuredAppendSegment, -1);
    EXPECT_EQ(control.PDFStructuredAppendSegmentCount(), -1);
    EXPECT_EQ(control.Display.Width, 200);
    EXPECT_EQ(control.Display.Height, 200);
    // Code holds bytes: this two-character text becomes 4 bytes, and CodeText converts them back
    // to the same text.
    control.SetCodeText(QString::fromUtf8("한글"));
    EXPECT_EQ(control.Code.size(), 4);
    EXPECT_EQ(control.CodeText(), QString::fromUtf8("한글"));
}

// ------------------------------------------------------ structured append

// The data of one segment back from its codewords: byte compaction (924:
// whole groups; 901: groups, then the last one to five bytes singly) or
// numeric compaction (groups of 15 codewords, "1" in front of the digits).
QByteArray DecodeSegment(const std::vector<int>& words)
{
    // The payload is the words after the latch, up to the first value of 900 or more. That end is
    // padding, the macro marker or a terminator. words must not be empty.
    std::vector<int> payload;
    for (size_t i = 1; i < words.size() && words[i] < 900; ++i)
        payload.push_back(words[i]);
    QByteArray out;
    size_t i = 0;
    if (words[0] == PDF417NumericLatch) {
        // Each chunk of up to 15 codewords is a base-900 number. It is turned into decimal by
        // multiplying the digit array (most significant first) by 900 and adding the word. For
        // example, payload 1, 223 gives 1123, and dropping the leading 1 leaves "123".
        for (; i < payload.size(); i += 15) {
            std::vector<int> decimal{0};
            for (size_t k = i; k < std::min(payload.size(), i + 15); ++k) {
                int carry = payload[k];
                for (size_t d = decimal.size(); d-- > 0;) {
                    const int v = decimal[d] * 900 + carry;
                    decimal[d] = v % 10;
                    carry = v / 10;
                }
                for (; carry > 0; carry /= 10)
                    decimal.insert(decimal.begin(), carry % 10);
            }
            for (size_t d = 1; d < decimal.size(); ++d) // drops the leading 1
                out.append(static_cast<char>('0' + decimal[d]));
        }
        return out;
    }
    size_t groupsEnd = payload.size();
    // After 901, the last one to five payload words are single bytes. With 7 words, groupsEnd is 5
    // (one group, then two singles). With 10 words, it is also 5, because a multiple of five
    // leaves its last five as singles.
    if (words[0] == PDF417ByteLatch) // one to five single bytes at the end
        groupsEnd = payload.size() % 5 != 0 ? payload.size() - payload.size() % 5
                                            : std::max<size_t>(payload.size(), 5) - 5;
    for (; i + 5 <= groupsEnd; i += 5) {
        // Five base-900 digits are below 900^5, which fits in 48 bits, so the value holds exactly
        // six bytes.
        unsigned long long value = 0;
        for (size_t k = i; k < i + 5; ++k)
            value = value * 900 + static_cast<unsigned>(payload[k]);
        // The six bytes come out most significant first.
        for (int b = 5; b >= 0; --b)
            out.append(static_cast<char>((value >> (8 * b)) & 0xff));
    }
    for (; i < payload.size(); ++i)
        out.append(static_cast<char>(payload[i]));
    return out;
}

struct Series {
    const char* name;
    TMPDFEncoding mode;
    QByteArray (*data)(int);
    int preferred;
    bool autoconfigurate;
};

class MicroPDF417Series : public testing::TestWithParam<Series> {};

TEST_P(MicroPDF417Series, SegmentsTogetherCarryAllTheData)
{
    const Series& c = GetParam();
    // Lengths include 0 and values around group edges and segment sizes, to test empty data and
    // cuts at each boundary.
    for (const int length : {0, 1, 5, 6, 11, 12, 13, 29, 30, 31, 100}) {
        TMicroPDF417 control;
        control.Code = c.data(length);
        control.PDFMode = c.mode;
        control.preferredFormat = static_cast<TMicroPDF417Formats>(c.preferred);
        control.Autoconfigurate = c.autoconfigurate;
        control.prepareStructuredAppendPDF();
        ASSERT_EQ(control.Error(), MicroPDF417Error::None) << length;
        const int count = control.PDFStructuredAppendSegmentCount();
        ASSERT_GE(count, 1) << length;
        // After preparation the control points at the last segment.
        EXPECT_EQ(control.PDFStructuredAppendSegment, count - 1);

        // Built last to first: each segment must be cut where the
        // preparation recorded, whatever was built before.
        std::vector<QByteArray> parts(static_cast<size_t>(count));
        for (int segment = count - 1; segment >= 0; --segment) {
            control.PDFStructuredAppendSegment = segment;
            ASSERT_TRUE(control.BuildSymbol(nullptr)) << length << " segment " << segment;
            const std::vector<int>& words = control.LastCodewords();
            const MicroPDF417Format& info = Info(control.LastFormat());
            ASSERT_EQ(words.size(), static_cast<size_t>(info.codewords));
            // The control block closes the data part, 922 only on the last.
            const auto data = words.begin() + info.dataWords();
            const auto block = std::find(words.begin() + 1, data, PDF417MacroMarker);
            ASSERT_NE(block, data);
            // The segment index follows the marker as numeric compaction of five digits, for
            // example "00003" for segment 3.
            const std::vector<int> index = PDF417CompactDigits(QByteArray::number(segment).rightJustified(5, '0'));
            EXPECT_TRUE(std::equal(index.begin(), index.end(), block + 1));
            // The terminator is the last data word, and only of the last segment.
            EXPECT_EQ(*(data - 1) == PDF417MacroTerminator, segment == count - 1) << length << " " << segment;
            // DecodeSegment stops at the macro marker because it is at least 900, so only segment
            // data is decoded.
            parts[static_cast<size_t>(segment)] = DecodeSegment(words);
        }
        QByteArray joined;
        for (const QByteArray& part : parts)
            joined += part;
        // Joining the decoded segments in order must give back exactly the original bytes, with
        // nothing lost or repeated.
        EXPECT_EQ(joined, control.Code) << length;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MicroPDF417Series,
    testing::Values(Series{"BytesFixed", PDF_BINARY, HighBytes, FORMAT_4X6, false},
                    Series{"BytesTight", PDF_BINARY, HighBytes, FORMAT_2X11, false},
                    Series{"BytesAutoconfigurate", PDF_BINARY, HighBytes, FORMAT_1X24, true},
                    Series{"DigitsFixed", PDF_NUMERIC, Digits, FORMAT_4X6, false},
                    Series{"DigitsAutoconfigurate", PDF_NUMERIC, Digits, FORMAT_2X17, true}),
    [](const testing::TestParamInfo<Series>& info) { return std::string(info.param.name); });

TEST(MicroPDF417StructuredAppend, TextIsCutWhereACharacterNoLongerFits)
{
    TMicroPDF417 control;
    control.Code = Capitals(40);
    control.PDFMode = PDF_TEXT;
    control.preferredFormat = FORMAT_4X6; // 12 data codewords, 7 for the block
    control.Autoconfigurate = false;
    control.prepareStructuredAppendPDF();
    ASSERT_EQ(control.Error(), MicroPDF417Error::None);
    // Latch and four pairs: eight capitals a segment. The fifth holds the
    // last eight only without the terminator, so an empty sixth closes the
    // series.
    EXPECT_EQ(control.PDFStructuredAppendSegmentCount(), 6);
    // SegmentStart gives the byte offset where each segment begins: 8, 16, 24, 32, 40. Segment 5
    // starts at 40, the end of the data.
    for (int segment = 1; segment < 6; ++segment)
        EXPECT_EQ(control.SegmentStart(segment), 8 * segment);
    control.PDFStructuredAppendSegment = 5;
    ASSERT_TRUE(control.BuildSymbol(nullptr));
    EXPECT_EQ(control.LastCodewords()[0], PDF417TextLatch);
    // The empty last segment still opens with the text latch, followed only by padding.
    EXPECT_EQ(control.LastCodewords()[1], PDF417Pad);
    // Word 11 is the last of 4X6's 12 data words, where the terminator goes.
    EXPECT_EQ(control.LastCodewords()[11], PDF417MacroTerminator);

    control.resetStructuredAppendPDF();
    // Resetting clears the recorded cuts, so segment 1 reports 0 again.
    EXPECT_EQ(control.SegmentStart(1), 0);
}

TEST(MicroPDF417StructuredAppend, ABlockWithoutRoomForDataIsAnError)
{
    TMicroPDF417 control;
    control.Code = "ABCDEF";
    control.preferredFormat = FORMAT_2X8; // 8 data codewords
    control.Autoconfigurate = false;
    // A file id enlarges the control block, so that with 2X8's 8 data words there is nothing left
    // for data.
    control.PDFStructuredAppendFileId = "XYZ";
    control.prepareStructuredAppendPDF();
    EXPECT_EQ(control.Error(), MicroPDF417Error::NoRoom);
    // A failed preparation leaves the segment count at -1, the same as the default.
    EXPECT_EQ(control.PDFStructuredAppendSegmentCount(), -1);

    // With Autoconfigurate the block counts in the choice.
    control.Autoconfigurate = true;
    control.prepareStructuredAppendPDF();
    EXPECT_EQ(control.Error(), MicroPDF417Error::None);
    EXPECT_EQ(control.PDFStructuredAppendSegmentCount(), 1);
}

} // namespace
