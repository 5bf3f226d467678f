#pragma once

#include "data_task_seams.h"
#include "data_window_seams.h"
#include "data_window_tables.h"

#include <QDialog>

#include <memory>

class MemberGrid;
class MemberGridModel;
class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QSplitter;
class QTableView;
class TfmDM;

namespace platform {
class DataSetModel;
}

// How many characters wide the data window shows a member field: one
// declared longer than 20 characters 15, or 50 when its name holds "주소"
// (40 when it also holds "상세"); 이름 as the table's fourth column 15;
// any other its declared size, or 10 without one.
int MemberColumnWidth(const QString& field, int size, int tableIndex);

// "자료관리": the data window of address books and user data. Groups on the
// left, the current group's members in a grid with their selection marks;
// members added and edited in the member dialogs, groups added and deleted,
// members selected one by one, by group or by a search, copied or moved
// between groups, an address book's sending fields kept in step, the grid
// exported. Leaving towards label work asks the print range and, when the
// canvas has none, the sheet, and runs the field placement; the opener then
// reads the choice.
class TfmInputData : public QDialog {
    Q_OBJECT
public:
    TfmInputData(TfmDM& dm, DataWindowSeams seams, QWidget* parent = nullptr);
    ~TfmInputData() override;

    // In: the group shown first (-1 none); out: the current group at closing.
    int GroupNo = -1;
    // The print range: 1 selected members, 2 the current group, 3 all.
    int RangeMode = 0;
    // Closing asks about and leads on to label work (set when shown).
    bool OfferLabelWork = false;
    // 1 once the user chose label work.
    int GoToLabelWork = 0;
    // The range command was confirmed while the window is shown.
    bool RangeChosen = false;

    DataWindowTables& Tables() { return tables_; }
    MemberGrid& MemberView() const { return *dgMember; }
    QTableView& GroupView() const { return *dgGroup; }
    MemberGridModel* MemberModel() const { return memberModel_.get(); }
    // The member order the opener reads back, and may set before showing.
    QString IndexFieldNames() const { return tables_.IndexFieldNames(); }
    void SetIndexFieldNames(const QString& indexFieldNames) { tables_.SetIndexFieldNames(indexFieldNames); }
    // What the opener reads after the window closed.
    DataWindowChoice Choice() const;
    QString StatusText() const;

    // The commands of the top panel.
    void AddMemberCmd();
    void AddGroupCmd();
    void SelectAllMemberCmd();
    void SelectAllGroupCmd();
    void GroupMergeCmd();
    void FindMemberCmd();
    void DataRangeCmd();
    void DataPrintCmd();
    void LabelDesignClick();
    void ExportToCsvClick();
    // A double click on a member row, or the add command (fromGrid false).
    void EditMember(bool fromGrid);
    // The postal-code search for the current postal-code cell.
    void PostalCodeEntry();
    // The navigator's insert and delete, on the grid that had focus last.
    void InsertRow();
    void DeleteRow();

    // The close query: asks about label work, then leads on to it.
    bool CloseQuery();
    void done(int result) override;

    QComboBox* cmbSync;
    QLabel* lblTo;
    QSpinBox* seFixedCols;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void SetupMemberColumns();
    void ShowSortMark();
    void UpdateStatus();
    void EditAddressMember(bool newMember);
    void StoreAddressMember(const MemberValues& values, bool append);
    void EditDataMember(bool newMember);
    void GoOnToLabelWork();
    // The range dialog, preset from the main window's range; on OK the
    // range and the current group are taken.
    bool AskRange();
    void MarkPressed(int row);
    void CellLeft(const QModelIndex& current, const QModelIndex& previous);
    void SendingTypeChanged(const QString& text);
    // Runs a command; a refusal ends it quietly and an error is shown.
    void Run(const std::function<void()>& command);
    QAction* AddCommand(const char* name, const QString& caption, void (TfmInputData::*command)());

    TfmDM& dm_;
    DataWindowSeams seams_;
    DataWindowTables tables_;
    std::unique_ptr<MemberGridModel> memberModel_;
    std::unique_ptr<platform::DataSetModel> groupModel_;
    QTableView* dgGroup;
    MemberGrid* dgMember;
    QSplitter* splitter_;
    QLabel* status_;
    QTableView* lastGrid_ = nullptr;
    bool activated_ = false;
};
