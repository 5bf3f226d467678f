#pragma once

#include "conversion_source.h"

#include <QByteArray>

// A Paradox table (".db", versions 3 to 7) read by the header, the field
// descriptors and the chain of data blocks, as one table named by its entry;
// memos come from the ".mb" beside it. Encrypted tables are refused. Throws
// ConversionSourceError (reason only) for bytes it cannot read.
ConversionTable ReadParadoxTable(const QByteArray& table, const QByteArray& memos);

std::unique_ptr<ConversionSource> OpenParadoxSource(const QString& fileName);
