// The text, user-defined string and merge-field dialogs: the alignment
// mapping, the hidden auto size, the token functions and their examples,
// the field list, and what the objects take after OK.

#include "tests/qt_printers.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "designer/mc_designer.h"
#include "designer/text_info_dialogs.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_label.h"
#include "drawing/mc_word_art.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <typename T>
T& child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Picks the item-th QRadioButton under the named group widget, in findChildren order.
QAbstractButton& radio(const QWidget& dialog, const char* group, int item)
{
    return *child<QWidget>(dialog, group).findChildren<QRadioButton*>().at(item);
}

TEST(TextDialogs, TheAlignmentMapsBothWays)
{
    // Radio items 0, 1 and 2 stand for left, centre and right, and the two functions map in both
    // directions.
    const std::pair<TAlignment, int> cases[] = {{taLeftJustify, 0}, {taCenter, 1}, {taRightJustify, 2}};
    for (const auto& [alignment, item] : cases) {
        EXPECT_EQ(AlignmentToRadio(alignment), item);
        EXPECT_EQ(RadioToAlignment(item), alignment);
    }
}

TEST(TextDialogs, ControlsGiveTheValuesThePartsName)
{
    TfmLabelInfo dialog;
    TextProperties text;
    text.Alignment = taRightJustify;
    text.Layout = tlCenter;
    text.AutoSize = true;
    // Style().Set loads the values into the controls, and Get reads them back out.
    dialog.Style().Set(text);
    EXPECT_TRUE(radio(dialog, "rgAlignment", 2).isChecked());
    EXPECT_TRUE(radio(dialog, "rgLayout", 1).isChecked());

    // Item 1 in the two word-wrap combos yields WordWrapGubun true and WordWrapBase 2.
    child<QComboBox>(dialog, "cbWordWrapGubun").setCurrentIndex(1);
    child<QComboBox>(dialog, "cbWordWrapBase").setCurrentIndex(1);
    // Layout items 0 to 2 run from top to bottom: item 1 showed tlCenter, and item 2 gives
    // tlBottom.
    radio(dialog, "rgLayout", 2).click();
    EXPECT_FALSE(child<QCheckBox>(dialog, "cbAutoSize").isChecked()) << "a click leaving the text right-aligned";
    const TextProperties chosen = dialog.Style().Get();
    EXPECT_TRUE(chosen.WordWrapGubun);
    EXPECT_EQ(chosen.WordWrapBase, 2);
    EXPECT_EQ(chosen.Layout, tlBottom);
    EXPECT_EQ(chosen.Alignment, taRightJustify);
    EXPECT_FALSE(chosen.AutoSize);
}

// OK with the hidden auto size ticked turns word wrap off on the text.
TEST(TextDialogs, ALabelTakesTheDialogsLook)
{
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    // Word wrap is turned on first so the test can see OK turn it off.
    auto& label = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    label.SetWordWrap(true);
    ScriptedModals modals;
    QString caption;
    modals.Scripts[QStringLiteral("fmLabelInfo")] = [&](QDialog& dialog) {
        // The script records the title, ticks auto size and picks centre, then presses OK.
        caption = dialog.windowTitle();
        child<QCheckBox>(dialog, "cbAutoSize").setChecked(true);
        radio(dialog, "rgAlignment", 1).setChecked(true);
        dialog.accept();
    };
    label.EditProperties(TEditMode::Edit);
    EXPECT_EQ(caption, QStringLiteral("문자열 등록정보"));
    EXPECT_TRUE(label.AutoSize());
    EXPECT_FALSE(label.WordWrap());
    EXPECT_EQ(label.Alignment(), taCenter);
    EXPECT_TRUE(designer.Modified());
}

TEST(FxLabelDialog, FunctionsDescribeThemselvesUnderTheClock)
{
    // A fixed clock makes every example text known in advance.
    const QDateTime fixed(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Case {
        int function, width;
        const char* text;
    };
    // Function 0 is the serial number, whose examples pad to the digit width. Functions 1 to 6
    // format the clock's date or time.
    const Case cases[] = {
        {0, 1, "일련번호, 예) 1, 2, 3, ..."},
        {0, 3, "일련번호, 예) 001, 002, 003, ..."},
        {0, 9, "일련번호, 예) 000000001, 000000002, 000000003, ..."},
        {1, 1, "날짜, 예) 24-03-05"},
        {2, 1, "날짜, 예) 2024-03-05"},
        {3, 1, "날짜, 예) 2024년 3월 5일 화요일"},
        {4, 1, "시간, 예) 14:07"},
        {5, 1, "시간, 예) PM 02:07"},
        {6, 1, "시간, 예) 14:07:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfmFxLabelInfo::Description(c.function, c.width, fixed), QString::fromUtf8(c.text)) << c.function;

    // The dialog reads its clock through this callable, so its examples match the Description
    // cases above.
    TfmFxLabelInfo dialog([fixed] { return fixed; });
    // The last value sets DigitWidth to 3, as the description's 001 example shows.
    dialog.SetSerial({QStringLiteral("ABC"), 1, 1, 0, 3});
    dialog.show();
    auto& functions = child<QComboBox>(dialog, "cbFunctions");
    auto& description = child<QLabel>(dialog, "lbFuncDesc");
    EXPECT_EQ(description.text(), QStringLiteral("일련번호, 예) 001, 002, 003, ..."));
    // The serial function shows the digit-width box beside a 248 px description. Other functions
    // hide the box and widen the description to 306 px.
    EXPECT_EQ(description.width(), 248);
    EXPECT_TRUE(child<QSpinBox>(dialog, "txtW").isVisible());
    functions.setCurrentIndex(2);
    EXPECT_EQ(description.width(), 306);
    EXPECT_FALSE(child<QSpinBox>(dialog, "txtW").isVisible());

    // "추가" appends at the end, wherever the caret stands.
    child<QLineEdit>(dialog, "edTokenStr").setCursorPosition(0);
    child<QPushButton>(dialog, "btAdd").click();
    // Function 2 adds the token {DATE:2} after the existing template and keeps the digit width.
    EXPECT_EQ(dialog.Serial().Template, QStringLiteral("ABC{DATE:2}"));
    EXPECT_EQ(dialog.Serial().DigitWidth, 3);
}

// Choosing another function or digit width changes the description only:
// the dialog keeps its size, "추가" and the digit width their places, and
// every description shows whole in its room.
TEST(FxLabelDialog, TheLayoutStaysWhateverTheFunction)
{
    const QDateTime fixed(QDate(2024, 12, 25), QTime(23, 59, 59));
    // The clock is fixed here too, so each description text is the same on every run.
    TfmFxLabelInfo dialog([fixed] { return fixed; });
    dialog.show();
    // Geometry settles only once the window is exposed, so sizes are read after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto& functions = child<QComboBox>(dialog, "cbFunctions");
    auto& digits = child<QSpinBox>(dialog, "txtW");
    auto& description = child<QLabel>(dialog, "lbFuncDesc");
    const auto add = [&] { return child<QPushButton>(dialog, "btAdd").geometry(); };
    const QSize size = dialog.size();
    const QRect addAt = add();
    const QRect digitsAt = digits.geometry();
    for (int function = 0; function < functions.count(); ++function) {
        // The narrowest and widest digit widths give the shortest and longest serial examples.
        for (const int width : {1, 9}) {
            SCOPED_TRACE(testing::Message() << "function " << function << ", " << width << " digits");
            functions.setCurrentIndex(function);
            digits.setValue(width);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog.size(), size);
            EXPECT_EQ(add(), addAt);
            EXPECT_EQ(description.width(), function == 0 ? 248 : 306);
            // If heightForWidth at the label's width is no greater than its height, the wrapped
            // text fits without being cut off.
            EXPECT_LE(description.heightForWidth(description.width()), description.height())
                << description.text().toStdString();
            // Only function 0 shows the digit box, so only there is its place compared.
            if (function == 0) {
                EXPECT_EQ(digits.geometry(), digitsAt);
            }
        }
    }
}

// A new user-defined string opens its dialog; Cancel drops it, OK keeps it
// showing its first number.
TEST(FxLabelDialog, ANewStringNeedsItsDialog)
{
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    ScriptedModals modals;
    // Cancel on a new user-defined string makes CreateObjectAt return nullptr and leaves nothing
    // in the design.
    modals.Scripts[QStringLiteral("fmFxLabelInfo")] = [](QDialog& dialog) { dialog.reject(); };
    EXPECT_EQ(designer.CreateObjectAt(otFxLabel, QRect(10, 10, 120, 20)), nullptr);
    EXPECT_EQ(designer.GetObjectCount(), 0);
    modals.Scripts[QStringLiteral("fmFxLabelInfo")] = [](QDialog& dialog) {
        child<QLineEdit>(dialog, "edTokenStr").setText(QStringLiteral("No.{SERIALNO}"));
        child<QSpinBox>(dialog, "seStartNo").setValue(7);
        child<QSpinBox>(dialog, "txtW").setValue(3);
        dialog.accept();
    };
    auto* made = dynamic_cast<TMCFxLabel*>(designer.CreateObjectAt(otFxLabel, QRect(10, 10, 120, 20)));
    ASSERT_NE(made, nullptr);
    // Start number 7, padded to 3 digits, replaces {SERIALNO}, giving "No.007".
    EXPECT_EQ(made->Caption(), QStringLiteral("No.007"));
}

// Text set in a property dialog that the design cannot store: OK leaves
// out exactly the refused characters, names every one of them and keeps the
// dialog open on the field with the rest of the text; a second OK stores it.
TEST(TextDialogs, OkLeavesOutOnlyTheCharactersThatCannotBeStored)
{
    const InstalledPropertyDialogs dialogs;
    TmcDesigner designer;
    ScriptedModals modals;
    ScriptedMessages messages;
    struct Case {
        TObjectType kind;
        const char* dialog;
        const char* field;
    };
    // Both object kinds are TMCCustomLabel, so the one caption lambda reads either.
    const Case cases[] = {
        {otFxLabel, "fmFxLabelInfo", "edTokenStr"},
        {otWordArt, "fmWordArtInfo", "edText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // messages is shared by both cases, so it is emptied before each one.
        messages.Shown.clear();
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(c.kind));
        const auto caption = [&] { return dynamic_cast<TMCCustomLabel&>(object).Caption(); };
        bool stayedOpen = false;
        QString shownAfterRefusal;
        modals.Scripts[QString::fromLatin1(c.dialog)] = [&](QDialog& dialog) {
            auto& field = child<QLineEdit>(dialog, c.field);
            // The escaped characters are the ones the design refuses, while the Korean and ASCII
            // text is kept.
            field.setText(QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x98\x80 한글 \xF0\x9F\x98\x80!"));
            child<QPushButton>(dialog, "btOK").click();
            // After the first OK the dialog has not been accepted, and the field now holds the
            // text with the refused characters taken out.
            stayedOpen = dialog.result() != QDialog::Accepted;
            shownAfterRefusal = field.text();
            child<QPushButton>(dialog, "btOK").click();
        };
        ASSERT_TRUE(object.EditProperties(TEditMode::Edit));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(shownAfterRefusal, QStringLiteral("Caf  한글 !"));
        // Only one message appears in all, because the second OK, on text that can be stored,
        // shows none and closes the dialog.
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_TRUE(messages.Shown[0].Text.contains(QString::fromUtf8("'\xC3\xA9', '\xF0\x9F\x98\x80'")))
            << messages.Shown[0].Text.toStdString();
        EXPECT_TRUE(caption().startsWith(QStringLiteral("Caf  한글 !"))) << caption().toStdString();
    }
}

TEST(FieldDialog, ListsTheMembersFieldsAndFallsBackToTheFirst)
{
    TfmFieldInfo dialog;
    const QStringList fields{"선택", "구성원일련번호", "그룹일련번호", "이름", "주소"};
    // The first three names in this list are not offered, leaving 이름 and 주소, and the chosen 주소 is
    // among them.
    dialog.SetFields(fields, QStringLiteral("주소"));
    auto& list = child<QComboBox>(dialog, "cbFields");
    QStringList offered;
    for (int i = 0; i < list.count(); ++i)
        offered << list.itemText(i);
    EXPECT_EQ(offered, (QStringList{"이름", "주소"}));
    EXPECT_EQ(dialog.DataField(), QStringLiteral("주소"));
    // A field that is not in the list falls back to the first one offered.
    dialog.SetFields(fields, QStringLiteral("없는필드"));
    EXPECT_EQ(dialog.DataField(), QStringLiteral("이름"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("필드 등록정보"));
    EXPECT_EQ(child<QWidget>(dialog, "rgAlignment").findChildren<QRadioButton*>().at(1)->text(),
              QStringLiteral("가운데맞춤"));
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("rgLayout")), nullptr) << "no layout group";
}

}  // namespace
