#pragma once

#include "platform/dataset_model.h"

class DataWindowTables;

// The data window's members as a grid: the selection mark first, shown as a
// check box, then every data field in table order. Text typed into a cell
// is stored as its field's type (TypedFieldValue); a text the field cannot
// hold is refused with a message (valueRefused), and a cleared cell stores
// no value. An address book's 발송구분 is chosen from the sending types
// only. Values reach the member through the tables (UpdateMemberAt), so
// that its sending fields follow.
class MemberGridModel : public platform::DataSetModel {
    Q_OBJECT
public:
    MemberGridModel(DataWindowTables& tables, QObject* parent = nullptr);

    // The column that shows a field; -1 for a field not shown.
    int ColumnOf(const QString& field) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Inverts the selection mark of a row; false when the database refused.
    bool InvertMark(int row);

protected:
    void WriteRow(int row, const platform::DataSet::FieldValues& values) override;

private:
    DataWindowTables& tables_;
};
