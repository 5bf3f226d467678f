#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextBrowser;

// The news window "Kestrin News": the maker's news page, fetched as soon as
// the window is made and shown without scripts; its links open in the
// user's browser.
class TfmNotice : public QDialog {
    Q_OBJECT
public:
    // `message` is the line about the next showing; `switchedOff` ticks
    // "공지사항을 표시하지 않겠습니다.". `switchOff` runs when the user closes
    // with that box ticked.
    TfmNotice(const QString& pageAddress, const QString& message, bool switchedOff, std::function<void()> switchOff,
              QWidget* parent = nullptr);
    ~TfmNotice() override;

    // Whether the page has finished loading.
    bool PageLoaded() const { return pageLoaded_; }

    QTextBrowser* WB = nullptr;
    QLabel* stConnecting = nullptr;
    QLabel* lbMsg = nullptr;
    QCheckBox* chkDspNotice = nullptr;
    QPushButton* btClose = nullptr;

    void btCloseClick();

signals:
    // The page finished loading.
    void Loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PageFinished();

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    std::function<void()> switchOff_;
    bool pageLoaded_ = false;
};
