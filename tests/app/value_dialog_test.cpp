// The value dialog as the zoom command sets it up: typed values follow the
// scroll bar within the range, OK accepts only such a value, and an empty
// edit or a lone minus sign leaves OK disabled.

#include "tests/qt_printers.h"

#include "app/image_editor/value_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const ValueDialogSetup kZoom{QStringLiteral("확대/축소"), QStringLiteral("비율(%):"), 800, 10, 100, 100, 10, false};

TEST(ValueDialog, StartsAsSetUp)
{
    TfmLeadGetValue dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("값 설정"));
    dialog.Setup(kZoom);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("확대/축소"));
    EXPECT_EQ(dialog.GetValueType->text(), QStringLiteral("비율(%):"));
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("100"));
    EXPECT_EQ(QList<int>({dialog.GetValueBar->minimum(), dialog.GetValueBar->maximum(), dialog.GetValueBar->value(),
                          dialog.GetValueBar->singleStep(), dialog.GetValueBar->pageStep()}),
              QList<int>({10, 800, 100, 10, 100}));
    EXPECT_TRUE(dialog.Resize_Horz->isHidden());
    EXPECT_TRUE(dialog.Resize_Horz->isChecked());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    // The scroll bar writes its position into the edit.
    dialog.GetValueBar->setValue(430);
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("430"));
}

TEST(ValueDialog, TypedValuesAndOk)
{
    const struct {
        const char* typed;
        const char* shown;  // what the edit took
        bool okEnabled;
        int bar;  // the scroll bar after typing
        bool accepted;
    } cases[] = {
        {"250", "250", true, 250, true},
        {"900", "900", true, 90, false},  // "90" on the way was in range
        {"5", "5", true, 100, false},
        {"-", "-", false, 100, false},
        {"", "", false, 100, false},
        {"-20", "-20", true, 100, false},
        {"a1b2", "12", true, 12, true},
        {"1-5", "15", true, 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfmLeadGetValue dialog;
        dialog.Setup(kZoom);
        dialog.show();
        dialog.GetValueBox->selectAll();
        QTest::keyClick(dialog.GetValueBox, Qt::Key_Backspace);
        QTest::keyClicks(dialog.GetValueBox, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.GetValueBox->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.btnOK->isEnabled(), c.okEnabled);
        EXPECT_EQ(dialog.GetValueBar->value(), c.bar);
        if (!c.okEnabled)
            continue;
        dialog.btnOK->click();
        EXPECT_FALSE(dialog.isVisible()) << "OK closes the dialog either way";
        EXPECT_EQ(dialog.Accepted(), c.accepted);
        EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.Value(), c.bar);
    }
}

TEST(ValueDialog, CancelDoesNotAccept)
{
    TfmLeadGetValue dialog;
    dialog.Setup(kZoom);
    dialog.show();
    dialog.GetValueBox->setText(QStringLiteral("300"));
    dialog.btnCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Accepted());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
