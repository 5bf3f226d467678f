#pragma once

#include "conversion_source.h"

#include <QByteArray>

// The text of one memo in a ".dbt" file, by its block number: the dBase IV
// layout (a block that starts FF FF 08 00 and gives its length, blocks of
// the size the header names) or the dBase III one (512-byte blocks, the text
// ending at the first 1A byte). Empty for block 0 or one outside the file.
QByteArray ReadDbtMemo(const QByteArray& dbt, qint64 block);

// A dBase table (".dbf") through shapelib, as one table named by its entry.
// Deleted records are skipped; text is code page 949 unless the table's code
// page says UTF-8; memo columns are read from the ".dbt" beside it.
std::unique_ptr<ConversionSource> OpenDbfSource(const QString& fileName);
