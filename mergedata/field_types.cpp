#include "field_types.h"

#include "platform/sql_dialect.h"
#include "platform/sql_names.h"

#include <QSqlQuery>

namespace {

struct TypeCaption {
    const char16_t* caption;
    const char16_t* sqlType;
    int index;  // in the field-type boxes, 255 for none
};

// The type captions; the boxes list the first seven.
constexpr TypeCaption typeCaptions[] = {
    {u"문자열", u"VARCHAR", 0},     {u"정수", u"LONG", 1},
    {u"실수", u"DOUBLE", 2},        {u"통화", u"CURRENCY", 3},
    {u"날짜/시간", u"DATETIME", 4}, {u"메모", u"MEMO", 5},
    {u"예/아니오", u"LOGICAL", 6},  {u"일련번호", u"AUTOINCREMENT", 255},
    {u"이진수", u"BINARY", 255},    {u"OLE 개체", u"OLEOBJECT", 255},
};

// Entries with this index are known to CaptionToSqlType and SqlTypeToIndex but are left out of
// FieldTypeCaptions.
constexpr int noIndex = 255;

struct TypeName {
    DataFieldType type;
    const char16_t* sqlType;
};

// The SQL type name of each field type; a date and a time are date-times.
constexpr TypeName typeNames[] = {
    {DataFieldType::String, u"VARCHAR"}, {DataFieldType::Integer, u"LONG"},      {DataFieldType::Boolean, u"LOGICAL"},
    {DataFieldType::Float, u"DOUBLE"},   {DataFieldType::Currency, u"CURRENCY"}, {DataFieldType::Date, u"DATETIME"},
    {DataFieldType::Time, u"DATETIME"},  {DataFieldType::DateTime, u"DATETIME"}, {DataFieldType::Memo, u"MEMO"},
};

}  // namespace

const QStringList& FieldTypeCaptions()
{
    // The list is built once, on the first call, from entries with a real index in table order;
    // that order must match the index values for SqlTypeToIndex to pick the right item.
    static const QStringList captions = [] {
        QStringList list;
        for (const TypeCaption& entry : typeCaptions) {
            if (entry.index != noIndex)
                list.append(QString::fromUtf16(entry.caption));
        }
        return list;
    }();
    return captions;
}

QString CaptionToSqlType(const QString& caption)
{
    for (const TypeCaption& entry : typeCaptions) {
        if (caption == QStringView(entry.caption))
            return QString::fromUtf16(entry.sqlType);
    }
    return {};
}

int SqlTypeToIndex(const QString& sqlType)
{
    for (const TypeCaption& entry : typeCaptions) {
        if (sqlType == QStringView(entry.sqlType))
            return entry.index;
    }
    return noIndex;
}

QString SqlColumnType(const QString& sqlType, int size)
{
    if (sqlType == u"VARCHAR")
        return QStringLiteral("VARCHAR(%1)").arg(size);
    return sqlType;
}

QString SqlTypeName(DataFieldType type)
{
    for (const TypeName& entry : typeNames) {
        if (entry.type == type)
            return QString::fromUtf16(entry.sqlType);
    }
    return {};
}

QString FieldTypeToSqlType(DataFieldType type, int size)
{
    // Size 0 gives plain VARCHAR rather than VARCHAR(0); other types ignore the size, and Other
    // gives empty text.
    if (type == DataFieldType::String && size == 0)
        return QStringLiteral("VARCHAR");
    return SqlColumnType(SqlTypeName(type), size);
}

DataFieldType FieldTypeOfDeclaration(const QString& declaration)
{
    // Only the part before '(' counts, trimmed and upper-cased: "varchar(50)" gives VARCHAR.
    const QString type = declaration.section(u'(', 0, 0).trimmed().toUpper();
    if (type.isEmpty())
        return DataFieldType::Other;
    // What the data files' own tables declare, as the dialect wrote it.
    for (const TypeName& entry : typeNames) {
        const QString sqlType = QString::fromUtf16(entry.sqlType);
        // Each name is compared with what platform::SqliteColumnType writes for it at size 0.
        // DATETIME is skipped because three field types share it, and the DATE, TIME and DATETIME
        // tests below tell them apart.
        if (sqlType != u"DATETIME" && type == platform::SqliteColumnType(sqlType, 0).toUpper())
            return entry.type;
    }
    if (type == u"DATE")
        return DataFieldType::Date;
    if (type == u"TIME")
        return DataFieldType::Time;
    if (type.contains(u"DATETIME") || type.contains(u"TIMESTAMP"))
        return DataFieldType::DateTime;
    if (type.contains(u"BOOL") || type == u"LOGICAL" || type == u"BIT")
        return DataFieldType::Boolean;
    if (type == u"CURRENCY" || type == u"MONEY")
        return DataFieldType::Currency;
    // SQLite's own rules, in its order.
    if (type.contains(u"INT") || type == u"LONG")
        return DataFieldType::Integer;
    // A name the loop did not claim is Integer as soon as it holds INT, before any later test, so
    // "FLOATING POINT" ends as Integer.
    if (type.contains(u"CHAR"))
        return DataFieldType::String;
    if (type.contains(u"CLOB") || type.contains(u"TEXT") || type == u"MEMO")
        return DataFieldType::Memo;
    if (type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB") || type.contains(u"NUMERIC") ||
        type.contains(u"DECIMAL"))
        return DataFieldType::Float;
    return DataFieldType::Other;
}

QHash<QString, DataFieldType> DeclaredFieldTypes(const QSqlDatabase& database, const QString& table)
{
    QHash<QString, DataFieldType> types;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(platform::QuoteSqlName(table))))
        return types;
    while (query.next())
        types.insert(query.value(1).toString().toLower(), FieldTypeOfDeclaration(query.value(2).toString()));
    return types;
}
