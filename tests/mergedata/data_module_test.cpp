/*
 * Tests how the data module maps file names to source kinds and proposed names, and how it opens,
 * refuses, creates and closes data files on its named connections. Fixture tests run on a
 * temporary base folder holding copies of the catalogue and the empty data file, and the recording
 * sink captures each error so that messages compare exactly. Checks read files from disk or
 * through a separate connection, so they see what was really written. A killed child process
 * covers a crash, and a process holding a file open covers a second running copy.
 */
#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/holder_process.h"
#include "tests/support/write_failures.h"

#include "mergedata/data_source.h"
#include "mergedata/file_name_dialogs.h"
#include "platform/atomic_file.h"

#include <QFile>

#include <cerrno>
#include <csignal>

namespace {

// Twenty bytes each; the explicit size keeps the embedded NULs, which would otherwise end the
// literal at its first byte.
const QByteArray jetHeader = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20);
const QByteArray aceHeader = QByteArray("\x00\x01\x00\x00Standard ACE DB\x00", 20);

// Replaces any earlier contents. ASSERT_TRUE here returns only from this helper, so a failed open
// does not stop the calling test.
void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file reads as an empty array rather than failing.
QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Database and Excel sources connect to the file itself, and the folder kinds connect to the
// folder with its trailing slash. Unknown extensions give None with an empty path. A.MDB shows
// that the extension matches regardless of case.
TEST(DataSourceKind, FollowsTheExtension)
{
    const struct {
        const char* file;
        DataSourceKind kind;
        const char* path;
    } cases[] = {
        {"/d/주소록.mdb", DataSourceKind::Database, "/d/주소록.mdb"},
        {"/d/A.MDB", DataSourceKind::Database, "/d/A.MDB"},
        {"/d/list.xls", DataSourceKind::Excel, "/d/list.xls"},
        {"/d/list.xlsx", DataSourceKind::Excel, "/d/list.xlsx"},  // three letters only, as ever
        {"/d/a.dbf", DataSourceKind::DBase, "/d/"},
        {"/d/a.db", DataSourceKind::Paradox, "/d/"},
        {"/d/a.html", DataSourceKind::Html, "/d/"},
        {"/d/a.csv", DataSourceKind::Text, "/d/"},
        {"/d/a.txt", DataSourceKind::None, ""},
        {"/d/noextension", DataSourceKind::None, ""},
    };
    for (const auto& c : cases) {
        const DataSource source = DataSourceFor(QString::fromUtf8(c.file));
        EXPECT_EQ(source.kind, c.kind) << c.file;
        EXPECT_EQ(source.path, QString::fromUtf8(c.path)) << c.file;
    }
}

// A file already ending in .mdb gets a new_ prefix, so the result never names its source. A
// foreign file takes .mdb in place of everything from its first dot, as my.list.csv gives my.mdb.
TEST(ConvertedFileName, ProposedNamesAndSameFiles)
{
    EXPECT_EQ(ProposedConvertedFileName(ConvertedFileForm::AddressBook, QStringLiteral("/a/old.mdb")),
              QStringLiteral("/a/new_old.mdb"));
    EXPECT_EQ(ProposedConvertedFileName(ConvertedFileForm::DataFile, QStringLiteral("/a/old.mdb")),
              QStringLiteral("/a/new_old.mdb"));
    EXPECT_EQ(ProposedConvertedFileName(ConvertedFileForm::DataFile, QStringLiteral("/a/list.xls")),
              QStringLiteral("/a/list.mdb"));
    EXPECT_EQ(ProposedConvertedFileName(ConvertedFileForm::DataFile, QStringLiteral("/a/my.list.csv")),
              QStringLiteral("/a/my.mdb"));
    EXPECT_TRUE(SameFile(QStringLiteral("/a/b/../old.mdb"), QStringLiteral("/a/old.mdb")));
    EXPECT_FALSE(SameFile(QStringLiteral("/a/old.mdb"), QStringLiteral("/a/new_old.mdb")));
}

using DataConnections = DataModuleTest;

// The connections exist from construction and use SQLite. Only DataModuleCreate opens the
// catalogue, and destroying the module removes the catalogue connection from Qt's registry.
TEST_F(DataConnections, ModuleOwnsTheThreeNamedConnections)
{
    EXPECT_EQ(module->objectName(), QStringLiteral("fmDM"));
    for (const QString& name : {TfmDM::connKestrin, TfmDM::connData1, TfmDM::connData2}) {
        EXPECT_TRUE(QSqlDatabase::contains(name)) << name.toStdString();
        EXPECT_EQ(QSqlDatabase::database(name, false).driverName(), QStringLiteral("QSQLITE"));
    }
    EXPECT_TRUE(module->DataModuleCreate());
    EXPECT_TRUE(QSqlDatabase::database(TfmDM::connKestrin, false).isOpen());
    EXPECT_TRUE(sink->errors.isEmpty());
    module.reset();
    EXPECT_FALSE(QSqlDatabase::contains(TfmDM::connKestrin));
}

// The same module tries a missing catalogue, a header followed by zeros, and plain text. Each must
// give exactly the one message and leave the catalogue closed, so a failed start leaves nothing
// half open for the next attempt.
TEST_F(DataConnections, CatalogueThatCannotBeConnectedStopsTheStart)
{
    const QString message = QStringLiteral("'Kestrin.mdb' 파일에 연결할 수 없습니다. 확인 후 다시 실행하십시요.");
    const QByteArray contents[] = {QByteArray(), jetHeader + QByteArray(4000, '\0'), QByteArray("not a database")};
    for (const QByteArray& content : contents) {
        QFile::remove(path(QStringLiteral("Kestrin.mdb")));
        if (!content.isNull())
            writeFile(path(QStringLiteral("Kestrin.mdb")), content);
        sink->errors.clear();
        EXPECT_FALSE(module->DataModuleCreate());
        EXPECT_EQ(sink->errors, QStringList{message});
        EXPECT_FALSE(QSqlDatabase::database(TfmDM::connKestrin, false).isOpen());
    }
}

// A 구분 table alone marks easy data that still needs conversion; adding the group and member tables
// ends the need. Creating an existing table throws, and so does any SQL once the connection is
// closed.
TEST_F(DataConnections, CreatesConnectsAndClosesADataFile)
{
    const QString file = path(QStringLiteral("새 자료 #1.mdb"));
    ASSERT_TRUE(module->CreateEmptyDataFile(file));
    EXPECT_EQ(readFile(file), readFile(path(QStringLiteral("empty.mdb"))));
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, file));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::Database);
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"));
    EXPECT_TRUE(module->IsEasyData());
    EXPECT_TRUE(module->NeedsConversion(TfmDM::connData1));
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 그룹 (a INTEGER)"));
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 구성원 (a INTEGER)"));
    EXPECT_FALSE(module->NeedsConversion(TfmDM::connData1));
    EXPECT_THROW(module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 그룹 (a INTEGER)")),
                 std::runtime_error);

    module->CloseDataConnection(TfmDM::connData1);
    EXPECT_FALSE(QSqlDatabase::database(TfmDM::connData1, false).isOpen());
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::None);
    EXPECT_FALSE(module->IsEasyData());
    EXPECT_THROW(module->ExecuteSql(TfmDM::connData1, QStringLiteral("SELECT 1")), std::runtime_error);

    // A new empty file replaces an existing one whole, through SQLite: the
    // tables made since are gone, and no file was left beside it.
    ASSERT_TRUE(module->CreateEmptyDataFile(file));
    // A schema matching empty.mdb shows the earlier table is gone, and integrity_check shows a
    // whole database rather than a partly overwritten one.
    EXPECT_EQ(firstColumn(file, QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
              firstColumn(path(QStringLiteral("empty.mdb")), QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")));
    EXPECT_EQ(firstColumn(file, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(sink->errors.isEmpty());

    // Nor while it is open, here or in another copy of the program.
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, file));
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"));
    const QString other = path(QStringLiteral("다른 자료.mdb"));
    ASSERT_TRUE(module->CreateEmptyDataFile(other));
    HolderProcess anotherCopy(other);
    ASSERT_TRUE(anotherCopy.Holding());
    // Both the file open here and the one held by the other process must refuse creation. Each
    // gives the create line plus the not-saved text for ETXTBSY, and keeps its bytes.
    for (const QString& held : {file, other}) {
        SCOPED_TRACE(held.toStdString());
        const QByteArray before = readFile(held);
        sink->errors.clear();
        EXPECT_FALSE(module->CreateEmptyDataFile(held));
        EXPECT_EQ(sink->errors, QStringList{QStringLiteral("'%1' 파일을 만들 수 없습니다.\n").arg(held) +
                                            platform::NotSavedText(held, platform::WriteFailureReason(ETXTBSY))});
        EXPECT_EQ(readFile(held), before);
    }
    EXPECT_TRUE(module->IsEasyData()) << "the open file keeps what was made in it";
}

// A program killed while it builds a data file (an import, a conversion, a
// new book) leaves nothing in the folder and an existing file as it was:
// the file is written only once it is made.
TEST_F(DataConnections, AKillWhileBuildingLeavesNothing)
{
    // The child fills the member tables and two thousand groups, then raises SIGKILL, which cannot
    // be caught, so no cleanup code runs. Afterwards the folder must hold nothing, or the old file
    // with its old bytes.
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("변환.mdb"));
        if (exists)
            writeFile(file, "old contents");
        const ChildResult killed = RunInChild({}, [&] {
            module->BuildDataFile(file, [&](const QString& connection) {
                MakeMemberTables(*module, connection, EasyFields());
                for (int i = 0; i < 2000; ++i)
                    module->ExecuteSql(connection, QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('그룹%1')").arg(i));
                std::raise(SIGKILL);
            });
            return QString();
        });
        EXPECT_FALSE(killed.Finished);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  exists ? QStringList{QStringLiteral("변환.mdb")} : QStringList());
        if (exists) {
            EXPECT_EQ(readFile(file), QByteArray("old contents"));
        }
    }
}

// With empty.mdb missing or garbage, overwriting keep.mdb must leave its bytes as they were, and
// creating new.mdb must leave no file.
TEST_F(DataConnections, FailedCreationIsReportedAndLeavesNothingBehind)
{
    // No such folder.
    EXPECT_FALSE(module->CreateEmptyDataFile(path(QStringLiteral("없는 폴더/a.mdb"))));
    ASSERT_EQ(sink->errors.size(), 1);
    EXPECT_TRUE(sink->errors.first().startsWith(u'\'' + path(QStringLiteral("없는 폴더/a.mdb")) +
                                                QStringLiteral("' 파일을 만들 수 없습니다.")));

    // No usable "empty.mdb": the existing file stays as it was.
    writeFile(path(QStringLiteral("keep.mdb")), "old contents");
    const QStringList before = folderEntries();
    for (const QByteArray& empty : {QByteArray(), QByteArray("garbage")}) {
        QFile::remove(path(QStringLiteral("empty.mdb")));
        if (!empty.isNull())
            writeFile(path(QStringLiteral("empty.mdb")), empty);
        sink->errors.clear();
        EXPECT_FALSE(module->CreateEmptyDataFile(path(QStringLiteral("keep.mdb"))));
        EXPECT_EQ(sink->errors.size(), 1);
        EXPECT_EQ(readFile(path(QStringLiteral("keep.mdb"))), QByteArray("old contents"));
        EXPECT_FALSE(module->CreateEmptyDataFile(path(QStringLiteral("new.mdb"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.mdb"))));
    }
    // empty.mdb is dropped from both lists because the loop rewrites it. Every other entry must
    // match, so nothing extra is left in the folder.
    QStringList after = folderEntries();
    after.removeAll(QStringLiteral("empty.mdb"));
    QStringList expected = before;
    expected.removeAll(QStringLiteral("empty.mdb"));
    EXPECT_EQ(after, expected);
}

// A file that cannot be connected is refused before the connection lets go
// of the file it was on.
TEST_F(DataConnections, RefusedFilesLeaveTheConnectionAsItWas)
{
    // The connection starts on easy data, so that after each refusal IsEasyData shows it still
    // points at current.mdb.
    const QString current = path(QStringLiteral("current.mdb"));
    ASSERT_TRUE(module->CreateEmptyDataFile(current));
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, current));
    module->ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"));

    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } refused[] = {
        // Desktop-engine files are read for conversion; these are cut after their header.
        {"access.mdb", jetHeader + QByteArray(2028, '\0'), "'access.mdb' 파일을 읽을 수 없습니다."},
        {"access2007.mdb", aceHeader + QByteArray(2028, '\0'), "'access2007.mdb' 파일을 읽을 수 없습니다."},
        {"text.mdb", QByteArray("이름,주소\r\n"), "'text.mdb' 파일은 자료 파일이 아니거나 손상되었습니다."},
        {"notes.txt", QByteArray("a"), "'notes.txt' 파일은 열 수 있는 자료 파일의 형식이 아닙니다."},
    };
    // Only the start of each error message is compared.
    for (const auto& file : refused) {
        writeFile(path(QString::fromUtf8(file.name)), file.content);
        try {
            module->OpenDataConnection(TfmDM::connData1, path(QString::fromUtf8(file.name)));
            ADD_FAILURE() << file.name << " was connected";
        } catch (const DataConnectionError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromUtf8(file.message))) << error.what();
        }
        EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, current);
        EXPECT_TRUE(module->IsEasyData()) << file.name;
    }
    EXPECT_EQ(readFile(path(QStringLiteral("access.mdb"))), jetHeader + QByteArray(2028, '\0'));  // not touched

    // A missing file is reported by its full path.
    EXPECT_FALSE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("없음.mdb"))));
    EXPECT_EQ(sink->errors, QStringList{u'\'' + path(QStringLiteral("없음.mdb")) + QStringLiteral("' 파일이 없습니다.")});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("없음.mdb"))));
    EXPECT_TRUE(module->IsEasyData());
}

// The Excel file needs conversion and is not easy data. The CSV moves the same connection onto the
// folder path, as DataSourceFor gives for Text.
TEST_F(DataConnections, ForeignFilesAreKeptForConversion)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"), path(QStringLiteral("list.xls"))));
    writeFile(path(QStringLiteral("list.csv")), "a,b\r\n");
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("list.xls"))));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::Excel);
    EXPECT_TRUE(module->NeedsConversion(TfmDM::connData1));
    EXPECT_FALSE(module->IsEasyData());
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, path(QStringLiteral("list.csv"))));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, base.path() + u'/');
}

}  // namespace
