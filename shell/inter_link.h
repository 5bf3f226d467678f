#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>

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

    // Opens the address (the label's own when empty); one holding "@" is a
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
