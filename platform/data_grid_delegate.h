#pragma once

#include <QStyledItemDelegate>

namespace platform {

// How the data grids show a field's value, as a Korean desktop shows it and
// whatever the host's language: a date as 2026-12-15, with its time
// (14:30:00) when it has one; a number in plain digits, without group
// separators or an exponent (1000000, 2500.5). The stored text of a date
// without a time of day shows as the date. Other values show as they are;
// editing is left as it was.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace platform
