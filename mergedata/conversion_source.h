#pragma once

#include "field_types.h"

#include "platform/dataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// One column of a table that a conversion reads: its name as the new data
// file will have it, and its type as a data field.
struct ConversionColumn {
    QString Name;
    DataFieldType Type = DataFieldType::String;
    int Size = 0;  // characters, for text
};

// A whole table of a conversion's source: its columns and its rows, each
// row one value per column in column order (a null QVariant for no value).
struct ConversionTable {
    std::vector<ConversionColumn> Columns;
    std::vector<QVariantList> Rows;

    int ColumnIndex(const QString& name) const;  // -1 when there is none
};

// A file that is not read: the message names the file and says why.
class ConversionSourceError : public std::runtime_error {
public:
    explicit ConversionSourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The most columns a table can bring into a data file: as many as every
// window that shows the members can hold. Each reads the member table
// through a data set, and the member table's three bookkeeping columns
// come first.
constexpr int kMostImportedColumns = platform::DataSet::kMostTableColumns - 3;

// Refuses a table with more columns than that, naming both counts
// (ConversionSourceError, reason only).
void CheckColumnCount(const ConversionTable& table);

// Everything a conversion reads, whatever the file: tables in order, each
// with typed columns and rows. Readers throw ConversionSourceError for a
// file or table they cannot read.
class ConversionSource {
public:
    virtual ~ConversionSource() = default;
    virtual QStringList TableNames() const = 0;
    // The table with its column names made fit for the new data file;
    // throws ConversionSourceError for one with too many columns.
    ConversionTable Table(const QString& name);

protected:
    virtual ConversionTable ReadTable(const QString& name) = 0;
};

// Column names as statements may carry them: an empty name becomes "F" and
// its position from 1; characters the statements' name check refuses are
// dropped; a name met before, in any letter case, gets a number.
QStringList FitColumnNames(const QStringList& names);

// The reader for a file by its kind (an ".mdb" by its first bytes), opened
// and checked; throws ConversionSourceError when it cannot be read. A
// SQLite file is read through its connection instead.
std::unique_ptr<ConversionSource> OpenConversionSource(const QString& fileName);

// A SQLite database on a named connection: its tables in the schema's order.
std::unique_ptr<ConversionSource> SqliteConversionSource(const QString& connection);

// The file's message for a reason: "'name' 파일을 읽을 수 없습니다. reason".
QString UnreadableFileMessage(const QString& fileName, const QString& reason);

// The table entry of a file that holds one table: its name without folder,
// cut before its first dot ("my.list.csv" gives "my").
QString FileEntryName(const QString& fileName);

// Text of a foreign file: UTF-8 when it begins with a byte-order mark or is
// valid UTF-8, else code page 949.
QString DecodeForeignText(const QByteArray& bytes);

// Tables read whole beforehand, in their order (names compared without case).
using NamedConversionTables = std::vector<std::pair<QString, ConversionTable>>;
std::unique_ptr<ConversionSource> MemoryConversionSource(NamedConversionTables tables);

// The tables `read` finds in the whole of a file's bytes; a file that cannot
// be opened, or that `read` refuses with ConversionSourceError, throws
// ConversionSourceError with the file's message.
std::unique_ptr<ConversionSource> WholeFileConversionSource(
    const QString& fileName, const std::function<NamedConversionTables(const QByteArray&)>& read);

// The bytes of the file beside `fileName` with its base name and `extension`
// (".dbt"), whatever the case of that name; nothing when there is none, and
// empty when it cannot be opened.
std::optional<QByteArray> CompanionFileBytes(const QString& fileName, const QString& extension);
