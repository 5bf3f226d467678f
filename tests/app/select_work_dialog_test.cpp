/*
 * Drives the work-selection wizard dialog through its named child widgets. Each fixture opens
 * either the shipped catalogue or a hand-made one, builds the dialog, picks rows by their
 * first-column text, and checks the grids, the tip label and picture, and which tabs are visible.
 * Other tests replace the dialog's callbacks, or script modal and file dialogs, to follow control
 * from the entry into the template or data-file windows. They also check the work type handed on
 * and reset afterwards. The last group checks the shipped catalogue against the built folders on
 * disk: every tip picture and every sample design with its picture.
 */
#include "app/data_windows.h"
#include "app/select_work_dialog.h"
#include "designer/design_document.h"

#include "catalogue_fixture.h"
#include "main_window_account.h"
#include "mergedata/data_file_wizard.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <memory>

namespace {

// Reads column 0 of every model row in model order, so a whole grid can be compared as one list.
QStringList Rows(const QAbstractItemView* view)
{
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, 0).data().toString();
    return rows;
}

// Selects the first row whose column-0 text matches. A missing text fails fatally with that text
// in the message, but the assertion only returns from this helper, so the calling test goes on.
void Pick(QTableView* view, const QString& text)
{
    // indexOf gives -1 when no row matches, which the assertion below catches.
    const int row = static_cast<int>(Rows(view).indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    view->setCurrentIndex(view->model()->index(row, 0));
}

// Finds a child by object name. A missing child records a nonfatal failure naming it and returns
// null.
template <typename T>
T* Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class SelectWorkTest : public testing::Test {
protected:
    // Builds a fresh dialog on the test connection and base folder. dataPage decides only whether
    // the data-wizard tab is visible, as the loop in the first test checks. The catalogue must
    // already be opened.
    std::unique_ptr<TfmSelectWork> Open(bool dataPage = true)
    {
        return std::make_unique<TfmSelectWork>(TestCatalogue::Connection, catalogue.BaseFolder(), dataPage);
    }
    TestCatalogue catalogue;
};

TEST_F(SelectWorkTest, PagesListTheirCategoriesAndWorkTypes)
{
    catalogue.OpenShipped();
    auto entry = Open();
    EXPECT_EQ(entry->windowTitle(), "마법사");
    EXPECT_EQ(Rows(Child<QTableView>(*entry, "dgTypeName")), (QStringList{"우편/발송", "사무/업무", "매장/상품"}));
    EXPECT_EQ(Rows(Child<QTableView>(*entry, "dgTypeName2")), (QStringList{"주소록", "업무 자료"}));
    Pick(Child<QTableView>(*entry, "dgTypeName"), "사무/업무");
    EXPECT_EQ(Rows(Child<QTableView>(*entry, "dgLablName")), (QStringList{"회원 카드", "명찰", "자산 관리표"}));
    Pick(Child<QTableView>(*entry, "dgLablName"), "명찰");
    EXPECT_EQ(Child<QLabel>(*entry, "lbDesignTip")->text(),
              "행사와 회의에 쓸 명찰을 만듭니다.\n소속과 이름을 크게 보여 줍니다.\n");

    // QuillMark's entry shows both pages; QuillNotes's keeps its data page
    // without a tab, and both start with the hidden start-up box unticked.
    for (const bool dataPage : {true, false}) {
        auto form = Open(dataPage);
        const auto* pages = form->findChild<QTabWidget*>();
        // Both entries build two tabs. Only the second tab's visibility follows dataPage.
        ASSERT_EQ(pages->count(), 2);
        EXPECT_TRUE(pages->isTabVisible(0));
        EXPECT_EQ(pages->tabText(1), QStringLiteral("데이터 마법사"));
        EXPECT_EQ(pages->isTabVisible(1), dataPage);
        EXPECT_FALSE(Child<QCheckBox>(*form, "cbShowWizard")->isChecked());
    }
}

TEST_F(SelectWorkTest, TipPictureFollowsTheWorkTypeAndANullCategoryListsNothing)
{
    catalogue.OpenHandMade();
    // Hand-made catalogue tables. One category has a NULL key, and one work type has a NULL key
    // that matches no category.
    catalogue.Exec("CREATE TABLE TA310 (POOM_NOXX INTEGER, POOM_NAME VARCHAR(40), WIZD_GUBN INTEGER, SORT_ORDR INTEGER)");
    catalogue.Exec("CREATE TABLE TA320 (POOM_NOXX INTEGER, TYPE_CODE INTEGER, TYPE_NAME VARCHAR(40), "
                   "TIPX_IMGX VARCHAR(255), TIPX_TEXT VARCHAR(1000), SORT_ORDR INTEGER)");
    catalogue.Exec("INSERT INTO TA310 VALUES (1, 'A', 1, 1), (NULL, '키 없음', 1, 2)");
    // The first tip text holds CR LF. The expected "one\ntwo\n" shows it becomes a single newline
    // plus a trailing one, while a NULL tip gives just "\n".
    catalogue.Exec("INSERT INTO TA320 VALUES (1, 7, 'with', 'tip.png', 'one' || char(13) || char(10) || 'two', 1), "
                   "(1, 8, 'without', 'missing.png', NULL, 2), (NULL, 9, 'orphan', NULL, NULL, 3)");
    QImage tip(40, 30, QImage::Format_RGB32);
    tip.fill(Qt::red);
    // The picture goes into the base folder's Image directory, so 'tip.png' resolves there.
    // 'missing.png' is never written, so its picture stays null.
    ASSERT_TRUE(tip.save(catalogue.BaseFolder() + "Image/tip.png"));

    auto entry = Open();
    auto* picture = Child<QLabel>(*entry, "Image1");
    // The first category is current on opening, so its two work types are listed. The orphan with
    // a NULL key never appears.
    EXPECT_EQ(Rows(Child<QTableView>(*entry, "dgLablName")), (QStringList{"with", "without"}));
    EXPECT_EQ(picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(Child<QLabel>(*entry, "lbDesignTip")->text(), "one\ntwo\n");
    Pick(Child<QTableView>(*entry, "dgLablName"), "without");
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_EQ(Child<QLabel>(*entry, "lbDesignTip")->text(), "\n");

    // Picking the NULL-key category lists no work types and leaves the tip label fully empty, not
    // "\n".
    Pick(Child<QTableView>(*entry, "dgTypeName"), "키 없음");
    EXPECT_TRUE(Rows(Child<QTableView>(*entry, "dgLablName")).isEmpty());
    EXPECT_TRUE(Child<QLabel>(*entry, "lbDesignTip")->text().isEmpty());
}

TEST_F(SelectWorkTest, DesignPageRunsTheTemplateWindowWithItsWorkTypeAndBackShowsTheEntryAgain)
{
    catalogue.OpenShipped();
    // ScriptedModals runs the script stored under a dialog's object name each time that dialog is
    // shown modally.
    ScriptedModals modals;
    auto entry = Open();
    std::vector<int> workTypes;
    entry->SetWizardWorkType = [&](int workType) { workTypes.push_back(workType); };
    int runs = 0;
    entry->RunTemplateWindow = [&] { return ++runs == 1; };  // Back the first time
    modals.Scripts["fmSelectWork"] = [](QDialog& dialog) {
        Pick(Child<QTableView>(dialog, "dgTypeName"), "매장/상품");
        Child<QPushButton>(dialog, "btNext1")->click();
    };
    entry->Execute(true);
    // The entry is shown a second time after the first template run goes Back.
    EXPECT_EQ(modals.Shown, (QStringList{"fmSelectWork", "fmSelectWork"}));
    EXPECT_EQ(runs, 2);
    // Each of the two passes records work type 3 for the picked category and then -1, giving 3,
    // -1, 3, -1.
    EXPECT_EQ(workTypes, (std::vector<int>{3, -1, 3, -1}));
}

class SelectWorkDataPage : public testing::Test {
protected:
    void SetUp() override
    {
        // SetUp opens the account catalogue, starts the main window, and connects the data
        // windows. It then registers the new-work wizard with its data page shown. A failed open
        // stops SetUp before the window exists.
        ASSERT_TRUE(account.OpenCatalogue());
        window = account.Start();
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
        NewWorkWizard(*window, *account.dm, TfmDM::connKestrin, account.environment.BaseFolder, true);
    }
    // The window is destroyed first, before the data-window host and the scripted helpers it may
    // still use.
    void TearDown() override { window.reset(); }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
};

TEST_F(SelectWorkDataPage, OpenExistingDisablesTheGridsAndOpensOnceTheEntryClosed)
{
    EXPECT_TRUE(window->Command("FileNewWorkCmd")->isEnabled());
    bool gridsEnabled = true;
    modals.Scripts["fmSelectWork"] = [&](QDialog& dialog) {
        Child<QRadioButton>(dialog, "rbOpenData")->click();
        gridsEnabled = Child<QTableView>(dialog, "dgTypeName2")->isEnabled() ||
                       Child<QTableView>(dialog, "dgLablName2")->isEnabled();
        Child<QPushButton>(dialog, "btNext2")->click();
        // While the entry is still open, no file dialog has been shown yet.
        EXPECT_TRUE(dialogs.Shown.isEmpty());
    };
    window->Command("FileNewWorkCmd")->trigger();
    EXPECT_FALSE(gridsEnabled);
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    QCoreApplication::processEvents();
    // The open-data file dialog appears only once queued events run after the entry has closed.
    EXPECT_EQ(dialogs.Shown, QStringList{"odData"});
    // Opening existing data leaves the work type reset to -1.
    EXPECT_EQ(account.dm->Link.WizardWorkType, -1);
}

TEST_F(SelectWorkDataPage, NewDataOffersOnlyTheWorkTypesTemplates)
{
    modals.Scripts["fmSelectWork"] = [](QDialog& dialog) {
        Pick(Child<QTableView>(dialog, "dgTypeName2"), "업무 자료");
        Pick(Child<QTableView>(dialog, "dgLablName2"), "상품목록");
        Child<QPushButton>(dialog, "btNext2")->click();
    };
    QStringList templates;
    modals.Scripts["fmCreateDB"] = [&templates](QDialog& dialog) {
        // Reads every template row the create-database wizard loaded, then rejects it so nothing
        // is created.
        auto& wizard = static_cast<TfmCreateDB&>(dialog);
        for (int recNo = 0; recNo < wizard.tbTA210.RecordCount(); ++recNo)
            templates << wizard.tbTA210.RecordValue(recNo, "TABL_NAME").toString();
        dialog.reject();
    };
    // Answers the file dialog that asks where the new data file goes.
    dialogs.Answers = {account.root.filePath("new.mdb")};
    window->Command("FileNewWorkCmd")->trigger();
    // Right after the trigger, the chosen work type 3 is set. It is back to -1 once the queued
    // wizard has run.
    EXPECT_EQ(account.dm->Link.WizardWorkType, 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.Shown.contains("fmCreateDB")) << modals.Shown.join(u',').toStdString();
    EXPECT_EQ(templates, QStringList{"상품목록"});
    EXPECT_EQ(account.dm->Link.WizardWorkType, -1);
}

}  // namespace

namespace {

// Every tip picture the shipped catalogue names is in the built "Image" folder.
TEST(ShippedWizardFiles, EveryTipPictureExists)
{
    TestCatalogue catalogue;
    catalogue.OpenShipped();
    QSqlQuery query(QSqlDatabase::database(TestCatalogue::Connection));
    ASSERT_TRUE(query.exec("SELECT DISTINCT TIPX_IMGX FROM TA320"));
    int pictures = 0;
    while (query.next()) {
        // QUILL_BIN_DIR is joined to the literal at compile time, so the path points into the
        // build's Image folder.
        const QString file = QStringLiteral(QUILL_BIN_DIR "/Image/") + query.value(0).toString();
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
        ++pictures;
    }
    // Five distinct picture names are listed, and each must load as an image.
    EXPECT_EQ(pictures, 5);
}

// Every sample the shipped catalogue names opens with the design reader and
// has its picture in the built "Template" folder, drawn from what it holds;
// every design work type has samples to choose from.
TEST(ShippedWizardFiles, EverySampleOpensAndHasItsPicture)
{
    ScriptedMessages messages;
    TestCatalogue catalogue;
    catalogue.OpenShipped();
    QSqlQuery query(QSqlDatabase::database(TestCatalogue::Connection));
    ASSERT_TRUE(query.exec("SELECT TMPL_FILE, TMPL_IMGX FROM TA330 ORDER BY SORT_ORDR"));
    const QString folder = QStringLiteral(QUILL_BIN_DIR "/Template/");
    int samples = 0;
    while (query.next()) {
        const QString file = query.value(0).toString();
        SCOPED_TRACE(file.toStdString());
        TmcDesign design;
        // Each sample must load with the design reader and hold more than one object and a label
        // name.
        ASSERT_TRUE(design.LoadDesignFile(folder + file));
        EXPECT_GT(design.ObjectCount(), 1);
        EXPECT_FALSE(design.SheetInfo.LabelName.isEmpty());
        const QImage picture(folder + query.value(1).toString());
        ASSERT_FALSE(picture.isNull());
        // The picture shows the label white with the design's dark text on it.
        int dark = 0, white = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int lightness = QColor(picture.pixel(x, y)).lightness();
                // Pixels with lightness below 100 count as dark, and exactly 255 counts as white.
                // A 120×90 picture needs over 50 dark pixels and over 3600 white ones.
                dark += lightness < 100 ? 1 : 0;
                white += lightness == 255 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 50);
        EXPECT_GT(white, picture.width() * picture.height() / 3);
        ++samples;
    }
    EXPECT_EQ(samples, 10);
    EXPECT_TRUE(messages.Shown.empty());

    // Counts design work types (WIZD_GUBN = 1) with fewer than two samples in TA330, so any such
    // type fails the test.
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM TA320 JOIN TA310 ON TA310.POOM_NOXX = TA320.POOM_NOXX "
                           "WHERE WIZD_GUBN = 1 AND (SELECT COUNT(*) FROM TA330 "
                           "WHERE TA330.TYPE_CODE = TA320.TYPE_CODE) < 2"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

}  // namespace
