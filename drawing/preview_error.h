#pragma once

#include <QString>

class QObject;

// The text of the preview's error box: the class of the object that failed,
// " Error...", two carriage returns and the message.
QString PreviewErrorText(const QObject& sender, const QString& message);

// Shows the error in an information box with an OK button, through the
// program's message presenter.
void ShowPreviewError(const QObject& sender, const QString& message);
