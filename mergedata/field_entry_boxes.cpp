/*
 * Owns the name, type and size boxes for a user-defined field and keeps the size box in step with
 * the type. A chosen type resets the size through TypeChosen and SetSize. ShowField fills the
 * boxes from an existing field, NewField reads them back into a field definition, and Layout puts
 * them under their labels.
 */
#include "field_entry_boxes.h"

#include "field_types.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QString kStringType = QStringLiteral("VARCHAR");
constexpr int kStringSize = 50;

}  // namespace

FieldEntryBoxes::FieldEntryBoxes(int lowestStringSize, int highestStringSize, QObject* parent)
    : QObject(parent), edFieldName(new QLineEdit), cbFieldType(new QComboBox), seFieldSize(new QSpinBox),
      lowestStringSize_(lowestStringSize)
{
    edFieldName->setObjectName(QStringLiteral("edFieldName"));
    cbFieldType->setObjectName(QStringLiteral("cbFieldType"));
    cbFieldType->addItems(FieldTypeCaptions());
    cbFieldType->setCurrentIndex(0);
    seFieldSize->setObjectName(QStringLiteral("seFieldSize"));
    seFieldSize->setRange(lowestStringSize, highestStringSize);
    // Starts at 50 because the first caption, 문자열, is selected; the spin box clamps this into the
    // given range when 50 lies outside it.
    seFieldSize->setValue(kStringSize);
    // The signal is connected only after the initial index is set, so construction never runs
    // TypeChosen.
    connect(cbFieldType, &QComboBox::currentIndexChanged, this, &FieldEntryBoxes::TypeChosen);
}

void FieldEntryBoxes::TypeChosen(int index)
{
    const bool string = CaptionToSqlType(cbFieldType->itemText(index)) == kStringType;
    SetSize(string ? kStringSize : 0, string);
}

void FieldEntryBoxes::SetSize(int size, bool editable)
{
    // Only a string has a size; the others keep 0.
    seFieldSize->setMinimum(editable ? lowestStringSize_ : 0);
    seFieldSize->setValue(size);
    seFieldSize->setEnabled(editable);
}

TmcFieldInfo FieldEntryBoxes::NewField(const QString& name) const
{
    TmcFieldInfo field;
    field.Name = name;
    field.SqlType = CaptionToSqlType(cbFieldType->currentText());
    field.Size = seFieldSize->value();
    field.TargetName = name;
    field.Selected = true;
    field.Required = true;
    field.Indexed = false;
    return field;
}

void FieldEntryBoxes::ShowField(const TmcFieldInfo& field)
{
    edFieldName->setText(field.Name);
    {
        // The blocker keeps TypeChosen from running here, since it would reset the size to 50 or 0
        // before the field's own size is shown.
        const QSignalBlocker quiet(cbFieldType);
        const int index = SqlTypeToIndex(field.SqlType);
        // SqlTypeToIndex gives 255 for an unlisted type such as AUTOINCREMENT; 255 is past the
        // seven listed captions, so the box shows no selection.
        cbFieldType->setCurrentIndex(index < cbFieldType->count() ? index : -1);
    }
    SetSize(field.Size, field.SqlType == kStringType);
}

QGridLayout* FieldEntryBoxes::Layout() const
{
    // The grid is returned without a parent, so the caller must install it on a widget for the
    // boxes to appear.
    auto* grid = new QGridLayout;
    const QString captions[] = {QStringLiteral("필드이름:"), QStringLiteral("필드타입:"), QStringLiteral("필드크기:")};
    QWidget* boxes[] = {edFieldName, cbFieldType, seFieldSize};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(captions[row]);
        label->setBuddy(boxes[row]);
        grid->addWidget(label, row, 0);
        grid->addWidget(boxes[row], row, 1);
    }
    return grid;
}
