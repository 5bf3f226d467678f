/*
 * Checks the symbology catalogue against a hand-written table of expected records, one per
 * TTypBarCode ordinal. ExpectedRows supplies the table. The tests compare it field by field with
 * BarCodeInfo and with both forms of SymbologyNames, examine the extended Code 39 character set in
 * detail, probe GetBarCodeInfo with in-range and out-of-range integers, and confirm that changing
 * a returned record does not change later lookups. The table's length must equal SymbologyCount
 * and its rows must follow ordinal order, since the tests index it by ordinal.
 */
#include "barcode/symbology_catalogue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

const QByteArray kDigits = "0123456789";
const QByteArray kHex = "0123456789ABCDEF";

// Builds the 95 printable ASCII bytes, space (32) through tilde (126), in ascending order; the
// order matters because character sets are compared byte for byte.
QByteArray Printable()
{
    QByteArray set;
    for (int c = 32; c <= 126; ++c)
        set.append(static_cast<char>(c));
    return set;
}

// One expected catalogue record, plus the enumerator it belongs to and that enumerator's spelling,
// which serves both as the failure trace label and as the identifier expected from
// SymbologyNames(false).
struct CatalogueRow {
    TTypBarCode typ;
    const char* identifier;
    const char* name;
    const char* description;
    const char* sample;
    QByteArray charSet;
    int family;
    int year;
    const char* country;
    bool supplements;
};

// Rows are listed in ordinal order, 32 in all, bcEan8 at 0 through bcPZN at 31; a row inserted out
// of place or a change in SymbologyCount makes the first test fail at once.
std::vector<CatalogueRow> ExpectedRows()
{
    const QByteArray codabar = "0123456789-$:/.+ABCD";
    const QByteArray code39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
    // Unlike the Code 39 set, this one has no '*' and ends with '&', '"', '(' and ')', appended
    // one byte at a time.
    const QByteArray code93 = QByteArray("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%") + '&' + '"' + '(' + ')';
    // 95 printable bytes plus 0x80 make 96, the size checked in the extended Code 39 test.
    const QByteArray code39Full = Printable() + QByteArray(1, static_cast<char>(0x80));
    return {
        {bcEan8, "bcEan8", "EAN 8", "EAN 8 (2 or 5 digit supplement)", "1234567", kDigits, 1, 1977, "EU", true},
        {bcEan13, "bcEan13", "EAN 13", "EAN 13 (2 or 5 digit supplement)", "9771210107001", kDigits, 1, 1977, "EU",
         true},
        {bcCodabar, "bcCodabar", "Codabar", "Codabar (Monarch, NW-7, USD-4, 2 of 7 code)", "A0123+-$/:68A", codabar,
         2, 1972, "", false},
        {bcCode39Standard, "bcCode39Standard", "Code 39 Standard", "Code 39 Standard", "MORVA", code39, 3, 1972, "",
         false},
        {bcCode39Full, "bcCode39Full", "Code 39 Extended", "Code 39 Extended", "Kestrin", code39Full, 3, 1974, "",
         false},
        {bcCode93Standard, "bcCode93Standard", "Code 93 Standard", "Code 93 Standard", "MORVA", code93, 5, 1982, "",
         false},
        {bcCode93Full, "bcCode93Full", "Code 93 Extended", "Code 93 Extended", "Kestrin", Printable(), 1, 1974, "",
         false},
        {bcCode128, "bcCode128", "Code 128", "Code 128", "Kestrin", Printable(), 7, 1981, "", false},
        {bcABCCodabar, "bcABCCodabar", "AbcCodabar", "AbcCodabar", "ABCCBA", codabar + ' ', 2, 1977, "", false},
        {bc25Datalogic, "bc25Datalogic", "2/5 Datalogic", "2/5 Datalogic, Code25, 2 of 5", "123456", kDigits, 9,
         1968, "", false},
        {bc25Interleaved, "bc25Interleaved", "2/5 Interleaved (ITF)", "Code25, 2 of 5, ITF", "123456", kDigits, 9,
         1972, "", false},
        {bc25Matrix, "bc25Matrix", "2/5 Matrix ", "Code25, 2/5 Matrix", "123456", kDigits, 9, 1968, "", false},
        {bc25Industrial, "bc25Industrial", "2/5 Industrial", "Code25, 2/5 Industrial", "123456", kDigits, 9, 1972, "",
         false},
        {bc25IATA, "bc25IATA", "2/5 IATA", "Code25, 2/5 IATA", "123456", kDigits, 9, 0, "", false},
        {bc25Invert, "bc25Invert", "2/5 INVERT", "Code25, 2/5 INVERT", "123456", kDigits, 9, 0, "", false},
        {bcITF, "bcITF", "ITF", "ITF6, ITF14 (SSC14), ITF16", "0977121010700", kDigits, 10, 0, "", false},
        {bcISBN, "bcISBN", "ISBN (Bookland)", "ISBN (International Standard Book Number)", "978-89-5674-316-9",
         kDigits, 1, 0, "", true},
        {bcISSN, "bcISSN", "ISSN", "ISSN (International Standard Serial Number)", "1227-1160", kDigits, 1, 0, "",
         true},
        {bcISMN, "bcISMN", "ISMN", "ISMN (International Standard Music Number)", "80-7226-102", kDigits, 1, 0, "",
         true},
        {bcUPCA, "bcUPCA", "UPC-A", "UPC-A (with or without supplements)", "01234567890", kDigits, 1, 0, "", true},
        {bcUPCE0, "bcUPCE0", "UPC-E0", "UPC-E0 (with or without supplements)", "0123456", kDigits, 1, 0, "", true},
        {bcUPCE1, "bcUPCE1", "UPC-E1", "UPC-E1 (with or without supplements)", "0123456", kDigits, 1, 0, "", true},
        {bcUPCShipping, "bcUPCShipping", "UPC-Shipping", "UPC-Shipping", "1234567890123", kDigits, 10, 0, "", true},
        {bcJAN8, "bcJAN8", "JAN8", "Japanese version of  EAN 8", "49123456", kDigits, 1, 0, "", true},
        {bcJAN13, "bcJAN13", "JAN13", "Japanese version of  EAN 13", "491234567890", kDigits, 1, 0, "", true},
        {bcMSIPlessey, "bcMSIPlessey", "MSI/Plessey", "MSI/Plessey (Modified)", "", kHex, 1, 0, "USA", false},
        {bcPostNet, "bcPostNet", "PostNet", "PostNet (ZIP, ZIP+4, DPBC)", "123456789", kHex, 1, 0, "USA", false},
        {bcOPC, "bcOPC", "OPC", "OPC (Optical Industry Association)", "1234567897", kHex, 1, 0, "USA", false},
        {bcEan128, "bcEan128", "UCC/EAN 128", "UCC/EAN 128", "EAN 128", Printable(), 7, 0, "", false},
        {bc25Coop, "bc25Coop", "2/5 Coop", "Code25, 2/5 Matrix", "123456", kDigits, 11, 0, "", false},
        {bcCode11, "bcCode11", "Code 11", "Code 11 (USD-8)", "123456", "0123456789-", 0, 0, "", false},
        {bcPZN, "bcPZN", "PZN", "Pharma-Zentral-Nummer", "123456", kDigits, 3, 0, "", false},
    };
}

TEST(SymbologyCatalogue, EveryRowHoldsWhatTheCatalogueLists)
{
    const std::vector<CatalogueRow> rows = ExpectedRows();
    // ASSERT rather than EXPECT, because with fewer rows than SymbologyCount the rows.at() call in
    // the loop below would throw.
    ASSERT_EQ(static_cast<int>(rows.size()), SymbologyCount);
    for (int ordinal = 0; ordinal < SymbologyCount; ++ordinal) {
        const CatalogueRow& row = rows.at(static_cast<std::size_t>(ordinal));
        SCOPED_TRACE(row.identifier);
        ASSERT_EQ(static_cast<int>(row.typ), ordinal);  // the table itself is in ordinal order
        const TBarCodeInfo info = BarCodeInfo(row.typ);
        EXPECT_EQ(info.Name, QString::fromLatin1(row.name));
        EXPECT_EQ(info.Description, QString::fromLatin1(row.description));
        EXPECT_EQ(info.Sample, QByteArray(row.sample));
        // The set comparison is exact, so a catalogue holding the right characters in another
        // order, or with a duplicate, still fails.
        EXPECT_EQ(info.CharSet, row.charSet);
        EXPECT_EQ(info.Family, row.family);
        EXPECT_EQ(info.Year, row.year);
        EXPECT_EQ(info.Country, QString::fromLatin1(row.country));
        EXPECT_EQ(info.Supplements, row.supplements);
        // No catalogue record turns AutoCaption on.
        EXPECT_FALSE(info.AutoCaption);
    }
}

TEST(SymbologyCatalogue, NameListIsInOrdinalOrderWithNamesOrIdentifiers)
{
    const std::vector<CatalogueRow> rows = ExpectedRows();
    // true gives display names and false gives identifiers such as bcEan8; each list needs one
    // entry per ordinal.
    const QStringList names = SymbologyNames(true);
    const QStringList identifiers = SymbologyNames(false);
    ASSERT_EQ(names.size(), SymbologyCount);
    ASSERT_EQ(identifiers.size(), SymbologyCount);
    for (int i = 0; i < SymbologyCount; ++i) {
        EXPECT_EQ(names.at(i), QString::fromLatin1(rows.at(static_cast<std::size_t>(i)).name));
        EXPECT_EQ(identifiers.at(i), QString::fromLatin1(rows.at(static_cast<std::size_t>(i)).identifier));
    }
    // Stored as they are: the trailing blank and the doubled blank survive.
    EXPECT_EQ(names.at(bc25Matrix), QStringLiteral("2/5 Matrix "));
    EXPECT_EQ(BarCodeInfo(bcJAN8).Description, QStringLiteral("Japanese version of  EAN 8"));
}

TEST(SymbologyCatalogue, FullCode39SetTakesLowerCaseAndCharacter128ButNotDelete)
{
    const QByteArray set = BarCodeInfo(bcCode39Full).CharSet;
    // Printable's 95 bytes plus 0x80; the delete byte 0x7F and control bytes such as 0x1F stay
    // out.
    EXPECT_EQ(set.size(), 96);
    EXPECT_TRUE(set.contains('k'));
    EXPECT_TRUE(set.contains('~'));
    EXPECT_TRUE(set.contains(' '));
    EXPECT_TRUE(set.contains(static_cast<char>(0x80)));
    EXPECT_FALSE(set.contains(static_cast<char>(0x7F)));
    EXPECT_FALSE(set.contains(static_cast<char>(0x1F)));
    EXPECT_FALSE(BarCodeInfo(bcCode39Standard).CharSet.contains('k'));
}

TEST(SymbologyCatalogue, GetBarCodeInfoLooksAtTheLowSevenBitsOnly)
{
    struct Case {
        int value;
        bool filled;
        TTypBarCode expected;
    };
    // Values are reduced to their low seven bits before lookup: 129 gives 1 (bcEan13) and 159
    // gives 31 (bcPZN), while 32, 127 and 160 (160 - 128 = 32) fall at or past SymbologyCount and
    // are rejected; the expected enumerator in rejected rows is never used.
    const Case cases[] = {
        {0, true, bcEan8}, {31, true, bcPZN}, {128 + 1, true, bcEan13}, {255 - 96, true, bcPZN},
        {32, false, bcEan8}, {127, false, bcEan8}, {128 + 32, false, bcEan8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TBarCodeInfo info;
        info.Name = QStringLiteral("untouched");
        // A rejected value returns false and leaves the caller's record as it was, which the
        // sentinel name surviving shows.
        EXPECT_EQ(GetBarCodeInfo(c.value, info), c.filled);
        if (c.filled) {
            // An accepted value fills the whole record, so it must equal what BarCodeInfo returns
            // for that enumerator.
            EXPECT_EQ(info, BarCodeInfo(c.expected));
        } else {
            EXPECT_EQ(info.Name, QStringLiteral("untouched"));
        }
    }
}

TEST(SymbologyCatalogue, EachCallGivesAFreshRecord)
{
    TBarCodeInfo first = BarCodeInfo(bcEan13);
    // Editing the returned record must not reach the catalogue: the next lookup still gives the
    // stored sample.
    first.Sample = "changed";
    EXPECT_EQ(BarCodeInfo(bcEan13).Sample, QByteArray("9771210107001"));
}

}  // namespace
