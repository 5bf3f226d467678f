#pragma once

#include "conversion_source.h"

// An Excel workbook in the binary format (".xls") through freexl. Its tables
// are the worksheets as "<name>$"; the first row names the columns, and a
// column is typed from all its cells: numbers DOUBLE, dates DATETIME, text or
// any mix text of 255 characters, so that no value is dropped. A workbook in
// the newer zipped format is refused with a message saying how to save it.
std::unique_ptr<ConversionSource> OpenXlsSource(const QString& fileName);
