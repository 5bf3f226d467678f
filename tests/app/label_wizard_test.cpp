// The design wizard's template window over the shipped catalogue and its
// samples: the samples of a work type, editing one on the window's canvas,
// and taking it into QuillMark's main window as a new design.

#include "main_window_account.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/label_wizard.h"
#include "app/select_work_dialog.h"
#include "designer/image_list_box.h"
#include "designer/designer_view.h"
#include "designer/groups.h"
#include "designer/mc_ruler.h"
#include "drawing/mc_label.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The catalogue as the main window uses it, remembering where it was put.
class RecordingSheets : public SampleSheetSelection {
public:
    // Counts each time the catalogue is shown for a new design and answers with Choose, which is
    // true unless a test changes it.
    bool ShowForNewDesign() override
    {
        ++Shown;
        return Choose;
    }
    // Records the maker, type and product code it was asked to locate, and always reports success.
    bool LocateSheet(const QString& maker, const QString& type, const QString& productCode) override
    {
        Located = {maker, type, productCode};
        return true;
    }
    bool Choose = true;
    int Shown = 0;
    QStringList Located;
};

// Writes every object of the designer into a byte array through a QBuffer, so two designs can be
// compared byte for byte without knowing their objects.
QByteArray ObjectStream(const TmcDesigner& designer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    designer.WriteAllObjects(buffer);
    return bytes;
}

// Every question about a changed canvas starts with this line and its CRLF; the tests join it to
// the question they expect.
const QString kChanged = QStringLiteral("라벨디자인이 수정되었습니다.\r\n");
const QString kSaveQuestion = QStringLiteral("작업중이던 디자인파일이 변경되었습니다.  저장하시겠습니까?");

// QuillMark's main window on a copy of the shipped catalogue, with the
// shipped samples in its Template folder.
class LabelWizardRun : public testing::Test {
protected:
    // The ASSERT ends SetUp, and the test, if the catalogue won't open. Each shipped sample file
    // is then copied into the window's Template folder. The path is built by plain concatenation,
    // so that folder name must end in a separator, and QFile::copy won't overwrite, so each run
    // needs a fresh folder.
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        window = std::make_unique<TfmMain>(account.environment, sheets, *account.dm);
        const QDir shipped(QStringLiteral(QUILL_BIN_DIR "/Template"));
        for (const QString& file : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), window->Folders.Template + file));
    }
    void TearDown() override { window.reset(); }

    // The work type goes on the data module before the wizard is built; -1 lists every sample. The
    // wizard is a child of the main window and is shown without a modal loop.
    std::unique_ptr<TfmLabelWizard> Open(int workType)
    {
        account.dm->Link.WizardWorkType = workType;
        auto wizard = std::make_unique<TfmLabelWizard>(*window, sheets, TfmDM::connKestrin, window.get());
        wizard->show();
        return wizard;
    }
    // Chooses a listed sample by its design file's name and applies it.
    static void Apply(TfmLabelWizard& wizard, const QString& file)
    {
        const QStringList& files = wizard.SampleFiles();
        // filter keeps the paths containing '/' plus the name, and value(0) gives the first match
        // or an empty string. An empty string has index -1, which the ASSERT turns into a failure.
        // Being in a helper, the ASSERT returns from Apply only, and the test runs on.
        const int row = static_cast<int>(files.indexOf(files.filter(u'/' + file).value(0)));
        ASSERT_GE(row, 0) << file.toStdString();
        // The row must be chosen first, since adding with nothing chosen puts nothing on the
        // canvas.
        wizard.mcImageListBox1->setCurrentRow(row);
        wizard.sbAddSample->click();
    }
    // A changed, untitled main design holding one copied text.
    void StartMainDesign() { StartCopiedTextDesign(*window, 1, 2); }

    Account account;
    RecordingSheets sheets;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfmMain> window;
};

// Each side is five eighths of the screen's, at least 480. 1920 x 1080 gives 1200 x 675 exactly,
// while 767 and 640 x 480 fall below 480 and are raised to it. Where the fraction is not whole,
// the expected widths sit lower: 1366 gives 853.75 but 850 is expected, and 1023 gives 639.375 but
// 635.
TEST(LabelWizardSize, FiveEighthsOfTheScreenAndAtLeast480)
{
    const struct {
        QSize screen, window;
    } cases[] = {
        {{1920, 1080}, {1200, 675}},
        {{1366, 768}, {850, 480}},
        {{1023, 767}, {635, 480}},
        {{640, 480}, {480, 480}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelWizardSize(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
}

TEST_F(LabelWizardRun, ListsTheWorkTypesSamplesInOrderWithTheirDescriptions)
{
    // Reads the catalogue's samples in their sort order to build what the wizard should list: full
    // file paths, item texts, and type 3's paths and descriptions.
    QSqlQuery query(QSqlDatabase::database(TfmDM::connKestrin));
    ASSERT_TRUE(query.exec("SELECT TYPE_CODE, TMPL_IMGX, TMPL_FILE, TMPL_DESC FROM TA330 ORDER BY SORT_ORDR"));
    QStringList allFiles, typeThreeFiles, typeThreeDescriptions, allItems;
    while (query.next()) {
        const QString file = window->Folders.Template + query.value(2).toString();
        allFiles << file;
        allItems << query.value(1).toString();
        if (query.value(0).toInt() == 3) {
            typeThreeFiles << file;
            typeThreeDescriptions << query.value(3).toString();
        }
    }
    // The shipped catalogue holds ten samples.
    ASSERT_EQ(allFiles.size(), 10);

    auto every = Open(-1);
    EXPECT_EQ(every->windowTitle(), "디자인 마법사");
    // Its canvas: no rulers, on silver.
    EXPECT_TRUE(every->findChildren<TMCRuler*>().isEmpty());
    // Grabs the canvas viewport; away from any label, pixel (5, 5) must be silver, C0C0C0.
    const QImage canvas = every->findChild<DesignerView*>()->viewport()->grab().toImage();
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(every->SampleFiles(), allFiles);
    QStringList items;
    for (int row = 0; row < every->mcImageListBox1->count(); ++row)
        items << every->mcImageListBox1->item(row)->text();
    EXPECT_EQ(items, allItems);
    // Every item is 100 pixels high.
    EXPECT_EQ(every->mcImageListBox1->visualItemRect(every->mcImageListBox1->item(0)).height(), 100);
    // Unstretched, every shipped picture shows whole inside its item.
    const int inside = 100 - 2 * (every->mcImageListBox1->Offset + 1);
    for (const QString& picture : every->SamplePictures())
        EXPECT_LE(QImage(picture).height(), inside) << picture.toStdString();

    auto typeThree = Open(3);
    ASSERT_EQ(typeThree->SampleFiles(), typeThreeFiles);
    // For type 3 no sample is chosen yet, so the add button is off and the status bar is empty.
    // Choosing row 1 turns the button on and shows that row's description.
    EXPECT_FALSE(typeThree->sbAddSample->isEnabled());
    EXPECT_TRUE(typeThree->StatusBar1->text().isEmpty());
    typeThree->mcImageListBox1->setCurrentRow(1);
    EXPECT_TRUE(typeThree->sbAddSample->isEnabled());
    EXPECT_EQ(typeThree->StatusBar1->text(), typeThreeDescriptions[1]);
}

// A sample whose picture is missing shows the picture file's name.
TEST_F(LabelWizardRun, AMissingPictureShowsTheItemsText)
{
    auto wizard = Open(1);
    TmcImageListBox& list = *wizard->mcImageListBox1;
    // Draws item 0 into a white 220 x 100 image, so that two renderings can be compared pixel for
    // pixel.
    const QRect rect(0, 0, 220, 100);
    const auto render = [&] {
        QImage image(rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        list.PaintItem(painter, rect, 0, false, false);
        return image;
    };
    const QImage withPicture = render();
    // Deleting the first sample's picture file makes the same item draw differently.
    ASSERT_TRUE(QFile::remove(wizard->SamplePictures()[0]));
    const QImage withoutPicture = render();
    // With no picture lookup at all, the item draws as one without a picture. Matching the
    // missing-picture drawing shows that it falls back to text.
    list.OnGetImageFile = {};
    EXPECT_EQ(withoutPicture, render()) << "the text, as for an item without a picture";
    EXPECT_NE(withPicture, withoutPicture);
}

TEST_F(LabelWizardRun, OKFollowsTheObjectsOnTheCanvas)
{
    auto wizard = Open(-1);
    // An empty canvas leaves OK off, and adding with no sample chosen puts nothing on it.
    EXPECT_FALSE(wizard->btOK->isEnabled());
    wizard->sbAddSample->click();  // nothing chosen
    EXPECT_EQ(wizard->Designer.GetObjectCount(), 0);

    Apply(*wizard, "price_tag.dgn");
    TmcDesign sample;
    ASSERT_TRUE(sample.LoadDesignFile(window->Folders.Template + "price_tag.dgn"));
    // The canvas takes all of the sample's objects and its sheet, and OK turns on.
    EXPECT_EQ(wizard->Designer.GetObjectCount(), sample.ObjectCount());
    EXPECT_EQ(wizard->Designer.Design().SheetInfo, sample.SheetInfo) << "the sample brings its sheet";
    EXPECT_TRUE(wizard->btOK->isEnabled());

    // "<" leaves an object being edited in place alone.
    wizard->Designer.SelectObject(wizard->Designer.Object(0));
    // While text is edited in place, removing the selected object does nothing.
    wizard->Designer.TextEditing = true;
    wizard->sbRemoveObject->click();
    EXPECT_EQ(wizard->Designer.GetObjectCount(), sample.ObjectCount());
    wizard->Designer.TextEditing = false;

    wizard->Designer.SelectObject(wizard->Designer.Object(0));
    wizard->sbRemoveObject->click();
    // Removing one object leaves OK on. Removing all of them turns both OK and the remove button
    // off, as nothing is left to select.
    EXPECT_EQ(wizard->Designer.GetObjectCount(), sample.ObjectCount() - 1);
    EXPECT_TRUE(wizard->btOK->isEnabled());
    wizard->Designer.SelectAll();
    wizard->sbRemoveObject->click();
    EXPECT_EQ(wizard->Designer.GetObjectCount(), 0);
    EXPECT_FALSE(wizard->btOK->isEnabled());
    EXPECT_FALSE(wizard->sbRemoveObject->isEnabled());
}

TEST_F(LabelWizardRun, ApplyingOverAnEditedCanvasAsksFirst)
{
    auto wizard = Open(-1);
    Apply(*wizard, "price_tag.dgn");
    const QByteArray priceTag = ObjectStream(wizard->Designer);
    EXPECT_TRUE(messages.Shown.empty()) << "an unchanged canvas takes the next sample without a question";
    wizard->Designer.SelectObject(wizard->Designer.Object(0));
    // Moving one object by 5, 5 marks the canvas modified, which is what makes the next apply ask
    // first.
    wizard->Designer.MoveSelectionBy(5, 5);
    ASSERT_TRUE(wizard->Designer.Modified());
    const QByteArray moved = ObjectStream(wizard->Designer);

    // Answering No keeps the moved design exactly.
    messages.Answers = {MessageAnswer::No};
    Apply(*wizard, "name_badge.dgn");
    EXPECT_EQ(messages.Texts(),
              QStringList{kChanged + QStringLiteral("수정된 디자인을 무시하고 해당샘플을 적용하시겠습니까?")});
    EXPECT_EQ(ObjectStream(wizard->Designer), moved);

    // Yes replaces it with the badge's objects and sheet. The stream must also differ from the
    // price tag's, which rules out a canvas left unchanged.
    messages.Answers = {MessageAnswer::Yes};
    Apply(*wizard, "name_badge.dgn");
    TmcDesign badge;
    ASSERT_TRUE(badge.LoadDesignFile(window->Folders.Template + "name_badge.dgn"));
    EXPECT_EQ(wizard->Designer.GetObjectCount(), badge.ObjectCount());
    EXPECT_EQ(wizard->Designer.Design().SheetInfo, badge.SheetInfo);
    EXPECT_NE(ObjectStream(wizard->Designer), priceTag);
}

TEST_F(LabelWizardRun, MissingOrDamagedSampleFilesLeaveTheCanvas)
{
    auto wizard = Open(-1);
    Apply(*wizard, "price_tag.dgn");
    const QByteArray before = ObjectStream(wizard->Designer);
    const TmcSheetInfo sheet = wizard->Designer.Design().SheetInfo;

    // A sample whose design file was deleted is skipped without any message.
    ASSERT_TRUE(QFile::remove(window->Folders.Template + "asset_tag.dgn"));
    Apply(*wizard, "asset_tag.dgn");
    EXPECT_TRUE(messages.Shown.empty()) << "a missing sample is not applied, without a word";

    // Cuts the badge file down to its first 80 bytes: read them, truncate the file to nothing, and
    // write them back.
    QFile damaged(window->Folders.Template + "name_badge.dgn");
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    const QByteArray head = damaged.read(80);
    damaged.resize(0);
    damaged.write(head);
    damaged.close();
    Apply(*wizard, "name_badge.dgn");
    // The design reader shows one message, and the canvas, its sheet and OK all stay as the price
    // tag left them.
    ASSERT_EQ(messages.Shown.size(), 1u) << "the design reader tells";
    EXPECT_EQ(ObjectStream(wizard->Designer), before);
    EXPECT_EQ(wizard->Designer.Design().SheetInfo, sheet);
    EXPECT_TRUE(wizard->btOK->isEnabled());
}

TEST_F(LabelWizardRun, BackAndCancelAskOnlyOverAnEditedCanvas)
{
    const struct {
        const char* button;
        bool edited;
        MessageAnswer answer;
        const char* question;  // empty: none asked
        bool closes, back;
    } cases[] = {
        {"btBack", false, MessageAnswer::No, "", true, true},
        {"btBack", true, MessageAnswer::No, "수정된 디자인을 무시하고 마법사 화면으로 이동 하시겠습니까?", false, false},
        {"btBack", true, MessageAnswer::Yes, "수정된 디자인을 무시하고 마법사 화면으로 이동 하시겠습니까?", true, true},
        {"btCancel", false, MessageAnswer::No, "", true, false},
        {"btCancel", true, MessageAnswer::No, "수정된 디자인을 무시하고 화면을 닫으시겠습니까?", false, false},
        {"btCancel", true, MessageAnswer::Yes, "수정된 디자인을 무시하고 화면을 닫으시겠습니까?", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.edited ? " edited" : ""));
        auto wizard = Open(-1);
        Apply(*wizard, "price_tag.dgn");
        // Marks the canvas changed without a real edit, which is enough to make Back and Cancel
        // ask.
        if (c.edited)
            wizard->Designer.SetModified(true);
        // Clears the messages of earlier cases, so only this click's question is compared.
        messages.Shown.clear();
        messages.Answers = {c.answer};
        wizard->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        // An empty question means none is expected; otherwise the changed-canvas line comes first.
        const QStringList asked = *c.question ? QStringList{kChanged + QString::fromUtf8(c.question)} : QStringList{};
        EXPECT_EQ(messages.Texts(), asked);
        EXPECT_EQ(wizard->isVisible(), !c.closes);
        // Back() is true only after Back closed the wizard; Cancel, or a Back refused with No,
        // leaves it false.
        EXPECT_EQ(wizard->Back(), c.back);
        if (c.closes) {
            // Both Back and Cancel close the wizard as rejected.
            EXPECT_EQ(wizard->result(), QDialog::Rejected);
        }
    }
}

// The tools set the canvas's drawing kind; the pop-ups offer them while
// the label is on the canvas.
TEST_F(LabelWizardRun, DrawingToolsAndTheirSubmenus)
{
    // The main canvas's text border is set before the wizard is built, and the wizard's canvas
    // must start with the same three settings.
    window->Designer.SetTextBorder(false, 999, 0x123456);
    auto wizard = Open(-1);
    TmcDesigner& canvas = wizard->Designer;
    // Text frames as on the main canvas.
    EXPECT_FALSE(canvas.TextBorderShow);
    EXPECT_EQ(canvas.TextBorderLength, 999);
    EXPECT_EQ(canvas.TextBorderColor, 0x123456);
    const struct {
        const char* tool;
        TObjectType kind;
    } tools[] = {
        {"MCLabelCmd", otLabel},     {"MCLineCmd", otLine},           {"MCArrowCmd", otArrow},
        {"MCRectCmd", otRect},       {"MCCircleCmd", otEllipse},      {"MCBarcodeCmd", otBarcode},
        {"MCWordartCmd", otWordArt}, {"MCClipArtCmd", otClipArt},     {"MCImageCmd", otImage},
        {"MCZipBarcodeCmd", otZipBarcode}, {"MCFxLabelCmd", otFxLabel}, {"MCRoundRectCmd", otRoundRect},
        {"mcGradRectCmd", otGradRect},     {"MCNoSelectCmd", otNone},
    };
    // Each tool must set the canvas's drawing kind; the selection tool sets none.
    for (const auto& t : tools) {
        wizard->Command(t.tool)->trigger();
        EXPECT_EQ(canvas.DrawObjectType, t.kind) << t.tool;
    }
    // Triggered after the selection tool, the data item must leave the kind at none.
    wizard->Command("MCDataCmd")->trigger();
    EXPECT_EQ(canvas.DrawObjectType, otNone) << "\"자료항목\" does nothing";

    // Emits aboutToShow so the menu updates its items, then reports whether its submenu, named
    // after it plus Draw, is enabled.
    const auto drawEnabled = [&](QMenu* menu) {
        emit menu->aboutToShow();
        return menu->findChild<QMenu*>(menu->objectName() + "Draw")->menuAction()->isEnabled();
    };
    // With nothing on the empty canvas, neither pop-up offers drawing; once a sample is applied,
    // both do.
    EXPECT_FALSE(drawEnabled(canvas.PopupDesigner));
    EXPECT_FALSE(drawEnabled(canvas.PopupObject));
    Apply(*wizard, "price_tag.dgn");
    EXPECT_TRUE(drawEnabled(canvas.PopupDesigner));
    EXPECT_TRUE(drawEnabled(canvas.PopupObject));
}

TEST_F(LabelWizardRun, ZoomStepsBy30Between40And400)
{
    auto wizard = Open(-1);
    // Each zoom-out step takes 30 off 100, giving 70 and then 40, where zoom-out turns off.
    QAction* out = wizard->Command("ZoomMinusCmd");
    QAction* in = wizard->Command("ZoomPlusCmd");
    std::vector<int> zooms;
    for (int i = 0; i < 2; ++i) {
        out->trigger();
        zooms.push_back(wizard->Designer.Zoom());
    }
    EXPECT_EQ(zooms, (std::vector<int>{70, 40}));
    EXPECT_FALSE(out->isEnabled());
    // Real size returns to 100 and turns zoom-out back on.
    wizard->Command("ZoomRealCmd")->trigger();
    EXPECT_EQ(wizard->Designer.Zoom(), 100);
    EXPECT_TRUE(out->isEnabled());
    zooms.clear();
    // Zooms in until the command turns off; the cap of 20 steps ends the loop should it never do
    // so.
    while (in->isEnabled() && zooms.size() < 20) {
        in->trigger();
        zooms.push_back(wizard->Designer.Zoom());
    }
    // From 100 in steps of 30 up to 400, where zoom-in stops: ten steps.
    EXPECT_EQ(zooms, (std::vector<int>{130, 160, 190, 220, 250, 280, 310, 340, 370, 400}));
    EXPECT_TRUE(out->isEnabled());
}

// Which commands a selection of the canvas enables, the lock mark with them.
TEST_F(LabelWizardRun, CommandsFollowTheSelection)
{
    auto wizard = Open(-1);
    Apply(*wizard, "member_card.dgn");
    TmcDesigner& canvas = wizard->Designer;
    // The cases use objects 0 to 3.
    ASSERT_GE(canvas.GetObjectCount(), 4);
    TGroupInfo* group = nullptr;
    // Clears the selection, then selects the listed objects.
    const auto select = [&canvas](std::initializer_list<int> objects) {
        canvas.ClearSelection();
        for (int i : objects)
            canvas.SelectObject(canvas.Object(i));
    };
    // The cases run in order and share state. Object 2 stays locked once locked, and group keeps
    // the group made in the one-group case for later cases. The group-and-object case adds object
    // 3 to the group that is still selected.
    const struct {
        const char* selection;
        std::function<void()> make;
        bool edit, properties, group, release, lockEnabled, lockChecked;
    } cases[] = {
        {"nothing", [&] { select({}); }, false, false, false, false, false, false},
        {"one object", [&] { select({0}); }, true, true, false, false, true, false},
        {"two objects", [&] { select({0, 1}); }, true, false, true, false, true, false},
        {"one locked object",
         [&] {
             canvas.Object(2).Locked = true;
             select({2});
         },
         true, true, false, false, true, true},
        {"one group",
         [&] {
             select({0, 1});
             canvas.GroupSelection();
             group = canvas.Selection().front().Group;
         },
         true, false, false, true, true, false},
        {"the group and an object", [&] { canvas.SelectObject(canvas.Object(3)); }, true, false, true, false, true,
         false},
        // A group's first item is no drawing object: the mark stays.
        {"the group after the locked object",
         [&] {
             select({2});
             canvas.ClearSelection();
             canvas.SelectGroup(*group);
         },
         true, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        c.make();
        // The editing commands and the remove button follow whether anything is selected.
        for (const char* name :
             {"EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "BringToFrontCmd", "SendToBackCmd", "EditClipToFile"})
            EXPECT_EQ(wizard->Command(name)->isEnabled(), c.edit) << name;
        EXPECT_EQ(wizard->sbRemoveObject->isEnabled(), c.edit);
        EXPECT_EQ(wizard->Command("EditPropertyCmd")->isEnabled(), c.properties);
        EXPECT_EQ(wizard->Command("BindGroupCmd")->isEnabled(), c.group);
        EXPECT_EQ(wizard->Command("ReleaseGroupCmd")->isEnabled(), c.release);
        EXPECT_EQ(wizard->Command("LockCmd")->isEnabled(), c.lockEnabled);
        EXPECT_EQ(wizard->Command("LockCmd")->isChecked(), c.lockChecked);
    }
    // The file commands, undo and paste stay off for every selection; paste turns on only after a
    // copy.
    for (const char* name : {"FileNewCmd", "FileOpenCmd", "FileSaveCmd", "FileSaveAsCmd", "FilePrintRangeCmd",
                             "FilePreviewCmd", "FilePrintCmd", "FileExitCmd", "EditUndoCmd", "EditPasteCmd"})
        EXPECT_FALSE(wizard->Command(name)->isEnabled()) << name;
    wizard->Command("EditCopyCmd")->trigger();
    EXPECT_TRUE(wizard->Command("EditPasteCmd")->isEnabled());
}

// Fitting to the label changes the object and keeps no undo step; a
// deletion keeps one.
TEST_F(LabelWizardRun, FitToTheLabelKeepsNoUndoStepAndDeletingDoes)
{
    auto wizard = Open(-1);
    Apply(*wizard, "price_tag.dgn");
    TmcDesigner& canvas = wizard->Designer;
    TMCGraphic& object = canvas.Object(0);
    canvas.SelectObject(object);
    // Fitting moves the object to the left edge and gives it the label's width.
    wizard->Command("mnFitToLabel")->trigger();
    EXPECT_EQ(object.LeftMM(), 0);
    EXPECT_EQ(object.WidthMM(), canvas.Sheet().LabelWidthMM());
    EXPECT_TRUE(canvas.Modified());
    // It marks the canvas modified but leaves nothing to undo.
    EXPECT_FALSE(wizard->Command("EditUndoCmd")->isEnabled());
    EXPECT_TRUE(canvas.Design().UndoStack().empty());

    // A deletion is a step to take back.
    const int objects = canvas.GetObjectCount();
    // Deleting the same object is a step: undo brings it back, after which undo turns off again.
    wizard->Command("EditDeleteCmd")->trigger();
    EXPECT_EQ(canvas.GetObjectCount(), objects - 1);
    ASSERT_TRUE(wizard->Command("EditUndoCmd")->isEnabled());
    wizard->Command("EditUndoCmd")->trigger();
    EXPECT_EQ(canvas.GetObjectCount(), objects);
    EXPECT_FALSE(wizard->Command("EditUndoCmd")->isEnabled());
}

class LabelWizardOK : public LabelWizardRun {
protected:
    // Before the wizard opens, the main window holds a changed, untitled design whose stream is
    // kept. The wizard then takes the badge, turns landscape, sets start row 2 and copies its
    // first object. That makes the clipboard stream recorded last the wizard's copy.
    void SetUp() override
    {
        LabelWizardRun::SetUp();
        StartMainDesign();
        mainBefore = ObjectStream(window->Designer);
        clipboardBefore = window->ClipboardStream;
        wizard = Open(-1);
        Apply(*wizard, "name_badge.dgn");
        wizard->Designer.SetLandscape(1);
        wizard->Designer.Design().StartRow = 2;
        wizard->Designer.SelectObject(wizard->Designer.Object(0));
        // The canvases share one clipboard: the wizard's copy is what the
        // user copied last.
        wizard->Designer.CopyToClipboard();
        // The copy must change the shared clipboard stream, or the later check that OK leaves it
        // alone would prove nothing.
        EXPECT_NE(window->ClipboardStream, clipboardBefore);
        clipboardBefore = window->ClipboardStream;
        wizard->Designer.ClearSelection();
    }
    // The wizard is the main window's child: it goes first.
    void TearDown() override
    {
        // Otherwise the main window, as parent, would delete the wizard itself, and then the
        // unique_ptr would delete it again.
        wizard.reset();
        LabelWizardRun::TearDown();
    }
    QByteArray mainBefore, clipboardBefore;
    std::unique_ptr<TfmLabelWizard> wizard;
};

TEST_F(LabelWizardOK, NoGivesTheMainWindowTheWizardsDesign)
{
    // No declines saving the main design. The wizard closes as accepted, and the main window takes
    // its design.
    messages.Answers = {MessageAnswer::No};
    wizard->btOK->click();
    EXPECT_EQ(messages.Texts(), QStringList{kSaveQuestion});
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);

    TmcDesigner& main = window->Designer;
    EXPECT_EQ(ObjectStream(main), ObjectStream(wizard->Designer));
    EXPECT_EQ(main.Design().SheetInfo, wizard->Designer.Design().SheetInfo);
    // The wizard's landscape setting and its sheet carry over, with the sheet shown.
    EXPECT_EQ(main.Landscape(), 1);
    EXPECT_EQ(main.Sheet().Visible(), true);
    EXPECT_EQ((QStringList{main.Design().MakerName, main.Design().TypeName, main.Design().ProductCode}),
              (QStringList{wizard->Designer.Design().MakerName, wizard->Designer.Design().TypeName,
                           wizard->Designer.Design().ProductCode}));
    EXPECT_FALSE(main.Design().ProductCode.isEmpty());
    // The start row and column come back to 0, though the wizard set row 2 and the main design had
    // column 2.
    EXPECT_EQ(main.Design().StartRow, 0);
    EXPECT_EQ(main.Design().StartCol, 0);
    // The main window gets an untitled new design, still modified.
    EXPECT_EQ(QFileInfo(window->Document().DesignFileName).fileName(), "새 디자인.dgn");
    EXPECT_TRUE(main.Modified()) << "closing asks before the new design is lost";
    // The catalogue is asked to locate the new design's maker, type and product code.
    EXPECT_EQ(sheets.Located, (QStringList{main.Design().MakerName, main.Design().TypeName,
                                           main.Design().ProductCode}));
    EXPECT_EQ(window->ClipboardStream, clipboardBefore) << "the objects went on a stream of their own";
}

TEST_F(LabelWizardOK, CancelOrAFailedSaveChangesNothing)
{
    const struct {
        const char* name;
        std::deque<MessageAnswer> answers;
    } cases[] = {
        {"cancel", {MessageAnswer::Cancel}},
        {"yes, save cancelled", {MessageAnswer::Yes}},
    };
    // Cancel, or Yes followed by a cancelled save dialog, leaves the wizard open and the main
    // design as it was: column 2, modified, and no sheet located.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        messages.Answers = c.answers;
        dialogs.Answers.clear();  // the untitled design's save dialog is cancelled
        wizard->btOK->click();
        // value(0) gives an empty string rather than failing if no message was shown.
        EXPECT_EQ(messages.Texts().value(0), kSaveQuestion);
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_EQ(ObjectStream(window->Designer), mainBefore);
        EXPECT_TRUE(window->Designer.Modified());
        EXPECT_EQ(window->Designer.Design().StartCol, 2);
        EXPECT_TRUE(sheets.Located.isEmpty());
    }
}

TEST_F(LabelWizardOK, YesSavesTheMainDesignFirst)
{
    // Yes with a path answered saves the main design there first, so the saved file holds its one
    // object; then the main canvas takes the wizard's design.
    const QString saved = account.root.filePath("home/Documents/before.dgn");
    messages.Answers = {MessageAnswer::Yes};
    dialogs.Answers = {saved};
    wizard->btOK->click();
    EXPECT_FALSE(wizard->isVisible());
    TmcDesign before;
    ASSERT_TRUE(before.LoadDesignFile(saved));
    EXPECT_EQ(before.ObjectCount(), 1);
    EXPECT_EQ(ObjectStream(window->Designer), ObjectStream(wizard->Designer));
}

// The hidden sheet command puts the chosen sheet on the main canvas and
// shows it on the wizard's.
TEST_F(LabelWizardRun, ChangeSheetGoesToTheMainCanvas)
{
    auto wizard = Open(-1);
    Apply(*wizard, "price_tag.dgn");
    QAction* change = wizard->Command("ChangeSheetCmd");
    // The command is hidden but still runs: the catalogue is shown once, and the sheet it gives
    // goes to both canvases.
    EXPECT_FALSE(change->isVisible());
    change->trigger();
    EXPECT_EQ(sheets.Shown, 1);
    EXPECT_EQ(window->Designer.Design().SheetInfo, SampleSheet());
    EXPECT_EQ(wizard->Designer.Design().SheetInfo, SampleSheet());
}

// The wizard run from the main window's command: the entry, the template
// window of the chosen work type, Back to the entry, and the sample taken.
TEST_F(LabelWizardRun, RunFromTheWizardCommand)
{
    // Joins the work-selection dialog to the label wizard, so the main window's new-work command
    // runs through both.
    ConnectLabelWizard(*NewWorkWizard(*window, *account.dm, TfmDM::connKestrin, account.environment.BaseFolder, true),
                       *window, sheets, TfmDM::connKestrin);
    // Each script runs when its named dialog opens modally; the work selection picks row 2 and
    // goes on.
    modals.Scripts["fmSelectWork"] = [](QDialog& dialog) {
        auto* categories = dialog.findChild<QTableView*>("dgTypeName");
        categories->setCurrentIndex(categories->model()->index(2, 0));  // 매장/상품
        dialog.findChild<QPushButton*>("btNext1")->click();
    };
    std::vector<int> workTypes;
    int runs = 0;
    // The first wizard run goes Back to the work selection, and the second applies the price tag
    // and accepts. Each run records the work type it was opened with.
    modals.Scripts["fmLabelWizard"] = [&](QDialog& dialog) {
        auto& wizard = static_cast<TfmLabelWizard&>(dialog);
        workTypes.push_back(account.dm->Link.WizardWorkType);
        if (++runs == 1) {
            wizard.btBack->click();
            return;
        }
        Apply(wizard, "price_tag.dgn");
        wizard.btOK->click();
    };
    window->Command("FileNewWorkCmd")->trigger();
    EXPECT_EQ(modals.Shown, (QStringList{"fmSelectWork", "fmLabelWizard", "fmSelectWork", "fmLabelWizard"}));
    // Row 2 gives work type 3 both times, and the type goes back to -1 once the wizard is done.
    EXPECT_EQ(workTypes, (std::vector<int>{3, 3}));
    EXPECT_EQ(account.dm->Link.WizardWorkType, -1);
    TmcDesign sample;
    ASSERT_TRUE(sample.LoadDesignFile(window->Folders.Template + "price_tag.dgn"));
    // The main canvas holds the price tag's objects and sheet under an untitled caption.
    EXPECT_EQ(window->Designer.GetObjectCount(), sample.ObjectCount());
    EXPECT_EQ(window->Designer.Design().SheetInfo, sample.SheetInfo);
    EXPECT_EQ(window->windowTitle(), window->Document().Caption());
    EXPECT_TRUE(window->windowTitle().contains("새 디자인.dgn"));
}

}  // namespace

namespace {

// QuillNotes's canvas gives every label its own content: the sample goes
// onto the label shown, and saving keeps it.
class LabelWizardInQuillNotes : public LabelWizardRun {
protected:
    void SetUp() override
    {
        // The profile must be set before the base SetUp builds the main window on it.
        account.environment.Profile = &QuillNotesProfile();
        LabelWizardRun::SetUp();
    }
};

TEST_F(LabelWizardInQuillNotes, TheSampleIsSavedWithThePerLabelDesign)
{
    // Starts a fresh design on the main window before the wizard opens.
    window->Document().StartNewDesign();
    auto wizard = Open(-1);
    Apply(*wizard, "member_card.dgn");
    wizard->btOK->click();
    ASSERT_FALSE(wizard->isVisible());
    const int objects = wizard->Designer.GetObjectCount();
    EXPECT_EQ(window->Designer.GetObjectCount(), objects);
    // The untitled design in this edition ends in .dgm.
    EXPECT_EQ(QFileInfo(window->Document().DesignFileName).fileName(), "새 디자인.dgm");

    const QString saved = account.root.filePath("home/Documents/card.dgm");
    // The save dialog answers with a path in the test's home folder.
    dialogs.Answers = {saved};
    ASSERT_TRUE(window->Document().FileSave());
    // Emptying the canvas before loading ensures that the objects counted afterwards come from the
    // saved file, not from what was left behind.
    window->Document().ClearForReplacement();
    ASSERT_EQ(window->Designer.GetObjectCount(), 0);
    ASSERT_TRUE(window->Designer.LoadDesignFile(saved));
    EXPECT_EQ(window->Designer.GetObjectCount(), objects);
    EXPECT_EQ(window->Designer.Design().SheetInfo, wizard->Designer.Design().SheetInfo);
}

}  // namespace
