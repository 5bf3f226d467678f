#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The address a link opens: a web address (http or https; a bare host name
// is taken as http) or, for one holding "@", a mail address. Anything else
// (a local file, a program, another scheme) gives nothing: addresses come
// from members' data, which may come from imported files.
std::optional<QUrl> SafeLinkUrl(const QString& address);

// A hyperlink label: it shows its address underlined in blue and opens it
// through the desktop (browser or mail program) when clicked. While the
// pointer is over it, it shows the link colour instead.
class TInterLink : public QLabel {
    Q_OBJECT
public:
    explicit TInterLink(QWidget* parent = nullptr);

    // The address a click opens; setting it also makes it the caption and
    // the hint.
    QString LinkAddress() const { return linkAddress_; }
    void SetLinkAddress(const QString& address);
    QColor LinkFontColor = Qt::darkGreen;
    // Runs on a click in place of opening the address.
    std::function<void()> OnClick;

    // Opens the address (the label's own when empty) when it is a web or
    // mail address. Failures are not reported.
    void OpenLink(const QString& address = {});
    // What a click does.
    void Click();

    // How addresses are opened (the desktop's handler unless replaced);
    // tests replace it.
    static void SetUrlOpener(std::function<void(const QUrl&)> opener);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString linkAddress_;
};
