#pragma once

#include "platform/sql_dialect.h"

#include <QString>

#include <vector>

// The definition of one data-file field, as the data-file wizard, the
// structure editor and the import mapping build it. Statements use only
// Name (TargetName for an import), SqlType and Size.
struct TmcFieldInfo {
    QString Name;        // field name (for an import: the source column's name)
    QString SqlType;     // type name without size: "VARCHAR", "LONG", "DOUBLE", "CURRENCY", "DATETIME", "MEMO", ...
    int Size = 0;        // for "VARCHAR" the number of characters
    int PintNumb = 0;    // carried along from the catalogue template
    bool Required = false;
    bool Indexed = false;
    QString TargetName{};  // column name in the new member table (import mapping)
    bool Selected = false;
};

// An ordered list of field definitions, held by value.
using TmcFieldList = std::vector<TmcFieldInfo>;

// The field as a column of the statements.
inline platform::SqlColumn ToSqlColumn(const TmcFieldInfo& field)
{
    return {field.Name, field.SqlType, field.Size};
}
