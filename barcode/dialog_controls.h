#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// Small pieces the barcode dialogs build their forms from. Controls carry
// the names the forms give them, so tests find them.

template <typename T>
T* Named(T* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

QGroupBox* Group(const QString& objectName, const QString& title);
// A caption that names `buddy` (its mnemonic focuses it).
QLabel* CaptionLabel(const QString& text, QWidget* buddy);
// A caption and its control side by side at (row, column) of the grid.
void AddLabelled(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control);
