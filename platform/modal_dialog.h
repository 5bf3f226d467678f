#pragma once

#include <functional>

class QDialog;

// Modal dialogs of the program's own go through one runner, which tests
// replace with a scripted one so that no test waits on a dialog.

// Shows the dialog and answers its result (QDialog::Accepted or Rejected).
using ModalRunner = std::function<int(QDialog& dialog)>;

// Runs the dialog modally: exec() unless a runner was installed.
int RunModal(QDialog& dialog);
// Installs a runner; an empty one goes back to exec().
void SetModalRunner(ModalRunner runner);
