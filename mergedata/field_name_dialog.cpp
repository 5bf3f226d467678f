/*
 * Builds the rename dialog: a labelled line edit above the accept and reject buttons, with the
 * label's buddy set so its shortcut focuses the edit.
 */
#include "field_name_dialog.h"

#include "platform/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmModifyFieldName::TfmModifyFieldName(QWidget* parent) : QDialog(parent), edFieldName(new QLineEdit)
{
    setObjectName(QStringLiteral("fmModifyFieldName"));
    setWindowTitle(QStringLiteral("필드 이름 바꾸기"));
    edFieldName->setObjectName(QStringLiteral("edFieldName"));
    auto* label = new QLabel(QStringLiteral("필드 이름 바꾸기:"));
    label->setBuddy(edFieldName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edFieldName);
    layout->addWidget(AcceptRejectButtons(*this));
    setMinimumWidth(280);
}
