// The print range dialog: what it shows of the design's print settings, the
// hints, the start position picked on the sheet or by the spins, and what
// OK writes back.

#include "tests/qt_printers.h"

#include "app/preview_window.h"
#include "app/print_range_dialog.h"
#include "designer/pv_sheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 2-across, 8-down sheet of A4.
TmcSheetInfo twoByEight()
{
    // The sheet holds 16 labels. LabelRows counts the labels across and LabelCols those down, as
    // OneLabelAcrossKeepsTheColumnAtOne shows: LabelRows of 1 disables the column spin, and the
    // row spin then tops out at 8.
    TmcSheetInfo sheet;
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 8;
    sheet.LeftMargin = sheet.RightMargin = 5;
    sheet.TopMargin = 14;
    sheet.BottomMargin = 10;
    sheet.DistRows = 2.5L;
    return sheet;
}

template <typename T>
T& child(const QWidget& parent, const char* name)
{
    // findChild looks through all descendants by object name, so each name passed in must match a
    // widget's object name; a miss is reported with that name.
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// SheetsForLabels and LabelsOnSheets are checked on their own here; the dialog tests below show
// the same numbers as hints.
TEST(PrintRangeHints, SheetsAndLabelsCountFromTheStart)
{
    struct Case {
        int labels, perSheet, skipped, sheets;
    };
    // Each case is labels to print, labels per sheet, places skipped before the start, and sheets
    // expected. With 5 skipped, the first sheet has 11 free places, so 11 labels fit on one sheet
    // and 12 spill one label onto a second.
    const Case cases[] = {
        {12, 16, 5, 2},  // 12 labels from the sixth position need two sheets
        {11, 16, 5, 1},  // exactly the rest of the first sheet
        {1, 16, 0, 1},
        {17, 16, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetsForLabels(c.labels, c.perSheet, c.skipped), c.sheets) << c.labels;
    // The places on that many sheets, less the skipped ones: 3 sheets of 16 give 48, and 5 skipped
    // leave 43.
    EXPECT_EQ(LabelsOnSheets(3, 16, 5), 43);
    EXPECT_EQ(LabelsOnSheets(1, 16, 0), 16);
}

TEST(PrintRangeDialog, HintsFollowTheUnitAndTheStartPosition)
{
    TfmPrintRange dialog(twoByEight(), QImage(), false);
    PrintRangeChoice choice;
    choice.LabelCount = 12;
    choice.SheetCount = 3;
    // The choice holds the start zero-based while the spins show it one-based, so row 2 and column
    // 1 read as 3 and 2. With two across, that start skips five places (two full rows of two, plus
    // one), and 12 labels then need 2 sheets.
    choice.StartRow = 2;
    choice.StartCol = 1;
    dialog.SetChoice(choice);
    EXPECT_EQ(child<QSpinBox>(dialog, "seRow").value(), 3);
    EXPECT_EQ(child<QSpinBox>(dialog, "seCol").value(), 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("인쇄 범위 설정"));
    EXPECT_EQ(child<QLabel>(dialog, "lbCnvSheets").text(), QStringLiteral("[ 2 장]"));
    // Only the hint for the other unit shows: while labels are counted, the hint gives the sheets
    // they take.
    EXPECT_FALSE(child<QLabel>(dialog, "lbCnvSheets").isHidden());
    EXPECT_TRUE(child<QLabel>(dialog, "lbCnvLabels").isHidden());

    // Counting sheets swaps the hints: 3 sheets less the 5 skipped places give 43 labels, and only
    // the sheet count spin stays enabled.
    child<QRadioButton>(dialog, "rbSheets").setChecked(true);
    EXPECT_EQ(child<QLabel>(dialog, "lbCnvLabels").text(), QStringLiteral("[ 43 개]"));
    EXPECT_TRUE(child<QLabel>(dialog, "lbCnvSheets").isHidden());
    EXPECT_FALSE(child<QSpinBox>(dialog, "seLabels").isEnabled());
    EXPECT_TRUE(child<QSpinBox>(dialog, "seSheets").isEnabled());

    // The spins move the start on the drawing, and the hint follows.
    child<QSpinBox>(dialog, "seRow").setValue(1);
    // Back at the first place nothing is skipped, so 3 sheets hold all 3 × 16 = 48 labels;
    // PrintPosition holds column then row, zero-based.
    child<QSpinBox>(dialog, "seCol").setValue(1);
    EXPECT_EQ(dialog.PreviewSheet().PrintPosition(), QPoint(0, 0));
    EXPECT_EQ(child<QLabel>(dialog, "lbCnvLabels").text(), QStringLiteral("[ 48 개]"));
    EXPECT_FALSE(child<QRadioButton>(dialog, "rbData").isEnabled()) << "no data file open";
}

TEST(PrintRangeDialog, AClickOnTheSheetPicksTheStartAndTheSpinsFollow)
{
    TfmPrintRange dialog(twoByEight(), QImage(), true);
    dialog.SetChoice({});
    TmcPvSheet& sheet = dialog.PreviewSheet();
    // The label two across and four down: its box on the drawing.
    const QRect box = PlacedLabelBox(sheet.SheetInfo(), PlaceSheet(sheet.SheetInfo(), sheet.size()), 1, 3);
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, box.center());
    // The drawing keeps the place as column then row, zero-based; the spins show it one-based as
    // row 4, column 2, and Choice reads it back zero-based.
    EXPECT_EQ(sheet.PrintPosition(), QPoint(1, 3));
    EXPECT_EQ(child<QSpinBox>(dialog, "seRow").value(), 4);
    EXPECT_EQ(child<QSpinBox>(dialog, "seCol").value(), 2);
    const PrintRangeChoice chosen = dialog.Choice();
    EXPECT_EQ(chosen.StartRow, 3);
    EXPECT_EQ(chosen.StartCol, 1);
}

TEST(PrintRangeDialog, OneLabelAcrossKeepsTheColumnAtOne)
{
    TmcSheetInfo sheet = twoByEight();
    sheet.LabelRows = 1;
    TfmPrintRange dialog(sheet, QImage(), false);
    dialog.SetChoice({});
    // With one label across there is no column to pick: the column spin is disabled at 1, while
    // the row spin still ranges over the 8 labels down.
    EXPECT_FALSE(child<QSpinBox>(dialog, "seCol").isEnabled());
    EXPECT_EQ(child<QSpinBox>(dialog, "seCol").value(), 1);
    EXPECT_TRUE(child<QSpinBox>(dialog, "seRow").isEnabled());
    EXPECT_EQ(child<QSpinBox>(dialog, "seRow").maximum(), 8);
}

TEST(PrintRangeDialog, TheDataUnitShowsItsOptionsAndAReversedRangeIsOneRecord)
{
    TfmPrintRange dialog(twoByEight(), QImage(), false);
    PrintRangeChoice choice;
    choice.PrintUnit = TPrintUnit::DataRecords;  // shown although it cannot be chosen now
    choice.PrintAllRecords = false;
    choice.FirstRecord = 10;
    choice.RecordCount = 1;
    choice.RepeatRecords = true;
    choice.RepeatCount = 3;
    choice.Collate = true;
    dialog.SetChoice(choice);
    EXPECT_TRUE(child<QRadioButton>(dialog, "rbData").isChecked());
    EXPECT_TRUE(child<QSpinBox>(dialog, "seStartRecNo").isEnabled());
    EXPECT_TRUE(child<QSpinBox>(dialog, "seMultiple").isEnabled());
    EXPECT_FALSE(child<QLabel>(dialog, "Image1").isHidden()) << "collated copies";
    EXPECT_TRUE(child<QLabel>(dialog, "Image2").isHidden());

    // seDataCount goes to 4, below the first record 10. That reversed range reads back as one
    // record, and the first record, the repeat count and collation stay as they were.
    child<QSpinBox>(dialog, "seDataCount").setValue(4);
    const PrintRangeChoice read = dialog.Choice();
    EXPECT_EQ(read.FirstRecord, 10);
    EXPECT_EQ(read.RecordCount, 1);
    EXPECT_EQ(read.RepeatCount, 3);
    EXPECT_TRUE(read.Collate);

    // Clearing cbMultiple disables the repeat count and cbMultiEach. Choosing the labels unit then
    // disables the record choices too, cbAllData and the start record among them.
    child<QCheckBox>(dialog, "cbMultiple").setChecked(false);
    EXPECT_FALSE(child<QSpinBox>(dialog, "seMultiple").isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dialog, "cbMultiEach").isEnabled());
    child<QRadioButton>(dialog, "rbLabels").setChecked(true);
    EXPECT_FALSE(child<QRadioButton>(dialog, "cbAllData").isEnabled());
    EXPECT_FALSE(child<QSpinBox>(dialog, "seStartRecNo").isEnabled());
}

// The units are one choice and the record choices another, although the
// record choices sit inside the units' group box: clicking the chosen
// button keeps it chosen, and choosing a unit leaves the record choice be.
TEST(PrintRangeDialog, AChosenUnitStaysChosenWhenClickedAgain)
{
    // A radio button takes clicks on its circle and caption only.
    const auto click = [](QRadioButton& button) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    };
    const struct {
        TPrintUnit unit;
        const char* button;
    } cases[] = {
        {TPrintUnit::Labels, "rbLabels"},
        {TPrintUnit::Sheets, "rbSheets"},
        {TPrintUnit::DataRecords, "rbData"},
    };
    for (const auto& c : cases) {
        // Each unit gets a fresh dialog, and each dialog is shown so that its buttons are laid out
        // before the click.
        TfmPrintRange dialog(twoByEight(), QImage(), true);
        PrintRangeChoice choice;
        choice.PrintUnit = c.unit;
        choice.SheetCount = 10;
        dialog.SetChoice(choice);
        dialog.show();
        auto& unit = child<QRadioButton>(dialog, c.button);
        ASSERT_TRUE(unit.isChecked()) << c.button;
        click(unit);
        EXPECT_TRUE(unit.isChecked()) << c.button;
        EXPECT_EQ(dialog.Choice().PrintUnit, c.unit) << c.button;
        // A default choice prints all records, so cbAllData stays checked whichever unit is
        // clicked, and the other two units stay unchecked.
        EXPECT_TRUE(child<QRadioButton>(dialog, "cbAllData").isChecked()) << c.button;
        for (const char* other : {"rbLabels", "rbSheets", "rbData"}) {
            if (std::string(other) != c.button) {
                EXPECT_FALSE(child<QRadioButton>(dialog, other).isChecked()) << c.button << " and " << other;
            }
        }
    }

    // Choosing another unit moves the one choice, and the record choice
    // keeps its own answer through it, clicked again or not.
    TfmPrintRange dialog(twoByEight(), QImage(), true);
    dialog.SetChoice({});
    dialog.show();
    // Data is chosen first, then cbRangeData is clicked twice, the second click checking that a
    // chosen record button also stays chosen. Moving to rbSheets must then leave cbRangeData
    // alone.
    click(child<QRadioButton>(dialog, "rbData"));
    click(child<QRadioButton>(dialog, "cbRangeData"));
    click(child<QRadioButton>(dialog, "cbRangeData"));
    click(child<QRadioButton>(dialog, "rbSheets"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "rbSheets").isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog, "rbData").isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, "cbRangeData").isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog, "cbAllData").isChecked());
    EXPECT_EQ(dialog.Choice().PrintUnit, TPrintUnit::Sheets);
    // PrintAllRecords follows the record buttons, not the unit, so it stays false after the unit
    // becomes sheets.
    EXPECT_FALSE(dialog.Choice().PrintAllRecords);
}

TEST(PrintRangeChoiceTest, ReadsAndWritesTheDesignAndTheWindowsChoices)
{
    TmcDesign design;
    design.PrintUnit = TPrintUnit::Sheets;
    design.SheetCount = 4;
    design.StartRow = 2;
    PrintSettings settings;
    settings.PreviewFirstPageOnly = false;
    settings.PrintCutLines = true;
    // From takes the unit, counts and start from the design, and the preview and cut-line flags
    // from the settings. WriteTo puts the edited values back into the same two places.
    PrintRangeChoice choice = PrintRangeChoice::From(design, settings);
    EXPECT_EQ(choice.PrintUnit, TPrintUnit::Sheets);
    EXPECT_EQ(choice.SheetCount, 4);
    EXPECT_EQ(choice.StartRow, 2);
    EXPECT_FALSE(choice.PreviewFirstPageOnly);
    choice.LabelCount = 9;
    choice.StartCol = 1;
    choice.PrintCutLines = false;
    choice.WriteTo(design, settings);
    EXPECT_EQ(design.LabelCount, 9);
    EXPECT_EQ(design.StartCol, 1);
    EXPECT_FALSE(settings.PrintCutLines);
}

}  // namespace
