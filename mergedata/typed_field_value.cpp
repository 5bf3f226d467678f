/*
 * Turns text typed for a member field into the value stored for the field's type, or into a
 * refusal message. TypedFieldValue chooses by type. Types with no expected() message keep the text
 * untouched. Numbers are parsed in the C locale and booleans from fixed words. Dates and times go
 * through readDateTime, which normalises them to ISO text. TypedCellValue wraps this for grid
 * edits: it passes non-text values through and shows any refusal in an error box.
 */
#include "typed_field_value.h"

#include "platform/message_helpers.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {

// A date with '-', '.' or '/' between its parts, a time with ':' between
// its parts, or a date and a time separated by a blank or 'T'.
std::optional<QDate> readDate(const QString& text)
{
    // The back-reference makes both separators the same, so "2026.12.02" matches and "2026-12/02"
    // does not. QDate then rejects impossible days such as 2026-02-30.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})([-./])(\\d{1,2})\\2(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> readTime(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A missing seconds group captures empty text, whose toInt() is 0. QTime rejects hour 24, so
    // "24:00" is refused.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

const QString isoDate = QStringLiteral("yyyy-MM-dd");
const QString isoTime = QStringLiteral("HH:mm:ss");

std::optional<QString> readDateTime(DataFieldType type, const QString& text)
{
    // Date tries dates only and Time tries times only. DateTime tries each alone and then the two
    // combined, so a DateTime field given only a date stores just the date text.
    const bool dates = type != DataFieldType::Time;
    const bool times = type != DataFieldType::Date;
    if (dates) {
        if (const auto date = readDate(text))
            return date->toString(isoDate);
    }
    if (times) {
        if (const auto time = readTime(text))
            return time->toString(isoTime);
    }
    if (type == DataFieldType::DateTime) {
        static const QRegularExpression separator(QStringLiteral("[ T]+"));
        // Example: "2026-12-02T9:30" splits into two parts and is stored as "2026-12-02 09:30:00".
        const QStringList parts = text.split(separator);
        if (parts.size() == 2) {
            const auto date = readDate(parts.at(0));
            const auto time = readTime(parts.at(1));
            if (date && time)
                return date->toString(isoDate) + u' ' + time->toString(isoTime);
        }
    }
    return std::nullopt;
}

// What a field of the type holds, for the message; empty for a type that
// takes any text.
QString expected(DataFieldType type)
{
    switch (type) {
    case DataFieldType::Integer:
        return QStringLiteral("정수를 입력하십시오.");
    case DataFieldType::Float:
    case DataFieldType::Currency:
        return QStringLiteral("숫자를 입력하십시오.");
    case DataFieldType::Date:
        return QStringLiteral("날짜를 입력하십시오. 예) 2026-12-02");
    case DataFieldType::Time:
        return QStringLiteral("시간을 입력하십시오. 예) 14:30");
    case DataFieldType::DateTime:
        return QStringLiteral("날짜나 날짜와 시간을 입력하십시오. 예) 2026-12-02, 2026-12-02 14:30");
    case DataFieldType::Boolean:
        return QStringLiteral("예/아니오 값을 입력하십시오.");
    default:
        return {};
    }
}

}  // namespace

std::variant<QVariant, RefusedFieldValue> TypedFieldValue(const QString& field, DataFieldType type, const QString& text)
{
    const QString trimmed = text.trimmed();
    // The type is checked before any trimming matters, so text-like types keep the original text,
    // surrounding blanks included.
    if (expected(type).isEmpty())
        return QVariant(text);
    // Blank input in a typed field stores a null QVariant rather than a refusal.
    if (trimmed.isEmpty())
        return QVariant();
    // Digits may be grouped by commas, as amounts are usually written.
    const QLocale numbers = QLocale::c();
    // The C locale keeps '.' as the decimal point, whatever the system locale.
    bool ok = false;
    QVariant value;
    switch (type) {
    case DataFieldType::Integer:
        value = numbers.toLongLong(trimmed, &ok);
        break;
    case DataFieldType::Float:
    case DataFieldType::Currency: {
        const double number = numbers.toDouble(trimmed, &ok);
        // Non-finite results are refused, so only ordinary numbers are stored.
        ok = ok && std::isfinite(number);
        value = number;
        break;
    }
    case DataFieldType::Boolean: {
        // Lower-casing lets "TRUE" and "True" match; the Korean words are unaffected.
        const QString lower = trimmed.toLower();
        ok = true;
        if (lower == u"1" || lower == u"true" || lower == u"예")
            value = true;
        else if (lower == u"0" || lower == u"false" || lower == u"아니오")
            value = false;
        else
            ok = false;
        break;
    }
    default:
        if (const auto stored = readDateTime(type, trimmed)) {
            ok = true;
            value = *stored;
        }
        break;
    }
    if (ok)
        return value;
    // The message quotes the text as typed, before trimming.
    return RefusedFieldValue{
        QStringLiteral("'%1' 필드에 '%2'을(를) 넣을 수 없습니다. %3").arg(field, text, expected(type))};
}

std::optional<QVariant> TypedCellValue(const QString& field, DataFieldType type, const QVariant& value)
{
    // Only string values are parsed; any other value is stored unchanged.
    if (value.typeId() != QMetaType::QString)
        return value;
    auto typed = TypedFieldValue(field, type, value.toString());
    if (const auto* refused = std::get_if<RefusedFieldValue>(&typed)) {
        ShowErrorBox(nullptr, refused->Message);
        // nullopt tells the caller to store nothing; the user has already been shown why.
        return std::nullopt;
    }
    return std::get<QVariant>(std::move(typed));
}
