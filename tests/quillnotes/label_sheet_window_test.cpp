#include "tests/quillnotes/notes_account.h"

#include "tests/app/catalogue_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "app/main_document.h"
#include "app/print_commands.h"
#include "app/position_palette.h"
#include "app/sample_sheet.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_selection_proxy.h"
#include "drawing/mc_custom_label.h"
#include "drawing/mc_label.h"
#include "quillnotes/edition_parts.h"
#include "quillnotes/label_sheet_upkeep.h"
#include "quillnotes/preview_label_window.h"
#include "quillnotes/pv_label.h"
#include "quillnotes/tip_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// QuillNotes's main window with its label-sheet window beside the canvas,
// as the program builds them.

namespace {

struct NotesWindow {
    explicit NotesWindow(NotesAccount& account, SheetSelection& sheets)
        : main(account.environment, sheets, *account.dm)
    {
        AddQuillNotesParts(main, [] { return false; });
        labels = &AddLabelSheetWindow(main);
        QObject::connect(labels->PreviewLabel(), &TmcPvLabel::AfterLabelChange,
                         [this](int label) { changes.push_back(label); });
    }
    void Show()
    {
        main.resize(1024, 720);
        main.show();
        main.FormShow();
        QCoreApplication::processEvents();
    }
    TmcPvLabel& View() const { return *labels->PreviewLabel(); }
    TmcDesign& Design() { return main.Designer.Design(); }
    void Draw(int position)
    {
        View().SelectLabel(position);
        main.Designer.AttachObject(main.Designer.CreateObject(otRect)).SetObjectBounds(position, 2, 10, 5);
        main.Designer.StoreCurrentLabel();
    }

    TfmMain main;
    TfmPreviewLabel* labels = nullptr;
    std::vector<int> changes;
};

}  // namespace

// First start without a default sheet: OK in the sheet dialog gives a
// per-label design with the edit tool on, and the label-sheet window shows
// its sheet at the canvas's top-right corner.
TEST(LabelSheetWindow, FirstStartShowsTheChosenSheetAtTheCanvasCorner)
{
    TestCatalogue catalogue;
    catalogue.OpenShipped();
    ScriptedMessages messages;
    ScriptedModals modals;
    NotesAccount account;
    SheetSelectionProxy sheets;
    NotesWindow window(account, sheets);
    auto* dialog = new TfmSelectSheet(TestCatalogue::Connection, catalogue.BaseFolder(), &window.main.Designer,
                                      &window.main);
    sheets.SetTarget(dialog);
    modals.Scripts["fmSelectSheet"] = [dialog](QDialog&) {
        dialog->LocateSheet("Kestrin", "원형 라벨", "KS-R24");
        dialog->findChild<QPushButton*>("btnOK")->click();
    };
    QAction* command = window.main.Command("ShowPvLabelWindowCmd");
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(window.labels->close()) << "no closing before the first showing";

    window.Show();
    EXPECT_EQ(modals.Shown, QStringList{"fmSelectSheet"});
    EXPECT_EQ(window.main.windowTitle(), "Kestrin Quill Notes [새 디자인.dgm]");
    EXPECT_EQ(window.Design().DocumentMode, TDocumentMode::PerLabel);
    EXPECT_EQ(window.Design().ForcedMode, TDocumentMode::PerLabel);
    EXPECT_TRUE(window.Design().ThumbnailsEnabled);
    EXPECT_TRUE(window.main.Command("MCNoSelectCmd")->isChecked());

    EXPECT_TRUE(window.labels->isVisible());
    EXPECT_TRUE(command->isEnabled() && command->isChecked());
    EXPECT_EQ(window.labels->windowTitle(), "라벨용지 [A4, KS-R24]");
    EXPECT_TRUE(window.View().AcceptLabelChange());
    EXPECT_EQ(window.View().LabelCount(), 24);
    EXPECT_EQ(window.changes.back(), 1);
    // The thumbnails fit the whole A4 sheet into the 258 x 365 view.
    EXPECT_EQ(window.main.Designer.Thumbnails().Scale, 255 / 210.0L);
    // Never placed (-999, -999), both it and the position palette find the
    // canvas's top-right corner: the palette takes it, and this window lies
    // to the palette's left, both whole over the canvas.
    const TfmPosition& palette = window.main.Position();
    const QRect canvas = palette.CanvasRect();
    ASSERT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.pos(), QPoint(canvas.x() + canvas.width() - palette.width() - 5, canvas.y()));
    EXPECT_EQ(window.labels->pos(),
              QPoint(palette.frameGeometry().left() - 5 - window.labels->width(), canvas.y()));
    EXPECT_FALSE(window.labels->frameGeometry().intersects(palette.frameGeometry()));
    EXPECT_TRUE(canvas.contains(window.labels->frameGeometry())) << "the canvas's width is 1024 less its rulers";
}

// The window follows the design through new, save, close, open and a
// design another window made; saving keeps the caption; thumbnails come
// with an opened or a replaced design.
TEST(LabelSheetWindow, FollowsNewSaveCloseAndOpen)
{
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();  // the sample sheet, chosen at once
    MainDocument& document = window.main.Document();
    const QString named = "라벨용지 [A4, QS-2010]";
    ASSERT_EQ(window.labels->windowTitle(), named);
    // The caption strip, the 365-pixel sheet and the button row; never room
    // for the sheet and the blank picture at once.
    const QSize size = window.labels->size();
    EXPECT_LT(size.height(), 450);

    window.Draw(1);
    window.Draw(3);
    const QString file = account.root.filePath("home/Documents/two.dgm");
    dialogs.Answers = {file};
    window.changes.clear();
    ASSERT_TRUE(document.FileSaveAs());
    EXPECT_EQ(window.changes, std::vector<int>{3}) << "saving syncs the sheet";

    const struct {
        const char* Step;
        std::function<void()> Run;
        QString Caption;
        bool Accepts;
        int Change;
        std::vector<int> Thumbnails;
    } steps[] = {
        {"close", [&] { document.FileClose(); }, "라벨용지", false, -1, {}},
        {"open",
         [&] {
             dialogs.Answers = {file};
             document.FileOpen();
             EXPECT_FALSE(window.main.Designer.Modified()) << "drawing the thumbnails changes nothing";
         },
         named, true, 1, {1, 3}},
        {"new", [&] { document.FileNew(); }, named, true, 1, {}},
        {"replaced by another window",
         [&] {
             document.ClearForReplacement();
             ApplySampleSheet(window.main.Designer);
             window.main.Designer.AttachObject(window.main.Designer.CreateObject(otRect)).SetObjectBounds(2, 2, 10, 5);
             document.AfterDesignReplaced(TDesignReplacer::Wizard);
         },
         named, true, 1, {1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        window.changes.clear();
        step.Run();
        EXPECT_EQ(window.labels->windowTitle(), step.Caption);
        EXPECT_EQ(window.View().AcceptLabelChange(), step.Accepts);
        ASSERT_FALSE(window.changes.empty());
        EXPECT_EQ(window.changes.back(), step.Change);
        EXPECT_EQ(window.View().LabelCount(), step.Accepts ? 10 : 0);
        // The blank picture takes the sheet's place, at the same size.
        EXPECT_EQ(window.View().isVisible(), step.Accepts);
        EXPECT_EQ(window.labels->size(), size);
        std::vector<int> shown;
        for (int position = 1; position <= 10; ++position)
            if (window.Design().HasContent(position) && !window.main.Designer.Thumbnails().Image(position).isNull())
                shown.push_back(position);
        EXPECT_EQ(shown, step.Thumbnails);
    }
}

// QuillMark's design opens as a per-label design whose objects are label
// 1's, shown on the sheet; saving writes the ".dgm" beside the untouched
// ".dgn" with one block for label 1.
TEST(LabelSheetWindow, QuillMarkDesignBecomesLabelOne)
{
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    NotesAccount account;
    const QString folder = account.root.filePath("home/Documents/");
    QDir().mkpath(folder);
    const QString dgn = folder + "foo.dgn";
    {
        TmcDesigner quillMark;
        ApplySampleSheet(quillMark);
        for (int left : {2, 20})
            quillMark.AttachObject(quillMark.CreateObject(otRect)).SetObjectBounds(left, 2, 10, 5);
        ASSERT_TRUE(quillMark.SaveDesignFile(dgn));
    }
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes(dgn);
    NotesWindow window(account, account.sheets);
    window.Show();
    dialogs.Answers = {dgn};
    window.main.Document().FileOpen();
    EXPECT_EQ(window.main.windowTitle(), "Kestrin Quill Notes [foo.dgm]");
    EXPECT_TRUE(window.main.Designer.Modified());
    EXPECT_EQ(window.labels->windowTitle(), "라벨용지 [A4, QS-2010]");
    std::vector<int> flagged;
    for (int position = 0; position <= 10; ++position)
        if (window.Design().HasContent(position))
            flagged.push_back(position);
    EXPECT_EQ(flagged, std::vector<int>{1});
    EXPECT_FALSE(window.main.Designer.Thumbnails().Image(1).isNull());

    ASSERT_TRUE(window.main.Document().FileSave());
    EXPECT_EQ(bytes(dgn), before);
    const QByteArray saved = bytes(folder + "foo.dgm");
    ASSERT_GT(saved.size(), 50);
    EXPECT_EQ(saved.at(50), 2) << "document mode";
    EXPECT_EQ(window.main.Recent.List("DesignFiles")->Items().value(0), folder + "foo.dgm");
    QTemporaryDir temp;
    TmcDesigner reopened;
    reopened.TempFolder = temp.path();
    reopened.Design().ForcedMode = TDocumentMode::PerLabel;
    ASSERT_TRUE(reopened.LoadDesignFile(folder + "foo.dgm"));
    EXPECT_TRUE(reopened.Design().HasContent(1));
    EXPECT_FALSE(reopened.Design().HasContent(0));
    EXPECT_EQ(reopened.GetObjectCount(), 2);
}

// A save that does not fit, past a file-size limit as on a nearly full disk,
// through QuillNotes's own commands: save (Ctrl+S), save as a template and
// save the selection as a clip file. A per-label file fails at its shown
// label's temporary file when that does not fit, else at the file itself;
// either way an error box names the file and the limit, the design stays
// modified with its save command enabled, and the file is the one saved
// before, whole, with nothing beside it or beside the labels' files.
TEST(LabelSheetWindow, ASaveThatDoesNotFitIsToldAndTheDesignStaysModified)
{
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    TmcDesigner& designer = window.main.Designer;
    const auto text = [](int count) {
        QString made;
        for (int i = 0; i < count; ++i)
            made += QChar(u'a' + i % 26);
        return made;
    };
    const auto bytesOf = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const auto entriesOf = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const auto shownText = [&]() -> TMCLabel& { return dynamic_cast<TMCLabel&>(designer.Object(0)); };
    // The texts a file holds, as QuillNotes reads it.
    const auto textsOf = [](const QString& file, bool clipFile) {
        QTemporaryDir store;
        TmcDesigner reader;
        reader.TempFolder = store.path();
        reader.Design().ForcedMode = TDocumentMode::PerLabel;
        if (clipFile)
            return reader.LoadClipFile(file, false) ? dynamic_cast<TMCLabel&>(reader.Object(0)).Caption() : QString();
        if (!reader.LoadDesignFile(file))
            return QString();
        QStringList texts;
        for (int position = 0; position <= 10; ++position) {
            if (!reader.Design().HasContent(position))
                continue;
            const std::unique_ptr<TmcDesign> objects = reader.LoadLabelObjects(position, false);
            for (const auto& object : objects->Objects)
                texts << QString::number(position) + u':' + dynamic_cast<const TMCLabel&>(*object).Caption();
        }
        return texts.join(u'|');
    };
    const QString asked = QStringLiteral("'서식.dgt' 파일이 이미 존재합니다. 덮어쓰시겠습니까?");
    const struct {
        const char* command;
        const char* file;
        int characters;
        qint64 limit;
        bool split;         // the text halved on labels 1 and 3
        bool failsAtLabel;  // at label 1's temporary file
        bool asks;          // whether to write over the file
    } rows[] = {
        {"FileSaveCmd", "큰 라벨.dgm", 10'000, 8'192, false, true, false},
        {"FileSaveCmd", "큰 라벨.dgm", 20'000, 16'384, false, true, false},
        {"FileSaveCmd", "큰 라벨.dgm", 10'000, 8'192, true, false, false},
        {"FileSaveCmd", "큰 라벨.dgm", 20'000, 16'384, true, false, false},
        {"FileSaveAsCmd", "서식.dgt", 10'000, 8'192, false, true, true},
        {"FileSaveAsCmd", "서식.dgt", 20'000, 16'384, true, false, true},
        {"EditClipToFile", "글.clp", 10'000, 8'192, false, false, false},
        {"EditClipToFile", "글.clp", 20'000, 16'384, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.command << ", " << row.characters << " characters, limit " << row.limit
                                        << (row.split ? ", halved" : ""));
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromUtf8(row.file));
        const bool clip = qstrcmp(row.command, "EditClipToFile") == 0;
        // The file as saved before: label 1's short text, or that text as
        // a clip file.
        window.main.Document().StartNewDesign();
        window.View().SelectLabel(1);
        ASSERT_NE(designer.CreateObjectAt(otLabel, QRect(20, 150, 100, 15), true), nullptr);
        shownText().SetCaption(QStringLiteral("옛 글"));
        dialogs.Answers = {clip ? folder.filePath(QStringLiteral("디자인.dgm")) : file};
        ASSERT_TRUE(window.main.Document().FileSaveAs());
        if (clip) {
            designer.ClearSelection();
            designer.SelectObject(shownText());
            dialogs.Answers = {file};
            window.main.Command("EditClipToFile")->trigger();
        }
        ASSERT_TRUE(messages.Shown.empty()) << messages.Texts().join(u'\n').toStdString();
        const QByteArray before = bytesOf(file);
        const QString textsBefore = textsOf(file, clip);
        ASSERT_TRUE(textsBefore.contains(QStringLiteral("옛 글"))) << textsBefore.toStdString();
        // Then the text grows, on label 1 or over labels 1 and 3.
        const QString grown = text(row.characters);
        if (row.split) {
            window.View().SelectLabel(3);
            designer.CreateObjectAt(otLabel, QRect(20, 150, 100, 15), true);
            shownText().SetCaption(grown.mid(grown.size() / 2));
            window.View().SelectLabel(1);
        }
        shownText().SetCaption(row.split ? grown.left(grown.size() / 2) : grown);
        if (clip) {
            designer.ClearSelection();
            designer.SelectObject(shownText());
        }
        designer.SetModified(true);
        ASSERT_TRUE(window.main.Command("FileSaveCmd")->isEnabled());
        ASSERT_TRUE(NamedCommand(window.main, row.command)->isEnabled());
        const QStringList besideBefore = entriesOf(folder.path());
        const QStringList storeBefore = entriesOf(designer.TempFolder);
        const QByteArray labelBefore = bytesOf(designer.LabelFileName(1));
        dialogs.Answers = {file};
        messages.Answers = {MessageAnswer::Yes};
        const QString designName = window.main.Document().DesignFileName;

        const ChildResult result = RunInChild({.FileSize = row.limit, .ReadOnlyFolder = {}}, [&] {
            NamedCommand(window.main, row.command)->trigger();
            QStringList told;
            for (const ShownMessage& shown : messages.Shown)
                told << shown.Caption + u'|' + shown.Text;
            return told.join(u'\n') + QStringLiteral("\nmodified %1, save %2, named %3")
                                          .arg(designer.Modified())
                                          .arg(window.main.Command("FileSaveCmd")->isEnabled())
                                          .arg(window.main.Document().DesignFileName);
        });

        ASSERT_TRUE(result.Finished);
        const QString limit = QStringLiteral("파일 크기 제한을 넘었습니다.");
        QStringList expected;
        if (row.asks)
            expected << kCaptionQuestion + u'|' + asked;
        expected << kCaptionError + u'|' +
                        (row.failsAtLabel
                             ? QStringLiteral("'%1' 파일을 저장하지 못했습니다.\n라벨의 내용을 임시 파일에 쓰지 "
                                              "못했습니다.\n'%2' 파일을 저장하지 못했습니다. %3")
                                   .arg(file, designer.LabelFileName(1), limit)
                             : QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(file, limit));
        expected << QStringLiteral("modified 1, save 1, named %1").arg(designName);
        EXPECT_EQ(result.Text, expected.join(u'\n'));
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(textsOf(file, clip), textsBefore);
        EXPECT_EQ(entriesOf(folder.path()), besideBefore);
        EXPECT_EQ(entriesOf(designer.TempFolder), storeBefore);
        if (row.failsAtLabel) {
            EXPECT_EQ(bytesOf(designer.LabelFileName(1)), labelBefore) << "label 1's file as it was";
        }
        designer.SetModified(false);
    }
}

// The label-sheet window floats over the main window as the position
// palette does: a tool window of the main window, never one that stays on
// top of every window, which a window manager would keep above the boxes
// and dialogs too, over their text and buttons. Those, real here, belong to
// the main window or to the label-sheet window itself, so the window
// manager stacks them above both.
TEST(LabelSheetWindow, BoxesAndDialogsBelongAboveIt)
{
    ScriptedDialogs dialogs;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    window.Draw(1);
    QWindow* main = window.main.windowHandle();
    QWindow* labels = window.labels->windowHandle();
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(window.labels->windowType(), Qt::Tool);
    EXPECT_FALSE(window.labels->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(labels->transientParent(), main);

    const QString damaged = account.root.filePath(QStringLiteral("damaged.dgm"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, '\x7f'));
    file.close();
    const struct {
        const char* what;
        std::function<void()> open;
        QWindow* owner;
        const char* caption;
    } cases[] = {
        {"an error box over the main window", [&] { window.main.Document().MRUDesignClick(damaged); }, main, "오류"},
        {"the print range dialog", [&] { window.main.Command("FilePrintRangeCmd")->trigger(); }, main,
         "인쇄 범위 설정"},
        {"a question over the label-sheet window",
         [&] {
             window.View().ContextPosition = 1;
             window.View().DeleteLabel();
         },
         labels, "질의"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each box or dialog that comes up: its caption, the window it
        // belongs to and whether it stays on top; then it is closed.
        QStringList shown;
        QPointer<QWidget> seen;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == seen || modal->windowHandle() == nullptr)
                return;
            seen = modal;
            EXPECT_EQ(modal->windowHandle()->transientParent(), c.owner) << modal->windowTitle().toStdString();
            EXPECT_FALSE(modal->windowFlags() & Qt::WindowStaysOnTopHint);
            shown << modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        look.start(10);
        c.open();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.caption))) << shown.join(u',').toStdString();
    }
    EXPECT_TRUE(window.Design().HasContent(1)) << "the question was not answered yes";
}

// The shown label's own file does not fit its temporary folder (a file-size
// limit, as on a full disk): a click on another label tells why in an error
// box captioned as every other, once, and the shown label stays shown.
TEST(LabelSheetWindow, ALabelThatCannotBeStoredStaysShown)
{
    ScriptedMessages messages;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    TmcDesigner& designer = window.main.Designer;
    window.View().SelectLabel(1);
    ASSERT_NE(designer.CreateObjectAt(otLabel, QRect(20, 150, 100, 15), true), nullptr);
    dynamic_cast<TMCLabel&>(designer.Object(0)).SetCaption(QString(10'000, u'a'));
    const QPoint second = window.View().Geometry().Cells.at(1).center();

    const ChildResult result = RunInChild({.FileSize = 8'192, .ReadOnlyFolder = {}}, [&] {
        QTest::mouseClick(&window.View(), Qt::LeftButton, {}, second);
        QStringList told;
        for (const ShownMessage& shown : messages.Shown)
            told << shown.Caption + u'|' + shown.Text;
        return told.join(u'\n') + QStringLiteral("\nshown %1").arg(window.Design().CurrentLabel);
    });

    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.Text, kCaptionError + u'|' +
                               QStringLiteral("'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.")
                                   .arg(designer.LabelFileName(1)) +
                               QStringLiteral("\nshown 1"));
}

// The shipped tips tell only what QuillNotes does: every control a tip
// names in quotes is one the program shows (on the label-sheet window, its
// label menu or the print range), and none promises the common "master"
// objects, which QuillNotes offers no way to choose or to leave out.
TEST(LabelSheetWindow, TheShippedTipsNameOnlyWhatTheProgramShows)
{
    ScriptedMessages messages;
    ScriptedModals modals;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    ASSERT_TRUE(window.labels->isVisible());

    QStringList shown;
    const auto addShown = [&shown](const QWidget& parent) {
        for (const QAbstractButton* button : parent.findChildren<QAbstractButton*>())
            if (button->isVisible())
                shown << button->text();
    };
    addShown(*window.labels);
    for (const QMenu* menu : window.View().findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            shown << action->text();
    modals.Scripts["fmPrintRange"] = [&](QDialog& dialog) { addShown(dialog); };
    window.main.Printing().FilePrintRange();
    ASSERT_EQ(modals.Shown, QStringList{"fmPrintRange"});
    EXPECT_TRUE(shown.contains("전체 붙여넣기") && shown.contains("용지단위")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("모든라벨에 마스터 출력"));

    const TipFile tips(QStringLiteral(QUILL_BIN_DIR "/QuillNotes.tip"));
    const QString home = QStringLiteral("https://www.kestrin.example/");
    int quoted = 0;
    for (int number = 1;; ++number) {
        const TipShown tip = tips.Load(number, 0, home);
        if (tip.Number != number)
            break;
        SCOPED_TRACE(tip.Title.toStdString());
        EXPECT_FALSE(tip.Title.contains(QStringLiteral("마스터")) || tip.Text.contains(QStringLiteral("마스터")));
        const QRegularExpression names(QStringLiteral("'([^']+)'"));
        for (const QRegularExpressionMatch& name : names.globalMatch(tip.Text)) {
            ++quoted;
            EXPECT_TRUE(shown.contains(name.captured(1))) << name.captured(1).toStdString();
        }
    }
    EXPECT_GT(quoted, 0) << "the tips name controls in quotes";
}

// A format command on the shown label draws its thumbnail again.
TEST(LabelSheetWindow, FormatCommandsRedrawTheCurrentThumbnail)
{
    ScriptedMessages messages;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    TmcDesigner& designer = window.main.Designer;
    auto& text = dynamic_cast<TMCCustomLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    text.SetCaption(QStringLiteral("가나다라"));
    text.SetObjectBounds(2, 2, 80, 20);
    designer.StoreCurrentLabel();
    designer.SelectAll();
    const QImage before = designer.Thumbnails().Image(1);
    ASSERT_FALSE(before.isNull());
    window.main.Command("AlignmentRightCmd")->trigger();
    EXPECT_NE(designer.Thumbnails().Image(1), before);
}

// Turning the sheet draws every label's thumbnail again, as the label now
// lies on the portrait sheet.
TEST(LabelSheetWindow, LandscapeRedrawsEveryThumbnail)
{
    ScriptedMessages messages;
    NotesAccount account;
    NotesWindow window(account, account.sheets);
    window.Show();
    window.Draw(3);
    window.Draw(1);
    const QImage first = window.main.Designer.Thumbnails().Image(1);
    const QImage third = window.main.Designer.Thumbnails().Image(3);
    ASSERT_FALSE(third.isNull());
    window.main.Command("mnLandscape")->trigger();
    ASSERT_EQ(window.main.Designer.Landscape(), 1);
    EXPECT_NE(window.main.Designer.Thumbnails().Image(1), first);
    EXPECT_NE(window.main.Designer.Thumbnails().Image(3), third);
    EXPECT_EQ(window.main.Designer.Thumbnails().Image(3).size(), third.size()) << "as wide as the portrait label";
}

// The view command closes and shows the window; closing the main window
// stores the command's own check mark and the window's place. Stored as
// off, the window still shows after the start, ticked, and off is stored
// again unless the command is used.
TEST(LabelSheetWindow, ViewCommandAndClosingStoreTheirValues)
{
    const struct {
        bool Stored;
        int Toggles;
        bool Shown;
        int Written;
    } cases[] = {
        {true, 0, true, 1}, {true, 1, false, 0}, {false, 0, true, 0}, {false, 1, true, 1}, {false, 2, false, 0},
        {true, -1, false, 0},  // closed by its own button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Stored << " toggled " << c.Toggles);
        ScriptedMessages messages;
        NotesAccount account;
        {
            platform::SettingsKey key(account.environment.SettingsPath);
            key.SetValue("ShowPvLabelWindow", c.Stored ? 1 : 0);
            key.SetValue("PvLabelWindowLeft", 40);
            key.SetValue("PvLabelWindowTop", 60);
            ASSERT_TRUE(key.Flush());
        }
        NotesWindow window(account, account.sheets);
        window.Show();
        QAction* command = window.main.Command("ShowPvLabelWindowCmd");
        EXPECT_TRUE(window.labels->isVisible());
        EXPECT_TRUE(command->isChecked());
        EXPECT_EQ(window.labels->pos(), QPoint(40, 60)) << "a place on the screen is kept";
        for (int i = 0; i < c.Toggles; ++i)
            command->trigger();
        if (c.Toggles < 0) {
            EXPECT_TRUE(window.labels->close());
        }
        EXPECT_EQ(window.labels->isVisible(), c.Shown);
        EXPECT_EQ(command->isChecked(), c.Shown);
        window.labels->move(70, 90);
        window.main.close();
        EXPECT_EQ(account.Stored("ShowPvLabelWindow").toInt(), c.Written);
        EXPECT_EQ(account.Stored("PvLabelWindowLeft").toInt(), 70);
        EXPECT_EQ(account.Stored("PvLabelWindowTop").toInt(), 90);
    }
}
