#pragma once

#include "barcode/module_pattern.h"
#include "barcode/symbology.h"

#include <QByteArray>
#include <QList>

// Encoders of the linear symbologies outside the EAN/UPC family. Data is in
// code page 949 bytes and has passed the set check of its symbology; an
// encoder still refuses data it cannot represent by returning an empty
// pattern (no modules, no text positions), so a bad symbol is never drawn.
// Unless said otherwise P1 is the first module after the start pattern and
// P2 the last module before the stop pattern.

// Codabar: the data's own start and stop characters (A-D) are used, A where
// the data has none. With autoCheckDigit the check character goes just
// before the stop character.
ModulePattern EncodeCodabar(const QByteArray& data, bool autoCheckDigit);
// Codabar characters side by side, no start or stop added; a blank gives a
// twelve-module gap. P1 = 1, P2 = length - 1.
ModulePattern EncodeAbcCodabar(const QByteArray& data);
ModulePattern EncodeCode39(const QByteArray& data);
// Full ASCII: bytes 0-127 through the two-character sequences; bytes of 128
// and above are refused (empty pattern).
ModulePattern EncodeCode39Full(const QByteArray& data);
// Code 93 always carries both check characters C and K.
ModulePattern EncodeCode93(const QByteArray& data);
ModulePattern EncodeCode93Full(const QByteArray& data);
// symbology is bcCode128 or bcEan128; the check value is always present.
ModulePattern EncodeCode128(const QByteArray& data, TTypBarCode symbology);
// symbology is one of bc25Datalogic, bc25Matrix, bc25Industrial, bc25IATA,
// bc25Invert, bc25Coop; any non-digit gives an empty pattern.
ModulePattern Encode2of5(const QByteArray& data, TTypBarCode symbology);
// Digits in pairs; an unpaired last digit is left out, fewer than two digits
// or a non-digit give an empty pattern.
ModulePattern EncodeInterleaved(const QByteArray& data);
// Normalised UPC-Shipping data: 14 digits, optionally a blank and the
// supplement digits from character 16 on. P5 marks the supplement's digits.
ModulePattern EncodeUpcShipping(const QByteArray& data);
ModulePattern EncodeMsi(const QByteArray& data);
// Short and tall bars only; no text positions.
ModulePattern EncodePostNet(const QByteArray& data);
// Code 11 always carries the check characters C and K.
ModulePattern EncodeCode11(const QByteArray& data);
// Normalised PZN data (seven characters): Code 39 of "-" and the data.
ModulePattern EncodePzn(const QByteArray& data);

// Check characters. Each returns 0 when the data holds a character outside
// the symbology's set.
// Codabar: over all characters given, start and stop included; the value
// that brings the sum of values to a multiple of 16.
char CodabarCheckChar(const QByteArray& data);
// Code 93 check C (maxWeight 20) or K (maxWeight 15) over symbol
// characters of the 47-character set, the shift symbols written as
// '&' ($), '"' (%), '(' (/) and ')' (+).
char Code93CheckChar(const QByteArray& symbols, int maxWeight);
// (start value + sum of position x value) mod 103.
int Code128CheckValue(int startValue, const QList<int>& values);
// Code 11 check C (maxWeight 10) or K (maxWeight 9).
char Code11CheckChar(const QByteArray& data, int maxWeight);
// Modulo 10 (Luhn) from the right; the letters A-F count with their
// hexadecimal values, the way the encoder writes them.
char MsiCheckDigit(const QByteArray& data);
char OpcCheckDigit(const QByteArray& data);
// The remainder 10 gives ':', which the set check refuses.
char PznCheckDigit(const QByteArray& data);

// Normalisation: completes or corrects the check digit in place.
QByteArray NormalizeItf(QByteArray data);
QByteArray NormalizeUpcShipping(QByteArray data);
QByteArray NormalizeOpc(QByteArray data);
QByteArray NormalizePzn(QByteArray data);
