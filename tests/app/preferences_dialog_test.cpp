// "환경설정": the text-border marks, the default sheet, clipping and the
// document folders, and OK through the main window's command storing every
// value and applying it at once.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/folder_edit.h"
#include "app/preferences_dialog.h"
#include "app/preview_window.h"
#include "app/print_commands.h"
#include "app/settings_dialogs.h"
#include "app/text_border_preview.h"
#include "designer/color_swatch.h"
#include "designer/designer_view.h"
#include "drawing/page_objects.h"
#include "platform/settings_key.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Looks a child up by object name and throws with that name when none exists, so a renamed widget
// fails the test naming it rather than dereferencing null.
template <typename Widget>
Widget& control(const QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr)
        throw std::runtime_error(name);
    return *widget;
}

// Each corner gives two segments, one along the edge and one down or up, from the corner pixel (0
// or width−1, 0 or height−1). With length 60 on a 100×50 frame, the horizontal ones run 60 px (99
// to 39) while the vertical ones stop at the far edge, 49. Length 999 clamps both, so every
// segment reaches the opposite corner. When the border is off, there are no segments at all.
TEST(TextBorderSegments, RunFromEachCornerAcrossAndDown)
{
    using Lines = std::vector<QLine>;
    EXPECT_EQ(TextBorderSegments(100, 50, 4, true),
              (Lines{{0, 0, 4, 0}, {0, 0, 0, 4}, {99, 0, 95, 0}, {99, 0, 99, 4}, {0, 49, 4, 49}, {0, 49, 0, 45},
                     {99, 49, 95, 49}, {99, 49, 99, 45}}));
    // Not shorter than the height: the sides run full height.
    EXPECT_EQ(TextBorderSegments(100, 50, 60, true),
              (Lines{{0, 0, 60, 0}, {0, 0, 0, 49}, {99, 0, 39, 0}, {99, 0, 99, 49}, {0, 49, 60, 49}, {0, 49, 0, 0},
                     {99, 49, 39, 49}, {99, 49, 99, 0}}));
    // 999 is the whole frame.
    EXPECT_EQ(TextBorderSegments(100, 50, 999, true),
              (Lines{{0, 0, 99, 0}, {0, 0, 0, 49}, {99, 0, 0, 0}, {99, 0, 99, 49}, {0, 49, 99, 49}, {0, 49, 0, 0},
                     {99, 49, 0, 49}, {99, 49, 99, 0}}));
    EXPECT_TRUE(TextBorderSegments(100, 50, 4, false).empty());
}

class PreferencesDialog : public testing::Test {
protected:
    // The dialog is given the canvas's sheet as (company, type, code) names, which btCurrentSheet
    // copies, along with the default form, which shows every folder.
    TfmConfig dialog{SheetNames{QStringLiteral("Kestrin"), QStringLiteral("주소 라벨"), QStringLiteral("K-100")}, PreferencesForm{}};
    // Answers colour dialogs in order and records the colour each one opened with.
    ScriptedChoices choices;
};

TEST_F(PreferencesDialog, TheTextBorderResetsToItsDefaults)
{
    EXPECT_EQ(dialog.Pages().tabText(dialog.Pages().currentIndex()), QStringLiteral("편집"));
    PreferenceValues values;
    // With the border off, its length and colour controls are disabled; reset stays enabled
    // because these values differ from the defaults.
    values.ShowTextBorder = false;
    values.TextBorderLength = 9;
    values.TextBorderColor = 0x123456;
    dialog.SetValues(values);
    auto& length = control<QSpinBox>(dialog, "seBorderLength");
    auto& reset = control<QPushButton>(dialog, "btReset");
    auto& colour = control<TColorSwatch>(dialog, "BorderColorPanel");
    EXPECT_FALSE(length.isEnabled());
    EXPECT_FALSE(colour.isEnabled());
    EXPECT_TRUE(reset.isEnabled());

    // Reset restores the defaults: border ticked, colour E8E8E8, length 4. It then disables itself
    // until any of the three differs again, as the change to 5 shows.
    reset.click();
    EXPECT_TRUE(control<QCheckBox>(dialog, "cbTextBorder").isChecked());
    EXPECT_EQ(colour.Color(), 0xE8E8E8u);
    EXPECT_EQ(length.value(), 4);
    EXPECT_TRUE(length.isEnabled());
    EXPECT_FALSE(reset.isEnabled()) << "nothing left to reset";
    length.setValue(5);
    EXPECT_TRUE(reset.isEnabled());

    // The colour dialog starts with the panel's colour.
    choices.Colors = {0x00FF00};
    colour.click();
    EXPECT_EQ(choices.ColorStarts, std::vector<TColor>{0xE8E8E8});
    // Values reads the controls back, including the colour the scripted dialog chose.
    const PreferenceValues chosen = dialog.Values();
    EXPECT_TRUE(chosen.ShowTextBorder);
    EXPECT_EQ(chosen.TextBorderLength, 5);
    EXPECT_EQ(chosen.TextBorderColor, 0x00FF00u);
}

TEST_F(PreferencesDialog, UntickedPrintClippingKeepsTheAreaTicks)
{
    PreferenceValues values;
    values.ClippingInner = true;
    values.ClippingOuter = false;
    dialog.SetValues(values);
    auto& clipping = control<QCheckBox>(dialog, "cbClipping");
    auto& inner = control<QCheckBox>(dialog, "cbClipInner");
    EXPECT_TRUE(inner.isEnabled());
    // Unticking clipping disables both area boxes, but Values keeps their ticks as they were
    // (inner true, outer false).
    clipping.click();
    EXPECT_FALSE(inner.isEnabled());
    EXPECT_FALSE(control<QCheckBox>(dialog, "cbClipOuter").isEnabled());
    const PreferenceValues chosen = dialog.Values();
    EXPECT_FALSE(chosen.ClippingEnabled);
    EXPECT_TRUE(chosen.ClippingInner);
    EXPECT_FALSE(chosen.ClippingOuter);

    // Image modes: 0 and 1 tick their button, another ticks neither and
    // comes back as compatibility.
    const struct {
        int stored;
        bool direct, compatible;
        int given;
    } modes[] = {{0, true, false, 0}, {1, false, true, 1}, {7, false, false, 1}};
    for (const auto& mode : modes) {
        values.ImagePrintMode = mode.stored;
        dialog.SetValues(values);
        EXPECT_EQ(control<QRadioButton>(dialog, "rbImageMode1").isChecked(), mode.direct) << mode.stored;
        EXPECT_EQ(control<QRadioButton>(dialog, "rbImageMode2").isChecked(), mode.compatible) << mode.stored;
        EXPECT_EQ(dialog.Values().ImagePrintMode, mode.given) << mode.stored;
    }
}

TEST_F(PreferencesDialog, TheDefaultSheetIsClearedOrTakenFromTheCanvas)
{
    PreferenceValues values;
    values.DefaultSheet = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    dialog.SetValues(values);
    auto& shown = control<QLabel>(dialog, "stDefaultSheet");
    // Shown as "type (code)"; the company name is not displayed.
    EXPECT_EQ(shown.text(), QStringLiteral("B (C)"));
    // Clearing shows the "not set" text and empties the stored sheet; btCurrentSheet then copies
    // the names the dialog was built with.
    control<QPushButton>(dialog, "btClearSheet").click();
    EXPECT_EQ(shown.text(), QStringLiteral("지정 안함"));
    EXPECT_TRUE(dialog.Values().DefaultSheet.Comp.isEmpty());
    control<QPushButton>(dialog, "btCurrentSheet").click();
    EXPECT_EQ(shown.text(), QStringLiteral("주소 라벨 (K-100)"));
    EXPECT_EQ(dialog.Values().DefaultSheet.Code, QStringLiteral("K-100"));

    // Without a canvas sheet, the button is disabled and its tool tip tells the user to choose a
    // label sheet first.
    TfmConfig noSheet(std::nullopt, PreferencesForm{});
    auto& current = control<QPushButton>(noSheet, "btCurrentSheet");
    EXPECT_FALSE(current.isEnabled());
    EXPECT_EQ(current.toolTip(), QStringLiteral("편집중인 용지가 없습니다.  먼저 라벨용지를 선택하세요"));
}

TEST_F(PreferencesDialog, FoldersAreKeptAsTyped)
{
    PreferenceValues values;
    values.AddressPathSetting = QStringLiteral("/srv/address");
    values.BaseDirectory = QStringLiteral("/opt/quill/");
    dialog.SetValues(values);
    // Text typed into a folder edit is returned exactly, with no trailing separator added;
    // BaseDirectory passes through while its edit stays hidden.
    control<FolderEdit>(dialog, "deDesignPath").SetText(QStringLiteral("직접 지정"));
    EXPECT_EQ(dialog.Values().DesignPathSetting, QStringLiteral("직접 지정")) << "no separator added";
    EXPECT_EQ(dialog.Values().BaseDirectory, QStringLiteral("/opt/quill/"));
    EXPECT_FALSE(control<FolderEdit>(dialog, "deBaseDir").isVisibleTo(&dialog));
    // The default-path button rewrites all three folders to the fixed paths under 내 문서 shown
    // below.
    control<QPushButton>(dialog, "btInitDefaultPath").click();
    const PreferenceValues chosen = dialog.Values();
    EXPECT_EQ(chosen.AddressPathSetting, QStringLiteral("내 문서\\Kestrin\\Address"));
    EXPECT_EQ(chosen.DataPathSetting, QStringLiteral("내 문서\\Kestrin\\Data"));
    EXPECT_EQ(chosen.DesignPathSetting, QStringLiteral("내 문서\\Kestrin\\Design"));

    // An edition without data files is not offered their folders, and
    // gets them back as they were.
    PreferencesForm withoutData;
    // With data folders off, the address and data edits are never created. The default button then
    // resets only the design folder and leaves the address path as it was set.
    withoutData.DataFolders = false;
    TfmConfig designOnly(std::nullopt, withoutData);
    designOnly.SetValues(values);
    EXPECT_EQ(designOnly.findChild<FolderEdit*>(QStringLiteral("deAddressPath")), nullptr);
    EXPECT_EQ(designOnly.findChild<FolderEdit*>(QStringLiteral("deDataPath")), nullptr);
    control<QPushButton>(designOnly, "btInitDefaultPath").click();
    EXPECT_EQ(designOnly.Values().AddressPathSetting, QStringLiteral("/srv/address"));
    EXPECT_EQ(designOnly.Values().DesignPathSetting, QStringLiteral("내 문서\\Kestrin\\Design"));
}

// The command on a window with a 60 x 70 mm label and a red square that
// runs past its right edge.
class PreferencesCommand : public testing::Test {
protected:
    // Builds an A4-sized sheet of 3 rows by 4 columns with uneven margins and a named sheet. A
    // solid red square spans 50 to 80 horizontally, crossing the 60 mm label edge the class
    // comment gives.
    void SetUp() override
    {
        window = account.Start();
        window->Document().StartNewDesign();
        TmcSheetInfo& sheet = window->Designer.Design().SheetInfo;
        sheet.SheetWidth = 210;
        sheet.SheetHeight = 297;
        sheet.LabelRows = 3;
        sheet.LabelCols = 4;
        sheet.LeftMargin = 10;
        sheet.RightMargin = 20;
        sheet.TopMargin = 10;
        sheet.BottomMargin = 7;
        window->Designer.Sheet().MakerName = QStringLiteral("Kestrin");
        window->Designer.Sheet().TypeName = QStringLiteral("주소 라벨");
        window->Designer.Sheet().ProductCode = QStringLiteral("K-100");
        window->Designer.Sheet().SetVisible(true);
        TMCGraphic& square = window->Designer.AttachObject(window->Designer.CreateObject(otRect));
        square.SetObjectBounds(50, 20, 30, 10);
        square.SetBrush({clRed, bsSolid});
        square.SetPen({clRed});
    }
    // Scripts the modal named fmConfig to run `edit` on the dialog, then triggers N114, which
    // opens it. Each edit must end by clicking OK or Cancel itself.
    void preferencesCommand(const std::function<void(TfmConfig&)>& edit)
    {
        modals.Scripts[QStringLiteral("fmConfig")] = [edit](QDialog& dialog) {
            edit(dynamic_cast<TfmConfig&>(dialog));
        };
        window->Command("N114")->trigger();
    }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedChoices choices;
    std::unique_ptr<TfmMain> window;
};

TEST_F(PreferencesCommand, OkStoresEveryValueAndAppliesIt)
{
    // Seeded in the stored settings so that the dialog can be seen to show it.
    platform::SettingsKey(account.environment.SettingsPath).SetValue("BaseDirectory", "/opt/quill/");
    PreferenceValues shown;
    preferencesCommand([&](TfmConfig& dialog) {
        shown = dialog.Values();
        control<QSpinBox>(dialog, "seMaxUndoLevel").setValue(2);
        control<QSpinBox>(dialog, "seMaxImageUndoLevel").setValue(7);
        // Copies the fixture's sheet names, which appear later as DefaultSheetComp/Type/Code.
        control<QPushButton>(dialog, "btCurrentSheet").click();
        control<QSpinBox>(dialog, "seBorderLength").setValue(12);
        control<QCheckBox>(dialog, "cbClippingScreen").setChecked(false);
        control<QCheckBox>(dialog, "cbClipping").setChecked(false);
        control<QRadioButton>(dialog, "rbImageMode1").setChecked(true);
        control<QDoubleSpinBox>(dialog, "seLineWidth").setValue(0.5);
        choices.Colors = {0x0000FF};
        control<TColorSwatch>(dialog, "LineColorPanel").click();
        control<FolderEdit>(dialog, "deDesignPath").SetText(account.root.filePath("designs"));
        control<QPushButton>(dialog, "btOK").click();
    });
    // Filled from the window and its canvas.
    EXPECT_EQ(shown.MaxUndoLevel, 100);
    EXPECT_EQ(shown.BaseDirectory, QStringLiteral("/opt/quill/"));
    EXPECT_EQ(shown.DesignPathSetting, QStringLiteral("내 문서\\Kestrin\\Design"));

    platform::SettingsKey key(account.environment.SettingsPath);
    const struct {
        const char* name;
        QVariant value;
    } stored[] = {
        {"ClippingEnabled", 0}, {"ClippingInner", 1}, {"ClippingOuter", 1}, {"ClippingScreenEnabled", 0},
        {"ImagePrintMode", 0}, {"LabelOutline_Width", 0.5}, {"LabelOutline_Color", 0x0000FF}, {"MaxUndoLevel", 2},
        {"MaxImageUndoLevel", 7}, {"ShowTextBorder", 1}, {"TextBorderColor", 0xE8E8E8}, {"TextBorderLength", 12},
        {"DefaultSheetComp", "Kestrin"}, {"DefaultSheetType", "주소 라벨"}, {"DefaultSheetCode", "K-100"},
        {"DefaultDesignPath", account.root.filePath("designs")}, {"BaseDirectory", "/opt/quill/"},
    };
    // Compared as strings, so an int 0 matches a stored "0". ClippingInner and ClippingOuter are
    // stored as 1 even though clipping is off.
    for (const auto& value : stored)
        EXPECT_EQ(key.Value(value.name).toString(), value.value.toString()) << value.name;

    // Applied at once.
    TmcDesigner& designer = window->Designer;
    EXPECT_EQ(window->Settings.ImageUndoLevel, 7);
    EXPECT_EQ(window->Settings.DefaultSheetCode, QStringLiteral("K-100"));
    EXPECT_EQ(designer.TextBorderLength, 12);
    EXPECT_FALSE(window->Printing().Settings.ClippingEnabled);
    EXPECT_EQ(window->Printing().Settings.ImagePrintMode, 0);
    // The stored folder keeps the typed form, while the window's folder gets a trailing '/' and
    // the folder is created on disk.
    EXPECT_EQ(window->Documents.DesignFolder, account.root.filePath("designs/"));
    EXPECT_TRUE(QFileInfo(account.root.filePath("designs")).isDir());
    // Three snapshots with a limit of 2 leave two on the stack, which shows the new undo level
    // took effect.
    for (int i = 0; i < 3; ++i)
        designer.PushSnapshotUndo();
    EXPECT_EQ(designer.Design().UndoStack().size(), 2u) << "two undo steps kept";

    // The square shows past the label's right edge (60 mm, 227 px).
    DesignerView view(designer);
    view.resize(600, 400);
    view.show();
    QApplication::processEvents();
    const QImage image = view.viewport()->grab().toImage();
    int red = 0;
    for (int x = 0; x < image.width(); ++x)
        red += image.pixelColor(x, 90) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GT(red, 100) << "30 mm of red, unclipped";

    // The next preview's cut lines take the new pen.
    window->Printing().Settings.PrintCutLines = true;
    std::unique_ptr<TfmPreview> preview = window->Printing().CreatePreview();
    ASSERT_NE(preview, nullptr);
    int cutLines = 0;
    for (const auto& object : preview->Preview().GetPage(1).Objects()) {
        const auto* shape = dynamic_cast<const TmcSimpleShape*>(object.get());
        if (shape != nullptr && shape->Brush.Style == bsClear && shape->Pen.Color == 0x0000FFu &&
            shape->PenWidth == 0.5L)
            ++cutLines;
    }
    EXPECT_GE(cutLines, 12) << "around each label";
}

TEST_F(PreferencesCommand, TheDefaultsFoldersAndNoSheetAreStoredAsShown)
{
    preferencesCommand([&](TfmConfig& dialog) {
        control<QPushButton>(dialog, "btClearSheet").click();
        control<QPushButton>(dialog, "btInitDefaultPath").click();
        control<QPushButton>(dialog, "btOK").click();
    });
    platform::SettingsKey key(account.environment.SettingsPath);
    // A cleared sheet is stored as three empty strings instead of leaving the old names.
    for (const char* name : {"DefaultSheetComp", "DefaultSheetType", "DefaultSheetCode"})
        EXPECT_EQ(key.Value(name).toString(), QString()) << name;
    EXPECT_EQ(key.Value("DefaultAddressPath").toString(), QStringLiteral("내 문서\\Kestrin\\Address"));
    EXPECT_EQ(key.Value("DefaultDataPath").toString(), QStringLiteral("내 문서\\Kestrin\\Data"));
    EXPECT_EQ(key.Value("DefaultDesignPath").toString(), QStringLiteral("내 문서\\Kestrin\\Design"));
    // The default folders are created under the personal folder, joined with '/', even though they
    // are stored in the backslash form shown.
    for (const char* folder : {"Kestrin/Address", "Kestrin/Data", "Kestrin/Design"})
        EXPECT_TRUE(QFileInfo(account.environment.PersonalFolder + u'/' + QLatin1String(folder)).isDir()) << folder;
}

TEST_F(PreferencesCommand, CancelAndAnUnwritableFile)
{
    preferencesCommand([&](TfmConfig& dialog) {
        control<QSpinBox>(dialog, "seMaxUndoLevel").setValue(2);
        control<QPushButton>(dialog, "btCancel").click();
    });
    // Cancel discards the edit, so both the design and the stored setting stay at the default of
    // 100.
    EXPECT_EQ(window->Designer.Design().MaxUndoLevel(), 100);
    EXPECT_EQ(platform::SettingsKey(account.environment.SettingsPath).Value("MaxUndoLevel").toInt(), 100);

    // Makes the settings file unwritable. OK then still applies the new level and reports a single
    // error whose text ends with the file's path.
    BlockSettingsFile(account);
    preferencesCommand([&](TfmConfig& dialog) {
        control<QSpinBox>(dialog, "seMaxUndoLevel").setValue(3);
        control<QPushButton>(dialog, "btOK").click();
    });
    EXPECT_EQ(window->Designer.Design().MaxUndoLevel(), 3) << "applied all the same";
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, kCaptionError);
    EXPECT_TRUE(messages.Shown[0].Text.endsWith(account.environment.SettingsPath));
}

// PreferenceSettings returns (name, value) pairs in write order; only the names are compared.
TEST(PreferenceSettings, AreWrittenInTheirOrder)
{
    QStringList names;
    for (const auto& value : PreferenceSettings({}))
        names << value.first;
    EXPECT_EQ(names, (QStringList{"ClippingEnabled", "ClippingInner", "ClippingOuter", "ClippingScreenEnabled",
                                  "ImagePrintMode", "LabelOutline_Width", "LabelOutline_Color", "MaxUndoLevel",
                                  "MaxImageUndoLevel", "ShowTextBorder", "TextBorderColor", "TextBorderLength",
                                  "DefaultSheetComp", "DefaultSheetType", "DefaultSheetCode", "DefaultAddressPath",
                                  "DefaultDataPath", "DefaultDesignPath", "BaseDirectory"}));

    // Without data folders, an edition's own values follow the design folder.
    names.clear();
    // With the data-folders flag false, the address and data folders are left out, and the extra
    // pair is placed after DefaultDesignPath and before BaseDirectory.
    for (const auto& value : PreferenceSettings({}, false, {{QStringLiteral("NoticeInterval"), -1}}))
        names << value.first;
    EXPECT_EQ(names.mid(names.indexOf("DefaultSheetCode")),
              (QStringList{"DefaultSheetCode", "DefaultDesignPath", "NoticeInterval", "BaseDirectory"}));
}

}  // namespace
