#pragma once

#include <QStyledItemDelegate>

namespace platform {

// How the data grids show a field's value: its FieldValueText, the same
// text a label or a report prints. Editing is left as it was.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace platform
