#pragma once

#include "helpdeck/guide_player.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QTextBrowser;
class QToolButton;
class MenuGroup;

// "Quill Mark 6 도우미": the side menu of guides, pictures, tips and FAQ
// pages, the button strip and the content pane. The window only mirrors the
// player's state; the rules live in GuidePlayer.
class TfrmShowMain : public QMainWindow {
    Q_OBJECT
public:
    // `programFolder` (ending with a separator) holds the guide file and the
    // Data folder; `timer` drives the slide show (a real timer when null).
    explicit TfrmShowMain(const QString& programFolder, StepTimer* timer = nullptr, QWidget* parent = nullptr);
    ~TfrmShowMain() override;

    GuidePlayer& Player() { return player_; }
    MenuGroup* Group(const QString& title) const;

    // Asks for the slide-show interval ("환경설정" beside the interval button).
    void EditInterval();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addAction(const QString& name, const QString& caption, const QString& hint,
                       std::function<void()> run);
    QToolButton* addStripButton(const QString& name, const QString& text, const QString& hint, int left);
    QWidget* buildSideMenu();
    QWidget* buildContentPane();
    void mirror();
    void showContent();
    void placePicture();

    std::unique_ptr<StepTimer> ownTimer_;
    GuidePlayer player_;
    int shownSerial_ = -1;

    QWidget* titleStrip_ = nullptr;
    QWidget* pnMenu_ = nullptr;
    QToolButton* btnStop_ = nullptr;
    QToolButton* btnEnv_ = nullptr;
    QToolButton* btnShowOn_ = nullptr;
    QToolButton* btnShowOff_ = nullptr;
    QToolButton* btnPrior_ = nullptr;
    QToolButton* btnNext_ = nullptr;
    QAction* alEnv1_ = nullptr;
    QWidget* pnShow_ = nullptr;
    QLabel* imgHShow_ = nullptr;
    QTextBrowser* wbHelp_ = nullptr;
    QWidget* pnShowTip_ = nullptr;
    QLabel* lblCurrMenu_ = nullptr;
    QLabel* lblShowTip1_ = nullptr;
    QLabel* lblShowTip2_ = nullptr;
    std::vector<MenuGroup*> groups_;
};
