/*
 * Tests the MaxiCode engine at each layer. These are the code set tables, the map from codeword
 * bits to modules, and the encoding of a secondary message into 6-bit codewords with shifts,
 * latches and numeric compaction. They also cover tilde escapes and the TMaxicode control that
 * builds, sizes and paints the symbol. The control builds the symbol when it is painted, so
 * Codewords() and Error() are read only after Render paints it onto a white image. Decode reads
 * the picture back with zxing-cpp, while zint, a second encoder, pins the fixed modules and every
 * bit of symbols whose encoding leaves no choice. The geometry tests pin the hexagon sizes each
 * resolution gives.
 */
#include "barcode/maxicode.h"
#include "barcode/maxicode_tables.h"

#include <zint.h>

#include "platform/cp949.h"
#include "symbol_reading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------ helpers

// The control's drawing on a white image with a quiet zone around it.
QImage Render(TMaxicode& control, int margin = 20)
{
    // The image is the control's preferred size plus the margin on every side.
    QImage image(control.preferredWidth() + 2 * margin, control.preferredHeight() + 2 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Translating first lets the clip rectangle start at 0,0 in the symbol's own coordinates, so
    // nothing painted reaches the quiet zone.
    painter.translate(margin, margin);
    painter.setClipRect(0, 0, control.preferredWidth(), control.preferredHeight());
    control.paintBarcode(painter);
    painter.end();
    return image;
}

// What zxing reads from a pure symbol: the raw bytes (every byte as
// itself), the mode and the structured append numbers.
struct Read {
    // False when zxing finds no symbol; the other fields then keep their defaults.
    bool valid = false;
    QByteArray bytes;
    std::string mode;
    int index = -1;
    int count = -1;
    bool readerInit = false;
};

Read Decode(const QImage& picture)
{
    const ZXing::Result result = ReadSymbol(picture, ZXing::BarcodeFormat::MaxiCode, true);
    Read read;
    read.valid = result.isValid();
    if (!read.valid)
        return read;
    read.bytes = ResultBytes(result);
    // zxing reports the MaxiCode mode through ecLevel as text, which the tests compare with
    // std::to_string(mode).
    read.mode = result.ecLevel();
    // The index counts from 0: a symbol drawn at positionOfCode 2 reads back as 1.
    read.index = result.sequenceIndex();
    read.count = result.sequenceSize();
    read.readerInit = result.readerInit();
    return read;
}

QByteArray Repeat(char c, int times) { return QByteArray(times, c); }

const QByteArray kGS("\x1d");
// Opens a carrier message; the "fields after the header" case puts it before the postal code,
// country and service class, which kGS separates.
const QByteArray kHeader("[)>\x1e" "01\x1d" "96");

// ------------------------------------------------------------ tables

TEST(MaxicodeTables, CodeSetsHoldEveryByteAndInvertTheirValues)
{
    // For every byte, its primary set holds it and each lower-numbered set does not, so the
    // primary set is the first set that can encode it.
    for (int byte = 0; byte < 256; ++byte) {
        const int set = MaxicodePrimarySet(static_cast<unsigned char>(byte));
        EXPECT_GE(MaxicodeCharacterValue(set, static_cast<unsigned char>(byte)), 0) << byte;
        for (int s = 0; s < set; ++s) {
            EXPECT_LT(MaxicodeCharacterValue(s, static_cast<unsigned char>(byte)), 0) << byte;
        }
    }
    // Each set's values 0 to 63 must name distinct characters that map back to the same value, so
    // encoding and decoding stay inverse.
    for (int s = 0; s < MaxicodeSetCount; ++s) {
        std::set<int> seen;
        for (int v = 0; v < 64; ++v) {
            const int c = MaxicodeSetCharacter(s, v);
            if (c < 0)
                continue;
            EXPECT_TRUE(seen.insert(c).second) << "set " << s << " value " << v;
            EXPECT_EQ(MaxicodeCharacterValue(s, static_cast<unsigned char>(c)), v) << "set " << s;
        }
        // The function codewords every set shares.
        EXPECT_EQ(MaxicodeSetCharacter(s, MaxicodeNumericShift), -1);
        EXPECT_EQ(MaxicodeSetCharacter(s, 27), -1); // ECI
        // Values 59 to 63 are function codewords in every set, except that 59 is the space in set
        // C and those after it.
        for (int v = 59; v < 64; ++v) {
            if (!(s >= MaxicodeSetC && v == 59)) { // space in C, D, E
                EXPECT_EQ(MaxicodeSetCharacter(s, v), -1) << "set " << s << " value " << v;
            }
        }
    }
}

TEST(MaxicodeTables, ModuleMapCarriesEveryBitOnce)
{
    std::set<int> bits;
    int dark = 0;
    for (int r = 0; r < MaxicodeRows; ++r) {
        for (int c = 0; c < MaxicodeColumns; ++c) {
            // A positive entry is a bit number, a negative one a fixed dark module, and 0 a module
            // that carries nothing.
            const int m = MaxicodeModule(r, c);
            if (m > 0) {
                EXPECT_TRUE(bits.insert(m).second) << r << "," << c;
            }
            dark += m < 0;
        }
        if (r % 2 == 1) {
            EXPECT_EQ(MaxicodeModule(r, 29), 0) << "odd rows have 29 modules";
        }
    }
    // 864 bits are 144 codewords of six bits each, numbered 1 to 864 with none repeated or
    // missing.
    EXPECT_EQ(bits.size(), 864u);
    EXPECT_EQ(*bits.begin(), 1);
    EXPECT_EQ(*bits.rbegin(), 864);
    EXPECT_EQ(dark, 13); // six orientation groups (11 dark) and the two top right modules
    // The bull's-eye area around (16, 14) carries nothing.
    for (int c = 9; c <= 19; ++c)
        EXPECT_EQ(MaxicodeModule(16, c), 0);
}

// zint builds its symbols from the same standard: its fixed modules (dark
// orientation and filler, light bull's-eye area) must be where ours are.
TEST(MaxicodeTables, FixedModulesAgreeWithReferenceEncoder)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_MAXICODE;
    symbol->option_1 = 4;
    const std::string text = "Fixed modules 0123 abc";
    // zint returns values under 5 for warnings, which still give a symbol.
    ASSERT_LT(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<int>(text.size())),
              5);
    ASSERT_EQ(symbol->rows, MaxicodeRows);
    ASSERT_EQ(symbol->width, MaxicodeColumns);
    for (int r = 0; r < MaxicodeRows; ++r) {
        for (int c = 0; c < MaxicodeColumns; ++c) {
            // zint packs each row eight modules to a byte, column c at byte c >> 3, bit c & 7.
            const bool set = (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
            const int m = MaxicodeModule(r, c);
            if (m < 0) {
                EXPECT_TRUE(set) << r << "," << c;
            } else if (m == 0) {
                EXPECT_FALSE(set) << r << "," << c;
            }
        }
    }
    ZBarcode_Delete(symbol);
}

// A symbol of set A characters that fills the mode exactly leaves no room
// for choices (no latches, no pads), so zint must build the very same
// symbol: this pins every bit of the module map, which a decoder alone
// cannot (its error correction hides a misplaced bit or two).
TEST(MaxicodeTables, FullSymbolsMatchReferenceEncoder)
{
    // Digit runs here are seven and three long, below the nine that would start a numeric shift,
    // so every character stays a single set A codeword.
    const QByteArray cycle = "THE QUICK BROWN FOX 0123456 JUMPS \"#$%&'()*+,-./: OVER 789 LAZY DOGS";
    auto text = [&cycle](int length) {
        QByteArray out;
        while (out.size() < length)
            out += cycle;
        return out.left(length);
    };
    const struct {
        int mode;
        int length;
        // Modes 2 and 3 fill 84 characters, mode 4 and mode 6 fill 93 and mode 5 fills 77, as in
        // the capacity test.
        const char* primary; // zint's postal code, country and service class
        QByteArray zip, country, service;
    } cases[] = {
        {4, 93, "", "", "", ""},
        {5, 77, "", "", "", ""},
        {6, 93, "", "", "", ""},
        {2, 84, "152382802840001", "152382802", "840", "001"},
        {3, 84, "B1050 056999", "B1050", "056", "999"},
    };
    for (const auto& c : cases) {
        const QByteArray data = text(c.length);
        MaxicodeInput input;
        input.message = data;
        input.mode = c.mode;
        input.zipCode = c.zip;
        input.country = c.country;
        input.serviceClass = c.service;
        // Our builder takes the postal code, country and service class as separate fields, where
        // zint takes the one primary string.
        const MaxicodeSymbol ours = BuildMaxicode(input);
        ASSERT_TRUE(ours.error.isEmpty()) << c.mode << ": " << ours.error.toStdString();

        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_MAXICODE;
        symbol->option_1 = c.mode;
        // snprintf keeps the copy inside zint's fixed primary buffer and terminates it.
        std::snprintf(symbol->primary, sizeof symbol->primary, "%s", c.primary);
        ASSERT_LT(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<int>(data.size())),
                  5)
            << c.mode << ": " << symbol->errtxt;
        int differences = 0;
        for (int r = 0; r < MaxicodeRows; ++r) {
            for (int c2 = 0; c2 < MaxicodeColumns; ++c2) {
                const bool set = (symbol->encoded_data[r][c2 >> 3] >> (c2 & 7)) & 1;
                // Every module is compared, fixed ones included, so a single misplaced bit counts.
                differences += set != ours.dark(r, c2);
            }
        }
        EXPECT_EQ(differences, 0) << "mode " << c.mode;
        ZBarcode_Delete(symbol);
    }
}

// Every byte through the decoder, a few dozen per symbol: pins each code
// set value and the module map bits they travel through.
TEST(MaxicodeTables, EveryByteReadsBack)
{
    // Eight symbols of 32 consecutive bytes each cover 0 to 255.
    for (int first = 0; first < 256; first += 32) {
        QByteArray chunk;
        for (int b = first; b < first + 32; ++b)
            chunk += static_cast<char>(b);
        TMaxicode control;
        // With escapes off, the tilde byte in the 96 to 127 chunk is encoded as itself.
        control.processTilde = false;
        control.data = chunk;
        const Read read = Decode(Render(control));
        ASSERT_TRUE(control.Error().isEmpty()) << control.Error().toStdString();
        EXPECT_TRUE(read.valid) << "bytes from " << first;
        EXPECT_EQ(read.bytes.toHex().toStdString(), chunk.toHex().toStdString()) << "bytes from " << first;
    }
}

// ------------------------------------------------------------ secondary encoding

struct EncodeCase {
    const char* name;
    QByteArray text;
    std::vector<int> words;
};

TEST(MaxicodeEncode, ShiftsLatchesAndLocks)
{
    const int ns = MaxicodeNumericShift;
    // 123456789 = 0b000111 010110 111100 110100 010101
    const std::vector<int> digits = {ns, 7, 22, 60, 52, 21};
    // Joins a prefix and a tail of codewords into one expected list.
    auto with = [](std::vector<int> head, const std::vector<int>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const EncodeCase cases[] = {
        {"set A as it is", "AZ 09:", {1, 26, 32, 48, 57, 58}},
        {"one set B character shifts", "a", {59, 1}},
        {"two set B characters latch", "ab", {63, 1, 2}},
        {"a second character set A also holds shifts", "a,", {59, 1, 44}},
        {"four set A characters latch back", "abABCD", {63, 1, 2, 63, 1, 2, 3, 4}},
        {"three set A characters: three-shift", "abABC", {63, 1, 2, 57, 1, 2, 3}},
        {"two set A characters: two-shift", "abAB", {63, 1, 2, 56, 1, 2}},
        {"one set A character: shift", "abAc", {63, 1, 2, 59, 1, 3}},
        {"four set C characters lock", "\xC0\xC1\xC2\xC3", {60, 60, 0, 1, 2, 3}},
        {"three set C characters shift each", "\xC0\xC1\xC2", {60, 0, 60, 1, 60, 2}},
        {"from C, set A latches", "\xC0\xC1\xC2\xC3" "A", {60, 60, 0, 1, 2, 3, 58, 1}},
        {"from C, set B latches", "\xC0\xC1\xC2\xC3" "a", {60, 60, 0, 1, 2, 3, 63, 1}},
        {"from C, two set D characters lock", "\xC0\xC1\xC2\xC3\xE0\xE1", {60, 60, 0, 1, 2, 3, 61, 61, 0, 1}},
        {"from C, one set E character shifts", "\xC0\xC1\xC2\xC3\x01\xC4", {60, 60, 0, 1, 2, 3, 62, 1, 4}},
        {"space stays in C", "\xC0\xC1\xC2\xC3 ", {60, 60, 0, 1, 2, 3, 59}},
        {"nine digits: numeric shift", "123456789ABC", with(digits, {1, 2, 3})},
        {"numeric shift in set B", "ab123456789", with({63, 1, 2}, digits)},
        {"eight digits stay in set A", "12345678", {49, 50, 51, 52, 53, 54, 55, 56}},
        {"control characters shift to E", "\r\n", {0, 62, 10}},
    };
    for (const EncodeCase& c : cases) {
        // Without a limit every case must encode completely.
        const MaxicodeEncoded encoded = MaxicodeEncodeSecondary(c.text);
        EXPECT_TRUE(encoded.complete) << c.name;
        EXPECT_EQ(encoded.words, c.words) << c.name;
    }
}

// A step that would take the message past the limit is left out whole.
TEST(MaxicodeEncode, StopsBeforeTheLimit)
{
    // 138 set A codewords plus the numeric shift and its five words make exactly 144. With 140 A's
    // the six-word step would reach 146, so it is left out whole, the digits are not encoded one
    // by one either, and 140 words remain.
    const MaxicodeEncoded full = MaxicodeEncodeSecondary(Repeat('A', 138) + "123456789", 144);
    EXPECT_TRUE(full.complete);
    EXPECT_EQ(full.words.size(), 144u);

    const MaxicodeEncoded cut = MaxicodeEncodeSecondary(Repeat('A', 140) + "123456789", 144);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.words.size(), 140u);

    // Set B characters after one latch would need 100001 words; encoding stops within the limit
    // and reports it is incomplete.
    const MaxicodeEncoded huge = MaxicodeEncodeSecondary(Repeat('a', 100000), 144);
    EXPECT_FALSE(huge.complete);
    EXPECT_LE(huge.words.size(), 144u);
}

TEST(MaxicodeEncode, TildeEscapes)
{
    const struct {
        QByteArray in;
        // nullopt means the data is refused, not passed on unchanged.
        std::optional<QByteArray> out;
    } cases[] = {
        {"~~", "~"},
        {"A~065B", "AAB"},
        {"~255", "\xFF"},
        {"A~256B", std::nullopt}, // no byte above 255: the data is refused
        {QByteArray("~000", 4), QByteArray(1, '\0')},
        {"AB~12", "AB12"}, // too short: only the tilde goes
        {"~", ""},
        {"~ab1x", "~ab1x"}, // not digits: not an escape
        {"~~065", "~065"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaxicodeProcessTilde(c.in), c.out) << c.in.toStdString();
}

// ------------------------------------------------------------ symbols read back

struct RoundTrip {
    const char* name;
    int mode;
    QByteArray data;
    int resolution;
};

TEST(MaxicodeSymbol, ModesFourToSixReadBack)
{
    // The resolution changes only the hexagon sizes, so each case also checks that drawing at that
    // size reads back; 250 dpi is not among the named resolutions.
    const RoundTrip cases[] = {
        {"mode 4 mixed", 4, "Hello, World! 0123456789 abc ABC", 200},
        {"mode 5", 5, "MaxiCode mode 5 carries more error correction", 300},
        {"mode 6", 6, "READER SETUP 42", 400},
        {"set switching", 4, "aB,cD;EFGH.ij:KLmn{|}", 600},
        {"Latin-1 sets", 4, "\xC0\xC1\xC2\xC3 \xE0\xE1 \x80\x8A\x95 \x01\x02\xFF", 500},
        {"computed hexagon size", 4, "250 dpi", 250},
    };
    for (const RoundTrip& c : cases) {
        TMaxicode control;
        control.setResolution(c.resolution);
        control.mode = c.mode;
        control.data = c.data;
        const Read read = Decode(Render(control));
        ASSERT_TRUE(control.Error().isEmpty()) << c.name << ": " << control.Error().toStdString();
        EXPECT_TRUE(read.valid) << c.name;
        EXPECT_EQ(read.bytes.toHex().toStdString(), c.data.toHex().toStdString()) << c.name;
        EXPECT_EQ(read.mode, std::to_string(c.mode)) << c.name;
        EXPECT_EQ(read.readerInit, c.mode == 6) << c.name;
        // The symbol always holds 144 codewords, and the first carries the mode.
        EXPECT_EQ(control.Codewords().size(), 144u) << c.name;
        EXPECT_EQ(control.Codewords()[0], c.mode) << c.name;
    }
}

TEST(MaxicodeSymbol, KoreanBytesGoThroughTheUpperSets)
{
    TMaxicode control;
    control.setDataText(QString::fromUtf8("한글 바코드 테스트 123"));
    // setDataText stores the text in code page 949; a byte with its high bit set proves the upper
    // sets are needed.
    ASSERT_TRUE(std::any_of(control.data.begin(), control.data.end(), [](char c) { return c & 0x80; }));
    const Read read = Decode(Render(control));
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.bytes.toHex().toStdString(), control.data.toHex().toStdString());
    EXPECT_EQ(platform::fromCp949(read.bytes), QString::fromUtf8("한글 바코드 테스트 123"));
}

TEST(MaxicodeSymbol, TildeEscapesOnlyWhenAsked)
{
    TMaxicode control;
    // A new control processes escapes, so ~065 becomes A and ~~ a single tilde.
    control.data = "A~065~~";
    EXPECT_EQ(Decode(Render(control)).bytes, "AA~");
    control.processTilde = false;
    EXPECT_EQ(Decode(Render(control)).bytes, "A~065~~");
}

struct CarrierCase {
    const char* name;
    int mode;
    QByteArray zipCode, country, serviceClass, data;
    QByteArray expected; // what the reader returns
    int drawnMode;
};

TEST(MaxicodeSymbol, CarrierMessagesReadBack)
{
    // Postal code, country and service class, each followed by a group separator, are what the
    // reader returns before the message.
    const QByteArray fields = "152382802" + kGS + "840" + kGS + "001" + kGS;
    const CarrierCase cases[] = {
        {"mode 2 from the properties", 2, "152382802", "840", "001", "1Z00004951", fields + "1Z00004951", 2},
        {"leading zeros kept", 2, "01234", "056", "999", "x", "01234" + kGS + "056" + kGS + "999" + kGS + "x", 2},
        {"fields after the header", 2, "", "", "", kHeader + fields + "1Z00004951" + kGS + "UPSN",
         kHeader + fields + "1Z00004951" + kGS + "UPSN", 2},
        {"fields at the front", 2, "", "", "", fields + "rest", fields + "rest", 2},
        {"mode 3 pads the postal code", 3, "B1050", "56", "999", "ok",
         "B1050 " + kGS + "056" + kGS + "999" + kGS + "ok", 3},
        {"mode 2 with letters becomes 3", 2, "B1050", "056", "999", "", "B1050 " + kGS + "056" + kGS + "999" + kGS, 3},
        {"mode 3 keeps six characters", 2, "415-070", "410", "1", "",
         "415-07" + kGS + "410" + kGS + "001" + kGS, 3},
    };
    for (const CarrierCase& c : cases) {
        TMaxicode control;
        control.mode = c.mode;
        control.zipCode = c.zipCode;
        control.country = c.country;
        control.serviceClass = c.serviceClass;
        control.data = c.data;
        const Read read = Decode(Render(control));
        ASSERT_TRUE(control.Error().isEmpty()) << c.name << ": " << control.Error().toStdString();
        // The control writes the mode it drew back to its mode property.
        EXPECT_EQ(control.mode, c.drawnMode) << c.name;
        EXPECT_EQ(read.mode, std::to_string(c.drawnMode)) << c.name;
        EXPECT_EQ(read.bytes.toStdString(), c.expected.toStdString()) << c.name;
        // Fields read from the data are not written back: drawing again gives
        // the same symbol.
        const std::vector<int> first = control.Codewords();
        Render(control);
        EXPECT_EQ(control.Codewords(), first) << c.name;
        // The postal code property is left as the user gave it, empty ones included.
        EXPECT_EQ(control.zipCode, c.zipCode) << c.name;
    }
}

TEST(MaxicodeSymbol, NumericShiftOpensTheMessage)
{
    TMaxicode control;
    control.data = "123456789ABC";
    Render(control);
    // The mode codeword comes first, then the nine digits as the numeric shift and five words,
    // then A, B and C as set A values 1, 2 and 3.
    const std::vector<int> expected = {4, MaxicodeNumericShift, 7, 22, 60, 52, 21, 1, 2, 3};
    EXPECT_EQ(std::vector<int>(control.Codewords().begin(), control.Codewords().begin() + 10), expected);
}

TEST(MaxicodeSymbol, StructuredAppendHeader)
{
    TMaxicode control;
    control.numberOfCodes = 3;
    control.positionOfCode = 2;
    control.data = "PART TWO";
    const Read read = Decode(Render(control));
    EXPECT_EQ(control.Codewords()[1], MaxicodePad);
    // The second codeword is (position - 1) * 8 + (count - 1): (2 - 1)*8 + (3 - 1) = 10 =
    // 0b001010. It follows the pad codeword at index 1.
    EXPECT_EQ(control.Codewords()[2], 0b001010);
    EXPECT_EQ(read.bytes, "PART TWO");
    EXPECT_EQ(read.index, 1);
    EXPECT_EQ(read.count, 3);

    // In modes 2 and 3 it opens the secondary message, after the primary
    // codewords and their check codewords.
    control.mode = 2;
    control.zipCode = "12345";
    control.country = "840";
    control.serviceClass = "1";
    Render(control);
    // In modes 2 and 3 the secondary message begins at codeword 20, so the structured append pad
    // and header move there.
    EXPECT_EQ(control.Codewords()[20], MaxicodePad);
    EXPECT_EQ(control.Codewords()[21], 0b001010);
}

// ------------------------------------------------------------ capacity and errors

struct CapacityCase {
    const char* name;
    int mode;
    int numberOfCodes;
    QByteArray data;
    bool fits;
};

TEST(MaxicodeSymbol, CapacityIsRefusedNotCut)
{
    const QByteArray nine = "123456789";
    // Capacities are 84 characters in modes 2 and 3, 93 in modes 4 and 6, and 77 in mode 5; the
    // structured append header takes two, leaving 91. A numeric shift costs six words, so 87 A's
    // and nine digits make 93 and fit, while 88 A's do not.
    const CapacityCase cases[] = {
        {"mode 2 full", 2, 1, Repeat('A', 84), true},
        {"mode 2 over", 2, 1, Repeat('A', 85), false},
        {"mode 3 over", 3, 1, Repeat('A', 85), false},
        {"mode 4 full", 4, 1, Repeat('A', 93), true},
        {"mode 4 over", 4, 1, Repeat('A', 94), false},
        {"mode 6 over", 6, 1, Repeat('A', 94), false},
        {"mode 5 full", 5, 1, Repeat('A', 77), true},
        {"mode 5 over", 5, 1, Repeat('A', 78), false},
        {"structured append full", 4, 2, Repeat('A', 91), true},
        {"structured append over", 4, 2, Repeat('A', 92), false},
        {"numeric shift ends full", 4, 1, Repeat('A', 87) + nine, true},
        {"numeric shift one over", 4, 1, Repeat('A', 88) + nine, false},
        {"far beyond 144 codewords", 4, 1, Repeat('a', 5000), false},
    };
    for (const CapacityCase& c : cases) {
        TMaxicode control;
        control.mode = c.mode;
        control.numberOfCodes = c.numberOfCodes;
        control.zipCode = "12345";
        control.country = "840";
        control.serviceClass = "1";
        control.data = c.data;
        const Read read = Decode(Render(control));
        EXPECT_EQ(control.Error().isEmpty(), c.fits) << c.name << ": " << control.Error().toStdString();
        EXPECT_EQ(read.valid, c.fits) << c.name;
        EXPECT_EQ(control.Codewords().size(), c.fits ? 144u : 0u) << c.name;
        // In modes 2 and 3 the read text starts with the primary fields, so only its end is
        // compared.
        if (c.fits && c.mode >= 4) {
            EXPECT_EQ(read.bytes, c.data) << c.name;
        } else if (c.fits) {
            EXPECT_TRUE(read.bytes.endsWith(c.data)) << c.name;
        }
    }
}

struct ErrorCase {
    const char* name;
    int mode;
    QByteArray zipCode, country, serviceClass;
    int numberOfCodes, positionOfCode;
};

// Anything the symbol cannot hold leaves only the background: no
// bull's-eye, no modules, and an error to show.
TEST(MaxicodeSymbol, ErrorsDrawOnlyTheBackground)
{
    // Modes outside 2 to 6 are refused, as are postal codes too long or outside set A, a country
    // that is not up to three digits, a missing service class or postal code, more than eight
    // appended symbols, and a position outside 1 to the count.
    const ErrorCase cases[] = {
        {"mode 1", 1, "", "", "", 1, 1},
        {"mode 7", 7, "", "", "", 1, 1},
        {"mode 2 postal code of ten digits", 2, "1234567890", "840", "1", 1, 1},
        {"mode 3 postal code outside set A", 3, "b1050", "840", "1", 1, 1},
        {"mode 2 postal code outside set A", 2, "b1050", "840", "1", 1, 1},
        {"country with a letter", 2, "12345", "84A", "1", 1, 1},
        {"country of four digits", 2, "12345", "1000", "1", 1, 1},
        {"no service class", 3, "B1050", "840", "", 1, 1},
        {"no postal code", 2, "", "", "", 1, 1},
        {"nine symbols appended", 4, "", "", "", 9, 1},
        {"position 0", 4, "", "", "", 2, 0},
        {"position past the count", 4, "", "", "", 3, 4},
    };
    for (const ErrorCase& c : cases) {
        TMaxicode control;
        // A yellow background makes any drawn module or bull's-eye show up as a different pixel.
        control.BackColor = clYellow;
        control.mode = c.mode;
        control.zipCode = c.zipCode;
        control.country = c.country;
        control.serviceClass = c.serviceClass;
        control.numberOfCodes = c.numberOfCodes;
        control.positionOfCode = c.positionOfCode;
        // Without a margin every pixel belongs to the control's own drawing.
        const QImage image = Render(control, 0);
        EXPECT_FALSE(control.Error().isEmpty()) << c.name;
        EXPECT_TRUE(control.Codewords().empty()) << c.name;
        const QImage plain = image.convertToFormat(QImage::Format_RGB32);
        int other = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x)
                other += plain.pixelColor(x, y) != QColor(Qt::yellow);
        }
        EXPECT_EQ(other, 0) << c.name;
    }
    // The error goes with the next good drawing.
    TMaxicode control;
    control.data = "A";
    // Mode 9 fails first; the next render in mode 4 must clear the error and build all 144
    // codewords.
    control.mode = 9;
    Render(control);
    EXPECT_FALSE(control.Error().isEmpty());
    control.mode = 4;
    Render(control);
    EXPECT_TRUE(control.Error().isEmpty());
    EXPECT_EQ(control.Codewords().size(), 144u);
}

// ------------------------------------------------------------ geometry and drawing

struct GeometryCase {
    int resolution;
    int W, H, P, G;
};

TEST(MaxicodeGeometry, NamedResolutions)
{
    // W and H are the hexagon cell's width and height in pixels and P the row pitch, all rising
    // with the resolution.
    const GeometryCase cases[] = {
        {200, 7, 8, 6, 1}, {300, 10, 12, 9, 1}, {400, 14, 16, 12, 2}, {500, 18, 21, 16, 2}, {600, 21, 24, 18, 3},
    };
    for (const GeometryCase& c : cases) {
        TMaxicode control;
        control.setResolution(c.resolution);
        const MaxicodeGeometry& g = control.geometry();
        EXPECT_EQ(control.WHexagon(), c.W) << c.resolution;
        EXPECT_EQ(control.HHexagon(), c.H) << c.resolution;
        EXPECT_EQ(g.P, c.P) << c.resolution;
        EXPECT_EQ(g.G, c.G) << c.resolution;
        // Width is 30 hexagon columns, and height is 32 row pitches plus one hexagon; the centre
        // lies in column 14 and row 16.
        EXPECT_EQ(control.preferredWidth(), 30 * c.W) << c.resolution;
        EXPECT_EQ(control.preferredHeight(), 32 * c.P + c.H) << c.resolution;
        EXPECT_EQ(g.centreX, c.W / 2 + 14 * c.W) << c.resolution;
        EXPECT_EQ(g.centreY, c.H / 2 + 16 * c.P) << c.resolution;
    }
}

TEST(MaxicodeGeometry, TwoHundredDpi)
{
    TMaxicode control;
    const MaxicodeGeometry& g = control.geometry();
    EXPECT_EQ(control.resolution(), 200);
    EXPECT_DOUBLE_EQ(control.L(), 25.5);
    // Both expectations hold with 8 dots per millimetre: 29*7/8 = 25.375 mm wide and 32*6/8 = 24
    // mm high.
    EXPECT_DOUBLE_EQ(g.W * 29 / g.dotsPerMm, 25.375);
    EXPECT_DOUBLE_EQ(32 * g.P / g.dotsPerMm, 24.0);
    // Bull's-eye ring radii in pixels, from the innermost outwards.
    EXPECT_EQ(g.radii, (std::array<int, 6>{4, 9, 15, 20, 26, 31}));
    EXPECT_EQ(control.Width(), 200);
    EXPECT_EQ(control.Height(), 200);
}

// 300 dpi first gives W = 11 (P = 10, 26.7 mm high); one pixel down fits.
TEST(MaxicodeGeometry, ThreeHundredDpiFallsBack)
{
    const std::optional<MaxicodeGeometry> g = MaxicodeLayout(300, 25.5);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->W, 10);
    EXPECT_EQ(g->H, 12);
    EXPECT_EQ(g->P, 9);
    // At 300 dpi the density is 12 dots per millimetre, so P = 9 gives 32*9/12 = 24 mm.
    EXPECT_DOUBLE_EQ(32 * g->P / g->dotsPerMm, 24.0);
}

TEST(MaxicodeGeometry, OutOfLimitsKeepsThePreviousGeometry)
{
    TMaxicode control;
    const MaxicodeGeometry before = control.geometry();
    auto same = [&before](const MaxicodeGeometry& g) {
        return g.W == before.W && g.H == before.H && g.P == before.P && g.centreX == before.centreX &&
               g.centreY == before.centreY && g.preferredWidth == before.preferredWidth &&
               g.preferredHeight == before.preferredHeight && g.L == before.L;
    };
    // Sizes outside the allowed range, zero, negative and NaN are refused, and the previous
    // geometry stays as it was.
    for (double L : {10.0, 35.0, 0.0, -25.5, std::nan("")}) {
        EXPECT_FALSE(control.setL(L)) << L;
        EXPECT_TRUE(same(control.geometry())) << L;
    }
    EXPECT_TRUE(control.setL(28)); // one pixel down from W = 8 fits
    EXPECT_EQ(control.WHexagon(), 7);
    control.setL(25.5);

    // The resolution is stored even when it gives no usable geometry, while the sizes stay as they
    // were.
    for (int dpi : {50, 0, -300, 2000000}) {
        control.setResolution(dpi);
        EXPECT_EQ(control.resolution(), dpi);
        EXPECT_TRUE(same(control.geometry())) << dpi;
    }
    control.setResolution(300);
    EXPECT_EQ(control.WHexagon(), 10);
}

TEST(MaxicodeGeometry, HexagonMasks)
{
    // A 7 by 8 cell with a gap of 1: the hexagon fills the top left 6 by 7 and leaves the last
    // column and row light.
    const std::vector<bool> small = MaxicodeHexagonMask(7, 8, 1);
    const char* expected[] = {"..##...", "######.", "######.", "######.", "######.", "######.", "..##...", "......."};
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 7; ++x)
            row += small[static_cast<size_t>(y * 7 + x)] ? '#' : '.';
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
    // Every size: symmetric within its inset box, about three quarters of it.
    for (const GeometryCase& c : {GeometryCase{0, 10, 12, 9, 1}, GeometryCase{0, 14, 16, 12, 2},
                                  GeometryCase{0, 18, 21, 16, 2}, GeometryCase{0, 21, 24, 18, 3},
                                  GeometryCase{0, 9, 10, 8, 1}}) {
        const std::vector<bool> mask = MaxicodeHexagonMask(c.W, c.H, c.G);
        // The hexagon lies in a box G pixels smaller than the cell, offset by G/2; outside it
        // nothing is set, inside it is mirrored left-right and top-bottom.
        const int w = c.W - c.G, h = c.H - c.G, o = c.G / 2;
        int set = 0;
        for (int y = 0; y < c.H; ++y) {
            for (int x = 0; x < c.W; ++x) {
                const bool on = mask[static_cast<size_t>(y * c.W + x)];
                set += on;
                const bool inside = x >= o && x < o + w && y >= o && y < o + h;
                if (!inside) {
                    EXPECT_FALSE(on) << c.W << " " << x << "," << y;
                    continue;
                }
                EXPECT_EQ(on, mask[static_cast<size_t>(y * c.W + (2 * o + w - 1 - x))]) << c.W;
                EXPECT_EQ(on, mask[static_cast<size_t>((2 * o + h - 1 - y) * c.W + x)]) << c.W;
            }
        }
        // A regular hexagon fills three quarters of its bounding box; the tolerance allows for
        // pixel rounding.
        EXPECT_NEAR(set, 0.75 * w * h, 0.12 * w * h) << c.W;
    }
}

TEST(MaxicodeDrawing, BullsEyeAndColours)
{
    TMaxicode control;
    control.data = "A";
    control.BarColor = clNavy;
    control.BackColor = clSilver;
    const QImage image = Render(control, 0);
    const MaxicodeGeometry& g = control.geometry();
    const QColor bar = platform::toQColor(clNavy);
    const QColor back = platform::toQColor(clSilver);
    auto at = [&](int dx) { return image.pixelColor(g.centreX + dx, g.centreY); };
    // Light centre, then dark, light, dark, light, dark rings outwards.
    for (int k = 0; k < 6; ++k) {
        // Each ring is sampled halfway between its inner and outer radius along the centre row, so
        // antialiased edges are never sampled.
        const int inner = k == 0 ? 0 : g.radii[static_cast<size_t>(k - 1)];
        const int middle = (inner + g.radii[static_cast<size_t>(k)]) / 2;
        EXPECT_EQ(at(middle), k % 2 == 1 ? bar : back) << "ring " << k;
    }
    // The top right filler modules are always dark.
    EXPECT_EQ(image.pixelColor(28 * g.W + g.W / 2, g.H / 2), bar);
    EXPECT_EQ(image.pixelColor(29 * g.W + g.W / 2, g.H / 2), bar);
}

TEST(MaxicodeDrawing, PaintCopiesAControlSizedBitmap)
{
    TMaxicode control;
    control.SetBounds(150, 120);
    control.data = "ON SCREEN";
    QImage screen(300, 300, QImage::Format_RGB32);
    screen.fill(Qt::gray);
    {
        QPainter painter(&screen);
        control.Paint(painter);
    }
    QImage direct(150, 120, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        control.paintBarcode(painter);
    }
    // Paint copies a bitmap of the control's bounds to the top left, and outside those bounds the
    // gray screen is untouched.
    EXPECT_EQ(screen.copy(0, 0, 150, 120), direct);
    EXPECT_EQ(screen.pixelColor(200, 200), QColor(Qt::gray));
    EXPECT_EQ(screen.pixelColor(151, 10), QColor(Qt::gray));
}

} // namespace
