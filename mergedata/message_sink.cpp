/*
 * Each method hands its text to the shared box helper, with the active window, or none, as parent.
 */
#include "message_sink.h"

#include "platform/message_helpers.h"

#include <QApplication>

void MessageBoxSink::Error(const QString& text)
{
    ShowErrorBox(QApplication::activeWindow(), text);
}

void MessageBoxSink::Warning(const QString& text)
{
    ShowWarningBox(QApplication::activeWindow(), text);
}

bool MessageBoxSink::Question(const QString& text)
{
    return AskYesNo(QApplication::activeWindow(), text);
}
