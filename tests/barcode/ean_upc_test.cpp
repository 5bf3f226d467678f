/*
 * Checks the EAN and UPC engine from typed data to drawn modules. It covers check characters and
 * UPC-E expansion, and normalisation, which puts the check character in place and keeps any
 * supplement after a blank. It covers the conversion of ISBN, ISMN and ISSN numbers to EAN 13
 * digits, and the module patterns with their lengths and label positions. In module strings '0' is
 * a light module, '1' a data bar and '2' a bar drawn as long as the guards. The round trips
 * normalise before encoding and read the rendered picture with zxing-cpp at four rotations, once
 * ignoring the add-on and once requiring it.
 */
#include "barcode/ean_upc_encoders.h"

#include "pattern_decoding.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <array>
#include <string>

namespace {

// Each case gives the data without its check character. EAN 13 weighs its digits 1, 3, 1, 3 from
// the left: 400638133393 gives 20 + 3*23 = 89, and 10 - 9 = 1. EanCheckDigit8 weighs the first
// digit 3, which is why it also serves the eleven UPC-A digits: 3*(0+2+4+6+8+0) + (1+3+5+7+9) = 85
// gives 5. ISBN weighs 10 down to 2 and skips hyphens: 0-306-40615 sums 130, 130 mod 11 = 9, and
// 11 - 9 = 2. ISSN weighs 8 down to 2: 1227-116 sums 88 = 8*11, so the check is '0'.
TEST(EanUpcCheckDigits, WeightedSumsGiveTheKnownCheckCharacters)
{
    struct Case {
        // Every check function returns the check character itself, so 'X' can be compared like a
        // digit.
        char (*check)(const QByteArray&);
        const char* data;
        char expected;
    };
    const Case cases[] = {
        {EanCheckDigit13, "977121010700", '1'},
        {EanCheckDigit13, "491234567890", '4'},
        {EanCheckDigit13, "978895674316", '5'},
        {EanCheckDigit13, "400638133393", '1'},
        {EanCheckDigit8, "1234567", '0'},
        {EanCheckDigit8, "9638507", '4'},
        {EanCheckDigit8, "01234567890", '5'},  // UPC-A
        {EanCheckDigit8, "03600029145", '2'},
        {IsbnCheckDigit, "89-5674-316", '9'},
        {IsbnCheckDigit, "0-8044-2957", 'X'},  // remainder 10
        {IsbnCheckDigit, "0-306-40615", '2'},
        {IsbnCheckDigit, "80-7226-102", '9'},
        {IssnCheckDigit, "1227-116", '0'},  // remainder 0
        {IssnCheckDigit, "0317-847", '1'},
        {IssnCheckDigit, "2434-561", 'X'},  // 11 - 1
        {IssnCheckDigit, "0378-595", '5'},
        {IssnCheckDigit, "12A4567", '0'},  // the letter ends the sum after 1*8 + 2*7 = 22
    };
    for (const Case& c : cases) {
        // Tags any failure with the data string, since one test body runs every case.
        SCOPED_TRACE(c.data);
        EXPECT_EQ(c.check(c.data), c.expected);
    }
}

// The seventh character chooses the layout, and the first, the number system, stays in front. With
// 0, 1 or 2 the expansion is two data digits, that character, four zeros and the last three
// digits, so 0123450 becomes 0 12 0 0000 345. With 3 it is three digits and five zeros, and with 4
// four digits and five zeros. With 5 to 9 all five digits come first, then four zeros and the
// character, so 1654329 becomes 1 65432 0000 9.
TEST(EanUpcCheckDigits, UpcEExpandsByItsLastDataDigit)
{
    const std::array<std::array<const char*, 2>, 6> cases{{
        {"0123450", "01200000345"},
        {"0123452", "01220000345"},
        {"0123453", "01230000045"},
        {"0123454", "01234000005"},
        {"0012345", "00123400005"},
        {"1654329", "16543200009"},
    }};
    for (const auto& [upcE, upcA] : cases)
        EXPECT_EQ(ExpandUpcE(upcE), QByteArray(upcA)) << upcE;
    // Six characters lack the number system, and the result is empty rather than a guess.
    EXPECT_TRUE(ExpandUpcE("012345").isEmpty());
}

// A wrong check character is overwritten, as the 9 of 12345679 becomes 0, and whatever follows a
// blank is kept as the supplement. JAN types put 49 over the first two digits before the check is
// computed: 4912345 gives 3*(4+1+3+5) + (9+2+4) = 54, so 6. UPC-E data of six digits gets the
// type's number system in front, and a leading seventh digit is replaced by it. Number system 1
// changes the check: 11234562 against 01234565.
TEST(EanUpcNormalisation, CheckDigitsArePutInPlaceAndSupplementsKept)
{
    struct Case {
        TTypBarCode typ;
        const char* data;
        const char* expected;
    };
    // The ISBN check stays the ten-digit one over the nine digits after any 978, so
    // 978-89-5674-316 also ends in 9, and the user's hyphens are kept, with one added before the
    // check if missing. ISSN appends its check and then 00. Seven bare ISSN digits with nothing
    // after them come back unchanged, while the same seven followed by a supplement gain the check
    // and 00.
    const Case cases[] = {
        {bcEan8, "1234567", "12345670"},
        {bcEan8, "12345679", "12345670"},
        {bcEan8, "12345671 12", "12345670 12"},
        {bcJAN8, "00123450", "49123456"},
        {bcEan13, "977121010700", "9771210107001"},
        {bcEan13, "9771210107009 12345", "9771210107001 12345"},
        {bcJAN13, "001234567890", "4912345678904"},
        {bcUPCA, "01234567890", "012345678905"},
        {bcUPCA, "012345678901 12", "012345678905 12"},
        {bcUPCE0, "012345", "00123457"},
        {bcUPCE0, "0123456", "01234565"},
        {bcUPCE0, "01234569 12", "01234565 12"},
        // Number system 1: the check digit belongs to 1 + expansion, as the
        // parities of an E1 symbol say.
        {bcUPCE1, "123456", "11234562"},
        {bcUPCE1, "0123456", "11234562"},
        {bcUPCE0, "1123456", "01234565"},
        {bcISBN, "89-5674-316", "89-5674-316-9"},
        {bcISBN, "89-5674-316-", "89-5674-316-9"},
        {bcISBN, "978-89-5674-316", "978-89-5674-316-9"},
        {bcISBN, "97889-5674-316-0", "97889-5674-316-9"},
        {bcISBN, "89-5674-316-0 12345", "89-5674-316-9 12345"},
        {bcISMN, "80-7226-102", "80-7226-102-9"},
        {bcISSN, "1227-1160", "1227-116000"},
        {bcISSN, "1227-116", "1227-116000"},
        {bcISSN, "2434-561", "2434-561X00"},
        {bcISSN, "12271160", "1227116000"},
        {bcISSN, "1227116 12", "1227116000 12"},
        {bcISSN, "12271160 12", "1227116000 12"},
        {bcISSN, "1227-116 12", "1227-116000 12"},
        {bcISSN, "1227-1160 12345", "1227-116000 12345"},
        {bcISSN, "1227116", "1227116"},  // too short to know
        {bcCode128, "123456", "123456"},
    };
    for (const Case& c : cases) {
        // std::to_string accepts the type because it converts to an integer, so the trace shows
        // its number.
        SCOPED_TRACE(std::string(c.data) + " as " + std::to_string(c.typ));
        EXPECT_EQ(NormalizeEanUpcData(c.data, c.typ), QByteArray(c.expected));
    }
}

// ISBN gets 978 in front, ISMN 979 and ISSN 977. Hyphens and the old check character are dropped,
// and a new EAN check ends the 13 digits, with the supplement kept after the blank. ISSN
// 1227-116000 becomes 977 + 1227116 + 00, and the weights 1 and 3 give 26 + 3*17 = 77, so the
// check is 3. JAN 13 data is already EAN 13 and comes back unchanged.
TEST(EanUpcNormalisation, BookSerialAndMusicNumbersBecomeEan13Digits)
{
    struct Case {
        TTypBarCode typ;
        const char* data;
        const char* expected;
    };
    const Case cases[] = {
        {bcISBN, "89-5674-316-9", "9788956743165"},
        {bcISBN, "978-89-5674-316-9", "9788956743165"},
        {bcISBN, "89-5674-316-9 12345", "9788956743165 12345"},
        {bcISMN, "80-7226-102-9", "9798072261023"},
        {bcISSN, "1227-116000", "9771227116003"},
        {bcISSN, "1227116000 12", "9771227116003 12"},
        // The ISSN check character is dropped, never drawn: no 'X' in EAN 13.
        {bcISSN, "2434-561X00", "9772434561006"},
        {bcISSN, "0317-847100", "9770317847001"},
        {bcJAN13, "4912345678904", "4912345678904"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(ToEan13(c.data, c.typ), QByteArray(c.expected));
    }
}

// Positions holds six column numbers for the labels, 0 where the symbol has none. In every case
// below the fifth is where a supplement's digits begin, and the sixth is set only for UPC-A and
// UPC-E.
struct PositionCase {
    TTypBarCode typ;
    const char* data;
    bool showLabels;
    int length;
    std::array<int, 6> positions;
};

// EAN 13 is 95 modules; with labels eight columns go in front and every position moves by 8, so
// the length is 103. A supplement adds seven blank columns, an X column, a 4-module start, 7
// modules per digit and 2 between digits. Five digits add 7+1+4+35+8 = 55 (150 in all) and two add
// 28 (123 in all). EAN 8 gets no leading label columns. UPC-A with labels also has columns after
// the symbol for its last digit, so the length is 8 + 95 + 9 = 112.
TEST(EanUpcPatterns, LengthsAndTextPositions)
{
    const PositionCase cases[] = {
        {bcEan13, "9771210107001", false, 95, {4, 44, 51, 91, 0, 0}},
        {bcEan13, "9771210107001", true, 103, {12, 52, 59, 99, 0, 0}},
        {bcEan13, "9771210107001 12345", false, 150, {4, 44, 51, 91, 103, 0}},
        {bcEan13, "9771210107001 12345", true, 158, {12, 52, 59, 99, 111, 0}},
        {bcEan13, "9771210107001 12", false, 123, {4, 44, 51, 91, 103, 0}},
        {bcEan8, "12345670", false, 67, {4, 30, 37, 63, 0, 0}},
        {bcEan8, "12345670", true, 67, {4, 30, 37, 63, 0, 0}},
        {bcEan8, "12345670 12", false, 95, {4, 30, 37, 63, 75, 0}},
        {bcUPCA, "012345678905", false, 95, {11, 44, 51, 84, 0, 96}},
        {bcUPCA, "012345678905", true, 112, {19, 52, 59, 92, 0, 104}},
        {bcUPCA, "012345678905 12", false, 123, {11, 44, 51, 84, 103, 96}},
        {bcUPCA, "012345678905 12", true, 131, {19, 52, 59, 92, 111, 104}},
        {bcUPCE0, "01234565", false, 51, {4, 44, 0, 0, 0, 52}},
        {bcUPCE0, "01234565", true, 64, {12, 52, 0, 0, 0, 60}},
        {bcUPCE1, "11234562 12345", false, 106, {4, 44, 0, 0, 59, 52}},
        {bcISSN, "1227-116000", true, 103, {12, 52, 59, 99, 0, 0}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(std::string(c.data) + (c.showLabels ? " with labels" : ""));
        const ModulePattern pattern = EncodeEanUpc(c.typ, c.data, c.showLabels);
        EXPECT_EQ(pattern.Length(), c.length);
        EXPECT_EQ(pattern.Positions, c.positions);
        // EAN 8 gets no label columns in front, so it is skipped; every other labelled pattern
        // opens with eight blanks and then the long guard bar.
        if (c.showLabels && c.typ != bcEan8) {
            EXPECT_TRUE(pattern.Modules.startsWith("        2"));
        }
    }
}

TEST(EanUpcPatterns, Ean8ModulesAreGuardsAndDigitSets)
{
    // Start guard, four left digits, 5-module centre guard, four right digits and end guard: 3 +
    // 28 + 5 + 28 + 3 = 67 modules.
    const QByteArray expected = QByteArray("202") + "0011001" + "0010011" + "0111101" + "0100011" + "02020" +
                                "1001110" + "1010000" + "1000100" + "1110010" + "202";
    EXPECT_EQ(EncodeEan8("12345670").Modules, expected);
}

TEST(EanUpcPatterns, Ean13FirstDigitChoosesTheLeftSets)
{
    // First digit 9: A B B A B A for digits 2..7 ("771210"), then "107001"
    // in set C.
    const QByteArray expected = QByteArray("202") + "0111011" + "0010001" + "0110011" + "0010011" + "0110011" +
                                "0001101" + "02020" + "1100110" + "1110010" + "1000100" + "1110010" + "1110010" +
                                "1100110" + "202";
    EXPECT_EQ(EncodeEan13("9771210107001", false).Modules, expected);
}

TEST(EanUpcPatterns, UpcAFirstAndLastDigitBarsAreAsLongAsTheGuards)
{
    const QByteArray modules = EncodeUpcA("712345678904", false).Modules;
    // ASSERT ends the test on a short result, so the mid() calls below stay inside the array.
    ASSERT_EQ(modules.size(), 95);
    // Modules 4-10 hold the first digit, 86-92 the last (1-based).
    EXPECT_EQ(modules.mid(3, 7), QByteArray("0222022"));   // 7 in set A: 0111011
    EXPECT_EQ(modules.mid(85, 7), QByteArray("2022200"));  // 4 in set C: 1011100
    EXPECT_EQ(modules.mid(10, 7), QByteArray("0011001"));  // 1 in set A stays a data bar
    EXPECT_EQ(modules.mid(78, 7), QByteArray("1110010"));  // 0 in set C stays a data bar
    // Six guard bars, five bar modules of the 7 and four of the 4.
    EXPECT_EQ(modules.count('2'), 6 + 5 + 4);
}

TEST(EanUpcPatterns, UpcENumberSystemsUseOppositeParities)
{
    // Check digit 5, number system 0: B A A B B A.
    const QByteArray e0 = EncodeUpcE("01234565", bcUPCE0, false).Modules;
    // UPC-E has no centre guard, and its 6-module end guard gives 3 + 42 + 6 = 51 modules.
    const QByteArray expected0 = QByteArray("202") + "0110011" + "0010011" + "0111101" + "0011101" + "0111001" +
                                 "0101111" + "020202";
    EXPECT_EQ(e0, expected0);
    // The same digits with number system 1 swap every parity, which changes all six digit
    // patterns.
    const QByteArray e1 = EncodeUpcE("01234565", bcUPCE1, false).Modules;
    const QByteArray expected1 = QByteArray("202") + "0011001" + "0011011" + "0100001" + "0100011" + "0110001" +
                                 "0000101" + "020202";
    EXPECT_EQ(e1, expected1);
}

// EncodeSupplement is given the column after the main symbol; with 95 its digits start at 103,
// after the seven blank columns and the X column.
TEST(EanUpcPatterns, SupplementParitiesFollowValueOrChecksum)
{
    struct Case {
        const char* digits;
        QByteArray expectedDigits;
    };
    // Three digits or a letter encode no digits, yet the result still holds the lead-in and its
    // position, as the checks below require.
    const Case cases[] = {
        {"12", QByteArray("0011001") + "01" + "0010011"},  // 12 mod 4 = 0: A A
        {"13", QByteArray("0011001") + "01" + "0100001"},  // 1: A B
        {"34", QByteArray("0100001") + "01" + "0100011"},  // 2: B A
        {"99", QByteArray("0010111") + "01" + "0010111"},  // 3: B B
        // 3*(1+3+5) + 9*(2+4) = 81: checksum 1, B A B A A.
        {"12345", QByteArray("0110011") + "01" + "0010011" + "01" + "0100001" + "01" + "0100011" + "01" + "0110001"},
        // 3*0 + 9*0 = 0: B B A A A.
        {"00000", QByteArray("0100111") + "01" + "0100111" + "01" + "0001101" + "01" + "0001101" + "01" + "0001101"},
        {"123", QByteArray()},
        {"1A", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const ModulePattern supplement = EncodeSupplement(c.digits, 95);
        EXPECT_EQ(supplement.Modules, QByteArray("       X1011") + c.expectedDigits);
        EXPECT_EQ(supplement.Positions, (std::array<int, 6>{0, 0, 0, 0, 103, 0}));
    }
}

// Seven digits for EAN 8, a blank with no supplement behind it, twelve digits for EAN 13, a letter
// and seven UPC-E characters are each refused with empty modules. A type outside EAN and UPC gives
// a default pattern, and empty data leaves every position 0.
TEST(EanUpcPatterns, ShortOrNonDigitDataGivesNoPattern)
{
    EXPECT_TRUE(EncodeEan8("1234567").Modules.isEmpty());
    EXPECT_TRUE(EncodeEan8("1234567 ").Modules.isEmpty());
    EXPECT_TRUE(EncodeEan13("977121010700", true).Modules.isEmpty());
    EXPECT_TRUE(EncodeUpcA("01234567890A", false).Modules.isEmpty());
    EXPECT_TRUE(EncodeUpcE("0123456", bcUPCE0, true).Modules.isEmpty());
    EXPECT_EQ(EncodeEanUpc(bcCode39Standard, "12345670", false), ModulePattern{});
    EXPECT_EQ(EncodeEan13("", false).Positions, (std::array<int, 6>{}));
}

// A case holds the data as typed, the format zxing is limited to, and the text it is expected to
// read.
struct RoundTrip {
    TTypBarCode typ;
    const char* data;  // as typed
    ZXing::BarcodeFormat format;
    const char* scanned;
};

// Typed data is normalised and encoded as the program does, drawn, turned
// and read back by an independent decoder.
TEST(EanUpcRoundTrip, ScannersReadWhatTheEncodersDraw)
{
    using ZXing::BarcodeFormat;
    // DecodeImage reads only the main symbol, so data with a supplement scans as its 13 digits.
    // ISSN 2434-561X loses its X and reads as 977, 2434561, 00 and the EAN check 6.
    const RoundTrip cases[] = {
        {bcEan8, "1234567", BarcodeFormat::EAN8, "12345670"},
        {bcJAN8, "00123450", BarcodeFormat::EAN8, "49123456"},
        {bcEan13, "977121010700", BarcodeFormat::EAN13, "9771210107001"},
        {bcEan13, "400638133393", BarcodeFormat::EAN13, "4006381333931"},
        {bcEan13, "9771210107001 12345", BarcodeFormat::EAN13, "9771210107001"},
        {bcJAN13, "001234567890", BarcodeFormat::EAN13, "4912345678904"},
        {bcUPCA, "01234567890", BarcodeFormat::UPCA, "012345678905"},
        {bcUPCA, "71234567890", BarcodeFormat::UPCA, "712345678904"},
        {bcUPCE0, "012345", BarcodeFormat::UPCE, "00123457"},
        {bcUPCE0, "0654321", BarcodeFormat::UPCE, "06543217"},
        {bcUPCE1, "123456", BarcodeFormat::UPCE, "11234562"},
        {bcUPCE1, "0654329", BarcodeFormat::UPCE, "16543294"},
        {bcISBN, "89-5674-316", BarcodeFormat::EAN13, "9788956743165"},
        {bcISBN, "978-0-306-40615", BarcodeFormat::EAN13, "9780306406157"},
        {bcISSN, "1227-1160", BarcodeFormat::EAN13, "9771227116003"},
        {bcISSN, "2434-561X", BarcodeFormat::EAN13, "9772434561006"},
        {bcISMN, "80-7226-102", BarcodeFormat::EAN13, "9798072261023"},
    };
    for (const RoundTrip& c : cases) {
        const QByteArray normalised = NormalizeEanUpcData(c.data, c.typ);
        // Labels add blank columns and long bars, so each symbol is read both with and without
        // them.
        for (const bool showLabels : {false, true}) {
            const ModulePattern pattern = EncodeEanUpc(c.typ, normalised, showLabels);
            // An empty pattern would give a meaningless read, so the case ends here.
            ASSERT_FALSE(pattern.Modules.isEmpty()) << c.data;
            for (const int degrees : {0, 90, 180, 270}) {
                SCOPED_TRACE(std::string(c.data) + " at " + std::to_string(degrees) +
                             (showLabels ? " with labels" : ""));
                EXPECT_EQ(DecodeImage(RenderPattern(pattern, 3, 120, degrees), c.format), c.scanned);
            }
        }
    }
}

}  // namespace

namespace {

// DecodeImage ignores add-ons; this reads the symbol only together with its
// supplement, so a wrong add-on parity or checksum fails the read.
std::string DecodeWithSupplement(const QImage& picture, ZXing::BarcodeFormat format)
{
    // Grayscale8 holds one byte per pixel, which matches the luminance format given to zxing
    // below.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    // Qt pads each scanline, so bytesPerLine is passed as the row stride instead of the width.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // An invalid result becomes an empty string, which no case expects.
    return result.isValid() ? result.text() : std::string();
}

TEST(EanUpcRoundTrip, ScannersReadTheSupplements)
{
    using ZXing::BarcodeFormat;
    // zxing returns the main digits and the add-on joined by a blank, and book and serial numbers
    // scan as their EAN 13 digits.
    const RoundTrip cases[] = {
        {bcEan13, "9771210107001 12345", BarcodeFormat::EAN13, "9771210107001 12345"},
        {bcEan13, "9771210107001 12", BarcodeFormat::EAN13, "9771210107001 12"},
        {bcEan13, "4006381333931 99", BarcodeFormat::EAN13, "4006381333931 99"},
        {bcEan13, "4006381333931 00000", BarcodeFormat::EAN13, "4006381333931 00000"},
        {bcEan13, "4006381333931 51999", BarcodeFormat::EAN13, "4006381333931 51999"},
        {bcEan8, "12345670 34", BarcodeFormat::EAN8, "12345670 34"},
        {bcUPCA, "012345678905 13", BarcodeFormat::UPCA, "012345678905 13"},
        {bcUPCE0, "01234565 67890", BarcodeFormat::UPCE, "01234565 67890"},
        {bcISBN, "89-5674-316-9 52500", BarcodeFormat::EAN13, "9788956743165 52500"},
        {bcISSN, "1227-116000 07", BarcodeFormat::EAN13, "9771227116003 07"},
    };
    for (const RoundTrip& c : cases) {
        // Labels are on, so the supplement is read with the label columns in the picture.
        const ModulePattern pattern = EncodeEanUpc(c.typ, NormalizeEanUpcData(c.data, c.typ), true);
        for (const int degrees : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::string(c.data) + " at " + std::to_string(degrees));
            EXPECT_EQ(DecodeWithSupplement(RenderPattern(pattern, 3, 120, degrees), c.format), c.scanned);
        }
    }
}

}  // namespace
