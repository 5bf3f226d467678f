/*
 * Clicks go through Click, which calls OnClick or OpenLink. OpenLink filters the address with
 * SafeLinkUrl and hands it to the replaceable opener, warning the user when nothing takes it. The
 * opener and the default address are function-local statics shared by every label. Entering the
 * label swaps in the link look and saves the label's own, and leaving restores it once.
 */
#include "inter_link.h"

#include "platform/message_helpers.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QString& defaultLinkAddress()
{
    // This is set on first use, so a SetDefaultLinkAddress call made before any label exists
    // decides the first label's address.
    static QString address = kDefaultLinkAddress;
    return address;
}

void setTextColor(QLabel& label, const QColor& color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

// Nothing on the desktop took the address: the user gets it to open by
// hand.
QString NotOpenedText(const QUrl& url)
{
    // A mail address is shown without its scheme, so "mailto:a@b" shows as "a@b".
    if (url.scheme() == QLatin1String("mailto"))
        return QStringLiteral("메일 프로그램을 시작할 수 없습니다.\n다음 주소로 직접 메일을 보내 주십시오:\n%1")
            .arg(url.path());
    return QStringLiteral("웹 브라우저를 시작할 수 없습니다.\n다음 주소를 브라우저에서 직접 열어 주십시오:\n%1")
        .arg(url.toString());
}

}  // namespace

TInterLink::TInterLink(QWidget* parent) : QLabel(parent)
{
    QFont linkFont(QStringLiteral("굴림"), 9);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setTextColor(*this, Qt::blue);
    // Plain text keeps an address that holds "<" from being read as markup.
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
    const bool opened = urlOpener() ? urlOpener()(*url) : QDesktopServices::openUrl(*url);
    if (!opened)
        ShowWarningBox(window(), NotOpenedText(*url));
}

void TInterLink::Click()
{
    if (OnClick)
        OnClick();
    else
        OpenLink(linkAddress_);
}

void TInterLink::SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

void TInterLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a left-button release inside the label counts, so dragging off the label before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TInterLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    // The look is saved only on the first enter, so an enter without a leave in between cannot
    // save the link look as the label's own.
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
