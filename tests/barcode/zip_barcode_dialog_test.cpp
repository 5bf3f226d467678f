// The postal barcode dialog: the masked code edit, the colours and the
// transparency, and the data-source radios.

#include "barcode/zip_barcode_dialog.h"

#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/dialog_children.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTest>

namespace {

// Checks the form as built: title, size, tab captions, radio and check box captions, and that the
// fixed-input radio starts checked.
TEST(ZipBarcodeDialog, FormAsBuilt)
{
    TfmZipBarCode dialog;
    EXPECT_EQ(dialog.windowTitle(), "우편번호 바코드 등록정보");
    EXPECT_EQ(dialog.size(), QSize(304, 212));
    auto* pages = dialog.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tabText(0), "일반");
    EXPECT_EQ(pages->tabText(1), "색");
    EXPECT_EQ(dialog.rbFixed->text(), "직접입력");
    EXPECT_EQ(dialog.rbField->text(), "필드연결");
    EXPECT_EQ(dialog.cbTransparent->text(), "배경화면 투명");
    EXPECT_TRUE(dialog.rbFixed->isChecked());
    // Switching to the second page before showing makes the check meaningful, since showing resets
    // the tab widget to page 0.
    pages->setCurrentIndex(1);
    dialog.show();
    EXPECT_EQ(pages->currentIndex(), 0) << "showing opens the first page";
}

TEST(ZipBarcodeDialog, TheCodeShowsInTwoGroupsAndReadsBackAsDigits)
{
    TfmZipBarCode dialog;
    dialog.show();
    dialog.edBarCode->setFocus();
    // Puts the cursor at the start so the typed digits fill the input mask from its first
    // position.
    dialog.edBarCode->home(false);
    QTest::keyClicks(dialog.edBarCode, QStringLiteral("415070"));
    // The mask shows the six digits as two groups of three with a hyphen, and ZipCode returns them
    // without it. SetZipCode goes through the same mask.
    EXPECT_EQ(dialog.edBarCode->text(), "415-070");
    EXPECT_EQ(dialog.ZipCode(), "415070");

    dialog.SetZipCode(QStringLiteral("123456"));
    EXPECT_EQ(dialog.edBarCode->text(), "123-456");
    EXPECT_EQ(dialog.ZipCode(), "123456");

    dialog.edBarCode->clear();
    dialog.edBarCode->home(false);
    QTest::keyClicks(dialog.edBarCode, QStringLiteral("12"));
    // With only two digits typed, ZipCode returns just those two digits.
    EXPECT_EQ(dialog.ZipCode(), "12") << "the object completes a partial code";
}

// Choosing a background colour unticks transparency. Ticking it again afterwards is allowed and
// keeps the chosen colour.
TEST(ZipBarcodeDialog, ChoosingABackgroundShowsIt)
{
    TfmZipBarCode dialog;
    dialog.cbTransparent->setChecked(true);
    dialog.cbBackColor->SetColorValue(0x00FFFF);
    EXPECT_FALSE(dialog.cbTransparent->isChecked());
    dialog.cbTransparent->setChecked(true);
    EXPECT_TRUE(dialog.cbTransparent->isChecked()) << "ticking it again is allowed";
    EXPECT_EQ(dialog.cbBackColor->ColorValue(), 0x00FFFFu);
}

// SetDataSource(dataSet, field, mode) sets the radios and the field list. A null data set shows
// fixed input and disables the field radio, even with mode 1. An open set lists its columns and
// selects the bound field. A closed set lists only the bound field. Mode 0 shows fixed input.
TEST(ZipBarcodeDialog, SetDataSource)
{
    const QString connection = QStringLiteral("zip_barcode_dialog_test");
    {
        const AddressBookCopy book(connection);
        platform::DataSet members;
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
        TfmZipBarCode dialog;

        dialog.SetDataSource(nullptr, QStringLiteral("우편번호"), 1);
        EXPECT_TRUE(dialog.rbFixed->isChecked()) << "without a data set even a bound barcode shows fixed";
        EXPECT_FALSE(dialog.rbField->isEnabled());
        EXPECT_TRUE(dialog.edBarCode->isEnabled());

        members.Open();
        dialog.SetDataSource(&members, QStringLiteral("우편번호"), 1);
        EXPECT_EQ(ItemTexts(*dialog.cbFields), (QStringList{"이름", "존칭", "우편번호", "주소", "상세주소", "메모"}))
            << "the bookkeeping columns are left out";
        EXPECT_EQ(dialog.cbFields->currentText(), "우편번호");
        EXPECT_TRUE(dialog.rbField->isChecked());
        EXPECT_TRUE(dialog.cbFields->isEnabled());
        EXPECT_FALSE(dialog.edBarCode->isEnabled());

        members.Close();
        dialog.SetDataSource(&members, QStringLiteral("우편번호"), 1);
        EXPECT_EQ(dialog.cbFields->count(), 1);
        EXPECT_EQ(dialog.cbFields->currentText(), "우편번호");
        EXPECT_TRUE(dialog.rbField->isChecked());

        dialog.SetDataSource(&members, QStringLiteral("우편번호"), 0);
        EXPECT_TRUE(dialog.rbFixed->isChecked());
        EXPECT_FALSE(dialog.rbField->isEnabled());
        // The connection is closed, and every object using it goes out of scope, before
        // removeDatabase, which Qt expects of a connection it removes.
        QSqlDatabase::database(connection, false).close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
