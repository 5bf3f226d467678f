#pragma once

#include "platform/font.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The address a link opens: a web address (http or https; a bare host name
// is taken as http) or, for one holding "@", a mail address. Anything else
// (a local file, a program, another scheme) gives nothing: addresses come
// from members' data, which may come from imported files.
std::optional<QUrl> SafeLinkUrl(const QString& address);

// The address a new label starts with until the program gives its own.
inline const QString kDefaultLinkAddress = QStringLiteral("https://www.kestrin.example/");

// A hyperlink label: it shows its address underlined in blue and opens it
// through the desktop (browser or mail program) when clicked. While the
// pointer is over it, it shows the link colour and style instead, and the
// label's own come back when the pointer leaves.
class TInterLink : public QLabel {
    Q_OBJECT
public:
    // Starts with the default address as address, caption and hint.
    explicit TInterLink(QWidget* parent = nullptr);

    // The address a click opens; setting it also makes it the caption and
    // the hint.
    QString LinkAddress() const { return linkAddress_; }
    void SetLinkAddress(const QString& address);
    QColor LinkFontColor = Qt::darkGreen;
    // Style bits as fonts store them (TFont::Style).
    std::uint8_t LinkFontStyle = TFont::fsUnderline;
    // Runs on a click in place of opening the address.
    std::function<void()> OnClick;

    // Opens the address (the label's own when empty) when it is a web or
    // mail address. When no browser or mail program takes it, the user is
    // told so, with the address to open by hand.
    void OpenLink(const QString& address = {});
    // What a click does.
    void Click();

    // How addresses are opened (the desktop's handler unless replaced),
    // answering whether something took the address; tests replace it.
    static void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    // The address new labels start with; the program gives its setting at
    // start.
    static QString DefaultLinkAddress();
    static void SetDefaultLinkAddress(const QString& address);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString linkAddress_;
    // The label's own look while the pointer is over it.
    std::optional<std::pair<QColor, QFont>> ownLook_;
};
