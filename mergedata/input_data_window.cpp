#include "input_data_window.h"

#include "data_module.h"
#include "data_schema.h"
#include "group_name_dialogs.h"
#include "member_commands.h"
#include "member_grid.h"
#include "member_grid_model.h"
#include "sending_fields.h"

#include "platform/dataset_model.h"
#include "platform/list_choice_box.h"
#include "platform/modal_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfmInputData::TfmInputData(TfmDM& dm, DataWindowHost& host, QWidget* parent)
    : DataManagerWindow(dm, host, kMemberKey, parent), cmbSync(new ListChoiceBox),
      lblTo(new QLabel(QStringLiteral("발송구분:"))), dgGroup(new QTableView), splitter_(new QSplitter(Qt::Horizontal))
{
    setObjectName(QStringLiteral("fmInputData"));

    AddCommand("AddMemberCmd", QStringLiteral("구성원추가"), [this] { AddMemberCmd(); });
    AddCommand("AddGroupCmd", QStringLiteral("그룹추가"), [this] { AddGroupCmd(); });
    AddCommand("DataRangeCmd", QStringLiteral("작업범위 설정"), [this] { DataRangeCmd(); });
    QList<QAction*> commands;
    for (const char* name : {"AddMemberCmd", "AddGroupCmd", "SelectAllMemberCmd", "SelectAllGroupCmd",
                             "GroupMergeCmd", "FindMemberCmd", "DataRangeCmd", "DataPrintCmd"})
        commands << Command(name);
    QToolBar* commandBar = CommandBar(commands);
    // The range command's button is captioned apart from its action.
    if (auto* rangeButton = qobject_cast<QToolButton*>(commandBar->widgetForAction(Command("DataRangeCmd"))))
        rangeButton->setText(QStringLiteral("인쇄범위설정"));

    lblTo->setObjectName(QStringLiteral("lblTo"));
    cmbSync->setObjectName(QStringLiteral("cmbSync"));
    cmbSync->addItems(SendingTypes());
    lblTo->setVisible(tables_.IsAddressBook());
    cmbSync->setVisible(tables_.IsAddressBook());
    // The type rewrites the sending fields of the whole group, so only a
    // pick from its list changes it (ListChoiceBox), and only a pick of the
    // other type: the one shown again (Return on the open list, a click on
    // it) leaves every member as it is.
    connect(cmbSync, &QComboBox::activated, this,
            [this](int index) { SendingTypeChosen(cmbSync->itemText(index)); });

    dgGroup->setObjectName(QStringLiteral("dgGroup"));
    dgGroup->setMinimumWidth(100);
    dgGroup->horizontalHeader()->setStretchLastSection(true);
    dgGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    dgGroup->verticalHeader()->hide();
    dgGroup->installEventFilter(this);
    // The group grid never gets narrower than 100 pixels.
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->addWidget(dgGroup);
    splitter_->addWidget(dgMember);
    // A double click opens the member dialog or the postal-code search; an
    // editor left open in the clicked cell afterwards would take the next
    // keys into that cell's field. Typing and F2 still edit in place.
    dgMember->setEditTriggers(dgMember->editTriggers() & ~QAbstractItemView::DoubleClicked);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({160, width() - 160});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(OptionsRow({lblTo, cmbSync}));
    layout->addWidget(splitter_, 1);
    layout->addWidget(status_);
}

TfmInputData::~TfmInputData()
{
    // The group grid lets its model go before the tables close under it.
    dgGroup->setModel(nullptr);
}

void TfmInputData::FormActivate()
{
    dm_.Link.EasyDataOpen = false;
    if (!OpenTables())
        return;
    groupModel_ = std::make_unique<platform::DataSetModel>(tables_.tbGroup,
                                                           QList<platform::DataSetColumn>{{kGroupName, kGroupName}});
    groupModel_->SetEditable(true);
    groupModel_->BindView(*dgGroup);

    if (tables_.GroupCount() == 0) {
        TfmAddGroup dialog(this);
        dialog.setWindowTitle(QStringLiteral("그룹추가"));
        dialog.edGroup->setText(QStringLiteral("새그룹"));
        dialog.btCancel->setEnabled(false);
        dialog.GroupNames = dm_.Link.GroupNames;
        if (RunModal(dialog) == Accepted && !dialog.edGroup->text().trimmed().isEmpty())
            Run([&] { tables_.AppendGroup(dialog.edGroup->text().trimmed()); });
    }
    dgMember->setFocus();
    lastGrid_ = dgMember;
    OfferLabelWork = dm_.Link.DataWindowReopened == 0;
    RangeChosen = false;
}

platform::DataSet& TfmInputData::NavigatedTable()
{
    return lastGrid_ == dgGroup ? tables_.tbGroup : tables_.tbMember;
}

void TfmInputData::MemberDoubleClicked()
{
    EditMember(true);
}

void TfmInputData::SendingTypeChosen(const QString& text)
{
    const QString shown = tables_.SendingType;
    if (text == shown)
        return;
    tables_.SendingType = text;
    if (!tables_.tbMember.Active())
        return;
    bool synced = false;
    Run([&] {
        SyncSendingFields(tables_, text);
        synced = true;
    });
    // A group the file would not rewrite keeps its type, shown as it was,
    // to be picked again.
    if (!synced) {
        tables_.SendingType = shown;
        cmbSync->setCurrentText(shown);
    }
}
