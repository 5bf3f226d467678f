#pragma once

#include "dataset.h"
#include "dataset_conflicts.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QAbstractItemView;
class QComboBox;

namespace platform {

// One column of a grid over a data set: the field it shows and its title.
struct DataSetColumn {
    QString Field;
    QString Title;
};

// The records of a data set as a table, in the set's filter and order, the
// way the data-aware grids and lookup combo boxes show them. Cells are read
// from the set as the views ask for them, so a model holds no rows of its
// own. The rows follow the set as it changes (a new list of records resets
// the model, a write of values changes that row alone), and a bound view or
// combo box keeps its current row on the set's current record and moves the
// record when the user picks another row.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataSetModel(DataSet& dataSet, QList<DataSetColumn> columns, QObject* parent = nullptr);

    DataSet& Set() const { return dataSet_; }
    // The field a column shows; empty past the last column.
    QString FieldOf(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes an edited value into its record's field, only when it differs
    // from what the cell shows (empty text over no value counts as none).
    // A value the database refuses is reported (valueRefused) and the cell
    // keeps what it held; a value another copy of the program changed or
    // deleted in the meantime is settled with the user
    // (WriteResolvingConflicts). True unless the value was refused or the
    // record is gone.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The same for several columns of a row at once, in one write, the
    // values as the fields store them; the row becomes current.
    bool SetRowValues(int row, const QList<std::pair<int, QVariant>>& values);

    // Read-only unless made editable; no model ever adds rows.
    void SetEditable(bool editable) { editable_ = editable; }

    // Sets the view's model to this one and ties its current row to the
    // set's current record, both ways; the view shows the values as the
    // data grids do (DataGridDelegate).
    void BindView(QAbstractItemView& view);
    // Likewise for a combo box showing the first column.
    void BindComboBox(QComboBox& combo);

signals:
    // The set's current record after any change; -1 without one.
    void currentRecordChanged(int row);
    // A value an edit of a cell could not store, after the user was told
    // why: the cell keeps what it held.
    void valueRefused(const QModelIndex& index, const QVariant& value);

protected:
    // Writes a row's values into its record; throws as
    // DataSet::SetRecordValues.
    virtual void WriteRow(int row, const DataSet::FieldValues& values);

private:
    // Writes a row's values as SetRowValues does; nothing when the
    // database refused them, which the user was told.
    std::optional<WriteOutcome> WriteValues(int row, const QList<std::pair<int, QVariant>>& values);
    void refresh();
    void valuesChanged(int row);
    void pickRow(int row);
    // The set's fields shown, by column (-1 when the set lacks one).
    std::vector<int> readFields() const;

    DataSet& dataSet_;
    QList<DataSetColumn> columns_;
    std::vector<int> fields_;
    // What the views were last told: the row count and the set's records.
    int rows_ = 0;
    quint64 version_ = 0;
    // Set while the model brings its views in line with the set, so that
    // the views' own change signals do not move the set again.
    bool following_ = false;
    bool editable_ = false;
};

}  // namespace platform
