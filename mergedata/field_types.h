#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// The three ways the data side names a field's type: the engine's SQL type
// names of field lists and catalogue templates ("VARCHAR", "LONG", ...), the
// Korean captions of the field-type boxes, and the type of a field of an
// open table.

// The types a field of an open table can have, as far as the type names
// tell them apart: every integer kind (small, long, bytes, auto-number) is
// one integer.
enum class DataFieldType { String, Integer, Boolean, Float, Currency, Date, Time, DateTime, Memo, Other };

// The captions of the field-type boxes, in the order the boxes list them:
// "문자열", "정수", "실수", "통화", "날짜/시간", "메모", "예/아니오".
const QStringList& FieldTypeCaptions();

// SQL type name of a caption, empty for any other text (compared exactly).
QString CaptionToSqlType(const QString& caption);
// Position of a SQL type name in the caption list; 255 for a name the list
// does not hold (compared exactly, case matters), so the box shows none.
int SqlTypeToIndex(const QString& sqlType);
// The type name, with the size in parentheses for exactly "VARCHAR".
QString SqlColumnType(const QString& sqlType, int size);

// SQL type text of an open table's field: "VARCHAR(size)" (plain "VARCHAR"
// for size 0), "LONG", "LOGICAL", ...; empty for a type without one.
QString FieldTypeToSqlType(DataFieldType type, int size);
// The SQL type name of a field type without its size; empty for Other.
QString SqlTypeName(DataFieldType type);

// The type of a column as SQLite declares it: the data files' own
// declarations first, then SQLite's rules for the type names of other
// files. A column without a declared type is Other.
DataFieldType FieldTypeOfDeclaration(const QString& declaration);

// The types of a table's columns as declared (FieldTypeOfDeclaration), by
// lower-case name; empty when the table cannot be read.
QHash<QString, DataFieldType> DeclaredFieldTypes(const QSqlDatabase& database, const QString& table);
