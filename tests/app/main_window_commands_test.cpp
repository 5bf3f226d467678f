// The main window's editing, view and format commands: the command table,
// the zoom steps, the selection rule, the format commands on the canvas, the
// clip-art check, the status line and the view toggles.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/font_dialog_script.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/command_table.h"
#include "app/font_toolbar.h"
#include "app/sheet_line.h"
#include "app/zoom_steps.h"
#include "designer/mc_barcode.h"
#include "designer/record_mapping.h"
#include "designer/sheet_info.h"
#include "drawing/mc_label.h"
#include "drawing/mc_word_art.h"
#include "platform/settings_key.h"
#include "shell/edition_profile.h"

#include <QAction>
#include <functional>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every command is one action wherever it shows, with the table's caption,
// tag and hint; keys the canvas handles are never window shortcuts.
TEST(MainCommandTable, EveryCommandIsOneActionShownWhereTheWindowListsIt)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    const QStringList canvasKeys{"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Del", "Esc",
                                 "Left", "Right", "Up", "Down"};
    // Collects each name as the table is walked, so a name listed twice fails the test once it
    // comes round again.
    QStringList names;
    for (const CommandSpec& spec : MainCommandTable()) {
        const QString name = QString::fromLatin1(spec.Name);
        SCOPED_TRACE(spec.Name);
        EXPECT_FALSE(names.contains(name)) << "listed twice";
        names << name;
        // findChildren searches the whole object tree by name. Exactly one match means the menus,
        // tool bars and pop-ups share a single QAction for the command, each placement adding no
        // copy of its own.
        const QList<QAction*> actions = window->findChildren<QAction*>(name);
        ASSERT_EQ(actions.size(), 1);
        QAction& action = *actions.first();
        // The action's text only has to begin with the caption, so anything added after the
        // caption does not fail the check.
        EXPECT_EQ(action.text().startsWith(QString::fromUtf8(spec.Caption)), true);
        EXPECT_EQ(action.data().toInt(), spec.Tag);
        // Hint is dereferenced, so each table entry needs a non-null pointer; an empty hint skips
        // the status-tip check.
        if (*spec.Hint) {
            EXPECT_EQ(action.statusTip(), QString::fromUtf8(spec.Hint));
        }
        EXPECT_FALSE(canvasKeys.contains(action.shortcut().toString()));
        // Where the action shows: menus, tool bars, pop-ups.
        const bool shown = !action.associatedObjects().isEmpty();
        EXPECT_EQ(shown, name != QLatin1String("MC2DBarcodeCmd")) << "the 2-D barcode tool is never offered";
    }
    // Print is the one command whose key is checked directly: Ctrl+P.
    EXPECT_EQ(window->Command("FilePrintCmd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(window->Command("MCMemoCmd")->isVisible()) << "the text-box tool is hidden";

    // The menu bar's top-level entries, in order and with their & mnemonic markers, must match the
    // list exactly.
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"파일(&F)", "편집(&E)", "보기(&V)", "삽입(&I)", "서식(&O)", "자료(&D)", "이미지(&M)",
                                  "도움말(&H)"}));
    // Tool bars and pop-ups are found by object name, so renaming one fails here.
    for (const char* bar : {"BasicToolbar", "FontToolbar", "DrawingToolbar"})
        EXPECT_NE(window->findChild<QToolBar*>(bar), nullptr) << bar;
    for (const char* popup : {"PMDesigner", "PMObject", "PMOption", "PMZoom"})
        EXPECT_NE(window->findChild<QMenu*>(popup), nullptr) << popup;
}

TEST(ZoomSteps, OutAndInStopAtTheirEnds)
{
    // Applies `step` to `state` `times` times, recording the zoom after each call, and returns the
    // recorded values with the final state.
    const auto zooms = [](ZoomState state, ZoomState (*step)(ZoomState), int times) {
        QList<int> seen;
        for (int i = 0; i < times; ++i) {
            state = step(state);
            seen << state.Zoom;
        }
        return std::pair(seen, state);
    };
    // ZoomState is {Zoom, OutEnabled, InEnabled}: from 100 two steps out give 100 − 30 = 70 and
    // then 40, the floor, so zooming out is switched off there.
    auto [out, outEnd] = zooms({100, true, true}, ZoomOut, 2);
    EXPECT_EQ(out, (QList<int>{70, 40}));
    EXPECT_FALSE(outEnd.OutEnabled);
    EXPECT_TRUE(outEnd.InEnabled);
    // From 80, set as if picked from the pop-up list, 80 − 30 = 50 and then 50 − 30 = 20, which is
    // held at 40: the last step stops at the floor instead of going past it.
    auto [fromPopup, popupEnd] = zooms(ZoomTo(80), ZoomOut, 2);
    EXPECT_EQ(fromPopup, (QList<int>{50, 40}));
    EXPECT_FALSE(popupEnd.OutEnabled);
    // Ten steps of 30 take 100 to exactly 400, the ceiling, where zooming in is switched off.
    auto [in, inEnd] = zooms({100, true, true}, ZoomIn, 10);
    EXPECT_EQ(in, (QList<int>{130, 160, 190, 220, 250, 280, 310, 340, 370, 400}));
    EXPECT_FALSE(inEnd.InEnabled);
    // ZoomTo sets both flags from where the value lies: at 40 only zooming in is allowed, at 400
    // only zooming out, and in between both.
    EXPECT_EQ(ZoomTo(40), (ZoomState{40, false, true}));
    EXPECT_EQ(ZoomTo(400), (ZoomState{400, true, false}));
    EXPECT_EQ(ZoomTo(120), (ZoomState{120, true, true}));
}

TEST(ZoomSteps, TheWindowsCommandsAndZoomBoxFollowTheSteps)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    // The button the BasicToolbar shows for ZoomRealCmd is the zoom box; its text reports the
    // current zoom.
    auto* zoomBox = qobject_cast<QToolButton*>(
        window->findChild<QToolBar*>("BasicToolbar")->widgetForAction(window->Command("ZoomRealCmd")));
    ASSERT_NE(zoomBox, nullptr);
    // The PMZoom pop-up's first entry sets 400% and its third sets 300%, as the steps below rely
    // on.
    QMenu* zoomList = window->findChild<QMenu*>("PMZoom");
    struct Step {
        const char* what;
        std::function<void()> run;
        int zoom;
        bool outEnabled, inEnabled;
    };
    // Traced in order: 100 → 70 → 40 (zoom out off) → 400 (zoom in off) → 300 → 330 → 100. Zooming
    // in from 300 gives 330, so the step of 30 applies from any zoom, not only from multiples of
    // it.
    const Step steps[] = {
        {"zoom out", [&] { window->Command("ZoomMinusCmd")->trigger(); }, 70, true, true},
        {"zoom out again", [&] { window->Command("ZoomMinusCmd")->trigger(); }, 40, false, true},
        {"400% from the list", [&] { zoomList->actions().first()->trigger(); }, 400, true, false},
        {"300% from the list", [&] { zoomList->actions().at(2)->trigger(); }, 300, true, true},
        {"zoom in", [&] { window->Command("ZoomPlusCmd")->trigger(); }, 330, true, true},
        {"100%", [&] { window->Command("ZoomRealCmd")->trigger(); }, 100, true, true},
    };
    for (const Step& step : steps) {
        step.run();
        SCOPED_TRACE(step.what);
        EXPECT_EQ(window->Designer.Zoom(), step.zoom);
        // The box shows the bare number followed by a percent sign, for example "330%".
        EXPECT_EQ(zoomBox->text(), QStringLiteral("%1%").arg(step.zoom));
        EXPECT_EQ(window->Command("ZoomMinusCmd")->isEnabled(), step.outEnabled);
        EXPECT_EQ(window->Command("ZoomPlusCmd")->isEnabled(), step.inEnabled);
    }
}

// The selection rule over summaries of every kind, including kinds whose
// objects come later.
SelectionSummary firstObject(TObjectType kind, int count = 1)
{
    // Builds a summary of `count` selected items whose first is an object of `kind`. Every other
    // field keeps its default, so each caller sets only what its case needs.
    SelectionSummary summary;
    summary.Count = count;
    summary.FirstIsObject = true;
    summary.Kind = kind;
    return summary;
}

TEST(SelectionRule, CommandsFollowTheFirstSelectedItem)
{
    // The font's colour, 0x0000FF, is what the font swatch is expected to show once a text is
    // first.
    TFont textFont{QStringLiteral("바탕"), 14, 0x0000FF, TFont::fsBold};
    SelectionSummary text = firstObject(otLabel);
    text.Font = textFont;
    text.Alignment = taCenter;
    text.Layout = tlBottom;
    text.AutoSize = true;
    text.BackColor = 0x00FFFF;
    SelectionSummary rect = firstObject(otRect);
    rect.BrushColor = 0x00FF00;
    rect.PenColor = 0x800000;
    SelectionSummary group;
    group.Count = 1;
    group.FirstIsGroup = true;
    SelectionSummary two = firstObject(otLabel, 2);
    two.Font = textFont;
    const SelectionSummary three = firstObject(otLine, 3);
    SelectionSummary gif = firstObject(otImage);
    gif.AnyImage = gif.GifImage = true;
    SelectionSummary clipArt = firstObject(otClipArt);
    clipArt.AnyImage = true;
    SelectionSummary barcode = firstObject(otBarcode);
    barcode.Font = TFont{QStringLiteral("Arial"), 8};
    SelectionSummary wordArt = firstObject(otWordArt);
    wordArt.Font = TFont{QStringLiteral("궁서"), 20, 0x808080};

    // The second argument is the previous result, because some controls carry over from it. With
    // an empty summary and an empty previous result, every command is off.
    const SelectionCommands none = SelectionRule({}, {});
    EXPECT_FALSE(none.Edit || none.Properties || none.LockEnabled || none.FontEnabled || none.TextAlignEnabled ||
                 none.FontColorEnabled || none.BrushColorEnabled || none.PenColorEnabled || none.Group || none.Release);

    // A text first in the selection passes its font, alignment, layout, auto-size and back colour
    // straight into the controls. The brush swatch takes the back colour and the font swatch the
    // font colour, while the pen colour stays off.
    const SelectionCommands afterText = SelectionRule(text, none);
    EXPECT_TRUE(afterText.Edit && afterText.Properties && afterText.FontEnabled && afterText.TextAlignEnabled);
    EXPECT_EQ(afterText.ShownFont, textFont);
    EXPECT_EQ(afterText.CheckedAlignment, taCenter);
    EXPECT_EQ(afterText.CheckedLayout, tlBottom);
    EXPECT_TRUE(afterText.AutoSizeChecked && afterText.RowDistEnabled && afterText.AutoSizeEnabled);
    EXPECT_EQ(afterText.BrushSwatch, 0x00FFFFu);
    EXPECT_EQ(afterText.FontSwatch, 0x0000FFu);
    EXPECT_TRUE(afterText.FontColorEnabled && afterText.BrushColorEnabled);
    EXPECT_FALSE(afterText.PenColorEnabled);

    // A rectangle after the text keeps the font controls as they were.
    const SelectionCommands afterRect = SelectionRule(rect, afterText);
    // Font enabled and the same font shown are what the rectangle inherits from afterText; only
    // its own brush and pen fill the two colour swatches.
    EXPECT_TRUE(afterRect.FontEnabled);
    EXPECT_EQ(afterRect.ShownFont, textFont);
    EXPECT_EQ(afterRect.BrushSwatch, 0x00FF00u);
    EXPECT_EQ(afterRect.PenSwatch, 0x800000u);
    EXPECT_TRUE(afterRect.BrushColorEnabled && afterRect.PenColorEnabled);

    // A group does not carry the previous font or colour controls over: they are switched off,
    // while Edit, Lock and Release are switched on.
    const SelectionCommands afterGroup = SelectionRule(group, afterRect);
    EXPECT_FALSE(afterGroup.Properties);
    EXPECT_TRUE(afterGroup.Release && afterGroup.Edit && afterGroup.LockEnabled);
    EXPECT_FALSE(afterGroup.FontEnabled || afterGroup.TextAlignEnabled || afterGroup.BrushColorEnabled);

    const SelectionCommands afterTwo = SelectionRule(two, afterGroup);
    EXPECT_TRUE(afterTwo.Group && afterTwo.Align);
    EXPECT_FALSE(afterTwo.Distribute || afterTwo.Release);
    EXPECT_TRUE(SelectionRule(three, afterTwo).Distribute);

    EXPECT_FALSE(SelectionRule(gif, none).Rotate) << "a GIF picture is not turned";
    EXPECT_TRUE(SelectionRule(clipArt, none).Rotate);

    // A barcode turns on the font controls and shows its own font, but leaves alignment and font
    // colour off.
    const SelectionCommands afterBarcode = SelectionRule(barcode, none);
    EXPECT_TRUE(afterBarcode.FontEnabled);
    EXPECT_EQ(afterBarcode.ShownFont.Name, QStringLiteral("Arial"));
    EXPECT_FALSE(afterBarcode.TextAlignEnabled || afterBarcode.FontColorEnabled);

    // Word art turns on font and font colour with its own font colour in the swatch, but not
    // auto-size.
    const SelectionCommands afterWordArt = SelectionRule(wordArt, none);
    EXPECT_TRUE(afterWordArt.FontEnabled && afterWordArt.FontColorEnabled);
    EXPECT_FALSE(afterWordArt.AutoSizeEnabled) << "word art sizes itself";
    EXPECT_EQ(afterWordArt.FontSwatch, 0x808080u);

    // Only the Locked flag differs from the rectangle above, and it alone decides whether the lock
    // tick is checked.
    SelectionSummary locked = rect;
    locked.Locked = true;
    EXPECT_TRUE(SelectionRule(locked, none).LockChecked);
}

// A window with a design and two text strings on it.
// The landscape tick shows the orientation in force however it came about:
// the command itself, a new design (which starts upright) and an opened one.
TEST(MainWindowOrientation, TheLandscapeTickFollowsTheDesign)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    window->Document().StartNewDesign();
    // The mnLandscape action is the tick; a new design starts upright, so the tick starts clear.
    QAction& tick = *window->Command("mnLandscape");
    EXPECT_FALSE(tick.isChecked());
    tick.trigger();
    EXPECT_EQ(window->Designer.Landscape(), 1);
    EXPECT_TRUE(tick.isChecked());
    QTemporaryDir folder;
    const QString turned = folder.filePath(QStringLiteral("turned.dgn"));
    // The landscape design is saved so it can be opened again after FileNew has turned the canvas
    // upright.
    ASSERT_TRUE(window->Designer.SaveDesignFile(turned));
    // Clearing the changed flag means the FileNew that follows meets an unchanged design.
    window->Designer.SetModified(false);

    window->Command("FileNewCmd")->trigger();
    EXPECT_EQ(window->Designer.Landscape(), 0);
    EXPECT_FALSE(tick.isChecked());
    // These two settings make FileOpen open the file already named in DesignFileName, as when a
    // file is given on the command line. The tick must then follow the orientation the file
    // stored.
    window->Document().OpenFromCommandLine = true;
    window->Document().DesignFileName = turned;
    window->Document().FileOpen();
    EXPECT_EQ(window->Designer.Landscape(), 1);
    EXPECT_TRUE(tick.isChecked());
}

class MainWindowFormat : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with a new design holding two texts, both selected with `first` first,
        // and with attribute undo steps recorded as bare codes.
        window = account.Start();
        window->Document().StartNewDesign();
        // Undo steps are recorded rather than pushed. The tests read them as 10 for a font change,
        // 20 for alignment and 50 for a fill colour.
        window->Operations.PushAttributeUndo = [this](int code) { undoCodes << code; };
        first = &addText(QStringLiteral("첫째"));
        second = &addText(QStringLiteral("둘째"));
        window->Designer.SelectObject(*first);
        window->Designer.SelectObject(*second);
    }
    TMCLabel& addText(const QString& caption)
    {
        // The designer holds the attached object; the fixture keeps only pointers to it in `first`
        // and `second`.
        auto& label = dynamic_cast<TMCLabel&>(window->Designer.AttachObject(window->Designer.CreateObject(otLabel)));
        label.SetCaption(caption);
        label.SetObjectBounds(5, 5, 40, 8);
        return label;
    }

    // Members are destroyed in reverse order, so `window`, which was built from the account's
    // environment and data module, goes before `account`.
    Account account;
    ScriptedMessages messages;
    ScriptedChoices choices;
    std::unique_ptr<TfmMain> window;
    TMCLabel* first = nullptr;
    TMCLabel* second = nullptr;
    QList<int> undoCodes;
};

TEST_F(MainWindowFormat, LineSpacingAndFontSizeReachEverySelectedText)
{
    // Starting from 1.0, one RowDistUpCmd gives 1.5 on both selected texts.
    first->SetRowDist(1.0L);
    window->Command("RowDistUpCmd")->trigger();
    EXPECT_EQ(first->RowDist(), 1.5L);
    EXPECT_EQ(second->RowDist(), 1.5L);
    EXPECT_TRUE(undoCodes.isEmpty()) << "line spacing records no undo step";

    // setEditText followed by Return in the line edit is how a typed size is committed.
    QComboBox& size = window->FontBar().SizeBox();
    size.setEditText(QStringLiteral("14"));
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(first->Font().Size, 14);
    EXPECT_EQ(second->Font().Size, 14);
    EXPECT_EQ(undoCodes, QList<int>{10});

    // A size that is not a whole number brings up one message and leaves both texts unchanged.
    size.setEditText(QStringLiteral("큰"));
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    // The typed size is handled in a later event, so the queue is run before the message is looked
    // for.
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("'큰' is not a valid integer value"));
    EXPECT_EQ(first->Font().Size, 14) << "not a whole number: nothing changes";

    // Right alignment clears the left tick. It records code 20 after the font size's 10.
    window->Command("AlignmentRightCmd")->trigger();
    EXPECT_EQ(second->Alignment(), taRightJustify);
    EXPECT_TRUE(window->Command("AlignmentRightCmd")->isChecked());
    EXPECT_FALSE(window->Command("AlignmentLeftCmd")->isChecked());
    EXPECT_EQ(undoCodes, (QList<int>{10, 20}));
}

// The font bar and the font dialog take sizes a design cannot store (it
// holds 1 to 255 points in a byte): the texts keep the nearest size it
// holds, the bar shows it, and the design saves and opens again.
TEST_F(MainWindowFormat, FontSizesKeepToWhatADesignStores)
{
    // Typed sizes are held within 1 to 255: 300 and 256 become 255, 0 and −5 become 1, and 255
    // stays 255.
    const std::pair<const char*, int> typed[] = {{"300", 255}, {"256", 255}, {"0", 1}, {"-5", 1}, {"255", 255}};
    QComboBox& size = window->FontBar().SizeBox();
    for (const auto& [text, kept] : typed) {
        size.setEditText(QString::fromLatin1(text));
        QTest::keyClick(size.lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();  // a typed size is taken as an event of its own
        EXPECT_EQ(first->Font().Size, kept) << text;
        EXPECT_EQ(second->Font().Size, kept) << text;
        EXPECT_EQ(size.currentText(), QString::number(kept)) << text;
    }
    // Sizes out of range are corrected without a message, unlike the non-number in the previous
    // test.
    EXPECT_TRUE(messages.Shown.empty());

    // A size of 400 picked in the font dialog is held at 255 as well, and the size box shows the
    // held value.
    choices.Fonts = {TFont{QStringLiteral("돋움"), 400}};
    window->Command("FontCmd")->trigger();
    EXPECT_EQ(first->Font().Size, 255);
    EXPECT_EQ(size.currentText(), QStringLiteral("255"));

    // Saving and reopening must give each object the same record, so the held sizes are ones the
    // file can store and read back.
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("sizes.dgn"));
    ASSERT_TRUE(window->Designer.SaveDesignFile(saved));
    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(saved));
    ASSERT_EQ(reopened.GetObjectCount(), window->Designer.GetObjectCount());
    for (int i = 0; i < reopened.GetObjectCount(); ++i)
        EXPECT_EQ(RecordOf(reopened.Object(i)), RecordOf(window->Designer.Object(i))) << i;
}

TEST_F(MainWindowFormat, TheFontBarShowsTheFirstTextAndNothingWithoutASelection)
{
    // Name, size and italic are set on the first text directly, not through the bar, so what
    // follows checks the bar reading them back.
    TFont font = first->Font();
    font.Name = QStringLiteral("돋움");
    font.Size = 18;
    font.StyleBits = TFont::fsItalic;
    first->SetFont(font);
    // With nothing selected, the font command, the name box and the fill colour are all disabled.
    window->Designer.ClearSelection();
    EXPECT_FALSE(window->Command("FontCmd")->isEnabled());
    EXPECT_FALSE(window->FontBar().NameBox().isEnabled());
    EXPECT_FALSE(window->Command("BrushColorCmd")->isEnabled());
    // Selecting only `first` makes the bar show its name and size, with the italic and bold ticks
    // set from its style bits.
    window->Designer.SelectObject(*first);
    EXPECT_TRUE(window->FontBar().NameBox().isEnabled());
    EXPECT_EQ(window->FontBar().NameBox().currentText(), QStringLiteral("돋움"));
    EXPECT_EQ(window->FontBar().SizeBox().currentText(), QStringLiteral("18"));
    EXPECT_TRUE(window->Command("btFontItalic")->isChecked());
    EXPECT_FALSE(window->Command("btFontBold")->isChecked());
}

// A barcode first in the selection: the font bar edits its readable text,
// the other barcodes copy that part, and texts keep theirs.
TEST_F(MainWindowFormat, TheFontBarEditsABarcodesReadableText)
{
    // Each barcode gets the same bounds and a 9-point font with strike-out, so a change to only
    // part of the style is visible.
    const auto addBarcode = [this] {
        auto& barcode =
            dynamic_cast<TMCBarcode&>(window->Designer.AttachObject(window->Designer.CreateObject(otBarcode)));
        barcode.SetObjectBounds(5, 20, 30, 20);
        barcode.AssignFont(TFont{QStringLiteral("굴림"), 9, clBlack, TFont::fsStrikeOut});
        return &barcode;
    };
    TMCBarcode* barcode = addBarcode();
    TMCBarcode* other = addBarcode();
    // The text's font is taken before the edits, to show later that the barcode edits never reach
    // it.
    const TFont textFont = second->Font();
    // The selection is rebuilt with a barcode first, then another barcode, then a text.
    window->Designer.ClearSelection();
    window->Designer.SelectObject(*barcode);
    window->Designer.SelectObject(*other);
    window->Designer.SelectObject(*second);
    EXPECT_TRUE(window->FontBar().NameBox().isEnabled());
    EXPECT_EQ(window->FontBar().SizeBox().currentText(), QStringLiteral("9")) << "the bar shows the barcode's font";

    // The size and bold each record one code 10. Bold is added to the strike-out bit already
    // there, so the result is bold | strike-out.
    QComboBox& size = window->FontBar().SizeBox();
    size.setEditText(QStringLiteral("14"));
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    window->Command("btFontBold")->trigger();
    EXPECT_EQ(barcode->Font().Size, 14);
    EXPECT_EQ(barcode->Font().StyleBits, TFont::fsBold | TFont::fsStrikeOut) << "other style bits stay";
    EXPECT_EQ(other->Font().Size, 14);
    EXPECT_EQ(other->Font().StyleBits, barcode->Font().StyleBits);
    EXPECT_EQ(second->Font(), textFont) << "a text copies nothing from a barcode";
    EXPECT_EQ(undoCodes, (QList<int>{10, 10}));

    // The font dialog reaches only the first object, so `other` keeps the 14 set through the bar.
    choices.Fonts = {TFont{QStringLiteral("돋움"), 11}};
    window->Command("FontCmd")->trigger();
    EXPECT_EQ(barcode->Font().Name, QStringLiteral("돋움"));
    EXPECT_EQ(barcode->Font().Size, 11);
    EXPECT_EQ(other->Font().Size, 14) << "the font dialog changes the first object alone";
}

// 서식 → 글꼴 in either edition, on a text, a word art or a barcode first in
// the selection: OK on the font dialog as it opened leaves the object's
// font as the design stored it (strike-out and colour too, which the font
// bar does not show) and the design unchanged; a font picked is stored as
// picked.
TEST(MainWindowFontDialog, OkOnTheFontAsItOpenedKeepsTheFirstObjectsFont)
{
    const TObjectType kinds[] = {otLabel, otWordArt, otBarcode};
    // Word art and label fonts are both read through TMCCustomLabel, and a barcode's font through
    // TMCBarcode. Any other kind makes the reference dynamic_cast throw std::bad_cast.
    const auto fontOf = [](const TMCGraphic& object) {
        if (const auto* barcode = dynamic_cast<const TMCBarcode*>(&object))
            return barcode->Font();
        return dynamic_cast<const TMCCustomLabel&>(object).Font();
    };
    for (const EditionProfile* edition : {&QuillMarkProfile(), &QuillNotesProfile()}) {
        SCOPED_TRACE(edition->SettingsKey.toStdString());
        Account account;
        // The edition profile is set before Start, so the window is built for that edition.
        account.environment.Profile = edition;
        ScriptedMessages messages;
        ScriptedModals modals;
        auto window = account.Start();
        window->Document().StartNewDesign();
        TmcDesigner& designer = window->Designer;
        std::vector<TFont> expected;
        // Adds one object of `kind` with the stored font and selects it alone. It clears the
        // changed flag so that afterwards the flag reflects only the font command, then records
        // the object's font after the dialog.
        const auto edit = [&](TObjectType kind, const TFont& stored, bool modifies) {
            TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
            object.SetObjectBounds(5, 5, 40, 12);
            if (auto* barcode = dynamic_cast<TMCBarcode*>(&object))
                barcode->AssignFont(stored);
            else
                dynamic_cast<TMCCustomLabel&>(object).SetFont(stored);
            designer.ClearSelection();
            designer.SelectObject(object);
            designer.SetModified(false);
            window->Command("FontCmd")->trigger();
            EXPECT_EQ(designer.Modified(), modifies);
            expected.push_back(fontOf(object));
        };
        for (const TObjectType kind : kinds) {
            SCOPED_TRACE(kind);
            // Scripted without a pick, each font dialog is accepted as it opened, so each stored
            // font must come back unchanged and leave the design unchanged.
            ScriptFontDialog(modals);
            for (const TFont& stored : StoredFonts()) {
                edit(kind, stored, false);
                EXPECT_EQ(expected.back(), stored);
            }
            // Scripted with PickAnotherFont, the dialog's choice is stored and marks the design
            // changed.
            ScriptFontDialog(modals, PickAnotherFont);
            edit(kind, StoredFonts().front(), true);
            EXPECT_EQ(expected.back(), AnotherFontPicked());
            EXPECT_EQ(window->FontBar().NameBox().currentText(), QStringLiteral("Liberation Serif"));
        }
        // Each kind opens the dialog once per stored font and once more for the picked font: three
        // kinds × (stored fonts + 1).
        EXPECT_EQ(modals.Shown.count(QStringLiteral("FontDialog")),
                  static_cast<qsizetype>(std::size(kinds) * (StoredFonts().size() + 1)));

        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("fonts.dgn"));
        ASSERT_TRUE(designer.SaveDesignFile(saved));
        TmcDesigner reopened;
        reopened.TempFolder = folder.path();  // a per-label design's label files
        ASSERT_TRUE(reopened.LoadDesignFile(saved));
        // `expected` holds one font per object in creation order, so the reopened design is
        // compared index by index.
        ASSERT_EQ(reopened.GetObjectCount(), static_cast<int>(expected.size()));
        for (int i = 0; i < reopened.GetObjectCount(); ++i)
            EXPECT_EQ(fontOf(reopened.Object(i)), expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(messages.Shown.empty());
    }
}

TEST_F(MainWindowFormat, FillColourMakesATextOpaqueWithThatBackground)
{
    // Starting transparent shows that picking a fill colour also turns the text opaque.
    first->SetTransparent(true);
    // The scripted colour chooser returns 0x00FFFF; the fill swatch shows it and one undo code 50
    // is recorded.
    choices.Colors = {0x00FFFF};
    window->Command("BrushColorCmd")->trigger();
    EXPECT_FALSE(first->Transparent());
    EXPECT_EQ(first->Color(), 0x00FFFFu);
    EXPECT_FALSE(second->Transparent()) << "the others copy colour and opacity";
    EXPECT_EQ(second->Color(), 0x00FFFFu);
    EXPECT_EQ(window->FontBar().Swatch(*window->Command("BrushColorCmd")), 0x00FFFFu);
    EXPECT_EQ(undoCodes, QList<int>{50});
    EXPECT_TRUE(window->Designer.Modified());

    choices.Colors.clear();  // cancelled: nothing
    window->Command("FontColorCmd")->trigger();
    EXPECT_EQ(undoCodes, QList<int>{50});
}

// A rectangle whose pen matches its brush takes the fill colour in both, and
// the line swatch shows it.
TEST_F(MainWindowFormat, FillColourOnAMatchingRectangleColoursItsPenToo)
{
    // The two texts are deselected so the rectangle is the only selection and decides which colour
    // commands are on.
    window->Designer.ClearSelection();
    TMCGraphic& rect = window->Designer.AttachObject(window->Designer.CreateObject(otRect));
    rect.SetObjectBounds(10, 10, 20, 10);
    // With the match flag set, the fill colour goes to both the brush and the pen.
    rect.MatchBrushColor = true;
    rect.SetBrush({0x00FF00, bsSolid});
    window->Designer.SelectObject(rect);
    EXPECT_TRUE(window->Command("BrushColorCmd")->isEnabled());
    EXPECT_TRUE(window->Command("PenColorCmd")->isEnabled());
    EXPECT_FALSE(window->Command("FontColorCmd")->isEnabled());
    choices.Colors = {0x0000FF};
    window->Command("BrushColorCmd")->trigger();
    // ColorStarts records the colour each chooser opened with: the rectangle's current fill,
    // 0x00FF00.
    EXPECT_EQ(choices.ColorStarts, std::vector<TColor>{0x00FF00}) << "the dialog starts with the swatch";
    EXPECT_EQ(rect.Brush(), (TBrush{0x0000FF, bsSolid}));
    EXPECT_EQ(rect.Pen().Color, 0x0000FFu);
    EXPECT_EQ(window->FontBar().Swatch(*window->Command("PenColorCmd")), 0x0000FFu);
}

TEST_F(MainWindowFormat, ToolsAreOfferedForTheKindsTheCanvasCanMake)
{
    for (const CommandName name : CommandList{"MCLabelCmd", "MCLineCmd", "MCArrowCmd", "MCRectCmd", "MCCircleCmd", "MCRoundRectCmd",
                             "MCGradRectCmd", "MCFxLabelCmd", "MCTableCmd", "MCBarcodeCmd", "MCZipBarcodeCmd",
                             "MC2DBarcodeCmd", "MCWordartCmd", "MCClipartCmd", "MCImageCmd"})
        EXPECT_TRUE(window->Command(name)->isEnabled()) << name.Text;
    // The merge field waits for data.
    EXPECT_FALSE(window->Command("MCDataCmd")->isEnabled());
    // Triggering a tool sets the canvas's draw type, here to a rounded rectangle.
    window->Command("MCRoundRectCmd")->trigger();
    EXPECT_EQ(window->Designer.DrawObjectType, otRoundRect);
}

// The sheet line for a starter A4 product, in millimetres and in inches.
TEST(SheetLine, DescribesTheSheetInItsCataloguesUnit)
{
    // A 2 × 7 sheet. Width (210 − 4.65 − 4.65 − 2.5) / 2 = 99.1 uses LabelRows and one DistRows
    // gap; height (297 − 15.15 − 15.15) / 7 = 38.1 uses LabelCols and no gap.
    TmcSheetInfo sheet;
    sheet.LabelDescription = QStringLiteral("주소 라벨 14칸");
    sheet.SheetCode = QStringLiteral("A4");
    sheet.LabelGubun = QStringLiteral("Labels");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 7;
    sheet.LeftMargin = 4.65L;
    sheet.RightMargin = 4.65L;
    sheet.DistRows = 2.5L;  // the gap across
    sheet.TopMargin = 15.15L;
    sheet.BottomMargin = 15.15L;
    const long double width = LabelCellWidth(sheet);
    const long double height = LabelCellHeight(sheet);
    ASSERT_NEAR(static_cast<double>(width), 99.1, 0.005);
    ASSERT_NEAR(static_cast<double>(height), 38.1, 0.005);
    EXPECT_EQ(SheetLine(sheet, QStringLiteral("KS-2114"), false),
              QStringLiteral("주소 라벨 14칸: KS-2114 (A4 [210.0 x 297.0 mm], Size: 99.10 x 38.10 mm,  "
                             "Labels: 7 x 2 = 14개)"));
    // In inches each length is divided by 25.4: 210 → 8.3, 297 → 11.7, 99.1 → 3.90, 38.1 → 1.50.
    // Sheet sizes keep one decimal and label sizes two.
    EXPECT_EQ(SheetLine(sheet, QStringLiteral("KS-2114"), true),
              QStringLiteral("주소 라벨 14칸: KS-2114 (A4 [8.3 x 11.7 Inch], Size: 3.90 x 1.50 Inch,  "
                             "Labels: 7 x 2 = 14개)"));
    // Positions show two decimals with a thousands separator, so 1234.5 becomes "1,234.50".
    EXPECT_EQ(PointerPositionText(12.345L, 40), QStringLiteral("X: 12.35  Y: 40.00"));
    EXPECT_EQ(PointerPositionText(1234.5L, 0), QStringLiteral("X: 1,234.50  Y: 0.00"));

    // The catalogue's unit of a paper code.
    QSqlDatabase catalogue = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sheetLine"));
    // An in-memory SQLite connection named "sheetLine" stands in for the catalogue. PaperInInches
    // is given the connection's name and looks up DISP_UNIT by SHET_CODE.
    catalogue.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(catalogue.open());
    QSqlQuery query(catalogue);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE TA100 (SHET_CODE VARCHAR(20), DISP_UNIT VARCHAR(4))")));
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO TA100 VALUES ('LETTER', 'INCH'), ('A4', 'MM')")));
    EXPECT_TRUE(PaperInInches(QStringLiteral("sheetLine"), QStringLiteral("LETTER")));
    EXPECT_FALSE(PaperInInches(QStringLiteral("sheetLine"), QStringLiteral("A4")));
    EXPECT_FALSE(PaperInInches(QStringLiteral("sheetLine"), QStringLiteral("B5"))) << "no row: millimetres";

    // The canvas's line is made again only when its sheet changed: the
    // catalogue is asked once per sheet, however often the status line is
    // redrawn (a changed unit in the catalogue shows with the next sheet).
    TmcDesigner designer;
    designer.PutSheet(sheet, 0, QStringLiteral("Maker"), QStringLiteral("Type"), QStringLiteral("KS-2114"));
    // Traced: the first line is in mm. Setting every unit to INCH still gives mm because the sheet
    // has not changed. Switching to LETTER re-asks and gives Inch, a hidden sheet gives no line,
    // and showing it again gives Inch.
    SheetLineCache cache;
    const struct {
        const char* what;
        std::function<void()> change;
        QString unit;  // empty: no line
    } cases[] = {
        {"a fresh sheet", [] {}, QStringLiteral("mm")},
        {"the catalogue's unit changed", [&] { query.exec(QStringLiteral("UPDATE TA100 SET DISP_UNIT = 'INCH'")); },
         QStringLiteral("mm")},
        {"another paper", [&] { designer.Design().SheetInfo.SheetCode = QStringLiteral("LETTER"); }, QStringLiteral("Inch")},
        {"the sheet hidden", [&] { designer.Sheet().SetVisible(false); }, QString()},
        {"the sheet shown", [&] { designer.Sheet().SetVisible(true); }, QStringLiteral("Inch")},
    };
    for (const auto& c : cases) {
        c.change();
        const QString line = cache.Line(designer, QStringLiteral("sheetLine"));
        EXPECT_EQ(line.isEmpty(), c.unit.isEmpty()) << c.what;
        if (!c.unit.isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral(" %1], Size: ").arg(c.unit))) << c.what << ": " << line.toStdString();
        }
    }
    // The handle is dropped before removeDatabase, since Qt warns when a connection is removed
    // while still in use.
    catalogue = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("sheetLine"));
}

TEST(MainWindowStatusLine, HintsGiveWayToTheSheetLineAndThePointerShowsInPanelTwo)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    window->Document().StartNewDesign();
    // After a new design, panel 0 holds the sheet line, which includes "Labels: ".
    const QString sheetLine = window->StatusText(0);
    EXPECT_TRUE(sheetLine.contains(QStringLiteral("Labels: "))) << sheetLine.toStdString();
    // showStatusText sends the action's status tip to the window, which puts it in panel 0 in
    // place of the sheet line.
    window->Command("EditCutCmd")->showStatusText(window.get());
    EXPECT_EQ(window->StatusText(0), QStringLiteral("잘라내기"));
    // An empty status tip ends the hint, and panel 0 goes back to the sheet line it showed before.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(window.get(), &none);
    EXPECT_EQ(window->StatusText(0), sheetLine);
    // The canvas's ruler signal drives panel 2 with the same format as PointerPositionText.
    emit window->Designer.SetRulerPosition(12.345L, 40);
    EXPECT_EQ(window->StatusText(2), QStringLiteral("X: 12.35  Y: 40.00"));
}

// Each new design gets the next of two catalogue sheets, told apart by
// their product codes.
class AlternatingSheets : public SampleSheetSelection {
public:
    void ApplySheetToDesigner(TmcDesigner& designer) override
    {
        // next++ % 2 takes the codes in turn: KS-1001, KS-2002, KS-1001 and so on.
        designer.PutSheet(SampleSheet(), 0, QStringLiteral("Maker"), QStringLiteral("Type"), codes[next++ % 2]);
    }
    const QString codes[2] = {QStringLiteral("KS-1001"), QStringLiteral("KS-2002")};
    int next = 0;
};

TEST(MainWindowStatusLine, NamesTheNewSheetsProductCodeRightAfterNew)
{
    Account account;
    ScriptedMessages messages;
    AlternatingSheets sheets;
    // The window is built with these alternating sheets instead of the account's own selection.
    auto window = std::make_unique<TfmMain>(account.environment, sheets, *account.dm);
    // Three FileNew calls must name KS-1001, KS-2002 and KS-1001 in turn, each followed by " (" as
    // in the sheet line's format.
    for (const QString& code : {sheets.codes[0], sheets.codes[1], sheets.codes[0]}) {
        window->Command("FileNewCmd")->trigger();
        EXPECT_TRUE(window->StatusText(0).contains(code + QStringLiteral(" ("))) << window->StatusText(0).toStdString();
    }
}

// With no clip-art folder set, choosing clip art asks for one; cancelled,
// the canvas stays in edit mode.
TEST(MainWindowTools, ClipArtWithoutAFolderAsksForOneAndStaysInEditMode)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    window->Document().StartNewDesign();
    int asked = 0;
    // The folder chooser is replaced by a counter that sets no folder, as if cancelled.
    window->Operations.ChooseClipArtFolder = [&] { ++asked; };  // cancelled
    window->DrawToolSelected(*window->Command("MCClipartCmd"));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("클립아트경로가 지정되지 않았습니다.\r\n"
                             "클립아트를 사용하기 위해서는 먼저 클립아트 경로를 설정하여야 합니다."));
    EXPECT_EQ(asked, 1);
    // After the cancelled choice, the no-selection tool is ticked and the canvas draws nothing.
    EXPECT_TRUE(window->Command("MCNoSelectCmd")->isChecked());
    EXPECT_EQ(window->Designer.DrawObjectType, otNone);

    // A tool the canvas reports back (single-draw mode) moves the marks only.
    window->Command("MCLabelCmd")->trigger();
    EXPECT_EQ(window->Designer.DrawObjectType, otLabel);
    // The canvas clearing its own draw type and reporting it moves the tick back to no-selection.
    // ApplyToolToCanvas stays set.
    window->Designer.DrawObjectType = otNone;
    window->Designer.DoDrawObjectTypeChange();
    EXPECT_TRUE(window->Command("MCNoSelectCmd")->isChecked());
    EXPECT_TRUE(window->ApplyToolToCanvas);
    window->Command("MCLabelCmd")->trigger();
    // A reported type leaves the ticks as they were, so the label tool stays checked.
    emit window->Designer.AfterDrawObjectTypeChange(otTable);  // no action maps it
    EXPECT_TRUE(window->Command("MCLabelCmd")->isChecked());
}

TEST(MainWindowView, TogglesHideTheirPartsAndSurviveARestart)
{
    Account account;
    ScriptedMessages messages;
    {
        auto window = account.Start();
        // The window is shown because a widget's isVisible is false until it and its parents are
        // shown.
        window->show();
        auto* fontBar = window->findChild<QToolBar*>("FontToolbar");
        // The font bar is hidden and shown again, and the status line and ruler are turned off, so
        // the restart should find the font bar on and the other two off.
        window->Command("ShowFontToolbarCmd")->trigger();
        EXPECT_FALSE(fontBar->isVisible()) << "its colour swatches go with it";
        window->Command("ShowStatuslineCmd")->trigger();
        EXPECT_FALSE(window->statusBar()->isVisible());
        window->Command("ShowFontToolbarCmd")->trigger();
        EXPECT_TRUE(fontBar->isVisible());
        window->Command("ShowRulerCmd")->trigger();
        EXPECT_FALSE(window->Designer.ShowRuler());
        // The window is closed and, at the end of the block, destroyed before a second one starts
        // from the same account's settings.
        window->close();
    }
    // The new window's ticks and ruler reflect the state the first window was left in.
    auto window = account.Start();
    EXPECT_TRUE(window->Command("ShowFontToolbarCmd")->isChecked());
    EXPECT_FALSE(window->Command("ShowStatuslineCmd")->isChecked());
    EXPECT_FALSE(window->Command("ShowRulerCmd")->isChecked());
    EXPECT_FALSE(window->Designer.ShowRuler());
}

}  // namespace
