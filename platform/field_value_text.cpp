#include "field_value_text.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString timeFormat = QStringLiteral("HH:mm:ss");
// A date is stored as text with its time of day, this for a date alone.
const QString midnight = QStringLiteral(" 00:00:00");

QString dateTimeText(const QDateTime& moment)
{
    const QString date = moment.date().toString(dateFormat);
    return moment.time() == QTime(0, 0) ? date : date + u' ' + moment.time().toString(timeFormat);
}

QString storedText(const QString& text)
{
    // Most texts are no date: they are told apart before anything is made.
    if (text.size() != dateFormat.size() + midnight.size() || !text.endsWith(midnight))
        return text;
    const QString date = text.left(dateFormat.size());
    return QDate::fromString(date, dateFormat).isValid() ? date : text;
}

}  // namespace

QString FieldValueText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("예") : QStringLiteral("아니오");
    case QMetaType::QDate:
        return value.toDate().toString(dateFormat);
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QTime:
        return value.toTime().toString(timeFormat);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // QVariant's own text of a double is the exponent form (1e+06).
        return QLocale::c().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return storedText(value.toString());
    default:
        return value.toString();
    }
}

}  // namespace platform
