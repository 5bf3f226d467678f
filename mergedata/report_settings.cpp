/*
 * Makes default report columns and lists the paper names in TmcPaperSize order.
 */
#include "report_settings.h"

#include <QStringList>

TmcColumnInfo NewReportColumn(const QString& field)
{
    TmcColumnInfo column;
    column.FieldName = field;
    column.ColumnHeaderName = field;
    return column;
}

const QStringList& ReportPaperNames()
{
    // Built once; templates read and write a paper as its index here, so the order must match the
    // enum.
    static const QStringList names{QStringLiteral("A3"), QStringLiteral("A4"),    QStringLiteral("A5"),
                                   QStringLiteral("A6"), QStringLiteral("B4"),    QStringLiteral("B5"),
                                   QStringLiteral("C5"), QStringLiteral("Legal"), QStringLiteral("Letter")};
    return names;
}
