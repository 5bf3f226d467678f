/*
 * Helpers that name a group box, tie a caption to the control its mnemonic focuses, and put the
 * caption and its control in neighbouring grid columns.
 */
#include "barcode/dialog_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

QGroupBox* Group(const QString& objectName, const QString& title)
{
    return Named(new QGroupBox(title), objectName);
}

QLabel* CaptionLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

void AddLabelled(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control)
{
    grid->addWidget(CaptionLabel(caption, control), row, column);
    grid->addWidget(control, row, column + 1);
}
