#pragma once

#include "conversion_source.h"

#include <QByteArray>

// The tables of an HTML page, parsed with the network off: each <table> is
// one, named by its caption or else "Table" and its number from 1; its first
// row names the columns and every column is text of 255 characters. A page
// is decoded in the charset it declares, else as a foreign text file is
// (DecodeForeignTextFile). Throws ConversionSourceError (reason only) when
// the bytes are no HTML at all, a line does not fit the page's encoding or
// every table has more columns than a data file takes.
NamedConversionTables ReadHtmlTables(const QByteArray& bytes);

std::unique_ptr<ConversionSource> OpenHtmlSource(const QString& fileName);
