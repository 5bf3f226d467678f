#include "dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* AcceptRejectButtons(QDialog& dialog, const QString& acceptText, const QString& rejectText,
                                      const QString& acceptName, const QString& rejectName)
{
    // Made inside the dialog, so that the default button becomes the
    // dialog's own: a button marked default before it is in a dialog is
    // forgotten when the dialog shows, which then makes the first other
    // button the default (a font button, say).
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept->setObjectName(acceptName);
    accept->setDefault(true);
    buttons->addButton(rejectText, QDialogButtonBox::RejectRole)->setObjectName(rejectName);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
