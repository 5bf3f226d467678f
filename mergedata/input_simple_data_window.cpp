/*
 * Builds the easy data window around the shared member grid. The constructor wires the panel
 * buttons to named commands or click handlers, puts a 300-pixel entry panel left of the grid, and
 * filters the keys of every child widget. FormActivate opens the tables, makes sure a group exists
 * and is picked in the combo box, restores the range radio choice from the main window's link and
 * starts in add mode. The event filter turns Esc into a return to add mode, F2 into a postal-code
 * search and Enter into a walk through the five entry boxes. Leaving for label work either reuses
 * the canvas's sheet or asks for one, then places the data fields on the design.
 */
#include "input_simple_data_window.h"

#include "apply_gubun_dialog.h"
#include "data_module.h"
#include "data_schema.h"
#include "member_grid.h"
#include "member_grid_model.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

// The easy data window: its layout, its first showing, its keys and its
// road to label work.

namespace {

// ColumnWidth matches any field whose name contains this text, not only the exact name.
const QString honorificField = QStringLiteral("존칭");

// The button is created without a parent; the layout it is later added to reparents it into the
// window.
QPushButton* panelButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    // Enter moves between the boxes; a button takes it only with the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfmInputSimpleData::TfmInputSimpleData(TfmDM& dm, DataWindowHost& host, QWidget* parent)
    : DataManagerWindow(dm, host, kGroupKey, parent), cmbGroup(new QComboBox), txtGName(new QLineEdit),
      btnChangeGRM(panelButton(QStringLiteral("수정"), QStringLiteral("btnChangeGRM"))),
      btnDeleteGroup(panelButton(QStringLiteral("삭제"), QStringLiteral("btnDeleteGroup"))),
      btnAddGroup(panelButton(QStringLiteral("추가"), QStringLiteral("btnAddGroup"))), txtName(new QLineEdit),
      txtName2(new QLineEdit(QStringLiteral("귀하"))), txtPostNo(new QLineEdit),
      btnPostNoSearch(panelButton(QStringLiteral("검색 [F2]"), QStringLiteral("btnPostNoSearch"))),
      txtAddr1(new QLineEdit), txtAddr2(new QLineEdit),
      btnAddMember(panelButton(QStringLiteral("추가"), QStringLiteral("btnAddMember"))),
      btnUpdate(panelButton(QStringLiteral("수정"), QStringLiteral("btnUpdate"))),
      btnClear(panelButton(QStringLiteral("내용 지우기"), QStringLiteral("btnClear"))),
      lblInfo(new QLabel(QStringLiteral("현재는 '수정'모드 상태입니다.\n'추가'모드로 돌아가기 위해서는 \n'Esc'키를 "
                                        "누르십시요."))),
      rbSelect(new QRadioButton(QStringLiteral("선택된 구성원"))),
      rbGroup(new QRadioButton(QStringLiteral("현재그룹 구성원"))),
      rbAll(new QRadioButton(QStringLiteral("전체그룹, 전체 구성원")))
{
    setObjectName(QStringLiteral("fmInputSimpleData"));
    foundOrder_ = FoundOrder::Kept;
    // The group and member additions are commands of their own.
    AddCommand("AddGroupCmd", QStringLiteral("추가"), [this] { AddGroupCmd(); });
    AddCommand("AddMemberCmd", QStringLiteral("추가"), [this] { AddMemberCmd(); });
    // A click triggers the command's action instead of calling the method directly, so the button
    // and the command always run the same lambda.
    connect(btnAddGroup, &QPushButton::clicked, Command("AddGroupCmd"), &QAction::trigger);
    connect(btnAddMember, &QPushButton::clicked, Command("AddMemberCmd"), &QAction::trigger);
    connect(btnChangeGRM, &QPushButton::clicked, this, &TfmInputSimpleData::ChangeGroupNameClick);
    connect(btnDeleteGroup, &QPushButton::clicked, this, &TfmInputSimpleData::DeleteGroupClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TfmInputSimpleData::UpdateClick);
    connect(btnClear, &QPushButton::clicked, this, &TfmInputSimpleData::ClearClick);
    connect(btnPostNoSearch, &QPushButton::clicked, this, &TfmInputSimpleData::PostNoSearchClick);

    // The command bar gets only the shared commands; the two add commands are reached through the
    // panel buttons.
    QList<QAction*> commands;
    for (const char* name : {"SelectAllMemberCmd", "SelectAllGroupCmd", "GroupMergeCmd", "FindMemberCmd",
                             "DataPrintCmd"})
        commands << Command(name);

    // Pressing a data cell loads that row into the boxes in update mode; pressing a header drops
    // back to add mode.
    connect(dgMember, &MemberGrid::dataCellPressed, this, &TfmInputSimpleData::LoadMember);
    connect(dgMember, &MemberGrid::headerPressed, this, &TfmInputSimpleData::ResetToAddMode);

    auto* body = new QHBoxLayout;
    body->addWidget(BuildEntryPanel());
    body->addWidget(dgMember, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CommandBar(commands));
    layout->addLayout(OptionsRow({}));
    layout->addLayout(body, 1);
    layout->addWidget(status_);

    // The window sees every key first, as Esc and F2 work wherever the
    // focus is.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only widgets in this window get the filter, so a child shown as a window of its own
        // keeps its keys. Widgets created after the constructor are not filtered.
        if (child->window() == this)
            child->installEventFilter(this);
    }
}

QWidget* TfmInputSimpleData::BuildEntryPanel()
{
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setEditable(true);
    // Typed text never becomes an item; the items come only from FillGroupNames and AddGroupCmd.
    cmbGroup->setInsertPolicy(QComboBox::NoInsert);
    // Code that changes the combo sets choosingGroup_ first, so only the user's typing or picking
    // calls GroupChoice. Each typed character changes the text, and a partial name that matches no
    // group shows no members.
    connect(cmbGroup, &QComboBox::currentTextChanged, this, [this] {
        if (!choosingGroup_)
            GroupChoice();
    });
    // The read-only name lies over the combo box's text, leaving its
    // drop-down button free.
    txtGName->setObjectName(QStringLiteral("txtGName"));
    txtGName->setReadOnly(true);
    txtGName->setFrame(false);
    // The layout is installed on the combo's line edit, so txtGName is resized with it.
    auto* over = new QHBoxLayout(cmbGroup->lineEdit());
    over->setContentsMargins(0, 0, 0, 0);
    over->addWidget(txtGName);
    auto* groupButtons = new QHBoxLayout;
    for (QPushButton* button : {btnAddGroup, btnChangeGRM, btnDeleteGroup})
        groupButtons->addWidget(button);

    txtName->setObjectName(QStringLiteral("txtName"));
    txtName2->setObjectName(QStringLiteral("txtName2"));
    txtName2->setMaximumWidth(80);
    txtPostNo->setObjectName(QStringLiteral("txtPostNo"));
    txtPostNo->setMaxLength(7);
    // Up to seven characters of digits and hyphens, so 123-456 fits exactly; letters are refused
    // as they are typed.
    txtPostNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), txtPostNo));
    txtPostNo->setMaximumWidth(80);
    txtAddr1->setObjectName(QStringLiteral("txtAddr1"));
    txtAddr2->setObjectName(QStringLiteral("txtAddr2"));
    btnUpdate->setToolTip(QStringLiteral("선택한 구성원수정"));
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblInfo->hide();

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtName, 1);
    nameRow->addWidget(txtName2);
    auto* postRow = new QHBoxLayout;
    postRow->addWidget(txtPostNo);
    postRow->addWidget(btnPostNoSearch);
    postRow->addStretch();
    auto* entries = new QFormLayout;
    entries->addRow(QStringLiteral("그룹"), cmbGroup);
    entries->addRow(QString(), groupButtons);
    entries->addItem(new QSpacerItem(0, 12));
    entries->addRow(QStringLiteral("이름"), nameRow);
    entries->addRow(QStringLiteral("우편번호"), postRow);
    entries->addRow(QStringLiteral("주소"), txtAddr1);
    entries->addRow(QStringLiteral("주소(상세)"), txtAddr2);
    auto* memberButtons = new QHBoxLayout;
    for (QPushButton* button : {btnAddMember, btnUpdate, btnClear})
        memberButtons->addWidget(button);
    entries->addRow(QString(), memberButtons);

    auto* range = new QGroupBox(QStringLiteral("인쇄범위 설정"));
    range->setObjectName(QStringLiteral("gbRange"));
    auto* ranges = new QVBoxLayout(range);
    for (QRadioButton* button : {rbSelect, rbGroup, rbAll})
        ranges->addWidget(button);
    rbSelect->setObjectName(QStringLiteral("rbSelect"));
    rbGroup->setObjectName(QStringLiteral("rbGroup"));
    rbAll->setObjectName(QStringLiteral("rbAll"));
    // The current group is checked by default; FormActivate then sets the choice from the link.
    rbGroup->setChecked(true);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnLeft"));
    panel->setFixedWidth(300);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(entries);
    column->addWidget(lblInfo);
    column->addSpacing(8);
    column->addWidget(range);
    column->addStretch();
    return panel;
}

void TfmInputSimpleData::FormActivate()
{
    // Tells the shared link that the easy window is the open one; the other data window sets this
    // to false.
    dm_.Link.EasyDataOpen = true;
    if (!OpenTables())
        return;
    if (tables_.GroupCount() == 0) {
        // Easy data always has a group to put members in.
        Run([&] { tables_.AppendGroup(QStringLiteral("주소록")); });
        FillGroupNames();
        SelectGroupItem(0);
    } else if (cmbGroup->count() == 0) {
        const QString noted = tables_.CurrentGroupName().trimmed();
        FillGroupNames();
        // The last item with the noted name is picked. A name that matches no item, returning -1,
        // falls back to item 0.
        const qsizetype last = dm_.Link.GroupNames.lastIndexOf(noted);
        SelectGroupItem(last < 0 ? 0 : static_cast<int>(last));
    }
    // Any mode other than Selected or All checks the current-group button.
    switch (dm_.Link.DataRangeMode) {
    case MemberRange::Selected:
        rbSelect->setChecked(true);
        break;
    case MemberRange::All:
        rbAll->setChecked(true);
        break;
    default:
        rbGroup->setChecked(true);
    }
    ResetToAddMode();
    txtName->setFocus();
    // Label work is offered only when the link's reopen count is zero.
    OfferLabelWork = dm_.Link.DataWindowReopened == 0;
}

int TfmInputSimpleData::ColumnWidth(const QString& field, int size, int tableIndex) const
{
    // A short honorific column is kept narrow. For example, size 8 gives width 10, while size 30
    // gets the base class's width.
    if (size <= 20 && field.contains(honorificField))
        return 10;
    return DataManagerWindow::ColumnWidth(field, size, tableIndex);
}

bool TfmInputSimpleData::eventFilter(QObject* watched, QEvent* event)
{
    // Events other than key presses go straight to the base filter.
    if (event->type() != QEvent::KeyPress)
        return DataManagerWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Esc and F2 act only when no modifier is held; Shift+F2, for example, goes on to the base
    // filter.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        ResetToAddMode();
        txtName->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
        PostNoSearchClick();
        return true;
    }
    // Enter moves through the boxes and on to the button that stores them.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QList<QWidget*> order{txtName, txtName2, txtPostNo, txtAddr1, txtAddr2};
        // For example, Enter in txtPostNo (index 2) moves to txtAddr1, and Enter in txtAddr2
        // (index 4) goes to Add if it is enabled, otherwise to Update. If neither is enabled, the
        // focus stays where it is but the key is still consumed.
        const qsizetype at = order.indexOf(qobject_cast<QWidget*>(watched));
        if (at >= 0) {
            if (at + 1 < order.size())
                order.at(at + 1)->setFocus();
            else if (btnAddMember->isEnabled())
                btnAddMember->setFocus();
            else if (btnUpdate->isEnabled())
                btnUpdate->setFocus();
            return true;
        }
        // Buttons are not auto default, so Enter on a focused, enabled button is turned into a
        // click here. On a disabled button the key goes on to the base filter.
        if (auto* button = qobject_cast<QPushButton*>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return DataManagerWindow::eventFilter(watched, event);
}

void TfmInputSimpleData::TakeRangeAtClosing()
{
    // Selected wins over All. With neither checked, the range is the current group.
    RangeMode = rbSelect->isChecked() ? MemberRange::Selected : rbAll->isChecked() ? MemberRange::All : MemberRange::Group;
    GroupNo = tables_.CurrentGroupNo();
}

void TfmInputSimpleData::GoOnToLabelWork()
{
    ApplyToDesign();
}

bool TfmInputSimpleData::ApplyToDesign()
{
    if (host_.CanvasHasSheet()) {
        // The earlier mode is kept so that a cancelled save can undo a choice the dialog made just
        // now.
        const DesignApply before = ApplyMode;
        // The apply choice is asked only once; a mode already chosen is reused on later calls.
        if (ApplyMode == DesignApply::NotChosen) {
            TfmApplyGubun dialog(this);
            if (RunModal(dialog) != Accepted)
                return false;
            ApplyMode = dialog.Choice();
        }
        if (ApplyMode == DesignApply::NewDesign) {
            if (host_.DesignModified()) {
                const int answer = AskYesNoCancel(
                    this, QStringLiteral("작업중이던 디자인파일이 변경된 후 저장되지 않았습니다.\r\n먼저 저장하시겠습니까?"));
                // A save that did not happen counts as Cancel: the unsaved
                // design is never cleared.
                if (answer == 3 || (answer == 1 && !host_.SaveDesign())) {
                    // If the mode was NotChosen before, it goes back to NotChosen, so the dialog
                    // is asked again next time.
                    ApplyMode = before;
                    return false;
                }
            }
            // The design is cleared before the sheet is chosen. If ChooseSheet returns false, the
            // design stays cleared and ApplyMode stays NewDesign.
            host_.ClearDesign();
            if (!host_.ChooseSheet())
                return false;
        }
    } else if (!host_.ChooseSheet()) {
        return false;
    }
    // The fields are placed only once a sheet is certain, whether reused or newly chosen.
    host_.PlaceEasyDataFields(tables_.DataFields());
    return true;
}
