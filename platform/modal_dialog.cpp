#include "modal_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

ModalRunner& InstalledRunner()
{
    static ModalRunner runner;
    return runner;
}

}  // namespace

int RunModal(QDialog& dialog)
{
    if (const ModalRunner& runner = InstalledRunner())
        return runner(dialog);
    const HeldReturnGuard guard(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner runner)
{
    InstalledRunner() = std::move(runner);
}

HeldReturnGuard::HeldReturnGuard(QDialog& dialog) : dialog_(dialog)
{
    // The press goes to the focus widget, and on to the dialog when the
    // widget leaves it: the application sees it first either way.
    QCoreApplication::instance()->installEventFilter(this);
}

HeldReturnGuard::~HeldReturnGuard()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldReturnGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        return false;
    }
    const bool repeated =
        key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == releasedAt_ && key->key() == releasedKey_);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // A text box of several lines takes a held Return as lines of its own.
    if (!repeated || widget == nullptr || qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
        qobject_cast<const QTextEdit*>(widget) != nullptr)
        return false;
    return widget->window() == &dialog_;
}
