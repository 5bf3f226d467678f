#pragma once

#include <QString>

#include <stdexcept>

// What a data file is reached as, by its extension: a database of the
// system's own, or one of the foreign kinds that only a conversion reads.
enum class DataSourceKind { None, Database, Excel, DBase, Paradox, Html, Text };

struct DataSource {
    DataSourceKind kind = DataSourceKind::None;
    // The file itself for a database or a workbook; for the kinds that keep
    // one table per file, the file's folder with a trailing "/".
    QString path;
};

// The extension without its dot, at most three characters, in lower case
// ("list.XLSX" gives "xls").
QString DataFileExtension(const QString& fileName);

// "mdb" a database, "xls" a workbook, "dbf", "db", "htm" and "csv" the
// folder of such files; any other extension reaches nothing.
DataSource DataSourceFor(const QString& fileName);

// What a database file holds, told by its first bytes. An empty file is
// Unknown: it is no data file.
enum class DatabaseFileFormat { Sqlite, Jet, Unknown };
DatabaseFileFormat DetectDatabaseFormat(const QString& fileName);

// A data file that cannot be connected; the message says why, for the user.
class DataConnectionError : public std::runtime_error {
public:
    explicit DataConnectionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
