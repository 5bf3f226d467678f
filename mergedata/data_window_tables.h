#pragma once

#include "field_types.h"

#include "platform/dataset.h"

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Field values of one member by field name.
using MemberValues = QHash<QString, QVariant>;

// The group and member tables of a data window, on the data-file
// connection: the current group row is the current group, the member table
// shows that group's members. Every change is written at once; a change of
// many rows is one transaction, and a failure leaves the tables as they
// were read again from the file.
class DataWindowTables : public QObject {
    Q_OBJECT
public:
    // `addressBook`: the file is an address book, whose new members take a
    // sending type and an honorific.
    DataWindowTables(const QString& connection, bool addressBook, QObject* parent = nullptr);

    platform::DataSet tbGroup;
    platform::DataSet tbMember;
    QString Connection() const { return connection_; }
    bool IsAddressBook() const { return addressBook_; }

    // The window's sending type ("집" or "회사" count); new members of an
    // address book take it.
    QString SendingType = QStringLiteral("집");

    // Opens both tables with the group `groupNo` current (-1, or a number
    // no group has: the first); throws platform::DataSetError.
    void Open(int groupNo);
    void Close();

    // The member order: "구성원일련번호" at first, "[field]" after a title
    // click. Names that are no columns are left out of the sort.
    QString IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& indexFieldNames);
    void SortBy(const QString& field);
    QStringList SortFields() const;

    int GroupCount() const;
    int CurrentGroupNo() const;  // -1 without a group
    QString CurrentGroupName() const;
    // The groups' names, trimmed, in table order.
    QStringList GroupNames() const;
    // The number of the first group whose trimmed name is `name`; 0 when
    // no group has it.
    int GroupNumberOf(const QString& name) const;
    // Makes the group with the number current. A number no group has
    // shows no group at all: no current group and no members, until a group
    // is made current again through these tables (shown, added, deleted or
    // the tables opened).
    void ShowGroup(int groupNo);
    QVariant CurrentMemberKey() const;  // null without a member
    bool LocateMember(const QVariant& key);

    // A member that no group shows: its group number names no group (a
    // text where a number belongs, say). `label` is its first data field.
    struct StrayMember {
        QVariant key;
        QVariant label;
        QVariant group;
    };
    // Such members in key order, read from the file; at most `limit`, and
    // how many there are in all.
    QList<StrayMember> MembersInNoGroup(int limit, int* count) const;

    // The member fields without the bookkeeping ones, in table order.
    QStringList DataFields() const;
    DataFieldType FieldType(const QString& field) const;
    // "현재레코드: %d / %d", the member's number and the member count.
    QString CounterText() const;

    // A new group, which becomes current; its key.
    QVariant AppendGroup(const QString& name);
    // The values every new member starts with: the current group, no
    // selection mark and, in an address book, the sending type (when it is
    // "집" or "회사") and the honorific "귀하".
    MemberValues NewMemberDefaults() const;
    // A new member of the defaults overwritten by `values` (fields the
    // table lacks are left out), which becomes current; its key.
    QVariant AppendMember(const MemberValues& values = {});
    // Writes the values (fields the table lacks are left out) into the
    // member at a position among those shown, in one write; in an address
    // book the sending fields that follow a changed field under the
    // member's sending type (the window's while the member has none) take
    // its value too, unless the values name them. Only values that change
    // are written, each only while the file still holds what the member
    // shows: throws platform::DataSetConflict when another copy of the
    // program changed one of them or deleted the member in the meantime,
    // platform::DataSetError when the database refuses.
    void UpdateMemberAt(int recNo, const MemberValues& values);
    // The same for the member with the key, which becomes current; a key
    // no member shown has counts as a member deleted elsewhere.
    void UpdateMember(const QVariant& key, const MemberValues& values);
    void DeleteMember(const QVariant& key);
    // Deletes the current group with its members, all or none.
    void DeleteCurrentGroup();
    // Gives every group whose trimmed name is `name` the new name as typed,
    // all or none; the current group stays current.
    void RenameGroups(const QString& name, const QString& newName);

    // Reads the members again and stands on `key` (the first member when
    // it is gone or null).
    void ReloadMembers(const QVariant& key);
    // Runs `write` in one transaction; on failure reads the members again
    // and passes the error on.
    void WriteMembers(const std::function<void()>& write);
    // Runs a statement with bound values on the data file; throws
    // platform::DataSetError with the database's message.
    QSqlQuery Execute(const QString& statement, const QVariantList& values = {}) const;

private:
    void FollowGroup();
    void ApplyOrder();
    void ReadFieldTypes();
    void ReloadGroups(const QVariant& key);

    QString connection_;
    bool addressBook_;
    bool noGroupShown_ = false;
    QString indexFieldNames_;
    QHash<QString, DataFieldType> fieldTypes_;  // by lower-case name
};
