#include "data_grid_delegate.h"

#include "field_value_text.h"

namespace platform {

QString DataGridDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // The base shows line breaks of a text on one line.
    return QStyledItemDelegate::displayText(FieldValueText(value), locale);
}

}  // namespace platform
