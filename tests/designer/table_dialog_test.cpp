// The table dialog: walking the rows, writing every row at once, and Cancel
// leaving the table exactly as it was.

#include "tests/qt_printers.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_modals.h"

#include "designer/color_swatch.h"
#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "designer/table_info_dialog.h"
#include "drawing/mc_table.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Finds a named child of the given type, and a missing child fails the test by name through
// EXPECT_NE.
template <typename T>
T& child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// The table has three rows and two columns. Row index 2, shown as row 3, is fixed at height 12,
// while rows 0 and 1 keep their defaults.
TableProperties threeRows()
{
    TableProperties table;
    table.Caption = QStringLiteral("표 등록정보");
    table.Lines.SetRowCount(3);
    table.Lines.SetColCount(2);
    table.Lines.Row(2).Fixed = true;
    table.Lines.Row(2).Size = 12;
    table.Rows = 3;
    table.Cols = 2;
    return table;
}

TEST(TableDialog, RowsWrapRoundAndTakeTheCurrentValuesAtOnce)
{
    TfmTableInfo dialog;
    dialog.SetProperties(threeRows());
    // Page 1 holds the per-row controls, which start on row 1.
    child<QTabWidget>(dialog, "PageControl1").setCurrentIndex(1);
    EXPECT_EQ(child<QLabel>(dialog, "lbRow").text(), QStringLiteral("행 1:"));
    child<QPushButton>(dialog, "btPrevRow").click();
    // CurrentRow counts from 1 while Lines.Row counts from 0, so row 3 shows Lines.Row(2).
    EXPECT_EQ(dialog.CurrentRow(), 3) << "before row 1 comes the last";
    EXPECT_TRUE(child<QCheckBox>(dialog, "cbRowHeight").isChecked());
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(dialog, "seRowHeight").value(), 12);
    child<QPushButton>(dialog, "btNextRow").click();
    EXPECT_EQ(dialog.CurrentRow(), 1) << "after the last comes row 1";

    // This is back on row 1, which is not fixed. btAllRow copies row 1's controls, with
    // transparency now unticked, to all three rows.
    child<QCheckBox>(dialog, "cbRowTran").setChecked(false);
    child<QPushButton>(dialog, "btAllRow").click();
    const TableProperties chosen = dialog.Properties();
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(chosen.Lines.Row(row).Transparent) << row;
        EXPECT_FALSE(chosen.Lines.Row(row).Fixed) << "every row takes the current values";
    }
}

// Row 3 fixed, the count set to 1, the row page visited and row 1
// coloured: Cancel keeps the table's record as it was and the design
// unmodified; OK gives one coloured row.
TEST(TableDialog, CancelKeepsTheTableAndOkTakesTheEdits)
{
    // The three helpers stay alive for the whole test. The script below runs in place of showing
    // fmTableInfo, and the swatch takes its colour from choices.Colors.
    const InstalledPropertyDialogs dialogs;
    ScriptedModals modals;
    ScriptedChoices choices;
    TmcDesigner designer;
    auto& table = dynamic_cast<TMCTable&>(designer.AttachObject(designer.CreateObject(otTable)));
    table.SetObjectBounds(10, 10, 60, 30);
    const TableProperties start = threeRows();
    table.Lines = start.Lines;
    // The design starts unmodified and the table's record is kept, so the cancelled edit can be
    // compared with it as a whole.
    designer.SetModified(false);
    const ObjectRecord before = RecordOf(table);

    bool accept = false;
    modals.Scripts[QStringLiteral("fmTableInfo")] = [&](QDialog& dialog) {
        child<QSpinBox>(dialog, "seRows").setValue(1);
        child<QTabWidget>(dialog, "PageControl1").setCurrentIndex(1);
        choices.Colors = {0x0000FF};
        child<TColorSwatch>(dialog, "spRowColor").click();
        // The same edits run in both passes, and this flag alone decides between Cancel and OK.
        accept ? dialog.accept() : dialog.reject();
    };
    EXPECT_FALSE(table.EditProperties(TEditMode::Edit));
    EXPECT_EQ(RecordOf(table), before);
    EXPECT_FALSE(designer.Modified());

    accept = true;
    EXPECT_TRUE(table.EditProperties(TEditMode::Edit));
    // The row count of 1 took effect, leaving a single row that carries the picked colour.
    ASSERT_EQ(table.Lines.RowCount(), 1);
    EXPECT_EQ(table.Lines.Row(0).Color, 0x0000FFu);
    EXPECT_FALSE(table.Lines.Row(0).Transparent) << "a colour picked unticks the transparent box";
    EXPECT_TRUE(designer.Modified());
}

TEST(TableDialog, ANewTableOpensItsDialogAndCancelDropsIt)
{
    const InstalledPropertyDialogs dialogs;
    ScriptedModals modals;
    TmcDesigner designer;
    EXPECT_TRUE(TmcDesigner::CanCreate(otTable));
    // No script is registered for fmTableInfo, so the dialog is shown but not accepted.
    // CreateObjectAt therefore returns nullptr and adds nothing.
    EXPECT_EQ(designer.CreateObjectAt(otTable, QRect(10, 10, 200, 100)), nullptr);
    EXPECT_EQ(modals.Shown, QStringList{"fmTableInfo"});
    EXPECT_EQ(designer.GetObjectCount(), 0);
}

}  // namespace
