// What the data grids show for a field's value, the one text labels,
// barcodes, reports and exports carry too: Korean dates, plain numbers and
// 예/아니오 on a host of any language.

#include "platform/data_grid_delegate.h"
#include "platform/dataset_model.h"
#include "platform/field_value_text.h"
#include "tests/support/english_host.h"
#include "tests/support/shown_cell_text.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each value must give the same text from the grid delegate and from FieldValueText, and the host
// object keeps every case running under an English host.
TEST(DataGridText, DatesAreKoreanNumbersPlainAndYesNoKorean)
{
    const EnglishHost host;
    struct Case {
        QVariant value;
        const char* shown;
    };
    // A QDateTime at midnight shows only its date, while any other time keeps its seconds. Doubles
    // print without exponent or grouping, so 1e20 becomes 21 digits. The integer 9007199254740993
    // would round to ...992 as a double, so the expected text shows it is printed exactly. Text is
    // shortened only when it reads as a real date at midnight: "2026-13-45" and "1e+06" stay as
    // written.
    const Case cases[] = {
        {QDate(2026, 12, 15), "2026-12-15"},
        {QDateTime(QDate(2026, 12, 15), QTime(0, 0)), "2026-12-15"},
        {QDateTime(QDate(2026, 12, 15), QTime(14, 30, 5)), "2026-12-15 14:30:05"},
        {QTime(9, 5), "09:05:00"},
        {1000000.0, "1000000"},
        {2500.5, "2500.5"},
        {-0.25, "-0.25"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {0.000001, "0.000001"},
        {20000000.0, "20000000"},
        {3500000.0, "3500000"},
        {1234567.89, "1234567.89"},
        {-2.0, "-2"},
        {0.5, "0.5"},
        {QVariant::fromValue(1e6f), "1000000"},
        {true, "예"},
        {false, "아니오"},
        {qlonglong(9007199254740993), "9007199254740993"},
        {1000000, "1000000"},
        {QStringLiteral("2026-12-15 00:00:00"), "2026-12-15"},  // a date stored as text
        {QStringLiteral("2026-12-15 14:30:00"), "2026-12-15 14:30:00"},
        {QStringLiteral("2026-13-45 00:00:00"), "2026-13-45 00:00:00"},
        {QStringLiteral("1e+06"), "1e+06"},
        {QStringLiteral("홍길동"), "홍길동"},
        {QVariant(), ""},
    };
    // The delegate gets the default locale, and the expected texts show that this locale does not
    // change the format.
    const DataGridDelegate delegate;
    for (const Case& c : cases) {
        EXPECT_EQ(delegate.displayText(c.value, QLocale()), QString::fromUtf8(c.shown)) << c.shown;
        EXPECT_EQ(FieldValueText(c.value), QString::fromUtf8(c.shown)) << c.shown;
    }
    // A grid shows a text's line breaks on one line; the text itself keeps them.
    EXPECT_EQ(FieldValueText(QStringLiteral("한 줄\n두 줄")), QStringLiteral("한 줄\n두 줄"));
    EXPECT_EQ(delegate.displayText(QStringLiteral("한 줄\n두 줄"), QLocale()),
              QStringLiteral("한 줄") + QChar::LineSeparator + QStringLiteral("두 줄"));
}

// A grid bound to a data set shows its values so.
TEST(DataGridText, GridsBoundToADataSetShowThemSo)
{
    const EnglishHost host;
    QTemporaryDir folder;
    // The connection has a name so it can be removed at the end; the QSqlDatabase and QSqlQuery
    // handles live in their own block so they are gone before removeDatabase runs.
    const QString connection = QStringLiteral("data_grid_text");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("grid.mdb")));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        // The DOUBLE column has REAL affinity in SQLite, so the integer 1000000 is stored as
        // 1000000.0; this is why the model's value below is a double.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE 구성원 (가입일 DATETIME, 금액 DOUBLE, 회원 BOOLEAN)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO 구성원 VALUES ('2026-12-15 00:00:00', 1000000, 1)")));
    }
    {
        DataSet members;
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
        members.Open();
        DataSetModel model(members, {{QStringLiteral("가입일"), QStringLiteral("가입일")},
                                     {QStringLiteral("금액"), QStringLiteral("금액")},
                                     {QStringLiteral("회원"), QStringLiteral("회원")}});
        QTableView view;
        model.BindView(view);
        // ShownCellText reads what the bound view draws for a cell, while model.data still returns
        // the stored value unformatted.
        EXPECT_EQ(ShownCellText(view, model.index(0, 0)), QStringLiteral("2026-12-15"));
        EXPECT_EQ(ShownCellText(view, model.index(0, 1)), QStringLiteral("1000000"));
        EXPECT_EQ(ShownCellText(view, model.index(0, 2)), QStringLiteral("예"));
        EXPECT_EQ(model.data(model.index(0, 1)), QVariant(1000000.0)) << "the value itself is kept";
    }
    // This runs after DataSet, the model and the view have gone out of scope, so nothing still
    // uses the connection.
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
