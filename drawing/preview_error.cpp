#include "preview_error.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QObject>

#include <utility>

namespace {

PreviewErrorPresenter& presenter()
{
    static PreviewErrorPresenter current;
    return current;
}

void showBox(const QString& text)
{
    // A message box ends lines at line feeds; the carriage returns of the
    // text stand for line breaks.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), shown, QMessageBox::Ok);
    box.exec();
}

}  // namespace

QString PreviewErrorText(const QObject& sender, const QString& message)
{
    return QString::fromLatin1(sender.metaObject()->className()) + QStringLiteral(" Error...\r\r") + message;
}

void ShowPreviewError(const QObject& sender, const QString& message)
{
    const QString text = PreviewErrorText(sender, message);
    if (presenter())
        presenter()(text);
    else
        showBox(text);
}

void SetPreviewErrorPresenter(PreviewErrorPresenter replacement)
{
    presenter() = std::move(replacement);
}
