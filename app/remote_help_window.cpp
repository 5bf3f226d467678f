#include "remote_help_window.h"

#include "support_pictures.h"

#include "shell/inter_link.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char* const kTag = "Tag";

const QString kOpeningNote = QStringLiteral(
    "* 접속안내\n"
    "상담원은 고객님께서 화면 제어를 수락하신 뒤에야 고객님의 화면을 볼 수 있습니다.\n"
    "연결은 고객님께서 언제든지 끊으실 수 있습니다.\n"
    "위의 단계를 누르면 그 단계의 설명과 그림이 나타납니다.");

struct StepLink {
    const char* Name;
    int Tag;
    QString Caption;
    bool Indented;  // the second line of a step
};

// The guide's links in order; the two lines of steps 3 and 4 share their
// step's hint and picture.
const StepLink kStepLinks[] = {
    {"lblHelp1", 1, QStringLiteral("1. 고객 로그인"), false},
    {"lblHelp2", 2, QStringLiteral("2. 보안 경고"), false},
    {"lblHelp3_1", 3, QStringLiteral("3. ActiveX 설치"), false},
    {"lblHelp3_2", 3, QStringLiteral("(Windows XP SP2 일 경우)"), true},
    {"lblHelp4_1", 4, QStringLiteral("4. ActiveX 설치 도움말"), false},
    {"lblHelp4_2", 4, QStringLiteral("(Windows XP SP2 일 경우)"), true},
    {"lblHelp5", 5, QStringLiteral("5. 보안 인증"), false},
    {"lblHelp6", 6, QStringLiteral("6. 환경설정"), false},
    {"lblHelp7", 7, QStringLiteral("7. 에이전트 대기창"), false},
    {"lblHelp8", 8, QStringLiteral("8. 제어 수락창"), false},
    {"lblHelp9", 9, QStringLiteral("9. 원격지원 서비스 시작"), false},
};

// What each step of the remote-control product asks of the customer.
const QString kStepHints[9] = {
    QStringLiteral("HelpReach Pro 고객 로그인 화면입니다. 상담원이 알려 드린 대로 이름과 전화번호를 입력한 뒤 "
                   "[연결] 버튼을 눌러 주세요."),
    QStringLiteral("HelpReach Pro 프로그램의 게시자 인증서를 묻는 보안 경고 창입니다. 게시자가 HelpReach인지 "
                   "확인하신 뒤 [예]를 눌러 주세요."),
    QStringLiteral("Windows XP SP2에서는 주소 표시줄 아래에 노란 정보 표시줄이 나타납니다. 정보 표시줄을 누르고 "
                   "[ActiveX 컨트롤 설치]를 선택해 주세요."),
    QStringLiteral("Windows XP SP2에서 정보 표시줄이 나타나지 않으면 [도구] - [인터넷 옵션] - [보안]에서 "
                   "ActiveX 컨트롤 설치를 '확인'으로 바꾸고 페이지를 다시 열어 주세요."),
    QStringLiteral("HelpReach Pro가 상담원과의 연결을 암호화하는 보안 인증 과정입니다. 인증이 끝날 때까지 잠시 "
                   "기다려 주세요."),
    QStringLiteral("HelpReach Pro 환경설정 창입니다. 상담원의 안내에 따라 화면 품질과 연결 방식을 고른 뒤 "
                   "[확인]을 눌러 주세요."),
    QStringLiteral("상담원의 연결을 기다리는 에이전트 대기창입니다. 상담원이 접속할 때까지 창을 닫지 말고 "
                   "기다려 주세요."),
    QStringLiteral("상담원이 화면 제어를 요청하면 제어 수락창이 뜹니다. [수락]을 누르면 상담원이 고객님의 "
                   "화면을 보며 도와 드립니다."),
    QStringLiteral("원격지원 서비스가 시작되었습니다. 상담원이 작업하는 화면을 함께 보실 수 있으며, 언제든지 "
                   "[연결 끊기]로 끝내실 수 있습니다."),
};

QFrame* panel(const char* name, bool white)
{
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    if (white) {
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        frame->setPalette(palette);
    }
    return frame;
}

QLabel* textLabel(const QString& text, bool wrap = true)
{
    auto* label = new QLabel(text);
    label->setWordWrap(wrap);
    return label;
}

void setTextColor(QLabel& label, const QColor& color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

}  // namespace

TfrmRemoteHelp::TfrmRemoteHelp(const RemoteHelpContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRemoteHelp"));
    setWindowTitle(QStringLiteral("1:1원격 고객지원"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(12);
    setFont(font);

    // The centre: where the page would load, with its address to open it
    // again.
    QFrame* browser = panel("pnlBrowser", true);
    auto* loading = textLabel(QStringLiteral("1:1 원격 고객지원 페이지 로딩중..."), false);
    loading->setObjectName(QStringLiteral("lblLoading"));
    loading->setAlignment(Qt::AlignCenter);
    lbl = textLabel(QStringLiteral("(원격지원 서비스는 인터넷이 연결된 상태에서만 가능합니다.)"), false);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(Qt::AlignCenter);
    setTextColor(*lbl, Qt::blue);
    lblPage = new TInterLink;
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->SetLinkAddress(content.SupportAddress);
    lblPage->setAlignment(Qt::AlignCenter);
    auto* browserLayout = new QVBoxLayout(browser);
    browserLayout->addStretch();
    for (QWidget* widget : {static_cast<QWidget*>(loading), static_cast<QWidget*>(lbl), static_cast<QWidget*>(lblPage)})
        browserLayout->addWidget(widget);
    browserLayout->addStretch();

    QFrame* usage = panel("pnlUsage", false);
    auto* usageLayout = new QVBoxLayout(usage);
    auto* usageTitle = textLabel(QStringLiteral("* 이용방법"), false);
    QFont bold = usageTitle->font();
    bold.setBold(true);
    usageTitle->setFont(bold);
    usageLayout->addWidget(usageTitle);
    for (const QString& line :
         {QStringLiteral("1. 먼저 Kestrin 고객센터(%1)로 전화하셔서 원격지원을 요청해 주세요.")
              .arg(content.CustomerCenterPhone),
          QStringLiteral("2. 상담원의 안내에 따라 온라인 서비스 신청란에 이름과 전화번호를 입력하신 후 "
                         "연결버튼을 눌러주세요."),
          QStringLiteral("3. '보안경고' 창이 뜨면 '예'를 선택해 주세요."),
          QStringLiteral("4. 화면 제어 수락 창이 뜰 때까지 대기한 후 수락 버튼을 눌러주세요.")})
        usageLayout->addWidget(textLabel(line));
    lblLink = new TInterLink;
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->SetLinkAddress(content.AgentAddress);
    lblLink->setText(QStringLiteral("* Kestrin 홈페이지에서 원격지원 서비스 이용하기"));
    usageLayout->addWidget(lblLink);

    auto* left = new QVBoxLayout;
    left->addWidget(browser, 1);
    left->addWidget(usage);

    QFrame* bottom = panel("pnlBottom", true);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->addWidget(
        textLabel(QStringLiteral("서비스 접속 시 상담원이 고객의 동일한 화면을 보고 원격지원을 할 수 있는 서비스입니다.")));
    bottomLayout->addWidget(textLabel(QStringLiteral(
        "1:1 원격 고객지원 서비스로 고객님의 의문점을 바로바로 해결해 드릴 수 있도록 최선을 다하겠습니다.")));

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(BuildGuide());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(bottom);

    setFixedSize(800, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QFrame* TfrmRemoteHelp::BuildGuide()
{
    QFrame* guide = panel("pnlHelp", false);
    guide->setFixedWidth(286);
    auto* layout = new QVBoxLayout(guide);
    auto* header = textLabel(QStringLiteral("* 도움말"), false);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    QFont linkFont = font();
    linkFont.setUnderline(true);
    for (const StepLink& step : kStepLinks) {
        auto* link = new QLabel(step.Caption);
        link->setObjectName(QString::fromLatin1(step.Name));
        link->setProperty(kTag, step.Tag);
        link->setToolTip(kStepHints[step.Tag - 1]);
        link->setFont(linkFont);
        setTextColor(*link, Qt::blue);
        link->setCursor(Qt::PointingHandCursor);
        link->setContentsMargins(step.Indented ? 16 : 0, 0, 0, 0);
        link->installEventFilter(this);
        layout->addWidget(link);
    }

    memHelp = new QPlainTextEdit(kOpeningNote);
    memHelp->setObjectName(QStringLiteral("memHelp"));
    memHelp->setReadOnly(true);
    memHelp->setFrameShape(QFrame::NoFrame);
    QPalette white = memHelp->palette();
    white.setColor(QPalette::Base, Qt::white);
    memHelp->setPalette(white);
    memHelp->setFixedHeight(120);
    layout->addWidget(memHelp);

    // The pictures lie on one another; one shows at a time.
    auto* pictures = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        auto* image = new QLabel;
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setPixmap(RemoteStepPicture(i + 1));
        image->setScaledContents(true);
        image->setFixedHeight(170);
        image->setVisible(i == 0);
        pictures->addWidget(image, 0, 0);
        Images[i] = image;
    }
    layout->addLayout(pictures);
    layout->addStretch();
    return guide;
}

void TfrmRemoteHelp::StepLinkClick(const QLabel& link)
{
    memHelp->setPlainText(link.toolTip());
    const int tag = link.property(kTag).toInt();
    for (int i = 0; i < 9; ++i)
        Images[i]->setVisible(i + 1 == tag);
}

void TfrmRemoteHelp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (int i = 0; i < 9; ++i)
        Images[i]->setVisible(i == 0);
    // The support page is a remote one: the user's browser shows it.
    lblPage->OpenLink();
}

bool TfrmRemoteHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (const auto* link = qobject_cast<QLabel*>(watched); link && link->property(kTag).isValid()) {
            StepLinkClick(*link);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
