#pragma once

#include "conversion_source.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A Paradox table (".db", versions 3 to 7) read by the header, the field
// descriptors and the chain of data blocks, as one table named by its entry;
// memos too long for their field come from the ".mb" beside it, `memos`
// (nothing: there is no such file, and a table with such a memo is refused
// naming `memoFileName`). Encrypted tables are refused. Throws
// ConversionSourceError (reason only) for bytes it cannot read.
ConversionTable ReadParadoxTable(const QByteArray& table, const std::optional<QByteArray>& memos,
                                 const QString& memoFileName);

std::unique_ptr<ConversionSource> OpenParadoxSource(const QString& fileName);
