/*
 * Builds the launcher's fixed-size dialog from resource pictures and wires up its buttons. Three
 * TmcImageButtons report hover through MouseEnter and MouseLeave to hovered, which plays a sound
 * and shows one description label over the general one. Their clicks start an edition or open the
 * home page. The small home-page label has no click signal of its own, so eventFilter watches it
 * for left releases.
 */
#include "launcher_window.h"

#include "quillsuite/edition_start.h"
#include "quillsuite/image_button.h"

#include "platform/message_helpers.h"
#include "platform/sound_player.h"
#include "platform/window_lookup.h"
#include "shell/edition_profile.h"
#include "shell/inter_link.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

namespace {

const QString kClickSound = QStringLiteral("snd_mouseclick");
const QString kOverSound = QStringLiteral("snd_mouseover");

// A missing resource gives a null pixmap, so its label or button shows nothing rather than
// failing.
QPixmap resourcePicture(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
}

}  // namespace

TfmMain::TfmMain(const QString& launcherFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      launcherFolder_(launcherFolder)
{
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("Kestrin Quill Suite 6"));
    // 418 by 267 is the two panels plus their margins: 3 + 412 + 3 wide, and 3 + 53 + 3 + 205 + 3
    // high.
    setFixedSize(418, 267);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(3, 3, 412, 53);
    addPicture(panel1, QStringLiteral("Image2"), QStringLiteral("header"), panel1->rect());

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("Panel2"));
    body->setGeometry(3, 59, 412, 205);
    addPicture(body, QStringLiteral("imgBackGround"), QStringLiteral("background"), body->rect());
    const QRect description(21, 23, 166, 147);
    addPicture(body, QStringLiteral("imgBgdesc"), QStringLiteral("desc_general"), description);
    // All four description labels share one rectangle, and later siblings paint over earlier ones,
    // so each hover label covers the general one while it is shown.
    imgQuillMark_ = addPicture(body, QStringLiteral("imgQuillMark"), QStringLiteral("desc_quillmark"), description);
    imgQuillNotes_ = addPicture(body, QStringLiteral("imgQuillNotes"), QStringLiteral("desc_quillnotes"), description);
    imgHomePage_ = addPicture(body, QStringLiteral("imgHomePage"), QStringLiteral("desc_homepage"), description);
    for (QLabel* hover : {imgQuillMark_, imgQuillNotes_, imgHomePage_})
        hover->hide();
    image1_ = addPicture(body, QStringLiteral("Image1"), QStringLiteral("homepage_small"), QRect(42, 176, 126, 17));
    image1_->setCursor(Qt::PointingHandCursor);
    image1_->installEventFilter(this);

    // Each button takes its normal picture's size through AutoSize, which is on by default. All
    // three sit at x 237, with tops at 41, 89 and 139.
    btQuillMark_ = addButton(body, QStringLiteral("btQuillMark"), QStringLiteral("quillmark"), 41);
    btQuillNotes_ = addButton(body, QStringLiteral("btQuillNotes"), QStringLiteral("quillnotes"), 89);
    btHomePage_ = addButton(body, QStringLiteral("btHomePage"), QStringLiteral("homepage"), 139);
    connect(btQuillMark_, &TmcImageButton::clicked, this, [this] { startEdition(QuillMarkProfile()); });
    connect(btQuillNotes_, &TmcImageButton::clicked, this, [this] { startEdition(QuillNotesProfile()); });
    connect(btHomePage_, &TmcImageButton::clicked, this, &TfmMain::openHomePage);

    // Kept where the original form had it, outside the client area: only the
    // title bar's close box shows.
    auto* sbClose = new QToolButton(this);
    sbClose->setObjectName(QStringLiteral("sbClose"));
    sbClose->setAutoRaise(true);
    sbClose->setGeometry(435, 7, 15, 15);
    connect(sbClose, &QToolButton::clicked, this, &QWidget::close);

    // Without a primary screen, the dialog keeps the position Qt gives it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QLabel* TfmMain::addPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& bounds)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(resourcePicture(resource));
    picture->setGeometry(bounds);
    return picture;
}

TmcImageButton* TfmMain::addButton(QWidget* parent, const QString& name, const QString& resource, int top)
{
    auto* button = new TmcImageButton(parent);
    button->setObjectName(name);
    button->SetPictureNormal(resourcePicture(resource + QStringLiteral("_normal")));
    button->SetPictureOver(resourcePicture(resource + QStringLiteral("_over")));
    button->SetPicturePressed(resourcePicture(resource + QStringLiteral("_pressed")));
    button->move(237, top);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &TmcImageButton::MouseEnter, this, [this](TmcImageButton* b) { hovered(b, true); });
    connect(button, &TmcImageButton::MouseLeave, this, [this](TmcImageButton* b) { hovered(b, false); });
    return button;
}

void TfmMain::hovered(TmcImageButton* button, bool entered)
{
    // Any button other than the first two maps to the home-page label; only the three buttons
    // created here are connected.
    QLabel* description = button == btQuillMark_    ? imgQuillMark_
                          : button == btQuillNotes_ ? imgQuillNotes_
                                                    : imgHomePage_;
    // The sound plays only on entering; leaving just hides the label.
    if (entered)
        platform::Sounds().Play(kOverSound);
    description->setVisible(entered);
}

void TfmMain::startEdition(const EditionProfile& edition)
{
    platform::Sounds().Play(kClickSound);
    // A nonzero window from FindProgramWindow means the edition is already running, so it is
    // brought forward instead of starting a second copy.
    if (const unsigned running = platform::FindProgramWindow(edition.ApplicationTitle)) {
        platform::BringWindowForward(running);
        return;
    }
    // SettingsKey is passed as the display name under which ReadHomePath looks for the installer's
    // file.
    const QString path = EditionProgramPath(launcherFolder_, edition.ProgramName, edition.SettingsKey);
    // A file that is there but does not start gets the same message, so a
    // failure never looks like success.
    if (!QFileInfo::exists(path) || !StartProgram(path))
        ShowInfoBox(this, QStringLiteral("실행에 필요한 다음 파일을 찾을 수 없습니다\r\n") + path);
}

QString TfmMain::HomePageAddress()
{
    // These user-scope settings are only read here, and the fallback applies while no value is
    // stored.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrin"),
                             QStringLiteral("Quill Suite 6"));
    return settings.value(QStringLiteral("HomePageAddress"), QStringLiteral("https://www.kestrin.example/")).toString();
}

void TfmMain::openHomePage()
{
    platform::Sounds().Play(kClickSound);
    // The TInterLink lives only for this call and has the dialog as its parent.
    TInterLink link(this);
    link.OpenLink(HomePageAddress());
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Any left release the label receives opens the page, wherever the press began.
    if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        openHomePage();
    return QDialog::eventFilter(watched, event);
}
