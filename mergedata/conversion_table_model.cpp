/*
 * Holds one whole ConversionTable for a read-only view and reports only the first batchSize rows
 * at first. canFetchMore and fetchMore then grow shown_ by one batch each time the view asks.
 * Column titles are kept apart from the table, so renaming a header does not reload any rows.
 */
#include "conversion_table_model.h"

namespace {

constexpr int batchSize = 200;

}  // namespace

void ConversionTableModel::SetTable(ConversionTable table)
{
    beginResetModel();
    table_ = std::move(table);
    titles_.clear();
    for (const ConversionColumn& column : table_.Columns)
        titles_.append(column.Name);
    // Example: a table of 450 rows starts with 200 shown, and two fetches then add 200 and 50.
    shown_ = std::min<int>(batchSize, int(table_.Rows.size()));
    endResetModel();
}

void ConversionTableModel::SetColumnTitle(int column, const QString& title)
{
    if (column < 0 || column >= titles_.size())
        return;
    titles_[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int ConversionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int ConversionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(table_.Columns.size());
}

QVariant ConversionTableModel::data(const QModelIndex& index, int role) const
{
    // Tooltips show the same value as the cell. QVariantList::value returns a null QVariant for a
    // column past the end of a short row.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return table_.Rows[index.row()].value(index.column());
}

QVariant ConversionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return titles_.value(section);
}

bool ConversionTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && shown_ < int(table_.Rows.size());
}

void ConversionTableModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The last batch may be smaller, so the inserted range never goes past the end of Rows.
    const int more = std::min<int>(batchSize, int(table_.Rows.size()) - shown_);
    beginInsertRows({}, shown_, shown_ + more - 1);
    shown_ += more;
    endInsertRows();
}
