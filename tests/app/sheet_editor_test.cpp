/*
 * Drives the sheet editor against a small hand-made catalogue. Each test adds one product row,
 * opens the selection dialog and an editor bound to it, and works the editor's named child
 * widgets. It then reads the product row back from TA130 to check what Save wrote. Lengths are
 * shown in the chosen ruler unit while the table keeps millimetres, so several checks trace a
 * value both ways. A separate test covers how a chosen picture is copied into the base folder's
 * Image folder and which name is stored for it.
 */
#include "app/catalogue_table_editor.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_editor.h"

#include "catalogue_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>

#include <memory>

namespace {

class SheetEditorTest : public testing::Test {
protected:
    // Adds two paper codes with their width and height in millimetres, one maker and one type
    // numbered 10. Every product the tests add uses type 10. The second paper code is the one
    // whose size the tests find editable.
    void SetUp() override
    {
        catalogue.OpenHandMade();
        catalogue.Exec("INSERT INTO TA100 VALUES ('A5', 148, 210, 'MM')");
        catalogue.Exec("INSERT INTO TA100 VALUES ('사용자 정의', 210, 297, 'MM')");
        catalogue.AddMaker(1, "Kestrin", 1);
        catalogue.AddType(10, 1, "주소 라벨", 1);
    }
    // The editor takes the selection dialog by reference, so the dialog must be built first.
    // Declaring selection before editor also makes the editor go first when the fixture is
    // destroyed.
    void Open(TRulerUnit unit = ruMM)
    {
        selection = std::make_unique<TfmSelectSheet>(TestCatalogue::Connection, catalogue.BaseFolder());
        editor = std::make_unique<TfmModifySheet>(*selection, unit);
        editor->show();
    }
    template <typename T>
    T* Child(const char* name) const
    {
        // Widgets are looked up by object name, and a wrong name is reported with the name itself.
        T* child = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Reads the spin box's text rather than its value, so the checks also cover the decimals
    // shown: six for margins and sheet sizes, four for hole positions in these tests.
    QString Shown(const char* name) const { return Child<QDoubleSpinBox>(name)->text(); }
    bool SaveEnabled() const { return Child<QPushButton>("btSave")->isEnabled(); }
    void Choose(const char* combo, const QString& text)
    {
        auto* box = Child<QComboBox>(combo);
        const int index = box->findText(text);
        // A text the combo box lacks fails the test and leaves the current index as it was.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    // Reads the whole product row by its key through the editor's own connection, so it shows what
    // Save committed rather than what the widgets hold.
    QSqlRecord Stored(int key) const
    {
        QSqlQuery query(QSqlDatabase::database(TestCatalogue::Connection));
        query.prepare(QStringLiteral("SELECT * FROM TA130 WHERE LABL_NOXX = ?"));
        query.addBindValue(key);
        EXPECT_TRUE(query.exec() && query.next());
        return query.record();
    }

    TestCatalogue catalogue;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmSelectSheet> selection;
    std::unique_ptr<TfmModifySheet> editor;
};

// 25.4 mm shows as 25.400000 and, in inches, as 1.000000. 12.7 mm becomes 0.5000, and the 210 mm
// width becomes 210 / 25.4 = 8.267717. Switching units alone leaves Save disabled. Saving then
// writes back the stored millimetres rather than values rebuilt from the rounded inch display.
TEST_F(SheetEditorTest, LengthsFollowTheUnitAndAreStoredInMillimetres)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}, {"MAGN_LEFT", 25.4},
                          {"MAGN_RIGT", 7.21}, {"HOLE_TYPE", 1}, {"HOLE_LEFT", 12.7}});
    Open();
    EXPECT_EQ(Shown("seLeftMargin"), "25.400000");
    EXPECT_EQ(Shown("seHoleLeft"), "12.7000");
    EXPECT_FALSE(SaveEnabled());

    Choose("cbUnit", QStringLiteral("인치(Inch)"));
    EXPECT_EQ(Shown("seLeftMargin"), "1.000000");
    EXPECT_EQ(Shown("seHoleLeft"), "0.5000");
    EXPECT_EQ(Shown("seSheetWidth"), "8.267717");
    EXPECT_FALSE(SaveEnabled());

    ASSERT_TRUE(editor->Save());
    const QSqlRecord row = Stored(1);
    EXPECT_DOUBLE_EQ(row.value("MAGN_LEFT").toDouble(), 25.4);
    EXPECT_DOUBLE_EQ(row.value("HOLE_LEFT").toDouble(), 12.7);
    // A length that six inch decimals cannot hold keeps its millimetres.
    EXPECT_DOUBLE_EQ(row.value("MAGN_RIGT").toDouble(), 7.21);
    // The 210 mm sheet width makes the same round trip unchanged.
    EXPECT_DOUBLE_EQ(row.value("SHET_WIDT").toDouble(), 210);

    // An edit in inches reaches the catalogue as millimetres.
    Child<QDoubleSpinBox>("seTopMargin")->setValue(0.5);
    EXPECT_TRUE(SaveEnabled());
    ASSERT_TRUE(editor->Save());
    // 0.5 inch × 25.4 = 12.7 mm.
    EXPECT_DOUBLE_EQ(Stored(1).value("MAGN_TOPX").toDouble(), 12.7);
}

// The product starts on a paper code with a fixed size, so width and height are disabled. A5 fills
// in 148 × 210 mm and keeps them disabled, while the editable code turns both on. The saved row
// keeps that code together with the last width filled in, 148 mm.
TEST_F(SheetEditorTest, PaperCodeSetsTheSizeAndItsEnabling)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}});
    Open();
    EXPECT_FALSE(Child<QDoubleSpinBox>("seSheetWidth")->isEnabled());
    Choose("dblShetCode", "A5");
    EXPECT_EQ(Shown("seSheetWidth"), "148.000000");
    EXPECT_EQ(Shown("seSheetHeight"), "210.000000");
    EXPECT_FALSE(Child<QDoubleSpinBox>("seSheetWidth")->isEnabled());
    EXPECT_FALSE(Child<QDoubleSpinBox>("seSheetHeight")->isEnabled());
    Choose("dblShetCode", QStringLiteral("사용자 정의"));
    EXPECT_TRUE(Child<QDoubleSpinBox>("seSheetWidth")->isEnabled());
    EXPECT_TRUE(Child<QDoubleSpinBox>("seSheetHeight")->isEnabled());
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(Stored(1).value("SHET_CODE").toString(), QStringLiteral("사용자 정의"));
    EXPECT_DOUBLE_EQ(Stored(1).value("SHET_WIDT").toDouble(), 148);
}

// Each column the editor does not touch is compared with its value from before opening, to show
// Save leaves it alone.
TEST_F(SheetEditorTest, SaveWritesTheEditedColumnsOnly)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}, {"LABL_DESC", "old"},
                          {"LABL_CARD", 2}, {"HORO_WIDT", 1.5}, {"HORO_HIGT", 2.5}, {"CLIP_ADJX", 0.3},
                          {"CLIP_ADJY", 0.4}, {"SYNC_CODE", "1234567890"}, {"SORT_ORDR", 9}, {"LABL_TYPE", 3},
                          {"IMAG_PATH", "old.bmp"}, {"HOLE_TYPE", 2}});
    const QSqlRecord before = Stored(1);
    Open();
    Child<QSpinBox>("seLabelRows")->setValue(3);
    Child<QSpinBox>("seLabelCols")->setValue(7);
    Child<QLineEdit>("edLabelDesc")->clear();
    Choose("cbLabelStyle", QStringLiteral("원"));
    Choose("cbHoleStyle", QStringLiteral("없슴"));
    ASSERT_TRUE(editor->Save());
    EXPECT_FALSE(SaveEnabled());

    const QSqlRecord row = Stored(1);
    EXPECT_EQ(row.value("LABL_ROWS").toInt(), 3);
    EXPECT_EQ(row.value("LABL_COLS").toInt(), 7);
    // 21 = 3 rows × 7 columns.
    EXPECT_EQ(row.value("LABL_NUMS").toInt(), 21);
    // The expected values pair rows with the width and columns with the height: 200 / 3 ≈ 66.667
    // mm and 280 / 7 = 40 mm.
    EXPECT_NEAR(row.value("LABL_WIDT").toDouble(), 200.0 / 3, 1e-9);
    EXPECT_NEAR(row.value("LABL_HIGT").toDouble(), 280.0 / 7, 1e-9);
    // A cleared description is stored as NULL rather than an empty string, and the picture path
    // set before also ends up NULL.
    EXPECT_TRUE(row.value("LABL_DESC").isNull());
    EXPECT_EQ(row.value("LABL_TYPE").toInt(), 2);
    EXPECT_TRUE(row.value("IMAG_PATH").isNull());
    EXPECT_EQ(row.value("HOLE_TYPE").toInt(), 0);
    for (const char* kept : {"LABL_NAME", "TYPE_NOXX", "LABL_CARD", "HORO_WIDT", "HORO_HIGT", "CLIP_ADJX",
                             "CLIP_ADJY", "SYNC_CODE", "SORT_ORDR"})
        EXPECT_EQ(row.value(kept), before.value(kept)) << kept;
    // The selection dialog reads the stored row again.
    EXPECT_EQ(selection->qrTA130->FieldValue("LABL_ROWS").toInt(), 3);
}

// Opened in inches, the status line still uses millimetres. A4 is 210 × 297. The label width is
// (210 − 5 − 5) / 2 rows = 100.00, the height is (297 − 14 − 10) / 8 columns = 34.125, shown as
// 34.13, and 2 × 8 = 16 labels.
TEST_F(SheetEditorTest, StatusLineShowsTheEditedSheetInMillimetres)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}, {"LABL_DESC", "주소"},
                          {"LABL_ROWS", 2}, {"LABL_COLS", 8}, {"MAGN_LEFT", 5.0}, {"MAGN_TOPX", 14.0},
                          {"MAGN_RIGT", 5.0}, {"MAGN_BOTM", 10.0}});
    Open(ruInch);
    EXPECT_EQ(Child<QStatusBar>("StatusBar")->currentMessage(),
              QStringLiteral("주소 (용지: A4 [210.0 x 297.0 ㎜], 라벨: 100.00 x 34.13 ㎜,  라벨수: 16개)"));
}

// Rejecting after an edit asks exactly one question. Answering No leaves the stored row count at
// 2.
TEST_F(SheetEditorTest, ClosingAfterAChangeAsksOnce)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}});
    Open();
    Child<QSpinBox>("seLabelRows")->setValue(5);
    messages.Answers = {MessageAnswer::No};
    editor->reject();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("수정된 값이 저장되지 않았습니다. 저장하시겠습니까?")});
    EXPECT_EQ(Stored(1).value("LABL_ROWS").toInt(), 2);
}

// A failed save shows one error and keeps Save enabled so the edit is not lost. The stored left
// margin stays at 5 mm.
TEST_F(SheetEditorTest, RefusedSaveWarnsAndKeepsSaveOn)
{
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 10}, {"LABL_NAME", "P1"}});
    Open();
    // Margins wider than the paper leave no label.
    Child<QDoubleSpinBox>("seLeftMargin")->setValue(300);
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("수정된 내용을 저장중에 에러!!")});
    EXPECT_TRUE(SaveEnabled());
    EXPECT_DOUBLE_EQ(Stored(1).value("MAGN_LEFT").toDouble(), 5);
}

// With no product row the editor's fields are disabled, the status line is empty and Save reports
// failure.
TEST_F(SheetEditorTest, WithoutAProductTheFieldsAreOff)
{
    Open();
    EXPECT_FALSE(Child<QLineEdit>("edLabelDesc")->isEnabled());
    EXPECT_FALSE(Child<QSpinBox>("seLabelRows")->isEnabled());
    EXPECT_TRUE(Child<QStatusBar>("StatusBar")->currentMessage().isEmpty());
    EXPECT_FALSE(editor->Save());
}

TEST(PictureInImageFolderTest, KeepsOneCopyPerPictureUnderItsName)
{
    QTemporaryDir base;
    // The base folder is passed with a trailing slash.
    const QString baseFolder = base.path() + u'/';
    QDir(base.path()).mkpath("Image/sub");
    QDir(base.path()).mkpath("outside");
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(base.filePath("Image/sub/in.bmp"), "in");
    write(base.filePath("Image/pic.bmp"), "first");
    write(base.filePath("outside/pic.bmp"), "second");
    write(base.filePath("outside/new.bmp"), "new");

    const struct {
        QString chosen;
        QString stored;
    } cases[] = {
        {base.filePath("Image/sub/in.bmp"), "sub/in.bmp"},
        {base.filePath("outside/new.bmp"), "new.bmp"},
        {base.filePath("outside/new.bmp"), "new.bmp"},  // the same file again: no second copy
        {base.filePath("outside/pic.bmp"), "pic1.bmp"},  // a different file of the same name
    };
    for (const auto& [chosen, stored] : cases)
        EXPECT_EQ(PictureInImageFolder(baseFolder, chosen), stored) << chosen.toStdString();
    EXPECT_EQ(QDir(base.filePath("Image")).entryList(QDir::Files).size(), 3);
    QFile copy(base.filePath("Image/pic1.bmp"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "second");
}

}  // namespace
