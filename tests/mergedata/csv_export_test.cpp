#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"

#include "tests/support/holder_process.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/sized_books.h"
#include "tests/support/write_failures.h"

#include "mergedata/csv_export.h"
#include "platform/abort.h"
#include "platform/cp949.h"
#include "platform/database_hold.h"
#include "platform/dataset.h"
#include "platform/field_value_text.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

using platform::DataSet;

// A reader of RFC 4180 files, strict: quoted fields with doubled quotes,
// CR LF between records, any text (line breaks included) inside quotes.
// Returns the records, or nothing when the text breaks the format.
std::optional<QList<QStringList>> readCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < text.size() ? text.at(k) : QChar(); };
    while (i < text.size()) {
        if (at(i) == u'"') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;  // unterminated
                if (at(i) == u'"' && at(i + 1) == u'"') {
                    field.append(u'"');
                    i += 2;
                } else if (at(i) == u'"') {
                    ++i;
                    break;
                } else {
                    field.append(at(i++));
                }
            }
        } else {
            while (i < text.size() && at(i) != u',' && at(i) != u'\r' && at(i) != u'\n') {
                if (at(i) == u'"')
                    return std::nullopt;  // a quote inside an unquoted field
                field.append(at(i++));
            }
        }
        record.append(field);
        field.clear();
        if (at(i) == u',') {
            ++i;
        } else if (at(i) == u'\r' && at(i + 1) == u'\n') {
            records.append(record);
            record.clear();
            i += 2;
        } else {
            return std::nullopt;  // a bare line feed or text after a closing quote
        }
    }
    return records;
}

class CsvExport : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->CreateEmptyDataFile(path(QStringLiteral("data.mdb"))));
        ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("data.mdb"))));
        module->ExecuteSql(TfmDM::connData1,
                           QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 이름 VARCHAR(50), 주소 TEXT, "
                                          "금액 INTEGER, 비율 DOUBLE, 선택 BOOLEAN)"));
        const QStringList rows = {
            QStringLiteral("1, '홍길동', '서울시 중구, 세종대로 110', 1000, 3500000.0, 1"),
            QStringLiteral("2, '\"큰\" 따옴표', '한 줄' || char(13, 10) || '두 줄', -3, 2.25, 0"),
            QStringLiteral("3, '  앞뒤 공백  ', '', NULL, NULL, NULL"),
            QStringLiteral("4, 'a,\"b\",c', 'x\"\"' || char(10) || 'y', 0, 1e-7, 1"),
        };
        for (const QString& row : rows)
            module->ExecuteSql(TfmDM::connData1, QStringLiteral("INSERT INTO 구성원 VALUES (%1)").arg(row));
        members.SetConnection(TfmDM::connData1);
        members.SetTableName(QStringLiteral("구성원"));
        members.Open();
        grid.dataSet = &members;
        for (const char* field : {"번호", "이름", "주소", "금액", "비율", "선택"})
            grid.columns.append({QString::fromUtf8(field), QString::fromUtf8(field)});
    }
    void TearDown() override { members.Close(); }

    QString exported(const QString& name)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return platform::fromCp949(file.readAll());
    }
    // The stored values as a reader should get them back: as the grid
    // shows them.
    QList<QStringList> storedRows()
    {
        QList<QStringList> rows;
        for (members.First(); !members.Eof(); members.Next()) {
            QStringList row;
            for (const CsvColumn& column : grid.columns) {
                const QVariant value = members.FieldValue(column.fieldName);
                row.append(platform::FieldValueText(value));
            }
            rows.append(row);
        }
        return rows;
    }

    DataSet members;
    CsvGrid grid;
};

TEST_F(CsvExport, ReadsBackIdenticallyWithACsvReader)
{
    WriteGridCsv(grid, path(QStringLiteral("out.csv")), true);
    const QString text = exported(QStringLiteral("out.csv"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"번호\",\"이름\",\"주소\",\"금액\",\"비율\",\"선택\"\r\n1,\"홍길동\",")));
    const auto records = readCsv(text);
    ASSERT_TRUE(records.has_value()) << text.toStdString();
    ASSERT_EQ(records->size(), 5);
    EXPECT_EQ(records->first(), (QStringList{QStringLiteral("번호"), QStringLiteral("이름"), QStringLiteral("주소"),
                                             QStringLiteral("금액"), QStringLiteral("비율"), QStringLiteral("선택")}));
    EXPECT_EQ(records->mid(1), storedRows());
    EXPECT_EQ(records->at(2).at(1), QStringLiteral("\"큰\" 따옴표"));
    EXPECT_EQ(records->at(3).at(3), QString());  // null number: nothing between the commas
    // Numbers never in exponent form, yes/no as the field type names them.
    EXPECT_EQ(records->at(1).at(4), QStringLiteral("3500000"));
    EXPECT_EQ(records->at(4).at(4), QStringLiteral("0.0000001"));
    EXPECT_EQ(records->at(1).at(5), QStringLiteral("예"));
    EXPECT_EQ(records->at(2).at(5), QStringLiteral("아니오"));
}

TEST_F(CsvExport, RecordGridTidiesItsValues)
{
    grid.rule = CsvValueRule::Tidied;
    grid.columns.insert(1, {QStringLiteral("빈 열"), QString()});
    WriteGridCsv(grid, path(QStringLiteral("out.csv")), false);
    const auto records = readCsv(exported(QStringLiteral("out.csv")));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 4);
    EXPECT_EQ(records->at(1).at(3), QStringLiteral("한 줄 두 줄"));   // CR LF became one blank
    EXPECT_EQ(records->at(2).at(2), QStringLiteral("앞뒤 공백"));    // trimmed
    EXPECT_EQ(records->at(2).at(3), QStringLiteral(" "));            // empty became one blank
    EXPECT_EQ(records->at(2).at(4), QStringLiteral(" "));
    EXPECT_EQ(records->at(3).at(3), QStringLiteral("x\"\"\ny"));     // a lone line feed stays
    EXPECT_EQ(records->at(0).at(1), QString());                      // the column without a field
    EXPECT_TRUE(exported(QStringLiteral("out.csv")).startsWith(QStringLiteral("1,,\"홍길동\",")));
}

// An export writes the bytes the files in the fixtures folder hold, for a
// column named in another letter case than its field, one field in two
// columns, columns out of the table's order, a column without a field, a
// number in a text field, text in a number field, a date kept as text and
// characters code page 949 cannot hold.
TEST_F(CsvExport, WritesTheBytesOfItsFixtures)
{
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("ALTER TABLE 구성원 ADD COLUMN Memo TEXT"));
    module->ExecuteSql(TfmDM::connData1,
                       QString::fromUtf8("INSERT INTO 구성원 VALUES (5, 42, '2024-03-01 00:00:00', 'abc', 0.5, 1, "
                                         "'M\xC3\xBCnchen'), (6, '한글 \xE2\x98\x83', NULL, 7, -1.25, 0, '메모' || "
                                         "char(13, 10) || '끝')"));
    members.Close();
    members.Open();
    grid.columns = {{QStringLiteral("메모"), QStringLiteral("MEMO")}, {QStringLiteral("번호"), QStringLiteral("번호")},
                    {QStringLiteral("빈 열"), QString()},           {QStringLiteral("선택"), QStringLiteral("선택")},
                    {QStringLiteral("이름"), QStringLiteral("이름")}, {QStringLiteral("금액"), QStringLiteral("금액")},
                    {QStringLiteral("비율"), QStringLiteral("비율")}, {QStringLiteral("주소"), QStringLiteral("주소")},
                    {QStringLiteral("이름 \"다시\""), QStringLiteral("이름")}};
    const struct {
        CsvValueRule rule;
        bool withHeader;
        const char* fixture;
    } cases[] = {
        {CsvValueRule::AsStored, true, "grid_as_stored.csv"},
        {CsvValueRule::Tidied, false, "grid_tidied.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        grid.rule = c.rule;
        const QString written = path(QString::fromUtf8(c.fixture));
        EXPECT_EQ(WriteGridCsv(grid, written, c.withHeader), 3);
        EXPECT_EQ(FileBytes(written), FileBytes(QStringLiteral(QUILL_FIXTURES "/csv_export/") + QString::fromUtf8(c.fixture)));
    }
}

// A grid of many pages' worth of lines reads back whole, line for line.
TEST_F(CsvExport, ALargeGridReadsBackWhole)
{
    module->ExecuteSql(TfmDM::connData1,
                       QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                      "INSERT INTO 구성원 SELECT i, '회원' || i, '서울특별시 \"중구\", 세종대로 ' || i, "
                                      "i * 7, i / 8.0, i % 2 FROM n"));
    members.Close();
    members.Open();
    WriteGridCsv(grid, path(QStringLiteral("large.csv")), false);
    ASSERT_GT(FileBytes(path(QStringLiteral("large.csv"))).size(), 3 * 64 * 1024);
    const auto records = readCsv(exported(QStringLiteral("large.csv")));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 3000);
    EXPECT_EQ(*records, storedRows());
}

TEST(FlattenLineBreaks, DropsCarriageReturnsAndBlanksLineFeeds)
{
    const struct {
        const char* text;
        const char* flat;
    } cases[] = {
        {"a\r\nb", "a b"},
        {"a\r\nb\r\nc", "a b c"},
        {"a\nb", "a b"},
        {"a\rb\nc", "ab c"},      // the first CR goes, wherever it is
        {"a\n\r\nb", "a  b"},
        {"a\r\rb\nc", "a\rb c"},  // CRs beyond the line feeds stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlattenLineBreaks(QString::fromUtf8(c.text)), QString::fromUtf8(c.flat)) << c.text;
}

// Values code page 949 cannot hold whole are written with "?" in their
// place; the user is told how many values that touched, and only then.
TEST_F(CsvExport, TheUserHearsHowManyValuesLostCharacters)
{
    const QString path1 = path(QStringLiteral("clean.csv"));
    EXPECT_EQ(WriteGridCsv(grid, path1, true), 0);
    EXPECT_TRUE(module->ExportGridToCsv(grid, path1 + QStringLiteral("2"), false, QString(), true));
    EXPECT_TRUE(sink->warnings.isEmpty());

    module->ExecuteSql(TfmDM::connData1,
                       QString::fromUtf8("INSERT INTO 구성원 VALUES (5, 'Emoji \xF0\x9F\x98\x80', 'M\xC3\xBCnchen', "
                                         "NULL, NULL, NULL), (6, '한글 Ω', '\xE2\x98\x83', NULL, NULL, NULL)"));
    members.Close();
    members.Open();
    EXPECT_EQ(WriteGridCsv(grid, path(QStringLiteral("lost.csv")), true), 3);
    EXPECT_TRUE(exported(QStringLiteral("lost.csv")).contains(QStringLiteral("\"Emoji ?\",\"M?nchen\"")));
    EXPECT_TRUE(module->ExportGridToCsv(grid, path(QStringLiteral("told.csv")), false, QString(), true));
    ASSERT_EQ(sink->warnings.size(), 1);
    EXPECT_TRUE(sink->warnings.first().startsWith(QStringLiteral("값 3개에"))) << sink->warnings.first().toStdString();
}

TEST_F(CsvExport, WalkReturnsToTheRecordAndTellsListenersOnce)
{
    members.SetOrder({QStringLiteral("이름")});
    members.Locate({QStringLiteral("번호")}, {3});
    QSignalSpy changed(&members, &DataSet::dataChanged);
    WriteGridCsv(grid, path(QStringLiteral("out.csv")), false);
    EXPECT_EQ(members.FieldValue(QStringLiteral("번호")).toInt(), 3);
    EXPECT_EQ(changed.size(), 1);
    const auto records = readCsv(exported(QStringLiteral("out.csv")));
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->first().first(), QStringLiteral("3"));  // in the grid's order: leading blanks sort first
}

TEST_F(CsvExport, ModuleAsksForTheNameAndBeforeReplacing)
{
    QStringList askedFolders;
    QString chosen = path(QStringLiteral("chosen.csv"));
    module->Seams.AskCsvFileName = [&](const QString& folder, const QString& proposed) {
        askedFolders.append(folder + u'|' + proposed);
        return chosen;
    };
    EXPECT_TRUE(module->ExportGridToCsv(grid, QStringLiteral("주소록"), true, QStringLiteral("/home/x"), true));
    EXPECT_EQ(askedFolders, QStringList{QStringLiteral("/home/x|주소록")});
    EXPECT_TRUE(exported(QStringLiteral("chosen.csv")).startsWith(QStringLiteral("\"번호\"")));

    // Replacing needs a yes; a no or a cancel writes nothing.
    sink->answers = {false};
    EXPECT_THROW(module->ExportGridToCsv(grid, QString(), true, QString(), false), platform::Abort);
    EXPECT_EQ(sink->questions, QStringList{QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 "
                                                          "바꾸시겠습니까?")
                                               .arg(chosen)});
    EXPECT_TRUE(exported(QStringLiteral("chosen.csv")).startsWith(QStringLiteral("\"번호\"")));
    sink->answers = {true};
    EXPECT_TRUE(module->ExportGridToCsv(grid, QString(), true, QString(), false));
    EXPECT_TRUE(exported(QStringLiteral("chosen.csv")).startsWith(QStringLiteral("1,")));
    chosen.clear();
    EXPECT_THROW(module->ExportGridToCsv(grid, QString(), true, QString(), false), platform::Abort);
    EXPECT_TRUE(askedFolders.last().endsWith(QStringLiteral(".csv")));

    // Without asking, an empty name is the current time, in the current folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(base.path());
    const bool written = module->ExportGridToCsv(grid, QString(), false, QString(), false);
    QDir::setCurrent(previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(QDir(base.path()).entryList({QStringLiteral("20*.csv")}).size(), 1);

    // No data: false, with nothing asked or shown. A file that cannot be
    // written: false, and the user hears why.
    EXPECT_FALSE(module->ExportGridToCsv(CsvGrid(), path(QStringLiteral("x.csv")), false, QString(), false));
    EXPECT_TRUE(sink->errors.isEmpty());
    const QString missing = path(QStringLiteral("없는 폴더/x.csv"));
    EXPECT_FALSE(module->ExportGridToCsv(grid, missing, false, QString(), false));
    EXPECT_EQ(sink->errors, QStringList{QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(missing)});
    members.Close();
    sink->errors.clear();
    const qsizetype asked = askedFolders.size();
    EXPECT_FALSE(module->ExportGridToCsv(grid, path(QStringLiteral("x.csv")), true, QString(), false));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.csv"))));
    EXPECT_TRUE(sink->errors.isEmpty());
    EXPECT_EQ(askedFolders.size(), asked) << "no name is asked for a grid without data";
}

// The data file open here or in another copy of the program is never
// written over by an export: it is refused before the replace question, and
// the book keeps its tables.
TEST_F(CsvExport, ABookInUseIsNeverWrittenOver)
{
    const auto readFile = [](const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString other = path(QStringLiteral("other.mdb"));
    ASSERT_TRUE(module->CreateEmptyDataFile(other));
    HolderProcess anotherCopy(other);
    ASSERT_TRUE(anotherCopy.Holding());
    for (const QString& book : {path(QStringLiteral("data.mdb")), other}) {
        SCOPED_TRACE(book.toStdString());
        const QByteArray before = readFile(book);
        sink->questions.clear();
        sink->errors.clear();
        sink->answers = {true};
        module->Seams.AskCsvFileName = [&](const QString&, const QString&) { return book; };
        EXPECT_FALSE(module->ExportGridToCsv(grid, QStringLiteral("주소록"), true, QString(), true));
        EXPECT_TRUE(sink->questions.isEmpty());
        EXPECT_EQ(sink->errors, QStringList{platform::DatabaseHeldText(book)});
        EXPECT_EQ(readFile(book), before);
    }
    EXPECT_EQ(firstColumn(path(QStringLiteral("data.mdb")), QStringLiteral("SELECT 이름 FROM 구성원 WHERE 번호 = 1")),
              QStringList{QStringLiteral("홍길동")});
}

// An export over an existing CSV file that does not fit (the file-size
// limit is the room left on the disk) or goes to a folder the user may not
// write: the old file stays byte for byte, nothing is left beside it, and
// the error box names the cause in Korean. One that fits replaces it.
TEST_F(CsvExport, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    const QString sizeLimit = QStringLiteral("파일 크기 제한을 넘었습니다.");
    const QString noPermission = QStringLiteral("쓰기 권한이 없습니다.");
    // The fixture's rows and `count` more, for a file under or over 16 KB.
    const auto setRows = [&](int count) {
        module->ExecuteSql(TfmDM::connData1, QStringLiteral("DELETE FROM 구성원 WHERE 번호 > 4"));
        for (int i = 0; i < count; ++i)
            module->ExecuteSql(TfmDM::connData1, QStringLiteral("INSERT INTO 구성원 (이름, 주소) VALUES ('회원%1', '%2')")
                                                     .arg(i)
                                                     .arg(QString(100, QChar(u'가' + i % 50))));
        members.Close();
        members.Open();
    };
    struct Row {
        int rows;
        bool over16K;
        qint64 limit;
        bool readOnlyFolder;
        QString reason;  // empty: written
    };
    const Row rows[] = {
        {40, false, 16'384, false, {}},       {40, false, 0, false, sizeLimit},
        {40, false, -1, true, noPermission},  {100, true, 16'384, false, sizeLimit},
        {100, true, -1, true, noPermission},  {100, true, -1, false, {}},
        {400, true, 65'536, false, sizeLimit},  // the limit met between two blocks of lines
    };
    // Folders along the way are open to the plain user a read-only folder needs.
    QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rows << " rows more, limit " << row.limit << ", read-only folder "
                                        << row.readOnlyFolder);
        setRows(row.rows);
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("주소록.csv"));
        const QString scratch = path(QStringLiteral("scratch.csv"));
        WriteGridCsv(grid, scratch, true);
        const QByteArray wanted = FileBytes(scratch);
        QFile::remove(scratch);
        ASSERT_EQ(wanted.size() > 16'384, row.over16K) << wanted.size();
        const QByteArray old = QByteArray("\"old\",\"file\"\r\n").repeated(200);
        {
            QFile file(csv);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const ChildLimits limits = ChildLimits::For(row.limit, row.readOnlyFolder, folder.path());
        const ChildResult child = RunInChild(limits, [&] {
            ScriptedMessages messages;
            messages.Answers = {MessageAnswer::Yes};  // replace the old file
            module->SetMessageSink(std::make_unique<MessageBoxSink>());
            const bool written = module->ExportGridToCsv(grid, csv, false, QString(), true);
            QStringList shown;
            for (const ShownMessage& message : messages.Shown)
                shown << message.Caption + u':' + message.Text;
            return QString::number(written) + u'|' + shown.join(u'|');
        });
        ASSERT_TRUE(child.Finished);
        EXPECT_EQ(FolderFiles(folder.path()), QStringList{QStringLiteral("주소록.csv")}) << "nothing beside it";
        const QString question = QStringLiteral("질의:이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?").arg(csv);
        if (row.reason.isEmpty()) {
            EXPECT_EQ(child.Text, QStringLiteral("1|") + question);
            EXPECT_EQ(FileBytes(csv), wanted);
        } else {
            EXPECT_EQ(child.Text, QStringLiteral("0|%1|오류:'%2' 파일을 저장하지 못했습니다. %3").arg(question, csv, row.reason));
            EXPECT_EQ(FileBytes(csv), old);
        }
    }
}

}  // namespace
