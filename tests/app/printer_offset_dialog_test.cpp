// "프린터 여백 조정": the guide that follows the offsets, the two profiles
// kept and applied through the main window's command, and the test page
// printed to PDF.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/print_commands.h"
#include "app/printer_offset_dialog.h"
#include "app/printer_test_page.h"
#include "app/settings_dialogs.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"
#include "platform/settings_key.h"

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QDoubleSpinBox* offsetEdit(const QWidget& dialog, const char* name)
{
    // Returns null when no spin box has that object name; callers dereference the result directly,
    // so the names must match the dialog's.
    return dialog.findChild<QDoubleSpinBox*>(QLatin1String(name));
}

// Types `text` into an offset as a user would, replacing what was there.
void typeOffset(QDoubleSpinBox& edit, const QString& text)
{
    // Keys go into the spin box's own line edit, so the text passes its validation keystroke by
    // keystroke, as a user's typing would, instead of being set as a value.
    auto* line = edit.findChild<QLineEdit*>();
    line->clear();
    QTest::keyClicks(line, text);
}

void leave(QWidget& edit)
{
    // A focus-out event makes the spin box settle its text, which is what turns an emptied edit
    // back into a value.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
}

class PrinterOffsetDialog : public testing::Test {
protected:
    // Declared before dialog, so it is built first: members are constructed in declaration order,
    // and the dialog is handed this printer when it is constructed.
    QPrinter printer{QPrinter::HighResolution};
    TfmSetMargin dialog{printer, 0.1};
    // The guide is the red dotted margin drawn on the margin preview; its Left and Top are read in
    // millimetres.
    TmcMargins& guide() { return dialog.MarginPreview().Margins(); }
};

TEST_F(PrinterOffsetDialog, TheGuideFollowsTheOffsetAsTyped)
{
    EXPECT_EQ(dialog.size(), QSize(453, 347));
    EXPECT_EQ(dialog.MarginPreview().size(), QSize(140, 181));
    EXPECT_EQ(dialog.MarginPreview().Zoom(), 12);
    EXPECT_EQ(dialog.MarginPreview().Margins().Pen(), (TPen{clRed, psDot}));
    struct Case {
        const char* edit;
        QString typed;
        double left, top;  // the guide afterwards, mm
    };
    // With both offsets at zero the guide sits 15 mm from the left and 20 mm from the top, and
    // each offset is added to it: 2.5 moves the left to 17.5, then −1.5 moves the top to 18.5. The
    // last two cases leave text with no number in it, and the guide keeps its last place.
    const Case cases[] = {
        {"seMargin11", "2.5", 17.5, 20},
        {"seMargin12", "-1.5", 17.5, 18.5},
        {"seMargin12", "-", 17.5, 18.5},  // neither emptied nor "-" alone moves it
        {"seMargin11", "", 17.5, 18.5},
    };
    for (const Case& c : cases) {
        typeOffset(*offsetEdit(dialog, c.edit), c.typed);
        EXPECT_DOUBLE_EQ(static_cast<double>(guide().Left.MM()), c.left) << c.edit << " " << c.typed.toStdString();
        EXPECT_DOUBLE_EQ(static_cast<double>(guide().Top.MM()), c.top) << c.edit << " " << c.typed.toStdString();
    }
    // The other profile's edits move it the same way.
    dialog.findChild<QRadioButton*>(QStringLiteral("rbPrinter2"))->click();
    typeOffset(*offsetEdit(dialog, "seMargin21"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(static_cast<double>(guide().Left.MM()), 18);
}

TEST_F(PrinterOffsetDialog, AnEmptiedOffsetReadsZeroAndOffsetsStayWithinLimits)
{
    QDoubleSpinBox& left = *offsetEdit(dialog, "seMargin11");
    // A box set to 2.5, emptied and then left, reads 0 and shows one decimal.
    left.setValue(2.5);
    typeOffset(left, QString());
    leave(left);
    EXPECT_EQ(left.value(), 0);
    EXPECT_EQ(left.text(), QStringLiteral("0.0"));

    const struct {
        double set, kept;
    } limits[] = {{600, 500}, {-600, -500}, {1.26, 1.3}, {-0.04, 0}};
    for (const auto& limit : limits) {
        left.setValue(limit.set);
        EXPECT_DOUBLE_EQ(left.value(), limit.kept) << limit.set;
    }
}

TEST_F(PrinterOffsetDialog, ProfilesAreNamedAndChosen)
{
    // Two profiles, each a caption, a left offset and a top offset, plus the flag choosing the
    // second. The guide then adds the second profile's −3 and 4.5 to 15 and 20, giving 12 and
    // 24.5.
    dialog.SetOffsets({{{QStringLiteral("사무실"), 1, 2}, {QStringLiteral("창고"), -3, 4.5}}, true});
    auto* first = dialog.findChild<QRadioButton*>(QStringLiteral("rbPrinter1"));
    auto* second = dialog.findChild<QRadioButton*>(QStringLiteral("rbPrinter2"));
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(first->text(), QStringLiteral("사무실"));
    // Only the chosen profile's name and offset edits are enabled.
    EXPECT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("edPrinter1"))->isEnabled());
    EXPECT_TRUE(offsetEdit(dialog, "seMargin22")->isEnabled());
    EXPECT_DOUBLE_EQ(static_cast<double>(guide().Left.MM()), 12) << "the selected profile's offsets";
    EXPECT_DOUBLE_EQ(static_cast<double>(guide().Top.MM()), 24.5);

    // Editing a profile's name relabels its radio button straight away, and Offsets reads back the
    // new caption with that profile's offsets unchanged.
    dialog.findChild<QLineEdit*>(QStringLiteral("edPrinter2"))->setText(QStringLiteral("집"));
    EXPECT_EQ(second->text(), QStringLiteral("집")) << "renamed at once";
    first->click();
    EXPECT_TRUE(offsetEdit(dialog, "seMargin11")->isEnabled());
    EXPECT_FALSE(offsetEdit(dialog, "seMargin21")->isEnabled());
    const PrinterOffsets offsets = dialog.Offsets();
    EXPECT_FALSE(offsets.SecondActive);
    EXPECT_EQ(offsets.Profiles[1].Caption, QStringLiteral("집"));
    EXPECT_DOUBLE_EQ(offsets.Profiles[1].Left, -3);
    EXPECT_DOUBLE_EQ(offsets.Profiles[1].Top, 4.5);
}

TEST(PrinterOffsetSettings, AreWrittenActiveFirstThenBothProfiles)
{
    // The settings come out as name–value pairs in a fixed order, ActivePrinter first. Its value
    // names the second profile because the flag chooses it; index 2 is the first profile's left
    // and index 6 the second's top.
    const SettingValues values = PrinterOffsetSettings({{{"A", 1, 2}, {"B", 3, -2}}, true});
    QStringList names;
    for (const auto& value : values)
        names << value.first;
    EXPECT_EQ(names, (QStringList{"ActivePrinter", "Printer1", "Printer1_LeftMargin", "Printer1_TopMargin", "Printer2",
                                  "Printer2_LeftMargin", "Printer2_TopMargin"}));
    EXPECT_EQ(values[0].second, QVariant(QStringLiteral("Printer2")));
    EXPECT_EQ(values[2].second.toDouble(), 1);
    EXPECT_EQ(values[6].second.toDouble(), -2);
}

// The offsets dialog opened by its command on a window with a sheet and a
// black square on it.
class PrinterOffsetCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new one-label A4 design with a single solid black 10 × 10 square, so
        // the printed page has one dark shape to find.
        window = account.Start();
        window->Document().StartNewDesign();
        TmcSheetInfo& sheet = window->Designer.Design().SheetInfo;
        sheet.SheetWidth = 210;
        sheet.SheetHeight = 297;
        sheet.LabelRows = 1;
        sheet.LabelCols = 1;
        window->Designer.Sheet().SetVisible(true);
        TMCGraphic& square = window->Designer.AttachObject(window->Designer.CreateObject(otRect));
        square.SetObjectBounds(20, 30, 10, 10);
        square.SetBrush({clBlack, bsSolid});
    }
    // Opens the dialog from its command; `edit` works it.
    void offsetsCommand(const std::function<void(TfmSetMargin&)>& edit)
    {
        // The script runs when the dialog named fmSetMargin is shown modally, so it must be in
        // place before command N99 opens that dialog.
        modals.Scripts[QStringLiteral("fmSetMargin")] = [edit](QDialog& dialog) {
            edit(dynamic_cast<TfmSetMargin&>(dialog));
        };
        window->Command("N99")->trigger();
    }
    // The design printed from the preview into `pdf`; the first recorded
    // object's place on the preview's page (hundredths of a mm).
    QPoint printToPdf(const QString& pdf)
    {
        QPoint onScreen;
        // The lambda captures onScreen by reference and runs while FilePreview shows the preview
        // modally, so onScreen is filled before it is returned. The first rectangle recorded on
        // page one is the square.
        modals.Scripts[QStringLiteral("fmPreview")] = [&](QDialog& dialog) {
            auto& preview = dynamic_cast<TfmPreview&>(dialog);
            const auto& objects = preview.Preview().GetPage(1).Objects();
            for (const auto& object : objects) {
                if (object->Kind() == pkRectangle) {
                    onScreen = {object->Left, object->Top};
                    break;
                }
            }
            preview.Preview().Printer().setOutputFormat(QPrinter::PdfFormat);
            // The file dialog opened by PrintCmd is answered with this path, and PDF output sends
            // the page there.
            files.Answers = {pdf};
            preview.PrintCmd();
        };
        window->Printing().FilePreview();
        return onScreen;
    }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs files;
    std::unique_ptr<TfmMain> window;
};

// The first black pixel's column and row.
QPoint firstBlack(const QImage& page)
{
    // Rows are scanned top to bottom and each row left to right, so the result is the topmost dark
    // pixel, leftmost in its row. A gray below 64 counts as black, and (-1, -1) means there is
    // none.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 64)
                return {x, y};
    return {-1, -1};
}

TEST_F(PrinterOffsetCommand, OkKeepsBothProfilesAndPrintsWithTheChosenOne)
{
    // Profile 2 is chosen and given 3 and −2, and profile 1's left is set to 1.5. OK keeps both
    // profiles, but only the chosen profile's offsets reach the design.
    offsetsCommand([](TfmSetMargin& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("rbPrinter2"))->click();
        offsetEdit(dialog, "seMargin21")->setValue(3);
        offsetEdit(dialog, "seMargin22")->setValue(-2);
        offsetEdit(dialog, "seMargin11")->setValue(1.5);
        dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    const MainSettings& settings = window->Settings;
    EXPECT_EQ(settings.ActivePrinterProfile, QStringLiteral("Printer2"));
    EXPECT_EQ(settings.Printer1LeftMargin, 1.5L);
    EXPECT_EQ(settings.Printer2LeftMargin, 3.0L);
    EXPECT_EQ(settings.Printer2TopMargin, -2.0L);
    EXPECT_EQ(window->Designer.Design().PrintOffsetLeft, 3.0L);
    EXPECT_EQ(window->Designer.Design().PrintOffsetTop, -2.0L);
    // The same values are read back from the settings file, where profile 1 keeps its default
    // caption.
    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("ActivePrinter").toString(), QStringLiteral("Printer2"));
    EXPECT_EQ(key.Value("Printer1").toString(), QStringLiteral("Printer 1"));
    EXPECT_EQ(key.Value("Printer1_LeftMargin").toDouble(), 1.5);
    EXPECT_EQ(key.Value("Printer2_LeftMargin").toDouble(), 3.0);
    EXPECT_EQ(key.Value("Printer2_TopMargin").toDouble(), -2.0);

    // The printout moves by the offsets; the preview on screen does not.
    QTemporaryDir folder;
    const QPoint shiftedOnScreen = printToPdf(folder.filePath("shifted.pdf"));
    // Zeroing the design's offsets gives an unshifted print to compare against. The square's place
    // on the preview is the same in both, so the offsets move only the printed page.
    window->Designer.Design().PrintOffsetLeft = 0;
    window->Designer.Design().PrintOffsetTop = 0;
    const QPoint plainOnScreen = printToPdf(folder.filePath("plain.pdf"));
    EXPECT_EQ(shiftedOnScreen, plainOnScreen);
    const int dpi = 254;  // 10 pixels a millimetre
    // At 254 dpi, 3 mm is 30 pixels and −2 mm is −20, so the square's corner moves that far
    // between the two PDFs, give or take one pixel.
    const QPoint shifted = firstBlack(RasterisedPage(folder.filePath("shifted.pdf"), 1, dpi));
    const QPoint plain = firstBlack(RasterisedPage(folder.filePath("plain.pdf"), 1, dpi));
    ASSERT_NE(plain, QPoint(-1, -1));
    EXPECT_NEAR(shifted.x() - plain.x(), 30, 1) << "3 mm further right";
    EXPECT_NEAR(shifted.y() - plain.y(), -20, 1) << "2 mm higher";
}

TEST_F(PrinterOffsetCommand, CancelChangesNothing)
{
    // The file's bytes before the dialog opens, or an empty array if the file cannot be opened;
    // after Cancel they must match exactly.
    const QByteArray before = [&] {
        QFile file(account.environment.SettingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    offsetsCommand([](TfmSetMargin& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("rbPrinter2"))->click();
        offsetEdit(dialog, "seMargin21")->setValue(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("edPrinter1"))->setText(QStringLiteral("x"));
        dialog.findChild<QPushButton*>(QStringLiteral("btCancel"))->click();
    });
    QFile file(account.environment.SettingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The window's settings in memory and the design keep their defaults too, although the dialog
    // had changed the profile, an offset and a caption.
    EXPECT_EQ(window->Settings.ActivePrinterProfile, QStringLiteral("Printer1"));
    EXPECT_EQ(window->Settings.Printer1Caption, QStringLiteral("Printer 1"));
    EXPECT_EQ(window->Settings.Printer2LeftMargin, 0.0L);
    EXPECT_EQ(window->Designer.Design().PrintOffsetLeft, 0.0L);
}

TEST_F(PrinterOffsetCommand, AnUnwritableSettingsFileIsReportedAfterTheValuesApply)
{
    // BlockSettingsFile makes the write fail. The new offset still reaches the design, and the
    // failure comes as one error message ending with the file's path.
    BlockSettingsFile(account);
    offsetsCommand([](TfmSetMargin& dialog) {
        offsetEdit(dialog, "seMargin11")->setValue(4);
        dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    EXPECT_EQ(window->Designer.Design().PrintOffsetLeft, 4.0L);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, kCaptionError);
    EXPECT_TRUE(messages.Shown[0].Text.endsWith(account.environment.SettingsPath));
    // The only modal shown is the offsets dialog itself, so the error goes through the messages
    // and not through another dialog.
    EXPECT_EQ(modals.Shown, QStringList{"fmSetMargin"});
}

TEST(PrinterTestPage, IsRecordedByTheOffsets)
{
    TmcPreview preview;
    // Offsets of 2 mm left and −1.5 mm top, with a cut-line pen of 0.3; the recorded positions are
    // in hundredths of a millimetre.
    RecordPrinterTestPage(preview, 2, -1.5, 0.3L);
    QList<QPoint> texts;
    QList<QRect> lines;
    for (const auto& object : preview.GetPage(1).Objects()) {
        if (object->Kind() == pkText)
            texts << QPoint(object->Left, object->Top);
        if (const auto* line = dynamic_cast<const TmcLineObject*>(object.get())) {
            lines << QRect(QPoint(line->Left, line->Top), QPoint(line->Right, line->Bottom));
            EXPECT_EQ(line->PenWidth, 0.3L) << "the cut-line width";
        }
    }
    ASSERT_EQ(texts.size(), 16);
    EXPECT_EQ(texts.first(), QPoint(4200, 3800)) << "round(38.5) is 38";
    EXPECT_EQ(texts.last(), QPoint(4200, 17900));
    ASSERT_EQ(lines.size(), 2);
    // The line across sits at 2850, which is 30 mm less 1.5, and the line down at 3200, which is
    // 30 mm plus 2, matching the 30 mm of the unshifted page checked below. The line across is 160
    // mm long and the line down 170 mm.
    EXPECT_EQ(lines[0], QRect(QPoint(3200, 2850), QPoint(19200, 2850)));
    EXPECT_EQ(lines[1], QRect(QPoint(3200, 2850), QPoint(3200, 19850)));
    // The page is recorded on A4 with its header hidden.
    EXPECT_FALSE(preview.Header().Visible());
    EXPECT_EQ(preview.PaperSize(), TmcPaperSize::A4);
}

TEST(PrinterTestPage, PrintsToPdfThroughTheDialog)
{
    ScriptedMessages messages;
    ScriptedDialogs files;
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    TfmSetMargin dialog(printer, 0.5);
    // Unsaved values are what the page uses.
    dialog.SetOffsets({{{QStringLiteral("Printer 1"), 0, 0}, {QStringLiteral("Printer 2"), 9, 9}}, false});
    const QString pdf = folder.filePath("test.pdf");
    // This path answers the file dialog that the test print opens.
    files.Answers = {pdf};
    dialog.btTestPrintClick();
    ASSERT_EQ(messages.Texts(),
              QStringList{"테스트문서가 인쇄되었습니다. 인쇄된 테스트 문서를 참고하여 여백을 조정 하십시요."});
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("프린터 여백을 조정 합니다."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("또한 Print1, Print2 구분은"))) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";

    // The two lines lie 30 mm from the left and top edges: at 254 dpi a
    // millimetre is ten pixels.
    const QImage page = RasterisedPage(pdf, 1, 254);
    ASSERT_FALSE(page.isNull());
    // A gray below 128 counts as dark. Each line must be dark at its 30 mm pixel and clear 2 mm to
    // either side.
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(1000, 300)) << "the line across, 30 mm down";
    EXPECT_FALSE(dark(1000, 280));
    EXPECT_FALSE(dark(1000, 320));
    EXPECT_TRUE(dark(300, 1800)) << "the line down, 30 mm in";
    EXPECT_FALSE(dark(280, 1800));
    EXPECT_FALSE(dark(320, 1800));
    // Starting 30 mm down, the 170 mm line ends at 200 mm, which is pixel 2000, so pixel 2100 is
    // clear.
    EXPECT_FALSE(dark(300, 2100)) << "it ends 200 mm down";

    // A cancelled PDF choice prints nothing and says nothing.
    messages.Shown.clear();
    dialog.btTestPrintClick();
    EXPECT_TRUE(messages.Shown.empty());
}

}  // namespace
