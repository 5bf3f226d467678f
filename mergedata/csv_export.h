#pragma once

#include <QList>
#include <QString>

namespace platform {
class DataSet;
}

// How a grid's values go into a CSV file, as the grid shows them
// (FieldValueText). The plain data grid writes them so; the record grid trims
// them, turns CR LF line breaks into blanks and writes an empty value as one
// blank.
enum class CsvValueRule { AsStored, Tidied };

// One column of a grid: its heading and the field it shows (none: the
// column writes nothing between its commas).
struct CsvColumn {
    QString heading;
    QString fieldName;
};

// What the export reads from a grid: its data set, its columns in order and
// how it shows values.
struct CsvGrid {
    platform::DataSet* dataSet = nullptr;
    QList<CsvColumn> columns;
    CsvValueRule rule = CsvValueRule::AsStored;
};

// While the text holds a line feed, its first carriage return is dropped and
// its first line feed becomes one blank.
QString FlattenLineBreaks(QString text);

// Writes every record of the grid's data set, in its current filter and
// order, one CR LF line each, in code page 949, after a heading line when
// asked. Text values are quoted with their double quotes doubled, so any
// CSV reader gets them back whole. The data set returns to its record and
// its listeners hear of the walk once. The file is replaced only when all of
// it was written (through an AtomicFile); otherwise it is left as it was and
// std::runtime_error says why in Korean (a full disk named as such).
// Returns how many values held characters code page 949 cannot represent,
// which the file shows as "?".
int WriteGridCsv(const CsvGrid& grid, const QString& fileName, bool withHeader);
