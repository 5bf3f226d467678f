// The word-art dialog: spins and sliders in step, the page the shape
// chooses, the shadow's enabling chain, and what a word art takes after OK.

#include "tests/qt_printers.h"
#include "tests/support/dialog_children.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_modals.h"

#include "designer/mc_designer.h"
#include "designer/word_art_info_dialog.h"
#include "drawing/mc_word_art.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

TEST(WordArtDialog, SpinsAndSlidersStayInStep)
{
    TfmWordArtInfo dialog;
    WordArtProperties values;
    values.Angle = 30;
    values.RotateAngle = 10;
    // Setting the properties fills the spins, and the sliders follow them.
    dialog.SetProperties(values);
    auto& angle = child<QSpinBox>(dialog, "seAngle");
    auto& angleSlider = child<QSlider>(dialog, "RxSlider1");
    auto& rotate = child<QSpinBox>(dialog, "seRotateAngle");
    auto& rotateSlider = child<QSlider>(dialog, "RxSlider2");
    EXPECT_EQ(angleSlider.value(), 30) << "the sliders start where their spins stand";
    EXPECT_EQ(rotateSlider.value(), 10);

    // Moving a slider sets its spin, and setting a spin moves its slider.
    angleSlider.setValue(45);
    EXPECT_EQ(angle.value(), 45);
    rotate.setValue(200);
    EXPECT_EQ(rotateSlider.value(), 200);
    EXPECT_EQ(angle.value(), 45) << "one pair leaves the other alone";
    // Properties reads the values back from the controls as they now stand.
    EXPECT_EQ(dialog.Properties().Angle, 45);
    EXPECT_EQ(dialog.Properties().RotateAngle, 200);
}

TEST(WordArtDialog, TheShapeChoosesThePage)
{
    TfmWordArtInfo dialog;
    // Default properties open on the line page.
    dialog.SetProperties({});
    auto& pages = child<QStackedWidget>(dialog, "pcWordart");
    auto& shape = child<QComboBox>(dialog, "cbWordartType");
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("tsLine"));
    // The arc shape is chosen by its entry text. Properties follows the combo box as well as the
    // page.
    shape.setCurrentIndex(shape.findText(QStringLiteral("원형(CD라벨)")));
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("tsArc"));
    EXPECT_EQ(dialog.Properties().WordartType, wtArc);
    shape.setCurrentIndex(0);
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("tsLine"));

    WordArtProperties arc;
    arc.WordartType = wtArc;
    // SetProperties alone turns to the page matching the shape, without the combo box being
    // touched.
    dialog.SetProperties(arc);
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("tsArc")) << "an arc opens on its page";
}

TEST(WordArtDialog, TheShadowEnablingChain)
{
    struct Case {
        // shadow and stepped are the two boxes to check. shadowParts and steppedParts are the
        // enabled states expected for each group of controls.
        bool shadow, stepped;
        bool shadowParts, steppedParts;
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, true, false, false},  // a stepped shadow needs a shadow
        {true, false, true, false},
        {true, true, true, true},
    };
    TfmWordArtInfo dialog;
    dialog.SetProperties({});
    for (const Case& c : cases) {
        // The stepped box is set before the shadow box, so the stepped controls' state must follow
        // the shadow box's later change too.
        child<QCheckBox>(dialog, "cbShadow3D").setChecked(c.stepped);
        child<QCheckBox>(dialog, "cbShowShadow").setChecked(c.shadow);
        for (const char* name : {"spShadowColor", "seShadowAngle", "seShadowDistance", "cbShadow3D"})
            EXPECT_EQ(child<QWidget>(dialog, name).isEnabled(), c.shadowParts) << name << c.shadow << c.stepped;
        for (const char* name : {"spShadow3DColor", "seTotal3DStep"})
            EXPECT_EQ(child<QWidget>(dialog, name).isEnabled(), c.steppedParts) << name << c.shadow << c.stepped;
    }
}

// OK hands every value to the word art; the hidden alignment goes back as
// it came.
TEST(WordArtDialog, AWordArtTakesTheDialogsValues)
{
    // Both the dialog script and the caption check need the property dialogs installed for the
    // duration of the test.
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    auto& art = dynamic_cast<TMCWordArt&>(designer.AttachObject(designer.CreateObject(otWordArt)));
    // The alignment is set before editing to show that OK leaves it as it was.
    art.SetAlignment(taRightJustify);
    ScriptedModals modals;
    QString caption;
    // When the dialog named fmWordArtInfo is shown, this script records its title, fills every
    // control and accepts.
    modals.Scripts[QStringLiteral("fmWordArtInfo")] = [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        child<QLineEdit>(dialog, "edText").setText(QStringLiteral("라벨 시디"));
        child<QComboBox>(dialog, "cbWordartType").setCurrentIndex(1);
        // The angle is set through its slider, so the slider-spin link also has to carry the value
        // through to the word art.
        child<QSlider>(dialog, "RxSlider1").setValue(45);
        child<QSpinBox>(dialog, "seRotateAngle").setValue(90);
        child<QRadioButton>(dialog, "rbCCW").setChecked(true);
        child<QCheckBox>(dialog, "cbGuide").setChecked(true);
        child<QCheckBox>(dialog, "cbShowShadow").setChecked(true);
        child<QSpinBox>(dialog, "seShadowAngle").setValue(200);
        child<QDoubleSpinBox>(dialog, "seShadowDistance").setValue(2.5);
        child<QCheckBox>(dialog, "cbShadow3D").setChecked(true);
        child<QSpinBox>(dialog, "seTotal3DStep").setValue(1);  // held to the spin's 3
        dialog.accept();
    };
    ASSERT_TRUE(art.EditProperties(TEditMode::Edit));
    EXPECT_EQ(caption, QStringLiteral("워드아트 등록정보"));
    EXPECT_EQ(art.Caption(), QStringLiteral("라벨 시디"));
    EXPECT_EQ(art.WordartType(), wtArc);
    EXPECT_EQ(art.Angle(), 45);
    EXPECT_EQ(art.RotateAngle(), 90);
    EXPECT_EQ(art.ArcDirection(), adCCW);
    EXPECT_TRUE(art.ShowGuide());
    EXPECT_TRUE(art.ShowShadow());
    EXPECT_EQ(art.ShadowAngle(), 200);
    EXPECT_DOUBLE_EQ(static_cast<double>(art.ShadowDistance()), 2.5);
    EXPECT_TRUE(art.Shadow3D());
    EXPECT_EQ(art.Total3DStep(), 3);
    EXPECT_EQ(art.Alignment(), taRightJustify);
    EXPECT_TRUE(designer.Modified());
}

// A new word art opens its dialog; Cancel drops it, OK keeps it.
TEST(WordArtDialog, ANewWordArtNeedsItsDialog)
{
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    ASSERT_TRUE(TmcDesigner::CanCreate(otWordArt));
    ScriptedModals modals;
    // With no script the dialog is not accepted: creation returns null and adds nothing.
    EXPECT_EQ(designer.CreateObjectAt(otWordArt, QRect(10, 10, 150, 100)), nullptr);
    EXPECT_EQ(modals.Shown, QStringList{QStringLiteral("fmWordArtInfo")});
    EXPECT_EQ(designer.GetObjectCount(), 0);
    // An accepting script lets the same call create and keep a word art.
    modals.Scripts[QStringLiteral("fmWordArtInfo")] = [](QDialog& dialog) { dialog.accept(); };
    EXPECT_NE(dynamic_cast<TMCWordArt*>(designer.CreateObjectAt(otWordArt, QRect(10, 10, 150, 100))), nullptr);
    EXPECT_EQ(designer.GetObjectCount(), 1);
}

}  // namespace
