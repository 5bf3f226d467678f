/*
 * A fixed-size dialog that starts fetching the news page as soon as it is built. The page is shown
 * in a text browser, with a white "connecting" label covering the browser until it loads. The
 * bottom strip holds the message, the opt-out box and one button: Stop while fetching, Close
 * afterwards. PageFinished ends the fetch either way. btCloseClick either aborts the fetch or
 * closes the dialog, first calling switchOff when the box is ticked. Loaded tells the owner the
 * page can be shown.
 */
#include "notice_window.h"

#include "platform/message_helpers.h"
#include "shell/inter_link.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The button's caption doubles as its state: btCloseClick compares it with kStop.
const QString kStop = QStringLiteral("중지");
const QString kClose = QStringLiteral("닫기");
const QString kStopped = QStringLiteral("연결을 중지했습니다.");
const QString kFailed = QStringLiteral("Kestrin News에 연결할 수 없습니다.\n인터넷 연결을 확인해 주십시오.");
}  // namespace

TfmNotice::TfmNotice(const QString& pageAddress, const QString& message, bool switchedOff,
                     std::function<void()> switchOff, QWidget* parent)
    : QDialog(parent), switchOff_(std::move(switchOff))
{
    setObjectName(QStringLiteral("fmNotice"));
    setWindowTitle(QStringLiteral("Kestrin News"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(455, 342);

    WB = new QTextBrowser(this);
    WB->setObjectName(QStringLiteral("WB"));
    // Links leave the window: web and mail addresses open in the user's
    // browser, nothing else opens.
    WB->setOpenLinks(false);
    // The scheme is compared in lower case, so "HTTP" links open as well.
    connect(WB, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            TInterLink(this).OpenLink(url.toString());
    });
    // The cover label is kept out of the layout; resizeEvent lays it over the browser.
    stConnecting = new QLabel(QStringLiteral("연결 중..."), this);
    stConnecting->setObjectName(QStringLiteral("stConnecting"));
    stConnecting->setAlignment(Qt::AlignCenter);
    stConnecting->setAutoFillBackground(true);
    QPalette white = stConnecting->palette();
    white.setColor(QPalette::Window, Qt::white);
    stConnecting->setPalette(white);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(43);
    lbMsg = new QLabel(message, bottom);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    lbMsg->setToolTip(QStringLiteral("이 창의 보여주기 설정 변경은 파일->환경설정창을 이용하세요."));
    chkDspNotice = new QCheckBox(QStringLiteral("공지사항을 표시하지 않겠습니다."), bottom);
    chkDspNotice->setObjectName(QStringLiteral("chkDspNotice"));
    // The box starts ticked when the news is already switched off.
    chkDspNotice->setChecked(switchedOff);
    btClose = new QPushButton(kStop, bottom);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setDefault(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lbMsg);
    texts->addWidget(chkDspNotice);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(8, 2, 8, 2);
    row->addLayout(texts, 1);
    row->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WB, 1);
    layout->addWidget(bottom);
    connect(btClose, &QPushButton::clicked, this, &TfmNotice::btCloseClick);

    network_ = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(pageAddress)};
    // This policy refuses a redirect that would go from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &TfmNotice::PageFinished);
}

TfmNotice::~TfmNotice()
{
    // reply_ is null once PageFinished has run, so only a request still in flight is aborted.
    if (reply_)
        reply_->abort();
}

void TfmNotice::PageFinished()
{
    // reply_ is cleared first so Stop and the destructor no longer touch it, and deleteLater is
    // used because this runs inside the reply's own signal.
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    btClose->setText(kClose);
    // Stopped or failed: nothing to show, the window can only be closed, and
    // it says why in place of still connecting.
    if (reply->error() != QNetworkReply::NoError) {
        // OperationCanceledError means the fetch was aborted through Stop or the destructor, not
        // that it failed.
        stConnecting->setText(reply->error() == QNetworkReply::OperationCanceledError ? kStopped : kFailed);
        return;
    }
    // Shown as rich text: no script runs and nothing more is fetched.
    WB->setHtml(QString::fromUtf8(reply->readAll()));
    pageLoaded_ = true;
    stConnecting->hide();
    emit Loaded();
}

void TfmNotice::btCloseClick()
{
    // While fetching, the abort leads to PageFinished writing the reason onto the cover, and the
    // caption changes so the next click closes.
    if (btClose->text() == kStop) {
        if (reply_)
            reply_->abort();
        btClose->setText(kClose);
        return;
    }
    // The opt-out takes effect only on Close, never on Stop.
    if (chkDspNotice->isChecked()) {
        if (switchOff_)
            switchOff_();
        ShowInfo(QStringLiteral("공지사항을 표시하지 않도록 변경 되었습니다.\r\n"
                                "공지사항관련 설정은 환경설정에서 변경할 수 있습니다."));
    }
    close();
}

void TfmNotice::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The cover is laid exactly over the browser and raised above it on every resize, including
    // the first layout of this fixed-size dialog.
    stConnecting->setGeometry(WB->geometry());
    stConnecting->raise();
}
