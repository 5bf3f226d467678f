/*
 * Presents a DataSet's records as a Qt table model: rows are the set's records in filter and
 * order, columns are the fields named by the DataSetColumn list, and each cell is read from the
 * set only when a view asks for it. The set's signals drive the model: a move only makes bound
 * views follow the current record, a new record list resets the model, and a write of values
 * repaints just that row. Edits made in a view go through WriteValues, which moves the set to the
 * row and writes with conflict resolution, showing any other error. BindView and BindComboBox tie
 * the current record both ways, and following_ stops a move the model itself sends to a view from
 * coming back to the set.
 */
#include "dataset_model.h"

#include "data_grid_delegate.h"
#include "message_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform {

DataSetModel::DataSetModel(DataSet& dataSet, QList<DataSetColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet), columns_(std::move(columns))
{
    // A move changes no row: the views only follow the current record.
    connect(&dataSet_, &DataSet::currentMoved, this, &DataSetModel::currentRecordChanged);
    connect(&dataSet_, &DataSet::recordsChanged, this, &DataSetModel::refresh);
    connect(&dataSet_, &DataSet::activeChanged, this, &DataSetModel::refresh);
    connect(&dataSet_, &DataSet::recordValuesChanged, this, &DataSetModel::valuesChanged);
    // Field positions, row count and version are taken here so that a later refresh can tell
    // whether the record list changed; an inactive set counts no rows.
    fields_ = readFields();
    rows_ = dataSet_.Active() ? dataSet_.RecordCount() : 0;
    version_ = dataSet_.RecordsVersion();
}

QString DataSetModel::FieldOf(int column) const
{
    return column >= 0 && column < columns_.size() ? columns_.at(column).Field : QString();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // Read only for the roles that show it: a view asks many more per cell.
    const int field = fields_[static_cast<std::size_t>(index.column())];
    const auto value = [&] { return dataSet_.RecordValueAt(index.row(), field); };
    switch (role) {
    case Qt::DisplayRole:
        return value();
    case Qt::EditRole: {
        // An empty yes/no field is still one, and is edited as one.
        const QVariant stored = value();
        // The field >= 0 test comes first because a column whose field the set lacks has position
        // -1, and FieldType would throw for its unknown name.
        if (stored.isNull() && field >= 0 && dataSet_.FieldType(FieldOf(index.column())).id() == QMetaType::Bool)
            return QVariant(QMetaType::fromType<bool>());
        return stored;
    }
    case Qt::TextAlignmentRole: {
        const int type = value().typeId();
        // Only stored numbers align right; numeric text stays left.
        const bool number = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return columns_.at(section).Title;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!editable_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return false;
    // A cell left as it was writes nothing, however the view got there.
    const QVariant shown = data(index, Qt::EditRole);
    const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
    // An editor that returns empty text for an empty cell counts as unchanged, so a null is never
    // replaced by an empty string.
    if (SameFieldValue(shown, value) || (shown.isNull() && emptyText))
        return true;
    const std::optional<WriteOutcome> outcome = WriteValues(index.row(), {{index.column(), value}});
    if (!outcome)
        emit valueRefused(index, value);
    // KeptStored still counts as accepted, since the cell then shows what the file holds; only a
    // deleted record or another error gives false.
    return outcome && *outcome != WriteOutcome::NotStored;
}

bool DataSetModel::SetRowValues(int row, const QList<std::pair<int, QVariant>>& values)
{
    const std::optional<WriteOutcome> outcome = WriteValues(row, values);
    return outcome && *outcome != WriteOutcome::NotStored;
}

std::optional<WriteOutcome> DataSetModel::WriteValues(int row, const QList<std::pair<int, QVariant>>& values)
{
    DataSet::FieldValues fields;
    // The set writes by field name, so each model column is turned into its field.
    for (const auto& [column, value] : values)
        fields.append({columns_.at(column).Field, value});
    try {
        // The edited record becomes the current one, as a pick in the grid would make it; the
        // write itself does not move the set.
        dataSet_.SetRecNo(row);
        return WriteResolvingConflicts(nullptr, [&] { WriteRow(row, fields); });
    } catch (const DataSetError& error) {
        ShowErrorBox(nullptr, QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

void DataSetModel::WriteRow(int row, const DataSet::FieldValues& values)
{
    dataSet_.SetRecordValues(row, values);
}

std::vector<int> DataSetModel::readFields() const
{
    std::vector<int> fields;
    // A field the set lacks gives -1, which RecordValueAt answers with null, so that column shows
    // empty cells.
    for (const DataSetColumn& column : columns_)
        fields.push_back(dataSet_.FieldIndex(column.Field));
    return fields;
}

void DataSetModel::refresh()
{
    // Held true for the whole refresh so that the views' current-index changes caused by the reset
    // do not move the set.
    const QScopedValueRollback following(following_, true);
    // The same records keep the views' scroll position and current cell;
    // their values are read afresh as the views ask for them.
    const int rows = dataSet_.Active() ? dataSet_.RecordCount() : 0;
    // A write of values keeps both count and version, so it causes no reset and the views keep
    // their scroll position.
    if (rows != rows_ || dataSet_.RecordsVersion() != version_) {
        beginResetModel();
        fields_ = readFields();
        rows_ = rows;
        version_ = dataSet_.RecordsVersion();
        endResetModel();
    }
    // Sent even without a reset, so views follow a current record moved by a filter, order or
    // deletion.
    emit currentRecordChanged(dataSet_.Active() ? dataSet_.RecNo() : -1);
}

void DataSetModel::valuesChanged(int row)
{
    // When the version differs, a refresh is still to come and the row may name another record, so
    // nothing is repainted.
    if (row >= 0 && row < rows_ && dataSet_.RecordsVersion() == version_)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataSetModel::pickRow(int row)
{
    if (!following_ && row >= 0)
        dataSet_.SetRecNo(row);
}

void DataSetModel::BindView(QAbstractItemView& view)
{
    // A DataGridDelegate already on the view is kept; otherwise one owned by the view is
    // installed.
    if (!qobject_cast<DataGridDelegate*>(view.itemDelegate()))
        view.setItemDelegate(new DataGridDelegate(&view));
    view.setModel(this);
    QAbstractItemView* shown = &view;
    const auto follow = [this, shown](int row) {
        const QScopedValueRollback following(following_, true);
        if (row < 0)
            shown->selectionModel()->clear();
        else
            shown->setCurrentIndex(index(row, std::max(0, shown->currentIndex().column())));
    };
    connect(this, &DataSetModel::currentRecordChanged, shown, follow);
    // The selection model exists only after setModel, so this connection must follow it.
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { pickRow(current.row()); });
    follow(dataSet_.Active() ? dataSet_.RecNo() : -1);
}

void DataSetModel::BindComboBox(QComboBox& combo)
{
    combo.setModel(this);
    combo.setModelColumn(0);
    QComboBox* shown = &combo;
    const auto follow = [this, shown](int row) {
        const QScopedValueRollback following(following_, true);
        shown->setCurrentIndex(row);
    };
    connect(this, &DataSetModel::currentRecordChanged, shown, follow);
    // Clearing the combo gives -1, which pickRow ignores.
    connect(shown, &QComboBox::currentIndexChanged, this, &DataSetModel::pickRow);
    follow(dataSet_.Active() ? dataSet_.RecNo() : -1);
}

}  // namespace platform
