#include "inter_link.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

std::function<void(const QUrl&)>& urlOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

void setTextColor(QLabel& label, const QColor& color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

}  // namespace

TInterLink::TInterLink(QWidget* parent) : QLabel(parent)
{
    QFont linkFont(QStringLiteral("굴림"), 9);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setTextColor(*this, Qt::blue);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void TInterLink::SetLinkAddress(const QString& address)
{
    linkAddress_ = address;
    setText(address);
    setToolTip(address);
}

void TInterLink::OpenLink(const QString& address)
{
    const QString target = address.isEmpty() ? linkAddress_ : address;
    if (target.isEmpty())
        return;
    const QUrl url = target.contains(u'@') ? QUrl(QStringLiteral("mailto:") + target) : QUrl::fromUserInput(target);
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void TInterLink::Click()
{
    if (OnClick)
        OnClick();
    else
        OpenLink(linkAddress_);
}

void TInterLink::SetUrlOpener(std::function<void(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

void TInterLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TInterLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setTextColor(*this, LinkFontColor);
}

void TInterLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setTextColor(*this, Qt::blue);
}
