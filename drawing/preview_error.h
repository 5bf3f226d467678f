#pragma once

#include <QString>

#include <functional>

class QObject;

// The text of the preview's error box: the class of the object that failed,
// " Error...", two carriage returns and the message.
QString PreviewErrorText(const QObject& sender, const QString& message);

// Shows the error in an information box with an OK button.
void ShowPreviewError(const QObject& sender, const QString& message);

// Where the box goes; tests replace it to see what would be shown. An empty
// presenter restores the message box.
using PreviewErrorPresenter = std::function<void(const QString& text)>;
void SetPreviewErrorPresenter(PreviewErrorPresenter presenter);
