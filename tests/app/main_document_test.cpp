/*
 * Tests the main window's document commands (new, open, save, save as, close, recent files,
 * dropped files and data-file reconnection) against a real design canvas. The fixture builds the
 * canvas, recent-file lists, a counting sheet catalogue and a data link, then hands references to
 * all of them to one MainDocument. Scripted message boxes answer questions from a queue and record
 * each one shown. Scripted file dialogs likewise take their answers from a queue and record each
 * dialog's name and starting path. Helpers write designs through a second canvas and open them the
 * command-line way, so that no dialog is used.
 */
#include "app/main_document.h"
#include "app/sample_sheet.h"

#include "designer/mc_designer.h"
#include "drawing/mc_label.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A sheet catalogue that counts what the commands asked of it.
class FakeSheets : public SampleSheetSelection {
public:
    // What ShowForNewDesign returns; setting it false acts as cancelling the sheet dialog, which
    // makes FileNew leave the current design alone.
    bool Choose = true;
    // Counts LocateSheet calls: one per opened design and one after a wizard replacement, as the
    // tests below expect.
    int Located = 0;
    bool ShowForNewDesign() override { return Choose; }
    bool LocateSheet(const QString&, const QString&, const QString&) override
    {
        ++Located;
        return true;
    }
};

class MainDocumentTest : public testing::Test {
protected:
    MainDocumentTest()
    {
        // The trailing slash matters because the untitled name is appended straight onto this
        // folder, giving folder/새 디자인.dgn.
        document.DesignFolder = folder.path() + "/";
    }

    // A design file with `count` text strings, written by a canvas of its own.
    QString SavedDesign(const QString& name, int count)
    {
        // A separate canvas, so writing the file never touches the fixture's designer or its
        // modified flag.
        TmcDesigner other;
        ApplySampleSheet(other);
        for (int i = 0; i < count; ++i)
            other.AttachObject(other.CreateObject(otLabel));
        const QString path = folder.filePath(name);
        // Checked here but not returned; callers get the path either way.
        EXPECT_TRUE(other.SaveDesignFile(path));
        return path;
    }

    // Opens a design the way the command line does (no dialog, no question).
    bool Open(const QString& path)
    {
        // With this flag set, FileOpen reads DesignFileName instead of showing the open dialog; it
        // is cleared afterwards so that later FileOpen calls use the dialog again.
        document.OpenFromCommandLine = true;
        document.DesignFileName = path;
        document.FileOpen();
        document.OpenFromCommandLine = false;
        // A failed open leaves another name in place (or none, for a missing file), so comparing
        // names tells success from failure.
        return document.DesignFileName == path;
    }

    // The open design gets a change.
    void Change()
    {
        designer.AttachObject(designer.CreateObject(otLabel));
        // Marked changed explicitly so the save question is asked; the canvas then holds one more
        // object than the file on disk.
        designer.SetModified(true);
    }

    QStringList Questions() const
    {
        QStringList texts;
        for (const ShownMessage& m : messages.Shown)
            texts << m.Text;
        return texts;
    }

    QTemporaryDir folder;
    TmcDesigner designer;
    // Built from the profile's sections, which include the DesignFiles and TemplateFiles lists
    // used below.
    RecentFiles recent{QuillMarkProfile().RecentSections};
    FakeSheets sheets;
    DataLink link;
    // Declared after every object it takes by reference, so those are constructed first and
    // destroyed after it.
    MainDocument document{designer, QuillMarkProfile(), recent, sheets, link};
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
};

// Compared exactly against the first message shown by the commands.
const QString kSaveQuestion = "작업한 디자인을 저장 할까요?";

TEST_F(MainDocumentTest, NewDesignIsUntitledWithoutAQuestion)
{
    designer.SetModified(true);  // a cleared canvas may still count as changed
    document.FileNew();
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(document.DesignFileName, folder.path() + "/새 디자인.dgn");
    EXPECT_TRUE(document.IsUntitled());
    EXPECT_EQ(document.Caption(), "Kestrin Quill Mark 6 [새 디자인.dgn]");
    EXPECT_TRUE(document.ActionState().DesignOpen);
    EXPECT_TRUE(designer.Sheet().Visible());

    sheets.Choose = false;  // the sheet dialog cancelled: nothing changes
    Change();
    document.FileNew();
    // Still one object: a cancelled sheet choice keeps the changed design instead of clearing it.
    EXPECT_EQ(designer.GetObjectCount(), 1);
}

TEST_F(MainDocumentTest, SaveQuestionAnswers)
{
    struct Case {
        const char* name;
        std::vector<MessageAnswer> answers;
        bool blockSave;  // the design's file cannot be written
        bool goesOn;
        bool fileWritten;
    };
    const Case cases[] = {
        {"yes saves and goes on", {MessageAnswer::Yes}, false, true, true},
        {"no goes on without saving", {MessageAnswer::No}, false, true, false},
        {"cancel stops", {MessageAnswer::Cancel}, false, false, false},
        {"a failed save stops", {MessageAnswer::Yes}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file, named after the case, so one case's leftovers cannot
        // affect the next.
        const QString path = SavedDesign(QString("%1.dgn").arg(c.name), 1);
        ASSERT_TRUE(Open(path));
        Change();
        if (c.blockSave) {
            QFile::remove(path);
            QDir().mkpath(path);  // a folder where the file should go
        }
        // Copied into the queue; each question consumes one answer in order.
        messages.Answers.assign(c.answers.begin(), c.answers.end());
        messages.Shown.clear();
        document.FileNew();

        ASSERT_FALSE(messages.Shown.empty());
        EXPECT_EQ(messages.Shown.front().Text, kSaveQuestion);
        EXPECT_EQ(messages.Shown.front().Buttons, MessageButtons::YesNoCancel);
        // Going on means FileNew reached its end and left an untitled design; stopping keeps the
        // old name, the change and both objects.
        EXPECT_EQ(document.IsUntitled(), c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(document.DesignFileName, path);
            EXPECT_TRUE(designer.Modified());
            EXPECT_EQ(designer.GetObjectCount(), 2);
        }
        if (!c.blockSave) {
            TmcDesigner reread;
            ASSERT_TRUE(reread.LoadDesignFile(path));
            // The file holds 2 objects only when Yes saved the change; otherwise it still holds
            // the 1 written by SavedDesign.
            EXPECT_EQ(reread.GetObjectCount(), c.fileWritten ? 2 : 1);
        }
        // Clears the folder made in the blocked case so it does not linger.
        QDir(path).removeRecursively();
    }
}

TEST_F(MainDocumentTest, CancelledSaveAsOfAnUntitledDesignStopsTheCommand)
{
    document.FileNew();
    Change();
    messages.Answers = {MessageAnswer::Yes};  // save, then the save dialog is cancelled
    document.FileClose();
    EXPECT_EQ(dialogs.Shown, QStringList({"sdDesign"}));
    EXPECT_TRUE(document.IsUntitled());
    EXPECT_EQ(designer.GetObjectCount(), 1);
    EXPECT_FALSE(document.FormCloseQuery());  // the window stays open as well
}

TEST_F(MainDocumentTest, SaveAsAsksBeforeOverwritingAndShowsTheDialogAgain)
{
    const QString taken = SavedDesign("taken.dgn", 3);
    const QString other = folder.filePath("other.dgn");
    document.FileNew();
    Change();
    // Dialog answers in order: first the existing file, which is declined at the overwrite
    // question, then a free name.
    dialogs.Answers = {taken, other};
    messages.Answers = {MessageAnswer::No};
    ASSERT_TRUE(document.FileSave());  // untitled: goes to save as

    EXPECT_EQ(dialogs.Shown, QStringList({"sdDesign", "sdDesign"}));
    // Only the overwrite question appears; saving an untitled design does not ask whether to save.
    EXPECT_EQ(Questions(), QStringList({"'taken.dgn' 파일이 이미 존재합니다. 덮어쓰시겠습니까?"}));
    EXPECT_EQ(document.DesignFileName, other);
    EXPECT_FALSE(designer.Modified());
    // Only the name actually written enters the recent list, not the declined one.
    EXPECT_EQ(recent.List("DesignFiles")->Items(), QStringList({other}));
    TmcDesigner untouched;
    ASSERT_TRUE(untouched.LoadDesignFile(taken));
    // Still 3 objects, so declining the overwrite left the existing file as it was.
    EXPECT_EQ(untouched.GetObjectCount(), 3);
}

TEST_F(MainDocumentTest, TheFirstSaveOfAnImportedOldDesignAsksForAName)
{
    const QString old = folder.filePath("old.dgn");
    // An old-format design holding three objects in groups; opening it marks the design as
    // imported.
    ASSERT_TRUE(QFile::copy(QUILL_FIXTURES "/old_designs/groups.dgn", old));
    auto bytes = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray original = bytes(old);
    ASSERT_TRUE(Open(old));
    ASSERT_EQ(designer.GetObjectCount(), 3);
    Change();

    // No dialog answer is queued, so the save dialog counts as cancelled and the original bytes
    // must stay unchanged.
    EXPECT_FALSE(document.FileSave()) << "the save dialog was cancelled";
    EXPECT_EQ(dialogs.Shown, QStringList({"sdDesign"}));
    EXPECT_EQ(dialogs.Starts, QStringList({old})) << "the same name is proposed";
    EXPECT_EQ(bytes(old), original);

    dialogs.Answers = {old};
    // Yes to the overwrite question that follows choosing the same name.
    messages.Answers = {MessageAnswer::Yes};
    ASSERT_TRUE(document.FileSave());
    EXPECT_EQ(Questions(), QStringList({"'old.dgn' 파일이 이미 존재합니다. 덮어쓰시겠습니까?"}));
    EXPECT_FALSE(designer.Modified());
    Change();
    ASSERT_TRUE(document.FileSave());
    // Still two dialogs, so the third save wrote the file directly.
    EXPECT_EQ(dialogs.Shown.size(), 2) << "later saves go straight to the file";

    TmcDesigner reread;
    ASSERT_TRUE(reread.LoadDesignFile(old));
    ASSERT_EQ(reread.GetObjectCount(), designer.GetObjectCount());
    for (int i = 0; i < reread.GetObjectCount(); ++i) {
        EXPECT_EQ(reread.Object(i).ObjectType(), designer.Object(i).ObjectType());
        EXPECT_EQ(reread.Object(i).LeftMM(), designer.Object(i).LeftMM());
        // Only whether each object belongs to a group is compared, not the id value itself.
        EXPECT_EQ(reread.Object(i).GroupId() != 0, designer.Object(i).GroupId() != 0);
    }
    EXPECT_EQ(reread.Design().Groups.Count(), 2);
    EXPECT_EQ(reread.Design().SheetInfo, designer.Design().SheetInfo);
    // Once written in the current format, the file no longer reads as imported.
    EXPECT_FALSE(reread.Design().ImportedOldFile);
}

// An imported 5.0 design keeps its Windows path: asked for again by the
// name after the last backslash, then reconnected as an imported design.
TEST_F(MainDocumentTest, AnImportedDesignsWindowsDataPathIsAskedForByItsName)
{
    const QString old = folder.filePath("linked.dgn");
    ASSERT_TRUE(QFile::copy(QUILL_FIXTURES "/old_designs/linked.dgn", old));
    const QString newPlace = folder.filePath("주소록.mdb");
    // An empty file, just so the chosen path exists.
    QFile(newPlace).open(QIODevice::WriteOnly);
    QStringList reconnected;
    bool imported = false;
    // Records the data kind and file passed for reconnection; the integer argument is ignored.
    document.ReconnectData = [&](const QString& kind, const QString& file, int, bool fromOld) {
        reconnected << kind << file;
        imported = fromOld;
    };
    dialogs.Answers = {newPlace};
    ASSERT_TRUE(Open(old));
    EXPECT_EQ(Questions(), QStringList({"연결된 '주소록.mdb' 파일위치가 변경되어 열 수 없습니다.  자료파일을 다시 선택하세요."}));
    EXPECT_EQ(dialogs.Shown, QStringList({"odData"}));
    // The dialog starts at the design's stored Windows path unchanged, while the message names
    // only the part after the last backslash.
    EXPECT_EQ(dialogs.Starts, QStringList({"C:\\자료\\주소록.mdb"}));
    EXPECT_EQ(reconnected, QStringList({"일반자료", newPlace}));
    EXPECT_TRUE(imported);
}

TEST_F(MainDocumentTest, OpenFromTheDialogNamesTheDesignAndFillsTheRightList)
{
    const QString design = SavedDesign("a.dgn", 2);
    const QString tmpl = SavedDesign("b.dgt", 1);
    // One answer for each of the two FileOpen calls below.
    dialogs.Answers = {design, tmpl};
    document.FileOpen();
    EXPECT_EQ(document.DesignFileName, design);
    EXPECT_EQ(designer.GetObjectCount(), 2);
    EXPECT_FALSE(designer.Modified());
    document.FileOpen();
    EXPECT_EQ(document.DesignFileName, tmpl);
    // The extension picks the list: .dgn goes to DesignFiles and .dgt to TemplateFiles.
    EXPECT_EQ(recent.List("DesignFiles")->Items(), QStringList({design}));
    EXPECT_EQ(recent.List("TemplateFiles")->Items(), QStringList({tmpl}));
    EXPECT_EQ(sheets.Located, 2);
    EXPECT_EQ(dialogs.Shown, QStringList({"odDesign", "odDesign"}));
}

TEST_F(MainDocumentTest, FailedOpenLeavesTheDesignAsItWas)
{
    const QString good = SavedDesign("good.dgn", 1);
    const QString broken = folder.filePath("broken.dgn");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a design at all");
    file.close();
    // Listed as recent so MRUDesignClick treats it as known and tries to open it.
    recent.List("DesignFiles")->Add(broken);
    ASSERT_TRUE(Open(good));
    Change();

    // No answers the save question; the open then fails on the broken file.
    messages.Answers = {MessageAnswer::No};
    document.MRUDesignClick(broken);
    EXPECT_EQ(document.DesignFileName, good);
    EXPECT_TRUE(designer.Modified());
    EXPECT_EQ(designer.GetObjectCount(), 2);
    // Checked with contains because the save question is shown before the error.
    EXPECT_TRUE(Questions().contains("디자인 파일을 여는중 에러가 발생했습니다."));

    messages.Answers = {MessageAnswer::No};
    dialogs.Answers = {broken};
    document.FileOpen();
    EXPECT_EQ(document.DesignFileName, good);
    EXPECT_EQ(designer.GetObjectCount(), 2);
}

TEST_F(MainDocumentTest, TheDesignsWatchersHearOfEachOpenOnceAndOfAFailedOneNever)
{
    const QString good = SavedDesign("good.dgn", 1);
    const QString broken = folder.filePath("broken.dgn");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts the way a design file does but stops after a few bytes, so loading fails part-way
    // through.
    file.write(QByteArray("Kestrin Quill Mark 6 Design File") + QByteArray(14, ' ') + "\r\n\xdc\x00\x01");
    file.close();
    int loads = 0, replaced = 0;
    QObject::connect(&designer, &TmcDesigner::AfterLoadFromFile, [&] { ++loads; });
    QObject::connect(&designer.Design(), &TmcDesign::Replaced, [&] { ++replaced; });

    ASSERT_TRUE(Open(good));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(replaced, 1);

    // Link values set before the failed open, to show that the failed open leaves them untouched.
    link.DataKind = "DM_DATA";
    link.DataFileName = folder.filePath("회원.mdb");
    Change();
    messages.Answers = {MessageAnswer::No};
    dialogs.Answers = {broken};
    document.FileOpen();
    EXPECT_EQ(loads, 1) << "a file cut short tells nobody";
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(document.DesignFileName, good);
    EXPECT_TRUE(designer.Modified());
    EXPECT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(link.DataKind, "DM_DATA");
    EXPECT_EQ(link.DataFileName, folder.filePath("회원.mdb"));
}

TEST_F(MainDocumentTest, ReplacedContentKeepsOrDropsTheNameByWhoReplacedIt)
{
    struct Case {
        TDesignReplacer replacer;
        bool named;
        bool untitledAfter;
        int located;
    };
    const Case cases[] = {
        {TDesignReplacer::FieldPlacement, true, false, 0},
        {TDesignReplacer::FieldPlacement, false, true, 0},
        {TDesignReplacer::Wizard, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.replacer));
        // An empty name stands for an untitled design before the replacement.
        document.DesignFileName = c.named ? folder.filePath("named.dgn") : QString();
        sheets.Located = 0;
        document.AfterDesignReplaced(c.replacer);
        EXPECT_EQ(document.IsUntitled(), c.untitledAfter);
        // Only a wizard replacement locates the sheet again; placing fields never does.
        EXPECT_EQ(sheets.Located, c.located);
    }
}

TEST_F(MainDocumentTest, MissingRecentEntryIsRemoved)
{
    const QString gone = folder.filePath("gone.dgt");
    // Listed but never created, so the click finds no file.
    recent.List("TemplateFiles")->Add(gone);
    document.MRUDesignClick(gone);
    EXPECT_EQ(Questions(), QStringList({"해당 디자인 파일을 찾을 수 없습니다."}));
    EXPECT_EQ(messages.Shown.front().Caption, "안내");
    // The missing entry is dropped from the list that held it.
    EXPECT_TRUE(recent.List("TemplateFiles")->Items().isEmpty());
}

TEST_F(MainDocumentTest, CommandLineOpensWithoutADialog)
{
    const QString design = SavedDesign("start.dgn", 1);
    document.OpenFromCommandLine = true;
    document.DesignFileName = design;
    document.FileOpen();
    EXPECT_EQ(document.DesignFileName, design);
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    // A second document sharing the same canvas, lists and link, so its failed open also affects
    // the canvas opened above.
    MainDocument missing{designer, QuillMarkProfile(), recent, sheets, link};
    missing.OpenFromCommandLine = true;
    missing.DesignFileName = folder.filePath("nowhere.dgn");
    missing.FileOpen();
    EXPECT_TRUE(missing.DesignFileName.isEmpty());
    // The canvas is left empty, even though it held start.dgn's object before.
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST_F(MainDocumentTest, ClosingAndExitFollowTheAnswer)
{
    const QString design = SavedDesign("c.dgn", 1);
    ASSERT_TRUE(Open(design));
    EXPECT_TRUE(document.FormCloseQuery());  // unchanged: no question
    Change();
    // Answers consumed in order: Cancel by the first close query, No by the second, Cancel by
    // FileClose.
    messages.Answers = {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_FALSE(document.FormCloseQuery());
    EXPECT_TRUE(document.FormCloseQuery());
    // Cancelled, so the name and the design stay.
    document.FileClose();
    EXPECT_EQ(document.DesignFileName, design);
    messages.Answers = {MessageAnswer::No};
    document.FileClose();
    EXPECT_TRUE(document.DesignFileName.isEmpty());
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_FALSE(document.ActionState().DesignOpen);
    EXPECT_EQ(document.Caption(), "Kestrin Quill Mark 6");
}

TEST_F(MainDocumentTest, DroppedFilesByKind)
{
    QStringList inserted;
    document.InsertImageFile = [&](const QString& name, QPoint) { inserted << name; };
    // With no design open, the drop is refused with a message instead of being inserted.
    document.DesignerDropFiles("/p/photo.gif");
    EXPECT_EQ(Questions(), QStringList({"작업중인 디자인이 없습니다.  먼저 용지를 선택하세요."}));

    document.FileNew();
    document.DesignerDropFiles("/p/photo.jpeg");  // kind "JPE": nothing
    document.DesignerDropFiles("/p/photo.gif");
    // A text file is neither a picture nor a design, so nothing happens.
    document.DesignerDropFiles("/p/notes.txt");
    EXPECT_EQ(inserted, QStringList({"/p/photo.gif"}));

    const QString design = SavedDesign("dropped.dgn", 2);
    // A dropped design file is opened and added to the recent list.
    document.DesignerDropFiles(design);
    EXPECT_EQ(document.DesignFileName, design);
    EXPECT_EQ(recent.List("DesignFiles")->Items(), QStringList({design}));
}

TEST_F(MainDocumentTest, ADroppedFileThatIsNoPictureIsRefusedWithItsReason)
{
    document.FileNew();
    messages.Shown.clear();
    // The real canvas: the file is named like a picture but holds none.
    document.InsertImageFile = [&](const QString& name, QPoint at) {
        designer.InsertImageFile(name, 1, at.x(), at.y(), -1, -1);
    };
    const QString fake = folder.filePath("fake.bmp");
    QFile file(fake);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a bitmap");
    file.close();
    document.DesignerDropFiles(fake, QPoint(20, 30));
    ASSERT_EQ(messages.Shown.size(), 1u);
    // A single error box naming the file; no object is added.
    EXPECT_EQ(messages.Shown.front().Caption, kCaptionError);
    EXPECT_TRUE(messages.Shown.front().Text.contains(QStringLiteral("fake.bmp")));
    EXPECT_EQ(designer.GetObjectCount(), 0);

    document.DesignerDropFiles(QStringLiteral(QUILL_FIXTURES "/pictures/halves.gif"), QPoint(20, 30));
    ASSERT_EQ(designer.GetObjectCount(), 1);
    // Placed with its top-left corner at the drop point.
    EXPECT_EQ(designer.Object(0).BoundsRect().topLeft(), QPoint(20, 30)) << "at the drop point";
}

// Design files written here keep no data file while no member table is
// open, so the canvas's link is set as a loaded file would leave it.
TEST_F(MainDocumentTest, MovedDataFileIsAskedForOnceAndMarksTheDesignChanged)
{
    const QString newPlace = folder.filePath("주소록.mdb");
    QFile(newPlace).open(QIODevice::WriteOnly);
    QStringList reconnected;
    document.ReconnectData = [&](const QString& kind, const QString& file, int, bool) { reconnected << kind << file; };
    // Sets the canvas as a loaded file would leave it, then runs the after-load handler.
    const auto loaded = [&] {
        designer.Design().LinkedDataKind = "DM_ADDRESS";
        designer.Design().LinkedDataFile = folder.filePath("old/주소록.mdb");
        // Filter mode 2 is read back as MemberRange::Group on the link below.
        designer.Design().LinkedFilterMode = 2;
        designer.SetModified(false);
        document.DesignerAfterLoadFromFile();
    };

    // The dialog's answer for the moved file; the second call finds the queue empty, which counts
    // as cancelling.
    dialogs.Answers = {newPlace};
    loaded();
    EXPECT_EQ(dialogs.Shown, QStringList({"odAddress"}));
    EXPECT_TRUE(Questions().first().startsWith("연결된 '주소록.mdb' 파일위치가 변경되어"));
    EXPECT_EQ(reconnected, QStringList({"DM_ADDRESS", newPlace}));
    EXPECT_EQ(link.DataFileName, newPlace);
    EXPECT_EQ(link.DataRangeMode, MemberRange::Group);
    // Choosing a new place changes the design, so it is marked modified.
    EXPECT_TRUE(designer.Modified());

    // Cancelling the choice leaves the design without its data.
    reconnected.clear();
    loaded();
    EXPECT_TRUE(reconnected.isEmpty());
    // A cancelled choice leaves the design unmodified and calls no reconnection.
    EXPECT_FALSE(designer.Modified());

    // A data file where the design says: connected, nothing changed.
    designer.Design().LinkedDataKind = "DM_DATA";
    designer.Design().LinkedDataFile = newPlace;
    // The file exists where the design says, so it reconnects without a dialog and without marking
    // a change.
    document.DesignerAfterLoadFromFile();
    EXPECT_EQ(reconnected, QStringList({"DM_DATA", newPlace}));
    EXPECT_FALSE(designer.Modified());
}

}  // namespace
