/*
 * Every helper funnels into the local Show, which asks Messages() for the presenter on each call,
 * so one installed with SetMessagePresenter takes over every box at once. The default presenter
 * builds a QMessageBox under a HeldReturnGuard and maps the button pressed back to a
 * MessageAnswer. The helpers fix the caption, icon and buttons, then reduce the answer to nothing,
 * a bool or 1/2/3.
 */
#include "message_helpers.h"

#include "modal_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

class MessageBoxPresenter : public MessagePresenter {
public:
    MessageAnswer Show(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override
    {
        // Without a widgets application no box opens: an Ok box answers Ok and any question
        // Cancel, so AskYesNo gives false and AskYesNoCancel 3.
        if (!CanShowWindows())
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        // Indexed by the MessageIcon ordinal, so its order must follow the enum's; Error maps to
        // Critical.
        static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Question,
                                                       QMessageBox::Warning, QMessageBox::Critical};
        QMessageBox::StandardButtons standard = QMessageBox::Ok;
        if (buttons == MessageButtons::YesNo)
            standard = QMessageBox::Yes | QMessageBox::No;
        else if (buttons == MessageButtons::YesNoCancel)
            standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        QMessageBox box(kIcons[static_cast<int>(icon)], caption, text, standard, owner);
        // A Return still held down from the window before must not press this box's default
        // button.
        const HeldReturnGuard guard(box);
        switch (box.exec()) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        // A box closed without a button, by Escape or the title bar, lands here as Cancel.
        default: return MessageAnswer::Cancel;
        }
    }
};

MessagePresenter* installed = nullptr;

MessageAnswer Show(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                   MessageButtons buttons)
{
    return Messages().Show(owner, caption, text, icon, buttons);
}

}  // namespace

bool CanShowWindows()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

MessagePresenter& Messages()
{
    // Built on first use and kept for the program's life; an installed presenter shadows it
    // without replacing it.
    static MessageBoxPresenter boxes;
    return installed ? *installed : boxes;
}

void SetMessagePresenter(MessagePresenter* presenter)
{
    installed = presenter;
}

void ShowInfo(const QString& text)
{
    ShowInfoBox(nullptr, text);
}

void ShowInfoBox(QWidget* owner, const QString& text)
{
    Show(owner, kCaptionInfo, text, MessageIcon::Information, MessageButtons::Ok);
}

bool AskYesNo(QWidget* owner, const QString& text)
{
    return Show(owner, kCaptionQuestion, text, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void ShowWarning(const QString& text)
{
    ShowWarningBox(nullptr, text);
}

void ShowWarningBox(QWidget* owner, const QString& text)
{
    Show(owner, kCaptionWarning, text, MessageIcon::Warning, MessageButtons::Ok);
}

void ShowErrorBox(QWidget* owner, const QString& text)
{
    Show(owner, kCaptionError, text, MessageIcon::Error, MessageButtons::Ok);
}

int AskYesNoCancel(QWidget* owner, const QString& text)
{
    switch (Show(owner, kCaptionQuestion, text, MessageIcon::Question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return 1;
    case MessageAnswer::No: return 2;
    default: return 3;
    }
}
