#include "data_schema.h"

#include "data_module.h"
#include "field_types.h"

#include "platform/abort.h"
#include "platform/sql_dialect.h"
#include "platform/sql_errors.h"
#include "platform/sql_names.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

// Renders each field with item and joins the results with ", ", so an empty list gives an empty
// string.
QString joinFields(const TmcFieldList& fields, QString (*item)(const TmcFieldInfo&))
{
    QStringList items;
    for (const TmcFieldInfo& field : fields)
        items.append(item(field));
    return items.join(QStringLiteral(", "));
}

QString bracketed(const TmcFieldInfo& field)
{
    // Square brackets keep a name with spaces or Korean letters as one identifier.
    return u'[' + field.Name + u']';
}

QString bracketedColumn(const TmcFieldInfo& field)
{
    return bracketed(field) + u' ' + SqlColumnType(field.SqlType, field.Size);
}

QString plainColumn(const TmcFieldInfo& field)
{
    // The name goes in as written, without brackets.
    return field.Name + u' ' + SqlColumnType(field.SqlType, field.Size);
}

// Looks up the connection without opening it, so it must already be open. Prepares the statement,
// binds the values by position in list order, then executes. A failed prepare or exec throws
// runtime_error carrying the connection's error text, so callers never receive a failed query.
QSqlQuery runQuery(const QString& connection, const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // A full disk, a quota or a file-size limit is named in Korean.
    if (!query.prepare(statement))
        throw std::runtime_error(platform::DatabaseErrorText(connection, query.lastError()).toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error(platform::DatabaseErrorText(connection, query.lastError()).toStdString());
    return query;
}

void createGroupTable(TfmDM& dm, const QString& connection)
{
    // The group table holds an auto-number key and a 30-character group name.
    dm.ExecuteSql(connection,
                  QStringLiteral("CREATE TABLE %1 (%2, %3)")
                      .arg(platform::QuoteSqlName(kGroupTable), platform::AutoNumberKeyDefinition(kGroupKey),
                           platform::ColumnDefinition({kGroupName, QStringLiteral("VARCHAR"), 30})));
}

// The member table: the bookkeeping columns, then the fields in order.
void createMemberTable(TfmDM& dm, const QString& connection, const TmcFieldList& fields)
{
    // The bookkeeping columns come first. The selection mark defaults to 0, and the group key may
    // not be null and must name a row of the group table, so that table has to exist already.
    QStringList columns = {
        platform::ColumnDefinition({kSelectionField, QStringLiteral("LOGICAL")}) + QStringLiteral(" DEFAULT 0"),
        platform::AutoNumberKeyDefinition(kMemberKey),
        platform::ColumnDefinition({kGroupKey, QStringLiteral("LONG")}) + QStringLiteral(" NOT NULL REFERENCES ") +
            platform::QuoteSqlName(kGroupTable) + u'(' + platform::QuoteSqlName(kGroupKey) + u')',
    };
    // The field columns follow in the order of the list.
    for (const TmcFieldInfo& field : fields)
        columns.append(platform::ColumnDefinition(ToSqlColumn(field)));
    dm.ExecuteSql(connection,
                  QStringLiteral("CREATE TABLE %1 (%2)").arg(platform::QuoteSqlName(kMemberTable), columns.join(u',')));
}

void createGroupIndex(TfmDM& dm, const QString& connection)
{
    // Indexes the member table's group-key column under the fixed name "A".
    dm.ExecuteSql(connection,
                  QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                      .arg(platform::QuoteSqlName(QStringLiteral("A")), platform::QuoteSqlName(kMemberTable),
                           platform::QuoteSqlName(kGroupKey)));
}

void createMemberTables(TfmDM& dm, const QString& connection, const TmcFieldList& fields)
{
    // The order is required: the member table references the group table, and the index needs the
    // member table.
    createGroupTable(dm, connection);
    createMemberTable(dm, connection, fields);
    createGroupIndex(dm, connection);
}

// A column of another database's first table: its field and its type.
struct SourceColumn {
    TmcFieldInfo field;
    // The type detected from the column's declaration; the field's SqlType and Size are derived
    // from it.
    DataFieldType type;
};

std::vector<SourceColumn> readSourceColumns(const QString& sourceConnection)
{
    const QStringList tables = platform::UserTableNames(QSqlDatabase::database(sourceConnection, false));
    // A database without user tables throws platform::Abort, and only the first table listed is
    // read.
    if (tables.isEmpty())
        throw platform::Abort();
    // Captures the first number after an opening parenthesis: "VARCHAR(40)" gives 40 and "CHAR( 8
    // )" gives 8. With no match the capture is empty and toInt gives 0.
    static const QRegularExpression sizePattern(QStringLiteral("\\(\\s*(\\d+)"));
    QSqlQuery query =
        runQuery(sourceConnection, QStringLiteral("PRAGMA table_info(%1)").arg(platform::QuoteSqlName(tables.first())));
    std::vector<SourceColumn> columns;
    while (query.next()) {
        const QString declaration = query.value(2).toString();
        SourceColumn column{{}, FieldTypeOfDeclaration(declaration)};
        column.field.Name = query.value(1).toString();
        // A column named like a bookkeeping column, in any letter case, gets a trailing
        // underscore. "선택" becomes "선택_", so it cannot clash with the columns the member table
        // adds itself.
        if (ReservedMemberFields().contains(column.field.Name, Qt::CaseInsensitive))
            column.field.Name += u'_';
        column.field.SqlType = SqlTypeName(column.type);
        if (column.type == DataFieldType::String)
            column.field.Size = sizePattern.match(declaration).captured(1).toInt();
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

const QStringList& ReservedMemberFields()
{
    // Built once on the first call, in the same order as the member table's leading columns.
    static const QStringList names{kSelectionField, kMemberKey, kGroupKey};
    return names;
}

QString FieldListColumns(const TmcFieldList& fields)
{
    return joinFields(fields, bracketedColumn);
}

QString FieldListNames(const TmcFieldList& fields)
{
    return joinFields(fields, bracketed);
}

TmcFieldList TemplateFields(const QString& catalogueConnection, const QString& templateName)
{
    // The template name is matched without case, and among templates sharing a name the lowest
    // sort order wins. Fields come in their own sort order. With no matching template the subquery
    // yields null, no row matches, and the list is empty.
    QSqlQuery query = runQuery(catalogueConnection,
                               QStringLiteral("SELECT f.FILD_NAME, f.DATA_TYPE, f.FILD_SIZE, f.PINT_NUMB, f.FILD_REQD, "
                                              "f.FILD_INDX FROM TA220 f WHERE f.TABL_NOXX = "
                                              "(SELECT t.TABL_NOXX FROM TA210 t WHERE lower(t.TABL_NAME) = lower(?) "
                                              "ORDER BY t.SORT_ORDR LIMIT 1) ORDER BY f.SORT_ORDR"),
                               {templateName});
    TmcFieldList fields;
    while (query.next()) {
        TmcFieldInfo field;
        field.Name = query.value(0).toString();
        field.SqlType = query.value(1).toString();
        field.Size = query.value(2).toInt();
        field.PintNumb = query.value(3).toInt();
        // Flags are stored as integers, and any nonzero value counts as set.
        field.Required = query.value(4).toInt() != 0;
        field.Indexed = query.value(5).toInt() != 0;
        fields.push_back(field);
    }
    return fields;
}

QString TemplateColumns(const QString& catalogueConnection, const QString& templateName)
{
    return joinFields(TemplateFields(catalogueConnection, templateName), plainColumn);
}

TmcFieldList SourceFields(const QString& sourceConnection)
{
    TmcFieldList fields;
    // Only the fields are kept; the detected types are dropped.
    for (const SourceColumn& column : readSourceColumns(sourceConnection))
        fields.push_back(column.field);
    return fields;
}

QString SourceColumns(const QString& sourceConnection)
{
    QStringList items;
    // The type text here comes from the detected type through FieldTypeToSqlType, not from
    // SqlColumnType as in FieldListColumns.
    for (const SourceColumn& column : readSourceColumns(sourceConnection))
        items.append(bracketed(column.field) + u' ' + FieldTypeToSqlType(column.type, column.field.Size));
    return items.join(QStringLiteral(", "));
}

void CreateAddressTables(TfmDM& dm, const QString& connection)
{
    // The fields are read from the catalogue connection TfmDM::connKestrin, not from the target.
    // An empty template is refused before any table is made.
    const TmcFieldList fields = TemplateFields(TfmDM::connKestrin, kAddressBookTemplate);
    if (fields.empty())
        throw std::runtime_error(
            QStringLiteral("카탈로그에 '%1' 필드 템플릿이 없습니다.").arg(kAddressBookTemplate).toStdString());
    createMemberTables(dm, connection, fields);
}

void CreateEasyDataTables(TfmDM& dm, const QString& connection, const TmcFieldList& fields)
{
    // Easy data first gets the marker table 구분, which has one 30-character column of the same
    // name.
    dm.ExecuteSql(connection,
                  QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(platform::QuoteSqlName(QStringLiteral("구분")),
                           platform::ColumnDefinition({QStringLiteral("구분"), QStringLiteral("VARCHAR"), 30})));
    createMemberTables(dm, connection, fields);
}

void CreateUserDataTables(TfmDM& dm, const QString& connection, const TmcFieldList& fields)
{
    createMemberTables(dm, connection, fields);
}

void CreateImportTables(TfmDM& dm, const QString& connection, const TmcFieldList& fieldMap)
{
    TmcFieldList fields;
    for (const TmcFieldInfo& field : fieldMap) {
        // Only ticked mapping entries pass. Each is renamed to its target name and keeps its type
        // and size, while its other members take their defaults.
        if (field.Selected)
            fields.push_back({field.TargetName, field.SqlType, field.Size});
    }
    // Unlike the other table sets, no group index is made here.
    createGroupTable(dm, connection);
    createMemberTable(dm, connection, fields);
}

void CreateTablesLikeSource(TfmDM& dm, const QString& sourceConnection, const QString& targetConnection)
{
    // The source is read first, so a source without tables aborts before the target is touched.
    createMemberTables(dm, targetConnection, SourceFields(sourceConnection));
}
