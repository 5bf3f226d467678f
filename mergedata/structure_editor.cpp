/*
 * Builds the 자료구조 변경 dialog and checks the names typed for new columns. Three lists show the
 * current columns, the columns to add and the columns to drop. The add and drop buttons append to
 * both a list widget and the matching public TmcFieldList, and the cancel buttons remove from both
 * through TakeSelectedField, which keeps the widget rows and the field lists in step.
 * UpdateButtons reruns on every selection or name change. OK asks before accepting, and the opener
 * then reads AddFields and DropFields.
 */
#include "structure_editor.h"

#include "field_entry_boxes.h"
#include "list_entries.h"
#include "member_field_limit.h"

#include "drawing/member_columns.h"
#include "platform/message_helpers.h"
#include "platform/sql_names.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace {

// Gives the row texts in display order, for comparing a name with what a list already holds.
QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

QListWidget* FieldList(const char* objectName)
{
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(objectName));
    return list;
}

QPushButton* Button(const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

}  // namespace

QString AddColumnRefusal(const QString& name, const QStringList& currentColumns, const QStringList& listedColumns)
{
    // The checks run in this order. A name that is both reserved and already present gets the
    // reserved message. The last check turns SqlNameError's message into the refusal.
    if (IsBookkeepingColumn(name))
        return QStringLiteral("시스템에 예약되어 있는 필드명입니다. 다른 이름으로 변경하세요.");
    if (currentColumns.contains(name, Qt::CaseInsensitive))
        return QStringLiteral("'현재필드' 리스트에 같은 이름의 필드가 이미 존재합니다. 다른 이름으로 변경하세요.");
    if (listedColumns.contains(name, Qt::CaseInsensitive))
        return QStringLiteral("같은 이름의 필드가 이미 추가되어 있습니다. 다른 이름으로 변경하세요.");
    if (!platform::IsAcceptableSqlName(name))
        return QString::fromUtf8(platform::SqlNameError(name).what());
    return {};
}

TfmModifyDB::TfmModifyDB(const QStringList& memberColumns, QWidget* parent)
    : QDialog(parent), lbAllFields(FieldList("lbAllFields")), lbAddFields(FieldList("lbAddFields")),
      lbDropFields(FieldList("lbDropFields")), NewField(new FieldEntryBoxes(0, INT_MAX, this)),
      btAllFieldDelete(Button("btAllFieldDelete", QStringLiteral("필드 삭제"))),
      btAddField(Button("btAddField", QStringLiteral("추가"))),
      btAddFieldCancel(Button("btAddFieldCancel", QStringLiteral("추가 취소"))),
      btDropFieldCancel(Button("btDropFieldCancel", QStringLiteral("삭제 취소"))),
      btOK(Button("btOK", QStringLiteral("확인"))), btCancel(Button("btCancel", QStringLiteral("취소")))
{
    setObjectName(QStringLiteral("fmModifyDB"));
    setWindowTitle(QStringLiteral("자료구조 변경"));
    // Bookkeeping columns are filtered out here, so they can never be queued for dropping.
    for (const QString& column : memberColumns) {
        if (!IsBookkeepingColumn(column))
            lbAllFields->addItem(column);
    }
    btOK->setDefault(true);

    connect(btAddField, &QPushButton::clicked, this, &TfmModifyDB::AddFieldClick);
    connect(btAllFieldDelete, &QPushButton::clicked, this, &TfmModifyDB::DropFieldClick);
    connect(btAddFieldCancel, &QPushButton::clicked, this, &TfmModifyDB::AddFieldCancelClick);
    connect(btDropFieldCancel, &QPushButton::clicked, this, &TfmModifyDB::DropFieldCancelClick);
    connect(btOK, &QPushButton::clicked, this, &TfmModifyDB::OKClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Double-clicking an item does the same as the button that belongs to its list.
    connect(lbAllFields, &QListWidget::itemDoubleClicked, this, &TfmModifyDB::DropFieldClick);
    connect(lbAddFields, &QListWidget::itemDoubleClicked, this, &TfmModifyDB::AddFieldCancelClick);
    connect(lbDropFields, &QListWidget::itemDoubleClicked, this, &TfmModifyDB::DropFieldCancelClick);
    for (QListWidget* list : {lbAllFields, lbAddFields, lbDropFields})
        connect(list, &QListWidget::itemSelectionChanged, this, &TfmModifyDB::UpdateButtons);
    connect(NewField->edFieldName, &QLineEdit::textChanged, this, &TfmModifyDB::UpdateButtons);

    auto* current = new QGroupBox(QStringLiteral("현재필드"));
    auto* currentColumn = new QVBoxLayout(current);
    currentColumn->addWidget(lbAllFields, 1);
    currentColumn->addWidget(btAllFieldDelete);

    auto* adding = new QGroupBox(QStringLiteral("추가할 필드"));
    auto* addingColumn = new QVBoxLayout(adding);
    addingColumn->addLayout(NewField->Layout());
    addingColumn->addWidget(btAddField, 0, Qt::AlignRight);
    addingColumn->addStretch();

    auto* changes = new QGroupBox(QStringLiteral("자료구조 변경 내용"));
    auto* changeGrid = new QGridLayout(changes);
    const std::pair<QString, QListWidget*> lists[] = {{QStringLiteral("추가될 필드"), lbAddFields},
                                                      {QStringLiteral("삭제될 필드"), lbDropFields}};
    int column = 0;
    for (const auto& [caption, list] : lists) {
        auto* label = new QLabel(caption);
        label->setBuddy(list);
        changeGrid->addWidget(label, 0, column);
        changeGrid->addWidget(list, 1, column);
        ++column;
    }
    changeGrid->addWidget(btAddFieldCancel, 2, 0);
    changeGrid->addWidget(btDropFieldCancel, 2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(current, 1);
    top->addWidget(adding, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(changes, 1);
    layout->addLayout(buttons);
    resize(600, 520);
    // Called once here so the starting button states match the empty add and drop lists.
    UpdateButtons();
}

TfmModifyDB::~TfmModifyDB() = default;

// Each button is recomputed from the current state. Example: with one name queued to drop, no
// selection and an empty name box, only 확인 and 취소 are enabled.
void TfmModifyDB::UpdateButtons()
{
    btAllFieldDelete->setEnabled(HasSelectedEntry(*lbAllFields));
    btAddFieldCancel->setEnabled(HasSelectedEntry(*lbAddFields));
    btDropFieldCancel->setEnabled(HasSelectedEntry(*lbDropFields));
    btAddField->setEnabled(!NewField->edFieldName->text().trimmed().isEmpty());
    btOK->setEnabled(lbAddFields->count() > 0 || lbDropFields->count() > 0);
}

void TfmModifyDB::AddFieldClick()
{
    const QString name = NewField->edFieldName->text().trimmed();
    if (name.isEmpty())
        return;
    // Names queued to drop stay in lbAllFields, so a dropped name cannot be added back while the
    // dialog is open.
    QString refusal = AddColumnRefusal(name, Entries(*lbAllFields), Entries(*lbAddFields));
    if (refusal.isEmpty())
        refusal = MemberFieldCountRefusal(lbAllFields->count() + lbAddFields->count() + 1 - lbDropFields->count());
    if (!refusal.isEmpty()) {
        ShowInfoBox(this, refusal);
        return;
    }
    // AddFields and lbAddFields get their entries at the same position, which keeps list rows and
    // field entries aligned.
    AddFields.push_back(NewField->NewField(name));
    lbAddFields->addItem(name);
    UpdateButtons();
}

void TfmModifyDB::DropFieldClick()
{
    QListWidgetItem* item = lbAllFields->currentItem();
    // currentItem can stay set while nothing is selected, so both conditions are checked.
    if (item == nullptr || !HasSelectedEntry(*lbAllFields))
        return;
    const QString name = item->text();
    // This check compares names exactly, unlike the add check, which ignores case.
    if (Entries(*lbDropFields).contains(name)) {
        ShowInfoBox(this, QStringLiteral("이미 삭제된 필드입니다. '삭제될 필드' 리스트를 확인하세요."));
        return;
    }
    // Only the name is filled in for a dropped field; its other members keep their defaults.
    TmcFieldInfo field;
    field.Name = name;
    DropFields.push_back(field);
    lbDropFields->addItem(name);
    UpdateButtons();
}

void TfmModifyDB::AddFieldCancelClick()
{
    // The buttons refresh only when an entry was actually taken.
    if (TakeSelectedField(*lbAddFields, AddFields))
        UpdateButtons();
}

void TfmModifyDB::DropFieldCancelClick()
{
    if (TakeSelectedField(*lbDropFields, DropFields))
        UpdateButtons();
}

void TfmModifyDB::OKClick()
{
    // Dropping columns gets a stronger question, warning that dropped fields cannot be restored.
    const QString question = DropFields.empty()
                                 ? QStringLiteral("자료구조를 변경하시겠습니까?")
                                 : QStringLiteral("지금 자료구조를 변경하시겠습니까?\n"
                                                  "기존 필드를 삭제하면 삭제된 필드는 되돌릴 수 없습니다.");
    // 1 accepts, 2 rejects, and any other answer leaves the dialog open.
    switch (AskYesNoCancel(this, question)) {
    case 1:
        accept();
        break;
    case 2:
        reject();
        break;
    default:
        break;
    }
}
