/*
 * Builds a button box whose accept button is the default, so Enter accepts, and wires both buttons
 * to the dialog's accept and reject. The box is made without a parent, so the caller puts it in a
 * layout, which takes it.
 */
#include "dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* AcceptRejectButtons(QDialog& dialog, const QString& acceptText, const QString& rejectText,
                                      const QString& acceptName, const QString& rejectName)
{
    auto* buttons = new QDialogButtonBox;
    QPushButton* accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept->setObjectName(acceptName);
    accept->setDefault(true);
    buttons->addButton(rejectText, QDialogButtonBox::RejectRole)->setObjectName(rejectName);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
