#pragma once

#include "designer/record_cursor.h"
#include "drawing/field_data_link.h"
#include "mergedata/field_types.h"
#include "mergedata/member_order.h"
#include "platform/dataset.h"
#include "platform/dataset_model.h"
#include "shell/data_link.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TmcDesign;

// How many characters wide the data pane shows a field of `size`
// characters: a long one (over 20) 50 when its name holds "주소", else 15;
// a short one its own size.
int MemberDisplayWidth(const QString& field, int size);

// The main window's member table, "구성원" of the current data file, which
// the grid, the record counter, the canvas's merge fields (through its data
// source) and page generation (as its record cursor) follow.
class ActiveMembers : public TmcRecordCursor {
public:
    explicit ActiveMembers(const QString& connectionName);

    platform::DataSet& Table() { return table_; }
    const platform::DataSet& Table() const { return table_; }
    TDataSource& Source() { return source_; }
    // The group of the current member; -1 without one.
    int CurrentGroupNo() const;

    // TmcRecordCursor
    bool IsOpen() const override { return table_.Active(); }
    int RecordCount() const override { return table_.Active() ? table_.RecordCount() : 0; }
    int RecordNumber() const override { return table_.Active() && !table_.IsEmpty() ? table_.RecNo() + 1 : 0; }
    void First() override { table_.First(); }
    void Next() override { table_.Next(); }
    void MoveTo(int number) override { table_.SetRecNo(number - 1); }

    // Reopens the table: range mode 1 the selected members, 2 the members of
    // group `groupNo`, any other all of them; sorted by `indexFieldNames`.
    // Throws platform::DataSetError when the table cannot be opened.
    void Open(MemberRange range, int groupNo, const QString& indexFieldNames);
    void Close();
    // A click on a column title: the members sorted by that field.
    void SortBy(const QString& field);
    // The order as the design stores it.
    QString IndexFieldNames() const { return indexFieldNames_; }

    // The data search: the fields offered (all but the bookkeeping ones),
    // and a move to the first member whose field begins with the keyword,
    // literally and with case. False, and no move, when none does.
    QStringList SearchableFields() const;
    bool FindFirst(const QString& field, const QString& keyword);
    // Asks for a field and a keyword in the data search dialog and moves to
    // the first member found. False when cancelled or nothing was found.
    bool RunDataSearch(QWidget* owner);

    // "현재자료: " record number " / " record count; 0 / 0 while closed.
    QString CounterText() const;
    // Runs by data record while the table is open; closing it turns such a
    // run back into one of labels (a run of sheets stays).
    static void FollowPrintUnit(TmcDesign& design, bool open);

private:
    void applyOrder(const QString& indexFieldNames);

    platform::DataSet table_;
    TDataSource source_;
    QString indexFieldNames_;
};

// The data pane's rows over the member table. Text typed into a cell is
// stored as its field's type, as the data windows store it, or refused with
// a message (TypedCellValue). An edit reaches its member through
// WriteMemberValues, so that in an address book (as `addressBook` tells
// when the edit is written) the sending fields follow the home or company
// field edited, by the member's own sending type.
class ActiveMemberModel : public platform::DataSetModel {
public:
    ActiveMemberModel(platform::DataSet& members, QList<platform::DataSetColumn> columns,
                      std::function<bool()> addressBook);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    void WriteRow(int row, const platform::DataSet::FieldValues& values) override;

private:
    std::function<bool()> addressBook_;
    QHash<QString, DataFieldType> types_;  // by lower-case field name
};
