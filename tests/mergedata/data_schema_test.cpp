/*
 * Tests how data-file schemas are described and built. It covers captions, SQL type names, column
 * types and declarations mapped to each other, bracketed field lists, and the tables made for
 * address books, easy data, user data and copies of another database. Pure mappings are tested
 * alone. The Schema fixture starts the module first so the catalogue is open, and each built file
 * is checked by its columns, its stored CREATE text and inserts that must pass or fail.
 */
#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"

#include "mergedata/data_schema.h"
#include "mergedata/field_types.h"
#include "platform/abort.h"

#include <QSqlError>

namespace {

// The seven listed captions take indexes 0 to 6 in FieldTypeCaptions order. The next three still
// map to a type name but get index 255, and an unknown caption gives an empty name, which also
// indexes 255.
TEST(FieldTypes, CaptionsAndTypeNamesMapBothWays)
{
    struct Case {
        const char* caption;
        const char* sqlType;
        int index;
    };
    const Case cases[] = {
        {"문자열", "VARCHAR", 0},
        {"정수", "LONG", 1},
        {"실수", "DOUBLE", 2},
        {"통화", "CURRENCY", 3},
        {"날짜/시간", "DATETIME", 4},
        {"메모", "MEMO", 5},
        {"예/아니오", "LOGICAL", 6},
        {"일련번호", "AUTOINCREMENT", 255},
        {"이진수", "BINARY", 255},
        {"OLE 개체", "OLEOBJECT", 255},
        {"기타", "", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CaptionToSqlType(QString::fromUtf8(c.caption)), QString::fromUtf8(c.sqlType));
        EXPECT_EQ(SqlTypeToIndex(QString::fromUtf8(c.sqlType)), c.index);
    }
    EXPECT_EQ(FieldTypeCaptions(), (QStringList{"문자열", "정수", "실수", "통화", "날짜/시간", "메모", "예/아니오"}));
    // Names compare exactly.
    EXPECT_EQ(SqlTypeToIndex(QStringLiteral("varchar")), 255);
    EXPECT_EQ(CaptionToSqlType(QStringLiteral(" 정수")), QString());
}

// Only an upper-case VARCHAR takes the size, even a size of 0; other names pass through unchanged.
// From an open field, every date or time kind gives DATETIME, Other gives an empty name, and a
// string of size 0 gives a bare VARCHAR.
TEST(FieldTypes, ColumnTypesOfNamesAndOfOpenFields)
{
    EXPECT_EQ(SqlColumnType(QStringLiteral("VARCHAR"), 50), QStringLiteral("VARCHAR(50)"));
    EXPECT_EQ(SqlColumnType(QStringLiteral("VARCHAR"), 0), QStringLiteral("VARCHAR(0)"));
    EXPECT_EQ(SqlColumnType(QStringLiteral("varchar"), 50), QStringLiteral("varchar"));
    EXPECT_EQ(SqlColumnType(QStringLiteral("LONG"), 50), QStringLiteral("LONG"));

    const std::pair<DataFieldType, const char*> fieldTypes[] = {
        {DataFieldType::String, "VARCHAR(20)"}, {DataFieldType::Integer, "LONG"},
        {DataFieldType::Boolean, "LOGICAL"},    {DataFieldType::Float, "DOUBLE"},
        {DataFieldType::Currency, "CURRENCY"},  {DataFieldType::Date, "DATETIME"},
        {DataFieldType::Time, "DATETIME"},      {DataFieldType::DateTime, "DATETIME"},
        {DataFieldType::Memo, "MEMO"},          {DataFieldType::Other, ""},
    };
    for (const auto& [type, text] : fieldTypes)
        EXPECT_EQ(FieldTypeToSqlType(type, 20), QString::fromUtf8(text)) << text;
    EXPECT_EQ(FieldTypeToSqlType(DataFieldType::String, 0), QStringLiteral("VARCHAR"));
}

// The declarations the data files carry, and those of other SQLite files.
TEST(FieldTypes, DeclaredTypesReadBack)
{
    // Any size is ignored, as nvarchar(10) gives String. TEXT reads as Memo, DATETIME and date
    // give different kinds, and an empty or BLOB declaration reads as Other.
    const std::pair<const char*, DataFieldType> declarations[] = {
        {"VARCHAR(50)", DataFieldType::String},
        {"VARCHAR", DataFieldType::String},
        {"INTEGER", DataFieldType::Integer},
        {"BOOLEAN", DataFieldType::Boolean},
        {"TEXT", DataFieldType::Memo},
        {"DOUBLE", DataFieldType::Float},
        {"CURRENCY", DataFieldType::Currency},
        {"DATETIME", DataFieldType::DateTime},
        {"date", DataFieldType::Date},
        {"int", DataFieldType::Integer},
        {"nvarchar(10)", DataFieldType::String},
        {"real", DataFieldType::Float},
        {"", DataFieldType::Other},
        {"BLOB", DataFieldType::Other},
    };
    for (const auto& [declaration, type] : declarations)
        EXPECT_EQ(FieldTypeOfDeclaration(QString::fromUtf8(declaration)), type) << declaration;
}

// Each name goes in brackets, with Columns adding its column type, and the parts are joined by a
// comma and a space. No fields give an empty string.
TEST(DataSchema, FieldListsInTheEnginesSql)
{
    const TmcFieldList fields = {{QStringLiteral("금액"), QStringLiteral("LONG"), 0},
                                 {QStringLiteral("메모1"), QStringLiteral("VARCHAR"), 50}};
    EXPECT_EQ(FieldListColumns(fields), QStringLiteral("[금액] LONG, [메모1] VARCHAR(50)"));
    EXPECT_EQ(FieldListNames(fields), QStringLiteral("[금액], [메모1]"));
    EXPECT_EQ(FieldListColumns({}), QString());
    EXPECT_EQ(FieldListNames({}), QString());
}

// The module is started before each test so that templates can be read from the catalogue.
class Schema : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
    }

    // Runs a statement on the data file; the database's error text, empty on success.
    static QString run(const QString& statement)
    {
        // Passing false does not open the connection, so the statement runs on whatever file the
        // module last opened on connData1.
        QSqlQuery query(QSqlDatabase::database(TfmDM::connData1, false));
        return query.exec(statement) ? QString() : query.lastError().text();
    }

    // Gives the member table's CREATE text as SQLite stores it, quoting included; it is empty when
    // there is no such table.
    static QString memberStatement()
    {
        QSqlQuery query(QSqlDatabase::database(TfmDM::connData1, false));
        query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '구성원'"));
        return query.next() ? query.value(0).toString() : QString();
    }
};

// The columns come back as one string in catalogue order. An unknown template gives an empty
// string, not an error.
TEST_F(Schema, TemplateColumnsComeFromTheCatalogue)
{
    const QString columns = TemplateColumns(TfmDM::connKestrin, QStringLiteral("기본주소록"));
    EXPECT_TRUE(columns.startsWith(QStringLiteral("이름 VARCHAR(50), 휴대폰 VARCHAR(30), 집우편번호 VARCHAR(7), ")))
        << columns.toStdString();
    EXPECT_TRUE(columns.contains(QStringLiteral(", 메모 MEMO, ")));
    EXPECT_TRUE(columns.endsWith(QStringLiteral("발송구분 VARCHAR(10)")));
    EXPECT_EQ(TemplateColumns(TfmDM::connKestrin, QStringLiteral("없는 템플릿")), QString());
}

// A new address book: the bookkeeping columns, then the template's fields in
// order; auto-numbered keys, text kept as typed, groups enforced.
TEST_F(Schema, NewAddressBooksHoldTheTemplatesFields)
{
    // The expected names are read from the catalogue the same way the module reads them, not
    // written out.
    ASSERT_TRUE(module->NewAddressBook(path(QStringLiteral("주소록.mdb"))));
    QStringList expected = ReservedMemberFields();
    for (const TmcFieldInfo& field : TemplateFields(TfmDM::connKestrin, kAddressBookTemplate))
        expected << field.Name;
    ASSERT_EQ(expected.size(), 29);
    EXPECT_EQ(columns(TfmDM::connData1, kMemberTable), expected);
    EXPECT_EQ(columns(TfmDM::connData1, kGroupTable), (QStringList{kGroupKey, kGroupName}));

    EXPECT_EQ(run(QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('가족'), ('친구')")), QString());
    EXPECT_EQ(
        run(QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름, 메모) VALUES (1, '가', '007'), (2, '나', '0123')")),
        QString());
    // Read from disk, 선택 defaulted to 0, keys counted from 1, and memo values kept their leading
    // zeros, as 007 shows.
    EXPECT_EQ(firstColumn(path(QStringLiteral("주소록.mdb")),
                          QStringLiteral("SELECT 구성원일련번호 || ':' || 선택 || ':' || 메모 FROM 구성원 ORDER BY 1")),
              (QStringList{"1:0:007", "2:0:0123"}));
    // Group key 9 breaks the reference to 그룹, and a missing key breaks NOT NULL.
    EXPECT_FALSE(run(QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름) VALUES (9, '다')")).isEmpty())
        << "a member of a group that does not exist";
    EXPECT_FALSE(run(QStringLiteral("INSERT INTO 구성원 (이름) VALUES ('라')")).isEmpty())
        << "a member without a group";
    // A deleted key is not given again.
    EXPECT_EQ(run(QStringLiteral("DELETE FROM 구성원 WHERE 구성원일련번호 = 2")), QString());
    EXPECT_EQ(run(QStringLiteral("INSERT INTO 구성원 (그룹일련번호) VALUES (1)")), QString());
    EXPECT_EQ(firstColumn(path(QStringLiteral("주소록.mdb")), QStringLiteral("SELECT max(구성원일련번호) FROM 구성원")),
              QStringList{"3"});
}

TEST_F(Schema, AnAddressBookNeedsItsTemplate)
{
    // With TA220 emptied in the catalogue, the book cannot be made. One error names the template,
    // and no file is left.
    execOn(path(QStringLiteral("Kestrin.mdb")), {QStringLiteral("DELETE FROM TA220")});
    EXPECT_FALSE(module->NewAddressBook(path(QStringLiteral("주소록.mdb"))));
    ASSERT_EQ(sink->errors.size(), 1);
    EXPECT_TRUE(sink->errors.front().contains(QStringLiteral("'기본주소록'"))) << sink->errors.front().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("주소록.mdb"))));
}

// Easy data and user data share the field list, but only easy data carries what IsEasyData looks
// for. The stored statement quotes names with double quotes where FieldListColumns uses brackets.
TEST_F(Schema, EasyDataHasItsMarkerAndTheListsFields)
{
    const TmcFieldList easy = {{QStringLiteral("이름"), QStringLiteral("VARCHAR"), 50},
                               {QStringLiteral("우편번호"), QStringLiteral("VARCHAR"), 7},
                               {QStringLiteral("팩스"), QStringLiteral("VARCHAR"), 255}};
    ASSERT_TRUE(module->NewEasyData(path(QStringLiteral("쉬운.mdb")), easy));
    EXPECT_TRUE(module->IsEasyData());
    EXPECT_TRUE(FieldListColumns(easy).endsWith(QStringLiteral("[팩스] VARCHAR(255)")));
    EXPECT_TRUE(memberStatement().endsWith(QStringLiteral("\"팩스\" VARCHAR(255))")))
        << memberStatement().toStdString();
    EXPECT_EQ(columns(TfmDM::connData1, kMemberTable).mid(3), (QStringList{"이름", "우편번호", "팩스"}));

    ASSERT_TRUE(module->NewUserData(path(QStringLiteral("사용자.mdb")), easy));
    EXPECT_FALSE(module->IsEasyData());
}

// Another database's first table gives the member columns; bookkeeping
// names get a trailing "_", string sizes and types carry over.
TEST_F(Schema, TablesLikeASourceDatabase)
{
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), path(QStringLiteral("source.db3"))));
    execOn(path(QStringLiteral("source.db3")),
           {QStringLiteral("CREATE TABLE 명단 (선택 TEXT, 이름 VARCHAR(20), 나이 INTEGER, 키 REAL, 회원 BOOLEAN, "
                           "코드 VARCHAR, 가입 DATETIME, 비고 TEXT)"),
            QStringLiteral("CREATE TABLE 기타 (a INTEGER)")});
    {
        // connData2 is opened on the source by hand, and the connection stays open after the local
        // handle leaves scope.
        QSqlDatabase source = QSqlDatabase::database(TfmDM::connData2, false);
        source.setDatabaseName(path(QStringLiteral("source.db3")));
        ASSERT_TRUE(source.open());
    }
    // 선택 meets a reserved member column, so it becomes 선택_. TEXT gives MEMO, INTEGER gives LONG,
    // REAL gives DOUBLE and BOOLEAN gives LOGICAL, while a bare VARCHAR stays without a size.
    EXPECT_EQ(
        SourceColumns(TfmDM::connData2),
        QStringLiteral("[선택_] MEMO, [이름] VARCHAR(20), [나이] LONG, [키] DOUBLE, [회원] LOGICAL, [코드] VARCHAR, "
                       "[가입] DATETIME, [비고] MEMO"));
    ASSERT_TRUE(module->CreateEmptyDataFile(path(QStringLiteral("target.mdb"))));
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("target.mdb"))));
    CreateTablesLikeSource(*module, TfmDM::connData2, TfmDM::connData1);
    EXPECT_EQ(columns(TfmDM::connData1, kMemberTable).mid(2),
              (QStringList{"그룹일련번호", "선택_", "이름", "나이", "키", "회원", "코드", "가입", "비고"}));
    EXPECT_EQ(run(QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('a')")), QString());
    EXPECT_EQ(run(QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 비고) VALUES (1, '0012')")), QString());
    // TEXT in the source became a column that keeps 0012 as typed.
    EXPECT_EQ(firstColumn(path(QStringLiteral("target.mdb")), QStringLiteral("SELECT 비고 FROM 구성원")),
              QStringList{"0012"});

    // A database without tables has nothing to copy.
    QSqlDatabase::database(TfmDM::connData2, false).close();
    QSqlDatabase::database(TfmDM::connData2, false).setDatabaseName(path(QStringLiteral("empty.mdb")));
    ASSERT_TRUE(QSqlDatabase::database(TfmDM::connData2, false).open());
    // With no table in the source, SourceFields throws platform::Abort.
    EXPECT_THROW(SourceFields(TfmDM::connData2), platform::Abort);
}

}  // namespace
