#include "preview_error.h"

#include "platform/message_helpers.h"

#include <QMetaObject>
#include <QObject>

QString PreviewErrorText(const QObject& sender, const QString& message)
{
    return QString::fromLatin1(sender.metaObject()->className()) + QStringLiteral(" Error...\r\r") + message;
}

void ShowPreviewError(const QObject& sender, const QString& message)
{
    // A message box ends lines at line feeds; the carriage returns of the
    // text stand for line breaks.
    QString shown = PreviewErrorText(sender, message);
    shown.replace(u'\r', u'\n');
    Messages().Show(nullptr, QStringLiteral("Information"), shown, MessageIcon::Information, MessageButtons::Ok);
}
