/*
 * Builds the frame both data windows share: the member grid with its column widths, fixed columns,
 * sort mark and record counter, the options row with the navigator, and the close sequence. The
 * constructor registers the shared commands and wires the grid's signals, but reads nothing from
 * the tables. The first show calls the subclass's FormActivate, and OpenTables then opens the
 * tables on GroupNo, binds the model and sizes the columns. Every close goes through done(), where
 * CloseQuery can ask about label work, keep the window open, or hand on to GoOnToLabelWork.
 */
#include "data_manager_window.h"

#include "data_module.h"
#include "data_schema.h"
#include "member_field_limit.h"
#include "member_grid.h"
#include "member_grid_model.h"

#include "platform/abort.h"
#include "platform/dataset_conflicts.h"
#include "platform/field_value_text.h"
#include "platform/message_helpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

// The data windows' shared frame: the member grid and its counter, the
// options row, the activation, the grid's postal-code entry and closing.

namespace {

const QString addressSuffix = QStringLiteral("주소");
const QString postalCodeSuffix = QStringLiteral("우편번호");

// NoFocus keeps keyboard focus in the grid when a navigator button is clicked.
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

// For example, a field holding 주소 with size 100 gives 50, a size-30 field without 주소 gives 15, and
// a size-0 field gives 10; tableIndex is the field's position in the member table.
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

int MemberCharacterWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(u'0');
}

// The tables use the connData1 connection; their flag is true only when the data link's kind is
// DM_ADDRESS.
DataManagerWindow::DataManagerWindow(TfmDM& dm, DataWindowHost& host, const QString& memberOrder, QWidget* parent)
    : QDialog(parent), seFixedCols(new QSpinBox), dm_(dm), host_(host),
      tables_(TfmDM::connData1, dm.Link.DataKind == QStringLiteral("DM_ADDRESS")), dgMember(new MemberGrid),
      status_(new QLabel)
{
    setWindowTitle(QStringLiteral("자료관리"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Integer division comes first, so a 1920×1080 screen gives 1680×945.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->size().width() / 8 * 7, screen->size().height() / 8 * 7);
    tables_.SetIndexFieldNames(memberOrder);

    // Each command becomes a named QAction child of the window, so a subclass can fetch it again
    // with Command(name) to place it in its own bar.
    const std::pair<const char*, std::pair<QString, std::function<void()>>> shared[] = {
        {"SelectAllMemberCmd", {QStringLiteral("전체구성원선택"), [this] { SelectAllMemberCmd(); }}},
        {"SelectAllGroupCmd", {QStringLiteral("전체그룹선택"), [this] { SelectAllGroupCmd(); }}},
        {"GroupMergeCmd", {QStringLiteral("그룹관리"), [this] { GroupMergeCmd(); }}},
        {"FindMemberCmd", {QStringLiteral("조건검색 & 선택"), [this] { FindMemberCmd(); }}},
        {"DataPrintCmd", {QStringLiteral("자료목록 인쇄"), [this] { DataPrintCmd(); }}},
    };
    for (const auto& [name, command] : shared)
        AddCommand(name, command.first, command.second);

    seFixedCols->setObjectName(QStringLiteral("seFixedCols"));
    seFixedCols->setRange(1, 10);
    seFixedCols->setValue(1);
    // The spinner allows 1 to 10 fixed columns and passes each change straight to the grid.
    connect(seFixedCols, &QSpinBox::valueChanged, dgMember, &MemberGrid::SetFixedColumns);

    dgMember->setWordWrap(false);
    // The row indicators keep room for the corner button that takes the sort off.
    dgMember->verticalHeader()->setFixedWidth(16);
    // The filter handles Ctrl+Delete and Insert and records the grid that last had the focus.
    dgMember->installEventFilter(this);
    connect(dgMember, &MemberGrid::markPressed, this, &DataManagerWindow::MarkPressed);
    connect(dgMember, &MemberGrid::titleClicked, this, [this](int column) {
        // The sort runs inside Run, so a failing sort shows an error, and the mark is refreshed
        // either way.
        Run([&] { tables_.SortBy(memberModel_->FieldOf(column)); });
        ShowSortMark();
    });
    connect(dgMember, &MemberGrid::sortResetClicked, this, [this] {
        // The corner button puts the members back in member-key order.
        tables_.SetIndexFieldNames(kMemberKey);
        ShowSortMark();
    });
    connect(dgMember, &QTableView::doubleClicked, this, [this] { MemberDoubleClicked(); });

    status_->setObjectName(QStringLiteral("StatusBar1"));
    // The counter follows both data changes and the table opening or closing.
    connect(&tables_.tbMember, &platform::DataSet::dataChanged, this, &DataManagerWindow::UpdateStatus);
    connect(&tables_.tbMember, &platform::DataSet::activeChanged, this, &DataManagerWindow::UpdateStatus);
}

DataManagerWindow::~DataManagerWindow()
{
    // The grid lets its model go before the tables close under it.
    dgMember->setModel(nullptr);
}

QAction* DataManagerWindow::AddCommand(const char* name, const QString& caption, const std::function<void()>& command)
{
    // "&" would mark a shortcut key in an action's text.
    auto* action = new QAction(QString(caption).replace(u'&', QStringLiteral("&&")), this);
    action->setObjectName(QString::fromLatin1(name));
    // The window is the context, so the connection ends with the window, which also owns the
    // action.
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction* DataManagerWindow::Command(const char* name) const
{
    // Only direct children are searched, so only actions made by AddCommand are found; an unknown
    // name gives nullptr.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QToolBar* DataManagerWindow::CommandBar(const QList<QAction*>& commands)
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ActionList1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions(commands);
    return bar;
}

QHBoxLayout* DataManagerWindow::OptionsRow(const QList<QWidget*>& leading)
{
    auto* export_ = new QPushButton(QStringLiteral("엑셀파일로 저장"));
    export_->setObjectName(QStringLiteral("btExportCsv"));
    connect(export_, &QPushButton::clicked, this, &DataManagerWindow::ExportToCsvClick);
    auto* labelDesign = new QPushButton(QStringLiteral("라벨 디자인"));
    labelDesign->setObjectName(QStringLiteral("btLabelDesign"));
    labelDesign->setToolTip(QStringLiteral("라벨작업하기"));
    connect(labelDesign, &QPushButton::clicked, this, &DataManagerWindow::LabelDesignClick);
    for (QPushButton* button : {export_, labelDesign}) {
        // Without auto-default, Enter in the grid does not press these buttons, and NoFocus leaves
        // focus where it was.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto* fixedLabel = new QLabel(QStringLiteral("필드고정:"));
    fixedLabel->setBuddy(seFixedCols);

    // The navigators work on the table NavigatedTable names.
    const auto onTable = [this](void (platform::DataSet::*move)()) {
        return [this, move] {
            // NavigatedTable is looked up at click time, so a subclass's override takes effect,
            // and a closed table ignores the move.
            platform::DataSet& table = NavigatedTable();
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
        connect(button, &QToolButton::clicked, this, onTable(move));
        navigator->addWidget(button);
    }
    navigator->addSpacing(8);
    QToolButton* insert = navigatorButton(QStringLiteral("+"), QStringLiteral("구성원 삽입"), QStringLiteral("nbInsert"));
    connect(insert, &QToolButton::clicked, this, [this] { InsertRow(); });
    QToolButton* remove = navigatorButton(QStringLiteral("−"), QStringLiteral("구성원 삭제"), QStringLiteral("nbDelete"));
    connect(remove, &QToolButton::clicked, this, [this] { DeleteRow(); });
    navigator->addWidget(insert);
    navigator->addWidget(remove);

    auto* options = new QHBoxLayout;
    for (QWidget* widget : leading)
        options->addWidget(widget);
    // The gap follows only when there are leading widgets.
    if (!leading.isEmpty())
        options->addSpacing(12);
    options->addWidget(fixedLabel);
    options->addWidget(seFixedCols);
    options->addSpacing(12);
    options->addLayout(navigator);
    options->addStretch();
    options->addWidget(export_);
    options->addWidget(labelDesign);
    return options;
}

void DataManagerWindow::Run(const std::function<void()>& command)
{
    // platform::Abort is swallowed with nothing shown; exception types that are not std::exception
    // pass on to the caller.
    try {
        command();
    } catch (const platform::Abort&) {
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

DataWindowChoice DataManagerWindow::Choice() const
{
    return {GoToLabelWork, RangeMode, GroupNo, IndexFieldNames()};
}

QString DataManagerWindow::StatusText() const
{
    return status_->text();
}

void DataManagerWindow::UpdateStatus()
{
    // A closed member table shows an empty counter.
    status_->setText(tables_.tbMember.Active() ? tables_.CounterText() : QString());
}

void DataManagerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormActivate runs only on the first show, not when the window is shown again after being
    // hidden.
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

bool DataManagerWindow::OpenTables()
{
    try {
        tables_.Open(GroupNo);
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        // Nothing can be kept here; the window goes without asking anything.
        QMetaObject::invokeMethod(
            this, [this] { QDialog::done(Rejected); }, Qt::QueuedConnection);
        return false;
    }
    // The model exists only after a successful open, so the handlers that test memberModel_ do
    // nothing until then.
    memberModel_ = std::make_unique<MemberGridModel>(tables_);
    memberModel_->BindView(*dgMember);
    // A refused value keeps the cell in edit mode.
    connect(memberModel_.get(), &MemberGridModel::valueRefused, dgMember, &MemberGrid::KeepEditing);
    SetupMemberColumns();
    ShowSortMark();
    UpdateStatus();
    if (const QString notice = LeftOutFieldsNotice(tables_.tbMember); !notice.isEmpty())
        ShowWarningBox(this, notice);
    ReportMembersInNoGroup();
    return true;
}

void DataManagerWindow::ReportMembersInNoGroup()
{
    // Such members print with every member or the selected ones, yet no
    // group shows them here: the user is told which they are, and how they
    // come back, since no group can be guessed for them.
    constexpr int named = 10;
    int count = 0;
    QList<DataWindowTables::StrayMember> members;
    try {
        // At most ten members are described, while count receives the full number.
        members = tables_.MembersInNoGroup(named, &count);
    } catch (const std::exception&) {
        return;  // the file's own errors show when it is read or written
    }
    if (count == 0)
        return;
    QString text = QStringLiteral("그룹일련번호가 어느 그룹의 번호도 아니어서 어느 그룹에도 보이지 않는 구성원이 "
                                  "%1명 있습니다 (숫자 대신 글자가 들어 있는 경우 등).")
                       .arg(count);
    for (const DataWindowTables::StrayMember& member : members) {
        text += QStringLiteral("\n- 구성원일련번호 %1").arg(platform::FieldValueText(member.key));
        const QString label = platform::FieldValueText(member.label);
        if (!label.isEmpty())
            text += QStringLiteral(" (%1)").arg(label);
        // A null group number and a group number that names no group get different wording.
        text += member.group.isNull()
                    ? QStringLiteral(": 그룹일련번호 없음")
                    : QStringLiteral(": 그룹일련번호 \"%1\"").arg(platform::FieldValueText(member.group));
    }
    // For example, 13 such members give ten lines followed by one line for the other 3.
    if (count > members.size())
        text += QStringLiteral("\n- 외 %1명").arg(count - members.size());
    text += QStringLiteral("\n\n이 구성원들은 전체 자료나 선택한 자료를 인쇄할 때는 함께 인쇄됩니다. "
                           "'조건검색 & 선택'에서 '전체그룹'으로 찾아 선택한 뒤 '그룹관리'에서 그룹으로 옮기면 "
                           "그 그룹에 보입니다.");
    ShowWarningBox(this, text);
}

int DataManagerWindow::ColumnWidth(const QString& field, int size, int tableIndex) const
{
    return MemberColumnWidth(field, size, tableIndex);
}

void DataManagerWindow::SetupMemberColumns()
{
    const platform::DataSet& members = tables_.tbMember;
    const QFontMetrics metrics = dgMember->fontMetrics();
    // A field's width in characters counts the width of a digit, so that a
    // postal code of seven characters fits its seven.
    const int character = MemberCharacterWidth(metrics);
    const QStringList tableFields = members.FieldNames();
    // Column 0 is the selection column, sized to its title plus three digit widths.
    dgMember->setColumnWidth(0, metrics.horizontalAdvance(kSelectionField) + 3 * character);
    for (int column = 1; column < memberModel_->columnCount(); ++column) {
        const QString field = memberModel_->FieldOf(column);
        // indexOf gives -1 for a grid field that is not in the member table.
        const int characters =
            ColumnWidth(field, members.FieldSize(field), static_cast<int>(tableFields.indexOf(field)));
        // With a field of size 7, an 8-pixel digit and a 40-pixel title, the width is max(56, 40)
        // + 16 = 72 pixels.
        dgMember->setColumnWidth(column,
                                 std::max(characters * character, metrics.horizontalAdvance(field)) + 2 * character);
    }
    // Setting a spinner that already shows 1 emits no valueChanged, so the grid is also set
    // directly.
    seFixedCols->setValue(1);
    dgMember->SetFixedColumns(1);
}

void DataManagerWindow::ShowSortMark()
{
    const QStringList order = tables_.SortFields();
    // -1 clears the mark when there is no sort or no model yet; otherwise the first sort field's
    // column gets the mark.
    dgMember->SetSortMark(order.isEmpty() || !memberModel_ ? -1 : memberModel_->ColumnOf(order.first()));
}

void DataManagerWindow::MarkPressed(int row)
{
    if (memberModel_)
        memberModel_->InvertMark(row);
}

platform::DataSet& DataManagerWindow::NavigatedTable()
{
    return tables_.tbMember;
}

bool DataManagerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Works for any table view the filter watches, so an overriding InsertRow or DeleteRow can use
    // lastGrid_ to tell which grid was in use.
    auto* grid = qobject_cast<QTableView*>(watched);
    if (grid && event->type() == QEvent::FocusIn)
        lastGrid_ = grid;
    if (grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        lastGrid_ = grid;
        // Only Ctrl+Delete and plain Insert are consumed; every other key goes on to the grid.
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

void DataManagerWindow::PostalCodeEntry()
{
    if (!memberModel_)
        return;
    const std::optional<ZipSearchResult> found = host_.SearchZipCode(this, 1);
    const QString field = memberModel_->FieldOf(dgMember->currentIndex().column());
    // Nothing is written after a cancelled search, outside a postal-code column, or on an empty
    // table.
    if (!found || !field.endsWith(postalCodeSuffix) || tables_.tbMember.IsEmpty())
        return;
    platform::DataSet& members = tables_.tbMember;
    // The address after the postal code takes the found address, unless it
    // already begins with it (and so keeps its detail). Both go in one write,
    // with the sending fields that follow them.
    MemberValues values{{field, found->ZipCode}};
    const QStringList fields = members.FieldNames();
    // The neighbours come from the member table's own field order, not the grid's; value() gives
    // an empty name past the end, which fails the suffix test.
    const qsizetype at = fields.indexOf(field);
    // For example, with fields [우편번호, 주소, 상세주소], the code and the address are written, and the
    // cursor then moves to 상세주소 at at + 2.
    const QString addressField = fields.value(at + 1);
    const bool address = addressField.endsWith(addressSuffix);
    if (address && !members.FieldValue(addressField).toString().startsWith(found->Address))
        values.insert(addressField, found->Address);
    // The row is captured before the write, so the same row is updated and then shown.
    const int recNo = members.RecNo();
    bool stored = false;
    Run([&] {
        // Only the Stored outcome counts; any other result leaves the cursor where it was.
        stored = platform::WriteResolvingConflicts(this, [&] { tables_.UpdateMemberAt(recNo, values); }) ==
                 platform::WriteOutcome::Stored;
    });
    const int next = memberModel_->ColumnOf(fields.value(at + 2));
    // The cursor moves only when the next field also has a grid column.
    if (stored && address && next >= 0)
        dgMember->MoveToCellInSight(memberModel_->index(recNo, next));
}

void DataManagerWindow::TakeRangeAtClosing()
{
    GroupNo = tables_.CurrentGroupNo();
}

bool DataManagerWindow::CloseQuery()
{
    // Asked only when label work is offered and not yet chosen.
    if (GoToLabelWork == 0 && OfferLabelWork) {
        switch (AskYesNoCancel(this, QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?"))) {
        // Answer 1 closes both the tables and the data connection and skips the label work.
        case 1:
            // Without label work the data file is let go.
            tables_.Close();
            dm_.CloseDataConnection(TfmDM::connData1);
            return true;
        case 2:
            GoToLabelWork = 1;
            break;
        default:
            // Any other answer keeps the window open.
            return false;
        }
    }
    TakeRangeAtClosing();
    if (OfferLabelWork) {
        // The window is hidden before the label work begins.
        hide();
        GoOnToLabelWork();
    }
    return true;
}

void DataManagerWindow::done(int result)
{
    // A false CloseQuery keeps the dialog open.
    if (CloseQuery())
        QDialog::done(result);
}
