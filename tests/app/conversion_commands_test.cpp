// Conversion and compaction reached through the main window's own data
// commands, with every window run for real and the files read back.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/data_windows.h"
#include "mergedata/conversion_source.h"
#include "mergedata/data_schema.h"
#include "mergedata/input_data_window.h"
#include "platform/cp949.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// First column of a query's rows, read through a connection of the test's own.
QStringList rows(const QString& fileName, const QString& statement)
{
    // The connection and query live in an inner scope so they are destroyed before removeDatabase.
    // Qt would otherwise warn that the "readBack" connection is still in use. The fixed connection
    // name means only one read can be open at a time.
    QStringList values;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readBack"));
        database.setDatabaseName(fileName);
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        while (query.next())
            values << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readBack"));
    return values;
}

// SetUp opens the catalogue, starts the window and wires the data windows to it. The scripts
// accept the file-conversion dialog and wait up to 20 seconds for the conversion and compaction
// dialogs to close themselves. They close the input window after recording how many groups it
// shows.
class ConversionCommands : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        window = account.Start();
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
        modals.Scripts[QStringLiteral("TfmConvertFile")] = [](QDialog& dialog) { dialog.accept(); };
        modals.Scripts[QStringLiteral("TfmConvertDB")] = [](QDialog& dialog) {
            // qWaitFor keeps processing events, so the dialog's work can run while the script
            // waits.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        };
        modals.Scripts[QStringLiteral("TfmCompactDB")] = modals.Scripts[QStringLiteral("TfmConvertDB")];
        modals.Scripts[QStringLiteral("fmInputData")] = [this](QDialog& dialog) {
            groupCount = static_cast<TfmInputData&>(dialog).Tables().GroupCount();
            dialog.close();
        };
    }
    // Resetting here destroys the window before dataWindowHost. By declaration order alone, the
    // host would be destroyed first.
    void TearDown() override { window.reset(); }

    QString file(const QString& name) const { return account.root.filePath(name); }
    void trigger(const char* command) { NamedCommand(*window, command)->trigger(); }

    Account account;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    // Stays -1 unless the input window is shown.
    int groupCount = -1;
};

TEST_F(ConversionCommands, OpeningACsvFileImportsItIntoANewDataFile)
{
    QFile csv(file(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // Written in CP949 with CRLF line ends, so the importer has to decode that encoding.
    csv.write(platform::toCp949(QStringLiteral("이름,전화\r\n홍길동,010-1234-5678\r\n")));
    csv.close();
    // The first answer picks the CSV to open, and the second names the data file to create.
    dialogs.Answers = {file(QStringLiteral("list.csv")), file(QStringLiteral("list.mdb"))};
    // The two Yes answers go to the convert question and to the closing question. The success box
    // in between takes none.
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::Yes};

    trigger("mnOpenData");

    EXPECT_EQ(modals.Shown, QStringList({"TfmConvertFile", "TfmConvertDB", "fmInputData"}));
    EXPECT_EQ(messages.Texts(), QStringList({QStringLiteral("Quill Mark 자료파일이 아닙니다. 변환 하시겠습니까?"),
                                             QStringLiteral("자료변환작업이 성공적으로 완료되었습니다."),
                                             QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?")}));
    // The single group takes the CSV's base name "list", as the joined row shows.
    EXPECT_EQ(groupCount, 1);
    EXPECT_EQ(rows(file(QStringLiteral("list.mdb")),
                   QStringLiteral("SELECT 그룹이름 || ':' || 이름 || ':' || 전화 FROM 구성원 JOIN 그룹 USING (그룹일련번호)")),
              QStringList{QStringLiteral("list:홍길동:010-1234-5678")});
}

TEST_F(ConversionCommands, OpeningAnOldAddressBookConvertsAndShowsIt)
{
    const QString old = file(QStringLiteral("old.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_BIN_DIR "/empty.mdb"), old));
    // The old file gets two tables with the address-book template's columns. Each table becomes a
    // group named after it, hence the two groups and the group names in the rows read back.
    const QString columns = FieldListColumns(TemplateFields(TfmDM::connKestrin, kAddressBookTemplate));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        database.setDatabaseName(old);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& table : {QStringLiteral("친구"), QStringLiteral("회사")})
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns)));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO 친구 (이름) VALUES ('홍길동')")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO 회사 (이름) VALUES ('한빛상사')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    dialogs.Answers = {old, file(QStringLiteral("new.mdb"))};
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::Yes};

    trigger("N79");

    EXPECT_EQ(modals.Shown, QStringList({"TfmConvertDB", "fmInputData"}));
    EXPECT_EQ(groupCount, 2);
    EXPECT_EQ(rows(file(QStringLiteral("new.mdb")),
                   QStringLiteral("SELECT 그룹이름 || ':' || 이름 || ':' || 선택 FROM 구성원 JOIN 그룹 USING (그룹일련번호) "
                                  "ORDER BY 구성원일련번호")),
              QStringList({QStringLiteral("친구:홍길동:0"), QStringLiteral("회사:한빛상사:0")}));
}

TEST_F(ConversionCommands, CompactionKeepsTheRowsAndTheOpenFileWorkingOnIt)
{
    const QString data = file(QStringLiteral("data.mdb"));
    ASSERT_TRUE(account.dm->BuildDataFile(data, [this](const QString& connection) {
        CreateUserDataTables(*account.dm, connection, {{QStringLiteral("이름"), QStringLiteral("VARCHAR"), 50}});
        account.dm->ExecuteSql(connection, QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('친구')"));
        // Fifty rows of 300 copies of a distinct character, then all but five deleted. This leaves
        // free pages, so compaction must make the file smaller.
        for (int i = 0; i < 50; ++i)
            account.dm->ExecuteSql(connection, QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름) VALUES (1, '%1')")
                                                   .arg(QString(300, QChar(u'가' + i))));
        account.dm->ExecuteSql(connection, QStringLiteral("DELETE FROM 구성원 WHERE 구성원일련번호 > 5"));
    }));
    const qint64 before = QFileInfo(data).size();
    dialogs.Answers = {data};

    trigger("N83");

    EXPECT_EQ(modals.Shown, QStringList{"TfmCompactDB"});
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("데이터 베이스 압축을 성공적으로 수행했습니다")});
    EXPECT_LT(QFileInfo(data).size(), before);
    EXPECT_EQ(rows(data, QStringLiteral("SELECT count(*) FROM 구성원")), QStringList{QStringLiteral("5")});

    // The file the program has open is compacted under its connection, in
    // place: the connection goes on writing to it.
    ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, data));
    account.dm->ExecuteSql(TfmDM::connData1, QStringLiteral("DELETE FROM 구성원 WHERE 구성원일련번호 > 2"));
    const qint64 open = QFileInfo(data).size();
    dialogs.Answers = {data};
    trigger("N83");
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("데이터 베이스 압축을 성공적으로 수행했습니다"));
    EXPECT_LT(QFileInfo(data).size(), open);
    account.dm->ExecuteSql(TfmDM::connData1, QStringLiteral("UPDATE 구성원 SET 이름 = '홍길동' WHERE 구성원일련번호 = 1"));
    // Row 1 carries the update, and row 2 keeps its 300 copies of the second character.
    EXPECT_EQ(rows(data, QStringLiteral("SELECT 이름 FROM 구성원 ORDER BY 구성원일련번호")),
              QStringList({QStringLiteral("홍길동"), QString(300, QChar(u'가' + 1))}));
}

// A file no reader takes, opened from the data menu, is refused with its
// reason in an error box captioned as every other, before any question or
// window, and no file is made of it.
TEST_F(ConversionCommands, ARefusedFileIsToldInAnErrorBox)
{
    QStringList titles;
    // One title more than kMostImportedColumns, so the CSV is one column too wide. The reason text
    // quotes both that count and the limit.
    for (int i = 1; i <= kMostImportedColumns + 1; ++i)
        titles << QStringLiteral("열%1").arg(i);
    const struct {
        const char* command;
        const char* file;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"mnOpenData", "wide.csv", platform::toCp949(titles.join(u',') + QStringLiteral("\r\n")),
         "열이 1997개입니다. 자료 파일에는 열을 1996개까지만 가져올 수 있습니다."},
        {"mnOpenData", "noise.db", QByteArray(4096, '\x11'), "Paradox"},
        {"N79", "noise.mdb", QByteArray(4096, '\x11'), "자료 파일이 아니거나 손상되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString name = file(QString::fromUtf8(c.file));
        QFile written(name);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(c.bytes);
        written.close();
        // Taken before the command, so the file list afterwards can prove nothing new was written.
        const QStringList before = QDir(account.root.path()).entryList(QDir::Files);
        messages.Shown.clear();
        modals.Shown.clear();
        dialogs.Answers = {name};

        trigger(c.command);

        ASSERT_EQ(messages.Shown.size(), 1u) << messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(messages.Shown[0].Caption, kCaptionError);
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
        // The box may begin with either the bare file name or the full path.
        EXPECT_TRUE(messages.Shown[0].Text.startsWith(QStringLiteral("'%1' 파일").arg(QString::fromUtf8(c.file))) ||
                    messages.Shown[0].Text.startsWith(QStringLiteral("'%1' 파일").arg(name)))
            << messages.Shown[0].Text.toStdString();
        EXPECT_TRUE(messages.Shown[0].Text.contains(QString::fromUtf8(c.reason))) << messages.Shown[0].Text.toStdString();
        EXPECT_TRUE(modals.Shown.isEmpty());
        EXPECT_EQ(QDir(account.root.path()).entryList(QDir::Files), before);
    }
}

}  // namespace
