/*
 * Tests the Data Matrix pipeline stage by stage. DataMatrixProcessTilde turns escapes into special
 * characters, and DataMatrixEncode yields codewords in the chosen encodation. DataMatrixFitData
 * and DataMatrixChooseFormat pick the symbol size, and DataMatrixCodewordStream adds padding and
 * check words. BuildDataMatrix and PaintDataMatrix produce and draw the module grid. Most checks
 * compare exact codeword vectors or table values, while the round trips draw a symbol into a
 * QImage and require zxing to read back the very same bytes.
 */
#include "barcode/data_matrix.h"

#include "pattern_decoding.h"
#include "platform/cp949.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

namespace {

using F = DataMatrixFormat;
using E = DataMatrixEncoding;

// Sizes the image to the symbol plus a margin on each side and one extra pixel, because the last
// row and column of squares reach one pixel past the module area. The gray fill keeps any
// unpainted pixel distinct from the background colour.
QImage Draw(const DataMatrixSymbol& symbol, const DataMatrixLook& look = {})
{
    QImage image(2 * look.margin + look.pixelsDot * symbol.columns + 1,
                 2 * look.margin + look.pixelsDot * symbol.rows + 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    PaintDataMatrix(painter, symbol, look, image.size());
    painter.end();
    return image;
}

// The bytes zxing reads (ISO-8859-1, so every byte comes back as itself);
// "<unread>" when it reads nothing.
QByteArray Decode(const QImage& picture)
{
    // Qt pads each scan line, so bytesPerLine is passed as the row stride rather than the width.
    // Format_Grayscale8 supplies the one-byte samples that ImageFormat::Lum expects.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::DataMatrix);
    // With ISO-8859-1, every decoded byte maps to one character, and toLatin1 turns it back into
    // that byte. This lets data with bytes above 127 compare equal to the input.
    hints.setCharacterSet("ISO-8859-1");
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // The marker can never equal the expected data of any case, so a failed read shows up as a
    // readable mismatch.
    if (!result.isValid())
        return "<unread>";
    return QString::fromStdString(result.text()).toLatin1();
}

// Concatenates piece the given number of times; zero or fewer times gives an empty array.
QByteArray Repeat(const char* piece, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Takes 40 ASCII codewords, which fit a 26x26 in ASCII; Text encodation packs the same text into a
// 22x22.
const QByteArray kDefault = "This is a test of the barcode DataMatrix";

// ------------------------------------------------------------ round trips

struct RoundTrip {
    const char* name;
    QByteArray data;
    E encoding;
    F preferred;
    F expected;
};

class DataMatrixRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Each case is built, and its chosen format and grid dimensions are checked against the attribute
// table. The drawn symbol must then decode back to exactly the input bytes.
TEST_P(DataMatrixRoundTrip, ZxingReadsTheInputBack)
{
    const RoundTrip& c = GetParam();
    const DataMatrixSymbol symbol = BuildDataMatrix(c.data, c.encoding, c.preferred);
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_EQ(symbol.format, c.expected);
    const DataMatrixAttributes& a = DataMatrixSymbolAttributes(c.expected);
    EXPECT_EQ(symbol.rows, a.rows);
    EXPECT_EQ(symbol.columns, a.columns);
    EXPECT_EQ(Decode(Draw(symbol)), c.data);
}

// Converted to CP949, so the data mixes bytes above 127 with plain ASCII, and every encodation has
// to handle the extended range.
const QByteArray kKorean = platform::toCp949(QString::fromUtf8("한글 라벨 인쇄 123"));

// Rectangular formats appear only as preferred sizes, since the automatic choice picks squares. In
// PreferredTooSmall, eight digits make four codewords, one more than the three a 10x10 holds, so
// 12x12 is taken. The C40 unlatch cases match the DataMatrixFit expectations further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataMatrixRoundTrip,
    testing::Values(
        RoundTrip{"Digits", "123456", E::Ascii, F::Auto, F::C10X10},
        RoundTrip{"OddDigits", "1234567", E::Ascii, F::Auto, F::C12X12},
        RoundTrip{"Letter", "A", E::Ascii, F::Auto, F::C10X10},
        RoundTrip{"Default", kDefault, E::Ascii, F::Auto, F::C26X26},
        RoundTrip{"Korean", kKorean, E::Ascii, F::Auto, F::C22X22},
        RoundTrip{"FourRegions", Repeat("Label-", 10), E::Ascii, F::Auto, F::C32X32},
        RoundTrip{"TwoBlocks", Repeat("abcdefghij", 19), E::Ascii, F::Auto, F::C52X52},
        RoundTrip{"SixteenRegions", Repeat("Quill label designer. ", 12), E::Ascii, F::Auto, F::C64X64},
        RoundTrip{"SixBlocks", Repeat("0123456789", 160), E::Ascii, F::Auto, F::C104X104},
        RoundTrip{"EightBlocks", Repeat("0123456789", 250), E::Ascii, F::Auto, F::C132X132},
        RoundTrip{"ShortLastBlocks", Repeat("0123456789", 311), E::Ascii, F::Auto, F::C144X144},
        RoundTrip{"Rect8x18", "12345", E::Ascii, F::C8X18, F::C8X18},
        RoundTrip{"Rect8x32", "ABCDEFG", E::Ascii, F::C8X32, F::C8X32},
        RoundTrip{"Rect12x26", "Rect 12x26", E::Ascii, F::C12X26, F::C12X26},
        RoundTrip{"Rect12x36", "Rectangle 12 by 36", E::Ascii, F::C12X36, F::C12X36},
        RoundTrip{"Rect16x36", "Rectangle sixteen by 36", E::Ascii, F::C16X36, F::C16X36},
        RoundTrip{"Rect16x48", "The rectangle of sixteen by forty-eight", E::Ascii, F::C16X48, F::C16X48},
        RoundTrip{"PreferredTooSmall", "12345678", E::Ascii, F::C10X10, F::C12X12},
        RoundTrip{"C40", "AIMAIMAIM", E::C40, F::Auto, F::C14X14},
        RoundTrip{"C40UnlatchDropped", "AIMAIM", E::C40, F::Auto, F::C12X12},
        RoundTrip{"C40UnlatchBeforeAsciiDropped", "AIMAIMAIMB", E::C40, F::Auto, F::C14X14},
        RoundTrip{"C40OneLeft", "ABCD", E::C40, F::Auto, F::C12X12},
        RoundTrip{"C40Mixed", "Item no. 42-b/7 ~ {x}", E::C40, F::Auto, F::C22X22},
        RoundTrip{"C40Korean", kKorean, E::C40, F::Auto, F::C24X24},
        RoundTrip{"Text", kDefault, E::Text, F::Auto, F::C22X22},
        RoundTrip{"TextUpper", "ABC abc", E::Text, F::Auto, F::C14X14},
        RoundTrip{"Base256", kKorean, E::Base256, F::Auto, F::C20X20},
        RoundTrip{"Base256Long", Repeat("\x01\xff\x80 ", 70), E::Base256, F::Auto, F::C72X72},
        RoundTrip{"AutoDigits", "123456", E::Auto, F::Auto, F::C10X10},
        RoundTrip{"AutoDefault", kDefault, E::Auto, F::Auto, F::C22X22},
        RoundTrip{"AutoUpper", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", E::Auto, F::Auto, F::C22X22},
        RoundTrip{"AutoLower", "the quick brown fox jumps over the lazy dog", E::Auto, F::Auto, F::C22X22},
        RoundTrip{"AutoKorean", kKorean, E::Auto, F::Auto, F::C20X20},
        RoundTrip{"AutoBinary", Repeat("\x80\x91\xa2\xb3\xc4", 20), E::Auto, F::Auto, F::C40X40},
        RoundTrip{"AutoSwitches", "ABCDEFGH12345678abcdefgh\xb0\xa1\xb0\xa2\xb0\xa3\xb0\xa4XYZ", E::Auto, F::Auto,
                  F::C24X24},
        RoundTrip{"AutoOddEnd", "ABCDEFGHIJKLMNOPQ", E::Auto, F::Auto, F::C18X18}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// --------------------------------------------------------------- codewords

struct Words {
    const char* name;
    QByteArray data;
    E encoding;
    std::vector<int> expected;
};

class DataMatrixCodewords : public testing::TestWithParam<Words> {};

TEST_P(DataMatrixCodewords, Encodation)
{
    // DataMatrixEncode returns codewords without padding or check words: the latches 230 (C40),
    // 239 (Text) and 231 (Base256) are included, and so is the unlatch 254 after C40 and Text.
    EXPECT_EQ(DataMatrixEncode(GetParam().data, GetParam().encoding), GetParam().expected);
}

// A digit pair is 130 plus the pair, so 12 gives 142; a lone digit or letter is its byte plus one,
// so 9 gives 58. A byte above 127 is 235 and then the byte minus 127, so 0xb0 gives 49. C40 packs
// A, I, M (14, 22, 26) as 1600*14 + 40*22 + 26 + 1 = 23307 = 91*256 + 11; with two left, a pad
// value 0 gives 23281 = 90*256 + 241. Base256 adds (149p mod 255) + 1 at position p, mod 256: the
// length 2 at position 2 gives 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataMatrixCodewords,
    testing::Values(Words{"DigitPairs", "123456", E::Ascii, {142, 164, 186}},
                    Words{"DigitThenLetter", "9A", E::Ascii, {58, 66}},
                    Words{"LetterBetweenDigits", "1a23", E::Ascii, {50, 98, 153}},
                    Words{"Extended", "\xb0\x80\xff", E::Ascii, {235, 49, 235, 1, 235, 128}},
                    Words{"NoneTakesCodes", "A1\xc8", E::None, {65, 49, 200}},
                    Words{"C40Triple", "AIM", E::C40, {230, 91, 11, 254}},
                    Words{"C40TwoLeft", "AI", E::C40, {230, 90, 241, 254}},
                    Words{"C40OneLeftGoesAscii", "AIMB", E::C40, {230, 91, 11, 254, 67}},
                    Words{"TextLowercaseIsBasic", "aim", E::Text, {239, 91, 11, 254}},
                    Words{"Base256", "ab", E::Base256, {231, 46, 34, 185}}),
    [](const testing::TestParamInfo<Words>& info) { return std::string(info.param.name); });

struct Tilde {
    const char* name;
    QByteArray data;
    std::vector<int> expected;
};

class DataMatrixTilde : public testing::TestWithParam<Tilde> {};

TEST_P(DataMatrixTilde, EscapesInAscii)
{
    // Tilde output is always encoded as ASCII, so ordinary characters appear as their value plus
    // one: ~M is 13 and gives 14, ~@ gives 1, and ~~ gives 127.
    EXPECT_EQ(DataMatrixEncode(DataMatrixProcessTilde(GetParam().data), E::Ascii), GetParam().expected);
}

// ~1 is FNC1 (232) at the start or after four characters, and group separator 30 elsewhere. ~d
// takes three digits as a byte: 200 gives 235 73, and a value above 255 refuses all the data. When
// digits are too few, the escape is dropped and the rest stays data. ~3 becomes 234 only at the
// start; ~2 needs three following characters, written raw. ECI ~7 takes six digits: up to 126
// gives one word, v+1. For 16382, two words: 128 + 16255/254 = 191, and 16255 mod 254 + 1 = 254.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataMatrixTilde,
    testing::Values(Tilde{"Fnc1AtStart", "~1ab", {232, 98, 99}}, Tilde{"Fnc1AtFour", "abcd~1", {98, 99, 100, 101, 232}},
                    Tilde{"GroupSeparatorElsewhere", "ab~1c", {98, 99, 30, 100}}, Tilde{"Tilde", "~~", {127}},
                    Tilde{"Control", "~M~@~Z", {14, 1, 27}}, Tilde{"Decimal", "~d200", {235, 73}},
                    Tilde{"Decimal255", "~d255", {235, 128}},
                    Tilde{"DecimalAbove255RefusesTheData", "ab~d256", {}}, Tilde{"DecimalTooShort", "~d12", {101, 142}},
                    Tilde{"ReaderProgramming", "~3ab", {234, 98, 99}}, Tilde{"ProgrammingNotAtStart", "a~3", {98, 52}},
                    Tilde{"Macro05", "~5x", {236, 121}}, Tilde{"Macro06", "~6x", {237, 121}},
                    Tilde{"StructuredAppend", "~2abc", {233, 97, 98, 99}},
                    Tilde{"StructuredAppendShort", "~2ab", {51, 98, 99}}, Tilde{"EciOneWord", "~7000003", {241, 4}},
                    Tilde{"EciTwoWords", "~7000127", {241, 128, 1}},
                    Tilde{"EciTwoWordsTop", "~7016382", {241, 191, 254}},
                    Tilde{"EciThreeWords", "~7016383", {241, 192, 1, 1}},
                    Tilde{"EciTooShort", "~70001", {200, 130, 50}}, Tilde{"TrailingTilde", "ab~", {98, 99}},
                    Tilde{"OtherDropsTilde", "~x", {121}}),
    [](const testing::TestParamInfo<Tilde>& info) { return std::string(info.param.name); });

TEST(DataMatrix, TildeEscapesReadBack)
{
    // The fourth argument turns tilde processing on, so ~d065 reads back as A, ~~ as one tilde and
    // ~M as a carriage return.
    const DataMatrixSymbol symbol = BuildDataMatrix("~d065~~B~MC", E::Ascii, F::Auto, true);
    EXPECT_EQ(Decode(Draw(symbol)), QByteArray("A~B\rC"));
    // Without tilde processing the escapes are data.
    EXPECT_EQ(Decode(Draw(BuildDataMatrix("~d065", E::Ascii, F::Auto, false))), QByteArray("~d065"));
}

struct AutoStart {
    const char* name;
    QByteArray data;
    int first;
};

class DataMatrixAutoLatch : public testing::TestWithParam<AutoStart> {};

TEST_P(DataMatrixAutoLatch, FirstCodeword)
{
    // Only the first codeword is checked. 142 is the pair 12 kept in ASCII; 230, 239 and 231 latch
    // C40, Text and Base256. 66 and 98 are A and a plus one, left in ASCII for a short or mixed
    // start.
    const std::vector<int> words = DataMatrixEncode(GetParam().data, E::Auto);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataMatrixAutoLatch,
                         testing::Values(AutoStart{"DigitsStayAscii", "12345678901234", 142},
                                         AutoStart{"UpperLatchesC40", "ABCDEFGHIJKL", 230},
                                         AutoStart{"LowerLatchesText", "abcdefghijkl", 239},
                                         AutoStart{"HighBytesLatchBase256", Repeat("\x80\x81", 5), 231},
                                         AutoStart{"ShortWordStaysAscii", "Ab", 66},
                                         AutoStart{"MixedStartsAscii", "a1B2c3", 98}),
                         [](const testing::TestParamInfo<AutoStart>& info) { return std::string(info.param.name); });

TEST(DataMatrix, AutoSpecialsGoOutInAscii)
{
    // The FNC1 from ~1 is written as ASCII 232 before the 230 latch to C40 that the capitals then
    // use.
    const std::vector<int> words = DataMatrixEncode(DataMatrixProcessTilde("~1ABCDEFGHIJKL"), E::Auto);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0], 232);
    EXPECT_EQ(words[1], 230);
}

struct Fit {
    const char* name;
    QByteArray data;
    E encoding;
    DataMatrixFittedData expected;
};

class DataMatrixFit : public testing::TestWithParam<Fit> {};

TEST_P(DataMatrixFit, ClosingUnlatch)
{
    // Returns the chosen format together with the codewords, after the closing unlatch has been
    // matched to that format's data capacity.
    const DataMatrixFittedData fitted = DataMatrixFitData(DataMatrixProcessTilde(GetParam().data), GetParam().encoding,
                                                          F::Auto);
    EXPECT_EQ(fitted.format, GetParam().expected.format);
    EXPECT_EQ(fitted.words, GetParam().expected.words);
}

// C12X12 holds five data words, so AIMAIM's six (latch, two pairs, unlatch) fit only without the
// 254; C14X14 holds eight. TooLong has 1559 codewords, one past the 1558 of 144x144, so it gets
// Auto and no words.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataMatrixFit,
    testing::Values(
        // one codeword too many: the unlatch goes
        Fit{"DroppedWhenLast", "AIMAIM", E::C40, {F::C12X12, {230, 91, 11, 91, 11}}},
        Fit{"DroppedBeforeAscii", "AIMAIMAIMB", E::C40, {F::C14X14, {230, 91, 11, 91, 11, 91, 11, 67}}},
        // exactly full with nothing left over: the unlatch becomes 129
        Fit{"ReplacedWhenFull", "AIMAIMAIM", E::C40, {F::C14X14, {230, 91, 11, 91, 11, 91, 11, 129}}},
        // two values left over: the unlatch stays even when full
        Fit{"KeptAfterPadding", "AIMAIMAI", E::C40, {F::C14X14, {230, 91, 11, 91, 11, 90, 241, 254}}},
        // ASCII data is never shortened
        Fit{"AsciiUntouched", "ABCD", E::Ascii, {F::C12X12, {66, 67, 68, 69}}},
        Fit{"TooLong", QByteArray(1559, 'x'), E::Ascii, {F::Auto, {}}}),
    [](const testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

TEST(DataMatrix, DefaultTextNeedsFortyCodewords)
{
    // Forty is within the 44 data words that the size-choice cases give a 26x26.
    EXPECT_EQ(DataMatrixEncode(kDefault, E::Ascii).size(), 40u);
}

TEST(DataMatrix, Base256LongLengthTakesTwoCodewords)
{
    const std::vector<int> words = DataMatrixEncode(QByteArray(300, 'x'), E::Base256);
    // The latch, a two-word length and the data: 1 + 2 + 300 = 303.
    ASSERT_EQ(words.size(), 303u);
    // 300 = 1 * 250 + 50 -> 250 and 50, randomised at positions 2 and 3.
    EXPECT_EQ(words[1], (250 + (149 * 2) % 255 + 1) % 256);
    EXPECT_EQ(words[2], (50 + (149 * 3) % 255 + 1) % 256);
}

// ------------------------------------------------------- padding and checks

TEST(DataMatrix, KnownStreamWithCheckWords)
{
    // Three data words exactly fill a 10x10, so no padding is added, only the five check words
    // from the attribute table.
    EXPECT_EQ(DataMatrixCodewordStream({142, 164, 186}, F::C10X10),
              (std::vector<int>{142, 164, 186, 114, 25, 5, 88, 102}));
}

TEST(DataMatrix, PaddingIsRandomisedAfterTheFirst)
{
    const std::vector<int> stream = DataMatrixCodewordStream({66}, F::C12X12);
    // 12x12 holds 5 data words and 7 check words. At position 3, 149*3 mod 253 = 194, and 129 +
    // 194 + 1 = 324, less 254 gives 70. Position 4 gives 90, so 220; position 5 gives 239, so 369
    // - 254 = 115.
    ASSERT_EQ(stream.size(), 12u);
    // 129, then 129 + (149 * position mod 253) + 1, less 254 above 254.
    EXPECT_EQ((std::vector<int>(stream.begin(), stream.begin() + 5)), (std::vector<int>{66, 129, 70, 220, 115}));
}

TEST(DataMatrix, TooMuchDataGivesNoStream)
{
    // Four words exceed the three of a 10x10, and Auto as a format holds nothing, so even one word
    // yields an empty stream.
    EXPECT_TRUE(DataMatrixCodewordStream(std::vector<int>(4, 1), F::C10X10).empty());
    EXPECT_TRUE(DataMatrixCodewordStream({1}, F::Auto).empty());
}

// ------------------------------------------------------------ size choice

struct Choice {
    int count;
    F preferred;
    F expected;
};

class DataMatrixSizeChoice : public testing::TestWithParam<Choice> {};

TEST_P(DataMatrixSizeChoice, FirstThatHolds)
{
    // The cases imply these capacities: 10x10 holds 3, 12x12 holds 5, 26x26 holds 44 and 144x144
    // holds 1558. Of the rectangles, 8x18 holds 5 and 16x48 holds 49; past those, the smallest
    // fitting square is chosen instead.
    EXPECT_EQ(DataMatrixChooseFormat(GetParam().count, GetParam().preferred), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataMatrixSizeChoice,
                         testing::Values(Choice{1, F::Auto, F::C10X10}, Choice{3, F::Auto, F::C10X10},
                                         Choice{4, F::Auto, F::C12X12}, Choice{5, F::Auto, F::C12X12},
                                         Choice{40, F::Auto, F::C26X26}, Choice{44, F::Auto, F::C26X26},
                                         Choice{45, F::Auto, F::C32X32}, Choice{205, F::Auto, F::C64X64},
                                         Choice{1558, F::Auto, F::C144X144}, Choice{1559, F::Auto, F::Auto},
                                         // a preferred size that holds the data wins, even a larger one
                                         Choice{3, F::C144X144, F::C144X144}, Choice{4, F::C10X10, F::C12X12},
                                         // rectangles only when preferred and large enough
                                         Choice{5, F::C8X18, F::C8X18}, Choice{6, F::C8X18, F::C14X14},
                                         Choice{49, F::C16X48, F::C16X48}, Choice{50, F::C16X48, F::C32X32},
                                         Choice{1559, F::C144X144, F::Auto}));

// -------------------------------------------------------------- attributes

TEST(DataMatrix, AttributeExamples)
{
    const DataMatrixAttributes& small = DataMatrixSymbolAttributes(F::C10X10);
    // The mapping area excludes finder and clock lines. 144x144 has 36 regions of 22 by 22 in a 6
    // by 6 layout, so 6*22 = 132. Its 1558 data words spread over 10 blocks of 156, which is 1560
    // places.
    EXPECT_EQ((std::array{small.rows, small.columns, small.regionRows, small.regionColumns, small.regions,
                          small.mappingRows, small.mappingColumns, small.dataWords, small.checkWords,
                          small.dataPerBlock, small.checkPerBlock, small.blocks}),
              (std::array{10, 10, 8, 8, 1, 8, 8, 3, 5, 3, 5, 1}));
    const DataMatrixAttributes& big = DataMatrixSymbolAttributes(F::C144X144);
    EXPECT_EQ((std::array{big.rows, big.columns, big.regionRows, big.regionColumns, big.regions, big.mappingRows,
                          big.mappingColumns, big.dataWords, big.checkWords, big.dataPerBlock, big.checkPerBlock,
                          big.blocks}),
              (std::array{144, 144, 22, 22, 36, 132, 132, 1558, 620, 156, 62, 10}));
}

TEST(DataMatrix, AttributesAreConsistentForEverySize)
{
    for (int i = 1; i <= DataMatrixFormatCount; ++i) {
        SCOPED_TRACE(i);
        const DataMatrixAttributes& a = DataMatrixSymbolAttributes(static_cast<F>(i));
        // Each region row and each region column adds a finder line and a clock line, two modules.
        // The codeword bits fill the mapping area or fall four short. Check words split evenly
        // over the blocks, and the data falls short of the block total by less than one word per
        // block, for example 1560 - 1558 = 2.
        EXPECT_EQ(a.mappingRows * a.mappingColumns, a.regions * a.regionRows * a.regionColumns);
        EXPECT_EQ(a.rows - a.mappingRows, 2 * (a.mappingRows / a.regionRows));
        EXPECT_EQ(a.columns - a.mappingColumns, 2 * (a.mappingColumns / a.regionColumns));
        const int bits = 8 * (a.dataWords + a.checkWords);
        const int area = a.mappingRows * a.mappingColumns;
        EXPECT_TRUE(bits == area || bits == area - 4) << bits << " " << area;
        EXPECT_EQ(a.checkWords, a.checkPerBlock * a.blocks);
        EXPECT_GE(a.dataPerBlock * a.blocks, a.dataWords);
        EXPECT_LT(a.dataPerBlock * a.blocks - a.dataWords, a.blocks);
    }
}

// ---------------------------------------------------------------- drawing

TEST(DataMatrix, FinderAndClockOfEveryRegion)
{
    // 16x36 has two regions side by side, each 18 columns wide with its own finder and clock. The
    // left column is solid and the right column is dark on odd rows; the top row is dark on even
    // columns, and the bottom row is solid.
    const DataMatrixSymbol symbol = BuildDataMatrix("12", E::Ascii, F::C16X36);
    ASSERT_EQ(symbol.columns, 36);
    for (int left : {0, 18}) {
        for (int r = 0; r < 16; ++r) {
            EXPECT_TRUE(symbol.dark(r, left)) << r;
            EXPECT_EQ(symbol.dark(r, left + 17), r % 2 == 1) << r;
        }
        for (int c = 0; c < 18; ++c) {
            EXPECT_EQ(symbol.dark(0, left + c), c % 2 == 0) << c;
            EXPECT_TRUE(symbol.dark(15, left + c)) << c;
        }
    }
}

TEST(DataMatrix, PaintUsesColoursMarginAndPixelsPerDot)
{
    const DataMatrixSymbol symbol = BuildDataMatrix("123456");
    // Modules start at offset plus margin, (2+7, 5+7) = (9,12), and are 3 pixels each, so a 10x10
    // symbol ends at (39,42), the returned point. The background covers pixels from the offset
    // through (62,65), the offset plus the given size, and red stays beyond that.
    DataMatrixLook look;
    look.pixelsDot = 3;
    look.margin = 7;
    look.offsetX = 2;
    look.offsetY = 5;
    look.barColor = Qt::blue;
    look.backColor = Qt::yellow;
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    const QPoint end = PaintDataMatrix(painter, symbol, look, QSize(60, 60));
    painter.end();
    EXPECT_EQ(end, QPoint(3 * 10 + 7 + 2, 3 * 10 + 7 + 5));
    EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(1, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(62, 65), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(63, 66), QColor(Qt::red));
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QColor want = symbol.dark(r, c) ? QColor(Qt::blue) : QColor(Qt::yellow);
            // The first and last pixel of each 3-pixel square must both take the module's colour.
            EXPECT_EQ(image.pixelColor(9 + 3 * c, 12 + 3 * r), want) << r << "," << c;
            EXPECT_EQ(image.pixelColor(9 + 3 * c + 2, 12 + 3 * r + 2), want) << r << "," << c;
        }
    }
    // The last column's squares reach one pixel past CurrentX.
    EXPECT_EQ(image.pixelColor(end.x(), 12), image.pixelColor(end.x() - 1, 12));
}

TEST(DataMatrix, EmptyOrOversizedDataBuildsNothing)
{
    // 1600 bytes exceed the 1558 codewords of the largest square, while 3116 digits pair into
    // exactly 1558 and still fit.
    EXPECT_TRUE(BuildDataMatrix("").isEmpty());
    EXPECT_TRUE(BuildDataMatrix(QByteArray(1600, 'x')).isEmpty());
    EXPECT_FALSE(BuildDataMatrix(QByteArray(1558 * 2, '7')).isEmpty());
}

} // namespace
