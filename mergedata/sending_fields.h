#pragma once

#include "platform/dataset.h"

#include <QList>
#include <QString>
#include <QStringList>

// How an address book's sending fields (발송이름, 발송주소, ...) follow a
// member's home or company fields, by the sending type "집" or "회사". The
// rules name the fields, so a member table whose columns were added or
// dropped still copies each value into its own field.

inline const QString kSendingType = QStringLiteral("발송구분");

struct SendingCopy {
    QString source;
    QString target;
};

// The fields a sending type copies; none for a type other than "집" and "회사".
const QList<SendingCopy>& SendingCopies(const QString& sendingType);
// The sending fields a type empties: "집" empties 발송회사, 발송부서 and 발송직위.
const QStringList& SendingBlanks(const QString& sendingType);
// The sending field that follows a field under a type; empty when none does.
QString SendingTarget(const QString& sendingType, const QString& field);
// The sending types, "집" and "회사", the only values of a member's 발송구분.
const QStringList& SendingTypes();
// True for "집" and "회사".
bool IsSendingType(const QString& text);

// Writes values into the member at a position of a member table, in one
// write; values of fields the table lacks are left out. In an address book
// each sending field that follows a field whose value changes takes that
// value too, unless the values name it: under the sending type the values
// give, else the member's own, and `fallbackType` when that is neither "집"
// nor "회사". A sending type the values change to "집" or "회사" makes
// every sending field follow its field, and empties those it empties. Every
// window that changes a member writes through here, so none leaves a
// sending field behind. Throws as DataSet::SetRecordValues.
void WriteMemberValues(platform::DataSet& members, int recNo, platform::DataSet::FieldValues values, bool addressBook,
                       const QString& fallbackType = {});
