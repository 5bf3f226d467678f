/*
 * Drives the helper's main window, TfrmShowMain, through its widgets found by object name, over a
 * GuideFolder fixture with SteppedTimer as the slide-show clock. Side-menu items are clicked
 * through the event loop. URLs that leave the program go to a replaced TInterLink opener that
 * records them, and message boxes are captured by ScriptedMessages. The fixture tests check
 * layout, caption lines, picture placement, slide-show endings, page links, the interval dialog,
 * and that missing content is reported without stopping the viewer. The tests outside the fixture
 * build their own window over a damaged folder and check how start-up problems are reported.
 */
#include "tests/qt_printers.h"
#include "tests/helpdeck/guide_folder.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_message_box.h"

#include "helpdeck/interval_dialog.h"
#include "helpdeck/menu_group.h"
#include "helpdeck/show_main_window.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShowMainWindowTest : public testing::Test {
protected:
    ShowMainWindowTest()
    {
        // The opener records each URL and reports success, so no real browser opens; a test may
        // swap in one that fails.
        TInterLink::SetUrlOpener([this](const QUrl& url) { opened << url.toString(); return true; });
        window.show();
    }
    // Resetting matters because the opener's lambda captures this; left set, a later test would
    // call into a destroyed fixture.
    ~ShowMainWindowTest() override { TInterLink::SetUrlOpener({}); }

    template <typename T>
    T* child(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        // On a missing child this records a failure naming it and returns null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks the side menu's item of `action`, through the event loop as a
    // user's click goes (so failures reach the default handler).
    void choose(const char* action)
    {
        auto* item = window.findChild<QPushButton*>(QStringLiteral("item_") + QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        // Only the "라벨만들기 TIP" group is closed at start, so a hidden item is revealed by clicking
        // that group's header.
        if (!item->isVisible())
            window.Group(QStringLiteral("라벨만들기 TIP"))->Header()->click();
        QTest::mouseClick(item, Qt::LeftButton);
    }
    void click(const char* button) { QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton); }
    // The button of a stacked pair that lies in front at its place.
    QWidget* inFront(const char* button)
    {
        QWidget* b = child<QWidget>(button);
        // Two stacked buttons share a parent. childAt, at this button's centre in the parent's
        // coordinates, returns whichever widget is topmost there.
        return b->parentWidget()->childAt(b->geometry().center());
    }

    GuideFolder folder;
    SteppedTimer timer;
    ScriptedMessages messages;
    QStringList opened;
    // Declared last, so the folder, timer and messages exist when the window reads the folder; the
    // constructor body shows the window afterwards.
    TfrmShowMain window{folder.Path(), &timer};
};

TEST_F(ShowMainWindowTest, OpensFramelessAtItsSizeOnTheIntroduction)
{
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quill Mark 6 도우미"));
    EXPECT_TRUE(child<QLabel>("imgHShow")->isVisible());
    // 300 x 200 is the size GuideFolder gives MarkHelp01.gif, the introduction picture.
    EXPECT_EQ(child<QLabel>("imgHShow")->size(), QSize(300, 200));
    EXPECT_FALSE(child<QWidget>("pnShowTip")->isVisible());
    // At start, Env is the front one of its stacked pair.
    EXPECT_EQ(inFront("btnEnv"), child<QWidget>("btnEnv"));
    EXPECT_FALSE(child<QToolButton>("btnStop")->isEnabled());
    for (const char* hidden : {"btnPrior", "btnNext", "btnShowOn", "btnShowOff"})
        EXPECT_FALSE(child<QWidget>(hidden)->isVisible()) << hidden;

    // Only the tips are closed at start; hints are tooltips.
    EXPECT_FALSE(window.Group(QStringLiteral("라벨만들기 TIP"))->IsOpen());
    for (const char* open : {"프로그램 기본", "주소라벨 만들기", "프로그램 FAQ", "프로그램 메뉴", "라벨 출력하기"})
        EXPECT_TRUE(window.Group(QString::fromUtf8(open))->IsOpen()) << open;
    EXPECT_EQ(child<QPushButton>("item_alPrtIsData")->toolTip(),
              QStringLiteral("인쇄범위 설정1 - 데이터를 이용한 라벨인쇄"));
    EXPECT_EQ(child<QPushButton>("item_alTip7")->toolTip(), QStringLiteral("일련번호, 날짜 자동 삽입하기"));
}

TEST_F(ShowMainWindowTest, CaptionsShowOneOrTwoLinesAtTheirTops)
{
    // The first caption, "하나`둘", splits into two lines at 35 and 56. On step 2 a single line sits
    // at 45 instead, and the second line hides.
    choose("alPrtLineSet");  // guide 6: its first caption has two parts
    auto* line1 = child<QLabel>("lblShowTip1");
    auto* line2 = child<QLabel>("lblShowTip2");
    EXPECT_TRUE(child<QWidget>("pnShowTip")->isVisible());
    EXPECT_EQ(child<QLabel>("lblCurrMenu")->text(), QStringLiteral("프린터 여백조정하기(권장사항)"));
    EXPECT_EQ(line1->text(), QStringLiteral("하나"));
    EXPECT_EQ(line2->text(), QStringLiteral("둘"));
    EXPECT_EQ(line1->y(), 35);
    EXPECT_EQ(line2->y(), 56);
    EXPECT_TRUE(line2->isVisible());

    click("btnNext");
    EXPECT_EQ(line1->text(), QStringLiteral("끝"));
    EXPECT_EQ(line1->y(), 45);
    EXPECT_FALSE(line2->isVisible());

    choose("alPrtIsData");
    // The menu text shows the item's caption with its line break removed.
    EXPECT_EQ(child<QLabel>("lblCurrMenu")->text(), QStringLiteral("인쇄범위 설정1(자료 연결시)"));
}

TEST_F(ShowMainWindowTest, PicturesAreCentredAndAStepsCentreSitsFortyPixelsLower)
{
    auto* pane = child<QWidget>("pnShow");
    auto* picture = child<QLabel>("imgHShow");
    // The introduction picture's centre lies on the pane's centre.
    EXPECT_EQ(picture->geometry().center(), pane->rect().center());

    // 400 x 300 and blue is how GuideFolder makes three_1.gif. The picture is centred across, but
    // its top is 40 pixels lower than centring gives: in a pane 500 high, (500 - 300) / 2 + 40 =
    // 140.
    choose("alIsDataAddr");  // a 400 x 300 step picture
    EXPECT_EQ(picture->size(), QSize(400, 300));
    EXPECT_EQ(picture->x(), (pane->width() - 400) / 2);
    EXPECT_EQ(picture->y(), (pane->height() - 300) / 2 + 40);
    const QImage shown = pane->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(picture->geometry().center())), QColor(Qt::blue));
    // The grabbed pane's corner pixel is white, so the area around the picture is white.
    EXPECT_EQ(QColor(shown.pixel(2, pane->height() - 3)), QColor(Qt::white));
}

TEST_F(ShowMainWindowTest, ASlideShowEndsWithTheIntervalButtonInFront)
{
    click("btnShowOn");  // hidden at start: nothing happens
    choose("alIsDataAddr");
    click("btnShowOff");
    // After btnShowOff, btnShowOn is the one in front of the pair.
    EXPECT_EQ(inFront("btnShowOn"), child<QWidget>("btnShowOn"));
    choose("alPrtLineSet");
    // With the slide-show mode chosen, picking guide 6 starts it on step 1 with the default 3000
    // ms interval. Stop is in front and enabled, and the arrows are hidden.
    EXPECT_EQ(window.Player().StepNo, 1);
    EXPECT_EQ(timer.Interval(), 3000);
    EXPECT_EQ(inFront("btnStop"), child<QWidget>("btnStop"));
    EXPECT_TRUE(child<QToolButton>("btnStop")->isEnabled());
    EXPECT_FALSE(child<QWidget>("btnNext")->isVisible());

    // The first interval reaches step 2. The second ends the show on that last step: the timer
    // stops, Env is back in front and enabled, and the caption is unchanged.
    timer.Advance(3000);
    EXPECT_EQ(child<QLabel>("lblShowTip1")->text(), QStringLiteral("끝"));
    timer.Advance(3000);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(child<QToolButton>("btnStop")->isEnabled());
    EXPECT_EQ(inFront("btnEnv"), child<QWidget>("btnEnv"));
    EXPECT_TRUE(child<QToolButton>("btnEnv")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblShowTip1")->text(), QStringLiteral("끝"));

    // "명함 만들기" during a show: back to manual, the tip page in the pane.
    choose("alPrtLineSet");
    ASSERT_TRUE(timer.IsRunning());
    // Choosing a tip during a running show returns to manual mode and clears the guide. The tip
    // page fills the pane, and the picture and arrows hide.
    choose("alTip1");
    EXPECT_TRUE(window.Player().ManualMode);
    EXPECT_EQ(window.Player().HowToTag, 0);
    auto* browser = child<QTextBrowser>("wbHelp");
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->geometry(), child<QWidget>("pnShow")->rect());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("tip one")));
    EXPECT_FALSE(child<QWidget>("btnPrior")->isVisible());
    EXPECT_FALSE(child<QWidget>("btnNext")->isVisible());
    EXPECT_FALSE(child<QLabel>("imgHShow")->isVisible());
}

TEST_F(ShowMainWindowTest, PagesOpenLocallyAndWebAddressesInTheBrowser)
{
    auto* browser = child<QTextBrowser>("wbHelp");
    choose("alFaq");
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("faq page")));
    choose("alTip1");
    // A link to a page of ours stays in the pane; a mail address goes out.
    emit browser->anchorClicked(QUrl(QStringLiteral("QMarkFAQ.htm")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("faq page")));
    emit browser->anchorClicked(QUrl(QStringLiteral("mailto:help@kestrin.example")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:help@kestrin.example")});

    // An https tip goes out to the opener, leaving neither browser nor picture shown, and raises
    // no message.
    choose("alTip2");  // an https address
    EXPECT_EQ(opened.last(), QStringLiteral("https://www.kestrin.example/tip2"));
    EXPECT_FALSE(browser->isVisible());
    EXPECT_FALSE(child<QLabel>("imgHShow")->isVisible());
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ShowMainWindowTest, AWebTipNoBrowserOpenedIsToldWithItsAddress)
{
    // This opener fails, so the window must warn, with the address on the last line of its text.
    TInterLink::SetUrlOpener([](const QUrl&) { return false; });
    choose("alTip2");
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.Shown[0].Text.endsWith(QStringLiteral("\nhttps://www.kestrin.example/tip2")));
}

TEST_F(ShowMainWindowTest, TheIntervalDialogSetsWholeSeconds)
{
    ScriptedModals modals;
    QString shownText;
    QPoint shownAt;
    QString entry = QStringLiteral("5");
    // The script runs when a dialog named frmEnv is shown modally. It records the shown text and
    // position, types entry and presses OK.
    modals.Scripts[QStringLiteral("frmEnv")] = [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("txtInterval"));
        shownText = edit->text();
        shownAt = dialog.pos();
        edit->clear();
        QTest::keyClicks(edit, entry);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    };
    click("btnEnv");
    // The dialog shows the interval in seconds, 3 for 3000 ms, and opens 56, 28 pixels from the
    // window's top-left.
    EXPECT_EQ(shownText, QStringLiteral("3"));
    EXPECT_EQ(shownAt, window.pos() + QPoint(56, 28));
    EXPECT_EQ(window.Player().SlideInterval, 5000);

    entry.clear();
    click("btnEnv");
    EXPECT_EQ(shownText, QStringLiteral("5"));
    // Exactly one message over both clicks, so the valid entry raised none; the empty one is
    // refused and 5000 stays.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("'' is not a valid integer value.")});
    EXPECT_EQ(window.Player().SlideInterval, 5000);

    // 0 seconds: the show stays on its first step however long it runs.
    entry = QStringLiteral("0");
    click("btnEnv");
    EXPECT_EQ(window.Player().SlideInterval, 0);
    // With zero seconds the show runs but never advances: the timer stays on and the step stays 1.
    choose("alIsDataAddr");
    click("btnShowOff");
    ASSERT_TRUE(timer.IsRunning());
    for (int second = 0; second < 5; ++second)
        timer.Advance(1000);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(window.Player().StepNo, 1);

    // Digits only, at most three of them.
    TfrmEnv dialog;
    auto* edit = dialog.txtInterval();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a2-34"));
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

TEST_F(ShowMainWindowTest, MissingContentIsReportedAndTheViewerStaysUsable)
{
    const struct {
        const char* action;
        int nexts;
        const char* named;
    } cases[] = {
        {"alPrtIsData", 1, "absent.gif"},  // guide 5's second picture
        {"alPrtNoData", 0, "[HOW_PROG]"},  // guide 4 has no section
        {"alNoDataAddr", 1, "Step_Cnt"},   // guide 3 has no step count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        messages.Shown.clear();
        // Each case opens a broken guide and presses Next as often as needed to reach the broken
        // part. Exactly one Error message must name it.
        choose(c.action);
        for (int i = 0; i < c.nexts; ++i)
            click("btnNext");
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_TRUE(messages.Shown[0].Text.contains(QString::fromUtf8(c.named))) << messages.Shown[0].Text.toStdString();
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);

        // The file-map picture exists in the fixture, so it must show without another message,
        // proving the viewer stays usable.
        choose("alFileMap");
        EXPECT_EQ(messages.Shown.size(), 1u);
        EXPECT_TRUE(child<QLabel>("imgHShow")->isVisible());
    }
}

TEST_F(ShowMainWindowTest, EndingClosesTheWindowAndStopsTheShow)
{
    click("btnShowOff");
    choose("alIsDataAddr");
    ASSERT_TRUE(timer.IsRunning());
    choose("alExit");
    // Ending both hides the window and stops the running show's timer.
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(timer.IsRunning());
}

}  // namespace

// Content missing or damaged at start never ends the viewer: the window is
// made and shows, the missing introduction picture is reported once it is
// up (as any later picture is), and the viewer goes on working.
TEST(ShowMainWindowStart, ContentMissingAtStartIsReportedOnceTheWindowShows)
{
    // Each case damages a fresh folder before the window is built.
    const struct {
        const char* what;
        std::function<void(GuideFolder&)> damage;
        bool fileMapThere;
    } cases[] = {
        {"no introduction picture",
         [](GuideFolder& folder) { QFile::remove(folder.Path() + QStringLiteral("Data/Images/MarkHelp01.gif")); },
         true},
        {"a damaged introduction picture",
         [](GuideFolder& folder) { folder.write(QStringLiteral("Data/Images/MarkHelp01.gif"), "GIF89a\x01"); },
         true},
        {"no content folder",
         [](GuideFolder& folder) { QDir(folder.Path() + QStringLiteral("Data")).removeRecursively(); },
         false},
        {"no content folder and no guide file",
         [](GuideFolder& folder) {
             QDir(folder.Path() + QStringLiteral("Data")).removeRecursively();
             QFile::remove(folder.Path() + QStringLiteral("HelpQuillMarkSimul.ini"));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuideFolder folder;
        c.damage(folder);
        ScriptedMessages messages;
        SteppedTimer timer;
        std::unique_ptr<TfrmShowMain> window;
        // Building the window must not throw for any damage, even with the guide file gone.
        ASSERT_NO_THROW(window = std::make_unique<TfrmShowMain>(folder.Path(), &timer));
        window->show();
        EXPECT_TRUE(messages.Shown.empty()) << "told only once the window is up";
        // The report waits for the event loop: there is none right after show and exactly one
        // after processEvents.
        QCoreApplication::processEvents();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
        EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("그림 파일을 읽을 수 없습니다")));
        EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("MarkHelp01.gif"))) << messages.Shown[0].Text.toStdString();
        EXPECT_TRUE(window->isVisible());

        // The viewer works on: another picture shows, or is told missing
        // in turn, and the program's own menu ends it.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("item_alFileMap")), Qt::LeftButton);
        // With Data removed, the file map is missing too, so the picture stays hidden and a second
        // message names qm6_file_map.gif. Otherwise it shows and adds no message.
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("imgHShow"))->isVisible(), c.fileMapThere);
        ASSERT_EQ(messages.Shown.size(), c.fileMapThere ? 1u : 2u);
        EXPECT_TRUE(messages.Shown.back().Text.contains(c.fileMapThere ? "MarkHelp01.gif" : "qm6_file_map.gif"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("item_alExit")), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }
}

// The error box is the real one, its button in Korean as the programs show
// Qt's own texts.
TEST(ShowMainWindowStart, TheErrorBoxShowsItsButtonInKorean)
{
    GuideFolder folder;
    QFile::remove(folder.Path() + QStringLiteral("Data/Images/MarkHelp01.gif"));
    SteppedTimer timer;
    TfrmShowMain window(folder.Path(), &timer);
    // Set up before show, so it catches the box the event loop raises once the window is up.
    const ShownMessageBox box;
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.Seen);
    EXPECT_TRUE(box.Text.contains(QStringLiteral("MarkHelp01.gif"))) << box.Text.toStdString();
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("확인")});
}
