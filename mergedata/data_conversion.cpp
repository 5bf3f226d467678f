/*
 * Copies tables read from a ConversionSource into a target SQLite connection, as group rows and
 * member rows. ConversionTables picks which source tables a mode uses. ConversionJob::Load reads
 * them all into memory and counts the rows for progress. First and Run only look at what Load
 * kept, so Load must come first. Run chooses one of four copy modes. Each mode first creates the
 * target tables through the schema functions, then inserts each group through a prepared Insert
 * and its members under the key that insert returns.
 */
#include "data_conversion.h"

#include "data_module.h"
#include "data_schema.h"

#include "platform/sql_errors.h"
#include "platform/sql_names.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Names both a table and its one column; when a source holds this table, an original data file is
// rebuilt with the easy tables.
const QString easyMarkerTable = QStringLiteral("구분");

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(platform::QuoteSqlName(name));
    return quoted.join(QStringLiteral(", "));
}

// Why a statement on the target failed, in Korean: a full disk, a quota or
// a file-size limit named as such.
[[noreturn]] void throwSqlFailure(const QString& connection, const QSqlError& error)
{
    throw std::runtime_error(platform::DatabaseErrorText(connection, error).toStdString());
}

// An insert into a target table, prepared once and run per row.
class Insert {
public:
    // One "?" per column, so three columns prepare VALUES (?,?,?). A failed prepare throws before
    // any row is run.
    Insert(const QString& connection, const QString& table, const QStringList& columns)
        : connection_(connection), query_(QSqlDatabase::database(connection, false))
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        const QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(platform::QuoteSqlName(table), quotedList(columns), marks.join(u','));
        if (!query_.prepare(statement))
            throwSqlFailure(connection_, query_.lastError());
    }

    // Runs the insert and answers the new row's key.
    QVariant Run(const QVariantList& values)
    {
        // Values bind by position and must match the columns given to the constructor, in the same
        // order.
        for (int i = 0; i < values.size(); ++i)
            query_.bindValue(i, stored(values[i]));
        if (!query_.exec())
            throwSqlFailure(connection_, query_.lastError());
        // For a group insert this key becomes the group key given to each of that group's members.
        return query_.lastInsertId();
    }

private:
    // Dates and times are kept as ISO text, as typed values are.
    static QVariant stored(const QVariant& value)
    {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        if (value.typeId() == QMetaType::QTime)
            return value.toTime().toString(QStringLiteral("HH:mm:ss"));
        return value;
    }

    QString connection_;
    QSqlQuery query_;
};

// The data columns of the target's member table, behind the reserved ones.
QStringList memberDataColumns(const QString& connection)
{
    // Column 1 of each table_info row is the column's name. The names keep the table's declared
    // order, with the reserved member fields left out.
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(platform::QuoteSqlName(kMemberTable))))
        throwSqlFailure(connection, query.lastError());
    QStringList names;
    while (query.next()) {
        const QString name = query.value(1).toString();
        if (!ReservedMemberFields().contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

TmcFieldInfo fieldOf(const ConversionColumn& column)
{
    // A type of Other is stored as a string. A string gets a size of at least 1, so size 0 becomes
    // 1, and every other type gets size 0.
    const DataFieldType type = column.Type == DataFieldType::Other ? DataFieldType::String : column.Type;
    return {column.Name, SqlTypeName(type), type == DataFieldType::String ? std::max(column.Size, 1) : 0};
}

[[noreturn]] void throwMissingField(const QString& name)
{
    throw std::runtime_error(QStringLiteral("'%1' 필드가 없습니다.").arg(name).toStdString());
}

QVariant columnValue(const ConversionTable& table, const QVariantList& row, const QString& name)
{
    // Throws by name for a column the table lacks. The row is taken to be as wide as the table's
    // columns.
    const int index = table.ColumnIndex(name);
    if (index < 0)
        throwMissingField(name);
    return row[index];
}

// Named columns of a table, looked up once for all of its rows.
class ColumnPicker {
public:
    // A missing column is kept as -1 and only throws in Values, so a table with no rows never
    // throws for it.
    ColumnPicker(const ConversionTable& table, const QStringList& names) : names_(names)
    {
        for (const QString& name : names)
            indexes_.push_back(table.ColumnIndex(name));
    }

    // The row's values of the columns in their order; throws for a column
    // the table lacks.
    QVariantList Values(const QVariantList& row) const
    {
        QVariantList values;
        values.reserve(names_.size());
        for (qsizetype i = 0; i < names_.size(); ++i) {
            if (indexes_[std::size_t(i)] < 0)
                throwMissingField(names_[i]);
            values.append(row[indexes_[std::size_t(i)]]);
        }
        return values;
    }

private:
    QStringList names_;
    std::vector<int> indexes_;
};

}  // namespace

QString GroupNameOfTable(const QString& extension, const QString& table)
{
    // Example: the xls table "Sheet1$" gives "Sheet1", and the csv table "list#csv" gives "list".
    // An empty xls name stays empty.
    if (extension == u"xls")
        return table.chopped(table.isEmpty() ? 0 : 1);
    if (extension == u"csv")
        return table.section(u'#', 0, 0);
    return table;
}

QStringList ConversionTables(ConversionMode mode, const ConversionSource& source)
{
    // Every mode except OriginalDataFile takes all the source's tables. OriginalDataFile always
    // takes the group table, then the member table, and adds the marker table only if the source
    // has it, whatever its case.
    const QStringList names = source.TableNames();
    if (mode != ConversionMode::OriginalDataFile)
        return names;
    QStringList tables{kGroupTable, kMemberTable};
    if (names.contains(easyMarkerTable, Qt::CaseInsensitive))
        tables.append(easyMarkerTable);
    return tables;
}

ConversionJob::ConversionJob(TfmDM& dm, ConversionSource& source, ConversionMode mode, const QString& extension,
                             QStringList tables, const TmcFieldList* fieldMap)
    : dm_(dm), source_(source), mode_(mode), extension_(extension), tables_(std::move(tables)), fieldMap_(fieldMap)
{
}

void ConversionJob::Load()
{
    // Only member rows count toward an original data file's total, because in that mode progress
    // steps once per member and never per group row.
    loaded_.clear();
    total_ = 0;
    for (const QString& name : tables_) {
        loaded_.emplace_back(name, source_.Table(name));
        if (mode_ != ConversionMode::OriginalDataFile || name == kMemberTable)
            total_ += int(loaded_.back().second.Rows.size());
    }
}

const ConversionTable& ConversionJob::table(const QString& name) const
{
    // Case-insensitive lookup over what Load kept; it throws for any table not loaded.
    for (const auto& entry : loaded_) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    throw std::runtime_error(QStringLiteral("'%1' 테이블이 없습니다.").arg(name).toStdString());
}

std::pair<QString, int> ConversionJob::First() const
{
    // Returns an empty name and zero when nothing is loaded or an original data file has no
    // groups. Otherwise it gives the first group's name and the number of member rows carrying
    // that group's key. The count is zero when the member table has no group-key column.
    if (loaded_.empty())
        return {};
    if (mode_ == ConversionMode::OriginalDataFile) {
        const ConversionTable& groups = table(kGroupTable);
        const ConversionTable& members = table(kMemberTable);
        if (groups.Rows.empty())
            return {};
        const QVariant key = columnValue(groups, groups.Rows.front(), kGroupKey);
        const int groupIndex = members.ColumnIndex(kGroupKey);
        const int count = int(std::count_if(members.Rows.begin(), members.Rows.end(), [&](const QVariantList& row) {
            return groupIndex >= 0 && row[groupIndex] == key;
        }));
        return {columnValue(groups, groups.Rows.front(), kGroupName).toString(), count};
    }
    return {GroupNameOfTable(extension_, loaded_.front().first), int(loaded_.front().second.Rows.size())};
}

void ConversionJob::Run(const QString& targetConnection, ConversionProgress& progress)
{
    // Every mode returns from here; a value outside the four cases does nothing.
    switch (mode_) {
    case ConversionMode::OldAddressBook:
        return runOldAddressBook(targetConnection, progress);
    case ConversionMode::ForeignDatabase:
        return runForeignDatabase(targetConnection, progress);
    case ConversionMode::Import:
        return runImport(targetConnection, progress);
    case ConversionMode::OriginalDataFile:
        return runOriginalDataFile(targetConnection, progress);
    }
}

// Makes one group per source table, named by the table's own name. Members take the target's data
// columns by name from the source, each non-null value stored as text, with the selection flag
// false.
void ConversionJob::runOldAddressBook(const QString& target, ConversionProgress& progress)
{
    ::CreateAddressTables(dm_, target);
    // Each of these target columns must exist in every source table that has rows, or ColumnPicker
    // throws.
    const QStringList fields = memberDataColumns(target);
    Insert groups(target, kGroupTable, {kGroupName});
    Insert members(target, kMemberTable, QStringList{kSelectionField, kGroupKey} + fields);
    for (const auto& [name, source] : loaded_) {
        progress.StartTable(name, int(source.Rows.size()));
        const QVariant group = groups.Run({name});
        const ColumnPicker picker(source, fields);
        for (const QVariantList& row : source.Rows) {
            progress.Step();
            QVariantList values{false, group};
            for (const QVariant& value : picker.Values(row))
                values.append(value.isNull() ? QVariant() : QVariant(value.toString()));
            members.Run(values);
        }
    }
}

// The member schema comes from the first table's columns. A name matching a reserved field gets a
// '_' appended, so a column named like the group key becomes that name plus '_'.
void ConversionJob::runForeignDatabase(const QString& target, ConversionProgress& progress)
{
    if (loaded_.empty())
        return;
    TmcFieldList fields;
    for (const ConversionColumn& column : loaded_.front().second.Columns) {
        TmcFieldInfo field = fieldOf(column);
        if (ReservedMemberFields().contains(field.Name, Qt::CaseInsensitive))
            field.Name += u'_';
        fields.push_back(field);
    }
    ::CreateUserDataTables(dm_, target, fields);
    // Read back from the target so that the inserted names are exactly those the created table
    // holds.
    const QStringList columns = memberDataColumns(target);
    Insert groups(target, kGroupTable, {kGroupName});
    Insert members(target, kMemberTable, QStringList{kSelectionField, kGroupKey} + columns);
    for (const auto& [name, source] : loaded_) {
        progress.StartTable(GroupNameOfTable(extension_, name), int(source.Rows.size()));
        const QVariant group = groups.Run({name});
        for (const QVariantList& row : source.Rows) {
            progress.Step();
            // Columns go by position; a wider table has no place for the rest.
            if (row.size() > columns.size())
                throw std::runtime_error(
                    QStringLiteral("'%1' 테이블의 필드가 첫 테이블보다 많습니다.").arg(name).toStdString());
            QVariantList values{false, group};
            values.append(row);
            // Example: with five data columns, a three-field row gives 2 + 3 values and gets two
            // nulls, reaching 7.
            while (values.size() < columns.size() + 2)
                values.append(QVariant());
            members.Run(values);
        }
    }
}

// Copies only the field map's Selected entries, in map order: each is read from the source by Name
// and written to the target as TargetName. Groups are named through GroupNameOfTable.
void ConversionJob::runImport(const QString& target, ConversionProgress& progress)
{
    if (!fieldMap_)
        throw std::runtime_error("변환 테이블이 설정되지 않았습니다.");
    CreateImportTables(dm_, target, *fieldMap_);
    QStringList targetNames;
    QStringList sourceNames;
    for (const TmcFieldInfo& field : *fieldMap_) {
        if (field.Selected) {
            targetNames.append(field.TargetName);
            sourceNames.append(field.Name);
        }
    }
    Insert groups(target, kGroupTable, {kGroupName});
    Insert members(target, kMemberTable, QStringList{kSelectionField, kGroupKey} + targetNames);
    for (const auto& [name, source] : loaded_) {
        const QString groupName = GroupNameOfTable(extension_, name);
        progress.StartTable(groupName, int(source.Rows.size()));
        const QVariant group = groups.Run({groupName});
        const ColumnPicker picker(source, sourceNames);
        for (const QVariantList& row : source.Rows) {
            progress.Step();
            QVariantList values{false, group};
            values.append(picker.Values(row));
            members.Run(values);
        }
    }
}

// Keeps the source's keys. The group key and the member key are written as stored, so the target
// rows match the source file's numbering.
void ConversionJob::runOriginalDataFile(const QString& target, ConversionProgress& progress)
{
    const ConversionTable& groups = table(kGroupTable);
    const ConversionTable& members = table(kMemberTable);
    TmcFieldList fields;
    // Selection comes first so that values[0] below is always the selection flag.
    QStringList memberColumns{kSelectionField, kMemberKey, kGroupKey};
    for (const ConversionColumn& column : members.Columns) {
        if (!ReservedMemberFields().contains(column.Name, Qt::CaseInsensitive)) {
            fields.push_back(fieldOf(column));
            memberColumns.append(column.Name);
        }
    }
    // Set only when ConversionTables added the marker table, which it does only when the source
    // holds one.
    const bool easy = tables_.contains(easyMarkerTable, Qt::CaseInsensitive);
    if (easy) {
        ::CreateEasyDataTables(dm_, target, fields);
        Insert markers(target, easyMarkerTable, {easyMarkerTable});
        const ConversionTable& markerRows = table(easyMarkerTable);
        for (const QVariantList& row : markerRows.Rows)
            markers.Run({columnValue(markerRows, row, easyMarkerTable)});
    } else {
        ::CreateUserDataTables(dm_, target, fields);
    }
    // Members by group, in the order the source holds them.
    std::map<QString, std::vector<const QVariantList*>> byGroup;
    // Both tables need the group-key column, and this is checked before any member is copied.
    const int groupIndex = members.ColumnIndex(kGroupKey);
    if (groupIndex < 0 || groups.ColumnIndex(kGroupKey) < 0)
        throw std::runtime_error("그룹일련번호 필드가 없습니다.");
    // Keys are compared as text. The pointers point into members, which stays unchanged in loaded_
    // for the whole run.
    for (const QVariantList& row : members.Rows)
        byGroup[row[groupIndex].toString()].push_back(&row);
    Insert groupInsert(target, kGroupTable, {kGroupKey, kGroupName});
    Insert memberInsert(target, kMemberTable, memberColumns);
    const ColumnPicker memberPicker(members, memberColumns);
    std::size_t copied = 0;
    for (const QVariantList& group : groups.Rows) {
        const QVariant key = columnValue(groups, group, kGroupKey);
        // A group with no members gets an empty list here and inserts only its group row.
        const std::vector<const QVariantList*>& rows = byGroup[key.toString()];
        // Counts each member handed to a group. A member whose key matches no group, or a group
        // key listed twice, makes this differ from the row count, and the job then throws after
        // its inserts.
        copied += rows.size();
        progress.StartTable(columnValue(groups, group, kGroupName).toString(), int(rows.size()));
        groupInsert.Run({key, columnValue(groups, group, kGroupName)});
        for (const QVariantList* row : rows) {
            progress.Step();
            QVariantList values = memberPicker.Values(*row);
            // A null selection becomes false, and any other value is converted to a boolean.
            values[0] = values[0].isNull() ? QVariant(false) : QVariant(values[0].toBool());
            memberInsert.Run(values);
        }
    }
    // A member of no group would be lost without a word.
    if (copied != members.Rows.size())
        throw std::runtime_error("그룹이 없는 구성원이 있습니다.");
}
