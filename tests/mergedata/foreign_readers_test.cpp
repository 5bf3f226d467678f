/*
 * Exercises the readers that turn foreign files into ConversionTable values of named, typed
 * columns and rows of QVariant. The formats covered are CSV and other text, HTML pages, dBase and
 * Paradox tables, workbooks and database files. Some tests call a reader on bytes directly. Others
 * write a file into a temporary folder, often with pxlib or shapelib so the bytes come from a real
 * writer, then open it through OpenConversionSource or a format's own opener. Results are compared
 * by table names, columns and rows. Refusals arrive as ConversionSourceError, whose message is
 * checked for the file's name, the offending line or the column counts.
 */
#include "tests/qt_printers.h"
#include "tests/support/wide_tables.h"

#include "mergedata/conversion_source.h"
#include "mergedata/csv_reader.h"
#include "mergedata/dbf_reader.h"
#include "mergedata/foreign_text_file.h"
#include "mergedata/html_table_reader.h"
#include "mergedata/paradox_reader.h"
#include "platform/cp949.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// pxlib declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

namespace {

// Collects the column names in column order, so a whole table's header compares with one list
// literal.
QStringList columnNames(const ConversionTable& table)
{
    QStringList names;
    for (const ConversionColumn& column : table.Columns)
        names.append(column.Name);
    return names;
}

// Copies the rows into a QList, so they compare against a QList<QVariantList> literal whatever
// container Rows is.
QList<QVariantList> rowsOf(const ConversionTable& table)
{
    return QList<QVariantList>(table.Rows.begin(), table.Rows.end());
}

// A failed open returns from this helper only, marking the test as failed. The QFile closes as it
// goes out of scope, so the bytes are on disk before the caller opens the file.
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ForeignReaders : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

// From the cases: an empty name becomes F plus its 1-based position, and brackets and tabs are
// removed. Names equal apart from case get a numeric suffix, so Name, NAME and name become Name,
// NAME1 and name2. "[]" empties to F1, so a later F1 clashes and becomes F11.
TEST(ColumnNames, AreMadeFitForStatements)
{
    struct Case {
        QStringList names;
        QStringList fitted;
    };
    const Case cases[] = {
        {{QString(), QStringLiteral("이름"), QString()}, {QStringLiteral("F1"), QStringLiteral("이름"), QStringLiteral("F3")}},
        {{QStringLiteral("[주소]"), QStringLiteral("전화\t번호")}, {QStringLiteral("주소"), QStringLiteral("전화번호")}},
        {{QStringLiteral("Name"), QStringLiteral("NAME"), QStringLiteral("name")},
         {QStringLiteral("Name"), QStringLiteral("NAME1"), QStringLiteral("name2")}},
        {{QStringLiteral("[]"), QStringLiteral("F1")}, {QStringLiteral("F1"), QStringLiteral("F11")}},
        {{QStringLiteral("선택")}, {QStringLiteral("선택")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitColumnNames(c.names), c.fitted) << c.names.join(u'|').toStdString();
}

TEST(ForeignText, IsUtf8WhenItCanBeElseCp949)
{
    const QString korean = QStringLiteral("홍길동");
    // A leading UTF-8 mark is dropped, valid UTF-8 is read as UTF-8, and anything else is read as
    // code page 949.
    EXPECT_EQ(DecodeForeignText("\xEF\xBB\xBF" + korean.toUtf8()), korean);
    EXPECT_EQ(DecodeForeignText(korean.toUtf8()), korean);
    EXPECT_EQ(DecodeForeignText(platform::toCp949(korean)), korean);
}

// A text file is read in one encoding or refused, naming the first line
// that does not fit it; no line is read with U+FFFD in it.
TEST(ForeignTextFile, IsReadInOneEncodingOrRefusedNamingTheLine)
{
    const auto utf8 = [](const char* text) { return QByteArray(text); };
    const auto cp949 = [](const char* text) { return platform::toCp949(QString::fromUtf8(text)); };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* text;    // read so, or
        const char* reason;  // refused so
    };
    const Case cases[] = {
        {"UTF-8", utf8("이름\n홍길동\n"), "이름\n홍길동\n", nullptr},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8("이름\r\n홍길동"), "이름\r\n홍길동", nullptr},
        {"code page 949", cp949("이름\n똠방각하\n"), "이름\n똠방각하\n", nullptr},
        {"a UTF-8 line among code page 949 ones", cp949("이름\n김철수\n") + utf8("홍길동\n") + cp949("이영희\n"),
         nullptr, "3번째 줄이 이 파일의 인코딩(CP949)에 맞지 않습니다. 이 줄은 UTF-8로 저장되어 있습니다."},
        {"a code page 949 line among UTF-8 ones", utf8("이름\n홍길동\n") + cp949("김철수\n") + utf8("이영희\n"),
         nullptr, "3번째 줄이 이 파일의 인코딩(UTF-8)에 맞지 않습니다. 이 줄은 CP949(한글 완성형)로 저장되어 있습니다."},
        {"a code page 949 line after the UTF-8 mark", "\xEF\xBB\xBF" + utf8("이름\n") + cp949("김철수"), nullptr,
         "2번째 줄이 이 파일의 인코딩(UTF-8)에 맞지 않습니다. 이 줄은 CP949"},
        {"a byte of no encoding", cp949("이름\n김철수\n") + "\xFF\n", nullptr,
         "3번째 줄이 이 파일의 인코딩(CP949)에 맞지 않습니다. 파일 전체를"},
    };
    // Each case is expected either to read or to refuse. The placeholders "<refused>" and "<read>"
    // make the comparison fail if the other branch is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const QString text = DecodeForeignTextFile(c.bytes);
            EXPECT_EQ(text, QString::fromUtf8(c.text ? c.text : "<refused>"));
        } catch (const ConversionSourceError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromUtf8(c.reason ? c.reason : "<read>")))
                << error.what();
        }
    }
}

TEST(CsvReader, ReadsQuotedFieldsAndKeepsTextAsWritten)
{
    // The cases cover a quoted comma, doubled quotes and a line break inside quotes. A blank line
    // is skipped, a leading zero kept as text, and a short last row padded with a null value.
    const QByteArray text = "이름,전화,우편번호,메모\r\n"
                            "\"홍, 길동\",010-1234-5678,007,\"그가 \"\"안녕\"\"이라\n했다\"\r\n"
                            "\n"
                            "김철수,02-555-0000,12345\n";
    const ConversionTable table = ReadCsv(text);
    EXPECT_EQ(columnNames(table), QStringList({"이름", "전화", "우편번호", "메모"}));
    for (const ConversionColumn& column : table.Columns) {
        EXPECT_EQ(column.Type, DataFieldType::String);
        // Every CSV column comes back as text of size 255, whatever its values look like.
        EXPECT_EQ(column.Size, 255);
    }
    const QList<QVariantList> expected = {
        {QStringLiteral("홍, 길동"), QStringLiteral("010-1234-5678"), QStringLiteral("007"),
         QStringLiteral("그가 \"안녕\"이라\n했다")},
        {QStringLiteral("김철수"), QStringLiteral("02-555-0000"), QStringLiteral("12345"), QVariant()},
    };
    EXPECT_EQ(rowsOf(table), expected);
}

TEST(CsvReader, RefusesTextThatIsNoCsv)
{
    // Three inputs are refused: empty input, a quote left open at the end, and a NUL byte inside
    // the text.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("a,b\n\"open", 9), QByteArray("a\0b\n", 4)})
        EXPECT_THROW(ReadCsv(bytes), ConversionSourceError) << bytes.toHex().toStdString();
}

// A text file, a page or a dBase table of more columns than a data file
// holds is refused as it is opened, naming it and both counts; the most it
// holds are read.
TEST_F(ForeignReaders, RefuseMoreColumnsThanADataFileHolds)
{
    struct Case {
        const char* file;
        int columns;
    };
    // Each format is tried at the limit, one past it, and, for text and pages, far past it.
    const Case cases[] = {
        {"wide.csv", kMostImportedColumns}, {"wide.csv", kMostImportedColumns + 1}, {"wide.csv", 3000},
        {"wide.htm", kMostImportedColumns}, {"wide.htm", kMostImportedColumns + 1}, {"wide.htm", 3000},
        {"wide.dbf", kMostImportedColumns}, {"wide.dbf", kMostImportedColumns + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ", " << c.columns << " columns");
        const QString name = path(QString::fromUtf8(c.file));
        // The earlier case wrote the same file name, so it is removed to make each case start from
        // a fresh file.
        QFile::remove(name);
        ASSERT_TRUE(WriteWideTable(name, c.columns));
        // At or under the limit, the first table comes back with every column.
        if (c.columns <= kMostImportedColumns) {
            const auto source = OpenConversionSource(name);
            EXPECT_EQ(source->Table(source->TableNames().value(0)).Columns.size(), std::size_t(c.columns));
            continue;
        }
        try {
            OpenConversionSource(name);
            ADD_FAILURE() << "opened";
        } catch (const ConversionSourceError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("'%1' 파일을 읽을 수 없습니다. 열이 %2개입니다. 자료 파일에는 열을 1996개까지만 "
                                     "가져올 수 있습니다.")
                          .arg(QString::fromUtf8(c.file))
                          .arg(c.columns));
        }
    }
}

TEST_F(ForeignReaders, CsvFileIsOneTableNamedByItsEntry)
{
    writeFile(path(QStringLiteral("my.list.csv")), platform::toCp949(QStringLiteral("이름\n홍길동\n")));
    const auto source = OpenCsvSource(path(QStringLiteral("my.list.csv")));
    // As this case shows, my.list.csv is listed as the single table my#csv, and rows are read
    // through that name.
    EXPECT_EQ(source->TableNames(), QStringList{QStringLiteral("my#csv")});
    EXPECT_EQ(rowsOf(source->Table(QStringLiteral("my#csv"))), QList<QVariantList>{{QStringLiteral("홍길동")}});
}

// A table's caption becomes its name. The second table has no caption and is named Table2, from
// its 1-based position. Its first row of td cells serves as the header. The same page in UTF-8 and
// in code page 949 gives the same tables.
TEST(HtmlReader, ListsEveryTableByCaptionOrNumber)
{
    const QByteArray page = "<html><body><table><caption>주소록</caption>"
                            "<tr><th>이름</th><th>전화</th></tr>"
                            "<tr><td>홍길동</td><td>007</td></tr></table>"
                            "<p>사이</p><table><tr><td>회사</td></tr><tr><td>한빛</td></tr>"
                            "<tr><td>누리</td></tr></table></body></html>";
    for (const QByteArray& bytes : {page, platform::toCp949(QString::fromUtf8(page))}) {
        const NamedConversionTables tables = ReadHtmlTables(bytes);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0].first, QStringLiteral("주소록"));
        EXPECT_EQ(tables[1].first, QStringLiteral("Table2"));
        EXPECT_EQ(columnNames(tables[0].second), QStringList({"이름", "전화"}));
        EXPECT_EQ(rowsOf(tables[0].second), QList<QVariantList>({{QStringLiteral("홍길동"), QStringLiteral("007")}}));
        EXPECT_EQ(rowsOf(tables[1].second),
                  QList<QVariantList>({{QStringLiteral("한빛")}, {QStringLiteral("누리")}}));
    }
}

// A cell's text keeps its line breaks, as a CSV cell does, and its white
// space as a browser shows it.
TEST(HtmlReader, CellsKeepTheirLineBreaks)
{
    struct Case {
        const char* cell;
        const char* value;
    };
    const Case cases[] = {
        {"줄1<br>줄2", "줄1\n줄2"},
        {"줄1<BR/>\n  줄2  ", "줄1\n줄2"},
        {"<p>서울시 <b>중구</b><br>세종대로 110</p>", "서울시 중구\n세종대로 110"},
        {"위<br><br>아래", "위\n\n아래"},
        {"  여러   칸\n이어진 글  ", "여러 칸 이어진 글"},
        {"끝<br>", "끝"},
        {"<br>", ""},
    };
    // Each case is wrapped as the single data cell under the 메모 header. A br gives a line break,
    // runs of white space collapse to one space, and a trailing br is dropped. A lone br gives an
    // empty string.
    for (const Case& c : cases) {
        const QByteArray page = QByteArray("<html><body><table><tr><th>메모</th></tr><tr><td>") + c.cell +
                                "</td></tr></table></body></html>";
        const NamedConversionTables tables = ReadHtmlTables(page);
        ASSERT_EQ(tables.size(), 1u) << c.cell;
        EXPECT_EQ(rowsOf(tables[0].second), QList<QVariantList>{{QString::fromUtf8(c.value)}}) << c.cell;
    }
    // The same two lines from a CSV file.
    const ConversionTable csv = ReadCsv("메모\r\n\"줄1\n줄2\"\r\n");
    EXPECT_EQ(rowsOf(csv), QList<QVariantList>{{QStringLiteral("줄1\n줄2")}});
}

// A page whose bytes are not in the charset it names is refused, naming
// the line and the charset, rather than read with U+FFFD.
TEST(HtmlReader, RefusesAPageNotInTheCharsetItNames)
{
    const auto page = [](const char* charset) {
        return QByteArray("<html><head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + charset +
               "\">\n</head><body><table><tr><td>이름</td></tr>\n<tr><td>홍길동</td></tr></table></body></html>";
    };
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {page("euc-kr"), "3번째 줄이 문서에 적힌 인코딩(euc-kr)에 맞지 않습니다. 이 줄은 UTF-8로 저장되어 있습니다."},
        {platform::toCp949(QString::fromUtf8(page("utf-8"))),
         "3번째 줄이 문서에 적힌 인코딩(utf-8)에 맞지 않습니다. 이 줄은 CP949(한글 완성형)로 저장되어 있습니다."},
    };
    for (const Case& c : cases) {
        try {
            ReadHtmlTables(c.bytes);
            ADD_FAILURE() << c.reason;
        } catch (const ConversionSourceError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromUtf8(c.reason))) << error.what();
        }
    }
    // In the charset it names, it is read.
    const NamedConversionTables tables = ReadHtmlTables(page("utf-8"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(rowsOf(tables[0].second), QList<QVariantList>{{QStringLiteral("홍길동")}});
}

TEST(HtmlReader, FollowsADeclaredCharset)
{
    const QByteArray page = "<html><head><meta charset=\"euc-kr\"></head><body><table><tr><td>이름</td></tr>"
                            "<tr><td>홍길동</td></tr></table></body></html>";
    // The page is converted to code page 949 and declares euc-kr, so the Korean cells decode only
    // if the declared charset is followed.
    const NamedConversionTables tables = ReadHtmlTables(platform::toCp949(QString::fromUtf8(page)));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(columnNames(tables[0].second), QStringList{QStringLiteral("이름")});
    EXPECT_EQ(rowsOf(tables[0].second), QList<QVariantList>{{QStringLiteral("홍길동")}});
}

// A page is refused as it is read only when none of its tables fits a
// data file; a table too wide beside one that fits is refused when it is
// taken.
TEST(HtmlReader, RefusesAPageOnlyWhenNoTableFits)
{
    const auto table = [](int columns) {
        QByteArray cells;
        for (int i = 1; i <= columns; ++i)
            cells += "<td>" + QByteArray::number(i) + "</td>";
        return "<table><tr>" + cells + "</tr></table>";
    };
    // One column past the most a data file can take.
    const int wide = kMostImportedColumns + 1;
    struct Case {
        QList<int> tables;  // columns of each
        bool refused;
    };
    const Case cases[] = {
        {{wide}, true},
        {{wide, 3000}, true},
        {{wide, 1}, false},
        {{1, wide}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tables.size() << " tables, the first of " << c.tables[0]);
        QByteArray page = "<html><body>";
        for (int columns : c.tables)
            page += table(columns);
        if (c.refused) {
            try {
                ReadHtmlTables(page + "</body></html>");
                ADD_FAILURE() << "read";
            } catch (const ConversionSourceError& error) {
                // Bytes read without a file carry no file name, so the message gives only the
                // column count.
                EXPECT_EQ(QString::fromUtf8(error.what()),
                          QStringLiteral("열이 %1개입니다. 자료 파일에는 열을 1996개까지만 가져올 수 있습니다.").arg(wide));
            }
            continue;
        }
        const auto source = MemoryConversionSource(ReadHtmlTables(page + "</body></html>"));
        ASSERT_EQ(source->TableNames(), QStringList({QStringLiteral("Table1"), QStringLiteral("Table2")}));
        // Maps a column count to the "TableN" name of that table in this case, by its 1-based
        // position.
        const auto tableOf = [&c](int columns) { return QStringLiteral("Table%1").arg(c.tables.indexOf(columns) + 1); };
        // The over-wide table is refused only when it is taken. The table beside it that fits is
        // still read.
        EXPECT_THROW(source->Table(tableOf(wide)), ConversionSourceError);
        EXPECT_EQ(source->Table(tableOf(1)).Columns.size(), 1u);
    }
}

TEST(DbtMemo, ReadsBothBlockLayouts)
{
    // The dBase III memo layout uses 512-byte blocks, with a memo ending at byte 0x1A. Block 1
    // therefore starts at offset 512.
    QByteArray dbase3(512 * 3, '\0');
    dbase3.replace(512, QByteArray("첫 메모\x1A").size(), QByteArray("첫 메모\x1A"));
    QByteArray dbase4(64 * 3, '\0');
    // The dBase IV layout keeps its block size in header byte 20, here 64. Block 2 thus starts at
    // offset 128 with a header whose fifth byte is the length including that 8-byte header, and
    // the text at 136.
    dbase4[20] = 64;
    const QByteArray text = QByteArray("둘째");
    dbase4.replace(128, 8, QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(1, char(8 + text.size())) + QByteArray(3, 0));
    dbase4.replace(136, text.size(), text);
    dbase4.resize(std::max<qsizetype>(dbase4.size(), 512));
    struct Case {
        const QByteArray* file;
        qint64 block;
        QByteArray memo;
    };
    // Block 0 is the header, and blocks past the end of the file are out of range, so both give an
    // empty memo.
    const Case cases[] = {
        {&dbase3, 1, QByteArray("첫 메모")}, {&dbase3, 0, {}},      {&dbase3, 99, {}},
        {&dbase4, 2, text},                  {&dbase4, 1000000, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDbtMemo(*c.file, c.block), c.memo) << c.block;
}

// A dBase table with each usual type, written by shapelib, and a memo file
// of the dBase III layout beside it.
TEST_F(ForeignReaders, DbfTableArrivesWithItsValues)
{
    const QString name = path(QStringLiteral("people.dbf"));
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(name).constData(), "CP949");
    ASSERT_NE(dbf, nullptr);
    DBFAddNativeFieldType(dbf, "NAME", 'C', 20, 0);
    DBFAddNativeFieldType(dbf, "AGE", 'N', 5, 0);
    DBFAddNativeFieldType(dbf, "HEIGHT", 'N', 6, 1);
    DBFAddNativeFieldType(dbf, "JOINED", 'D', 8, 0);
    DBFAddNativeFieldType(dbf, "MEMBER", 'L', 1, 0);
    DBFAddNativeFieldType(dbf, "NOTE", 'M', 10, 0);
    const QByteArray korean = platform::toCp949(QStringLiteral("홍길동"));
    // The first row is in code page 949, as the table declares. Its memo column points at block 1.
    // Row two is marked deleted below, and block 0 marks no memo.
    const char* rows[][6] = {
        {korean.constData(), "31", "172.5", "20240301", "T", "1"},
        {"deleted", "1", "1.0", "20000101", "F", "0"},
        {"Kim", "42", "180.0", "19991231", "F", "0"},
    };
    for (int r = 0; r < 3; ++r) {
        DBFWriteStringAttribute(dbf, r, 0, rows[r][0]);
        DBFWriteIntegerAttribute(dbf, r, 1, std::atoi(rows[r][1]));
        DBFWriteDoubleAttribute(dbf, r, 2, std::atof(rows[r][2]));
        for (int f = 3; f < 6; ++f)
            DBFWriteAttributeDirectly(dbf, r, f, const_cast<char*>(rows[r][f]));
    }
    DBFMarkRecordDeleted(dbf, 1, 1);
    DBFClose(dbf);
    // The memo file is 1024 bytes with the note at offset 512, block 1, ended by 0x1A. It is named
    // in upper case while the table is in lower case.
    QByteArray memo(1024, '\0');
    const QByteArray note = platform::toCp949(QStringLiteral("단골 고객")) + '\x1A';
    memo.replace(512, note.size(), note);
    writeFile(path(QStringLiteral("PEOPLE.DBT")), memo);

    const auto source = OpenDbfSource(name);
    EXPECT_EQ(source->TableNames(), QStringList{QStringLiteral("people")});
    const ConversionTable table = source->Table(QStringLiteral("people"));
    EXPECT_EQ(columnNames(table), QStringList({"NAME", "AGE", "HEIGHT", "JOINED", "MEMBER", "NOTE"}));
    const std::vector<DataFieldType> types = {DataFieldType::String, DataFieldType::Integer, DataFieldType::Float,
                                              DataFieldType::Date,   DataFieldType::Boolean, DataFieldType::Memo};
    for (std::size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(table.Columns[i].Type, types[i]) << i;
    // The deleted record is skipped, a date comes back as the start of that day, and a memo block
    // of 0 reads as null.
    const QList<QVariantList> expected = {
        {QStringLiteral("홍길동"), 31, 172.5, QDate(2024, 3, 1).startOfDay(), true, QStringLiteral("단골 고객")},
        {QStringLiteral("Kim"), 42, 180.0, QDate(1999, 12, 31).startOfDay(), false, QVariant()},
    };
    EXPECT_EQ(rowsOf(table), expected);
}

// A Paradox table written by pxlib, with a memo on its first record, by
// default long enough to live in the memo file.
void writeParadox(const QString& name, const char* password,
                  const QString& noteText = QStringLiteral("오래된 단골 고객입니다"))
{
    pxdoc_t* doc = PX_new();
    const QByteArray names[] = {platform::toCp949(QStringLiteral("이름")), QByteArray("Age"), QByteArray("Height"),
                                QByteArray("Joined"), QByteArray("Member"), QByteArray("Note")};
    // pxlib takes the field list and frees it, names and all, with the document.
    const std::pair<char, int> kinds[] = {{pxfAlpha, 20}, {pxfLong, 4},    {pxfNumber, 8},
                                          {pxfDate, 4},   {pxfLogical, 1}, {pxfMemoBLOb, 15}};
    auto* fields = static_cast<pxfield_t*>(std::malloc(sizeof(pxfield_t) * 6));
    for (int i = 0; i < 6; ++i)
        fields[i] = {strdup(names[i].constData()), kinds[i].first, kinds[i].second, 0};
    ASSERT_EQ(PX_create_file(doc, fields, 6, QFile::encodeName(name).constData(), pxfFileTypNonIndexDB), 0);
    if (password)
        PX_set_parameter(doc, "password", password);
    // chopped(3) drops "db" from "people.db", so the memo file is "people.mb", beside the table.
    const QByteArray mb = QFile::encodeName(name.chopped(3) + QStringLiteral(".mb"));
    ASSERT_EQ(PX_set_blob_file(doc, mb.constData()), 0);
    const QByteArray korean = platform::toCp949(QStringLiteral("홍길동"));
    const QByteArray note = platform::toCp949(noteText);
    // One record is 52 bytes: alpha 20, long 4 at 20, number 8 at 24, date 4 at 32, logical 1 at
    // 36 and memo 15 at 37.
    QByteArray record(20 + 4 + 8 + 4 + 1 + 15, '\0');
    char* at = record.data();
    PX_put_data_alpha(doc, at, 20, const_cast<char*>(korean.constData()));
    PX_put_data_long(doc, at + 20, 4, -31);
    PX_put_data_double(doc, at + 24, 8, 172.5);
    PX_put_data_long(doc, at + 32, 4, int(QDate(2024, 3, 1).toJulianDay() - 1721425));
    PX_put_data_byte(doc, at + 36, 1, 1);
    PX_put_data_blob(doc, at + 37, 15, const_cast<char*>(note.constData()), int(note.size()));
    ASSERT_GE(PX_put_record(doc, record.data()), 0);
    // The second record leaves its date and memo bytes zero, and they are expected back as null.
    QByteArray second(record.size(), '\0');
    PX_put_data_alpha(doc, second.data(), 20, const_cast<char*>("Kim"));
    PX_put_data_long(doc, second.data() + 20, 4, 42);
    PX_put_data_double(doc, second.data() + 24, 8, -0.25);
    PX_put_data_byte(doc, second.data() + 36, 1, 0);
    ASSERT_GE(PX_put_record(doc, second.data()), 0);
    PX_close(doc);
    PX_delete(doc);
}

TEST_F(ForeignReaders, ParadoxTableArrivesWithItsValues)
{
    const QString name = path(QStringLiteral("people.db"));
    writeParadox(name, nullptr);
    const auto source = OpenParadoxSource(name);
    EXPECT_EQ(source->TableNames(), QStringList{QStringLiteral("people")});
    const ConversionTable table = source->Table(QStringLiteral("people"));
    EXPECT_EQ(columnNames(table), QStringList({"이름", "Age", "Height", "Joined", "Member", "Note"}));
    const QList<QVariantList> expected = {
        {QStringLiteral("홍길동"), -31, 172.5, QDate(2024, 3, 1).startOfDay(), true,
         QStringLiteral("오래된 단골 고객입니다")},
        {QStringLiteral("Kim"), 42, -0.25, QVariant(), false, QVariant()},
    };
    EXPECT_EQ(rowsOf(table), expected);

    // pxlib reads the same number of records.
    pxdoc_t* doc = PX_new();
    ASSERT_EQ(PX_open_file(doc, QFile::encodeName(name).constData()), 0);
    EXPECT_EQ(PX_get_num_records(doc), int(table.Rows.size()));
    PX_close(doc);
    PX_delete(doc);
}

// A table whose memos all fit in their field needs no memo file.
TEST_F(ForeignReaders, ParadoxTableOfShortMemosIsReadWithoutItsMemoFile)
{
    const QString name = path(QStringLiteral("short.db"));
    writeParadox(name, nullptr, QStringLiteral("단골"));
    // The memo file is removed, so the read shows that a memo held entirely in its field needs no
    // such file.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("short.mb"))));
    const ConversionTable table = OpenParadoxSource(name)->Table(QStringLiteral("short"));
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[0].last(), QStringLiteral("단골"));
}

TEST_F(ForeignReaders, UnreadableFilesAreRefusedWithTheirNameAndReason)
{
    // Each file below is built to fail a different way. They include a password-protected table, a
    // table without its memo file and one with an empty memo file. Others are noise under .db,
    // zipped bytes under .xlsx, a workbook cut to 700 bytes, a database header followed by filler,
    // and ten bytes under .dbf.
    writeParadox(path(QStringLiteral("secret.db")), "geheim");
    writeParadox(path(QStringLiteral("nomemo.db")), nullptr);
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("nomemo.mb"))));
    writeParadox(path(QStringLiteral("cutmemo.db")), nullptr);
    writeFile(path(QStringLiteral("cutmemo.mb")), QByteArray());
    writeFile(path(QStringLiteral("noise.db")), QByteArray(3000, '\x5A'));
    writeFile(path(QStringLiteral("book.xlsx")), QByteArray("PK\x03\x04 zipped", 13));
    QFile workbook(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"));
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    writeFile(path(QStringLiteral("cut.xls")), workbook.read(700));
    writeFile(path(QStringLiteral("random.mdb")), QByteArray("\x00\x01\x00\x00Standard Jet DB\0", 20) +
                                                      QByteArray(200, '\x33'));
    writeFile(path(QStringLiteral("empty.dbf")), QByteArray(10, '\x03'));
    struct Case {
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {QStringLiteral("secret.db"), QStringLiteral("암호")},
        {QStringLiteral("nomemo.db"), QStringLiteral("메모가 담긴 'nomemo.mb' 파일이 없습니다.")},
        {QStringLiteral("cutmemo.db"), QStringLiteral("잘렸거나 손상")},
        {QStringLiteral("noise.db"), QStringLiteral("Paradox")},
        {QStringLiteral("book.xlsx"), QStringLiteral(".xls")},
        {QStringLiteral("cut.xls"), QStringLiteral("손상")},
        {QStringLiteral("random.mdb"), QStringLiteral("손상")},
        {QStringLiteral("empty.dbf"), QStringLiteral("dBase")},
    };
    for (const Case& c : cases) {
        try {
            OpenConversionSource(path(c.file));
            ADD_FAILURE() << c.file.toStdString() << " was read";
        } catch (const ConversionSourceError& error) {
            const QString message = QString::fromUtf8(error.what());
            // Every refusal quotes the file's name in single quotes and includes a word of its
            // reason.
            EXPECT_TRUE(message.contains(u'\'' + c.file + u'\'')) << message.toStdString();
            EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        }
    }
}

TEST(XlsReader, ReadsSheetsWithTypedColumns)
{
    const auto source = OpenConversionSource(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"));
    // Sheets are listed by name with a trailing $, in workbook order.
    EXPECT_EQ(source->TableNames(), QStringList({QStringLiteral("Sheet1$"), QStringLiteral("회사$")}));
    const ConversionTable table = source->Table(QStringLiteral("Sheet1$"));
    EXPECT_EQ(columnNames(table), QStringList({"이름", "나이", "가입일", "우편번호", "비고"}));
    // Numbers and dates carry no size. Text columns are 255 wide, and that includes the postal
    // code, so "007" keeps its leading zeros.
    const std::vector<std::pair<DataFieldType, int>> types = {{DataFieldType::String, 255},
                                                              {DataFieldType::Float, 0},
                                                              {DataFieldType::DateTime, 0},
                                                              {DataFieldType::String, 255},
                                                              {DataFieldType::String, 255}};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(table.Columns[i].Type, types[i].first) << i;
        EXPECT_EQ(table.Columns[i].Size, types[i].second) << i;
    }
    const QList<QVariantList> expected = {
        {QStringLiteral("홍길동"), 31.0, QDate(2024, 3, 1).startOfDay(), QStringLiteral("007"), QStringLiteral("첫째")},
        {QStringLiteral("김철수"), 42.5, QDate(1999, 12, 31).startOfDay(), QStringLiteral("12345"), QStringLiteral("7")},
    };
    EXPECT_EQ(rowsOf(table), expected);
}

}  // namespace
