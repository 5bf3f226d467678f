#pragma once

#include "barcode/module_pattern.h"
#include "barcode/symbology.h"

#include <QByteArray>

// The EAN/UPC family (EAN 8, EAN 13, JAN8, JAN13, UPC-A, UPC-E0, UPC-E1 and
// the ISBN, ISSN and ISMN forms drawn as EAN 13) with its 2- and 5-digit
// supplements. Data are code page 949 bytes; this family uses digits,
// hyphens (ISBN, ISSN, ISMN) and one blank before a supplement.

// Check digits, each one character. The EAN forms treat a non-digit as 0.
char EanCheckDigit13(const QByteArray& digits);  // weights 1, 3, 1, ... from the left
char EanCheckDigit8(const QByteArray& digits);   // weights 3, 1, 3, ... from the left
char IsbnCheckDigit(const QByteArray& data);     // ISBN and ISMN: hyphens ignored, '0'..'9' or 'X'
char IssnCheckDigit(const QByteArray& data);     // hyphens ignored, '0'..'9' or 'X'

// The 11-digit UPC-A form of a UPC-E number: number system digit, then the
// six data digits zero-expanded by the last one. Empty when fewer than 7.
QByteArray ExpandUpcE(const QByteArray& data);

// The data as the family stores it: missing check digits added or wrong ones
// replaced, UPC-E given its number system digit, ISSN given its issue digits.
// Other symbologies come back unchanged.
QByteArray NormalizeEanUpcData(const QByteArray& data, TTypBarCode typ);

// ISBN, ISSN, ISMN and JAN13 data (normalised) as EAN 13 digits, keeping a
// blank and supplement that follow.
QByteArray ToEan13(const QByteArray& data, TTypBarCode typ);

// Encoders on normalised data. Too short data or a non-digit in the main
// number gives an empty pattern. With `showLabels`, EAN 13 and UPC leave
// room for the digits printed outside the guards (eight blanks in front,
// positions moved on by 8).
ModulePattern EncodeEan8(const QByteArray& data);
ModulePattern EncodeEan13(const QByteArray& data, bool showLabels);
ModulePattern EncodeUpcA(const QByteArray& data, bool showLabels);
// `typ` is bcUPCE0 or bcUPCE1 and picks the number system of the parities.
ModulePattern EncodeUpcE(const QByteArray& data, TTypBarCode typ, bool showLabels);

// The add-on to append to a main pattern of `offset` modules: seven blanks,
// the marker 'X', the add-on guard and 2 or 5 digits (other lengths: no
// digits). P5 is the marker's module.
ModulePattern EncodeSupplement(const QByteArray& digits, int offset);

// The family's encoder for `typ` (normalised data); empty for other
// symbologies.
ModulePattern EncodeEanUpc(TTypBarCode typ, const QByteArray& data, bool showLabels);
