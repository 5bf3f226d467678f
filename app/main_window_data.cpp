#include "main_window.h"

#include "designer/designer_host.h"
#include "drawing/member_columns.h"
#include "mergedata/data_module.h"
#include "mergedata/member_field_limit.h"
#include "platform/dataset_model.h"
#include "platform/message_helpers.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include <algorithm>

// The data side of the main window: the member table in the data pane, the
// record commands and the record counter.

void TfmMain::UpdateDataActions()
{
    if (membersResting_)
        return;
    const platform::DataSet& table = Members.Table();
    const bool open = table.Active();
    const bool atStart = !open || table.IsEmpty() || table.RecNo() == 0;
    const bool atEnd = !open || table.IsEmpty() || table.RecNo() == table.RecordCount() - 1;
    Command("DataFirstCmd")->setEnabled(!atStart);
    Command("DataPrevCmd")->setEnabled(!atStart);
    Command("DataNextCmd")->setEnabled(!atEnd);
    Command("DataLastCmd")->setEnabled(!atEnd);
    // The search needs a current record whose first field holds a value.
    const QStringList fields = open ? table.FieldNames() : QStringList();
    Command("DataRandomCmd")
        ->setEnabled(open && !table.IsEmpty() && !fields.isEmpty() && !table.FieldValue(fields.first()).isNull());
    for (const CommandName name : CommandList{"N40", "E2", "mnModifyDB", "N42", "N136"})
        Command(name)->setEnabled(open);
    UpdateToolEnabling();
    // The panel grows to hold both numbers whole, as wide as the record
    // count, so that it keeps its width from record to record.
    const QString digits(QString::number(Members.RecordCount()).size(), u'0');
    const QFontMetrics metrics = statusCounter_->fontMetrics();
    statusCounter_->setMinimumWidth(
        std::max(120, metrics.horizontalAdvance(QStringLiteral("현재자료: %1 / %1").arg(digits)) +
                          2 * metrics.horizontalAdvance(u'0')));
    statusCounter_->setText(Members.CounterText());
}

void TfmMain::RestMemberFollowers(bool resting)
{
    membersResting_ = resting;
    if (memberModel_)
        memberModel_->blockSignals(resting);
    if (resting)
        return;
    if (memberModel_ && Members.IsOpen())
        emit memberModel_->currentRecordChanged(Members.Table().RecNo());
    UpdateDataActions();
}

void TfmMain::PostNewDataCommand()
{
    // Without a data side the request is taken and nothing happens.
    if (!Profile().HasDataSide)
        return;
    QMetaObject::invokeMethod(this, [this] { data_->NewDataFile(); }, Qt::QueuedConnection);
}

void TfmMain::PostOpenDataCommand()
{
    if (!Profile().HasDataSide)
        return;
    QMetaObject::invokeMethod(this, [this] { data_->OpenDataFile(); }, Qt::QueuedConnection);
}

void TfmMain::OpenActiveMembers(MemberRange range, int groupNo, const QString& indexFieldNames)
{
    try {
        Members.Open(range, groupNo, indexFieldNames);
        if (const QString notice = LeftOutFieldsNotice(Members.Table()); !notice.isEmpty())
            ShowWarningBox(this, notice);
    } catch (const platform::DataSetError& error) {
        Members.Close();
        ShowErrorBox(this, QString::fromStdString(error.what()));
    }
    link_.DataIndexFieldNames = Members.IndexFieldNames();
    // The pane was built as the table opened, before its order was set.
    if (memberModel_)
        LayOutMemberColumns();
    // The design's data link changed.
    if (!document_->IsUntitled())
        Designer.SetModified(true);
}

void TfmMain::MemberTableChanged()
{
    const bool open = Members.IsOpen();
    ActiveMembers::FollowPrintUnit(Designer.Design(), open);
    UpdateDataActions();
    if (!open) {
        dgActiveMember_->hide();
        dgActiveMember_->setModel(nullptr);
        memberModel_.reset();
        return;
    }
    QList<platform::DataSetColumn> columns;
    for (const QString& field : Members.Table().FieldNames()) {
        if (!IsBookkeepingColumn(field))
            columns.append({field, field});
    }
    auto model = std::make_unique<ActiveMemberModel>(Members.Table(), columns, [this] {
        return link_.DataKind == QStringLiteral("DM_ADDRESS");
    });
    // Members are edited in place here; they are added in the data windows.
    model->SetEditable(true);
    model->BindView(*dgActiveMember_);
    memberModel_ = std::move(model);
    LayOutMemberColumns();
    // Shown as the data-window toggle says.
    if (Settings.ShowView[5] && dgActiveMember_->isHidden()) {
        dgActiveMember_->show();
        // The pane opens with room for five members under the titles, and
        // for the scroll bar a wide table brings; the canvas keeps the rest.
        constexpr int shownMembers = 5;
        const int paneHeight = dgActiveMember_->horizontalHeader()->sizeHint().height() +
                               shownMembers * dgActiveMember_->verticalHeader()->defaultSectionSize() +
                               dgActiveMember_->horizontalScrollBar()->sizeHint().height() +
                               2 * dgActiveMember_->frameWidth();
        const int total = spActiveMember_->height();
        spActiveMember_->setSizes({std::max(0, total - paneHeight - spActiveMember_->handleWidth()), paneHeight});
    }
}

void TfmMain::LayOutMemberColumns()
{
    const platform::DataSet& table = Members.Table();
    QHeaderView* header = dgActiveMember_->horizontalHeader();
    const QFontMetrics metrics = dgActiveMember_->fontMetrics();
    // A character of a field's size is counted as wide as a digit, which
    // most fonts draw wider than their average character: a postal code
    // of seven characters then shows whole.
    const int character = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(u'0'));
    const QStringList order = MemberSortFields(Members.IndexFieldNames(), table);
    // The title of the first sort field carries the sort mark, which the
    // title's width below makes room for.
    header->setSortIndicatorShown(false);
    for (int column = 0; column < memberModel_->columnCount(); ++column) {
        const QString field = memberModel_->headerData(column, Qt::Horizontal).toString();
        if (!order.isEmpty() && field.compare(order.first(), Qt::CaseInsensitive) == 0) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column, Qt::AscendingOrder);
        }
    }
    for (int column = 0; column < memberModel_->columnCount(); ++column) {
        const QString field = memberModel_->headerData(column, Qt::Horizontal).toString();
        const int characters = MemberDisplayWidth(field, table.FieldSize(field));
        if (characters > 0)
            dgActiveMember_->setColumnWidth(
                column, std::max(characters * character + 2 * metrics.averageCharWidth(), header->sectionSizeHint(column)));
    }
}

void TfmMain::MemberTitleClicked(int column)
{
    if (!memberModel_ || column < 0 || column >= memberModel_->columnCount())
        return;
    try {
        Members.SortBy(memberModel_->headerData(column, Qt::Horizontal).toString());
    } catch (const platform::DataSetError& error) {  // the file could not be read
        ShowErrorBox(this, QString::fromStdString(error.what()));
        return;
    }
    link_.DataIndexFieldNames = Members.IndexFieldNames();
    LayOutMemberColumns();
}

void TfmMain::DeleteCurrentMember()
{
    platform::DataSet& table = Members.Table();
    if (!table.Active() || table.IsEmpty())
        return;
    if (!AskYesNo(this, QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?")))
        return;
    try {
        table.Delete();
    } catch (const platform::DataSetError& error) {
        ShowErrorBox(this, QString::fromStdString(error.what()));
    }
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Del in the data pane deletes the current member, as data grids do.
    if (watched == dgActiveMember_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            DeleteCurrentMember();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
