/*
 * Checks the PDF417 encoder from its bar patterns up. It covers each codeword pattern and the
 * start and stop patterns, and the check words as a polynomial over the integers mod 929. It then
 * covers byte, numeric and text compaction, the macro control block, whole symbols and their
 * errors, the TPDF417 control's drawing, and macro segmentation. Most results are held against
 * something separate from the encoder: zxing reads rendered module rows back, zint builds the same
 * rows, and a plain search counts the fewest text values. The helpers at the top build fixed
 * inputs and wrap encoding, rendering and reading, so each test states only its data and options.
 */
#include "barcode/pdf417.h"

#include "barcode/pdf417_compaction.h"
#include "barcode/pdf417_error_correction.h"
#include "barcode/pdf417_patterns.h"
#include "platform/cp949.h"
#include "symbol_reading.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- helpers

// The widths of the alternating bar/space runs of `count` modules.
std::vector<int> Runs(std::uint32_t pattern, int count)
{
    // Runs are read from the most significant of the count bits down, so the first run is the
    // pattern's leftmost module. Whether a run is bar or space is not recorded; callers test the
    // top bit themselves.
    std::vector<int> runs;
    // -1 matches neither bit, so the first module always opens a run and runs.back() is never
    // taken on an empty vector.
    int previous = -1;
    for (int i = count - 1; i >= 0; --i) {
        const int bit = (pattern >> i) & 1;
        // A module equal to the one before lengthens the current run, and any change starts a new
        // one. For 0b1101 over four modules, 1,1 gives 2, then 0 gives 1, then 1 gives 1, so the
        // result is {2, 1, 1}.
        if (bit == previous)
            ++runs.back();
        else
            runs.push_back(1);
        previous = bit;
    }
    return runs;
}

// The raw bytes zxing reads, or "<unread>".
QByteArray DecodeBytes(const QImage& picture)
{
    return ResultBytes(ReadSymbol(picture, ZXing::BarcodeFormat::PDF417));
}

// Renders the symbol's module rows, in truncated form when asked, and reads the image back, so a
// test compares the encoder against what a separate reader recovers.
QByteArray DecodeSymbol(const PDF417Symbol& symbol, bool truncated = false)
{
    return DecodeBytes(RenderModuleRows(PDF417ModuleRows(symbol, truncated)));
}

// Fills the encoder options. As the tests below use them, rows is a minimum row count and maxRows
// a row limit, and the tests pass zero where they want neither.
PDF417Symbol Encode(const QByteArray& data, TPDFEncoding mode = PDF417_BINARY, int level = 0, int columns = 10,
                    int rows = 0, int maxRows = 0)
{
    PDF417Options options;
    options.mode = mode;
    options.ecLevel = level;
    options.columns = columns;
    options.rows = rows;
    options.maxRows = maxRows;
    return EncodePDF417(data, options);
}

// Encodes the same data with zint as one string of '0' and '1' per row, for comparison with
// PDF417ModuleRows. option_1 carries the error correction level and option_2 the column count, and
// DATA_MODE passes the bytes unconverted. An error gives no rows, while warnings below ZINT_ERROR
// still give rows.
std::vector<std::string> ZintRows(const QByteArray& data, int level, int columns, int symbology = BARCODE_PDF417)
{
    // The deleter frees the zint symbol on every return path, the early error return included.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = symbology;
    symbol->option_1 = level;
    symbol->option_2 = columns;
    symbol->input_mode = DATA_MODE;
    const int error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<int>(data.size()));
    std::vector<std::string> rows;
    if (error >= ZINT_ERROR)
        return rows;
    for (int r = 0; r < symbol->rows; ++r) {
        std::string row;
        // zint packs each row's modules eight to a byte, lowest bit first, so column 9 is bit 1 of
        // byte 1.
        for (int c = 0; c < symbol->width; ++c)
            row += (symbol->encoded_data[r][c / 8] >> (c % 8)) & 1 ? '1' : '0';
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives count digits in a fixed sequence with no short period, where digit i is (i * 7 + i / 10) %
// 10. This runs 0, 7, 4, 1, and i = 10 gives 71 % 10 = 1; the first digit is always 0.
QByteArray Digits(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>('0' + (i * 7 + i / 10) % 10));
    return out;
}

// Gives count bytes, each 0x80 + (i * 37) % 128, so every byte lies in 0x80..0xFF, outside the
// text character set; i = 1 gives 0xA5.
QByteArray HighBytes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>(0x80 + (i * 37) % 128));
    return out;
}

// Every printable character, so each text sub-mode and change is used.
QByteArray Printable()
{
    QByteArray out;
    for (int c = 32; c < 127; ++c)
        out.append(static_cast<char>(c));
    // The eight extra characters after the 95 printable ones switch again between upper case,
    // lower case, digits and signs, for 103 bytes in all.
    return out + "aBcD1e;F";
}

// ---------------------------------------------------------------- patterns

TEST(PDF417PatternsTest, EveryPatternIsFourBarsAndFourSpacesOfItsCluster)
{
    // Each cluster from 0 to PDF417ClusterCount - 1 must give a pattern to every value 0..928.
    for (int cluster = 0; cluster < PDF417ClusterCount; ++cluster) {
        std::set<std::uint32_t> seen;
        for (int value = 0; value < 929; ++value) {
            const std::uint32_t pattern = PDF417CodewordPattern(cluster, value);
            const std::string what = "cluster " + std::to_string(cluster) + " value " + std::to_string(value);
            // A pattern fits in PDF417CodewordModules bits, with nothing set above them.
            ASSERT_EQ(pattern >> PDF417CodewordModules, 0u) << what;
            ASSERT_TRUE(pattern >> (PDF417CodewordModules - 1) & 1u) << what << ": starts with a bar";
            const std::vector<int> runs = Runs(pattern, PDF417CodewordModules);
            // Since the pattern starts with a bar, eight alternating runs mean four bars and four
            // spaces.
            ASSERT_EQ(runs.size(), 8u) << what;
            for (const int run : runs) {
                ASSERT_GE(run, 1) << what;
                ASSERT_LE(run, 6) << what;
            }
            // The bars are runs 0, 2, 4 and 6. Their alternating sum modulo 9 must be three times
            // the cluster number.
            EXPECT_EQ((runs[0] - runs[2] + runs[4] - runs[6] + 9) % 9, 3 * cluster) << what;
            // Within a cluster no two values share a pattern, so a reader can tell every value
            // apart.
            EXPECT_TRUE(seen.insert(pattern).second) << what << ": shared pattern";
        }
    }
}

TEST(PDF417PatternsTest, StartStopAndOutOfRange)
{
    // Start and stop are fixed run lists: 17 modules for start (8 + 1 + 1 + 1 + 1 + 1 + 1 + 3) and
    // 18 for stop.
    EXPECT_EQ(Runs(PDF417StartPattern, PDF417StartModules), (std::vector<int>{8, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(Runs(PDF417StopPattern, PDF417StopModules), (std::vector<int>{7, 1, 1, 3, 1, 1, 1, 2, 1}));
    // A value past 928, a negative value, or cluster 3 or -1 yields the empty pattern 0.
    EXPECT_EQ(PDF417CodewordPattern(0, 929), 0u);
    EXPECT_EQ(PDF417CodewordPattern(0, -1), 0u);
    EXPECT_EQ(PDF417CodewordPattern(3, 0), 0u);
    EXPECT_EQ(PDF417CodewordPattern(-1, 0), 0u);
}

TEST(PDF417PatternsTest, PaintDrawsEachBarModuleAndSkipsSpaces)
{
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 1101 at two pixels a module, three rows high from (5, 2).
    const int end = PaintPDF417Modules(painter, 0b1101, 4, 5, 2, 2, 3, Qt::black);
    painter.end();
    EXPECT_EQ(end, 13);
    // On row 3, columns 4 and 13 lie outside the symbol and stay white. The first two modules fill
    // 5..8, the space fills 9..10 and the last bar fills 11..12.
    std::string row;
    for (int x = 4; x < 14; ++x)
        row += image.pixelColor(x, 3) == Qt::black ? '1' : '0';
    EXPECT_EQ(row, "0111100110");
    // Only rows 2..4 are painted, so row 1 above and row 5 below stay white.
    EXPECT_EQ(image.pixelColor(5, 1), Qt::white);
    EXPECT_EQ(image.pixelColor(5, 4), Qt::black);
    EXPECT_EQ(image.pixelColor(5, 5), Qt::white);
}

// Each data value 0..899 twice in each cluster: a wrong or swapped pattern
// then costs at least two codewords, more than level 0 can repair, so the
// decode fails instead of being quietly corrected. The six-byte groups
// carry the values: the last four codewords of a group are free, the first
// stays below 429 so the group is six bytes.
TEST(PDF417PatternsTest, EveryDataValueDecodesInEveryCluster)
{
    // With 30 columns a row holds 30 codewords, and its cluster follows from the row number taken
    // modulo 3.
    constexpr int kColumns = 30;
    constexpr int kGroups = 161; // 2 + 805 + 1 pad + 2 check = 27 rows of 30
    // There is one queue of data values per cluster, each value in it twice. Every codeword is
    // taken from the queue of the cluster it will be printed in.
    std::deque<int> queues[3];
    for (auto& queue : queues)
        for (int round = 0; round < 2; ++round)
            for (int v = 0; v < 900; ++v)
                queue.push_back(v);

    int symbols = 0;
    while (!queues[0].empty() || !queues[1].empty() || !queues[2].empty()) {
        // Each symbol has about 644 free codewords against 5400 queued values. Capping at 11
        // symbols makes a stuck queue fail rather than loop.
        ASSERT_LT(++symbols, 12);
        std::vector<int> groups;
        QByteArray data;
        for (int g = 0; g < kGroups; ++g) {
            unsigned long long value = 0;
            for (int k = 0; k < 5; ++k) {
                // This is the codeword's index in the symbol: the length descriptor and the byte
                // latch come first, then five codewords per group. The index divided by 30 is its
                // row, and that row's cluster picks the queue.
                const int position = 2 + 5 * g + k;
                auto& queue = queues[position / kColumns % 3];
                // This filler is used for a group's first codeword and for any codeword whose
                // queue has run dry.
                int codeword = (g * 7 + symbols) % 429;
                if (k > 0 && !queue.empty()) {
                    codeword = queue.front();
                    queue.pop_front();
                }
                groups.push_back(codeword);
                // The five codewords are the base-900 digits of the group's value, most
                // significant first.
                value = value * 900 + static_cast<unsigned>(codeword);
            }
            // The value's six bytes, highest first, become the data that byte compaction must turn
            // back into these five codewords.
            for (int shift = 40; shift >= 0; shift -= 8)
                data.append(static_cast<char>((value >> shift) & 0xFF));
        }
        const PDF417Symbol symbol = Encode(data, PDF417_BINARY, 0, kColumns);
        ASSERT_TRUE(symbol.isValid()) << symbol.error.toStdString();
        ASSERT_EQ(symbol.rows, 27);
        // 808 counts the codewords before the check words (2 + 805 + 1). It is followed by the
        // latch for whole six-byte groups.
        std::vector<int> expected{808, PDF417ByteLatch6};
        expected.insert(expected.end(), groups.begin(), groups.end());
        expected.push_back(PDF417Pad);
        // The last two codewords are level 0's check words; the decode checks them.
        ASSERT_EQ(std::vector<int>(symbol.codewords.begin(), symbol.codewords.end() - 2), expected);
        EXPECT_EQ(DecodeSymbol(symbol), data) << "symbol " << symbols;
    }
}

// ------------------------------------------------------- error correction

TEST(PDF417ErrorCorrectionTest, CoefficientsAreTheGeneratorOfPowersOfThree)
{
    // These are the generator coefficients for 2, 4 and 8 check words, which are levels 0 to 2.
    const auto level0 = PDF417Coefficients(2);
    EXPECT_EQ(std::vector<int>(level0.begin(), level0.end()), (std::vector<int>{27, 917}));
    const auto level1 = PDF417Coefficients(4);
    EXPECT_EQ(std::vector<int>(level1.begin(), level1.end()), (std::vector<int>{522, 568, 723, 809}));
    const auto level2 = PDF417Coefficients(8);
    EXPECT_EQ(std::vector<int>(level2.begin(), level2.end()),
              (std::vector<int>{237, 308, 436, 284, 646, 653, 428, 379}));
    // Zero check words, or more than 512, give no coefficients, and asking for zero check words
    // gives none for any data.
    EXPECT_TRUE(PDF417Coefficients(0).empty());
    EXPECT_TRUE(PDF417Coefficients(513).empty());
    EXPECT_TRUE(PDF417CheckWords(std::vector<int>{1, 2}, 0).empty());
}

// Data followed by its check words is a multiple of the generator: the
// codeword polynomial vanishes at 3^1 .. 3^k.
TEST(PDF417ErrorCorrectionTest, CodewordPolynomialHasTheGeneratorRoots)
{
    // A single data word 5 gives the check words 869 and 135, and all-zero data gives all-zero
    // check words.
    EXPECT_EQ(PDF417CheckWords(std::vector<int>{5}, 2), (std::vector<int>{869, 135}));
    EXPECT_EQ(PDF417CheckWords(std::vector<int>{0, 0, 0}, 4), (std::vector<int>{0, 0, 0, 0}));
    std::vector<int> data;
    // 300 data values below 929 come from a fixed formula, so every run sees the same input.
    for (int i = 0; i < 300; ++i)
        data.push_back((i * 389 + 17) % 929);
    // k runs from 2 check words up to 512, which is level 8.
    for (const int k : {2, 7, 16, 64, 512}) {
        std::vector<int> word = data;
        const std::vector<int> check = PDF417CheckWords(data, k);
        ASSERT_EQ(static_cast<int>(check.size()), k);
        word.insert(word.end(), check.begin(), check.end());
        // For each i from 1 to k the root is 3^i mod 929. The codeword polynomial is evaluated at
        // that root by Horner's rule, with the first data word as the highest power, and the
        // result must be 0.
        int root = 1;
        for (int i = 1; i <= k; ++i) {
            root = root * 3 % 929;
            long long value = 0;
            for (const int c : word)
                value = (value * root + c) % 929;
            ASSERT_EQ(value, 0) << "k " << k << " root 3^" << i;
        }
    }
}

// -------------------------------------------------------------- compaction

TEST(PDF417CompactionTest, BytesGoSixToFiveThenOneEach)
{
    // Six bytes make one group: their 48-bit value becomes five base-900 codewords under the latch
    // for byte counts that are a multiple of six.
    PDF417ByteCompaction six = PDF417CompactBytes(QByteArray(6, '\xFF'), 0, 100);
    EXPECT_EQ(six.codewords, (std::vector<int>{429, 11, 71, 222, 855}));
    EXPECT_EQ(six.latch, PDF417ByteLatch6);
    EXPECT_EQ(six.consumed, 6);

    // Starting at index 1 skips 'x'. 'This i' forms a group and 's' is sent as its own byte value,
    // so seven bytes take the other latch.
    const PDF417ByteCompaction seven = PDF417CompactBytes("xThis is", 1, 100);
    EXPECT_EQ(seven.codewords, (std::vector<int>{141, 407, 764, 716, 185, 's'}));
    EXPECT_EQ(seven.latch, PDF417ByteLatch);
    EXPECT_EQ(seven.consumed, 7);

    // No room for a group: single bytes while room is left.
    const PDF417ByteCompaction cut = PDF417CompactBytes("abcdefgh", 0, 4);
    EXPECT_EQ(cut.codewords, (std::vector<int>{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(cut.latch, PDF417ByteLatch);
    EXPECT_EQ(cut.consumed, 4);

    // Empty input gives no codewords but still names the plain byte latch.
    const PDF417ByteCompaction none = PDF417CompactBytes("", 0, 10);
    EXPECT_TRUE(none.codewords.empty());
    EXPECT_EQ(none.latch, PDF417ByteLatch);
}

TEST(PDF417CompactionTest, DigitsGoInGroupsOf44WithALeadingOne)
{
    // A 1 is put before the digits and the whole is read as a base-900 number. '123' becomes 1123
    // = 1 * 900 + 223 and '000' becomes 1000 = 1 * 900 + 100, so leading zeros survive.
    EXPECT_EQ(PDF417CompactDigits("123"), (std::vector<int>{1, 223}));
    EXPECT_EQ(PDF417CompactDigits("000"), (std::vector<int>{1, 100}));
    // Of these 46 digits, the first 44 make one group of 15 codewords and the last two become 156,
    // a single codeword.
    EXPECT_EQ(PDF417CompactDigits("12345678901234567890123456789012345678901234" "56"),
              (std::vector<int>{491, 81, 137, 450, 302, 67, 15, 174, 492, 862, 667, 475, 869, 12, 434, 156}));
    // No digits give no codewords.
    EXPECT_TRUE(PDF417CompactDigits("").empty());
}

TEST(PDF417CompactionTest, TextValuesFollowTheSubModes)
{
    using M = PDF417TextSubMode;
    struct Case {
        const char* text;
        std::vector<int> values;
        M finalMode;
    };
    // Each case gives the expected values and the sub-mode compaction ends in. As the cases show,
    // in alpha 26 is the blank, 27 the lower latch, 28 the mixed latch and 29 the punctuation
    // shift.
    const Case cases[] = {
        {"AB", {0, 1}, M::Alpha},
        {"A b", {0, 26, 27, 1}, M::Lower},      // the blank in alpha, lower latch
        {"aB", {27, 0, 27, 1}, M::Lower},       // back to alpha by a shift only
        {"1A", {28, 1, 28, 0}, M::Alpha},       // mixed, then the alpha latch
        {"1a", {28, 1, 27, 0}, M::Lower},
        {"A;~!", {0, 28, 25, 0, 9, 10}, M::Punctuation}, // three signs: latched, not shifted
        {"A;B", {0, 29, 0, 1}, M::Alpha},                // one sign: shifted
        {"#^&=", {28, 15, 24, 10, 23}, M::Mixed},
        {"'\"{}", {28, 25, 28, 20, 26, 27}, M::Punctuation},
        {"A B C D E F G H", {0, 26, 1, 26, 2, 26, 3, 26, 4, 26, 5, 26, 6, 26, 7}, M::Alpha},
        {"1 2", {28, 1, 26, 2}, M::Mixed},                      // the blank in mixed
        {"a\r\nb", {27, 0, 29, 11, 29, 15, 1}, M::Lower},     // CR and LF shifted
        {"x\ty", {27, 23, 29, 12, 24}, M::Lower},               // tab shifted
        {"1\r\t2", {28, 1, 11, 12, 2}, M::Mixed},              // CR and tab in mixed
    };
    for (const Case& c : cases) {
        const QByteArray text(c.text);
        // Compaction starts at index 0 with a limit of 1000 values, far more than any case needs.
        const PDF417TextValues compacted = PDF417CompactText(text, 0, 1000);
        EXPECT_EQ(compacted.values, c.values) << c.text;
        EXPECT_EQ(compacted.consumed, text.size()) << c.text;
        EXPECT_EQ(compacted.end, c.finalMode) << c.text;
    }
    // Every printable character, CR, LF and tab are text; compaction stops
    // before anything else.
    for (int c = 0; c < 256; ++c) {
        // Text characters are the printable range 32..126 plus CR, LF and tab; 127 and every byte
        // from 128 up are not.
        const bool text = (c >= 32 && c < 127) || c == '\r' || c == '\n' || c == '\t';
        EXPECT_EQ(PDF417IsTextCharacter(static_cast<unsigned char>(c)), text) << c;
    }
    for (const int outside : {0, 0x0B, 0x1D, 0x80, 0xC7, 127}) {
        // The input is 'AB', a non-text byte, then 'C'. Compaction stops at the byte, leaving it
        // and 'C' unconsumed.
        const PDF417TextValues compacted = PDF417CompactText(QByteArray("AB") + char(outside) + "C", 0, 1000);
        EXPECT_EQ(compacted.values, (std::vector<int>{0, 1})) << outside;
        EXPECT_EQ(compacted.consumed, 2) << outside;
    }
    // A limit takes the characters whose values fit it, a switch whole.
    const PDF417TextValues cut = PDF417CompactText("xAB1", 1, 3);
    // From index 1, 'A' and 'B' take two values. '1' would need the mixed latch and its own value,
    // reaching four, past the limit of 3, so it is left out whole.
    EXPECT_EQ(cut.values, (std::vector<int>{0, 1}));
    EXPECT_EQ(cut.consumed, 2);
    // Values are packed two to a codeword as first * 30 + second, and an odd count is padded with
    // 29. So {0, 28, 26} gives 28 and 26 * 30 + 29 = 809.
    EXPECT_EQ(PDF417PackTextValues(std::vector<int>{0, 1}), (std::vector<int>{1}));
    EXPECT_EQ(PDF417PackTextValues(std::vector<int>{0, 28, 26}), (std::vector<int>{28, 26 * 30 + 29}));
}

// The fewest values, as a plain search over every latch and shift finds
// them, for all short texts over characters of each kind (one sub-mode,
// the blank, CR and LF) and for longer random texts; the longer ones also
// read back through zxing.
TEST(PDF417CompactionTest, TextTakesTheFewestValuesAndReadsBack)
{
    // The sub-modes' characters, and the one-value latches between them.
    const QByteArray holds[4] = {
        QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ "),
        QByteArray("abcdefghijklmnopqrstuvwxyz "),
        QByteArray("0123456789&\r\t,:#-.$/+%*=^ "),
        QByteArray(";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'"),
    };
    // These are the one-value latches as (from, to) pairs over sub-modes numbered as in holds: 0
    // alpha, 1 lower, 2 mixed, 3 punctuation. The only latch out of punctuation leads to alpha.
    const std::vector<std::pair<int, int>> latches = {{0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 3}, {3, 0}};
    // best[i][m] is the fewest values that emit the first i characters and end in sub-mode m, with
    // 1000 standing for unreachable. The result is the least of the four entries after the last
    // character.
    const auto fewest = [&](const QByteArray& text) {
        const int n = static_cast<int>(text.size());
        std::vector<std::array<int, 4>> best(static_cast<size_t>(n + 1), {1000, 1000, 1000, 1000});
        best[0][0] = 0;
        // Latches never consume a character: settle them at each position
        // (a few rounds reach every sub-mode), then step on.
        for (int i = 0; i <= n; ++i) {
            auto& here = best[static_cast<size_t>(i)];
            // Three rounds suffice because every sub-mode is at most two latches from any other,
            // for instance lower to punctuation by way of mixed.
            for (int round = 0; round < 3; ++round)
                for (const auto& [from, to] : latches)
                    here[static_cast<size_t>(to)] = std::min(here[static_cast<size_t>(to)], here[static_cast<size_t>(from)] + 1);
            if (i == n)
                break;
            auto& next = best[static_cast<size_t>(i + 1)];
            const char c = text[i];
            for (int mode = 0; mode < 4; ++mode) {
                const int cost = here[static_cast<size_t>(mode)];
                // A character the sub-mode holds costs one value and keeps the sub-mode.
                if (holds[mode].contains(c))
                    next[static_cast<size_t>(mode)] = std::min(next[static_cast<size_t>(mode)], cost + 1);
                // A shift costs two values and keeps the sub-mode. The punctuation shift works
                // from alpha, lower and mixed, and the alpha shift only from lower.
                const bool shift = (mode != 3 && holds[3].contains(c)) || (mode == 1 && holds[0].contains(c));
                if (shift)
                    next[static_cast<size_t>(mode)] = std::min(next[static_cast<size_t>(mode)], cost + 2);
            }
        }
        return *std::min_element(best.back().begin(), best.back().end());
    };

    // These eight characters stand for the kinds: upper, lower, digit, punctuation, blank, CR, LF
    // and a sign that mixed and punctuation share. All 8 + 64 + 512 + 4096 texts of one to four
    // characters are tried.
    const QByteArray kinds = "Aa1; \r\n,";
    for (int length = 1; length <= 4; ++length) {
        int count = 1;
        for (int k = 0; k < length; ++k)
            count *= static_cast<int>(kinds.size());
        for (int index = 0; index < count; ++index) {
            QByteArray text;
            // index is written in base 8, lowest digit first, and each digit picks a character of
            // kinds.
            for (int k = 0, rest = index; k < length; ++k, rest /= static_cast<int>(kinds.size()))
                text += kinds[rest % kinds.size()];
            const PDF417TextValues compacted = PDF417CompactText(text, 0, 1000);
            ASSERT_EQ(static_cast<int>(compacted.values.size()), fewest(text)) << text.toHex().toStdString();
        }
    }

    // CR, LF and tab followed by the 95 printable characters make up every text character.
    QByteArray alphabet = "\r\n\t";
    for (char c = 32; c < 127; ++c)
        alphabet += c;
    // A fixed seed means each run tests the same 40 texts.
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        QByteArray text;
        const int length = 1 + static_cast<int>(random() % 80);
        // Runs of one kind now and then, so that latching pays.
        while (text.size() < length) {
            const char c = alphabet[static_cast<qsizetype>(random() % alphabet.size())];
            // One time in three a character appears one to five times in all; otherwise it appears
            // once. A text can therefore run past length by up to four.
            text += QByteArray(1 + static_cast<int>(random() % 3 == 0 ? random() % 5 : 0), c);
        }
        const PDF417TextValues compacted = PDF417CompactText(text, 0, 1000);
        EXPECT_EQ(static_cast<int>(compacted.values.size()), fewest(text)) << text.toStdString();
        // The text is encoded in text mode at level 1 with six columns, and the decoded bytes must
        // equal it.
        EXPECT_EQ(DecodeSymbol(Encode(text, PDF417_TEXT, 1, 6)), text);
    }
}

TEST(PDF417CompactionTest, MacroControlBlock)
{
    PDF417MacroFields fields;
    // Default fields give an empty block.
    EXPECT_TRUE(PDF417MacroControlBlock(fields).empty());

    fields.segment = 3;
    fields.segmentCount = 5;
    fields.fileId = "AB";
    fields.fileName = "X";
    fields.timeStamp = "123"; // segment 0 only
    // 928 opens the block, and segment index 3 is sent as the digits 00003 with a leading 1:
    // 100003 = 111 * 900 + 103. The file id's bytes follow as codewords 65 and 66. Each optional
    // field is 923 and its number: field 0 is the file name 'X', packed as 23 * 30 + 29, then
    // field 1 is the segment count 5, sent as 111, 105.
    EXPECT_EQ(PDF417MacroControlBlock(fields),
              (std::vector<int>{928, 111, 103, 'A', 'B', 923, 0, 23 * 30 + 29, 923, 1, 111, 105}));

    fields.segment = 4; // the last one closes the set
    EXPECT_EQ(PDF417MacroControlBlock(fields).back(), PDF417MacroTerminator);

    fields.segment = 0;
    fields.segmentCount = -1;
    fields.fileName.clear();
    fields.sender = "S";
    fields.addressee = "T";
    fields.fileSize = 56;
    // This is segment 0 with no count and no file name. Fields 2 (time stamp '123' as 1, 223), 3
    // (sender 'S'), 4 (addressee 'T') and 5 (file size 56 as 156) follow in order of their
    // numbers.
    EXPECT_EQ(PDF417MacroControlBlock(fields),
              (std::vector<int>{928, 111, 100, 'A', 'B', 923, 2, 1, 223, 923, 3, 18 * 30 + 29, 923, 4, 19 * 30 + 29,
                                923, 5, 156}));
}

// ----------------------------------------------------------------- engine

TEST(PDF417EngineTest, DefaultTextInByteCompaction)
{
    // The default 24-byte text in binary mode gives 30 codewords, filling three rows of ten.
    const PDF417Symbol symbol = Encode("This is a PDF417 Barcode");
    ASSERT_TRUE(symbol.isValid());
    EXPECT_EQ(symbol.rows, 3);
    EXPECT_EQ(symbol.columns, 10);
    ASSERT_EQ(symbol.codewords.size(), 30u);
    // The first codeword counts itself and the data: 30 less level 0's 2 check words. Then comes
    // the six-byte latch, since 24 bytes are four whole groups.
    EXPECT_EQ(symbol.codewords[0], 28);
    EXPECT_EQ(symbol.codewords[1], PDF417ByteLatch6);
    // 'This i' gives the same five codewords as in the byte compaction test above.
    EXPECT_EQ(std::vector<int>(symbol.codewords.begin() + 2, symbol.codewords.begin() + 7),
              (std::vector<int>{141, 407, 764, 716, 185}));
    // The four groups take codewords 2..21, and 22..27 are padding before the two check words.
    for (int i = 22; i < 28; ++i)
        EXPECT_EQ(symbol.codewords[static_cast<size_t>(i)], PDF417Pad);
    // nextStart is 24, the index just past the last byte encoded, so all of the data is in.
    EXPECT_EQ(symbol.nextStart, 24);
    EXPECT_EQ(DecodeSymbol(symbol), "This is a PDF417 Barcode");
}

TEST(PDF417EngineTest, TextAndNumericLayouts)
{
    // No latch precedes 'AB' in text mode: the codewords are the length descriptor 2 and the
    // packed value 1 = 0 * 30 + 1.
    const PDF417Symbol ab = Encode("AB", PDF417_TEXT, 0, 1);
    ASSERT_TRUE(ab.isValid());
    EXPECT_EQ(ab.rows, 4); // 1 + 1 + 2 check words in one column
    EXPECT_EQ(ab.codewords[0], 2);
    EXPECT_EQ(ab.codewords[1], 1);

    // '123' takes the numeric latch and then 1, 223. With level 1's four check words that makes
    // eight codewords, padded to nine for three columns.
    const PDF417Symbol digits = Encode("123", PDF417_NUMERIC, 1, 3);
    ASSERT_TRUE(digits.isValid());
    EXPECT_EQ(digits.rows, 3); // 2 + 2 + 4 = 8 codewords: three rows of three
    EXPECT_EQ(std::vector<int>(digits.codewords.begin(), digits.codewords.begin() + 5),
              (std::vector<int>{5, PDF417NumericLatch, 1, 223, PDF417Pad}));
}

TEST(PDF417EngineTest, ColumnsOutsideOneToThirtyAreOne)
{
    // Zero, 31 and a negative count each fall back to one column.
    for (const int columns : {0, 31, -4}) {
        const PDF417Symbol symbol = Encode("AB", PDF417_TEXT, 0, columns);
        ASSERT_TRUE(symbol.isValid()) << columns;
        EXPECT_EQ(symbol.columns, 1) << columns;
    }
}

TEST(PDF417EngineTest, EveryLevelDecodes)
{
    const QByteArray data = "Level test 0123456789";
    // Level 8 needs 512 check words: 8 columns keep it within 90 rows.
    const int columns[] = {4, 4, 5, 5, 6, 8, 8, 8, 8};
    // Level L adds 2 << L check words, from 2 at level 0 up to 512 at level 8.
    for (int level = 0; level <= 8; ++level) {
        const PDF417Symbol symbol = Encode(data, PDF417_BINARY, level, columns[level]);
        ASSERT_TRUE(symbol.isValid()) << level << " " << symbol.error.toStdString();
        EXPECT_EQ(symbol.ecLevel, level);
        // codewords[0] counts everything but the check words, so the difference is the number of
        // check words.
        EXPECT_EQ(static_cast<int>(symbol.codewords.size()) - symbol.codewords[0], 2 << level) << level;
        EXPECT_EQ(DecodeBytes(RenderModuleRows(PDF417ModuleRows(symbol, false), 1, 3)), data) << "level " << level;
    }
}

TEST(PDF417EngineTest, ColumnCountsAndModesDecode)
{
    // Converted to CP949 the text is 17 bytes. Its Hangul bytes lie above 0x7F, so binary mode
    // must carry it.
    const QByteArray korean = platform::toCp949(QString::fromUtf8("한글 라벨 ABC 123"));
    ASSERT_EQ(korean.size(), 17);
    struct Case {
        TPDFEncoding mode;
        QByteArray data;
        int columns;
    };
    const Case cases[] = {
        {PDF417_BINARY, korean, 1},
        {PDF417_BINARY, korean, 2},
        {PDF417_BINARY, HighBytes(200), 7},
        {PDF417_BINARY, HighBytes(301), 30},
        {PDF417_TEXT, Printable(), 5},
        {PDF417_TEXT, "A b", 1},
        {PDF417_TEXT, "hello World, 1 + 1 = 2!", 17},
        {PDF417_NUMERIC, Digits(1), 2},
        {PDF417_NUMERIC, Digits(44), 3},
        {PDF417_NUMERIC, Digits(300), 12},
    };
    // Every case is encoded at level 2. The symbol must keep the requested column count and read
    // back to the data.
    for (const Case& c : cases) {
        const PDF417Symbol symbol = Encode(c.data, c.mode, 2, c.columns);
        ASSERT_TRUE(symbol.isValid()) << symbol.error.toStdString();
        EXPECT_EQ(symbol.columns, c.columns);
        EXPECT_EQ(DecodeSymbol(symbol), c.data) << "mode " << c.mode << " columns " << c.columns;
    }
}

TEST(PDF417EngineTest, MinimumAndMaximumRows)
{
    // A minimum of 12 rows pads a tiny symbol out to 12 rows, and it still reads back.
    const PDF417Symbol tall = Encode("AB", PDF417_TEXT, 0, 2, 12);
    ASSERT_TRUE(tall.isValid());
    EXPECT_EQ(tall.rows, 12);
    EXPECT_EQ(DecodeSymbol(tall), "AB");
    // A row limit keeps the symbol within it or refuses the data.
    const PDF417Symbol limited = Encode(HighBytes(40), PDF417_BINARY, 0, 10, 0, 5);
    ASSERT_TRUE(limited.isValid());
    EXPECT_LE(limited.rows, 5);
    EXPECT_EQ(Encode(HighBytes(60), PDF417_BINARY, 0, 10, 0, 5).error.toStdString(),
              "바코드 오류: 자료가 너무 깁니다");
}

// Data that does not fit, and characters a mode cannot carry, are errors
// rather than shortened symbols.
TEST(PDF417EngineTest, ConfigurationErrors)
{
    struct Case {
        const char* what;
        QByteArray data;
        TPDFEncoding mode;
        int level, columns, rows, maxRows;
        QString error;
    };
    // The row counts in the messages follow from the codewords. 200 high bytes in one column make
    // 33 groups of five codewords plus two single bytes (167), plus the latch, length descriptor
    // and 2 check words: 171 rows. 400 'A's pack to 200, plus length and checks: 203 rows. 30
    // columns by a minimum of 40 rows asks for 1200 codewords.
    const Case cases[] = {
        {"bytes, too many rows", HighBytes(200), PDF417_BINARY, 0, 1, 0, 0, "바코드 오류: 행이 171개입니다 (90개까지)"},
        {"minimum rows above 90", "AB", PDF417_BINARY, 0, 1, 95, 0, "바코드 오류: 행이 95개입니다 (90개까지)"},
        {"bytes, over 928", HighBytes(20), PDF417_BINARY, 0, 30, 40, 0, "바코드 오류: 코드워드가 1200개입니다 (928개까지)"},
        {"bytes, cut by the row limit", HighBytes(100), PDF417_BINARY, 0, 5, 0, 4,
         "바코드 오류: 자료가 너무 깁니다"},
        {"text, outside the table", "line\x7f" "break", PDF417_TEXT, 0, 5, 0, 0,
         "바코드 오류: TEXT 형식으로 쓸 수 없는 문자가 있습니다"},
        {"text, Korean", platform::toCp949(QString::fromUtf8("한")), PDF417_TEXT, 0, 5, 0, 0,
         "바코드 오류: TEXT 형식으로 쓸 수 없는 문자가 있습니다"},
        {"text, cut by the row limit", QByteArray(100, 'A'), PDF417_TEXT, 0, 3, 0, 5,
         "바코드 오류: 자료가 너무 깁니다"},
        {"text, too many rows", QByteArray(400, 'A'), PDF417_TEXT, 0, 1, 0, 0,
         "바코드 오류: 행이 203개입니다 (90개까지)"},
        {"numeric, a letter", "12a4", PDF417_NUMERIC, 0, 5, 0, 0,
         "바코드 오류: NUMERIC 형식에는 숫자만 쓸 수 있습니다"},
        {"numeric, too many rows", Digits(700), PDF417_NUMERIC, 0, 2, 0, 0, "바코드 오류: 행이 122개입니다 (90개까지)"},
        {"far beyond any symbol", QByteArray(100000, 'x'), PDF417_BINARY, 0, 30, 0, 0,
         "바코드 오류: 자료가 너무 깁니다"},
    };
    for (const Case& c : cases) {
        const PDF417Symbol symbol = Encode(c.data, c.mode, c.level, c.columns, c.rows, c.maxRows);
        EXPECT_EQ(symbol.error.toStdString(), c.error.toStdString()) << c.what;
        // A refused symbol carries no codewords, only its error.
        EXPECT_TRUE(symbol.codewords.empty()) << c.what;
        EXPECT_FALSE(symbol.isValid()) << c.what;
    }
}

// Numeric data is compacted alike by zint; bytes 0x80 and above make zint
// use byte compaction with the same latches and groups.
TEST(PDF417EngineTest, ModuleRowsMatchZint)
{
    struct Case {
        TPDFEncoding mode;
        QByteArray data;
        int level, columns;
    };
    const Case cases[] = {
        {PDF417_NUMERIC, Digits(13), 0, 3},   {PDF417_NUMERIC, Digits(100), 2, 5},
        {PDF417_NUMERIC, Digits(45), 4, 1},   {PDF417_NUMERIC, Digits(600), 5, 20},
        {PDF417_BINARY, HighBytes(12), 1, 4}, {PDF417_BINARY, HighBytes(59), 3, 9},
    };
    for (const Case& c : cases) {
        const PDF417Symbol symbol = Encode(c.data, c.mode, c.level, c.columns);
        ASSERT_TRUE(symbol.isValid());
        // Each symbol is compared in full and in truncated form, the latter against zint's compact
        // PDF417, row by row.
        for (const bool truncated : {false, true}) {
            const std::vector<std::string> zint =
                ZintRows(c.data, c.level, c.columns, truncated ? BARCODE_PDF417COMP : BARCODE_PDF417);
            ASSERT_FALSE(zint.empty());
            EXPECT_EQ(PDF417ModuleRows(symbol, truncated), zint)
                << "mode " << c.mode << " level " << c.level << " columns " << c.columns << " truncated "
                << truncated;
        }
    }
}

// ----------------------------------------------------------------- control

QImage PaintControl(TPDF417& control, QSize size = QSize(300, 200))
{
    // The image is filled gray first, so pixels the control paints white stand apart from those it
    // leaves untouched.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    control.paintBarcode(painter);
    return image;
}

// A pixel counts as dark when its gray level is below 128, as bars and error text are.
bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

TEST(PDF417ControlTest, StartsWithThePublishedValues)
{
    const TPDF417 control;
    EXPECT_EQ(control.Code, "This is a PDF417 Barcode");
    EXPECT_EQ(control.PDFMode, PDF417_BINARY);
    EXPECT_EQ(control.PDFECLevel, 0);
    EXPECT_EQ(control.PDFColumns, 10);
    EXPECT_EQ(control.PDFRows, 0);
    EXPECT_EQ(control.PDFMaxRows, 0);
    EXPECT_FALSE(control.PDFTruncated);
    EXPECT_EQ(control.BarWidthPixels, 1);
    EXPECT_EQ(control.BarHeightPixels, 7);
    EXPECT_EQ(control.LeftMargin, 10);
    EXPECT_EQ(control.TopMargin, 10);
    EXPECT_EQ(control.Display.BackColor, clWhite);
    EXPECT_EQ(control.Display.BarColor, clBlack);
    EXPECT_TRUE(control.Display.AutoFit);
    EXPECT_EQ(control.PDFMacroSegment, -1);
    EXPECT_EQ(control.PDFMacroSegmentCount(), -1);
    EXPECT_EQ(control.PDFMacroFileSize, 0);
    EXPECT_EQ(control.Display.Width, 200);
    EXPECT_EQ(control.Display.Height, 200);
    // There is room for 5000 segment starts.
    EXPECT_EQ(control.SegmentStarts().size(), 5000u);
}

// Rows of BarHeightPixels, each bar one pixel deeper, so the last row's bars
// end on CurrentY; CurrentX is the right end of the last row.
TEST(PDF417ControlTest, DrawsRowsFromTheMargins)
{
    struct Case {
        bool truncated;
        int barWidth, barHeight, offset;
        int modules;
    };
    // A row has 17 modules of start, 17 of left indicator, ten 17-module columns, 17 of right
    // indicator and 18 of stop: 239 in all. Truncated rows end after the data with a one-module
    // bar: 205.
    const Case cases[] = {
        {false, 1, 7, 0, 17 + 17 + 170 + 17 + 18},
        {true, 1, 7, 0, 17 + 17 + 170 + 1},
        {false, 2, 4, 5, 17 + 17 + 170 + 17 + 18},
    };
    for (const Case& c : cases) {
        TPDF417 control;
        control.PDFTruncated = c.truncated;
        control.BarWidthPixels = c.barWidth;
        control.BarHeightPixels = c.barHeight;
        control.Display.offsetX = c.offset;
        control.Display.offsetY = c.offset;
        const QImage image = PaintControl(control, QSize(600, 100));
        const int left = 10 + c.offset;
        const int top = 10 + c.offset;
        // With the defaults a row ends at x 10 + 239 = 249, and three rows of 7 end at y 10 + 21 =
        // 31.
        EXPECT_EQ(control.CurrentX(), left + c.modules * c.barWidth);
        EXPECT_EQ(control.CurrentY(), top + 3 * c.barHeight);
        // The filled area starts at the offsets and is the control's size.
        EXPECT_EQ(image.pixelColor(c.offset, c.offset), Qt::white);
        if (c.offset > 0) {
            EXPECT_EQ(image.pixelColor(c.offset - 1, c.offset - 1), Qt::gray);
        }
        // The control is 200 wide, so the column at offset + 200 lies outside its fill.
        EXPECT_EQ(image.pixelColor(c.offset + 200, c.offset + 50), Qt::gray);
        // Start bar: eight modules, from the top margin to one pixel below
        // the last row.
        EXPECT_FALSE(Dark(image, left - 1, top));
        EXPECT_TRUE(Dark(image, left, top));
        EXPECT_TRUE(Dark(image, left + 8 * c.barWidth - 1, top));
        EXPECT_FALSE(Dark(image, left + 8 * c.barWidth, top));
        EXPECT_FALSE(Dark(image, left, top - 1));
        // Bars reach CurrentY itself, one pixel below the last row's band, and stop there.
        EXPECT_TRUE(Dark(image, left, control.CurrentY()));
        EXPECT_FALSE(Dark(image, left, control.CurrentY() + 1));
        // The last module is a bar ending at CurrentX.
        EXPECT_TRUE(Dark(image, control.CurrentX() - 1, top));
        EXPECT_FALSE(Dark(image, control.CurrentX(), top));
        EXPECT_EQ(control.LastBuild().rows, 3);
    }
}

TEST(PDF417ControlTest, DrawnSymbolsDecode)
{
    TPDF417 control;
    const QString korean = QString::fromUtf8("한글 라벨 ABC 123");
    // SetCodeText stores the text as CP949 bytes in Code, and CodeText converts them back.
    control.SetCodeText(korean);
    control.BarWidthPixels = 2;
    control.BarHeightPixels = 6;
    EXPECT_EQ(control.Code, platform::toCp949(korean));
    EXPECT_EQ(DecodeBytes(PaintControl(control, QSize(600, 100))), platform::toCp949(korean));
    EXPECT_EQ(control.CodeText(), korean);

    // The truncated text-mode symbol must read back as well.
    control.PDFTruncated = true;
    control.PDFMode = PDF417_TEXT;
    control.Code = "Truncated";
    EXPECT_EQ(DecodeBytes(PaintControl(control, QSize(600, 100))), "Truncated");
}

TEST(PDF417ControlTest, BarHeightZeroBecomesSix)
{
    TPDF417 control;
    // BuildSymbol without a painter still lays out the symbol and replaces a bar height of 0 with
    // 6, so three rows end at 10 + 3 * 6 = 28.
    control.BarHeightPixels = 0;
    control.BuildSymbol(nullptr);
    EXPECT_EQ(control.BarHeightPixels, 6);
    EXPECT_EQ(control.CurrentY(), 10 + 3 * 6);
}

TEST(PDF417ControlTest, ErrorsAreWrittenAt20And20)
{
    TPDF417 control;
    // One column and 200 high bytes need 171 rows, more than 90, so the build fails.
    control.PDFColumns = 1;
    control.Code = HighBytes(200);
    const QImage image = PaintControl(control);
    EXPECT_EQ(control.LastBuild().error.toStdString(), "바코드 오류: 행이 171개입니다 (90개까지)");
    // A failed build leaves CurrentX and CurrentY at the margins.
    EXPECT_EQ(control.CurrentX(), 10);
    EXPECT_EQ(control.CurrentY(), 10);
    bool text = false;
    // Every dark pixel belongs to the error text and lies at or past (20, 20), and at least one
    // must exist.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Dark(image, x, y))
                continue;
            EXPECT_GE(x, 20);
            EXPECT_GE(y, 20);
            text = true;
        }
    }
    EXPECT_TRUE(text);
}

TEST(PDF417ControlTest, ScreenPaintingStretchesOrCopies)
{
    // With AutoFit the control's picture is stretched over its 480 by 160 size; without it the
    // picture is copied at its own scale.
    for (const bool autoFit : {true, false}) {
        TPDF417 control;
        control.Display.AutoFit = autoFit;
        control.Display.Width = 480;
        control.Display.Height = 160;
        QImage image(480, 160, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        control.Paint(painter);
        painter.end();
        EXPECT_EQ(DecodeBytes(image), "This is a PDF417 Barcode") << autoFit;
        // Stretched, the symbol reaches the control's edge less its margin.
        const int lastBar = autoFit ? 480 * 249 / 259 - 1 : 248;
        const int y = autoFit ? 80 : 20;
        EXPECT_TRUE(Dark(image, lastBar, y)) << autoFit;
        EXPECT_FALSE(Dark(image, lastBar + 1, y)) << autoFit;
        EXPECT_FALSE(Dark(image, 479, y)) << autoFit;
    }
}

// ------------------------------------------------------------ Macro PDF417

struct MacroCase {
    TPDFEncoding mode;
    QByteArray data;
    int columns, rows, maxRows;
};

TEST(PDF417MacroTest, PreparedSegmentsDecodeToTheData)
{
    // In binary and text mode each input needs at least three segments at these sizes; the digits
    // need one or more.
    const MacroCase cases[] = {
        {PDF417_BINARY, HighBytes(250), 6, 8, 0},
        {PDF417_BINARY, platform::toCp949(QString::fromUtf8("한글 라벨 ABC 123 ").repeated(8)), 5, 9, 0},
        {PDF417_TEXT, Printable().repeated(2), 6, 0, 9},
        {PDF417_NUMERIC, Digits(90), 6, 0, 0},
    };
    for (const MacroCase& c : cases) {
        TPDF417 control;
        control.PDFMode = c.mode;
        control.Code = c.data;
        control.PDFColumns = c.columns;
        control.PDFRows = c.rows;
        control.PDFMaxRows = c.maxRows;
        control.PDFMacroFileId = "\x01\x02\x03";
        control.PDFMacroFileName = "label.txt";
        control.PDFMacroTimeStamp = "1700000000";
        control.PDFMacroSender = "Quill";
        // The file size is set to the data's length.
        control.PDFMacroFileSize = static_cast<int>(c.data.size());
        // prepareMacroPDF splits the data into segments and records where each starts.
        // PDFMacroSegmentCount then gives their number, and PDFMacroSegment is left on the last.
        control.prepareMacroPDF();
        const int count = control.PDFMacroSegmentCount();
        ASSERT_GE(count, c.mode == PDF417_NUMERIC ? 1 : 3)
            << "mode " << c.mode << control.LastBuild().error.toStdString();
        EXPECT_EQ(control.PDFMacroSegment, count - 1);

        // Drawn out of order: each segment still holds exactly its range.
        QByteArray joined;
        std::vector<QByteArray> parts(static_cast<size_t>(count));
        for (int segment = count - 1; segment >= 0; --segment) {
            control.PDFMacroSegment = segment;
            control.BuildSymbol(nullptr);
            ASSERT_TRUE(control.LastBuild().isValid()) << segment;
            const ZXing::Result result =
                ReadSymbol(RenderModuleRows(PDF417ModuleRows(control.LastBuild(), false)), ZXing::BarcodeFormat::PDF417);
            ASSERT_TRUE(result.isValid()) << "mode " << c.mode << " segment " << segment;
            EXPECT_EQ(result.sequenceIndex(), segment);
            EXPECT_EQ(result.sequenceSize(), count);
            // zxing reads the file id bytes 1, 2 and 3 back as three-digit numbers joined
            // together.
            EXPECT_EQ(result.sequenceId(), "001002003");
            const std::vector<int>& words = control.LastBuild().codewords;
            // words[0] counts the codewords before the check words, so words[words[0] - 1] is the
            // last of them. It is the terminator only in the last segment.
            EXPECT_EQ(words[static_cast<size_t>(words[0] - 1)] == PDF417MacroTerminator, segment == count - 1);
            const ZXing::ByteArray& bytes = result.bytes();
            parts[static_cast<size_t>(segment)] =
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        }
        // Joined in index order, the parts must rebuild the data byte for byte.
        for (const QByteArray& part : parts)
            joined += part;
        EXPECT_EQ(joined, c.data) << "mode " << c.mode;
    }
}

TEST(PDF417MacroTest, SegmentStartsAndFailures)
{
    TPDF417 control;
    control.PDFColumns = 4;
    control.PDFRows = 10;
    control.Code = HighBytes(100);
    control.prepareMacroPDF();
    const int count = control.PDFMacroSegmentCount();
    ASSERT_GT(count, 1);
    // Each segment must start after the one before.
    for (int s = 1; s < count; ++s)
        EXPECT_GT(control.SegmentStarts()[static_cast<size_t>(s)], control.SegmentStarts()[static_cast<size_t>(s - 1)]);
    // resetMacroPDF clears every recorded start to 0.
    control.resetMacroPDF();
    for (const int start : control.SegmentStarts())
        ASSERT_EQ(start, 0);

    // No room at all is the byte compaction's error.
    control.PDFRows = 3;
    // Three rows of four columns are 12 codewords, fewer than level 3's 16 check words alone.
    control.PDFECLevel = 3;
    control.prepareMacroPDF();
    EXPECT_EQ(control.PDFMacroSegmentCount(), -1);
    EXPECT_EQ(control.LastBuild().error.toStdString(),
              "바코드 오류: 자료가 들어갈 자리가 없습니다. 행이나 열을 늘리세요");

    // Room for the control block but not one character: the preparation
    // stops instead of repeating an empty segment forever.
    control.PDFMode = PDF417_TEXT;
    control.PDFECLevel = 0;
    control.PDFMaxRows = 3;
    control.Code = "ABCDEF";
    control.prepareMacroPDF();
    EXPECT_EQ(control.PDFMacroSegmentCount(), -1);
    EXPECT_EQ(control.LastBuild().error.toStdString(),
              "바코드 오류: 자료가 들어갈 자리가 없습니다. 행이나 열을 늘리세요");

    // A file name the text table cannot carry is refused, not shortened.
    TPDF417 named;
    named.PDFMacroSegment = 0;
    named.PDFMacroFileName = "a\x01" "b";
    named.BuildSymbol(nullptr);
    EXPECT_EQ(named.LastBuild().error.toStdString(),
              "바코드 오류: TEXT 형식으로 쓸 수 없는 문자가 있습니다");

    named.PDFMacroFileName.clear();
    // Segment 5000 is one past the 5000 recorded starts, and it is refused with its number in the
    // message.
    named.PDFMacroSegment = 5000;
    named.BuildSymbol(nullptr);
    EXPECT_EQ(named.LastBuild().error.toStdString(), "바코드 오류: 세그먼트 번호 5000");
}


} // namespace
