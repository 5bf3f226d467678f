/*
 * Checks the catalogue databases the data module builds: both files are SQLite, the paper table,
 * the starter label products, the address-book template fields and the about texts. Every test
 * first creates the module. It then opens its own cursors on catalogue tables through `table`. For
 * products, `sheetOf` copies the stored columns into a `TmcSheetInfo`, so that `LabelCellWidth`
 * and `LabelCellHeight` can compute each label's size from margins and gaps. That computed size is
 * compared with the stated and stored sizes.
 */
#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"

#include "designer/sheet_info.h"
#include "mergedata/data_source.h"
#include "platform/dataset.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using platform::DataSet;

// Fixture over the shared data module; `module` and `path` come from `DataModuleTest`.
class Catalogue : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // An ASSERT in SetUp ends the test before its body runs, so no test reads catalogue tables
        // from a module that failed to create.
        ASSERT_TRUE(module->DataModuleCreate());
    }

    // Each call opens a fresh cursor on the catalogue connection, owned by the caller, so a
    // `Locate` or filter on one table never moves another.
    std::unique_ptr<DataSet> table(const QString& name)
    {
        auto rows = std::make_unique<DataSet>();
        rows->SetConnection(TfmDM::connKestrin);
        rows->SetTableName(name);
        rows->Open();
        return rows;
    }

    static long double number(const DataSet& rows, const char* field)
    {
        return rows.FieldValue(QLatin1String(field)).toDouble();
    }

    // The columns the sheet model reads, as the selection dialog copies them.
    static TmcSheetInfo sheetOf(const DataSet& rows)
    {
        TmcSheetInfo sheet;
        sheet.LabelName = rows.FieldValue(QStringLiteral("LABL_NAME")).toString();
        sheet.SheetWidth = number(rows, "SHET_WIDT");
        sheet.SheetHeight = number(rows, "SHET_HIGT");
        // LABL_ROWS goes into `LabelRows` and LABL_COLS into `LabelCols`; the starter test
        // compares these with the counts across and down.
        sheet.LabelRows = rows.FieldValue(QStringLiteral("LABL_ROWS")).toInt();
        sheet.LabelCols = rows.FieldValue(QStringLiteral("LABL_COLS")).toInt();
        sheet.LeftMargin = number(rows, "MAGN_LEFT");
        sheet.RightMargin = number(rows, "MAGN_RIGT");
        sheet.TopMargin = number(rows, "MAGN_TOPX");
        sheet.BottomMargin = number(rows, "MAGN_BOTM");
        sheet.DistRows = number(rows, "DIST_ROWS");
        sheet.DistCols = number(rows, "DIST_COLS");
        return sheet;
    }
};

// The format is detected from file content, not from the `.mdb` extension.
TEST_F(Catalogue, BuiltFilesAreSqliteDatabases)
{
    for (const char* name : {"Kestrin.mdb", "empty.mdb"})
        EXPECT_EQ(DetectDatabaseFormat(path(QLatin1String(name))), DatabaseFileFormat::Sqlite) << name;
    // A zero-length file would not pass; the empty book must hold real database content.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("empty.mdb"))).size() > 0);
    // Opened on the second data connection only to list its user tables, which must be none.
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("empty.mdb"))));
    EXPECT_TRUE(platform::UserTableNames(QSqlDatabase::database(TfmDM::connData1, false)).isEmpty());
}

TEST_F(Catalogue, PaperSizes)
{
    // Keyed by SHET_CODE. Every size is in millimetres, even where DISP_UNIT says INCH: 215.9 =
    // 8.5 × 25.4.
    const std::map<QString, std::tuple<double, double, QString>> expected = {
        {QStringLiteral("A4"), {210, 297, QStringLiteral("MM")}},
        {QStringLiteral("A5"), {148, 210, QStringLiteral("MM")}},
        {QStringLiteral("A6"), {105, 148, QStringLiteral("MM")}},
        {QStringLiteral("B4"), {257, 364, QStringLiteral("MM")}},
        {QStringLiteral("B5"), {176, 250, QStringLiteral("MM")}},
        {QStringLiteral("LETTER"), {215.9, 279.4, QStringLiteral("INCH")}},
        {QStringLiteral("LEGAL"), {215.9, 355.6, QStringLiteral("INCH")}},
        {QStringLiteral("사용자 정의"), {210, 297, QStringLiteral("MM")}},
    };
    auto papers = table(QStringLiteral("TA100"));
    // The count must match exactly, so an extra paper row fails even when all expected rows are
    // present.
    EXPECT_EQ(papers->RecordCount(), int(expected.size()));
    for (const auto& [code, size] : expected) {
        // ASSERT stops at the first missing code, and the code is printed with the failure.
        ASSERT_TRUE(papers->Locate({QStringLiteral("SHET_CODE")}, {code})) << code.toStdString();
        EXPECT_DOUBLE_EQ(papers->FieldValue(QStringLiteral("SHET_WIDT")).toDouble(), std::get<0>(size));
        EXPECT_DOUBLE_EQ(papers->FieldValue(QStringLiteral("SHET_HIGT")).toDouble(), std::get<1>(size));
        EXPECT_EQ(papers->FieldValue(QStringLiteral("DISP_UNIT")).toString(), std::get<2>(size));
    }
}

// The starter sheets: the sheet model's formula gives each product's label
// size from its margins and gaps, and that is the size it is sold as.
TEST_F(Catalogue, StarterSheetsHaveTheirStatedLabelSizes)
{
    // One row per starter product: its type name, label code, labels across and down, and expected
    // label size in millimetres.
    const struct {
        const char* type;
        const char* code;
        int across;
        int down;
        double width;
        double height;
    } starters[] = {
        {"주소 라벨", "KS-21", 3, 7, 63.5, 38.1},      {"주소 라벨", "KS-24", 3, 8, 63.5, 33.9},
        {"주소 라벨", "KS-14", 2, 7, 99.1, 38.1},      {"주소 라벨", "KS-16", 2, 8, 99.1, 33.9},
        {"주소 라벨", "KS-40", 4, 10, 48.5, 25.4},     {"주소 라벨", "KS-65", 5, 13, 38.1, 21.2},
        {"주소 라벨", "KS-01", 1, 1, 210, 297},        {"원형 라벨", "KS-R24", 4, 6, 40, 40},
        {"CD/DVD 라벨", "KS-CD2", 1, 2, 117, 117},     {"명함", "KS-BC10", 2, 5, 90, 50},
        {"LETTER 라벨", "KS-L30", 3, 10, 66.675, 25.4},
    };
    // Products are reached through maker, then type, then product: the maker row's COMP_NOXX
    // filters the types to that maker alone.
    auto makers = table(QStringLiteral("TA110"));
    ASSERT_TRUE(makers->Locate({QStringLiteral("COMP_NAME")}, {QStringLiteral("Kestrin")}));
    auto types = table(QStringLiteral("TA120"));
    types->SetFilter({{QStringLiteral("COMP_NOXX"), makers->FieldValue(QStringLiteral("COMP_NOXX"))}});
    auto products = table(QStringLiteral("TA130"));
    // Counted before any filter is set, so TA130 must hold exactly the 11 starters and nothing
    // else.
    EXPECT_EQ(products->RecordCount(), int(std::size(starters)));

    for (const auto& starter : starters) {
        SCOPED_TRACE(starter.code);
        // Located within the maker's filtered types, so a type of the same name under another
        // maker cannot match.
        ASSERT_TRUE(types->Locate({QStringLiteral("TYPE_NAME")}, {QString::fromUtf8(starter.type)}));
        // The filter is replaced on every pass, so a code is found only under its own type, e.g.
        // KS-BC10 only under its business-card type.
        products->SetFilter({{QStringLiteral("TYPE_NOXX"), types->FieldValue(QStringLiteral("TYPE_NOXX"))}});
        ASSERT_TRUE(products->Locate({QStringLiteral("LABL_NAME")}, {QString::fromUtf8(starter.code)}));
        const TmcSheetInfo sheet = sheetOf(*products);
        // `across` is checked against `LabelRows` and `down` against `LabelCols`: KS-21 is 3
        // across and 7 down, 21 labels.
        EXPECT_EQ(sheet.LabelRows, starter.across);
        EXPECT_EQ(sheet.LabelCols, starter.down);
        // The cell size is computed in long double from sheet size, margins, gaps and counts, so
        // the 1e-9 tolerance only absorbs rounding.
        EXPECT_NEAR(double(LabelCellWidth(sheet)), starter.width, 1e-9);
        EXPECT_NEAR(double(LabelCellHeight(sheet)), starter.height, 1e-9);
    }
    // No Locate follows the filter; the check reads the current record, which must be the KS-BC10
    // row the filter leaves.
    products->SetFilter({{QStringLiteral("LABL_NAME"), QStringLiteral("KS-BC10")}});
    EXPECT_EQ(products->FieldValue(QStringLiteral("LABL_CARD")).toInt(), 2);  // business cards are cards
}

// Whatever the product, the sheet is usable: labels of positive size that
// fit the paper of its paper code, a hole inside its label, the stored size
// and count agreeing with the geometry, and one product per code and type.
TEST_F(Catalogue, EveryProductIsAConsistentSheet)
{
    // Unlike the starter test, every TA130 row is walked with no maker or type filter.
    auto papers = table(QStringLiteral("TA100"));
    auto products = table(QStringLiteral("TA130"));
    // Pairs of type number and label name; `emplace(...).second` is false when the pair was
    // already seen.
    std::set<std::pair<qlonglong, QString>> codes;
    for (products->First(); !products->Eof(); products->Next()) {
        const TmcSheetInfo sheet = sheetOf(*products);
        SCOPED_TRACE(sheet.LabelName.toStdString());
        const long double width = LabelCellWidth(sheet);
        const long double height = LabelCellHeight(sheet);
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
        EXPECT_GE(sheet.LeftMargin, 0);
        EXPECT_GE(sheet.RightMargin, 0);
        EXPECT_GE(sheet.TopMargin, 0);
        EXPECT_GE(sheet.BottomMargin, 0);
        // The stored LABL_WIDT and LABL_HIGT must equal the computed cell size, so the stored
        // values agree with the geometry.
        EXPECT_NEAR(double(products->FieldValue(QStringLiteral("LABL_WIDT")).toDouble()), double(width), 1e-9);
        EXPECT_NEAR(double(products->FieldValue(QStringLiteral("LABL_HIGT")).toDouble()), double(height), 1e-9);
        // Stored count is rows times columns, e.g. 3 × 7 = 21 for KS-21.
        EXPECT_EQ(products->FieldValue(QStringLiteral("LABL_NUMS")).toInt(), sheet.LabelRows * sheet.LabelCols);
        // `QString::size` counts UTF-16 units, and each Hangul syllable is one unit, so the limits
        // are in characters.
        EXPECT_LE(sheet.LabelName.size(), 30);
        EXPECT_LE(products->FieldValue(QStringLiteral("LABL_DESC")).toString().size(), 40);

        // The product's own paper code must exist in TA100. ASSERT ends the whole walk at the
        // first unknown code.
        ASSERT_TRUE(papers->Locate({QStringLiteral("SHET_CODE")}, {products->FieldValue(QStringLiteral("SHET_CODE"))}));
        EXPECT_DOUBLE_EQ(double(sheet.SheetWidth), papers->FieldValue(QStringLiteral("SHET_WIDT")).toDouble());
        EXPECT_DOUBLE_EQ(double(sheet.SheetHeight), papers->FieldValue(QStringLiteral("SHET_HIGT")).toDouble());

        // The hole is checked only for a non-zero HOLE_TYPE. Its left and top offsets plus its
        // size must stay within the label's computed width and height.
        if (products->FieldValue(QStringLiteral("HOLE_TYPE")).toInt() != 0) {
            EXPECT_GT(number(*products, "HOLE_WIDT"), 0);
            EXPECT_LE(number(*products, "HOLE_LEFT") + number(*products, "HOLE_WIDT"), width);
            EXPECT_LE(number(*products, "HOLE_TOPX") + number(*products, "HOLE_HIGT"), height);
        }
        const bool unique = codes.emplace(products->FieldValue(QStringLiteral("TYPE_NOXX")).toLongLong(),
                                           sheet.LabelName).second;
        EXPECT_TRUE(unique);
    }
    // 11 distinct pairs, the same number as the starter products.
    EXPECT_EQ(codes.size(), size_t(11));
}

TEST_F(Catalogue, AddressBookTemplateHoldsTheAddressFields)
{
    const QStringList expected = {
        QStringLiteral("이름"), QStringLiteral("휴대폰"), QStringLiteral("집우편번호"),
        QStringLiteral("집주소"), QStringLiteral("집전화번호"), QStringLiteral("집팩스"),
        QStringLiteral("홈페이지"), QStringLiteral("전자우편"), QStringLiteral("존칭"),
        QStringLiteral("회사명"), QStringLiteral("부서"), QStringLiteral("직위"),
        QStringLiteral("회사전화"), QStringLiteral("회사팩스"), QStringLiteral("회사우편번호"),
        QStringLiteral("회사주소"), QStringLiteral("생일"), QStringLiteral("결혼기념일"),
        QStringLiteral("메모"), QStringLiteral("발송이름"), QStringLiteral("발송회사"),
        QStringLiteral("발송부서"), QStringLiteral("발송직위"), QStringLiteral("발송주소"),
        QStringLiteral("발송우편번호"), QStringLiteral("발송구분"),
    };
    // The module's template tables: TA220 follows the current TA210 row.
    module->tbTA210->Open();
    // TA220 is opened before TA210 is located, so that locating the template row moves TA220 to
    // that template's fields.
    module->tbTA220->Open();
    ASSERT_TRUE(module->tbTA210->Locate({QStringLiteral("TABL_NAME")}, {QStringLiteral("기본주소록")}));
    // Ordered by SORT_ORDR, so the names collect in the order the template defines and `expected`
    // lists.
    module->tbTA220->SetOrder({QStringLiteral("SORT_ORDR")});
    QStringList names;
    for (module->tbTA220->First(); !module->tbTA220->Eof(); module->tbTA220->Next()) {
        const QString type = module->tbTA220->FieldValue(QStringLiteral("DATA_TYPE")).toString();
        const int size = module->tbTA220->FieldValue(QStringLiteral("FILD_SIZE")).toInt();
        const QString name = module->tbTA220->FieldValue(QStringLiteral("FILD_NAME")).toString();
        // Every stored DATA_TYPE must map to a SQLite column type, and a VARCHAR field needs a
        // positive size.
        EXPECT_FALSE(platform::SqliteColumnType(type, size).isEmpty()) << name.toStdString();
        EXPECT_TRUE(type != u"VARCHAR" || size > 0) << name.toStdString();
        names.append(name);
    }
    EXPECT_EQ(names, expected);
}

TEST_F(Catalogue, AboutTextsByItem)
{
    execOn(path(QStringLiteral("Kestrin.mdb")), {QStringLiteral("INSERT INTO About VALUES ('Copyright', 'Kestrin')")});
    EXPECT_EQ(module->AboutText(QStringLiteral("버전")), QStringLiteral("DB 1.0"));
    // Asked for in upper case, the item still finds the mixed-case row, so lookup ignores letter
    // case. A missing item gives a null QString.
    EXPECT_EQ(module->AboutText(QStringLiteral("COPYRIGHT")), QStringLiteral("Kestrin"));
    EXPECT_EQ(module->AboutText(QStringLiteral("없는 항목")), QString());
}

}  // namespace
