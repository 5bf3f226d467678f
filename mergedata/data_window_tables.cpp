/*
 * Keeps a data window's group and member tables in step on one database connection: the member
 * table is filtered to the current group's number, ordered by the chosen sort fields, and reopened
 * on the same member after writes. Statements go through Execute, which turns any refusal into
 * platform::DataSetError; changes over many rows run inside an SqlTransaction and read the tables
 * again afterwards. The flag set by ShowGroup for an unknown number makes FollowGroup filter on
 * group 0 until Open or ReloadGroups clears it. Open must come before anything that reads the
 * tables; many readers answer empty values while a table is closed.
 */
#include "data_window_tables.h"

#include "data_schema.h"
#include "member_order.h"
#include "sending_fields.h"
#include "sql_transaction.h"

#include "platform/sql_errors.h"
#include "platform/sql_names.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The order used at construction and whenever an empty order is set.
const QString defaultOrder = kMemberKey;

}  // namespace

// Values are bound by position in list order, so they must match the '?' marks one for one; the
// connection is fetched without being opened, so it must already be open.
QSqlQuery DataWindowTables::Execute(const QString& statement, const QVariantList& values) const
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(statement))
        throw platform::DataSetError(platform::DatabaseErrorText(connection_, query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw platform::DataSetError(platform::DatabaseErrorText(connection_, query.lastError()));
    return query;
}

DataWindowTables::DataWindowTables(const QString& connection, bool addressBook, QObject* parent)
    : QObject(parent), connection_(connection), addressBook_(addressBook), indexFieldNames_(defaultOrder)
{
    tbGroup.setObjectName(QStringLiteral("tbGroup"));
    tbGroup.SetConnection(connection);
    tbGroup.SetTableName(kGroupTable);
    // Group rows come in key order, so a row index in GroupNames is the same row in tbGroup.
    tbGroup.SetOrder({kGroupKey});
    tbMember.setObjectName(QStringLiteral("tbMember"));
    tbMember.SetConnection(connection);
    tbMember.SetTableName(kMemberTable);
    // The members follow the current group.
    connect(&tbGroup, &platform::DataSet::dataChanged, this, &DataWindowTables::FollowGroup);
    connect(&tbGroup, &platform::DataSet::activeChanged, this, &DataWindowTables::FollowGroup);
}

// The group is located and the filter set before the members open, so they open already filtered;
// field types and order come after, because ApplyOrder does nothing while the member table is
// closed. A failed Locate leaves the group table on its first row.
void DataWindowTables::Open(int groupNo)
{
    noGroupShown_ = false;
    tbGroup.Open();
    if (groupNo != -1)
        tbGroup.Locate({kGroupKey}, {groupNo});
    FollowGroup();
    tbMember.Open();
    ReadFieldTypes();
    ApplyOrder();
}

void DataWindowTables::Close()
{
    tbMember.Close();
    tbGroup.Close();
}

void DataWindowTables::ReadFieldTypes()
{
    fieldTypes_ = DeclaredFieldTypes(QSqlDatabase::database(connection_, false), kMemberTable);
}

DataFieldType DataWindowTables::FieldType(const QString& field) const
{
    // fieldTypes_ is keyed by lower-case name, so "Name" and "NAME" find the same entry; an
    // unknown field is Other.
    return fieldTypes_.value(field.toLower(), DataFieldType::Other);
}

void DataWindowTables::FollowGroup()
{
    // No group shown: the members of group 0, which no group has.
    const int group = noGroupShown_ ? 0 : CurrentGroupNo();
    const QList<platform::FieldMatch> current = tbMember.Filter();
    // Only the filter's value is compared: group -1 matches an empty filter, group 5 a single
    // match holding 5, so a group-table change that keeps the same group leaves the member filter
    // untouched.
    const bool unchanged =
        group < 0 ? current.isEmpty() : current.size() == 1 && current.front().value == QVariant(group);
    if (unchanged)
        return;
    // A negative group (no rows, or a null key) removes the filter and shows every member.
    if (group < 0)
        tbMember.SetFilter({});
    else
        tbMember.SetFilter({{kGroupKey, group}});
}

void DataWindowTables::SetIndexFieldNames(const QString& indexFieldNames)
{
    indexFieldNames_ = indexFieldNames.isEmpty() ? defaultOrder : indexFieldNames;
    ApplyOrder();
}

void DataWindowTables::SortBy(const QString& field)
{
    // A title click on "이름" gives "[이름]", the bracketed form IndexFieldNames keeps.
    SetIndexFieldNames(u'[' + field + u']');
}

QStringList DataWindowTables::SortFields() const
{
    // MemberSortFields decides which names are columns; a closed member table has no sort fields.
    return tbMember.Active() ? MemberSortFields(indexFieldNames_, tbMember) : QStringList();
}

void DataWindowTables::ApplyOrder()
{
    if (!tbMember.Active())
        return;
    // The key is taken before reordering and located after, so the same member stays current; a
    // null key locates nothing.
    const QVariant key = CurrentMemberKey();
    tbMember.SetOrder(SortFields());
    LocateMember(key);
}

int DataWindowTables::GroupCount() const
{
    return tbGroup.Active() ? tbGroup.RecordCount() : 0;
}

int DataWindowTables::CurrentGroupNo() const
{
    // -1 for a closed or empty table, a hidden group, or a null key.
    if (!tbGroup.Active() || tbGroup.IsEmpty() || noGroupShown_)
        return -1;
    const QVariant key = tbGroup.FieldValue(kGroupKey);
    return key.isNull() ? -1 : key.toInt();
}

QString DataWindowTables::CurrentGroupName() const
{
    return tbGroup.Active() && !noGroupShown_ ? tbGroup.FieldValue(kGroupName).toString() : QString();
}

QStringList DataWindowTables::GroupNames() const
{
    QStringList names;
    for (int row = 0; row < GroupCount(); ++row)
        names << tbGroup.RecordValue(row, kGroupName).toString().trimmed();
    return names;
}

// Duplicate trimmed names give the first row's number; 0 for no match is also the number
// FollowGroup filters on when no group is shown.
int DataWindowTables::GroupNumberOf(const QString& name) const
{
    const qsizetype row = GroupNames().indexOf(name);
    return row < 0 ? 0 : tbGroup.RecordValue(static_cast<int>(row), kGroupKey).toInt();
}

void DataWindowTables::ShowGroup(int groupNo)
{
    // A closed table or a failed Locate hides the groups, so FollowGroup filters the members to
    // group 0.
    noGroupShown_ = !tbGroup.Active() || !tbGroup.Locate({kGroupKey}, {groupNo});
    FollowGroup();
}

QVariant DataWindowTables::CurrentMemberKey() const
{
    return tbMember.Active() ? tbMember.FieldValue(kMemberKey) : QVariant();
}

bool DataWindowTables::LocateMember(const QVariant& key)
{
    if (!tbMember.Active() || key.isNull())
        return false;
    return tbMember.Locate({kMemberKey}, {key});
}

QStringList DataWindowTables::DataFields() const
{
    QStringList fields;
    for (const QString& name : tbMember.FieldNames()) {
        // Reserved names are matched without regard to case.
        if (!ReservedMemberFields().contains(name, Qt::CaseInsensitive))
            fields << name;
    }
    return fields;
}

QList<DataWindowTables::StrayMember> DataWindowTables::MembersInNoGroup(int limit, int* count) const
{
    // Compared the way SQLite compares a column of numbers: a number kept
    // as text ("3") still finds its group, as it does in the member filter.
    const QStringList fields = DataFields();
    const QString where = QStringLiteral(" FROM %1 m WHERE NOT EXISTS (SELECT 1 FROM %2 g WHERE g.%3 = m.%3)")
                              .arg(platform::QuoteSqlName(kMemberTable), platform::QuoteSqlName(kGroupTable),
                                   platform::QuoteSqlName(kGroupKey));
    // The count covers every stray member while the list is capped: 250 strays with limit 100 give
    // count 250 and 100 rows. `count` must not be null; a count of zero skips the second query.
    QSqlQuery counted = Execute(QStringLiteral("SELECT count(*)") + where);
    *count = counted.next() ? counted.value(0).toInt() : 0;
    QList<StrayMember> members;
    if (*count == 0)
        return members;
    QSqlQuery query = Execute(QStringLiteral("SELECT m.%1, %2, m.%3")
                                  .arg(platform::QuoteSqlName(kMemberKey),
                                       fields.isEmpty() ? QStringLiteral("NULL")
                                                        : QStringLiteral("m.") + platform::QuoteSqlName(fields.first()),
                                       platform::QuoteSqlName(kGroupKey)) +
                              where + QStringLiteral(" ORDER BY m.%1 LIMIT ?").arg(platform::QuoteSqlName(kMemberKey)),
                              {limit});
    while (query.next())
        members.append({query.value(0), query.value(1), query.value(2)});
    return members;
}

QString DataWindowTables::CounterText() const
{
    const bool any = tbMember.Active() && !tbMember.IsEmpty();
    // The third of 10 members reads "현재레코드: 3 / 10"; an empty or closed table gives 0 for the
    // number.
    return QStringLiteral("현재레코드: %1 / %2")
        .arg(any ? tbMember.RecNo() + 1 : 0)
        .arg(tbMember.Active() ? tbMember.RecordCount() : 0);
}

// Closing and opening reads the groups again from the file and clears the hidden-group flag; with
// a null key the table stays where Open leaves it.
void DataWindowTables::ReloadGroups(const QVariant& key)
{
    noGroupShown_ = false;
    tbGroup.Close();
    tbGroup.Open();
    if (!key.isNull())
        tbGroup.Locate({kGroupKey}, {key});
}

QVariant DataWindowTables::AppendGroup(const QString& name)
{
    QSqlQuery query = Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                  .arg(platform::QuoteSqlName(kGroupTable), platform::QuoteSqlName(kGroupName)),
                              {name.isNull() ? QVariant() : QVariant(name)});
    const QVariant key = query.lastInsertId();
    ReloadGroups(key);
    return key;
}

MemberValues DataWindowTables::NewMemberDefaults() const
{
    // No current group stores NULL as the group number.
    MemberValues values{{kGroupKey, CurrentGroupNo() < 0 ? QVariant() : QVariant(CurrentGroupNo())},
                        {kSelectionField, false}};
    if (addressBook_) {
        // Any other sending type stores NULL.
        values.insert(kSendingType, IsSendingType(SendingType) ? QVariant(SendingType) : QVariant());
        values.insert(QStringLiteral("존칭"), QStringLiteral("귀하"));
    }
    return values;
}

QVariant DataWindowTables::AppendMember(const MemberValues& values)
{
    if (!tbMember.Active())
        throw platform::DataSetError(QStringLiteral("구성원 테이블이 열려 있지 않습니다."));
    // Defaults are laid down first and `values` then overwrite them key by key.
    MemberValues row = NewMemberDefaults();
    for (auto value = values.begin(); value != values.end(); ++value)
        row.insert(value.key(), value.value());
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (auto value = row.begin(); value != row.end(); ++value) {
        // The key column is never written, so the database assigns it; names the table lacks are
        // dropped.
        if (value.key().compare(kMemberKey, Qt::CaseInsensitive) == 0 || !tbMember.HasField(value.key()))
            continue;
        names << platform::QuoteSqlName(value.key());
        marks << QStringLiteral("?");
        bound << value.value();
    }
    QSqlQuery query = Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(platform::QuoteSqlName(kMemberTable), names.join(u','), marks.join(u',')),
                              bound);
    // Reading the members again on the new key makes the new row current.
    const QVariant key = query.lastInsertId();
    ReloadMembers(key);
    return key;
}

void DataWindowTables::UpdateMemberAt(int recNo, const MemberValues& values)
{
    platform::DataSet::FieldValues writes;
    for (auto value = values.begin(); value != values.end(); ++value)
        writes.append({value.key(), value.value()});
    // The window's address-book flag and sending type go along so the sending fields can follow a
    // changed field.
    WriteMemberValues(tbMember, recNo, writes, addressBook_, SendingType);
}

void DataWindowTables::UpdateMember(const QVariant& key, const MemberValues& values)
{
    // A member already current is not located again; a key that cannot be found raises a Deleted
    // conflict with no field list.
    const bool current = !key.isNull() && platform::SameFieldValue(CurrentMemberKey(), key);
    if (!current && !LocateMember(key))
        throw platform::DataSetConflict(platform::DataSetConflict::Kind::Deleted, {});
    UpdateMemberAt(tbMember.RecNo(), values);
}

void DataWindowTables::DeleteMember(const QVariant& key)
{
    // An unknown or null key deletes nothing.
    if (!LocateMember(key))
        return;
    tbMember.Delete();
}

void DataWindowTables::DeleteCurrentGroup()
{
    const int group = CurrentGroupNo();
    if (group < 0)
        return;
    // The row position is kept so the group that moved into it becomes current after the delete.
    const int position = tbGroup.RecNo();
    {
        SqlTransaction transaction(connection_);
        // Members go before their group, both inside the transaction; a throw leaves the block
        // before Commit.
        for (const QString& table : {kMemberTable, kGroupTable})
            Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(platform::QuoteSqlName(table), platform::QuoteSqlName(kGroupKey)),
                    {group});
        transaction.Commit();
    }
    ReloadGroups({});
    // Deleting the last of 3 groups at position 2 leaves 2 rows, so min(2, 1) stands on row 1.
    tbGroup.SetRecNo(std::min(position, tbGroup.RecordCount() - 1));
    ReloadMembers({});
}

void DataWindowTables::RenameGroups(const QString& name, const QString& newName)
{
    QVariantList keys;
    for (int row = 0; row < GroupCount(); ++row) {
        if (tbGroup.RecordValue(row, kGroupName).toString().trimmed() == name)
            keys << tbGroup.RecordValue(row, kGroupKey);
    }
    // The key is read straight from the row, not through CurrentGroupNo, so it is kept even while
    // no group is shown.
    const QVariant current = tbGroup.Active() && !tbGroup.IsEmpty() ? tbGroup.FieldValue(kGroupKey) : QVariant();
    {
        SqlTransaction transaction(connection_);
        for (const QVariant& key : keys)
            Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                        .arg(platform::QuoteSqlName(kGroupTable), platform::QuoteSqlName(kGroupName),
                             platform::QuoteSqlName(kGroupKey)),
                    {newName, key});
        transaction.Commit();
    }
    // ReloadGroups clears the hidden-group flag, so it is saved and restored, and FollowGroup
    // applies it again.
    const bool noGroup = noGroupShown_;
    ReloadGroups(current);
    noGroupShown_ = noGroup;
    FollowGroup();
}

void DataWindowTables::ReloadMembers(const QVariant& key)
{
    tbMember.DisableControls();
    tbMember.Close();
    // If opening fails the controls are enabled again before the error is passed on, so they are
    // not left disabled.
    try {
        tbMember.Open();
    } catch (...) {
        tbMember.EnableControls();
        throw;
    }
    // Columns may have changed in the file, so the field types are read again.
    ReadFieldTypes();
    if (!LocateMember(key))
        tbMember.First();
    tbMember.EnableControls();
}

void DataWindowTables::WriteMembers(const std::function<void()>& write)
{
    // Taken before the write, so a failed write reads the members again onto the same member; a
    // successful write reads nothing again here.
    const QVariant key = CurrentMemberKey();
    try {
        SqlTransaction transaction(connection_);
        write();
        transaction.Commit();
    } catch (...) {
        // What the rows hold in memory may no longer be what the file holds.
        ReloadMembers(key);
        throw;
    }
}
