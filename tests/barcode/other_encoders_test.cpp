/*
 * Tests the one-dimensional barcode encoders: check-character helpers, data normalisers, the
 * module patterns they build, and round trips through the ZXing reader. Most tests fill a table of
 * cases and loop over it, so each failure names its case. Pattern tests compare module strings,
 * lengths and text positions against counts built from each symbology's start, character and stop
 * widths. Round-trip tests render a pattern, read it back at four rotations and compare the
 * decoded text. Shared state is limited to the small helpers in the anonymous namespace.
 */
#include "barcode/other_encoders.h"

#include "pattern_decoding.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Returns the 95 printable bytes 32 to 126 in order, used as the widest data that needs no
// full-ASCII shift characters.
QByteArray Printable()
{
    QByteArray set;
    for (int c = 32; c <= 126; ++c)
        set.append(static_cast<char>(c));
    return set;
}

// Returns all 128 seven-bit values, including the embedded NUL at index 0, so a full-ASCII encoder
// must handle control characters too.
QByteArray Ascii()
{
    QByteArray set;
    for (int c = 0; c <= 127; ++c)
        set.append(static_cast<char>(c));
    return set;
}

// Like DecodeImage, but with the options the full-ASCII Code 39 reading
// needs, keeping the Codabar start and stop characters, and reporting the symbology identifier so the GS1 form shows.
struct Reading {
    // Decoded text, or empty when nothing was read, so a failed read shows as a mismatch against
    // the expected text.
    std::string text;
    // Symbology identifier reported by the reader; a "]C1" value marks the GS1 form of Code 128.
    std::string identifier;
};

Reading Read(const QImage& picture, ZXing::BarcodeFormat format, bool code39Extended)
{
    // Converting to 8-bit grayscale makes the buffer one byte per pixel, which is what the Lum
    // image format below expects.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    // The row stride comes from bytesPerLine because Qt pads scanlines to a 32-bit boundary, so
    // width alone would misplace every row after the first when the width is not a multiple of
    // four.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    // Restricting the reader to the one expected format keeps a similar symbology from claiming
    // the image.
    hints.setFormats(format);
    // Rotation is allowed so the same call reads the 90 and 270 degree renderings.
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    hints.setTryCode39ExtendedMode(code39Extended);
    // Keeping the Codabar start and stop characters lets the tests see which start and stop the
    // encoder chose, for example "A40156A".
    hints.setReturnCodabarStartEnd(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // An invalid result gives an empty Reading instead of the reader's partial text.
    if (!result.isValid())
        return {};
    return {result.text(), result.symbologyIdentifier()};
}

int Count(const QByteArray& modules, char module)
{
    // QByteArray::count returns a qsizetype; pattern strings here are short enough for int.
    return static_cast<int>(modules.count(module));
}

// ---------------------------------------------------------------- check characters

TEST(OtherCheckCharacters, WorkedExamples)
{
    // Each case carries the already computed result next to the expected character, so a single
    // loop can compare them all.
    struct Case {
        const char* name;
        char actual;
        char expected;
    };
    // '\0' as the expected value marks data the helper refuses. In the PZN remainder 10 case the
    // helper returns ':' instead of refusing, and normalisation and encoding treat that value
    // further down.
    const std::vector<Case> cases = {
        // Sum of values A(16)+4+0+1+5+6+B(17) = 49; 49 + 15 = 64.
        {"Codabar A40156B", CodabarCheckChar("A40156B"), '+'},
        {"Codabar sum already a multiple of 16", CodabarCheckChar("A0000A"), '0'},
        {"Code 93 C of TEST93", Code93CheckChar("TEST93", 20), '+'},
        {"Code 93 K of TEST93+", Code93CheckChar("TEST93+", 15), '6'},
        {"Code 11 C of 123-45", Code11CheckChar("123-45", 10), '5'},
        {"Code 11 K of 123-455", Code11CheckChar("123-455", 9), '2'},
        // Weights from the right 1..10 and then 1 again for the eleventh.
        {"Code 11 C weights cycle after 10", Code11CheckChar("12345678901", 10), '4'},
        // K weights run 1..9 and start over: a remainder of 10 is '-'.
        {"Code 11 K weights cycle after 9", Code11CheckChar("123456789014", 9), '-'},
        {"Code 11 refuses letters", Code11CheckChar("12A", 10), '\0'},
        // Odd length: the rightmost digit is doubled, not the leftmost.
        {"MSI odd length", MsiCheckDigit("1234567"), '4'},
        {"MSI even length", MsiCheckDigit("12345678"), '2'},
        {"MSI single digit", MsiCheckDigit("7"), '5'},
        // Hexadecimal values: F doubled is 30, digit sum 3; 1 plain.
        {"MSI hexadecimal letters", MsiCheckDigit("1F"), '6'},
        {"OPC", OpcCheckDigit("123456789"), '7'},
        {"PZN", PznCheckDigit("123456"), '2'},
        {"PZN remainder 10", PznCheckDigit("500000"), ':'},
        {"PZN refuses letters", PznCheckDigit("12345A"), '\0'},
    };
    // The case name is streamed into the failure message, so a failure names the case.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(OtherCheckCharacters, Code128CheckValue)
{
    // P J J 1 2 3 C in set B after start B.
    EXPECT_EQ(Code128CheckValue(104, {48, 42, 42, 17, 18, 19, 35}), 55);
    // Set C "123456": 105 + 12 + 2*34 + 3*56 = 353.
    EXPECT_EQ(Code128CheckValue(105, {12, 34, 56}), 353 % 103);
    // An empty value list leaves only the start value, and 103 % 103 is 0.
    EXPECT_EQ(Code128CheckValue(103, {}), 0);
}

TEST(OtherCheckCharacters, CodabarCheckCompletesAMultipleOf16)
{
    // The three inputs use the B, C and D start and stop characters and, in the last one, every
    // data character of the set.
    for (const QByteArray& data : {QByteArray("A1B"), QByteArray("C$$$D"), QByteArray("B0123456789-$:/.+A")}) {
        const char check = CodabarCheckChar(data);
        // The check character goes before the last byte, the stop character, so "A1B" becomes A,
        // 1, check, B.
        const QByteArray full = data.left(data.size() - 1) + check + data.right(1);
        int sum = 0;
        // Every character's value is its index in the set string, so A is 16 and D is 19; for
        // "A1B" the sum 16 + 1 + 17 = 34 needs a check value of 14 to reach 48.
        for (const char c : full)
            sum += static_cast<int>(QByteArray("0123456789-$:/.+ABCD").indexOf(c));
        EXPECT_EQ(sum % 16, 0) << data.constData();
    }
}

// ---------------------------------------------------------------- normalisation

TEST(OtherNormalisation, CompletesCheckDigits)
{
    // The normaliser is held as a std::function so functions with the same signature share one
    // table.
    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> normalise;
        QByteArray input;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {"ITF 13 digits get blank then check", NormalizeItf, "0977121010700", "09771210107001"},
        {"ITF 5 digits completed to 6", NormalizeItf, "12345", "123457"},
        {"ITF wrong check digit corrected", NormalizeItf, "123450", "123457"},
        {"ITF 15 digits", NormalizeItf, "123456789012345", "1234567890123452"},
        {"ITF other length unchanged", NormalizeItf, "1234567", "1234567"},
        {"UPC-Shipping 13 digits", NormalizeUpcShipping, "1234567890123", "12345678901231"},
        {"UPC-Shipping check corrected, supplement kept", NormalizeUpcShipping, "12345678901239 12",
         "12345678901231 12"},
        {"UPC-Shipping short unchanged", NormalizeUpcShipping, "123456789012", "123456789012"},
        {"OPC 9 digits", NormalizeOpc, "123456789", "1234567897"},
        {"OPC check corrected", NormalizeOpc, "1234567890", "1234567897"},
        {"PZN 6 digits", NormalizePzn, "123456", "1234562"},
        {"PZN check corrected", NormalizePzn, "1234569", "1234562"},
        {"PZN remainder 10 left for the set check", NormalizePzn, "500000", "500000:"},
        {"PZN other length unchanged", NormalizePzn, "12345", "12345"},
    };
    // Each normaliser must complete a missing check digit, replace a wrong one, and return other
    // lengths unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(c.normalise(c.input), c.expected) << c.name;
}

// ---------------------------------------------------------------- pattern shapes

TEST(OtherPatterns, StartStopLengthsAndTextPositions)
{
    // p1 and p2 are the expected text positions P(1) and P(2); start and stop are the expected
    // prefix and suffix of the module string.
    struct Case {
        const char* name;
        ModulePattern pattern;
        QByteArray start;
        QByteArray stop;
        int length;
        int p1;
        int p2;
    };
    // Lengths are sums of start, character and stop widths. For Code 39 "A" that is 13 + 13 + 12 =
    // 38, with P(1) = 14 one past the start and P(2) = 26 where the stop begins.
    const std::vector<Case> cases = {
        {"Code 39", EncodeCode39("A"), "2002022022020", "200202202202", 13 + 13 + 12, 14, 26},
        {"Code 39 full, lower case is two characters", EncodeCode39Full("a"), "2002022022020", "200202202202",
         13 + 2 * 13 + 12, 14, 39},
        // Start, one character, C, K, stop with termination bar.
        {"Code 93", EncodeCode93("A"), "202022220", "2020222202", 9 + 3 * 9 + 10, 10, 36},
        // A lower-case letter is a shift pair: two symbol characters.
        {"Code 93 full", EncodeCode93Full("a"), "202022220", "2020222202", 9 + 4 * 9 + 10, 10, 45},
        // Set C: three pairs and the check value.
        {"Code 128 even digits", EncodeCode128("123456", bcCode128), "22020022200", "2200022202022",
         11 + 4 * 11 + 13, 12, 55},
        {"Code 128 odd digits use set B", EncodeCode128("12345", bcCode128), "22020020000", "2200022202022",
         11 + 6 * 11 + 13, 12, 77},
        // Start A, FNC1, seven characters, check.
        {"UCC/EAN 128", EncodeCode128("EAN 128", bcEan128), "22020000200" "11110101110", "2200022202022",
         11 + 9 * 11 + 13, 12, 110},
        // Codabar without start/stop in the data: A and A.
        {"Codabar", EncodeCodabar("1", false), "20220020020", "2022002002", 11 + 10 + 10, 12, 21},
        {"Codabar own start and stop", EncodeCodabar("C1D", false), "20200200220", "2020022002", 11 + 10 + 10,
         12, 21},
        {"ABC Codabar", EncodeAbcCodabar("A1 B"), "10110010010", "10010010110", 11 + 10 + 12 + 11, 1, 43},
        {"Code 11", EncodeCode11("123-45"), "20220020", "2022002", 8 + 5 * 8 + 7 + 2 * 8 + 7, 9, 71},
        {"2/5 Datalogic", Encode2of5("12", bc25Datalogic), "2020" "11010110", "10010110" "2202", 4 + 16 + 4, 5,
         20},
        {"2/5 Matrix", Encode2of5("0", bc25Matrix), "22202020", "2220202", 8 + 8 + 7, 9, 16},
        {"2/5 Coop", Encode2of5("0", bc25Coop), "220220", "20022", 6 + 8 + 5, 7, 14},
        {"2/5 Industrial", Encode2of5("0", bc25Industrial), "22022020", "2202022", 8 + 12 + 7, 9, 20},
        {"2/5 IATA", Encode2of5("0", bc25IATA), "2020", "22202", 4 + 14 + 5, 5, 18},
        {"2/5 Invert", Encode2of5("0", bc25Invert), "20002000202", "0002020002", 11 + 14 + 10, 12, 25},
        // Pair 1/2: bars of 1 (W N N N W), spaces of 2 (N W N N W).
        {"Interleaved", EncodeInterleaved("12"), "          1010" "11010010101100",
         "1101          ", 10 + 4 + 14 + 4 + 10, 15, 28},
        {"Interleaved ignores an unpaired digit", EncodeInterleaved("123"), "          1010", "1101          ",
         10 + 4 + 14 + 4 + 10, 15, 28},
        // Start bit, four bits per character, two check digits, "00".
        {"MSI, two characters", EncodeMsi("12"), "11100", "1000010000", (1 + 3 * 4 + 2) * 5, 75 / 4, 75 - 75 / 4},
        {"MSI, 13 characters get two check digits", EncodeMsi("1234567890123"), "11100", "1000010000",
         (1 + 15 * 4 + 2) * 5, 315 / 4, 315 - 315 / 4},
        {"MSI, one character has no check digit", EncodeMsi("1"), "11100" "10000100001000011100",
         "1000010000", (1 + 4 + 2) * 5, 35 / 4, 35 - 35 / 4},
        {"PZN", EncodePzn("1234562"), "2002022022020" "1001010110110", "200202202202", 13 + 8 * 13 + 12, 14,
         13 + 8 * 13},
    };
    // SCOPED_TRACE tags every expectation in the loop with the case name, since the checks below
    // carry no message of their own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.pattern.Modules.startsWith(c.start)) << c.pattern.Modules.constData();
        EXPECT_TRUE(c.pattern.Modules.endsWith(c.stop)) << c.pattern.Modules.constData();
        EXPECT_EQ(c.pattern.Length(), c.length);
        EXPECT_EQ(c.pattern.P(1), c.p1);
        EXPECT_EQ(c.pattern.P(2), c.p2);
        // None of these symbologies sets a third text position.
        EXPECT_EQ(c.pattern.P(3), 0);
    }
}

TEST(OtherPatterns, RefusedDataGivesEmptyPattern)
{
    // Each case encodes data the encoder must refuse, or an empty input.
    struct Case {
        const char* name;
        ModulePattern pattern;
    };
    const std::vector<Case> cases = {
        {"Code 39 lower case", EncodeCode39("a")},
        {"Code 39 star is not data", EncodeCode39("A*B")},
        {"Code 39 full byte 128", EncodeCode39Full(QByteArray("A\x80", 2))},
        {"Code 39 full byte 0xB0 (code page 949 lead byte)", EncodeCode39Full("\xB0\xA1")},
        {"Code 93 full byte 200", EncodeCode93Full("\xC8")},
        {"Code 93 lower case", EncodeCode93("a")},
        {"Code 128 control character", EncodeCode128(QByteArray("A\x01", 2), bcCode128)},
        {"Code 128 unmapped high byte", EncodeCode128("\xB0", bcCode128)},
        {"UCC/EAN 128 unmapped high byte", EncodeCode128("\xB0", bcEan128)},
        {"Codabar start character in the middle", EncodeCodabar("1A2", false)},
        {"Codabar letter", EncodeCodabar("1E2", false)},
        {"2/5 Industrial letter", Encode2of5("1A", bc25Industrial)},
        {"2/5 Datalogic letter", Encode2of5("1A", bc25Datalogic)},
        {"Interleaved one digit", EncodeInterleaved("1")},
        {"Interleaved letter", EncodeInterleaved("1A")},
        {"PostNet hexadecimal letter", EncodePostNet("12A")},
        {"MSI letter beyond F", EncodeMsi("1G")},
        {"Code 11 letter", EncodeCode11("1A")},
        {"PZN with remainder 10", EncodePzn("500000:")},
        {"Code 39 empty", EncodeCode39("")},
        {"Code 128 empty", EncodeCode128("", bcCode128)},
    };
    // Comparing with a default-constructed ModulePattern also proves the positions were left
    // unset, not just the modules.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.pattern.Modules.isEmpty()) << c.name;
        EXPECT_EQ(c.pattern, ModulePattern{}) << c.name;
    }
}

TEST(OtherPatterns, Code39FullAsciiSequences)
{
    struct Case {
        QByteArray data;
        QByteArray sequence;
    };
    // Each byte must encode exactly as its two-character sequence in the plain set; the last case
    // shows characters already in the set pass through unchanged.
    const std::vector<Case> cases = {
        {QByteArray(1, '\0'), "%U"}, {"\x01", "$A"}, {"\x1A", "$Z"}, {"\x1B", "%A"}, {"\x1F", "%E"},
        {"!", "/A"},   {"$", "/D"},  {"+", "/K"},   {"/", "/O"},  {":", "/Z"},   {";", "%F"},
        {"@", "%V"},   {"[", "%K"},  {"_", "%O"},   {"`", "%W"},  {"a", "+A"},   {"z", "+Z"},
        {"{", "%P"},   {"\x7F", "%T"}, {"-. 9Z", "-. 9Z"},
    };
    // Comparing whole patterns also shows the full-ASCII form adds nothing beyond the spelled-out
    // characters.
    for (const Case& c : cases)
        EXPECT_EQ(EncodeCode39Full(c.data), EncodeCode39(c.sequence)) << c.sequence.constData();
}

TEST(OtherPatterns, Code93CarriesBothChecks)
{
    // TEST93 with C '+' and K '6' spelled out in the 47-character set.
    const ModulePattern withChecks = EncodeCode93("TEST93");
    // Encoding "TEST93+6" produces the same first eight symbol characters, plus its own two checks
    // after them.
    const ModulePattern body = EncodeCode93("TEST93+6");
    // Spelling the checks out appends two more, so the symbols agree up to
    // the end of K.
    EXPECT_EQ(withChecks.Modules.left(9 + 8 * 9), body.Modules.left(9 + 8 * 9));
}

TEST(OtherPatterns, Code93FullAsciiSymbols)
{
    // Shift symbols in the 47-character set: '&' ($), '"' (%), '(' (/),
    // ')' (+). A pair counts as two symbol characters in both checks.
    struct Case {
        QByteArray data;
        QByteArray symbols;
    };
    // Characters that are themselves in the 47-character set, such as "$%/+", keep their single
    // symbol and get no shift.
    const std::vector<Case> cases = {
        {QByteArray(1, '\0'), "\"U"}, {"\x01", "&A"}, {"\x1B", "\"A"}, {"!", "(A"}, {"&", "(F"},
        {",", "(L"},  {":", "(Z"},  {"@", "\"V"}, {"`", "\"W"}, {"a", ")A"},  {"\x7F", "\"T"},
        {"$%/+", "$%/+"}, {"-. 9Z", "-. 9Z"},
    };
    // Equality of whole patterns confirms that the check characters are computed over the shifted
    // symbols, where each pair counts as two.
    for (const Case& c : cases)
        EXPECT_EQ(EncodeCode93Full(c.data), EncodeCode93(c.symbols)) << c.symbols.constData();
}

TEST(OtherPatterns, CodabarHasOneStartAndOneStop)
{
    // The check character sits before the stop character.
    const char check = CodabarCheckChar("B123C");
    // Encoding with the check flag must equal inserting CodabarCheckChar's result by hand before
    // the stop character.
    EXPECT_EQ(EncodeCodabar("B123C", true), EncodeCodabar(QByteArray("B123") + check + "C", false));
    // Without its own start and stop, the check is computed over the data wrapped in the default A
    // on both ends.
    EXPECT_EQ(EncodeCodabar("123", true), EncodeCodabar(QByteArray("A123") + CodabarCheckChar("A123A") + "A", false));
    // The data's own start and stop replace the default A, never add to it.
    EXPECT_EQ(EncodeCodabar("A123A", false), EncodeCodabar("123", false));
    // Guard bars only in the one start and one stop character (five bar
    // modules in A each).
    EXPECT_EQ(Count(EncodeCodabar("123", false).Modules, '2'), 2 * 5);
    // With the check enabled, the guard count stays at ten, so the check character adds no second
    // start or stop.
    EXPECT_EQ(Count(EncodeCodabar("A123A", true).Modules, '2'), 2 * 5);
}

TEST(OtherPatterns, UccEan128SwitchesToSetBForLowerCase)
{
    // Start A, FNC1, "A", CODE B, "b": value of 'b' is 66 in set B.
    const ModulePattern pattern = EncodeCode128("Ab", bcEan128);
    // Five symbol characters: FNC1, 'A', CODE B, 'b' and the check, between an 11-module start and
    // a 13-module stop.
    EXPECT_EQ(pattern.Length(), 11 + 5 * 11 + 13);
    // Upper case alone needs no switch.
    EXPECT_EQ(EncodeCode128("AB", bcEan128).Length(), 11 + 4 * 11 + 13);
}

TEST(OtherPatterns, LongCode128DataKeepsItsCheckValueInRange)
{
    // The check value weighs each symbol value by its position, so with
    // this much data the plain sum passes the range of an int. The decoder
    // reads no symbol this long, so the check value is summed here in 64
    // bits and reduced once at the end.
    struct Case {
        // Each case pairs the data with the exact symbol values expected between the start and the
        // check, so the check can be recomputed here independently.
        const char* name;
        QByteArray data;
        TTypBarCode symbology;
        int start;
        QList<int> values;  // between start and check
    };
    // 12,000 'A's have value 33 each; the weighted sum 33 × 12,000 × 12,001 / 2 is about 2.38
    // billion, above the int maximum of 2,147,483,647.
    const QByteArray letters(12000, 'A');
    const QByteArray digits = QByteArray("1234567890").repeated(4000);
    QList<int> letterValues(12000, 'A' - 32);
    QList<int> pairValues;
    // 40,000 digits pack into 20,000 set C pairs, repeating the values 12, 34, 56, 78, 90.
    for (int i = 0; i < 4000; ++i)
        pairValues << 12 << 34 << 56 << 78 << 90;
    const std::vector<Case> cases = {
        {"Code 128, 12,000 letters", letters, bcCode128, 104, letterValues},
        {"Code 128, 40,000 digits", digits, bcCode128, 105, pairValues},
        {"UCC/EAN 128, 12,000 letters", letters, bcEan128, 103, QList<int>{102} + letterValues},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t sum = c.start;
        for (qsizetype i = 0; i < c.values.size(); ++i)
            sum += (i + 1) * static_cast<std::int64_t>(c.values.at(i));
        const int check = static_cast<int>(sum % 103);
        EXPECT_EQ(Code128CheckValue(c.start, c.values), check);

        const ModulePattern pattern = EncodeCode128(c.data, c.symbology);
        // ASSERT stops the case early, since the slice below is only meaningful when the pattern
        // has this exact length.
        ASSERT_EQ(pattern.Length(), (c.values.size() + 2) * 11 + 13);
        // The check symbol stands before the stop pattern; a single set B
        // character shows the same value's modules after its start.
        ASSERT_LT(check, 95);
        const QByteArray checkModules =
            EncodeCode128(QByteArray(1, static_cast<char>(check + 32)), bcCode128).Modules.mid(11, 11);
        // The check symbol occupies the 11 modules just before the 13-module stop.
        EXPECT_EQ(pattern.Modules.mid(pattern.Length() - 13 - 11, 11), checkModules);
    }
}

TEST(OtherPatterns, PostNet)
{
    // "12345" with check 5: 1 + 6 x 5 + 1 bits, two tall bars per digit.
    const ModulePattern pattern = EncodePostNet("12345");
    EXPECT_EQ(pattern.Modules,
              "10" "M0M0M01010" "M0M010M010" "M0M01010M0" "M010M0M010" "M010M010M0" "M010M010M0" "1");
    // PostNet sets no text positions, so the whole position array stays zero.
    EXPECT_EQ(pattern.Positions, (std::array<int, 6>{}));
    // 1 + 6 × 5 + 1 is 32 bits in all, five per digit for the five digits and the check.
    EXPECT_EQ(Count(pattern.Modules, '1'), 14);
}

TEST(OtherPatterns, UpcShippingSupplement)
{
    // The supplement follows the main data after a space.
    const QByteArray data = "12345678901231 12";
    const ModulePattern main = EncodeInterleaved("12345678901231");
    const ModulePattern pattern = EncodeUpcShipping(data);
    ASSERT_TRUE(pattern.Modules.startsWith(main.Modules));
    // Nine modules after the main pattern, an 'X' module separates the two parts.
    EXPECT_EQ(pattern.Modules.at(main.Length() + 9), 'X');
    // The supplement is the plain Interleaved pattern of "12" with its first module dropped.
    EXPECT_EQ(pattern.Modules.mid(main.Length() + 10), EncodeInterleaved("12").Modules.mid(1));
    EXPECT_EQ(pattern.P(5), main.Length() + 29);
    EXPECT_EQ(pattern.P(1), main.P(1));
    // Without a supplement the result is exactly the main Interleaved pattern.
    EXPECT_EQ(EncodeUpcShipping("12345678901231"), main);
}

// ---------------------------------------------------------------- decoding round trips

struct RoundTrip {
    // Field order fixes the aggregate-initialisation order used in the table below.
    const char* name;
    ModulePattern pattern;
    ZXing::BarcodeFormat format;
    std::string expected;
    // Only the full-ASCII Code 39 cases set this, since the reader otherwise returns the
    // spelled-out pairs.
    bool code39Extended = false;
    // Left empty when the case does not check the symbology identifier.
    std::string identifier = {};
};

TEST(OtherRoundTrips, ZxingReadsEveryRotation)
{
    const QByteArray ascii = Ascii();
    // Built once and reused as the expected text for several printable cases.
    const std::string printable = Printable().toStdString();
    const std::vector<RoundTrip> cases = {
        {"Code 39", EncodeCode39("CODE 39-$/+%."), ZXing::BarcodeFormat::Code39, "CODE 39-$/+%."},
        {"Code 39 full, all of 0-127", EncodeCode39Full(ascii), ZXing::BarcodeFormat::Code39,
         ascii.toStdString(), true},
        {"Code 93", EncodeCode93("TEST93"), ZXing::BarcodeFormat::Code93, "TEST93"},
        {"Code 93 symbols", EncodeCode93("CODE 93-. $/+%"), ZXing::BarcodeFormat::Code93, "CODE 93-. $/+%"},
        {"Code 93 full, printable", EncodeCode93Full(Printable()), ZXing::BarcodeFormat::Code93, printable},
        {"Code 93 full, controls", EncodeCode93Full(ascii.left(32) + "\x7F"), ZXing::BarcodeFormat::Code93,
         (ascii.left(32) + "\x7F").toStdString()},
        {"Code 128 set C", EncodeCode128("123456", bcCode128), ZXing::BarcodeFormat::Code128, "123456"},
        {"Code 128 set B digits", EncodeCode128("12345", bcCode128), ZXing::BarcodeFormat::Code128, "12345"},
        {"Code 128 printable", EncodeCode128(Printable(), bcCode128), ZXing::BarcodeFormat::Code128, printable},
        {"UCC/EAN 128 digits", EncodeCode128("0112345678901231", bcEan128), ZXing::BarcodeFormat::Code128,
         "0112345678901231", false, "]C1"},
        {"UCC/EAN 128 lower case", EncodeCode128("EAN 128 abc{~}", bcEan128), ZXing::BarcodeFormat::Code128,
         "EAN 128 abc{~}", false, "]C1"},
        {"Interleaved", EncodeInterleaved("12345670"), ZXing::BarcodeFormat::ITF, "12345670"},
        {"ITF 14", EncodeInterleaved(NormalizeItf("0977121010700")), ZXing::BarcodeFormat::ITF,
         "09771210107001"},
        {"OPC", EncodeInterleaved(NormalizeOpc("123456789")), ZXing::BarcodeFormat::ITF, "1234567897"},
        {"Codabar, A added", EncodeCodabar("40156", false), ZXing::BarcodeFormat::Codabar, "A40156A"},
        {"Codabar, own start and stop", EncodeCodabar("B0123456789-$:/.+D", false), ZXing::BarcodeFormat::Codabar,
         "B0123456789-$:/.+D"},
        {"Codabar with check", EncodeCodabar("A40156B", true), ZXing::BarcodeFormat::Codabar, "A40156+B"},
    };
    for (const RoundTrip& c : cases) {
        // A refused encoding would render nothing and fail every rotation, so an empty pattern
        // stops the test at once.
        ASSERT_FALSE(c.pattern.Modules.isEmpty()) << c.name;
        for (const int degrees : {0, 90, 180, 270}) {
            // Each pattern is rendered at four rotations and read with this file's reader options.
            const Reading reading = Read(RenderPattern(c.pattern, 2, 60, degrees), c.format, c.code39Extended);
            EXPECT_EQ(reading.text, c.expected) << c.name << " at " << degrees;
            // Only the GS1 cases fill the identifier; others skip the comparison.
            if (!c.identifier.empty()) {
                EXPECT_EQ(reading.identifier, c.identifier) << c.name << " at " << degrees;
            }
        }
    }
}

// Uses the shared DecodeImage and default rendering, unlike the round trips above, so both reading
// paths are exercised.
TEST(OtherRoundTrips, SharedHelperReadsCode128)
{
    // The plain helper and this file's reader agree.
    EXPECT_EQ(DecodeImage(RenderPattern(EncodeCode128("Hello", bcCode128)), ZXing::BarcodeFormat::Code128), "Hello");
}

}  // namespace
