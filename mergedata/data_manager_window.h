#pragma once

#include "data_task_seams.h"
#include "data_window_host.h"
#include "data_window_tables.h"
#include "member_commands.h"

#include <QDialog>

#include <functional>
#include <memory>

class MemberGrid;
class MemberGridModel;
class QAction;
class QFontMetrics;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolBar;
class TfmDM;

// How many characters wide the data window shows a member field: one
// declared longer than 20 characters 15, or 50 when its name holds "주소"
// (40 when it also holds "상세"); 이름 as the table's fourth column 15;
// any other its declared size, or 10 without one.
int MemberColumnWidth(const QString& field, int size, int tableIndex);
// The width in pixels of one of those characters: the width of a digit.
int MemberCharacterWidth(const QFontMetrics& metrics);

// What both data windows ("자료관리") share: the group and member tables of
// the current data file, the member grid with its marks, sort and fixed
// columns, the record counter, the commands on many members at once (toggle
// a group or all groups, copy or move the selected, find and select), the
// data list report, the CSV export, the grid's postal-code entry, and the
// closing that asks about label work, lets the data file go without it or
// leads on to it. Each window adds its own group view and member entry, and
// its own road to label work.
class DataManagerWindow : public QDialog {
    Q_OBJECT
public:
    ~DataManagerWindow() override;

    // In: the group shown first (-1 none); out: the current group at closing.
    int GroupNo = -1;
    // The print range: 1 selected members, 2 the current group, 3 all.
    MemberRange RangeMode = MemberRange::NotChosen;
    // Closing asks about and leads on to label work (set when shown).
    bool OfferLabelWork = false;
    // 1 once the user chose label work.
    int GoToLabelWork = 0;

    DataWindowTables& Tables() { return tables_; }
    MemberGrid& MemberView() const { return *dgMember; }
    MemberGridModel* MemberModel() const { return memberModel_.get(); }
    // The member order the opener reads back, and may set before showing.
    QString IndexFieldNames() const { return tables_.IndexFieldNames(); }
    void SetIndexFieldNames(const QString& indexFieldNames) { tables_.SetIndexFieldNames(indexFieldNames); }
    // What the opener reads after the window closed.
    DataWindowChoice Choice() const;
    QString StatusText() const;

    // The commands on many members.
    void SelectAllMemberCmd();
    virtual void SelectAllGroupCmd();
    void GroupMergeCmd();
    void FindMemberCmd();
    void DataPrintCmd();
    void LabelDesignClick();
    void ExportToCsvClick();
    // The postal-code search for the current postal-code cell of the grid.
    void PostalCodeEntry();
    // The navigator's insert and delete: a member here, and where a window
    // shows its groups in a grid, a group while that grid has the focus.
    virtual void InsertRow();
    virtual void DeleteRow();

    // The close query: asks about label work, then leads on to it.
    bool CloseQuery();
    void done(int result) override;

    QSpinBox* seFixedCols;

protected:
    // `memberOrder`: the member sort the window starts with.
    DataManagerWindow(TfmDM& dm, DataWindowHost& host, const QString& memberOrder, QWidget* parent);

    // The first showing: the window fills itself.
    virtual void FormActivate() = 0;
    // Opens the tables on `GroupNo` and shows the members; false after an
    // error, which was shown: the window then goes without asking anything.
    bool OpenTables();
    // The width in characters of a member field's column.
    virtual int ColumnWidth(const QString& field, int size, int tableIndex) const;
    void SetupMemberColumns();
    void ShowSortMark();
    // Closing takes the range and the current group before label work.
    virtual void TakeRangeAtClosing();
    // Closing leads on to label work; the window is hidden by then.
    virtual void GoOnToLabelWork() = 0;
    // A press on a member's selection mark, and a double click on a member.
    virtual void MarkPressed(int row);
    virtual void MemberDoubleClicked() = 0;
    // The table the navigator moves through.
    virtual platform::DataSet& NavigatedTable();

    // Runs a command; a refusal ends it quietly and an error is shown.
    void Run(const std::function<void()>& command);
    // A command of the window, found again by its name.
    QAction* AddCommand(const char* name, const QString& caption, const std::function<void()>& command);
    QAction* Command(const char* name) const;
    // The commands as a bar of buttons.
    QToolBar* CommandBar(const QList<QAction*>& commands);
    // The row under the commands: `leading` widgets, the fixed columns, the
    // navigator, and at the right the export and label-design buttons.
    QHBoxLayout* OptionsRow(const QList<QWidget*>& leading);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TfmDM& dm_;
    DataWindowHost& host_;
    DataWindowTables tables_;
    std::unique_ptr<MemberGridModel> memberModel_;
    MemberGrid* dgMember;
    QLabel* status_;
    // The grid that had the focus last.
    QTableView* lastGrid_ = nullptr;
    // How a find leaves the members: sorted by their marks or as they were.
    FoundOrder foundOrder_ = FoundOrder::ByMark;

private:
    void showEvent(QShowEvent* event) override;
    void UpdateStatus();
    // Names the members no group shows (MembersInNoGroup), when there are any.
    void ReportMembersInNoGroup();

    bool activated_ = false;
};
