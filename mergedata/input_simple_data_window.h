#pragma once

#include "apply_gubun_dialog.h"
#include "data_manager_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "자료관리" for easy address data (이름, 존칭, 우편번호, 주소, 상세주소 and
// the phone numbers): the full data window's members, bulk commands and
// closing, with a group combo box in place of the group grid, an entry
// panel in place of the member dialogs and the print range chosen on the
// window. Going on to label work lays the easy fields out on the label.
class TfmInputSimpleData : public DataManagerWindow {
    Q_OBJECT
public:
    TfmInputSimpleData(TfmDM& dm, DataWindowHost& host, QWidget* parent = nullptr);

    // How the fields go onto a design.
    DesignApply ApplyMode = DesignApply::NotChosen;
    // 구성원일련번호 of the member shown for modification; empty in add mode.
    QString EditMemberNo;
    // The name and honorific a double click on a member picked up, for the
    // next postal-code search of the panel.
    QString CarriedName;
    QString CarriedHonorific;

    // The group commands.
    void AddGroupCmd();
    void ChangeGroupNameClick();
    void DeleteGroupClick();
    // Shows the group the combo box names (none when it names none).
    void GroupChoice();
    void SelectAllGroupCmd() override;

    // The entry panel.
    void AddMemberCmd();
    void UpdateClick();
    void ClearClick();
    // Back to add mode with the boxes emptied and the honorific "귀하".
    void ResetToAddMode();
    // Loads a member row into the boxes, in modify mode.
    void LoadMember(int row);
    // The postal-code search of the panel (F2).
    void PostNoSearchClick();

    QComboBox* cmbGroup;
    QLineEdit* txtGName;
    QPushButton* btnChangeGRM;
    QPushButton* btnDeleteGroup;
    QPushButton* btnAddGroup;
    QLineEdit* txtName;
    QLineEdit* txtName2;
    QLineEdit* txtPostNo;
    QPushButton* btnPostNoSearch;
    QLineEdit* txtAddr1;
    QLineEdit* txtAddr2;
    QPushButton* btnAddMember;
    QPushButton* btnUpdate;
    QPushButton* btnClear;
    QLabel* lblInfo;
    QRadioButton* rbSelect;
    QRadioButton* rbGroup;
    QRadioButton* rbAll;

protected:
    void FormActivate() override;
    int ColumnWidth(const QString& field, int size, int tableIndex) const override;
    void TakeRangeAtClosing() override;
    void GoOnToLabelWork() override;
    void MarkPressed(int row) override;
    void MemberDoubleClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildEntryPanel();
    // The combo items and the main window's group names, from the groups.
    void FillGroupNames();
    // Selects a combo item without its change running, then shows its group.
    void SelectGroupItem(int index);
    // Empties the name, postal-code and address boxes.
    void ClearEntry();
    // Add mode, the boxes as they are.
    void EnterAddMode();
    // The five boxes by the member field each shows, and their texts,
    // trimmed, by field.
    QList<std::pair<QString, QLineEdit*>> EntryBoxes() const;
    MemberValues EntryValues() const;
    // The easy fields put on the canvas; false when the road ended early.
    bool ApplyToDesign();

    bool choosingGroup_ = false;
    // The boxes' values as the member shown for modification filled them.
    MemberValues loadedValues_;
};
