#pragma once

#include <QString>

class QWidget;

// The message boxes every window uses, with the system's four fixed
// captions. They go through one presenter, which tests replace with a
// scripted one so that no test waits on a modal box.

enum class MessageIcon { Information, Question, Warning, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows one box and returns the button pressed; a box closed without a
    // button answers Cancel.
    virtual MessageAnswer Show(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// Whether the program runs with a widgets application, which message boxes
// need. Without one (a command-line reader, say) the default presenter
// shows nothing: OK boxes answer Ok and questions Cancel, so a question
// counts as declined.
bool CanShowWindows();

// The presenter in use: a QMessageBox unless one was installed.
MessagePresenter& Messages();
// Installs `presenter` (not owned); nullptr goes back to message boxes.
void SetMessagePresenter(MessagePresenter* presenter);

inline const QString kCaptionInfo = QStringLiteral("안내");
inline const QString kCaptionQuestion = QStringLiteral("질의");
inline const QString kCaptionWarning = QStringLiteral("주의");
inline const QString kCaptionError = QStringLiteral("오류");

void ShowInfo(const QString& text);
void ShowInfoBox(QWidget* owner, const QString& text);
// True when Yes was pressed.
bool AskYesNo(QWidget* owner, const QString& text);
void ShowWarning(const QString& text);
void ShowWarningBox(QWidget* owner, const QString& text);
void ShowErrorBox(QWidget* owner, const QString& text);
// 1 for Yes, 2 for No, 3 for anything else (Cancel, or the box closed).
int AskYesNoCancel(QWidget* owner, const QString& text);
