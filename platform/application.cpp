#include "application.h"

#include "abort.h"
#include "atomic_file.h"
#include "font_substitution.h"
#include "message_helpers.h"

#include <QLibraryInfo>
#include <QLocale>

namespace platform {

namespace {

QString applicationTitle;

}  // namespace

QString exceptionMessageText(const QString& message)
{
    // The class library's rule, kept because users see it: a full stop goes
    // after any last character that sorts above it, so "?" gets one and ")"
    // does not.
    if (message.isEmpty() || message.back() <= u'.')
        return message;
    return message + u'.';
}

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv)
{
    applicationTitle = title;
    // The title becomes the class part of every window's WM_CLASS, by which
    // the launcher finds a running program.
    setApplicationName(title);
    // Qt's own texts (확인, 예/아니요/취소) in Korean, whatever the desktop's
    // language; a system without Qt's translations shows them in English.
    if (qtTexts_.load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    installFontSubstitutions();
    IgnoreFileSizeSignal();
}

QString Application::title()
{
    return applicationTitle;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

void Application::handleException(std::exception_ptr exception)
{
    QString message;
    try {
        std::rethrow_exception(exception);
    } catch (const Abort&) {
        return;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    // The class library's error box: the program's title as its caption.
    Messages().Show(QApplication::activeWindow(), applicationTitle, exceptionMessageText(message), MessageIcon::Error,
                    MessageButtons::Ok);
}

}  // namespace platform
