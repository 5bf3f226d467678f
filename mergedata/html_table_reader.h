#pragma once

#include "conversion_source.h"

#include <QByteArray>

// The tables of an HTML page, parsed with the network off: each <table> is
// one, named by its caption or else "Table" and its number from 1; its first
// row names the columns and every column is text of 255 characters. A page
// that declares no charset is decoded as foreign text is. Throws
// ConversionSourceError (reason only) when the bytes are no HTML at all.
NamedConversionTables ReadHtmlTables(const QByteArray& bytes);

std::unique_ptr<ConversionSource> OpenHtmlSource(const QString& fileName);
