#pragma once

// Test-only: the messages Qt and the program log while an object of this
// class lives (warnings of Qt's picture player among them), kept instead of
// printed.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class LoggedMessages {
public:
    LoggedMessages() : previous_(qInstallMessageHandler(&LoggedMessages::keep)) { kept().clear(); }
    ~LoggedMessages() { qInstallMessageHandler(previous_); }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    QStringList Messages() const { return kept(); }

private:
    static QStringList& kept()
    {
        static QStringList messages;
        return messages;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept() << message; }

    QtMessageHandler previous_;
};
