#include "data_grid_delegate.h"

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

}  // namespace

QString DataGridDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    switch (value.typeId()) {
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
        return QLocale::c().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QString: {
        const QString text = value.toString();
        const QString date = text.left(dateFormat.size());
        if (text.size() == date.size() + midnight.size() && text.endsWith(midnight) &&
            QDate::fromString(date, dateFormat).isValid())
            return date;
        return QStyledItemDelegate::displayText(value, locale);
    }
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

}  // namespace platform
