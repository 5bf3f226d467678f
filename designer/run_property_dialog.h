#pragma once

#include "dialog_placement.h"

#include "platform/modal_dialog.h"

#include <QDialog>

// Where a property dialog appears: over the window the user works in, or in
// the middle of the screen.
enum class DialogPlace { OverActiveWindow, ScreenCentre };

// Shows a property dialog on the values and takes them back after OK; true
// then. The dialog offers SetProperties and Properties.
template <class Dialog, class Values>
bool RunPropertyDialog(Values& values, DialogPlace place = DialogPlace::OverActiveWindow)
{
    Dialog dialog;
    dialog.SetProperties(values);
    if (place == DialogPlace::ScreenCentre)
        CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    values = dialog.Properties();
    return true;
}
