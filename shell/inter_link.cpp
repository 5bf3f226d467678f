#include "inter_link.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

std::function<void(const QUrl&)>& urlOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

QString& defaultLinkAddress()
{
    static QString address = kDefaultLinkAddress;
    return address;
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
    SetLinkAddress(defaultLinkAddress());
}

QString TInterLink::DefaultLinkAddress()
{
    return defaultLinkAddress();
}

void TInterLink::SetDefaultLinkAddress(const QString& address)
{
    defaultLinkAddress() = address;
}

void TInterLink::SetLinkAddress(const QString& address)
{
    linkAddress_ = address;
    setText(address);
    setToolTip(address);
}

std::optional<QUrl> SafeLinkUrl(const QString& address)
{
    QString text = address.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const bool web = text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                     text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!web && text.contains(u'@')) {
        if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            text = text.mid(7);
        const QUrl mail(QStringLiteral("mailto:") + text);
        return mail.isValid() ? std::optional<QUrl>(mail) : std::nullopt;
    }
    // A bare host name is a web address; any other kind (a local file, a
    // program) is never opened from a label.
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

void TInterLink::OpenLink(const QString& address)
{
    const std::optional<QUrl> url = SafeLinkUrl(address.isEmpty() ? linkAddress_ : address);
    if (!url)
        return;
    if (urlOpener())
        urlOpener()(*url);
    else
        QDesktopServices::openUrl(*url);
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
    if (!ownLook_)
        ownLook_.emplace(palette().color(QPalette::WindowText), font());
    QFont linkFont = font();
    linkFont.setBold(LinkFontStyle & TFont::fsBold);
    linkFont.setItalic(LinkFontStyle & TFont::fsItalic);
    linkFont.setUnderline(LinkFontStyle & TFont::fsUnderline);
    linkFont.setStrikeOut(LinkFontStyle & TFont::fsStrikeOut);
    setFont(linkFont);
    setTextColor(*this, LinkFontColor);
}

void TInterLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (!ownLook_)
        return;
    setTextColor(*this, ownLook_->first);
    setFont(ownLook_->second);
    ownLook_.reset();
}
