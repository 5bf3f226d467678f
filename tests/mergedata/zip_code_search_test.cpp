// The postal-code search over the catalogue's made-up TAZIP rows: the two
// attempts of a search, the list and the address by mode, and the window
// that hands a row to its callers.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "mergedata/postal_code_list.h"
#include "mergedata/zip_code_window.h"
#include "platform/dataset.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// FormatZipCode puts a dash after the third character whatever the length ("1234" becomes
// "123-4"), and JoinAddress joins the non-empty parts with single spaces, so empty parts in the
// middle or at the end leave no double or trailing space.
TEST(PostalCodeText, CodeWithItsDashAndAddressOfThePartsThere)
{
    EXPECT_EQ(FormatZipCode(QStringLiteral("412705")), QStringLiteral("412-705"));
    EXPECT_EQ(FormatZipCode(QStringLiteral("1234")), QStringLiteral("123-4"));
    EXPECT_EQ(JoinAddress({QStringLiteral("누리"), QStringLiteral("별빛시"), QStringLiteral("노을동"), {}, {}}),
              QStringLiteral("누리 별빛시 노을동"));
    EXPECT_EQ(JoinAddress({QStringLiteral("가"), {}, QStringLiteral("다")}), QStringLiteral("가 다"));
}

// Every test here needs the data module created; an ASSERT in SetUp stops the test before it
// touches a connection that failed to open.
class PostalCodeSearch : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
    }
    // "code|address" of every listed row.
    static QStringList rows(const PostalCodeList& list, ZipSearchMode mode)
    {
        // Each row is read through ZipCodeAt and AddressAt, so the strings compare the list as
        // callers see it, with the dash and the mode's address form, not the raw columns.
        QStringList shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown << list.ZipCodeAt(row) + u'|' + list.AddressAt(row, mode);
        return shown;
    }
};

// The sample is what the table's columns hold: six digits, a two-character
// 시/도, and no text longer than its column.
TEST_F(PostalCodeSearch, TheSampleFitsTheTable)
{
    // Any code this query returns breaks the table's shape: not six characters, a non-digit, or a
    // part longer than its column.
    const QStringList tooLong = firstColumn(
        path(QStringLiteral("Kestrin.mdb")),
        QStringLiteral("SELECT ZIPCODE FROM TAZIP WHERE length(ZIPCODE) <> 6 OR ZIPCODE GLOB '*[^0-9]*' OR "
                       "length(SI) <> 2 OR length(GU) > 7 OR length(DONG) > 30 OR length(BUNJI) > 19 OR "
                       "length(HO) > 16"));
    EXPECT_TRUE(tooLong.isEmpty()) << tooLong.join(u' ').toStdString();
    // At least thirty rows are needed for the cases below to have neighbours that must not match.
    EXPECT_GE(firstColumn(path(QStringLiteral("Kestrin.mdb")), QStringLiteral("SELECT count(*) FROM TAZIP")),
              QStringList{"30"});
}

// A search first tries the keyword as the start of the field; only when that finds nothing does it
// retry with the keyword anywhere inside, so 솔밭 never reaches 윗솔밭동 while 밭 does.
TEST_F(PostalCodeSearch, BeginsWithFirstThenHoldsAnywhere)
{
    struct Case {
        ZipSearchMode mode;
        const char* keyword;
        QStringList found;  // "code|address" in the mode's form
    };
    // Leading and trailing spaces are trimmed (" 밭 " searches 밭), and a lone quote simply finds
    // nothing. "2705" matches 412705 only on the second, anywhere-inside attempt.
    const Case cases[] = {
        // Begins: 솔밭동 but not 윗솔밭동 or 아랫솔밭동.
        {DongMode, "솔밭", {"123-460|가람 햇빛구 솔밭동", "123-461|가람 햇빛구 솔밭동"}},
        // Begins nothing, so the second attempt finds it inside, in the
        // order of 시/도, 구/군, 동, 번지 and 호.
        {DongMode,
         " 밭 ",
         {"123-460|가람 햇빛구 솔밭동", "123-461|가람 햇빛구 솔밭동", "123-470|가람 햇빛구 윗솔밭동",
          "412-715|누리 별빛시 아랫솔밭동"}},
        {DongMode, "바람", {"123-480|가람 햇빛구 바람동", "730-110|미르 구슬구 바람개비동"}},
        {DongMode, "반디리", {"413-810|누리 들꽃군 노을읍 반디리", "413-811|누리 들꽃군 노을읍 반디리"}},
        // The list shows codes with their dash, the table holds them without.
        {ZipCodeMode, "123-", {}},
        {ZipCodeMode,
         "4127",
         {"412-701|누리 별빛시 노을동", "412-705|누리 별빛시 노을동 15~27 무지개빌라 1~12호",
          "412-710|누리 별빛시 새봄동", "412-715|누리 별빛시 아랫솔밭동", "412-720|누리 별빛시 햇살동"}},
        {ZipCodeMode, "2705", {"412-705|누리 별빛시 노을동 15~27 무지개빌라 1~12호"}},
        {DongMode, "'", {}},
        {DongMode, "없는동", {}},
    };
    // One list serves every case: each Search replaces the previous rows instead of adding to
    // them.
    PostalCodeList list(TfmDM::connKestrin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        list.Search(c.mode, QString::fromUtf8(c.keyword));
        EXPECT_TRUE(list.IsOpen());
        EXPECT_EQ(rows(list, c.mode), c.found);
    }
    // Exactly 32 rows after all the keywords, the quote among them, shows no search altered the
    // table.
    EXPECT_EQ(firstColumn(path(QStringLiteral("Kestrin.mdb")), QStringLiteral("SELECT count(*) FROM TAZIP")),
              QStringList{"32"})
        << "a keyword never changes the statement";

    // An empty keyword lists the whole table in the mode's order.
    list.Search(DongMode, {});
    EXPECT_EQ(list.rowCount(), 32);
    EXPECT_EQ(list.ZipCodeAt(0), QStringLiteral("124-530")) << "가람 달무리구 물결동 first";
    // A keyword of spaces counts as empty, and postal-code mode orders by code, from 123-450 to
    // 731-220.
    list.Search(ZipCodeMode, QStringLiteral("  "));
    EXPECT_EQ(list.ZipCodeAt(0), QStringLiteral("123-450"));
    EXPECT_EQ(list.ZipCodeAt(31), QStringLiteral("731-220"));
    // Asking past the last row gives an empty string instead of failing.
    EXPECT_EQ(list.ZipCodeAt(32), QString()) << "no row past the end";

    // Close drops the columns as well as the rows, so a closed list shows no header.
    list.Close();
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 0);
}

// The first search must succeed so the list holds rows; the failing second search then has to
// clear them, not leave the stale result.
TEST_F(PostalCodeSearch, AnUnreadableTableThrowsAndListsNothing)
{
    PostalCodeList list(TfmDM::connKestrin);
    list.Search(DongMode, QStringLiteral("구름"));
    ASSERT_GT(list.rowCount(), 0);
    // Dropping the table makes the next statement fail inside the database, not in the list's own
    // code.
    module->ExecuteSql(TfmDM::connKestrin, QStringLiteral("DROP TABLE TAZIP"));
    EXPECT_THROW(list.Search(DongMode, QStringLiteral("구름")), platform::DataSetError);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.IsOpen());
}

// Each test gets a fresh window on the Kestrin connection, after the data module has been created.
class ZipCodeWindow : public PostalCodeSearch {
protected:
    void SetUp() override
    {
        PostalCodeSearch::SetUp();
        window = std::make_unique<TfmZipCode>(TfmDM::connKestrin);
    }
    void TearDown() override
    {
        // The window is destroyed before the data module fixture tears down, since it was built on
        // that module's connection.
        window.reset();
        PostalCodeSearch::TearDown();
    }
    // Return in the keyword edit runs the search; it does not choose a row, as the first window
    // test checks.
    void typeKeyword(const QString& keyword)
    {
        window->edKeyword->setText(keyword);
        QTest::keyClick(window->edKeyword, Qt::Key_Return);
    }

    // modals runs the script stored under the dialog's object name when the window is shown
    // modally, in place of a user; messages records each message box in Shown instead of showing
    // it.
    ScriptedModals modals;
    ScriptedMessages messages;
    std::unique_ptr<TfmZipCode> window;
};

// seen records label, keyword and row count as each Ask begins; the expected "읍/면/동:||0" then
// "우편번호:||0" shows a second use does not keep the first one's keyword or rows.
TEST_F(ZipCodeWindow, OpensEmptyAndHandsTheChosenRowInTheModesForm)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("우편번호 검색"));
    // Each use starts with an empty keyword and list, in the caller's mode.
    QStringList seen;
    modals.Scripts[QStringLiteral("fmZipCode")] = [&](QDialog& dialog) {
        auto& zip = static_cast<TfmZipCode&>(dialog);
        seen << zip.lbKeyword->text() + u'|' + zip.edKeyword->text() + u'|' +
                    QString::number(zip.DBGrid1->model()->rowCount());
        zip.edKeyword->setText(QStringLiteral("노을"));
        QTest::keyClick(zip.edKeyword, Qt::Key_Return);
        EXPECT_TRUE(zip.isVisible()) << "Enter in the keyword searches, it does not choose";
        // 노을 begins both 노을동 and 노을읍, giving four rows.
        EXPECT_EQ(zip.DBGrid1->model()->rowCount(), 4);
        // The list shows its two columns, the address 354 pixels wide.
        QHeaderView& titles = *zip.DBGrid1->horizontalHeader();
        EXPECT_EQ(titles.count(), 2);
        EXPECT_EQ(zip.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("우편번호"));
        EXPECT_EQ(zip.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("주소"));
        EXPECT_EQ(zip.DBGrid1->columnWidth(1), 354);
        // 들꽃군 comes before 별빛시: the last row is 노을동 15~27.
        zip.DBGrid1->setCurrentIndex(zip.DBGrid1->model()->index(3, 1));
        QTest::keyClick(zip.DBGrid1, Qt::Key_Return);
    };
    std::optional<ZipSearchResult> chosen = window->Ask(DongMode);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ZipCode, QStringLiteral("412-705"));
    // Dong mode drops 번지 and 호 from the address even for a row that has them.
    EXPECT_EQ(chosen->Address, QStringLiteral("누리 별빛시 노을동")) << "dong mode: 시/도, 구/군 and 동 only";
    EXPECT_EQ(chosen->Mode, int(DongMode));

    // The same row in postal-code mode carries 번지 and 호.
    modals.Scripts[QStringLiteral("fmZipCode")] = [&](QDialog& dialog) {
        auto& zip = static_cast<TfmZipCode&>(dialog);
        seen << zip.lbKeyword->text() + u'|' + zip.edKeyword->text() + u'|' +
                    QString::number(zip.DBGrid1->model()->rowCount());
        zip.edKeyword->setText(QStringLiteral("412705"));
        // The code is typed without its dash; SpeedButton1 searches and btOK takes the current
        // row.
        zip.SpeedButton1->click();
        zip.btOK->click();
    };
    chosen = window->Ask(ZipCodeMode);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ZipCode, QStringLiteral("412-705"));
    EXPECT_EQ(chosen->Address, QStringLiteral("누리 별빛시 노을동 15~27 무지개빌라 1~12호"));
    EXPECT_EQ(chosen->Mode, int(ZipCodeMode));
    EXPECT_EQ(seen, (QStringList{"읍/면/동:||0", "우편번호:||0"}));

    // Nothing found: OK hands over an empty code and address; Cancel nothing.
    modals.Scripts[QStringLiteral("fmZipCode")] = [](QDialog& dialog) {
        auto& zip = static_cast<TfmZipCode&>(dialog);
        zip.edKeyword->setText(QStringLiteral("123-"));
        zip.SpeedButton1->click();
        zip.btOK->click();
    };
    chosen = window->Ask(ZipCodeMode);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ZipCode, QString());
    EXPECT_EQ(chosen->Address, QString());
    modals.Scripts[QStringLiteral("fmZipCode")] = [](QDialog& dialog) {
        static_cast<TfmZipCode&>(dialog).btCancel->click();
    };
    EXPECT_FALSE(window->Ask(DongMode));
    // None of these uses shows a message box.
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ZipCodeWindow, TheModeChangesTheLabelNotTheListAndCopiesGoToTheClipboard)
{
    // Opening by dong trims the keyword and searches at once.
    window->OpenByDong(QStringLiteral(" 파도 "));
    EXPECT_EQ(window->edKeyword->text(), QStringLiteral("파도"));
    EXPECT_EQ(window->List().rowCount(), 2);
    window->cbGubun->setCurrentIndex(ZipCodeMode);
    EXPECT_EQ(window->lbKeyword->text(), QStringLiteral("우편번호:"));
    EXPECT_EQ(window->List().rowCount(), 2) << "choosing the mode does not search";
    window->DBGrid1->setCurrentIndex(window->List().index(1, 0));
    window->btCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("605-011"));
    window->rbCopyAddress->setChecked(true);
    window->btCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("다온 바다구 파도동 1~120"));

    // Opening with an empty keyword leaves the list empty, unlike PostalCodeList::Search, which
    // lists the whole table; with no row, ZipCode and Address are empty.
    window->OpenByZipCode({});
    EXPECT_EQ(window->List().rowCount(), 0);
    EXPECT_EQ(window->ZipCode(), QString());
    EXPECT_EQ(window->Address(), QString());
}

// The window catches the database error, shows it once under 오류 with the table's name in the text,
// and stays open with an empty list.
TEST_F(ZipCodeWindow, ADatabaseErrorIsShownAndTheListStaysEmpty)
{
    module->ExecuteSql(TfmDM::connKestrin, QStringLiteral("DROP TABLE TAZIP"));
    window->show();
    typeKeyword(QStringLiteral("구름"));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("TAZIP")));
    EXPECT_EQ(window->List().rowCount(), 0);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
