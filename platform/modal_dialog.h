#pragma once

#include <QObject>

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

// While it lives, the dialog takes no Return or Enter that the keyboard
// repeats for a held key, only a press of its own: a key held down to
// answer one window would otherwise answer each window that follows it
// too (a question, then the save dialog, then the next window's default
// button). Every modal dialog the program shows runs under one. A repeat
// is a press marked so, or one that comes at the very time the same key
// was let go: X repeats a held key as such pairs, which Qt does not always
// mark.
class HeldReturnGuard : public QObject {
public:
    explicit HeldReturnGuard(QDialog& dialog);
    ~HeldReturnGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& dialog_;
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};
