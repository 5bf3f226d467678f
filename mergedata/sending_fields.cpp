/*
 * Keeps fixed rules, by sending type, for which member fields copy into which sending fields and
 * which sending fields are emptied, and applies them when a member is written. Each lookup
 * compares the type text exactly with the two type strings. Any other text gets an empty static
 * list, so callers can loop over it without a check. WriteMemberValues reads the stored record
 * through the DataSet, appends the values that follow after the caller's own, and writes
 * everything in one SetRecordValues call.
 */
#include "sending_fields.h"

#include <algorithm>

namespace {

const QString home = QStringLiteral("집");
const QString company = QStringLiteral("회사");

}  // namespace

const QStringList& SendingTypes()
{
    static const QStringList types = {home, company};
    return types;
}

bool IsSendingType(const QString& text)
{
    return SendingTypes().contains(text);
}

const QList<SendingCopy>& SendingCopies(const QString& sendingType)
{
    static const QList<SendingCopy> homeCopies = {
        {QStringLiteral("이름"), QStringLiteral("발송이름")},
        {QStringLiteral("집우편번호"), QStringLiteral("발송우편번호")},
        {QStringLiteral("집주소"), QStringLiteral("발송주소")},
    };
    static const QList<SendingCopy> companyCopies = {
        {QStringLiteral("이름"), QStringLiteral("발송이름")},
        {QStringLiteral("회사명"), QStringLiteral("발송회사")},
        {QStringLiteral("부서"), QStringLiteral("발송부서")},
        {QStringLiteral("직위"), QStringLiteral("발송직위")},
        {QStringLiteral("회사우편번호"), QStringLiteral("발송우편번호")},
        {QStringLiteral("회사주소"), QStringLiteral("발송주소")},
    };
    // Unknown types get a reference to this list, so it must be static to outlive the call.
    static const QList<SendingCopy> none;
    if (sendingType == home)
        return homeCopies;
    return sendingType == company ? companyCopies : none;
}

const QStringList& SendingBlanks(const QString& sendingType)
{
    static const QStringList homeBlanks = {QStringLiteral("발송회사"), QStringLiteral("발송부서"),
                                           QStringLiteral("발송직위")};
    static const QStringList none;
    return sendingType == home ? homeBlanks : none;
}

QString SendingTarget(const QString& sendingType, const QString& field)
{
    // Returns the first matching rule's target; in each list every source appears once.
    for (const SendingCopy& copy : SendingCopies(sendingType)) {
        if (copy.source == field)
            return copy.target;
    }
    return {};
}

void WriteMemberValues(platform::DataSet& members, int recNo, platform::DataSet::FieldValues values, bool addressBook,
                       const QString& fallbackType)
{
    // Fields the table lacks are dropped first, so neither the lookups below nor the write ever
    // see them.
    values.removeIf([&](const auto& value) { return !members.HasField(value.first); });
    const auto given = [&values](const QString& field) {
        return std::find_if(values.cbegin(), values.cend(), [&](const auto& value) { return value.first == field; });
    };
    if (addressBook) {
        QString type;
        // A sending type changed to the other makes every sending field
        // follow the fields it names, changed or not.
        bool retyped = false;
        if (const auto named = given(kSendingType); named != values.cend()) {
            type = named->second.toString();
            // Only a valid type that differs from the stored one counts as a retype. Giving the
            // same type again, or an invalid one, forces nothing.
            retyped = IsSendingType(type) &&
                      !platform::SameFieldValue(members.RecordValue(recNo, kSendingType), named->second);
        } else if (members.HasField(kSendingType)) {
            type = members.RecordValue(recNo, kSendingType).toString();
        }
        // A type that is neither 집 nor 회사 is replaced by fallbackType. If that is unknown too,
        // there are no rules and nothing follows.
        if (!IsSendingType(type))
            type = fallbackType;
        platform::DataSet::FieldValues follows;
        for (const SendingCopy& copy : SendingCopies(type)) {
            // A target the caller set is left as given, and a rule whose source or target column
            // is missing is skipped.
            if (given(copy.target) != values.cend() || !members.HasField(copy.target) ||
                !members.HasField(copy.source))
                continue;
            const QVariant stored = members.RecordValue(recNo, copy.source);
            const auto source = given(copy.source);
            const QVariant value = source != values.cend() ? source->second : stored;
            // Example: 집주소 is given equal to its stored value and there is no retype, so value
            // equals stored and 발송주소 is left alone.
            if (retyped || !platform::SameFieldValue(stored, value))
                follows.append({copy.target, value});
        }
        for (const QString& blank : retyped ? SendingBlanks(type) : QStringList()) {
            if (given(blank) == values.cend() && members.HasField(blank))
                follows.append({blank, QStringLiteral("")});
        }
        values.append(follows);
    }
    members.SetRecordValues(recNo, values);
}
