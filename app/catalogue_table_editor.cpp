#include "catalogue_table_editor.h"

#include "platform/message_helpers.h"
#include "platform/sql_errors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A product code starts as a whole sheet: one white label filling white A4
// paper, no hole. Every reader of the catalogue can show and print it, and
// the sheet editor then gives it its real layout.
QVariantMap WholeSheetProduct()
{
    QVariantMap values{
        {QStringLiteral("SHET_CODE"), QStringLiteral("A4")}, {QStringLiteral("SHET_WIDT"), 210.0},
        {QStringLiteral("SHET_HIGT"), 297.0},                {QStringLiteral("SHET_COLR"), 0xFFFFFF},
        {QStringLiteral("LABL_TYPE"), 1},                    {QStringLiteral("IMAG_GUBN"), 2},
        {QStringLiteral("LABL_CARD"), 1},                    {QStringLiteral("LABL_COLR"), 0xFFFFFF},
        {QStringLiteral("LABL_ROWS"), 1},                    {QStringLiteral("LABL_COLS"), 1},
        {QStringLiteral("HOLE_TYPE"), 0},                    {QStringLiteral("SYNC_CODE"), QStringLiteral("0000000000")},
        {QStringLiteral("LABL_WIDT"), 210.0},                {QStringLiteral("LABL_HIGT"), 297.0},
        {QStringLiteral("LABL_NUMS"), 1},
    };
    for (const char* length : {"MAGN_LEFT", "MAGN_RIGT", "MAGN_TOPX", "MAGN_BOTM", "DIST_ROWS", "DIST_COLS",
                               "ROND_WIDT", "ROND_HIGT", "HOLE_LEFT", "HOLE_TOPX", "HOLE_WIDT", "HOLE_HIGT",
                               "HORO_WIDT", "HORO_HIGT", "CLIP_ADJX", "CLIP_ADJY"})
        values.insert(QLatin1String(length), 0.0);
    return values;
}

// The lists of every level are in the order of this column.
const QString kSortOrder = QStringLiteral("SORT_ORDR");

const QString kDeleteWithAll = QStringLiteral("정말 '%1' 항목과 해당 항목의 모든 관련 자료를 삭제하시겠습니까?");

}  // namespace

const CatalogueTableSpec& MakerTableSpec()
{
    static const CatalogueTableSpec spec{
        QStringLiteral("fmModifyTA110"),
        QStringLiteral("제조회사 등록/수정/삭제"),
        QStringLiteral("TA110"),
        QStringLiteral("COMP_NOXX"),
        QStringLiteral("COMP_NAME"),
        QStringLiteral("제조 회사"),
        QString(),
        {QStringLiteral("DELETE FROM TA130 WHERE TYPE_NOXX IN (SELECT TYPE_NOXX FROM TA120 WHERE COMP_NOXX = ?)"),
         QStringLiteral("DELETE FROM TA120 WHERE COMP_NOXX = ?")},
        kDeleteWithAll,
        {},
    };
    return spec;
}

const CatalogueTableSpec& TypeTableSpec()
{
    static const CatalogueTableSpec spec{
        QStringLiteral("fmModifyTA120"),
        QStringLiteral("제품유형 등록/수정/삭제"),
        QStringLiteral("TA120"),
        QStringLiteral("TYPE_NOXX"),
        QStringLiteral("TYPE_NAME"),
        QStringLiteral("제품 유형"),
        QStringLiteral("COMP_NOXX"),
        {QStringLiteral("DELETE FROM TA130 WHERE TYPE_NOXX = ?")},
        kDeleteWithAll,
        {},
    };
    return spec;
}

const CatalogueTableSpec& ProductTableSpec()
{
    static const CatalogueTableSpec spec{
        QStringLiteral("fmModifyTA130"),
        QStringLiteral("제품코드 등록/수정/삭제"),
        QStringLiteral("TA130"),
        QStringLiteral("LABL_NOXX"),
        QStringLiteral("LABL_NAME"),
        QStringLiteral("제품 코드"),
        QStringLiteral("TYPE_NOXX"),
        {},
        QStringLiteral("정말 '%1' 항목을 삭제하시겠습니까?"),
        WholeSheetProduct(),
    };
    return spec;
}

TfmModifyCatalogueTable::TfmModifyCatalogueTable(const CatalogueTableSpec& spec, const QString& connection,
                                                 const QVariant& parentKey, const QString& currentName,
                                                 QWidget* parent)
    : QDialog(parent), spec_(spec), connection_(connection), parentKey_(parentKey)
{
    setObjectName(spec.ObjectName);
    setWindowTitle(spec.Caption);

    model_ = new QSqlTableModel(this, QSqlDatabase::database(connection, false));
    model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model_->setTable(spec.Table);
    // The parent is chosen by its integer key, never by text.
    if (!spec.ParentColumn.isEmpty())
        model_->setFilter(HasParent() ? QStringLiteral("%1 = %2").arg(spec.ParentColumn).arg(parentKey.toLongLong())
                                      : QStringLiteral("0 = 1"));
    model_->select();
    const int nameColumn = model_->fieldIndex(spec.NameColumn);
    model_->setHeaderData(nameColumn, Qt::Horizontal, spec.NameTitle);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(model_);
    for (int column = 0; column < model_->columnCount(); ++column)
        grid_->setColumnHidden(column, column != nameColumn);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->installEventFilter(this);
    // Enter in the cell's editor stores the row at once.
    connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    Post();
            });

    const auto button = [this](const char* name, const QString& text, void (TfmModifyCatalogueTable::*slot)()) {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, slot);
        return pushButton;
    };
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button("btAppend", QStringLiteral("등록"), &TfmModifyCatalogueTable::AppendRow));
    buttons->addWidget(button("btEdit", QStringLiteral("수정"), &TfmModifyCatalogueTable::EditRow));
    buttons->addWidget(button("btDelete", QStringLiteral("삭제"), &TfmModifyCatalogueTable::DeleteRow));
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    close->setObjectName(QStringLiteral("btClose"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);

    auto* root = new QHBoxLayout(this);
    root->addWidget(grid_, 1);
    root->addLayout(buttons);
    setFixedSize(360, 280);

    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->index(row, nameColumn).data().toString() == currentName) {
            grid_->setCurrentIndex(model_->index(row, nameColumn));
            break;
        }
    }
    if (!grid_->currentIndex().isValid() && model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, nameColumn));
}

qlonglong TfmModifyCatalogueTable::LastSortOrder() const
{
    const int column = model_->fieldIndex(kSortOrder);
    qlonglong last = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        last = std::max(last, model_->index(row, column).data().toLongLong());
    return last;
}

bool TfmModifyCatalogueTable::HasParent() const
{
    return spec_.ParentColumn.isEmpty() || !parentKey_.isNull();
}

QString TfmModifyCatalogueTable::CurrentName() const
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return {};
    return model_->index(current.row(), model_->fieldIndex(spec_.NameColumn)).data().toString();
}

void TfmModifyCatalogueTable::AppendRow()
{
    if (HasParent()) {
        const int row = model_->rowCount();
        QSqlRecord record = model_->record();
        for (auto it = spec_.NewRowValues.cbegin(); it != spec_.NewRowValues.cend(); ++it)
            record.setValue(it.key(), it.value());
        if (!spec_.ParentColumn.isEmpty())
            record.setValue(spec_.ParentColumn, parentKey_.toLongLong());
        // Appended, the row comes after every other of its level.
        if (record.contains(kSortOrder))
            record.setValue(kSortOrder, LastSortOrder() + 1);
        record.setGenerated(spec_.KeyColumn, false);
        model_->insertRecord(row, record);
        const QModelIndex name = model_->index(row, model_->fieldIndex(spec_.NameColumn));
        grid_->setCurrentIndex(name);
        grid_->edit(name);
    }
    grid_->setFocus();
}

void TfmModifyCatalogueTable::EditRow()
{
    if (grid_->currentIndex().isValid())
        grid_->edit(grid_->currentIndex());
    grid_->setFocus();
}

void TfmModifyCatalogueTable::DeleteRow()
{
    const QModelIndex current = grid_->currentIndex();
    grid_->setFocus();
    if (!current.isValid())
        return;
    const int row = current.row();
    if (!AskYesNo(this, spec_.DeleteQuestion.arg(CurrentName())))
        return;
    const QVariant key = model_->index(row, model_->fieldIndex(spec_.KeyColumn)).data();
    if (key.isNull()) {
        // A row not stored yet only leaves the grid.
        model_->revertRow(row);
        return;
    }
    if (!Post() || !DeleteWithDependents(key))
        return;
    model_->select();
    const int rows = model_->rowCount();
    if (rows > 0)
        grid_->setCurrentIndex(model_->index(std::min(row, rows - 1), model_->fieldIndex(spec_.NameColumn)));
}

bool TfmModifyCatalogueTable::DeleteWithDependents(const QVariant& key)
{
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    database.transaction();
    QStringList statements = spec_.DependentDeletes;
    statements << QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(spec_.Table, spec_.KeyColumn);
    for (const QString& statement : statements) {
        QSqlQuery query(database);
        if (!query.prepare(statement) || (query.addBindValue(key), !query.exec())) {
            const QSqlError error = query.lastError();
            database.rollback();
            ShowWarningBox(this, platform::DatabaseErrorText(connection_, error));
            return false;
        }
    }
    if (!database.commit()) {
        const QSqlError error = database.lastError();
        database.rollback();
        ShowWarningBox(this, platform::DatabaseErrorText(connection_, error));
        return false;
    }
    return true;
}

void TfmModifyCatalogueTable::DropEmptyNewRows()
{
    const int nameColumn = model_->fieldIndex(spec_.NameColumn);
    for (int row = model_->rowCount() - 1; row >= 0; --row) {
        if (model_->isDirty(model_->index(row, nameColumn)) &&
            model_->index(row, nameColumn).data().toString().trimmed().isEmpty())
            model_->revertRow(row);
    }
}

bool TfmModifyCatalogueTable::Post()
{
    if (!model_->isDirty())
        return true;
    const int nameColumn = model_->fieldIndex(spec_.NameColumn);
    // A row whose name is still empty waits until it has one or the window
    // closes.
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->isDirty(model_->index(row, nameColumn)) &&
            model_->index(row, nameColumn).data().toString().trimmed().isEmpty())
            return true;
    }
    const QString name = CurrentName();
    if (model_->submitAll()) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (model_->index(row, nameColumn).data().toString() == name) {
                grid_->setCurrentIndex(model_->index(row, nameColumn));
                break;
            }
        }
        return true;
    }
    const QSqlError error = model_->lastError();
    const QString refused = KeepUnstoredRows();
    ShowWarningBox(this, platform::IsDuplicateValue(error)
                             ? QStringLiteral("'%1' 항목이 이미 있습니다. 다른 이름을 입력하십시오.").arg(refused)
                             : platform::DatabaseErrorText(connection_, error));
    return false;
}

QString TfmModifyCatalogueTable::KeepUnstoredRows()
{
    // The rows are written in grid order up to the one refused: that one
    // and those after it are still dirty.
    const int nameColumn = model_->fieldIndex(spec_.NameColumn);
    const int keyColumn = model_->fieldIndex(spec_.KeyColumn);
    QList<QSqlRecord> unstored;
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->isDirty(model_->index(row, nameColumn)))
            unstored << model_->record(row);
    }
    // Read again, the rows written take their keys; the others go back in
    // as they were typed.
    model_->select();
    int refusedRow = -1;
    for (const QSqlRecord& typed : unstored) {
        const QVariant key = typed.value(keyColumn);
        int row = -1;
        if (key.isNull()) {
            QSqlRecord record = model_->record();
            for (int column = 0; column < record.count(); ++column)
                record.setValue(column, typed.value(column));
            record.setGenerated(keyColumn, false);
            row = model_->rowCount();
            model_->insertRecord(row, record);
        } else {
            for (int stored = 0; stored < model_->rowCount() && row < 0; ++stored) {
                if (model_->index(stored, keyColumn).data() == key)
                    row = stored;
            }
            if (row >= 0)
                model_->setData(model_->index(row, nameColumn), typed.value(nameColumn));
        }
        if (refusedRow < 0)
            refusedRow = row;
    }
    if (refusedRow >= 0)
        grid_->setCurrentIndex(model_->index(refusedRow, nameColumn));
    return unstored.isEmpty() ? QString() : unstored.first().value(nameColumn).toString();
}

void TfmModifyCatalogueTable::done(int result)
{
    // A cell still being typed in counts as entered.
    QWidget* editor = QApplication::focusWidget();
    if (editor && editor->parentWidget() == grid_->viewport())
        QMetaObject::invokeMethod(grid_, "commitData", Q_ARG(QWidget*, editor));
    DropEmptyNewRows();
    Post();
    QDialog::done(result);
}

void TfmModifyCatalogueTable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !CloseIsCancel) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfmModifyCatalogueTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on the grid itself. Enter in a cell's editor reaches the
        // grid too, before the editor's text is in the row: that row is
        // stored when the editor closes.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->hasFocus()) {
            Post();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
