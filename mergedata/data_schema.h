#pragma once

#include "field_info.h"

#include <QString>
#include <QStringList>

class TfmDM;

// The shape of the data files: a group table 그룹, a member table 구성원
// that refers to it, and for easy address data the marker table 구분. The
// table sets run their statements through the data module on a connection;
// the column lists give the field lists in the engine's SQL, as the dialogs
// and the conversion show and compare them.

// The member table's bookkeeping columns, first in every member table: the
// selection mark, the member's auto-number key and its group.
inline const QString kSelectionField = QStringLiteral("선택");
inline const QString kMemberKey = QStringLiteral("구성원일련번호");
inline const QString kGroupKey = QStringLiteral("그룹일련번호");
inline const QString kGroupName = QStringLiteral("그룹이름");
inline const QString kGroupTable = QStringLiteral("그룹");
inline const QString kMemberTable = QStringLiteral("구성원");
const QStringList& ReservedMemberFields();

// The field template of new address books in the catalogue.
inline const QString kAddressBookTemplate = QStringLiteral("기본주소록");

// "[name] TYPE" of every field, joined by ", "; empty for an empty list.
QString FieldListColumns(const TmcFieldList& fields);
// "[name]" of every field, joined by ", ".
QString FieldListNames(const TmcFieldList& fields);

// The fields of a catalogue field template (name compared without case), in
// their order; none when the catalogue has no such template.
TmcFieldList TemplateFields(const QString& catalogueConnection, const QString& templateName);
// "name TYPE" of each template field, joined by ", " (the catalogue's names
// are plain identifiers, so they go unbracketed).
QString TemplateColumns(const QString& catalogueConnection, const QString& templateName);

// The columns of the first table of a database, with the bookkeeping names
// given a trailing "_"; throws platform::Abort when it has no table.
TmcFieldList SourceFields(const QString& sourceConnection);
// "[name] TYPE" of those columns, joined by ", ".
QString SourceColumns(const QString& sourceConnection);

// The table sets of new data files, made on `connection` through the data
// module (the caller holds the transaction); a statement the database
// refuses throws. An address book takes the catalogue's template, and
// throws when the catalogue lacks it.
void CreateAddressTables(TfmDM& dm, const QString& connection);
void CreateEasyDataTables(TfmDM& dm, const QString& connection, const TmcFieldList& fields);
void CreateUserDataTables(TfmDM& dm, const QString& connection, const TmcFieldList& fields);
// The tables of an import: the group table and a member table with the
// ticked fields of the mapping under their target names, without an index.
void CreateImportTables(TfmDM& dm, const QString& connection, const TmcFieldList& fieldMap);
// A data file whose members have the columns of another database's first table.
void CreateTablesLikeSource(TfmDM& dm, const QString& sourceConnection, const QString& targetConnection);
