/*
 * Drives the product-code search dialog over the shipped catalogue. The fixture opens the
 * catalogue, builds the dialog on the test connection and shows it; Search types into edCode and
 * presses btSearch. The tests check the grid's columns and contents and locating a product row.
 * They check that a search takes a single hit at once, offers several in a result dialog answered
 * by a scripted modal, and warns when nothing matches. They also check that Enter searches in the
 * box but confirms in the grid. CurrentCode reads the current record of qrTA130, so it tells which
 * product the grid stands on.
 */
#include "app/find_code_dialog.h"

#include "catalogue_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Reads every row of one column as strings through the grid's model, in model order.
QStringList Column(const QTableView* grid, int column)
{
    QStringList values;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        values << grid->model()->index(row, column).data().toString();
    return values;
}

class FindCode : public testing::Test {
protected:
    void SetUp() override
    {
        catalogue.OpenShipped();
        // The dialog is built only after OpenShipped, because it takes the test catalogue's
        // connection.
        find = std::make_unique<TfmFindCode>(TestCatalogue::Connection);
        find->show();
    }
    QLineEdit* Code() const { return find->findChild<QLineEdit*>("edCode"); }
    QTableView* Grid() const { return find->findChild<QTableView*>("dgFindCode"); }
    QString CurrentCode() const { return find->qrTA130->FieldValue("LABL_NAME").toString(); }
    void Search(const QString& text)
    {
        Code()->setText(text);
        find->findChild<QPushButton*>("btSearch")->click();
    }

    TestCatalogue catalogue;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmFindCode> find;
};

TEST_F(FindCode, ListsEveryProductByCodeWithItsLabelCount)
{
    EXPECT_EQ(find->objectName(), "fmFindCode");
    EXPECT_EQ(find->windowTitle(), "제품코드 검색");
    const QAbstractItemModel* model = Grid()->model();
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "제품코드");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "제품설명");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "라벨수");
    EXPECT_EQ(Column(Grid(), 0), QStringList({"KS-01", "KS-14", "KS-16", "KS-21", "KS-24", "KS-40", "KS-65",
                                              "KS-BC10", "KS-CD2", "KS-L30", "KS-R24"}));
    // The label counts follow the same row order as the codes, e.g. KS-BC10 at row 7 has 10.
    EXPECT_EQ(Column(Grid(), 2), QStringList({"1", "14", "16", "21", "24", "40", "65", "10", "2", "30", "24"}));
    EXPECT_EQ(Column(Grid(), 1).at(8), "A4 CD/DVD 2칸 (지름 117 mm, 구멍 41 mm)");

    // RecordValue(3, ...) takes the key of the fourth record, and locating it moves the grid's
    // current row to 3.
    ASSERT_TRUE(find->LocateProduct(find->qrTA130->RecordValue(3, "LABL_NOXX")));
    EXPECT_EQ(Grid()->currentIndex().row(), 3);
    EXPECT_EQ(find->MakerOfType(find->TypeKey()).toInt(), 1);
    // An unknown type, 99 here, gives a null variant rather than a maker.
    EXPECT_TRUE(find->MakerOfType(99).isNull());
}

// No hit is reported, one is taken at once, several are offered; the typed
// text is a value of the pattern and never part of the statement.
TEST_F(FindCode, SearchTakesOneHitAndOffersSeveral)
{
    // The cases run in order on one dialog, so a case that takes nothing leaves the product of the
    // case before: the cancelled "KS-2" stays on KS-16, and the three warned cases stay on KS-21.
    const struct {
        const char* text;
        int pick;               // row picked in the result list; -1 cancels it
        QStringList offered;    // the result list, when shown
        const char* taken;      // the product the list stands on afterwards
        bool warned;
    } cases[] = {
        {"cd2", 0, {}, "KS-CD2", false},  // LIKE ignores the case of Latin letters
        {"BC", 0, {}, "KS-BC10", false},
        {"KS-1", 1, {"KS-14", "KS-16"}, "KS-16", false},
        {"KS-2", -1, {"KS-21", "KS-24"}, "KS-16", false},
        {"KS-2_", 0, {"KS-21", "KS-24"}, "KS-21", false},  // "_" stays a wildcard
        {"없는코드", 0, {}, "KS-21", true},
        {"'", 0, {}, "KS-21", true},
        {"x'); DROP TABLE TA130; --", 0, {}, "KS-21", true},
        {"%", 2, {"KS-01", "KS-14", "KS-16", "KS-21", "KS-24", "KS-40", "KS-65", "KS-BC10", "KS-CD2", "KS-L30",
                  "KS-R24"}, "KS-16", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList offered;
        modals.Shown.clear();
        messages.Shown.clear();
        // Set again in every run of the loop before Search, so the script always sees the current
        // case's pick and fills the local offered list.
        modals.Scripts["fmFindCodeResult"] = [&](QDialog& result) {
            EXPECT_EQ(result.windowTitle(), "제품코드 검색결과");
            auto* grid = result.findChild<QTableView*>("dgResult");
            offered = Column(grid, 0);
            EXPECT_EQ(grid->model()->columnCount(), 3);
            if (c.pick < 0) {
                result.findChild<QPushButton*>("btnCancel")->click();
            } else {
                grid->setCurrentIndex(grid->model()->index(c.pick, 0));
                // Return in the grid presses the result dialog's default button, which takes the
                // current row.
                QTest::keyClick(grid, Qt::Key_Return);  // the default button
            }
        };
        Search(QString::fromUtf8(c.text));
        // The result dialog shows only when several products match; a single hit or none opens no
        // modal.
        EXPECT_EQ(modals.Shown, c.offered.isEmpty() ? QStringList() : QStringList({"fmFindCodeResult"}));
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(CurrentCode(), c.taken);
        ASSERT_EQ(messages.Shown.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(messages.Shown[0].Caption, "주의");
            EXPECT_EQ(messages.Shown[0].Text, "존재하지 않는 제품코드입니다.  다시 입력하세요.");
        }
        // A search that takes nothing selects the text for typing again.
        const bool taken = !c.warned && c.pick >= 0;
        // After a take the grid has the focus and no text is selected; otherwise the whole typed
        // code is selected and the box keeps the focus.
        EXPECT_EQ(Code()->selectedText(), taken ? QString() : Code()->text());
        EXPECT_EQ(find->focusWidget(), taken ? static_cast<QWidget*>(Grid()) : Code());
        // Focus and selection are reset so the next case starts from the same state.
        Code()->setFocus();
        Code()->deselect();
    }
    // Reopening the query and counting 11 records shows the quote and statement cases left the
    // table whole.
    find->qrTA130->Close();
    find->qrTA130->Open();
    EXPECT_EQ(find->qrTA130->RecordCount(), 11);
}

TEST_F(FindCode, EnterSearchesInTheBoxAndConfirmsInTheList)
{
    // "R24" matches only KS-R24, so Enter in the box searches and takes it, but the dialog stays
    // open and its result is still Rejected.
    Code()->setText("R24");
    QTest::keyClick(Code(), Qt::Key_Return);
    EXPECT_EQ(CurrentCode(), "KS-R24");
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->result(), QDialog::Rejected);

    // Enter in the grid accepts the dialog, and ProductKey then gives the LABL_NOXX of the product
    // taken.
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(find->result(), QDialog::Accepted);
    EXPECT_EQ(find->ProductKey(), find->qrTA130->FieldValue("LABL_NOXX"));
}

}  // namespace
