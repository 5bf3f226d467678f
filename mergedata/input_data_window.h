#pragma once

#include "data_manager_window.h"

#include <memory>

class QComboBox;
class QLabel;
class QSplitter;
class QTableView;

namespace platform {
class DataSetModel;
}

// "자료관리": the data window of address books and user data. Groups on the
// left, the current group's members in a grid with their selection marks;
// members added and edited in the member dialogs, groups added and deleted,
// members selected one by one, by group or by a search, copied or moved
// between groups, an address book's sending fields kept in step, the grid
// exported. Leaving towards label work asks the print range and, when the
// canvas has none, the sheet, and runs the field placement; the opener then
// reads the choice.
class TfmInputData : public DataManagerWindow {
    Q_OBJECT
public:
    TfmInputData(TfmDM& dm, DataWindowHost& host, QWidget* parent = nullptr);
    ~TfmInputData() override;

    // The range command was confirmed while the window is shown.
    bool RangeChosen = false;

    QTableView& GroupView() const { return *dgGroup; }

    // The commands of the top panel beside the shared ones.
    void AddMemberCmd();
    void AddGroupCmd();
    void DataRangeCmd();
    // A double click on a member row, or the add command (fromGrid false).
    void EditMember(bool fromGrid);
    // The navigator's insert and delete, on the grid that had focus last.
    void InsertRow() override;
    void DeleteRow() override;

    QComboBox* cmbSync;
    QLabel* lblTo;

protected:
    void FormActivate() override;
    void GoOnToLabelWork() override;
    void MemberDoubleClicked() override;
    platform::DataSet& NavigatedTable() override;

private:
    void EditAddressMember(bool newMember);
    void AppendAddressMember(const MemberValues& values);
    void EditDataMember(bool newMember);
    // The range dialog, preset from the main window's range; on OK the
    // range and the current group are taken.
    bool AskRange();
    void SendingTypeChosen(const QString& text);

    std::unique_ptr<platform::DataSetModel> groupModel_;
    QTableView* dgGroup;
    QSplitter* splitter_;
};
