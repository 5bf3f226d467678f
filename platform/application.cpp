#include "application.h"

#include "abort.h"
#include "font_substitution.h"

#include <QMessageBox>

namespace platform {

namespace {

QString applicationTitle;

void showErrorBox(const QString& caption, const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), caption, message);
}

Application::ExceptionPresenter& presenter()
{
    static Application::ExceptionPresenter current = showErrorBox;
    return current;
}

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
    installFontSubstitutions();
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
    presenter()(applicationTitle, exceptionMessageText(message));
}

void Application::setExceptionPresenter(ExceptionPresenter newPresenter)
{
    presenter() = newPresenter ? std::move(newPresenter) : ExceptionPresenter(showErrorBox);
}

}  // namespace platform
