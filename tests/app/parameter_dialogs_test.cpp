// The image editor's parameter dialogs: which command asks with which dialog,
// label, range and starting value; the real dialogs start from the preset
// within those ranges and answer what the user set, or nothing when
// cancelled; scripted answers reach the command's parameters.

#include "tests/qt_printers.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_modals.h"

#include "app/image_editor/parameter_dialogs.h"
#include "app/image_editor/parameter_forms.h"
#include "app/image_editor/value_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// A plain RGB32 picture of one colour. The default 40 x 30 is the size that the size preset, and
// so the size dialog, starts from in the tests below.
QImage Picture(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 200));
    return image;
}

// Looks up a command's table entry by its code. The check puts the code into the failure message
// when no entry is found.
const ImageCommand& Command(int code)
{
    const ImageCommand* command = FindImageCommand(code);
    EXPECT_NE(command, nullptr) << code;
    return *command;
}

// Finds a dialog's control by its object name, as the form gives it. The name is added to the
// failure message when no child of that type has it.
template <typename Widget>
Widget* Find(QDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Packs minimum, maximum and value in that order, so one comparison checks a spin box's range and
// start together.
QList<int> SpinState(QSpinBox* box)
{
    return {box->minimum(), box->maximum(), box->value()};
}

// Each row gives a code, its dialog kind, the first label, range and start, then the same for the
// second value. An empty second label with zeros is what the table holds for a command with one
// value. A 0 to 1 second range with start 1 is the flag check box, which starts checked.
TEST(ParameterDialogTable, EveryDialogCommandsLabelsRangesAndStart)
{
    using D = ImageDialog;
    const struct {
        int code;
        ImageDialog dialog;
        const char* label;
        int minimum, maximum, start;
        const char* label2;
        int minimum2, maximum2, start2;
    } cases[] = {
        {1034, D::Angle, "각도:", -360, 360, 0, "크기 맞춤", 0, 1, 1},
        {1040, D::Angle, "각도:", -45, 45, 0, "가로 방향", 0, 1, 1},
        {1050, D::Size, "너비:", 1, 16000, 0, "높이:", 1, 16000, 0},
        {1071, D::Change, "단계:", 2, 64, 8, "", 0, 0, 0},
        {1072, D::Change, "타일 크기:", 2, 64, 4, "", 0, 0, 0},
        {1073, D::Change, "크기:", 2, 15, 3, "", 0, 0, 0},
        {1074, D::Change, "크기:", 2, 15, 3, "", 0, 0, 0},
        {1075, D::Change, "선명도:", -100, 100, 25, "", 0, 0, 0},
        {1077, D::Noise, "범위:", 0, 1000, 200, "채널:", 0, 3, 0},
        {1078, D::Change, "크기:", 2, 15, 3, "", 0, 0, 0},
        {1081, D::Emboss, "깊이:", 0, 1000, 100, "방향:", 0, 359, 135},
        {2011, D::Change, "각도:", -360, 360, 0, "", 0, 0, 0},
        {2012, D::Change, "각도:", -360, 360, 0, "", 0, 0, 0},
        {2030, D::ColorRes, "색 수:", 2, 256, 256, "", 0, 0, 0},
        {2040, D::Change, "밝기:", -1000, 1000, 0, "", 0, 0, 0},
        {2050, D::Change, "대비:", -100, 100, 0, "", 0, 0, 0},
        {2060, D::Change, "색조:", -360, 360, 0, "", 0, 0, 0},
        {2070, D::Change, "채도:", -100, 100, 0, "", 0, 0, 0},
        {2080, D::Gamma, "감마(1/100):", 1, 500, 100, "", 0, 0, 0},
        {2092, D::Change, "대비:", -100, 100, 0, "", 0, 0, 0},
        {2102, D::Range, "밝기 범위:", 0, 255, 128, "~", 0, 255, 255},
        {2130, D::Change, "기준값:", 0, 255, 128, "", 0, 0, 0},
    };
    // The trace tags every failure inside the loop with the row's code, because the messages alone
    // would not say which command failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ImageCommand& command = Command(c.code);
        EXPECT_EQ(command.Dialog, c.dialog);
        EXPECT_EQ(command.Label, QString::fromUtf8(c.label));
        // The three numbers are compared as one list, so a mismatch shows the whole range and
        // start at once.
        EXPECT_EQ(QList<int>({command.Minimum, command.Maximum, command.Default}),
                  QList<int>({c.minimum, c.maximum, c.start}));
        EXPECT_EQ(command.Label2, QString::fromUtf8(c.label2));
        EXPECT_EQ(QList<int>({command.Minimum2, command.Maximum2, command.Default2}),
                  QList<int>({c.minimum2, c.maximum2, c.start2}));
    }
    // The filter commands each offer their own family's kernels.
    const struct {
        int code;
        KernelFamily family;
    } filters[] = {{1082, KernelFamily::Gradient},  {1083, KernelFamily::Laplacian},
                   {1084, KernelFamily::Sobel},     {1085, KernelFamily::Prewitt},
                   {1086, KernelFamily::ShiftAndDifference}, {1087, KernelFamily::LineSegment}};
    // Filter rows carry no numbers; what sets them apart is the kernel family their dialog offers.
    for (const auto& f : filters) {
        EXPECT_EQ(Command(f.code).Dialog, ImageDialog::Filter) << f.code;
        EXPECT_EQ(Command(f.code).Family, f.family) << f.code;
    }
    // Every other command asks nothing here (the fill asks for its colour
    // through the colour chooser).
    int asking = 0;
    // Counts the commands whose dialog is neither None nor Color. With 22 value rows and 6 filter
    // rows the count must be 28, so a command given a dialog without a row here makes the counts
    // differ.
    for (const ImageCommand& command : ImageCommands())
        asking += command.Dialog != ImageDialog::None && command.Dialog != ImageDialog::Color;
    EXPECT_EQ(asking, static_cast<int>(std::size(cases) + std::size(filters)));
    EXPECT_EQ(Command(2120).Dialog, ImageDialog::Color);
}

// The starting values a dialog gets from the table and the picture.
TEST(ParameterDialogTable, PresetsComeFromTheTableAndThePicture)
{
    // The presets are derived from a 40 x 30 RGB32 picture.
    const QImage picture = Picture(40, 30);
    EXPECT_TRUE(DefaultParameters(Command(1034), picture).Flag);
    EXPECT_EQ(DefaultParameters(Command(1034), picture).Background, QColor(Qt::white));
    // The size preset comes from the picture's dimensions, not from the table's start of 0 for
    // this command.
    EXPECT_EQ(DefaultParameters(Command(1050), picture).Size, QSize(40, 30));
    EXPECT_EQ(DefaultParameters(Command(1077), picture).Value, 200);
    EXPECT_EQ(DefaultParameters(Command(1077), picture).Channel, 0);
    const ImageParameters emboss = DefaultParameters(Command(1081), picture);
    EXPECT_EQ(QList<int>({emboss.Direction, emboss.Depth}), QList<int>({135, 100}));
    // A filter command's preset is the first kernel of its family.
    EXPECT_EQ(DefaultParameters(Command(1085), picture).Kernel.Name, KernelsOf(KernelFamily::Prewitt).front().Name);
    const ColorResolution resolution = DefaultParameters(Command(2030), picture).Resolution;
    // An RGB32 picture gives 24 bits and 256 colours. The converted mono picture below gives 1
    // bit, so the bit count follows the picture's format.
    EXPECT_EQ(QList<int>({resolution.Bits, resolution.Colors}), QList<int>({24, 256}));
    EXPECT_EQ(DefaultParameters(Command(2030), picture.convertToFormat(QImage::Format_Mono)).Resolution.Bits, 1);
    const ImageParameters range = DefaultParameters(Command(2102), picture);
    // The range preset is the table's two starts, 128 and 255.
    EXPECT_EQ(QList<int>({range.Low, range.High}), QList<int>({128, 255}));
}

// Each real dialog shows the command's caption and the table's ranges,
// starts from the preset, and answers what the user set.
TEST(ParameterDialogs, RealDialogsStartFromThePresetAndAnswerTheUsersValues)
{
    // Supplies the colour chooser's answers and records the colours it starts from. The stored
    // form keeps red in the low byte, so 0x0000FF comes back as QColor(255, 0, 0) in the check for
    // 1034.
    ScriptedChoices choices;
    choices.Colors.push_back(0x0000FF);  // red, as a stored colour
    // Each row gives the form's object name, under which the modal script is registered, and the
    // expected window title. It then gives a script that checks the starting state and changes it,
    // and a check of the returned parameters.
    const struct {
        int code;
        const char* form;
        const char* title;
        std::function<void(QDialog&)> script;  // checks the start, sets new values
        std::function<void(const ImageParameters&)> check;
    } cases[] = {
        {1034, "fmImageAngle", "임의(A)",
         [](QDialog& d) {
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "AngleBox")), QList<int>({-360, 360, 0}));
             auto* flag = Find<QCheckBox>(d, "FlagBox");
             EXPECT_EQ(flag->text(), QStringLiteral("크기 맞춤"));
             EXPECT_TRUE(flag->isChecked());
             Find<QSpinBox>(d, "AngleBox")->setValue(-30);
             flag->setChecked(false);
             Find<QPushButton>(d, "BackgroundButton")->click();
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) {
             EXPECT_EQ(p.Value, -30);
             EXPECT_FALSE(p.Flag);
             EXPECT_EQ(p.Background, QColor(255, 0, 0));
         }},
        {1040, "fmImageAngle", "기울이기(Shear)",
         [](QDialog& d) {
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "AngleBox")), QList<int>({-45, 45, 0}));
             EXPECT_EQ(Find<QCheckBox>(d, "FlagBox")->text(), QStringLiteral("가로 방향"));
             // QSpinBox clamps setValue to its range, so 99 becomes the maximum 45 that the check
             // expects.
             Find<QSpinBox>(d, "AngleBox")->setValue(99);  // held to the range
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) {
             EXPECT_EQ(p.Value, 45);
             // Neither the flag nor the background button is touched here, so both keep their
             // presets: checked and white.
             EXPECT_TRUE(p.Flag);
             EXPECT_EQ(p.Background, QColor(Qt::white));
         }},
        {1050, "fmImageSize", "크기(Resize)",
         [](QDialog& d) {
             // The width and height start at the 40 x 30 of the default Picture(), within the
             // table's 1 to 16000.
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "WidthBox")), QList<int>({1, 16000, 40}));
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "HeightBox")), QList<int>({1, 16000, 30}));
             Find<QSpinBox>(d, "WidthBox")->setValue(7);
             Find<QSpinBox>(d, "HeightBox")->setValue(9);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(p.Size, QSize(7, 9)); }},
        {1071, "fmLeadGetValue", "Posterize",
         [](QDialog& d) {
             auto* bar = Find<QScrollBar>(d, "GetValueBar");
             EXPECT_EQ(QList<int>({bar->minimum(), bar->maximum(), bar->value()}), QList<int>({2, 64, 8}));
             EXPECT_EQ(Find<QLabel>(d, "GetValueType")->text(), QStringLiteral("단계:"));
             // Only the text is changed and the bar is left at 8, so the answer of 12 comes from
             // the typed text.
             Find<QLineEdit>(d, "GetValueBox")->setText(QStringLiteral("12"));
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(p.Value, 12); }},
        {1077, "fmImageNoise", "Add Noise",
         [](QDialog& d) {
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "RangeBox")), QList<int>({0, 1000, 200}));
             // Four entries match the channel range 0 to 3 in the table, and index 3 answers
             // Channel 3.
             EXPECT_EQ(Find<QComboBox>(d, "ChannelBox")->count(), 4);
             Find<QSpinBox>(d, "RangeBox")->setValue(350);
             Find<QComboBox>(d, "ChannelBox")->setCurrentIndex(3);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(QList<int>({p.Value, p.Channel}), QList<int>({350, 3})); }},
        {1081, "fmImageEmboss", "Emboss",
         [](QDialog& d) {
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "DirectionBox")), QList<int>({0, 359, 135}));
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "DepthBox")), QList<int>({0, 1000, 100}));
             Find<QSpinBox>(d, "DirectionBox")->setValue(270);
             Find<QSpinBox>(d, "DepthBox")->setValue(400);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(QList<int>({p.Direction, p.Depth}), QList<int>({270, 400})); }},
        {1087, "fmImageFilter", "Line Segment",
         [](QDialog& d) {
             auto* kernels = Find<QComboBox>(d, "KernelBox");
             EXPECT_EQ(kernels->count(), static_cast<int>(KernelsOf(KernelFamily::LineSegment).size()));
             EXPECT_EQ(kernels->currentIndex(), 0);
             // Index 2 must answer both the name and the weights of the family's third kernel.
             kernels->setCurrentIndex(2);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) {
             EXPECT_EQ(p.Kernel.Name, KernelsOf(KernelFamily::LineSegment)[2].Name);
             EXPECT_EQ(p.Kernel.Weights, KernelsOf(KernelFamily::LineSegment)[2].Weights);
         }},
        {2030, "fmImageColorRes", "선명도 (Color Resolution)",
         [](QDialog& d) {
             // At 24 bits the colour count is disabled. Picking 4 bits enables it with the range 2
             // to 16 and the value 16, which is two to the fourth power.
             EXPECT_EQ(Find<QComboBox>(d, "BitsBox")->currentText(), QStringLiteral("24 비트 (트루컬러)"));
             EXPECT_FALSE(Find<QSpinBox>(d, "ColorsBox")->isEnabled()) << "no palette at 24 bits";
             Find<QComboBox>(d, "BitsBox")->setCurrentIndex(1);  // 4 bits
             Find<QComboBox>(d, "DitherBox")->setCurrentIndex(0);
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "ColorsBox")), QList<int>({2, 16, 16}));
             Find<QSpinBox>(d, "ColorsBox")->setValue(5);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) {
             EXPECT_EQ(QList<int>({p.Resolution.Bits, p.Resolution.Colors}), QList<int>({4, 5}));
             // The script never touches the palette, yet the answer holds Optimized. Dither index
             // 0 answers None.
             EXPECT_EQ(p.Resolution.Palette, PaletteKind::Optimized);
             EXPECT_EQ(p.Resolution.Dither, Dithering::None);
         }},
        {2080, "fmLeadGetValue", "감마 (Gamma Correct)",
         [](QDialog& d) {
             auto* bar = Find<QScrollBar>(d, "GetValueBar");
             EXPECT_EQ(QList<int>({bar->minimum(), bar->maximum(), bar->value()}), QList<int>({1, 500, 100}));
             // For the gamma command, moving the bar alone sets the answer to 250.
             bar->setValue(250);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(p.Value, 250); }},
        {2102, "fmImageRange", "Detect",
         [](QDialog& d) {
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "LowBox")), QList<int>({0, 255, 128}));
             // The high end's minimum is the low end's 128. Setting 100 first is clamped to 128,
             // and only after the low end drops to 40 does a second 100 take.
             EXPECT_EQ(SpinState(Find<QSpinBox>(d, "HighBox")), QList<int>({128, 255, 255}));
             Find<QSpinBox>(d, "HighBox")->setValue(100);  // not below the low end
             Find<QSpinBox>(d, "LowBox")->setValue(40);
             Find<QSpinBox>(d, "HighBox")->setValue(100);
             Find<QPushButton>(d, "btnOK")->click();
         },
         [](const ImageParameters& p) { EXPECT_EQ(QList<int>({p.Low, p.High}), QList<int>({40, 100})); }},
    };
    // The real dialogs with no parent widget. The same set serves every row.
    const ImageParameterDialogs dialogs = DefaultImageParameterDialogs(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh recorder for each row, so its Shown list holds only this row's dialogs.
        ScriptedModals modals;
        QString title;
        // The script is registered under the form's name and records the title before running the
        // row's own steps, so the title is captured even if a step fails.
        modals.Scripts[QString::fromLatin1(c.form)] = [&](QDialog& d) {
            title = d.windowTitle();
            c.script(d);
        };
        const ImageCommand& command = Command(c.code);
        const auto answer = AskImageParameters(dialogs, command, DefaultParameters(command, Picture()));
        // Exactly one modal was shown, and it was this row's form.
        EXPECT_EQ(modals.Shown, QStringList{QString::fromLatin1(c.form)});
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        ASSERT_TRUE(answer.has_value());
        c.check(*answer);
    }
    // The chooser is expected to have started once, from white. Only the 1034 row clicks the
    // background button.
    EXPECT_EQ(choices.ColorStarts, std::vector<TColor>{0xFFFFFF}) << "the colour chooser starts from white";
}

// Cancel, or a value dialog closed on a value outside its range, answers
// nothing: the command is cancelled.
TEST(ParameterDialogs, CancelledDialogsAnswerNothing)
{
    const ImageParameterDialogs dialogs = DefaultImageParameterDialogs(nullptr);
    // Nothing is registered, so each shown dialog ends cancelled and every dialog command must
    // answer nullopt.
    ScriptedModals modals;  // no scripts: every dialog is cancelled
    for (const ImageCommand& command : ImageCommands()) {
        if (command.Dialog == ImageDialog::None || command.Dialog == ImageDialog::Color)
            continue;
        EXPECT_FALSE(AskImageParameters(dialogs, command, DefaultParameters(command, Picture())).has_value())
            << command.Code;
    }
    // 900 lies outside the Posterize range of 2 to 64. Even with OK clicked, the answer is
    // nullopt.
    modals.Scripts[QStringLiteral("fmLeadGetValue")] = [](QDialog& d) {
        Find<QLineEdit>(d, "GetValueBox")->setText(QStringLiteral("900"));
        Find<QPushButton>(d, "btnOK")->click();
    };
    EXPECT_FALSE(AskImageParameters(dialogs, Command(1071), DefaultParameters(Command(1071), Picture())));
    // Commands without a dialog here answer their preset without asking.
    modals.Shown.clear();
    // 1010 and 1060 have no row in the table, and 2120 uses the colour chooser. The loop expects
    // each of them to return its preset with no modal shown.
    for (const int code : {1010, 1060, 2120}) {
        const ImageParameters preset = DefaultParameters(Command(code), Picture());
        const auto answer = AskImageParameters(dialogs, Command(code), preset);
        ASSERT_TRUE(answer.has_value()) << code;
        EXPECT_EQ(answer->Value, preset.Value);
    }
    EXPECT_TRUE(modals.Shown.isEmpty());
}

// Tests and callers may answer for the dialogs: each member gets its
// command and preset, an unset member answers the preset.
TEST(ParameterDialogs, ScriptedAnswersReachTheParameters)
{
    // Default-constructed, so every member is unset until assigned below.
    ImageParameterDialogs scripted;
    QList<int> asked;
    // Answers the preset plus 5. For 2130 the preset is the table's 128, so the result is 133.
    scripted.Change = [&](const ImageCommand& command, const ChangeValues& preset) {
        asked << command.Code << preset.Value;
        return std::optional<ChangeValues>(ChangeValues{preset.Value + 5});
    };
    // Answering nullopt cancels the command, which is why AskImageParameters returns nothing for
    // 2102.
    scripted.Range = [&](const ImageCommand& command, const RangeValues& preset) -> std::optional<RangeValues> {
        asked << command.Code << preset.Low << preset.High;
        return std::nullopt;
    };
    const auto changed = AskImageParameters(scripted, Command(2130), DefaultParameters(Command(2130), Picture()));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->Value, 133);
    EXPECT_FALSE(AskImageParameters(scripted, Command(2102), DefaultParameters(Command(2102), Picture())));
    // The recorded order shows each member got its own command and preset: 2130 with 128, then
    // 2102 with 128 and 255.
    EXPECT_EQ(asked, (QList<int>{2130, 128, 2102, 128, 255}));
    // The Size member is unset, so the preset of 40 x 30 is answered unchanged.
    const auto unset = AskImageParameters(scripted, Command(1050), DefaultParameters(Command(1050), Picture()));
    ASSERT_TRUE(unset.has_value());
    EXPECT_EQ(unset->Size, QSize(40, 30));
}

// The size dialog refuses a picture beyond what the program can hold.
TEST(ParameterDialogs, SizeBeyondThePictureLimitCannotBeConfirmed)
{
    // Starts at 4000 x 3000, which is 12 million pixels, so OK is enabled and the warning hidden.
    SizeForm form(Command(1050), {4000, 3000});
    form.show();
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.TooLarge->isHidden());
    // 16000 x 16000 is 256 million pixels. OK turns off and the warning shows.
    form.WidthBox->setValue(16000);
    form.HeightBox->setValue(16000);
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.TooLarge->isHidden());
    // 16000 x 2500 is exactly 40 million pixels and is accepted, so the limit includes its own
    // value.
    form.HeightBox->setValue(2500);  // 40 million pixels exactly
    EXPECT_TRUE(form.btnOK->isEnabled());
}

}  // namespace
