#pragma once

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
// True for "집" and "회사".
bool IsSendingType(const QString& text);
