#pragma once

#include "conversion_source.h"

#include <QByteArray>

// Comma-separated text after RFC 4180: quoted fields may hold commas,
// doubled quotes and line breaks; lines end in CR LF or LF. The first line
// names the columns; every column is text of 255 characters, so that phone
// numbers and postal codes keep their leading zeros. Throws
// ConversionSourceError (with `reason` text only) for text that is not CSV,
// is not in one encoding (DecodeForeignTextFile) or has more columns than
// a data file takes.
ConversionTable ReadCsv(const QByteArray& bytes);

// A CSV file as a source of one table, "<entry>#csv".
std::unique_ptr<ConversionSource> OpenCsvSource(const QString& fileName);
