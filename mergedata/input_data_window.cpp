#include "input_data_window.h"

#include "data_module.h"
#include "data_schema.h"
#include "group_name_dialogs.h"
#include "member_commands.h"
#include "member_grid.h"
#include "member_grid_model.h"

#include "platform/abort.h"
#include "platform/dataset_model.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString addressBookKind = QStringLiteral("DM_ADDRESS");
const QString addressSuffix = QStringLiteral("주소");

QToolButton* navigatorButton(const QString& text, const QString& hint, const QString& objectName)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

int MemberColumnWidth(const QString& field, int size, int tableIndex)
{
    if (size > 20) {
        if (!field.contains(addressSuffix))
            return 15;
        return field.contains(QStringLiteral("상세")) ? 40 : 50;
    }
    if (tableIndex == 3 && field == QStringLiteral("이름"))
        return 15;
    return size > 0 ? size : 10;
}

TfmInputData::TfmInputData(TfmDM& dm, DataWindowSeams seams, QWidget* parent)
    : QDialog(parent), cmbSync(new QComboBox), lblTo(new QLabel(QStringLiteral("발송구분:"))),
      seFixedCols(new QSpinBox), dm_(dm), seams_(std::move(seams)),
      tables_(TfmDM::connData1, dm.Link.DataKind == addressBookKind), dgGroup(new QTableView), dgMember(new MemberGrid),
      splitter_(new QSplitter(Qt::Horizontal)), status_(new QLabel)
{
    setObjectName(QStringLiteral("fmInputData"));
    setWindowTitle(QStringLiteral("자료관리"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->size().width() / 8 * 7, screen->size().height() / 8 * 7);

    auto* commands = new QToolBar;
    commands->setObjectName(QStringLiteral("ActionList1"));
    commands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, std::pair<QString, void (TfmInputData::*)()>> actions[] = {
        {"AddMemberCmd", {QStringLiteral("구성원추가"), &TfmInputData::AddMemberCmd}},
        {"AddGroupCmd", {QStringLiteral("그룹추가"), &TfmInputData::AddGroupCmd}},
        {"SelectAllMemberCmd", {QStringLiteral("전체구성원선택"), &TfmInputData::SelectAllMemberCmd}},
        {"SelectAllGroupCmd", {QStringLiteral("전체그룹선택"), &TfmInputData::SelectAllGroupCmd}},
        {"GroupMergeCmd", {QStringLiteral("그룹관리"), &TfmInputData::GroupMergeCmd}},
        {"FindMemberCmd", {QStringLiteral("조건검색 & 선택"), &TfmInputData::FindMemberCmd}},
        {"DataRangeCmd", {QStringLiteral("작업범위 설정"), &TfmInputData::DataRangeCmd}},
        {"DataPrintCmd", {QStringLiteral("자료목록 인쇄"), &TfmInputData::DataPrintCmd}},
    };
    for (const auto& [name, command] : actions)
        commands->addAction(AddCommand(name, command.first, command.second));
    // The range command's button is captioned apart from its action.
    if (auto* rangeButton =
            qobject_cast<QToolButton*>(commands->widgetForAction(findChild<QAction*>(QStringLiteral("DataRangeCmd")))))
        rangeButton->setText(QStringLiteral("인쇄범위설정"));
    auto* export_ = new QPushButton(QStringLiteral("엑셀파일로 저장"));
    export_->setObjectName(QStringLiteral("btExportCsv"));
    connect(export_, &QPushButton::clicked, this, &TfmInputData::ExportToCsvClick);
    auto* labelDesign = new QPushButton(QStringLiteral("라벨 디자인"));
    labelDesign->setObjectName(QStringLiteral("btLabelDesign"));
    labelDesign->setToolTip(QStringLiteral("라벨작업하기"));
    connect(labelDesign, &QPushButton::clicked, this, &TfmInputData::LabelDesignClick);
    for (QPushButton* button : {export_, labelDesign}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }

    lblTo->setObjectName(QStringLiteral("lblTo"));
    cmbSync->setObjectName(QStringLiteral("cmbSync"));
    cmbSync->setEditable(true);
    cmbSync->addItems({QStringLiteral("집"), QStringLiteral("회사")});
    cmbSync->setCurrentText(QStringLiteral("집"));
    cmbSync->setInsertPolicy(QComboBox::NoInsert);
    lblTo->setVisible(tables_.IsAddressBook());
    cmbSync->setVisible(tables_.IsAddressBook());
    connect(cmbSync, &QComboBox::editTextChanged, this, &TfmInputData::SendingTypeChanged);
    seFixedCols->setObjectName(QStringLiteral("seFixedCols"));
    seFixedCols->setRange(1, 10);
    seFixedCols->setValue(1);
    connect(seFixedCols, &QSpinBox::valueChanged, dgMember, &MemberGrid::SetFixedColumns);
    auto* fixedLabel = new QLabel(QStringLiteral("필드고정:"));
    fixedLabel->setBuddy(seFixedCols);

    // The navigators work on the grid that had the focus last.
    const auto onLastGrid = [this](void (platform::DataSet::*move)()) {
        return [this, move] {
            platform::DataSet& table = lastGrid_ == dgGroup ? tables_.tbGroup : tables_.tbMember;
            if (table.Active())
                (table.*move)();
        };
    };
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    const std::tuple<const char*, QString, QString, void (platform::DataSet::*)()> moves[] = {
        {"nbFirst", QStringLiteral("|◀"), QStringLiteral("처음"), &platform::DataSet::First},
        {"nbPrior", QStringLiteral("◀"), QStringLiteral("이전"), &platform::DataSet::Prior},
        {"nbNext", QStringLiteral("▶"), QStringLiteral("다음"), &platform::DataSet::Next},
        {"nbLast", QStringLiteral("▶|"), QStringLiteral("마지막"), &platform::DataSet::Last},
    };
    for (const auto& [name, text, hint, move] : moves) {
        QToolButton* button = navigatorButton(text, hint, QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, onLastGrid(move));
        navigator->addWidget(button);
    }
    navigator->addSpacing(8);
    QToolButton* insert =
        navigatorButton(QStringLiteral("+"), QStringLiteral("구성원 삽입"), QStringLiteral("nbInsert"));
    connect(insert, &QToolButton::clicked, this, &TfmInputData::InsertRow);
    QToolButton* remove =
        navigatorButton(QStringLiteral("−"), QStringLiteral("구성원 삭제"), QStringLiteral("nbDelete"));
    connect(remove, &QToolButton::clicked, this, &TfmInputData::DeleteRow);
    navigator->addWidget(insert);
    navigator->addWidget(remove);

    auto* options = new QHBoxLayout;
    options->addWidget(lblTo);
    options->addWidget(cmbSync);
    options->addSpacing(12);
    options->addWidget(fixedLabel);
    options->addWidget(seFixedCols);
    options->addSpacing(12);
    options->addLayout(navigator);
    options->addStretch();
    options->addWidget(export_);
    options->addWidget(labelDesign);

    dgGroup->setObjectName(QStringLiteral("dgGroup"));
    dgGroup->setMinimumWidth(100);
    dgGroup->horizontalHeader()->setStretchLastSection(true);
    dgGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    dgGroup->verticalHeader()->hide();
    dgMember->setWordWrap(false);
    // The row indicators keep room for the corner button that takes the sort off.
    dgMember->verticalHeader()->setFixedWidth(16);
    for (QTableView* grid : {static_cast<QTableView*>(dgGroup), static_cast<QTableView*>(dgMember)})
        grid->installEventFilter(this);
    connect(dgMember, &MemberGrid::markPressed, this, &TfmInputData::MarkPressed);
    connect(dgMember, &MemberGrid::titleClicked, this, [this](int column) {
        Run([&] { tables_.SortBy(memberModel_->FieldOf(column)); });
        ShowSortMark();
    });
    connect(dgMember, &MemberGrid::sortResetClicked, this, [this] {
        tables_.SetIndexFieldNames(kMemberKey);
        ShowSortMark();
    });
    connect(dgMember, &QTableView::doubleClicked, this, [this] { EditMember(true); });
    // The group grid never gets narrower than 100 pixels.
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->addWidget(dgGroup);
    splitter_->addWidget(dgMember);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({160, width() - 160});

    status_->setObjectName(QStringLiteral("StatusBar1"));
    connect(&tables_.tbMember, &platform::DataSet::dataChanged, this, &TfmInputData::UpdateStatus);
    connect(&tables_.tbMember, &platform::DataSet::activeChanged, this, &TfmInputData::UpdateStatus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commands);
    layout->addLayout(options);
    layout->addWidget(splitter_, 1);
    layout->addWidget(status_);
}

TfmInputData::~TfmInputData()
{
    // The grids let their models go before the tables close under them.
    dgMember->setModel(nullptr);
    dgGroup->setModel(nullptr);
}

QAction* TfmInputData::AddCommand(const char* name, const QString& caption, void (TfmInputData::*command)())
{
    // "&" would mark a shortcut key in an action's text.
    auto* action = new QAction(QString(caption).replace(u'&', QStringLiteral("&&")), this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TfmInputData::Run(const std::function<void()>& command)
{
    try {
        command();
    } catch (const platform::Abort&) {
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

DataWindowChoice TfmInputData::Choice() const
{
    return {GoToLabelWork, RangeMode, GroupNo, IndexFieldNames()};
}

QString TfmInputData::StatusText() const
{
    return status_->text();
}

void TfmInputData::UpdateStatus()
{
    status_->setText(tables_.tbMember.Active() ? tables_.CounterText() : QString());
}

void TfmInputData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TfmInputData::FormActivate()
{
    dm_.Link.EasyDataOpen = false;
    try {
        tables_.Open(GroupNo);
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        // Nothing can be kept here; the window goes without asking anything.
        QMetaObject::invokeMethod(
            this, [this] { QDialog::done(Rejected); }, Qt::QueuedConnection);
        return;
    }
    groupModel_ = std::make_unique<platform::DataSetModel>(tables_.tbGroup,
                                                           QList<platform::DataSetColumn>{{kGroupName, kGroupName}});
    groupModel_->SetEditable(true);
    groupModel_->BindView(*dgGroup);
    memberModel_ = std::make_unique<MemberGridModel>(tables_);
    memberModel_->BindView(*dgMember);
    connect(dgMember->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, &TfmInputData::CellLeft);
    SetupMemberColumns();
    ShowSortMark();
    UpdateStatus();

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

void TfmInputData::SetupMemberColumns()
{
    const platform::DataSet& members = tables_.tbMember;
    const QFontMetrics metrics = dgMember->fontMetrics();
    const QStringList tableFields = members.FieldNames();
    dgMember->setColumnWidth(0, metrics.horizontalAdvance(kSelectionField) + 3 * metrics.averageCharWidth());
    for (int column = 1; column < memberModel_->columnCount(); ++column) {
        const QString field = memberModel_->FieldOf(column);
        const int characters =
            MemberColumnWidth(field, members.FieldSize(field), static_cast<int>(tableFields.indexOf(field)));
        dgMember->setColumnWidth(column,
                                 std::max(characters * metrics.averageCharWidth(), metrics.horizontalAdvance(field)) +
                                     2 * metrics.averageCharWidth());
    }
    seFixedCols->setValue(1);
    dgMember->SetFixedColumns(1);
}

void TfmInputData::ShowSortMark()
{
    const QStringList order = tables_.SortFields();
    dgMember->SetSortMark(order.isEmpty() || !memberModel_ ? -1 : memberModel_->ColumnOf(order.first()));
}

bool TfmInputData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == dgGroup || watched == dgMember))
        lastGrid_ = static_cast<QTableView*>(watched);
    if (event->type() == QEvent::KeyPress && (watched == dgGroup || watched == dgMember)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        lastGrid_ = static_cast<QTableView*>(watched);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            DeleteRow();
            return true;
        }
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            InsertRow();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmInputData::MarkPressed(int row)
{
    if (memberModel_)
        memberModel_->InvertMark(row);
}

void TfmInputData::CellLeft(const QModelIndex&, const QModelIndex& previous)
{
    // The column that counts is the one being left.
    if (!tables_.IsAddressBook() || !previous.isValid() || previous.column() <= 0 || !memberModel_)
        return;
    const QVariant shown = memberModel_->data(previous, Qt::DisplayRole);
    Run([&] {
        CopyToSendingField(tables_, previous.row(), memberModel_->FieldOf(previous.column()),
                           shown.isNull() ? QVariant() : QVariant(shown.toString()));
    });
}

void TfmInputData::SendingTypeChanged(const QString& text)
{
    tables_.SendingType = text;
    if (tables_.tbMember.Active())
        Run([&] { SyncSendingFields(tables_, text); });
}
