/*
 * Implements the wizard that composes the fields of a new data file. Two catalogue tables are
 * involved: tbTA210 lists the templates and tbTA220 lists template fields, filtered by the current
 * template's TABL_NOXX. Template fields or user-defined fields are appended to the parallel pair
 * Fields and lbNewTable, so a list row indexes the same entry in Fields. Each change to the
 * cursors, the list or the typed name ends in UpdateButtons, which enables only the actions that
 * have something to act on.
 */
#include "data_file_wizard.h"

#include "data_module.h"
#include "field_entry_boxes.h"
#include "field_name_dialog.h"
#include "list_entries.h"

#include "platform/dataset_model.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "platform/sql_names.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The column shared by both catalogue tables, used to restrict tbTA220 to the fields of the
// template under tbTA210's cursor.
const QString kTemplateKey = QStringLiteral("TABL_NOXX");

// A read-only grid where one whole row is selected at a time, with rows sized to the font plus a
// margin.
QTableView* TemplateGrid(const char* objectName)
{
    auto* grid = new QTableView;
    grid->setObjectName(QLatin1String(objectName));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

}  // namespace

// The two arrow buttons labelled ">" are separate: sbField1 adds a template field, sbField5 adds
// the typed user field.
TfmCreateDB::TfmCreateDB(int workType, QWidget* parent)
    : QDialog(parent), DBGrid1(TemplateGrid("DBGrid1")), DBGrid2(TemplateGrid("DBGrid2")),
      UserField(new FieldEntryBoxes(1, 255, this)), lbNewTable(new QListWidget),
      btRenFieldName(new QPushButton(QStringLiteral("필드 이름 바꾸기..."))),
      sbField1(ArrowButton("sbField1", QStringLiteral(">"), QStringLiteral("필드 추가"))),
      sbField2(ArrowButton("sbField2", QStringLiteral(">>"), QStringLiteral("모든필드 추가"))),
      sbField3(ArrowButton("sbField3", QStringLiteral("<"), QStringLiteral("필드 삭제"))),
      sbField4(ArrowButton("sbField4", QStringLiteral("<<"), QStringLiteral("모든필드 삭제"))),
      sbField5(ArrowButton("sbField5", QStringLiteral(">"), QStringLiteral("필드 추가"))),
      sbField6(ArrowButton("sbField6", QStringLiteral("<-"), QStringLiteral("등록정보"))),
      btCreate(new QPushButton(QStringLiteral("만들기"))), btClose(new QPushButton(QStringLiteral("취소"))),
      workType_(workType)
{
    setObjectName(QStringLiteral("fmCreateDB"));
    setWindowTitle(QStringLiteral("사용자정의 데이타베이스 작성"));
    tbTA210.setObjectName(QStringLiteral("tbTA210"));
    tbTA210.SetConnection(TfmDM::connKestrin);
    tbTA210.SetTableName(QStringLiteral("TA210"));
    tbTA210.SetOrder({QStringLiteral("SORT_ORDR")});
    tbTA220.setObjectName(QStringLiteral("tbTA220"));
    tbTA220.SetConnection(TfmDM::connKestrin);
    tbTA220.SetTableName(QStringLiteral("TA220"));
    tbTA220.SetOrder({QStringLiteral("SORT_ORDR")});
    lbNewTable->setObjectName(QStringLiteral("lbNewTable"));
    btRenFieldName->setObjectName(QStringLiteral("btRenFieldName"));
    btCreate->setObjectName(QStringLiteral("btCreate"));
    btCreate->setDefault(true);
    btClose->setObjectName(QStringLiteral("btClose"));

    connect(sbField1, &QToolButton::clicked, this, &TfmCreateDB::AddTemplateFieldClick);
    connect(sbField2, &QToolButton::clicked, this, &TfmCreateDB::AddTemplateFieldsClick);
    connect(sbField3, &QToolButton::clicked, this, &TfmCreateDB::RemoveFieldClick);
    connect(sbField4, &QToolButton::clicked, this, &TfmCreateDB::RemoveAllFieldsClick);
    connect(sbField5, &QToolButton::clicked, this, &TfmCreateDB::AddUserFieldClick);
    connect(sbField6, &QToolButton::clicked, this, &TfmCreateDB::ShowFieldClick);
    connect(btRenFieldName, &QPushButton::clicked, this, &TfmCreateDB::RenameFieldClick);
    connect(btCreate, &QPushButton::clicked, this, &QDialog::accept);
    connect(btClose, &QPushButton::clicked, this, &TfmCreateDB::reject);
    // A double-click adds a field only while the cursor stands on one, which keeps the same guard
    // as the button.
    connect(DBGrid2, &QTableView::doubleClicked, this, [this] {
        if (OnTemplateField())
            AddTemplateFieldClick();
    });
    // Double-clicking an entry removes it, like "<".
    connect(lbNewTable, &QListWidget::itemDoubleClicked, this, &TfmCreateDB::RemoveFieldClick);
    connect(lbNewTable, &QListWidget::itemSelectionChanged, this, &TfmCreateDB::UpdateButtons);
    connect(UserField->edFieldName, &QLineEdit::textChanged, this, &TfmCreateDB::UpdateButtons);
    // Moving through the templates re-filters the fields; a change in the fields only refreshes
    // the buttons.
    connect(&tbTA210, &platform::DataSet::dataChanged, this, &TfmCreateDB::FollowTemplate);
    connect(&tbTA220, &platform::DataSet::dataChanged, this, &TfmCreateDB::UpdateButtons);

    auto* hint = new QLabel(QStringLiteral(
        "예제테이블의 분류를 선택하시고 예제필드를 선택한 다음 추가[>,>>], 삭제[<,<<]를 눌러 쉽게 새 테이블을 만들 "
        "수 있습니다.  예제테이블에 없는 항목은 사용자 정의필드를 사용하여 추가할 수 있습니다."));
    hint->setWordWrap(true);

    auto* templates = new QGroupBox(QStringLiteral("예제 테이블"));
    auto* templateGrids = new QHBoxLayout(templates);
    templateGrids->addWidget(DBGrid1);
    templateGrids->addWidget(DBGrid2);

    auto* userFields = new QGroupBox(QStringLiteral("사용자 정의 필드"));
    auto* userRow = new QHBoxLayout(userFields);
    userRow->addLayout(UserField->Layout(), 1);
    userRow->addWidget(sbField5, 0, Qt::AlignVCenter);

    auto* left = new QVBoxLayout;
    left->addWidget(templates, 1);
    left->addWidget(userFields);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (QToolButton* button : {sbField1, sbField2, sbField3, sbField4, sbField6})
        arrows->addWidget(button);
    arrows->addStretch();

    auto* newTable = new QGroupBox(QStringLiteral("새 테이블"));
    auto* newTableColumn = new QVBoxLayout(newTable);
    auto* listLabel = new QLabel(QStringLiteral("만들어질 필드"));
    listLabel->setBuddy(lbNewTable);
    newTableColumn->addWidget(listLabel);
    newTableColumn->addWidget(lbNewTable, 1);
    newTableColumn->addWidget(btRenFieldName);

    auto* work = new QHBoxLayout;
    work->addLayout(left, 3);
    work->addLayout(arrows);
    work->addWidget(newTable, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btCreate);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(work, 1);
    layout->addLayout(buttons);
    resize(720, 520);

    // The datasets must be open and filtered before UpdateButtons reads their cursors.
    OpenTemplates();
    UpdateButtons();
}

TfmCreateDB::~TfmCreateDB() = default;

void TfmCreateDB::OpenTemplates()
{
    // Both are closed first so that a second call reopens them from a clean state.
    tbTA210.Close();
    tbTA220.Close();
    try {
        // tbTA220 opens first, so that any dataChanged sent while tbTA210 opens reaches
        // FollowTemplate with tbTA220 already active rather than being skipped.
        tbTA220.Open();
        tbTA210.Open();
    } catch (const platform::DataSetError& error) {
        // After an error the dialog still opens; FollowTemplate and OnTemplateField treat an
        // inactive dataset as having no fields.
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    // Only the templates of the wizard's work type are shown; with -1 no type filter is set.
    if (workType_ != -1)
        tbTA210.SetFilter({{QStringLiteral("TYPE_CODE"), workType_}});
    // This call matters because the type filter can move tbTA210 to another template whose fields
    // must then be shown.
    FollowTemplate();
    templateModel_ = std::make_unique<platform::DataSetModel>(
        tbTA210, QList<platform::DataSetColumn>{{QStringLiteral("TABL_NAME"), QStringLiteral("분류")}});
    templateModel_->BindView(*DBGrid1);
    fieldModel_ = std::make_unique<platform::DataSetModel>(
        tbTA220, QList<platform::DataSetColumn>{{QStringLiteral("FILD_NAME"), QStringLiteral("예제 필드")}});
    fieldModel_->BindView(*DBGrid2);
}

// When tbTA210 is inactive, the key is a null QVariant, so the field filter is set to null rather
// than left on a stale template.
void TfmCreateDB::FollowTemplate()
{
    if (!tbTA220.Active())
        return;
    const QVariant key = tbTA210.Active() ? tbTA210.FieldValue(kTemplateKey) : QVariant();
    const QList<platform::FieldMatch> filter{{kTemplateKey, key}};
    // Moving within the same template keeps the field cursor where it is.
    if (tbTA220.Filter().size() != 1 || tbTA220.Filter().front().value != key)
        tbTA220.SetFilter(filter);
    UpdateButtons();
}

// False for an inactive dataset, an empty template, or a cursor past the last field, which is the
// state that AddTemplateFieldClick reaches after adding the last field.
bool TfmCreateDB::OnTemplateField() const
{
    return tbTA220.Active() && !tbTA220.IsEmpty() && !tbTA220.Eof();
}

// For example, with "NAME" and "name1" listed, "Name" is taken and "Name1" is taken because case
// is ignored, so the result is "Name2".
QString TfmCreateDB::UniqueFieldName(const QString& name) const
{
    const auto taken = [this](const QString& candidate) {
        for (int row = 0; row < lbNewTable->count(); ++row) {
            if (lbNewTable->item(row)->text().compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (!taken(name))
        return name;
    for (int number = 1;; ++number) {
        const QString candidate = name + QString::number(number);
        if (!taken(candidate))
            return candidate;
    }
}

// Fields and the list grow together; every other method relies on row N of the list being
// Fields[N].
void TfmCreateDB::AppendField(const TmcFieldInfo& field)
{
    Fields.push_back(field);
    lbNewTable->addItem(field.Name);
}

// Each attribute is read from the current tbTA220 record. The name is made unique first, and
// TargetName repeats it.
void TfmCreateDB::AddCurrentTemplateField()
{
    TmcFieldInfo field;
    field.Name = UniqueFieldName(tbTA220.FieldValue(QStringLiteral("FILD_NAME")).toString());
    field.SqlType = tbTA220.FieldValue(QStringLiteral("DATA_TYPE")).toString();
    field.Size = tbTA220.FieldValue(QStringLiteral("FILD_SIZE")).toInt();
    field.PintNumb = tbTA220.FieldValue(QStringLiteral("PINT_NUMB")).toInt();
    field.Required = tbTA220.FieldValue(QStringLiteral("FILD_REQD")).toInt() != 0;
    field.Indexed = tbTA220.FieldValue(QStringLiteral("FILD_INDX")).toInt() != 0;
    field.TargetName = field.Name;
    field.Selected = true;
    AppendField(field);
}

// Next moves past the last record to Eof, which then disables ">" and ">>" until the cursor moves.
void TfmCreateDB::AddTemplateFieldClick()
{
    if (!OnTemplateField())
        return;
    AddCurrentTemplateField();
    // Repeated clicks add the template's fields one after another.
    tbTA220.Next();
    UpdateButtons();
}

// The whole filtered template is added from its first field, whatever the cursor position.
// Controls are disabled so the grid does not follow the scan, and the cursor is then put back on
// its record. Adding the same template twice gives suffixed names, such as "ADDR1".
void TfmCreateDB::AddTemplateFieldsClick()
{
    if (!OnTemplateField())
        return;
    const int current = tbTA220.RecNo();
    tbTA220.DisableControls();
    for (tbTA220.First(); !tbTA220.Eof(); tbTA220.Next())
        AddCurrentTemplateField();
    tbTA220.SetRecNo(current);
    tbTA220.EnableControls();
    UpdateButtons();
}

// The buttons are refreshed only when an entry was actually taken.
void TfmCreateDB::RemoveFieldClick()
{
    if (TakeSelectedField(*lbNewTable, Fields))
        UpdateButtons();
}

// Both are cleared together to keep them parallel.
void TfmCreateDB::RemoveAllFieldsClick()
{
    Fields.clear();
    lbNewTable->clear();
    UpdateButtons();
}

// Only a selected entry is shown; the current row alone can remain after the selection is cleared.
void TfmCreateDB::ShowFieldClick()
{
    const int row = lbNewTable->currentRow();
    if (row >= 0 && HasSelectedEntry(*lbNewTable))
        UserField->ShowField(Fields[static_cast<std::size_t>(row)]);
    UpdateButtons();
}

// Shows the text of the SqlNameError built for the name, without throwing it.
bool TfmCreateDB::AcceptableName(const QString& name)
{
    if (platform::IsAcceptableSqlName(name))
        return true;
    ShowErrorBox(this, QString::fromUtf8(platform::SqlNameError(name).what()));
    return false;
}

// A blank or whitespace-only entry is ignored silently. Otherwise the name exactly as typed is
// checked, then made unique before the field is built.
void TfmCreateDB::AddUserFieldClick()
{
    const QString typed = UserField->edFieldName->text();
    if (typed.trimmed().isEmpty() || !AcceptableName(typed))
        return;
    AppendField(UserField->NewField(UniqueFieldName(typed)));
    UpdateButtons();
}

// Both the Fields entry and the list text take the new name, so that they stay parallel. A
// cancelled dialog or a refused name leaves both as they were.
void TfmCreateDB::RenameFieldClick()
{
    const int row = lbNewTable->currentRow();
    if (row < 0 || !HasSelectedEntry(*lbNewTable))
        return;
    TmcFieldInfo& field = Fields[static_cast<std::size_t>(row)];
    TfmModifyFieldName dialog(this);
    dialog.edFieldName->setText(field.Name);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.edFieldName->text();
    if (!AcceptableName(name))
        return;
    field.Name = name;
    lbNewTable->item(row)->setText(name);
}

// ">" and ">>" need a template field; "<", "<-" and renaming need a selected entry; "<<" and
// creating need at least one entry; the user ">" needs a non-blank name.
void TfmCreateDB::UpdateButtons()
{
    const bool onField = OnTemplateField();
    const bool entrySelected = HasSelectedEntry(*lbNewTable);
    const bool hasEntries = lbNewTable->count() > 0;
    sbField1->setEnabled(onField);
    sbField2->setEnabled(onField);
    sbField3->setEnabled(entrySelected);
    sbField6->setEnabled(entrySelected);
    btRenFieldName->setEnabled(entrySelected);
    sbField4->setEnabled(hasEntries);
    btCreate->setEnabled(hasEntries);
    sbField5->setEnabled(!UserField->edFieldName->text().trimmed().isEmpty());
}

// Only when the dialog was opened from the design wizard does it ask first; answering no keeps the
// dialog open.
void TfmCreateDB::reject()
{
    if (workType_ != -1 && !AskYesNo(this, QStringLiteral("생성된 필드가 없습니다. 마법사를 종료하시겠습니까?")))
        return;
    QDialog::reject();
}
