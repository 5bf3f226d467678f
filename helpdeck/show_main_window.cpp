/*
 * Builds the viewer's frameless main window and keeps it a mirror of GuidePlayer: menu actions and
 * strip buttons call the player, and the player's Changed callback runs mirror(), which copies
 * button states and captions and, when ContentSerial moved on, reloads the content pane. Pictures
 * are centred in the white pane, a step's picture lower under the caption panel, and are placed
 * again on each resize. Local pages show in a text browser; other addresses open on the desktop.
 * Failures from the player and the interval dialog leave as exceptions, and closing stops any
 * running show.
 */
#include "show_main_window.h"

#include "helpdeck/interval_dialog.h"
#include "helpdeck/menu_group.h"
#include "helpdeck/title_strip.h"

#include "platform/application.h"
#include "platform/modal_dialog.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

constexpr int kStepPictureDrop = 40;  // a step's picture centre lies this far below the pane's centre

// Web and mail addresses go to the desktop under the link label's rule.
void openOutside(const QString& address)
{
    TInterLink link;
    link.OpenLink(address);
}

// Bold labels are 11 point and plain ones 10, setting the menu title apart from the step lines.
QLabel* captionLabel(QWidget* parent, const QString& name, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(bold ? 11 : 10);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

// With no timer passed in, the window makes a QtStepTimer and owns it; the player keeps a
// reference to whichever timer is used.
TfrmShowMain::TfrmShowMain(const QString& programFolder, StepTimer* timer, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint),
      ownTimer_(timer ? nullptr : std::make_unique<QtStepTimer>()),
      player_(GuideFile(programFolder), timer ? *timer : *ownTimer_)
{
    setObjectName(QStringLiteral("frmShowMain"));
    setWindowTitle(QStringLiteral("Quill Mark 6 도우미"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The strip doubles as the drag handle: eventFilter passes its events to MoveByTitleStrip.
    titleStrip_ = MakeTitleStrip(windowTitle(), central);
    titleStrip_->setObjectName(QStringLiteral("dxContainer7"));
    titleStrip_->installEventFilter(this);
    auto* close = new QToolButton(titleStrip_);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("프로그램 종료"));
    close->setAutoRaise(true);
    close->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    titleStrip_->layout()->addWidget(close);
    // Closing goes through close(), so closeEvent stops a running show whether the ✕, the exit
    // item or the system closes the window.
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    layout->addWidget(titleStrip_);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(buildSideMenu());
    splitter->addWidget(buildContentPane());
    splitter->setStretchFactor(1, 1);
    // The widths 230 and 794 add up to the fixed 1024; stretch factor 1 gives any later change of
    // width to the content pane.
    splitter->setSizes({230, 794});
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    setStatusBar(new QStatusBar(this));

    // Set before Start so the first showing is mirrored; the destructor clears it again.
    player_.Changed = [this] { mirror(); };

    // The same size on every screen, centred.
    setFixedSize(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred by integer halves: a 1920×1080 screen at the origin puts the window at (448,
        // 156).
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }

    // Content that is missing or damaged is told once the window shows, as
    // at every later step, and the viewer carries on: it never ends the
    // program before its window is up.
    try {
        player_.Start();
    } catch (...) {
        // Queued, so the handler runs from the event loop after the window has shown instead of
        // inside the constructor; the exception travels as an exception_ptr.
        QMetaObject::invokeMethod(
            this, [failure = std::current_exception()] { platform::Application::handleException(failure); },
            Qt::QueuedConnection);
    }
}

TfrmShowMain::~TfrmShowMain()
{
    // Cleared so any later changed() of the player finds no callback and leaves this window's
    // widgets alone.
    player_.Changed = nullptr;
}

QAction* TfrmShowMain::addAction(const QString& name, const QString& caption, const QString& hint,
                                 std::function<void()> run)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The window is the connection's context, so the slot stops firing once the window is
    // destroyed.
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

QWidget* TfrmShowMain::buildSideMenu()
{
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);

    auto* list = new QWidget(side);
    list->setObjectName(QStringLiteral("menuGroups"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(4, 4, 4, 4);
    listLayout->setSpacing(4);
    // Groups are kept in groups_ in creation order so that Group() can find them by title.
    auto group = [&](const QString& title, bool open) {
        auto* created = new MenuGroup(title, open, list);
        listLayout->addWidget(created);
        groups_.push_back(created);
        return created;
    };
    auto guide = [&](const QString& name, const QString& caption, const QString& hint, int tag) {
        // The tag names a key under [HOW_PROG] in the guide file; the caption, line break and all,
        // becomes the current-menu label of the step panel.
        return addAction(name, caption, hint, [this, tag, caption] { player_.StartGuide(tag, caption); });
    };
    // Both helpers return the slot for an action and capture the file name by value, so each item
    // keeps its own file.
    const auto picture = [this](const QString& file) { return [this, file] { player_.ShowPicture(file); }; };
    const auto page = [this](const QString& file) { return [this, file] { player_.ShowPage(file); }; };

    MenuGroup* basics = group(QStringLiteral("프로그램 기본"), true);
    basics->AddItem(addAction(QStringLiteral("alIntro"), QStringLiteral("Quill Mark 6 이란?"), {},
                              picture(GuidePlayer::kIntroPicture)));
    basics->AddItem(addAction(QStringLiteral("alFileMap"), QStringLiteral("Quill Mark 6 파일 개념도"), {},
                              picture(GuidePlayer::kFileMapPicture)));

    MenuGroup* address = group(QStringLiteral("주소라벨 만들기"), true);
    address->AddItem(guide(QStringLiteral("alIsDataAddr"), QStringLiteral("엑셀파일로 만들기\r\n(수신자용)"),
                           QStringLiteral("Excel로 만들어지 주소록 Data File 활용하여 주소용 라벨 만들기"), 1));
    address->AddItem(guide(QStringLiteral("alNewDataAddr"), QStringLiteral("새 자료로 만들기\r\n(수신자용)"),
                           QStringLiteral("새로운 자료 작성과 함께 주소용라벨 만들기"), 2));
    address->AddItem(guide(QStringLiteral("alNoDataAddr"), QStringLiteral("같은 라벨 여러장 만들기\r\n(발신자용)"),
                           QStringLiteral("보내는 사람 주소처럼 동일한 내용을 편집하여 라벨 만들기"), 3));

    MenuGroup* tips = group(QStringLiteral("라벨만들기 TIP"), false);
    const QStringList tipCaptions{
        QStringLiteral("명함 만들기"),          QStringLiteral("바코드라벨 만들기"),
        QStringLiteral("파일인덱스 라벨 만들기"), QStringLiteral("CD라벨 만들기"),
        QStringLiteral("분류표기 라벨 만들기"),  QStringLiteral("포토스티커 라벨 만들기"),
        QStringLiteral("일련번호, 날짜 자동 삽입하기")};
    // Tips are numbered from 1: the fourth caption becomes alTip4 and calls ShowTip(4).
    for (int tip = 1; tip <= tipCaptions.size(); ++tip) {
        const QString& caption = tipCaptions[tip - 1];
        tips->AddItem(addAction(QStringLiteral("alTip%1").arg(tip), caption, caption,
                                [this, tip] { player_.ShowTip(tip); }));
    }

    MenuGroup* faq = group(QStringLiteral("프로그램 FAQ"), true);
    faq->AddItem(addAction(QStringLiteral("alFaq"), QStringLiteral("Quill Mark 6 FAQ"), {},
                           page(QStringLiteral("QMarkFAQ.htm"))));
    faq->AddItem(addAction(QStringLiteral("alSoftwareFaq"), QStringLiteral("관련 소프트웨어 FAQ"), {},
                           page(QStringLiteral("SWFAQ.htm"))));

    MenuGroup* menu = group(QStringLiteral("프로그램 메뉴"), true);
    menu->AddItem(addAction(QStringLiteral("alUsage"), QStringLiteral("도우미 사용설명"), {},
                            picture(GuidePlayer::kUsagePicture)));
    // The exit item closes the window the same way as the title strip's ✕.
    menu->AddItem(addAction(QStringLiteral("alExit"), QStringLiteral("프로그램 종료"), {}, [this] { close(); }));

    MenuGroup* printing = group(QStringLiteral("라벨 출력하기"), true);
    printing->AddItem(guide(QStringLiteral("alPrtLineSet"), QStringLiteral("프린터 여백조정하기\r\n(권장사항)"),
                            QStringLiteral("라벨 인쇄전 권장사항 - 프린터 여백조정 하기"), 6));
    printing->AddItem(guide(QStringLiteral("alPrtIsData"), QStringLiteral("인쇄범위 설정1\r\n(자료 연결시)"),
                            QStringLiteral("인쇄범위 설정1 - 데이터를 이용한 라벨인쇄"), 5));
    printing->AddItem(guide(QStringLiteral("alPrtNoData"), QStringLiteral("인쇄범위 설정2\r\n(일반/응용)"), {}, 4));
    listLayout->addStretch();

    auto* scroll = new QScrollArea(side);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideLayout->addWidget(scroll, 1);

    // pnMenu_ must exist before addStripButton runs, since each strip button is made as its child.
    pnMenu_ = new QWidget(side);
    pnMenu_->setObjectName(QStringLiteral("pnMenu"));
    pnMenu_->setFixedHeight(44);
    // The stop button runs through this action, whose enabled state mirror() copies from the
    // player's Stop state.
    alEnv1_ = addAction(QStringLiteral("alEnv1"), QStringLiteral("중지"), QStringLiteral("슬라이드쇼 중지"),
                        [this] { player_.StopShow(); });
    // Buttons lie in fixed pairs on one spot: stop over interval at x 14, the two mode buttons at
    // x 112; mirror() raises one of each pair.
    btnStop_ = addStripButton(QStringLiteral("btnStop"), QStringLiteral("중지"), QStringLiteral("슬라이드쇼 중지"), 14);
    btnEnv_ = addStripButton(QStringLiteral("btnEnv"), QStringLiteral("간격"), QStringLiteral("슬라이드쇼 시간 설정"), 14);
    btnPrior_ = addStripButton(QStringLiteral("btnPrior"), QStringLiteral("◀"), QStringLiteral("이전"), 63);
    btnShowOn_ = addStripButton(QStringLiteral("btnShowOn"), QStringLiteral("수동"), QStringLiteral("슬라이드쇼 수동"), 112);
    btnShowOff_ =
        addStripButton(QStringLiteral("btnShowOff"), QStringLiteral("자동"), QStringLiteral("슬라이드쇼 자동"), 112);
    btnNext_ = addStripButton(QStringLiteral("btnNext"), QStringLiteral("▶"), QStringLiteral("다음"), 161);
    connect(btnStop_, &QToolButton::clicked, alEnv1_, &QAction::trigger);
    connect(btnEnv_, &QToolButton::clicked, this, &TfrmShowMain::EditInterval);
    connect(btnPrior_, &QToolButton::clicked, this, [this] { player_.PriorStep(); });
    connect(btnNext_, &QToolButton::clicked, this, [this] { player_.NextStep(); });
    // The button labelled manual sits in the ShowOn slot and calls ToManual; the one labelled
    // automatic calls ToSlideShow.
    connect(btnShowOn_, &QToolButton::clicked, this, [this] { player_.ToManual(); });
    connect(btnShowOff_, &QToolButton::clicked, this, [this] { player_.ToSlideShow(); });
    sideLayout->addWidget(pnMenu_);
    return side;
}

QToolButton* TfrmShowMain::addStripButton(const QString& name, const QString& text, const QString& hint, int left)
{
    auto* button = new QToolButton(pnMenu_);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Placed by absolute geometry inside pnMenu_, which has no layout: 35×38 at y 3 within its
    // 44-pixel height.
    button->setGeometry(left, 3, 35, 38);
    return button;
}

QWidget* TfrmShowMain::buildContentPane()
{
    pnShow_ = new QWidget(this);
    pnShow_->setObjectName(QStringLiteral("pnShow"));
    // Auto-fill with a white window colour is what paints the blank pane.
    pnShow_->setAutoFillBackground(true);
    QPalette white = pnShow_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnShow_->setPalette(white);
    // Watched for resizes so the browser and the picture follow the pane's size.
    pnShow_->installEventFilter(this);

    imgHShow_ = new QLabel(pnShow_);
    imgHShow_->setObjectName(QStringLiteral("imgHShow"));
    imgHShow_->hide();

    wbHelp_ = new QTextBrowser(pnShow_);
    wbHelp_->setObjectName(QStringLiteral("wbHelp"));
    // The browser does not follow links itself; the handler below chooses between the pane and the
    // desktop.
    wbHelp_->setOpenLinks(false);
    connect(wbHelp_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Links between our own pages stay in the pane; the rest go outside.
        if (link.isRelative() || link.isLocalFile())
            wbHelp_->setSource(wbHelp_->source().resolved(link));
        else
            openOutside(link.toString());
    });

    pnShowTip_ = new QWidget(pnShow_);
    pnShowTip_->setObjectName(QStringLiteral("pnShowTip"));
    // Hidden until a guide starts; mirror() shows it when the player sets CaptionVisible.
    pnShowTip_->hide();
    lblCurrMenu_ = captionLabel(pnShowTip_, QStringLiteral("lblCurrMenu"), true);
    lblCurrMenu_->move(16, 8);
    lblShowTip1_ = captionLabel(pnShowTip_, QStringLiteral("lblShowTip1"), false);
    lblShowTip2_ = captionLabel(pnShowTip_, QStringLiteral("lblShowTip2"), false);
    return pnShow_;
}

void TfrmShowMain::mirror()
{
    const GuidePlayer& p = player_;
    const auto apply = [](QToolButton* button, const ButtonState& state) {
        button->setVisible(state.Visible);
        button->setEnabled(state.Enabled);
    };
    apply(btnPrior_, p.Prior);
    apply(btnNext_, p.Next);
    apply(btnShowOn_, p.ShowOn);
    apply(btnShowOff_, p.ShowOff);
    apply(btnStop_, p.Stop);
    apply(btnEnv_, p.Env);
    // The stop action follows the stop button, so triggering it while no show runs does nothing.
    alEnv1_->setEnabled(p.Stop.Enabled);
    (p.StopInFront ? btnStop_ : btnEnv_)->raise();
    (p.ShowOnInFront ? btnShowOn_ : btnShowOff_)->raise();

    pnShowTip_->setVisible(p.CaptionVisible);
    lblCurrMenu_->setText(p.CurrentMenu);
    lblCurrMenu_->adjustSize();
    lblShowTip1_->setText(p.TipLine1);
    lblShowTip1_->adjustSize();
    // With a second line the first moves up from y 45 to 35, leaving room for the second at 56.
    lblShowTip1_->move(24, p.TipLine2Visible ? 35 : 45);
    lblShowTip2_->setText(p.TipLine2);
    lblShowTip2_->adjustSize();
    lblShowTip2_->move(24, 56);
    lblShowTip2_->setVisible(p.TipLine2Visible);

    // Content is reloaded only when the serial moved on, so button-only changes leave a loaded
    // page or picture alone.
    if (shownSerial_ != p.ContentSerial) {
        shownSerial_ = p.ContentSerial;
        showContent();
    }
    // Applied after showContent, which always hides the picture first.
    imgHShow_->setVisible(p.PictureVisible);
}

void TfrmShowMain::showContent()
{
    const GuidePlayer& p = player_;
    imgHShow_->hide();
    imgHShow_->clear();
    // Hidden, the web pane is parked out of the way.
    wbHelp_->hide();
    wbHelp_->setGeometry(-100, 0, 10, 10);
    if (p.Content == ContentKind::Page) {
        // An address without a scheme is a local path and loads into the pane; anything else opens
        // on the desktop.
        if (QUrl(p.PageAddress).scheme().isEmpty()) {
            wbHelp_->setGeometry(pnShow_->rect());
            wbHelp_->show();
            wbHelp_->setSource(QUrl::fromLocalFile(p.PageAddress));
        } else {
            openOutside(p.PageAddress);  // the pane stays white
        }
    }
    // A picture that fails to load throws out through mirror() and the player's action;
    // shownSerial_ is already updated, so the next mirror() does not retry it.
    if (!p.PicturePath.isEmpty()) {
        QPixmap picture;
        if (!picture.load(p.PicturePath))
            throw std::runtime_error(QStringLiteral("그림 파일을 읽을 수 없습니다: %1").arg(p.PicturePath).toStdString());
        imgHShow_->setPixmap(picture);
        imgHShow_->resize(picture.size());
        placePicture();
    }
}

void TfrmShowMain::placePicture()
{
    const QSize size = imgHShow_->size();
    // Centred by integer halves: a 600×400 picture in a 794×700 pane lands at (97, 150), or (97,
    // 190) for a step.
    const int left = (pnShow_->width() - size.width()) / 2;
    int top = (pnShow_->height() - size.height()) / 2;
    if (player_.Content == ContentKind::Step)
        top += kStepPictureDrop;
    imgHShow_->move(left, top);
    // The 84-pixel caption panel is stretched across the pane's top and raised above the picture
    // each time.
    pnShowTip_->setGeometry(0, 0, pnShow_->width(), 84);
    pnShowTip_->raise();
}

MenuGroup* TfrmShowMain::Group(const QString& title) const
{
    // Titles are compared exactly, so the first group with that header text wins and an unknown
    // title gives nullptr.
    for (MenuGroup* group : groups_) {
        if (group->Header()->text() == title)
            return group;
    }
    return nullptr;
}

void TfrmShowMain::EditInterval()
{
    TfrmEnv dialog(this);
    // Shown in whole seconds, e.g. 3000 ms as "3".
    dialog.txtInterval()->setText(QString::number(player_.SlideInterval / 1000));
    // Beside the interval button: its left and width plus 7, its top plus 25.
    const QRect button = btnEnv_->geometry();
    // The button's geometry is within pnMenu_, added to the window's top-left.
    dialog.move(geometry().topLeft() + QPoint(button.left() + button.width() + 7, button.top() + 25));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    bool ok = false;
    const QString text = dialog.txtInterval()->text();
    // The validator allows an empty edit, which fails here and throws; one to three digits pass to
    // the player.
    const int seconds = text.toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    player_.SetInterval(seconds);
}

bool TfrmShowMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleStrip_)
        MoveByTitleStrip(this, event);
    else if (watched == pnShow_ && event->type() == QEvent::Resize) {
        // A hidden browser stays parked off the pane; only a shown one is stretched to the new
        // size.
        if (wbHelp_->isVisible())
            wbHelp_->setGeometry(pnShow_->rect());
        placePicture();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmShowMain::closeEvent(QCloseEvent* event)
{
    // Stops the timer before the base class closes the window, so no tick arrives afterwards.
    player_.End();
    QMainWindow::closeEvent(event);
}
