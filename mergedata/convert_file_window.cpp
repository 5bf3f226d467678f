/*
 * Lets the user pick a source table and decide which of its columns are imported, under which
 * names, types and sizes. Showing the window lists the tables by file extension. Each chosen table
 * is loaded into the grid, and FieldMap and the checklist are rebuilt from it with one entry per
 * column in column order. Choosing an entry shows it in the FieldEntryBoxes editors. User edits
 * enable btApply, and apply, which also runs when an editor loses focus, writes the edits back to
 * FieldMap after checking the name. Checking or unchecking an entry sets its Selected flag and
 * shows or hides its grid column.
 */
#include "convert_file_window.h"

#include "conversion_table_model.h"
#include "data_schema.h"
#include "data_source.h"
#include "field_entry_boxes.h"
#include "field_types.h"

#include "platform/data_grid_delegate.h"
#include "platform/message_helpers.h"
#include "platform/sql_names.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Source text columns longer than this many characters get a set grid width instead of the
// default.
constexpr int wideColumn = 20;       // characters
constexpr int addressWidth = 40;     // display characters of a wide address column
constexpr int otherWideWidth = 15;   // and of any other wide column

}  // namespace

TfmConvertFile::TfmConvertFile(ConversionSource& source, const QString& sourceFileName, QWidget* parent)
    : QDialog(parent), SourceFileName(sourceFileName), cbTable(new QComboBox), dgFrom(new QTableView),
      lbFieldList(new QListWidget), btOK(new QPushButton(QStringLiteral("변환"))),
      btCancel(new QPushButton(QStringLiteral("취소"))), btApply(new QPushButton(QStringLiteral("적용"))),
      source_(source), extension_(DataFileExtension(sourceFileName)), model_(new ConversionTableModel(this)),
      boxes_(new FieldEntryBoxes(1, 255, this))
{
    setObjectName(QStringLiteral("TfmConvertFile"));
    setWindowTitle(QStringLiteral("변환 테이블 설정"));
    setMinimumSize(537, 300);
    resize(640, 420);
    edFieldName = boxes_->edFieldName;
    cbFieldType = boxes_->cbFieldType;
    seFieldSize = boxes_->seFieldSize;
    cbTable->setObjectName(QStringLiteral("cbTable"));
    dgFrom->setObjectName(QStringLiteral("dgFrom"));
    lbFieldList->setObjectName(QStringLiteral("lbFieldList"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btApply->setObjectName(QStringLiteral("btApply"));
    dgFrom->setItemDelegate(new platform::DataGridDelegate(dgFrom));
    dgFrom->setModel(model_);
    dgFrom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgFrom->verticalHeader()->setDefaultSectionSize(dgFrom->fontMetrics().height() + 6);
    btOK->setDefault(true);
    // The Apply button stays hidden; its enabled state still marks edits that are not yet applied,
    // which the focus-out filter acts on.
    btApply->setVisible(false);
    btApply->setEnabled(false);

    auto* tableRow = new QHBoxLayout;
    auto* tableLabel = new QLabel(QStringLiteral("테이블:"));
    tableLabel->setBuddy(cbTable);
    tableRow->addWidget(tableLabel);
    tableRow->addWidget(cbTable, 1);

    auto* fieldInfo = new QGroupBox(QStringLiteral("필드정보"));
    fieldInfo->setLayout(boxes_->Layout());
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("테이블 정의")));
    side->addWidget(lbFieldList, 1);
    side->addWidget(fieldInfo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btApply);
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);

    auto* body = new QHBoxLayout;
    body->addWidget(dgFrom, 3);
    body->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tableRow);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btApply, &QPushButton::clicked, this, &TfmConvertFile::apply);
    // listed_ keeps the clear and the adds in listTables from opening tables while the list is
    // still being built; listTables opens the table once itself when it is done.
    connect(cbTable, &QComboBox::currentIndexChanged, this, [this] {
        if (listed_)
            openTable();
    });
    connect(lbFieldList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { showEntry(item); });
    connect(lbFieldList, &QListWidget::itemChanged, this, &TfmConvertFile::entryChanged);
    // textEdited fires only for the user's typing, not for setText, so showing a field does not
    // count as an edit.
    connect(edFieldName, &QLineEdit::textEdited, this, [this] { btApply->setEnabled(true); });
    // valueChanged also fires for values set in code, so showing_ screens those out.
    connect(seFieldSize, &QSpinBox::valueChanged, this, [this] {
        if (!showing_)
            btApply->setEnabled(true);
    });
    // activated fires only when the user makes a choice.
    connect(cbFieldType, &QComboBox::activated, this, [this] { btApply->setEnabled(true); });
    for (QWidget* editor : {static_cast<QWidget*>(edFieldName), static_cast<QWidget*>(cbFieldType),
                            static_cast<QWidget*>(seFieldSize)})
        editor->installEventFilter(this);
    clearEditors();
}

void TfmConvertFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!listed_)
        listTables();
}

bool TfmConvertFile::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving any editor while an edit is pending applies it, so the edit is not lost.
    if (event->type() == QEvent::FocusOut && btApply->isEnabled())
        apply();
    return QDialog::eventFilter(watched, event);
}

void TfmConvertFile::listTables()
{
    cbTable->clear();
    cbTable->setEnabled(false);
    QStringList entries;
    if (extension_ == u"xls") {
        for (QString name : source_.TableNames()) {
            // Sheet names may carry quotes and a trailing "$". Quotes are dropped, only names
            // ending in "$" are offered, and the "$" is cut: "'Sheet 1$'" becomes "Sheet 1".
            name.remove(u'\'');
            if (name.endsWith(u'$'))
                entries.append(name.chopped(1));
        }
        cbTable->setEnabled(true);
    } else if (extension_ == u"htm") {
        // A page's tables are offered as a workbook's sheets are.
        entries = source_.TableNames();
        cbTable->setEnabled(true);
    } else if (extension_ == u"db" || extension_ == u"dbf" || extension_ == u"csv") {
        // A file that holds a single table gets one entry, taken from its file name; the list
        // stays disabled.
        entries.append(FileEntryName(SourceFileName));
    }
    cbTable->addItems(entries);
    listed_ = true;
    openTable();
}

void TfmConvertFile::openTable()
{
    const QString entry = cbTable->currentText();
    sourceTable_.clear();
    // The source table name is built back from the entry: an xls entry gets its "$" again, and a
    // csv entry gets "#csv".
    if (extension_ == u"xls")
        sourceTable_ = entry + u'$';
    else if (extension_ == u"csv")
        sourceTable_ = entry + QStringLiteral("#csv");
    else if (!entry.isEmpty())
        sourceTable_ = entry;

    ConversionTable table;
    // An empty entry leaves the table empty, which clears the grid and the field list.
    if (!sourceTable_.isEmpty()) {
        dgFrom->setEnabled(false);
        try {
            // A table that fails to read shows its error, and the window goes on with an empty
            // table.
            table = source_.Table(sourceTable_);
        } catch (const std::exception& error) {
            ShowErrorBox(this, QString::fromUtf8(error.what()));
        }
        dgFrom->setEnabled(true);
    }
    model_->SetTable(table);
    clearEditors();

    // With the list's signals blocked, clearing it and adding checked items cannot reach showEntry
    // or entryChanged while FieldMap is being rebuilt.
    const QSignalBlocker quiet(lbFieldList);
    lbFieldList->clear();
    FieldMap.clear();
    const int characterWidth = dgFrom->fontMetrics().averageCharWidth();
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        const ConversionColumn& column = table.Columns[i];
        TmcFieldInfo field;
        field.Name = column.Name;
        const bool reserved = ReservedMemberFields().contains(column.Name, Qt::CaseInsensitive);
        // A reserved member field name gets "_" added and starts unchecked, with its grid column
        // hidden.
        field.TargetName = reserved ? column.Name + u'_' : column.Name;
        field.Selected = !reserved;
        field.SqlType = FieldTypeToSqlType(column.Type, 0);
        field.Size = column.Size;
        FieldMap.push_back(field);

        auto* item = new QListWidgetItem(field.TargetName, lbFieldList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(reserved ? Qt::Unchecked : Qt::Checked);
        dgFrom->setColumnHidden(int(i), reserved);
        // Example: with an average character width of 7 pixels, a wide column named with the
        // ending 주소 gets 7*40 = 280 pixels, and any other wide column gets 105.
        if (column.Size > wideColumn)
            dgFrom->setColumnWidth(int(i), characterWidth * (column.Name.endsWith(QStringLiteral("주소"))
                                                                 ? addressWidth
                                                                 : otherWideWidth));
    }
}

void TfmConvertFile::clearEditors()
{
    // showing_ stays raised until the end of this scope, so resetting the spin box does not enable
    // Apply.
    const QScopedValueRollback<bool> showing(showing_, true);
    const QSignalBlocker quiet(cbFieldType);
    edFieldName->clear();
    // An index of -1 shows no type at all.
    cbFieldType->setCurrentIndex(-1);
    seFieldSize->setMinimum(0);
    seFieldSize->setValue(0);
    for (QWidget* editor : {static_cast<QWidget*>(edFieldName), static_cast<QWidget*>(cbFieldType),
                            static_cast<QWidget*>(seFieldSize)})
        editor->setEnabled(false);
}

void TfmConvertFile::showEntry(QListWidgetItem* item)
{
    if (!item)
        return clearEditors();
    // List rows and FieldMap entries are made together in openTable, so a row number indexes its
    // field.
    const TmcFieldInfo& field = FieldMap[lbFieldList->row(item)];
    TmcFieldInfo shown = field;
    // The editors show the name the column will have in the data file, not its source name.
    shown.Name = field.TargetName;
    edFieldName->setEnabled(true);
    cbFieldType->setEnabled(true);
    const QScopedValueRollback<bool> showing(showing_, true);
    boxes_->ShowField(shown);
    // Whatever ShowField set is not a user edit, so nothing is pending.
    btApply->setEnabled(false);
}

void TfmConvertFile::entryChanged(QListWidgetItem* item)
{
    const int row = lbFieldList->row(item);
    // entryChanged is ignored for any item that has no FieldMap entry.
    if (row < 0 || row >= int(FieldMap.size()))
        return;
    FieldMap[row].Selected = item->checkState() == Qt::Checked;
    dgFrom->setColumnHidden(row, !FieldMap[row].Selected);
}

void TfmConvertFile::apply()
{
    QListWidgetItem* item = lbFieldList->currentItem();
    if (item) {
        const int row = lbFieldList->row(item);
        TmcFieldInfo& field = FieldMap[row];
        // Type and size are stored before the name is checked, so they are kept even when the name
        // is refused.
        field.SqlType = CaptionToSqlType(cbFieldType->currentText());
        field.Size = seFieldSize->value();
        const QString name = edFieldName->text().trimmed();
        bool taken = false;
        for (int i = 0; i < lbFieldList->count(); ++i)
            taken = taken || (i != row && lbFieldList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0);
        if (taken) {
            // A refused name puts the entry's current name back in the editor.
            edFieldName->setText(item->text());
            ShowInfoBox(this, QStringLiteral("같은 이름의 필드가 존재합니다. 다른 이름으로 변경하세요"));
        } else if (ReservedMemberFields().contains(name, Qt::CaseInsensitive)) {
            edFieldName->setText(item->text());
            ShowInfoBox(this, QStringLiteral("시스템에 예약되어 있는 필드명입니다. 다른 이름으로 변경하세요."));
        } else if (!platform::IsAcceptableSqlName(name)) {
            // A name no statement can carry would only fail the conversion.
            edFieldName->setText(item->text());
        } else {
            field.TargetName = name;
            // The list and the grid header change only when the name really differs. The blocker
            // keeps setText from reaching entryChanged.
            if (name != item->text()) {
                const QSignalBlocker quiet(lbFieldList);
                item->setText(name);
                model_->SetColumnTitle(row, name);
            }
        }
    }
    // Apply is disabled in every case, so the next focus-out does not apply the same edit again.
    btApply->setEnabled(false);
}
