// The shape and gradient dialogs: the pages a caption opens, the fill and
// line rules, the width in pixels and millimetres, and what OK hands back.

#include "tests/qt_printers.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_modals.h"

#include "designer/color_swatch.h"
#include "designer/grad_rect_info_dialog.h"
#include "designer/mc_designer.h"
#include "designer/shape_info_dialog.h"
#include "designer/style_pickers.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

template <typename T>
T& child(const QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

TEST(ShapeDialog, TheCaptionChoosesThePages)
{
    struct Case {
        const char* caption;
        ShapeDialogPages pages;
    };
    const Case cases[] = {
        {"선 등록정보", {false, false, true}},      {"화살표 등록정보", {false, false, true}},
        {"원 등록정보", {true, false, false}},      {"표 등록정보", {true, false, false}},
        {"사각형 등록정보", {true, true, false}},   {"둥근사각형 등록정보", {true, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapePagesForCaption(QString::fromUtf8(c.caption)), c.pages) << c.caption;

    TfmShapeInfo dialog(96);
    ShapeProperties line;
    line.Caption = QStringLiteral("선 등록정보");
    line.HasArrows = true;
    dialog.SetProperties(line);
    auto& pages = child<QTabWidget>(dialog, "PageControl1");
    EXPECT_FALSE(pages.isTabVisible(1));
    EXPECT_TRUE(pages.isTabVisible(2));
    EXPECT_FALSE(child<TColorComboBoxEx>(dialog, "cbBrushColor").isEnabled()) << "a line has no fill";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("선 등록정보"));
}

// At 96 pixels per inch.
TEST(ShapeDialog, WidthsInPixelsAndMillimetres)
{
    TfmShapeInfo dialog(96);
    ShapeProperties rect;
    rect.Caption = QStringLiteral("사각형 등록정보");
    rect.PenWidthMM = 0.2L;
    rect.Pen.Style = psDot;
    dialog.SetProperties(rect);
    EXPECT_EQ(dialog.SamplePen().Width, 1);

    auto& list = child<TLineWidthComboBox>(dialog, "cbLineWidth");
    auto& spin = child<QDoubleSpinBox>(dialog, "seLineWidth");
    auto& styles = child<TLineStyleComboBox>(dialog, "cbLineStyle");
    list.setCurrentIndex(2);
    emit list.activated(2);  // 3 px
    EXPECT_DOUBLE_EQ(spin.value(), 0.7);
    EXPECT_EQ(dialog.SamplePen().Width, 3);
    EXPECT_EQ(dialog.SamplePen().Style, psSolid) << "a pen of 2 px or more is solid";
    EXPECT_FALSE(styles.isEnabled());

    spin.setValue(0.2);
    EXPECT_EQ(dialog.SamplePen().Width, 1);
    EXPECT_TRUE(styles.isEnabled());
    spin.setValue(0.5);
    EXPECT_EQ(dialog.SamplePen().Width, 2);
    EXPECT_FALSE(styles.isEnabled());
    EXPECT_DOUBLE_EQ(static_cast<double>(dialog.Properties().PenWidthMM), 0.5) << "the spin's value is handed back";
}

TEST(ShapeDialog, FillRules)
{
    ScriptedChoices choices;
    TfmShapeInfo dialog(96);
    ShapeProperties rect;
    rect.Caption = QStringLiteral("사각형 등록정보");
    rect.Brush = {clWhite, bsClear};
    dialog.SetProperties(rect);
    auto& transparent = child<QCheckBox>(dialog, "cbBrushStyle2");
    EXPECT_TRUE(transparent.isChecked());

    // A colour on a clear pattern makes it solid and opaque.
    choices.Colors = {0x00FF00};
    child<TColorSwatch>(dialog, "BrushColorPanel").click();
    EXPECT_EQ(dialog.SampleBrush(), (TBrush{0x00FF00, bsSolid}));
    EXPECT_FALSE(transparent.isChecked());

    // Ticking makes solid clear; a hatch stays a hatch.
    transparent.click();
    EXPECT_EQ(dialog.SampleBrush().Style, bsClear);
    auto& pattern = child<TFillStyleComboBox>(dialog, "cbBrushStyle");
    pattern.SetFillStyle(bsCross);
    emit pattern.activated(bsCross);
    EXPECT_TRUE(transparent.isChecked());
    transparent.click();  // unticked: solid
    EXPECT_EQ(dialog.SampleBrush().Style, bsSolid);
    pattern.SetFillStyle(bsFDiagonal);
    emit pattern.activated(bsFDiagonal);
    EXPECT_TRUE(transparent.isChecked()) << "any pattern but solid";
    transparent.setChecked(false);
    transparent.click();  // ticked on a hatch: the hatch stays
    EXPECT_EQ(dialog.SampleBrush().Style, bsFDiagonal);

    // The pen follows the fill while asked to.
    child<QCheckBox>(dialog, "cbMatchBrushColor").click();
    EXPECT_EQ(dialog.SamplePen().Color, 0x00FF00u);
    choices.Colors = {0x0000FF};
    child<TColorSwatch>(dialog, "BrushColorPanel").click();
    EXPECT_EQ(dialog.SamplePen().Color, 0x0000FFu);
    EXPECT_EQ(child<TColorComboBoxEx>(dialog, "cbLineColor").ColorValue(), 0x0000FFu);
    const ShapeProperties chosen = dialog.Properties();
    EXPECT_TRUE(chosen.MatchBrushColor);
    EXPECT_EQ(chosen.Brush, (TBrush{0x0000FF, bsFDiagonal}));
}

TEST(GradientDialog, TheFrameOffersItsColourAndWidth)
{
    TfmGradRectInfo dialog;
    GradientProperties gradient;
    gradient.Direction = gdBottomToTop;
    gradient.Precision = 40;
    dialog.SetProperties(gradient);
    auto& width = child<QDoubleSpinBox>(dialog, "seFrameWidth");
    EXPECT_FALSE(width.isEnabled());
    EXPECT_FALSE(child<TColorSwatch>(dialog, "spFrameColor").isEnabled());
    child<QCheckBox>(dialog, "cbShowFrame").setChecked(true);
    EXPECT_TRUE(width.isEnabled());
    width.setValue(0.5);
    const GradientProperties chosen = dialog.Properties();
    EXPECT_TRUE(chosen.ShowFrame);
    EXPECT_EQ(chosen.Direction, gdBottomToTop);
    EXPECT_EQ(chosen.Precision, 40);
    EXPECT_DOUBLE_EQ(static_cast<double>(chosen.FrameWidthMM), 0.5);
}

// The properties command of a rectangle runs the installed dialog: OK
// takes what it holds, Cancel leaves the rectangle as it was.
TEST(PropertyDialogs, ARectangleEditsItsLookInTheShapeDialog)
{
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    TMCGraphic& rect = designer.AttachObject(designer.CreateObject(otRect));
    rect.SetObjectBounds(10, 10, 30, 20);
    ScriptedModals modals;
    ScriptedChoices choices;
    QString caption;
    modals.Scripts[QStringLiteral("fmShapeInfo")] = [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        choices.Colors = {0x00FFFF};
        dialog.findChild<TColorSwatch*>(QStringLiteral("BrushColorPanel"))->click();
        dialog.reject();
    };
    rect.EditProperties(TEditMode::Edit);
    EXPECT_EQ(caption, QStringLiteral("사각형 등록정보"));
    EXPECT_NE(rect.Brush().Color, 0x00FFFFu) << "Cancel keeps the look";
    modals.Scripts[QStringLiteral("fmShapeInfo")] = [&](QDialog& dialog) {
        choices.Colors = {0x00FFFF};
        dialog.findChild<TColorSwatch*>(QStringLiteral("BrushColorPanel"))->click();
        dialog.accept();
    };
    rect.EditProperties(TEditMode::Edit);
    EXPECT_EQ(rect.Brush().Color, 0x00FFFFu);
    EXPECT_TRUE(designer.Modified());
}

}  // namespace
