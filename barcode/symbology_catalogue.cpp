/*
 * Holds the fixed description of each linear symbology and answers lookups by ordinal. A constant
 * table of rows, one per TTypBarCode in ordinal order, is turned on first use into TBarCodeInfo
 * records plus a 256-bit membership set per symbology, so a character check costs one bit test.
 * BarCodeRecord hands out a reference to the shared record, BarCodeInfo and GetBarCodeInfo give
 * copies, and SymbologyNames reads the rows directly for either the identifiers or the display
 * names.
 */
#include "barcode/symbology_catalogue.h"

#include <array>
#include <bitset>

namespace {

// Character sets are returned by functions that the rows point to; each QByteArray is built only
// when the catalogue calls the function.
QByteArray Digits() { return QByteArrayLiteral("0123456789"); }
QByteArray CodabarSet() { return QByteArrayLiteral("0123456789-$:/.+ABCD"); }
QByteArray Code39Set() { return QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%"); }
QByteArray Code93Set() { return QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%&\"()"); }
QByteArray HexSet() { return QByteArrayLiteral("0123456789ABCDEF"); }

// The 95 characters from space (32) to tilde (126), in code order.
QByteArray PrintableSet()
{
    QByteArray set;
    for (int c = 32; c <= 126; ++c)
        set.append(static_cast<char>(c));
    return set;
}

// Character 128 is accepted but 127 (DEL) is not.
QByteArray Code39FullSet() { return PrintableSet() + QByteArray(1, static_cast<char>(0x80)); }

// One symbology as written in the table. The catalogue calls charSet once per row when it is
// built; the other fields are copied into TBarCodeInfo, with the text fields converted to QString.
struct Row {
    const char* identifier;
    const char* name;
    const char* description;
    const char* sample;
    QByteArray (*charSet)();
    std::uint8_t family;
    std::uint16_t year;
    const char* country;
    bool supplements;
};

// Order is the ordinal of TTypBarCode.
const std::array<Row, SymbologyCount>& Rows()
{
    // All 32 rows must be written out: a row left off would be value-initialised with a null
    // charSet, which the catalogue calls. Capture-free lambdas act as charSet where a set serves
    // one row only; AbcCodabar's set is Codabar's 20 characters plus a space.
    static const std::array<Row, SymbologyCount> rows{{
        {"bcEan8", "EAN 8", "EAN 8 (2 or 5 digit supplement)", "1234567", Digits, 1, 1977, "EU", true},
        {"bcEan13", "EAN 13", "EAN 13 (2 or 5 digit supplement)", "9771210107001", Digits, 1, 1977, "EU", true},
        {"bcCodabar", "Codabar", "Codabar (Monarch, NW-7, USD-4, 2 of 7 code)", "A0123+-$/:68A", CodabarSet, 2, 1972,
         "", false},
        {"bcCode39Standard", "Code 39 Standard", "Code 39 Standard", "MORVA", Code39Set, 3, 1972, "", false},
        {"bcCode39Full", "Code 39 Extended", "Code 39 Extended", "Kestrin", Code39FullSet, 3, 1974, "", false},
        {"bcCode93Standard", "Code 93 Standard", "Code 93 Standard", "MORVA", Code93Set, 5, 1982, "", false},
        {"bcCode93Full", "Code 93 Extended", "Code 93 Extended", "Kestrin", PrintableSet, 1, 1974, "", false},
        {"bcCode128", "Code 128", "Code 128", "Kestrin", PrintableSet, 7, 1981, "", false},
        {"bcABCCodabar", "AbcCodabar", "AbcCodabar", "ABCCBA", [] { return CodabarSet() + ' '; }, 2, 1977, "",
         false},
        {"bc25Datalogic", "2/5 Datalogic", "2/5 Datalogic, Code25, 2 of 5", "123456", Digits, 9, 1968, "", false},
        {"bc25Interleaved", "2/5 Interleaved (ITF)", "Code25, 2 of 5, ITF", "123456", Digits, 9, 1972, "", false},
        {"bc25Matrix", "2/5 Matrix ", "Code25, 2/5 Matrix", "123456", Digits, 9, 1968, "", false},
        {"bc25Industrial", "2/5 Industrial", "Code25, 2/5 Industrial", "123456", Digits, 9, 1972, "", false},
        {"bc25IATA", "2/5 IATA", "Code25, 2/5 IATA", "123456", Digits, 9, 0, "", false},
        {"bc25Invert", "2/5 INVERT", "Code25, 2/5 INVERT", "123456", Digits, 9, 0, "", false},
        {"bcITF", "ITF", "ITF6, ITF14 (SSC14), ITF16", "0977121010700", Digits, 10, 0, "", false},
        {"bcISBN", "ISBN (Bookland)", "ISBN (International Standard Book Number)", "978-89-5674-316-9", Digits, 1, 0,
         "", true},
        {"bcISSN", "ISSN", "ISSN (International Standard Serial Number)", "1227-1160", Digits, 1, 0, "", true},
        {"bcISMN", "ISMN", "ISMN (International Standard Music Number)", "80-7226-102", Digits, 1, 0, "", true},
        {"bcUPCA", "UPC-A", "UPC-A (with or without supplements)", "01234567890", Digits, 1, 0, "", true},
        {"bcUPCE0", "UPC-E0", "UPC-E0 (with or without supplements)", "0123456", Digits, 1, 0, "", true},
        {"bcUPCE1", "UPC-E1", "UPC-E1 (with or without supplements)", "0123456", Digits, 1, 0, "", true},
        {"bcUPCShipping", "UPC-Shipping", "UPC-Shipping", "1234567890123", Digits, 10, 0, "", true},
        {"bcJAN8", "JAN8", "Japanese version of  EAN 8", "49123456", Digits, 1, 0, "", true},
        {"bcJAN13", "JAN13", "Japanese version of  EAN 13", "491234567890", Digits, 1, 0, "", true},
        {"bcMSIPlessey", "MSI/Plessey", "MSI/Plessey (Modified)", "", HexSet, 1, 0, "USA", false},
        {"bcPostNet", "PostNet", "PostNet (ZIP, ZIP+4, DPBC)", "123456789", HexSet, 1, 0, "USA", false},
        {"bcOPC", "OPC", "OPC (Optical Industry Association)", "1234567897", HexSet, 1, 0, "USA", false},
        {"bcEan128", "UCC/EAN 128", "UCC/EAN 128", "EAN 128", PrintableSet, 7, 0, "", false},
        {"bc25Coop", "2/5 Coop", "Code25, 2/5 Matrix", "123456", Digits, 11, 0, "", false},
        {"bcCode11", "Code 11", "Code 11 (USD-8)", "123456", [] { return QByteArrayLiteral("0123456789-"); }, 0, 0,
         "", false},
        {"bcPZN", "PZN", "Pharma-Zentral-Nummer", "123456", Digits, 3, 0, "", false},
    }};
    return rows;
}

// The records and their character tables, built on first use and constant
// from then on: encoding validates against them on every call.
struct Catalogue {
    // Both arrays are indexed by ordinal, like the rows.
    std::array<TBarCodeInfo, SymbologyCount> records;
    std::array<std::bitset<256>, SymbologyCount> charSets;

    Catalogue()
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Row& row = Rows().at(i);
            TBarCodeInfo& info = records.at(i);
            // Name, description and country are read as Latin-1; the sample goes in as raw bytes.
            info.Name = QString::fromLatin1(row.name);
            info.Description = QString::fromLatin1(row.description);
            info.Sample = QByteArray(row.sample);
            info.CharSet = row.charSet();
            info.Family = row.family;
            info.Year = row.year;
            info.Country = QString::fromLatin1(row.country);
            info.Supplements = row.supplements;
            // AutoCaption starts false for every record; no row carries a value for it.
            info.AutoCaption = false;
            // Each byte of the set turns its bit on, read as unsigned so that 0x80 in the Code 39
            // Extended set lands at bit 128 rather than at a negative index; a repeated character
            // sets the same bit again.
            for (const char c : info.CharSet)
                charSets.at(i).set(static_cast<unsigned char>(c));
        }
    }
};

const Catalogue& TheCatalogue()
{
    // The function-local static is built once, on the first call from any of the lookups, and C++
    // makes that initialisation thread-safe.
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

const TBarCodeInfo& BarCodeRecord(TTypBarCode typ)
{
    // at() throws std::out_of_range for an ordinal of 32 or more rather than reading past the
    // table.
    return TheCatalogue().records.at(static_cast<std::size_t>(typ));
}

bool InCharSet(TTypBarCode typ, char c)
{
    // Uses the same unsigned cast as the build, so a char holding 0x80, which is negative where
    // char is signed, tests bit 128.
    return TheCatalogue().charSets.at(static_cast<std::size_t>(typ))[static_cast<unsigned char>(c)];
}

TBarCodeInfo BarCodeInfo(TTypBarCode typ)
{
    // A copy: the caller owns the record and may change it.
    return BarCodeRecord(typ);
}

bool GetBarCodeInfo(int typ, TBarCodeInfo& info)
{
    // Only the low seven bits choose the symbology: 130 gives 2 (Codabar), while 127, or -1 which
    // masks to 127, fails the range check and leaves info untouched.
    const int ordinal = typ & 0x7F;
    if (ordinal >= SymbologyCount)
        return false;
    info = BarCodeInfo(static_cast<TTypBarCode>(ordinal));
    return true;
}

QStringList SymbologyNames(bool displayNames)
{
    QStringList names;
    names.reserve(SymbologyCount);
    // Names come in ordinal order, so an index into the list is the TTypBarCode value. Identifiers
    // spell the enumerators, for example bcEan8, and display names give text such as EAN 8.
    for (const Row& row : Rows())
        names.append(QString::fromLatin1(displayNames ? row.name : row.identifier));
    return names;
}
