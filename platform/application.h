#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>

namespace platform {

// Message box text for an exception, as the default handler shows it: the
// message, ended with a full stop.
QString exceptionMessageText(const QString& message);

// The application object of every program: it carries the program's title
// (also its application name, which marks its windows for the launcher),
// shows Qt's own texts (the buttons of message boxes) in Korean and keeps
// exceptions from crossing the event loop. An Abort ends the current
// operation silently; any other exception is shown in an error box captioned
// with the title, and the program carries on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);

    static QString title();

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows (or, for Abort, swallows) the exception through the program's
    // message presenter; for use around code that runs outside the event
    // loop too.
    static void handleException(std::exception_ptr exception);

private:
    QTranslator qtTexts_;
};

}  // namespace platform
