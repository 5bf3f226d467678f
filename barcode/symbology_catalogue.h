#pragma once

#include "barcode/symbology.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the program knows about one linear symbology. Sample and CharSet are
// code page 949 bytes, the form the encoders read, so that the character 128
// of the Code 39 full set is one byte as the data holds it.
struct TBarCodeInfo {
    QString Name;          // display name in the symbology list
    QString Description;
    QByteArray Sample;     // becomes the data whenever the symbology changes
    QByteArray CharSet;    // every byte the data may hold
    std::uint8_t Family = 0;
    std::uint16_t Year = 0;  // 0 when not known
    QString Country;       // at most 3 characters, empty when not known
    bool Supplements = false;  // EAN/UPC family: may carry a 2- or 5-digit add-on
    bool AutoCaption = false;  // initial automatic text of the upper caption

    bool operator==(const TBarCodeInfo&) const = default;
};

// The catalogue row of `typ`, a copy the caller may change.
TBarCodeInfo BarCodeInfo(TTypBarCode typ);
// The same row as the catalogue keeps it, built once for the program's run.
const TBarCodeInfo& BarCodeRecord(TTypBarCode typ);
// Whether `c` is in the CharSet of `typ`.
bool InCharSet(TTypBarCode typ, char c);

// Design files store the ordinal as a byte: only its low seven bits count,
// and a value above the last symbology leaves `info` untouched (returns false).
bool GetBarCodeInfo(int typ, TBarCodeInfo& info);

// One line per symbology in ordinal order, so a list index is the ordinal:
// the display names, or the enumeration identifiers ("bcEan8", ...).
QStringList SymbologyNames(bool displayNames);
