#include "record_member_dialog.h"

#include "typed_field_value.h"

#include "platform/abort.h"
#include "platform/dataset_model.h"
#include "platform/field_value_text.h"
#include "platform/message_helpers.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Editors in the horizontal layout: this many fields side by side.
constexpr int fieldsAcross = 3;

QWidget* editorFor(const RecordField& field)
{
    switch (field.Type) {
    case DataFieldType::Memo: {
        auto* memo = new QPlainTextEdit;
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
        return memo;
    }
    case DataFieldType::Boolean:
        return new QCheckBox;
    default:
        return new QLineEdit;
    }
}

}  // namespace

TfmAddMember2::TfmAddMember2(QAbstractItemModel& model, const QList<RecordField>& fields, QWidget* parent)
    : QDialog(parent), rpMember(new QWidget), rbVertical(new QRadioButton(QStringLiteral("수직정렬"))),
      rbHorizontal(new QRadioButton(QStringLiteral("수평정렬"))),
      btZipCode(new QPushButton(QStringLiteral("우편번호 검색..."))), btAdd(new QPushButton(QStringLiteral("추가"))),
      btClose(new QPushButton(QStringLiteral("닫기"))), cbMultipleAdd(new QCheckBox(QStringLiteral("연속입력"))),
      model_(model), grid_(new QGridLayout(rpMember))
{
    setObjectName(QStringLiteral("fmAddMember2"));
    setWindowTitle(QStringLiteral("구성원 등록정보"));
    setMinimumSize(460, 340);
    rpMember->setObjectName(QStringLiteral("rpMember"));
    for (const RecordField& field : fields) {
        QWidget* editor = editorFor(field);
        editor->setObjectName(field.Name);
        editors_.append({field, new QLabel(field.Name), editor, {}});
    }
    rbVertical->setObjectName(QStringLiteral("rbVertical"));
    rbVertical->setChecked(true);
    rbHorizontal->setObjectName(QStringLiteral("rbHorizontal"));
    LayOut();
    connect(rbVertical, &QRadioButton::toggled, this, &TfmAddMember2::LayOut);
    btZipCode->setObjectName(QStringLiteral("btZipCode"));
    // The search is there to look a code up; nothing is taken over from it.
    connect(btZipCode, &QPushButton::clicked, this, [this] {
        if (SearchZipCode)
            SearchZipCode(this, 1);
    });
    btAdd->setObjectName(QStringLiteral("btAdd"));
    btAdd->setDefault(true);
    connect(btAdd, &QPushButton::clicked, this, &TfmAddMember2::AddClicked);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    cbMultipleAdd->setObjectName(QStringLiteral("cbMultipleAdd"));

    auto* scroll = new QScrollArea;
    scroll->setWidget(rpMember);
    scroll->setWidgetResizable(true);
    auto* top = new QHBoxLayout;
    top->addWidget(rbVertical);
    top->addWidget(rbHorizontal);
    top->addStretch();
    top->addWidget(btZipCode);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbMultipleAdd);
    bottom->addStretch();
    bottom->addWidget(btAdd);
    bottom->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    layout->addLayout(bottom);
    resize(520, 460);
}

void TfmAddMember2::LayOut()
{
    for (const Editor& editor : editors_) {
        grid_->removeWidget(editor.Label);
        grid_->removeWidget(editor.Widget);
    }
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setRowStretch(row, 0);
    // Vertical: a label beside each editor, one field a row. Horizontal:
    // labels above their editors, several fields a row.
    const bool vertical = rbVertical->isChecked();
    for (int i = 0; i < editors_.size(); ++i) {
        const Editor& editor = editors_.at(i);
        if (vertical) {
            grid_->addWidget(editor.Label, i, 0);
            grid_->addWidget(editor.Widget, i, 1);
        } else {
            grid_->addWidget(editor.Label, i / fieldsAcross * 2, i % fieldsAcross);
            grid_->addWidget(editor.Widget, i / fieldsAcross * 2 + 1, i % fieldsAcross);
        }
    }
    grid_->setRowStretch(grid_->rowCount(), 1);
}

void TfmAddMember2::SetCurrentRow(int row)
{
    row_ = row;
    Revert();
}

QVariant TfmAddMember2::Content(const Editor& editor)
{
    if (auto* box = qobject_cast<QCheckBox*>(editor.Widget))
        return box->isChecked();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor.Widget))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(editor.Widget)->text();
}

void TfmAddMember2::Revert()
{
    for (Editor& editor : editors_) {
        const QVariant stored = model_.data(model_.index(row_, editor.Field.Column), Qt::EditRole);
        if (auto* box = qobject_cast<QCheckBox*>(editor.Widget)) {
            box->setChecked(stored.toBool());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor.Widget)) {
            memo->setPlainText(stored.toString());
        } else {
            // A number shows as the grid shows it, never as 1e+06.
            static_cast<QLineEdit*>(editor.Widget)->setText(platform::FieldValueText(stored));
        }
        editor.Shown = Content(editor);
        // A yes/no field without a value shows 아니오 and is stored so, as
        // one set to 아니오 is, even when the box is left alone.
        if (editor.Field.Type == DataFieldType::Boolean && stored.isNull())
            editor.Shown = QVariant();
    }
}

std::optional<QList<std::pair<int, QVariant>>> TfmAddMember2::ChangedValues()
{
    QList<std::pair<int, QVariant>> values;
    for (const Editor& editor : editors_) {
        const QVariant content = Content(editor);
        if (content == editor.Shown)
            continue;
        if (content.typeId() == QMetaType::Bool) {
            values.append({editor.Field.Column, content});
            continue;
        }
        const auto value = TypedFieldValue(editor.Field.Name, editor.Field.Type, content.toString());
        if (const auto* refused = std::get_if<RefusedFieldValue>(&value)) {
            ShowErrorBox(this, refused->Message);
            editor.Widget->setFocus();
            return std::nullopt;
        }
        values.append({editor.Field.Column, std::get<QVariant>(value)});
    }
    return values;
}

bool TfmAddMember2::Post()
{
    // Every value is read and checked before the first is written: a write
    // makes the model tell its views, and nothing typed may depend on that.
    const auto values = ChangedValues();
    if (!values)
        return false;
    // A data set's grid takes the row in one write: all of it or none, and a
    // value another copy stored meanwhile settled once for the whole row.
    if (auto* records = qobject_cast<platform::DataSetModel*>(&model_)) {
        if (!values->isEmpty() && !records->SetRowValues(row_, *values))
            return false;
    } else {
        for (const auto& [column, value] : *values) {
            if (!model_.setData(model_.index(row_, column), value, Qt::EditRole))
                return false;
        }
    }
    Revert();
    return true;
}

void TfmAddMember2::AddClicked()
{
    if (!ChangedValues())
        return;
    try {
        if (PostRow)
            PostRow();
        if (!cbMultipleAdd->isChecked() || !AppendRow)
            return accept();
        SetCurrentRow(AppendRow());
    } catch (const platform::Abort&) {
        return;
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        return;
    }
    if (!editors_.isEmpty())
        editors_.front().Widget->setFocus();
}
