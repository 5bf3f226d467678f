/*
 * Runs the data window's bulk commands on members: toggling marks, moving or copying the marked
 * members into a group, finding and marking by a field, and making sending fields follow other
 * fields. Each command writes inside tables.WriteMembers and then goes back to the member that was
 * current. The toggles and the copy walk the rows under a MemberWalk. It freezes the member grid
 * and, when it leaves scope, restores the group, the member and the sort by mark, even when an
 * error ends the walk.
 */
#include "member_commands.h"

#include "data_schema.h"
#include "data_window_tables.h"
#include "sending_fields.h"

#include "platform/sql_names.h"

#include <QSqlRecord>

#include <vector>

namespace {

QString quoted(const QString& name)
{
    return platform::QuoteSqlName(name);
}

// The mark a toggle gives: the opposite of the current member's.
bool toggledMark(const DataWindowTables& tables)
{
    // A null mark reads as false, so the toggle then selects.
    return !tables.tbMember.FieldValue(kSelectionField).toBool();
}

// Keeps the grids still while a command walks the members, and puts the
// current group and member back afterwards, however the walk ends. Rows
// keep their places while their marks change; a sort by the mark is applied
// again at the end.
class MemberWalk {
public:
    // The current group number and member key are taken before the grid is frozen, so the
    // destructor can put them back.
    explicit MemberWalk(DataWindowTables& tables)
        : tables_(tables), group_(tables.CurrentGroupNo()), member_(tables.CurrentMemberKey())
    {
        tables_.tbMember.DisableControls();
    }
    ~MemberWalk()
    {
        // The group shown before, or none as before.
        if (tables_.CurrentGroupNo() != group_ && tables_.GroupCount() > 0)
            tables_.ShowGroup(group_);
        // When the member can no longer be found, the grid goes to its first row.
        if (!tables_.LocateMember(member_))
            tables_.tbMember.First();
        // Setting the same index fields again re-sorts the rows whose marks changed during the
        // walk.
        if (tables_.SortFields().contains(kSelectionField, Qt::CaseInsensitive))
            tables_.SetIndexFieldNames(tables_.IndexFieldNames());
        tables_.tbMember.EnableControls();
    }
    MemberWalk(const MemberWalk&) = delete;
    MemberWalk& operator=(const MemberWalk&) = delete;

private:
    DataWindowTables& tables_;
    int group_;
    QVariant member_;
};

void markGroupMembers(DataWindowTables& tables, SelectProgress& progress, bool mark)
{
    // Marks every row of the member table as it stands, that is, the group now shown, with one
    // progress step per row.
    const int count = tables.tbMember.RecordCount();
    progress.Start(tables.CurrentGroupName(), count, {}, mark);
    for (int row = 0; row < count; ++row) {
        progress.Step();
        tables.tbMember.SetRecordValue(row, kSelectionField, mark, platform::DataSet::WriteCheck::None);
    }
}

}  // namespace

void ToggleGroupMembers(DataWindowTables& tables, SelectProgress& progress)
{
    // The mark is taken before the walk and the write, so later changes of the current member
    // cannot alter it.
    const bool mark = toggledMark(tables);
    // Declared before the write, so the grid is restored only after WriteMembers has returned or
    // thrown.
    MemberWalk walk(tables);
    tables.WriteMembers([&] { markGroupMembers(tables, progress, mark); });
}

void ToggleAllGroups(DataWindowTables& tables, SelectProgress& progress)
{
    const bool mark = toggledMark(tables);
    MemberWalk walk(tables);
    tables.WriteMembers([&] {
        // The members follow each group as it becomes current.
        for (int group = 0; group < tables.tbGroup.RecordCount(); ++group) {
            // Each group is shown by its key, so the member table holds that group's rows before
            // they are marked.
            tables.ShowGroup(tables.tbGroup.RecordValue(group, kGroupKey).toInt());
            markGroupMembers(tables, progress, mark);
        }
    });
}

void MoveSelectedMembers(DataWindowTables& tables, int targetGroup, bool unselect)
{
    // A selected current member leaves the group shown, so the grid goes to
    // its first member.
    const bool currentMoves = tables.tbMember.FieldValue(kSelectionField).toBool();
    const QVariant key = tables.CurrentMemberKey();
    // One statement moves the marked members of every group at once. The target group is a bound
    // parameter, and clearing the marks is added only when asked.
    QString statement = QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(kMemberTable), quoted(kGroupKey));
    if (unselect)
        statement += QStringLiteral(", %1 = 0").arg(quoted(kSelectionField));
    statement += QStringLiteral(" WHERE %1 <> 0").arg(quoted(kSelectionField));
    tables.WriteMembers([&] { tables.Execute(statement, {targetGroup}); });
    // When the current member moved, the key is null, so the grid goes to the first member of the
    // group shown.
    tables.ReloadMembers(currentMoves ? QVariant() : key);
}

void CopySelectedMembers(DataWindowTables& tables, int targetGroup, SelectProgress& progress)
{
    const QVariant key = tables.CurrentMemberKey();
    std::vector<QSqlRecord> sources;
    {
        QSqlQuery query = tables.Execute(QStringLiteral("SELECT * FROM %1 WHERE %2 <> 0 ORDER BY %3")
                                             .arg(quoted(kMemberTable), quoted(kSelectionField), quoted(kMemberKey)));
        while (query.next())
            sources.push_back(query.record());
    }
    if (!sources.empty()) {
        MemberWalk walk(tables);
        progress.Start(QStringLiteral("복사중"), static_cast<int>(sources.size()), QStringLiteral("자료복사"), true);
        tables.WriteMembers([&] {
            for (const QSqlRecord& source : sources) {
                progress.Step();
                QStringList names;
                QStringList marks;
                QVariantList values;
                for (int i = 0; i < source.count(); ++i) {
                    const QString name = source.fieldName(i);
                    // The key is left out, so a copy does not take its source's key.
                    if (name.compare(kMemberKey, Qt::CaseInsensitive) == 0)
                        continue;
                    names << quoted(name);
                    marks << QStringLiteral("?");
                    if (name.compare(kSelectionField, Qt::CaseInsensitive) == 0)
                        values << false;
                    else if (name.compare(kGroupKey, Qt::CaseInsensitive) == 0)
                        values << targetGroup;
                    else
                        values << source.value(i);
                }
                tables.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoted(kMemberTable), names.join(u','), marks.join(u',')),
                               values);
            }
        });
    }
    tables.ReloadMembers(key);
}

void FindAndSelect(DataWindowTables& tables, const QString& field, const QString& keyword, bool allGroups,
                   FindChoice choice, FoundOrder order)
{
    // The field name is spliced into the statement as a quoted name, so it must be one of the data
    // fields. The keyword is only ever a bound parameter.
    if (!tables.DataFields().contains(field, Qt::CaseInsensitive))
        throw platform::DataSetError(QStringLiteral("'%1' 필드가 없습니다.").arg(field));
    const QString mark = quoted(kSelectionField);
    QString value = QStringLiteral("1");
    if (choice == FindChoice::Deselect)
        value = QStringLiteral("0");
    else if (choice == FindChoice::Invert)
        value = QStringLiteral("CASE WHEN %1 <> 0 THEN 0 ELSE 1 END").arg(mark);
    QString statement =
        QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 LIKE ?").arg(quoted(kMemberTable), mark, value, quoted(field));
    QVariantList values{QString(u'%' + keyword + u'%')};
    if (!allGroups) {
        statement += QStringLiteral(" AND %1 = ?").arg(quoted(kGroupKey));
        values << tables.CurrentGroupNo();
    }
    const QVariant key = tables.CurrentMemberKey();
    tables.WriteMembers([&] { tables.Execute(statement, values); });
    tables.ReloadMembers(key);
    if (order == FoundOrder::ByMark)
        tables.SortBy(kSelectionField);
}

void SyncSendingFields(DataWindowTables& tables, const QString& sendingType)
{
    const int group = tables.CurrentGroupNo();
    if (!tables.IsAddressBook() || !IsSendingType(sendingType) || group < 0)
        return;
    const platform::DataSet& members = tables.tbMember;
    QStringList assignments;
    QVariantList values;
    // An assignment is added only for a field the member table has. Copies set one column from
    // another in the same row and take no bound value.
    if (members.HasField(kSendingType)) {
        assignments << quoted(kSendingType) + QStringLiteral(" = ?");
        values << sendingType;
    }
    for (const SendingCopy& copy : SendingCopies(sendingType)) {
        if (members.HasField(copy.source) && members.HasField(copy.target))
            assignments << quoted(copy.target) + QStringLiteral(" = ") + quoted(copy.source);
    }
    for (const QString& blank : SendingBlanks(sendingType)) {
        if (members.HasField(blank)) {
            assignments << quoted(blank) + QStringLiteral(" = ?");
            values << QStringLiteral("");
        }
    }
    if (assignments.isEmpty())
        return;
    // The group is bound last, after the sending type and the blanks. This matches the order of
    // the placeholders: the sending type's, the blanks', then the WHERE clause's.
    values << group;
    const QVariant key = tables.CurrentMemberKey();
    tables.WriteMembers([&] {
        tables.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(quoted(kMemberTable), assignments.join(QStringLiteral(", ")), quoted(kGroupKey)),
                       values);
    });
    tables.ReloadMembers(key);
}
