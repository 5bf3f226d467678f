/*
 * Runs the data module's create, open, convert and column-change tasks against real database files
 * in a scratch folder. SetUp replaces each hand-off to windows, dialogs and the converter with a
 * lambda that records its arguments and answers from a fixture field. A test sets those fields
 * (choice, convertedName, convertSucceeds) before calling a task. Afterwards it compares the
 * recorded lists (windows, asked, conversions, reopened) with the module's Link fields, its
 * connections and the sink's errors and questions. writeOld builds a file of the system's own
 * layout by plain SQL, bypassing the module's table creation, and readOld reads its member names
 * back from disk.
 */
#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"

#include "mergedata/data_window_tables.h"
#include "platform/dataset.h"
#include "platform/sql_names.h"

#include <QFile>

namespace {

// The data tasks with recording stand-ins for the windows and modules they
// hand over to.
class DataTasks : public DataModuleTest {
protected:
    // The base fixture and DataModuleCreate must succeed before the seams are replaced, so that
    // every task the tests run afterwards calls the recording lambdas below.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        // Address books get their member tables from a single 이름 VARCHAR(50) field, whatever
        // fields a test passes.
        module->Seams.CreateAddressTables = [](TfmDM& dm, const QString& connection) {
            MakeMemberTables(dm, connection, {{QStringLiteral("이름"), QStringLiteral("VARCHAR"), 50}});
        };
        // The easy layout makes a 구분 table before the member tables; OwnFilesOpenDirectly shows
        // that this table alone sends a file to the easy window.
        module->Seams.CreateEasyDataTables = [](TfmDM& dm, const QString& connection, const TmcFieldList& fields) {
            dm.ExecuteSql(connection, QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"));
            MakeMemberTables(dm, connection, fields);
        };
        module->Seams.CreateUserDataTables = MakeMemberTables;
        // Logs every data window by kind and answers with the fixture's choice, which the module
        // copies into Link when the result is 1.
        module->Seams.RunDataWindow = [this](DataWindowKind kind) {
            windows.append(kind);
            return choice;
        };
        // Returns convertedName as the user's pick; an empty name is treated as a cancel, which
        // ends the task without converting.
        module->Seams.AskConvertedFileName = [this](ConvertedFileForm form, const QString& proposed) {
            asked.append({form, proposed});
            return convertedName;
        };
        // Logs the two connection names, the mode as text and both file names, so a whole call
        // compares as one QStringList.
        module->Seams.ConvertDataFile = [this](TfmDM& dm, const QString& source, const QString& target, int mode,
                                               const QString& sourceFile, const QString& targetFile) {
            conversions.append({source, target, QString::number(mode), sourceFile, targetFile});
            // A failed conversion makes no target file, so the module has nothing to open
            // afterwards.
            if (!convertSucceeds)
                return false;
            // On success the target really is created, connected on the target connection and
            // given member tables, so the module can go on to open it.
            EXPECT_TRUE(dm.CreateEmptyDataFile(targetFile));
            EXPECT_TRUE(dm.OpenDataConnection(target, targetFile));
            MakeMemberTables(dm, target, EasyFields());
            return true;
        };
        // The range mode is logged as an int: MemberRange::Group shows up as 2 in the
        // expectations.
        module->Link.OpenActiveMembers = [this](MemberRange mode, int group, const QString& order) {
            reopened.append({static_cast<int>(mode), group, order});
        };
    }

    // A data file of the system's own with one member, made without the module.
    void writeOld(const QString& name = QStringLiteral("old.mdb"))
    {
        // Copying empty.mdb gives a valid database file before the tables are made outside the
        // module.
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), path(name)));
        execOn(path(name), {QStringLiteral("CREATE TABLE 그룹 (그룹일련번호 INTEGER PRIMARY KEY, 그룹이름 TEXT)"),
                            QStringLiteral("CREATE TABLE 구성원 (구성원일련번호 INTEGER PRIMARY KEY, "
                                           "그룹일련번호 INTEGER, 이름 VARCHAR(50), 주소 TEXT)"),
                            QStringLiteral("INSERT INTO 그룹 VALUES (1, '친구')"),
                            QStringLiteral("INSERT INTO 구성원 VALUES (1, 1, '기존', '서울')")});
    }
    // Reads through its own query on the file, not the module's connection, so it shows what is on
    // disk.
    QStringList readOld(const QString& name = QStringLiteral("old.mdb"))
    {
        return firstColumn(path(name), QStringLiteral("SELECT 이름 FROM 구성원"));
    }

    // One OpenActiveMembers call; the defaulted == lets whole QList<Reopen> values be compared.
    struct Reopen {
        int mode;
        int group;
        QString order;
        bool operator==(const Reopen&) const = default;
    };

    // The answer every data window gives: result, range, group and sort order.
    DataWindowChoice choice;
    QList<DataWindowKind> windows;
    QList<std::pair<ConvertedFileForm, QString>> asked;
    // The name the conversion dialog returns; empty means the user cancelled.
    QString convertedName;
    bool convertSucceeds = true;
    // One entry per converter call: source connection, target connection, mode, source file,
    // target file.
    QList<QStringList> conversions;
    QList<Reopen> reopened;
};

TEST_F(DataTasks, NewFilesAreMadeConnectedAndHandedToTheirWindow)
{
    // Result 1 with range Group, group 7 and order 이름: all three reach Link, and the members
    // reopen as {2, 7, 이름}.
    choice = {1, MemberRange::Group, 7, QStringLiteral("이름")};
    ASSERT_TRUE(module->NewAddressBook(path(QStringLiteral("주소록.mdb"))));
    EXPECT_EQ(module->Link.DataFileName, path(QStringLiteral("주소록.mdb")));
    EXPECT_EQ(module->Link.DataKind, QStringLiteral("DM_ADDRESS"));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, path(QStringLiteral("주소록.mdb")));
    // A file the module has just made never asks for conversion.
    EXPECT_FALSE(module->NeedsConversion(TfmDM::connData1));
    EXPECT_EQ(module->Link.DataWindowResult, 1);
    EXPECT_EQ(module->Link.DataRangeMode, MemberRange::Group);
    EXPECT_EQ(module->Link.DataIndexFieldNames, QStringLiteral("이름"));
    EXPECT_EQ(reopened, (QList<Reopen>{{2, 7, QStringLiteral("이름")}}));

    // Closing the window without going on to label work changes nothing else.
    choice = {0, MemberRange::Selected, 3, QStringLiteral("주소")};
    ASSERT_TRUE(module->NewEasyData(path(QStringLiteral("쉬운.mdb")), EasyFields()));
    EXPECT_TRUE(module->IsEasyData());
    EXPECT_EQ(module->Link.DataKind, QStringLiteral("DM_DATA"));
    EXPECT_EQ(module->Link.DataWindowResult, 0);
    // With result 0 the range and order stay as the previous window left them, and no second
    // reopen is logged.
    EXPECT_EQ(module->Link.DataRangeMode, MemberRange::Group);
    EXPECT_EQ(module->Link.DataIndexFieldNames, QStringLiteral("이름"));
    EXPECT_EQ(reopened.size(), 1);

    ASSERT_TRUE(module->NewUserData(path(QStringLiteral("사용자.mdb")), EasyFields()));
    EXPECT_FALSE(module->IsEasyData());
    // The user-data member table puts 선택 and both keys before the given fields, in field order.
    EXPECT_EQ(columns(TfmDM::connData1, QStringLiteral("구성원")),
              (QStringList{QStringLiteral("선택"), QStringLiteral("구성원일련번호"), QStringLiteral("그룹일련번호"),
                           QStringLiteral("이름"), QStringLiteral("주소"), QStringLiteral("메모")}));
    // Address books and user data open the Full window; only easy data opens the Easy window.
    EXPECT_EQ(windows, (QList<DataWindowKind>{DataWindowKind::Full, DataWindowKind::Easy, DataWindowKind::Full}));
    EXPECT_TRUE(sink->errors.isEmpty());
}

// A creation that fails part way shows why, answers false, leaves any
// existing file as it was and no half-made file, and changes no link.
TEST_F(DataTasks, FailedCreationShowsItsErrorAndKeepsTheOldFile)
{
    writeOld();
    const QStringList before = folderEntries();
    module->Link.DataFileName = QStringLiteral("before.mdb");
    TmcFieldList clashing = EasyFields();
    clashing.push_back(clashing.front());  // a duplicate column fails the member table

    // The target exists here, yet the failed creation must leave its member as it was.
    EXPECT_FALSE(module->NewUserData(path(QStringLiteral("old.mdb")), clashing));
    EXPECT_FALSE(module->NewEasyData(path(QStringLiteral("new.mdb")), clashing));
    // A name holding ']' fails before any table is made, and the error quotes it.
    EXPECT_FALSE(module->NewEasyData(path(QStringLiteral("new.mdb")),
                                     {{QStringLiteral("a]"), QStringLiteral("VARCHAR"), 5}}));
    // With no address-table seam the address book cannot be made either, giving the fourth error.
    module->Seams.CreateAddressTables = nullptr;
    EXPECT_FALSE(module->NewAddressBook(path(QStringLiteral("new.mdb"))));

    ASSERT_EQ(sink->errors.size(), 4);
    EXPECT_TRUE(sink->errors.at(0).contains(QStringLiteral("duplicate column name")));
    EXPECT_TRUE(sink->errors.at(2).contains(QStringLiteral("'a]'")));
    // The same folder listing proves no half-made new.mdb or side file was left behind.
    EXPECT_EQ(folderEntries(), before);
    EXPECT_EQ(readOld(), QStringList{QStringLiteral("기존")});
    EXPECT_EQ(module->Link.DataFileName, QStringLiteral("before.mdb"));
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(DataTasks, OwnFilesOpenDirectly)
{
    // A file with the 그룹 and 구성원 tables opens without a question or a conversion.
    writeOld();
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    EXPECT_EQ(module->Link.DataFileName, path(QStringLiteral("old.mdb")));
    EXPECT_EQ(module->Link.DataKind, QStringLiteral("DM_ADDRESS"));

    // Other tables beside the two do not matter; the marker picks the easy window.
    execOn(path(QStringLiteral("old.mdb")), {QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"),
                                             QStringLiteral("CREATE TABLE 기타 (a INTEGER)")});
    module->OpenDataFile(path(QStringLiteral("old.mdb")));
    EXPECT_EQ(module->Link.DataKind, QStringLiteral("DM_DATA"));
    EXPECT_EQ(windows, (QList<DataWindowKind>{DataWindowKind::Full, DataWindowKind::Easy}));
    EXPECT_TRUE(sink->questions.isEmpty());
    EXPECT_TRUE(conversions.isEmpty());
}

TEST_F(DataTasks, OldAndForeignFilesAreOfferedForConversion)
{
    // A database without the member tables counts as an old version of the module's own files.
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), path(QStringLiteral("old.mdb"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"), path(QStringLiteral("list.xls"))));

    // Refused: nothing asked, nothing converted, the link unchanged.
    sink->answers = {false};
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    EXPECT_EQ(sink->questions, QStringList{QStringLiteral("이전버젼의 자료파일입니다. 새로운 버젼으로 변환하시겠습니까?")});
    EXPECT_TRUE(asked.isEmpty());

    // Accepted and converted: the data file is now the converted one.
    sink->answers = {true};
    convertedName = path(QStringLiteral("new_old.mdb"));
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first, ConvertedFileForm::AddressBook);
    EXPECT_EQ(asked.first().second, path(QStringLiteral("new_old.mdb")));
    ASSERT_EQ(conversions.size(), 1);
    // An old address book converts in mode 1 from connData1 into connData2; afterwards the
    // converted file is on connData1 and connData2 is closed.
    EXPECT_EQ(conversions.first(), (QStringList{TfmDM::connData1, TfmDM::connData2, QStringLiteral("1"),
                                                path(QStringLiteral("old.mdb")), path(QStringLiteral("new_old.mdb"))}));
    EXPECT_EQ(module->Link.DataFileName, path(QStringLiteral("new_old.mdb")));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, path(QStringLiteral("new_old.mdb")));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData2).kind, DataSourceKind::None);
    EXPECT_EQ(windows, QList<DataWindowKind>{DataWindowKind::Full});

    // Foreign files convert in mode 3, databases without the tables in mode 2.
    sink->answers = {true, true};
    convertedName = path(QStringLiteral("list.mdb"));
    module->OpenDataFile(path(QStringLiteral("list.xls")));
    // Questions accumulate across calls, so this is the third question asked in this test.
    EXPECT_EQ(sink->questions.at(2), QStringLiteral("Quill Mark 자료파일이 아닙니다. 변환 하시겠습니까?"));
    EXPECT_EQ(asked.last(), std::make_pair(ConvertedFileForm::DataFile, path(QStringLiteral("list.mdb"))));
    EXPECT_EQ(conversions.last().at(2), QStringLiteral("3"));
    EXPECT_EQ(module->Link.DataKind, QStringLiteral("DM_DATA"));
    sink->answers = {true, true};
    convertedName = path(QStringLiteral("other.mdb"));
    module->OpenDataFile(path(QStringLiteral("old.mdb")));
    // Opening the same table-less database as a data file uses mode 2 instead of the address
    // book's mode 1.
    EXPECT_EQ(conversions.last().at(2), QStringLiteral("2"));
    EXPECT_EQ(conversions.size(), 3);
    EXPECT_TRUE(sink->errors.isEmpty());
}

TEST_F(DataTasks, ConversionTargetsAreCheckedBeforeConverting)
{
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), path(QStringLiteral("old.mdb"))));
    writeOld(QStringLiteral("taken.mdb"));
    module->Link.DataFileName = QStringLiteral("before.mdb");

    // The source itself, however it is spelled, is refused.
    sink->answers = {true};
    // The ./ spelling still names the source file, so it is refused with an error and nothing is
    // converted.
    convertedName = base.path() + QStringLiteral("/./old.mdb");
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    EXPECT_EQ(sink->errors, QStringList{QStringLiteral("원본파일과 대상파일이 동일합니다.  다시 하세요!")});

    // An existing target is replaced only after a yes.
    sink->answers = {true, false};
    convertedName = path(QStringLiteral("taken.mdb"));
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    EXPECT_EQ(sink->questions.last(),
              QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?").arg(convertedName));
    EXPECT_EQ(readOld(QStringLiteral("taken.mdb")), QStringList{QStringLiteral("기존")});

    // A cancelled name and a failed conversion end the task quietly.
    sink->answers = {true};
    // An empty name is taken as a cancel.
    convertedName.clear();
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    sink->answers = {true};
    convertSucceeds = false;
    convertedName = path(QStringLiteral("new_old.mdb"));
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    // Only the failing attempt reached the converter; the same-name, refused-replace and cancelled
    // cases all stopped before it.
    EXPECT_EQ(conversions.size(), 1);

    // Only the same-name case shows an error; the other stops are silent.
    EXPECT_EQ(sink->errors.size(), 1);
    EXPECT_EQ(module->Link.DataFileName, QStringLiteral("before.mdb"));
    // After every stop the source is still connected on connData1 and Link keeps its earlier file
    // name.
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).path, path(QStringLiteral("old.mdb")));
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(DataTasks, ColumnChangesRunTogetherAndReopenTheMembers)
{
    writeOld();
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    module->Link.DataRangeMode = MemberRange::Group;
    module->Link.DataIndexFieldNames = QStringLiteral("이름");
    // The group reopened after a change comes from this callback, 1 here.
    module->Link.CurrentGroupNo = [] { return 1; };

    // An empty change succeeds without touching the table or reopening the members.
    EXPECT_TRUE(module->AlterMemberFields({}, {}));
    EXPECT_TRUE(reopened.isEmpty());

    const TmcFieldList add = {{QStringLiteral("금액"), QStringLiteral("LONG"), 0},
                              {QStringLiteral("메모1"), QStringLiteral("VARCHAR"), 50}};
    const TmcFieldList drop = {{QStringLiteral("주소"), QStringLiteral("MEMO"), 0}};
    EXPECT_TRUE(module->AlterMemberFields(add, drop));
    const QStringList changed = {QStringLiteral("구성원일련번호"), QStringLiteral("그룹일련번호"), QStringLiteral("이름"),
                                 QStringLiteral("금액"), QStringLiteral("메모1")};
    // The dropped 주소 is gone and the added columns follow the kept ones in the order given.
    EXPECT_EQ(columns(TfmDM::connData1, QStringLiteral("구성원")), changed);
    EXPECT_EQ(reopened, (QList<Reopen>{{2, 1, QStringLiteral("이름")}}));

    // A failing step (a column that is there already) undoes the steps
    // before it (the drop, which runs first).
    EXPECT_THROW(module->AlterMemberFields({{QStringLiteral("이름"), QStringLiteral("LONG"), 0}},
                                           {{QStringLiteral("금액"), QStringLiteral("LONG"), 0}}),
                 std::runtime_error);
    // The columns are as before the call, so the earlier drop was rolled back too.
    EXPECT_EQ(columns(TfmDM::connData1, QStringLiteral("구성원")), changed);
    EXPECT_EQ(readOld(), QStringList{QStringLiteral("기존")});
    EXPECT_EQ(reopened.size(), 1);
}

// A member table keeps to the most fields the data windows read: a change
// past it is refused in Korean before anything runs, one that keeps the
// count or narrows runs. A table made one field wider by an earlier build
// (a column added to a book at the limit) can be narrowed, also while a
// field is added in the same change.
TEST_F(DataTasks, ColumnChangesKeepToTheMostFieldsTheWindowsRead)
{
    // Field names 열1, 열2 and so on, so the case tables can use plain numbers.
    const auto field = [](int number) { return QStringLiteral("열%1").arg(number); };
    const auto fields = [&](const QList<int>& numbers) {
        TmcFieldList list;
        for (const int number : numbers)
            list.push_back({field(number), QStringLiteral("VARCHAR"), 20});
        return list;
    };
    const QString refusal = QStringLiteral("필드가 %1개가 됩니다. 자료 파일에는 필드를 1996개까지만 둘 수 있습니다. "
                                           "필드를 추가하려면 먼저 다른 필드를 삭제하세요.");
    struct Case {
        const char* change;
        int fields;  // of the book before the change
        QList<int> added;
        QList<int> dropped;
        int refusedAt;  // the field count named in the refusal; 0: the change runs
    };
    // The count after a change is fields + added − dropped, and it is refused when above 1996:
    // 1997 − 1 + 1 = 1997 is refused, while 1997 − 2 + 1 = 1996 runs.
    const Case cases[] = {
        {"one field added at the limit", 1996, {2001}, {}, 1997},
        {"two fields added at the limit", 1996, {2001, 2002}, {}, 1998},
        {"one field for another at the limit", 1996, {2001}, {5}, 0},
        {"one field dropped at the limit", 1996, {}, {1996}, 0},
        {"one field added past the limit", 1997, {2001}, {}, 1998},
        {"one field for another past the limit", 1997, {2001}, {5}, 1997},
        {"one field dropped past the limit", 1997, {}, {1}, 0},
        {"two fields dropped and one added past the limit", 1997, {2001}, {1, 1997}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The case's index goes into the file name, so each case starts from a new file.
        const QString fileName = path(QStringLiteral("넓은%1.mdb").arg(&c - cases));
        QList<int> numbers;
        for (int number = 1; number <= 1996; ++number)
            numbers << number;
        ASSERT_TRUE(module->NewUserData(fileName, fields(numbers)));
        // A book past the limit is made by adding a column with plain SQL, since the module
        // refuses to do it.
        if (c.fields > 1996) {
            for (const QString& statement : platform::AddColumnStatements(
                     QStringLiteral("구성원"), {ToSqlColumn(fields({c.fields}).front())}))
                module->ExecuteSql(TfmDM::connData1, statement);
            numbers << c.fields;
        }
        QStringList names, values;
        for (const int number : numbers) {
            names << field(number);
            values << QStringLiteral("'값%1'").arg(number);
        }
        // One group and one member with a value in every field, so the read-back can prove no
        // value was lost.
        module->ExecuteSql(TfmDM::connData1, QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('친구')"));
        module->ExecuteSql(TfmDM::connData1, QStringLiteral("INSERT INTO 구성원 (그룹일련번호, %1) VALUES (1, %2)")
                                                 .arg(names.join(u','), values.join(u',')));
        reopened.clear();

        // A user-data member table: 선택 and both keys, then 열1 onward in order.
        QStringList expected = QStringList{QStringLiteral("선택"), QStringLiteral("구성원일련번호"),
                                           QStringLiteral("그룹일련번호")} + names;
        try {
            module->AlterMemberFields(fields(c.added), fields(c.dropped));
            // Reached only when no refusal was thrown.
            EXPECT_EQ(c.refusedAt, 0) << "ran";
            for (const int number : c.dropped)
                expected.removeOne(field(number));
            for (const int number : c.added)
                expected << field(number);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), refusal.arg(c.refusedAt));
        }
        // Members are reopened only after a change that ran.
        EXPECT_EQ(reopened.size(), c.refusedAt == 0 ? 1 : 0);
        // Closed first so the file is read afresh through a connection of its own.
        module->CloseDataConnection(TfmDM::connData1);

        // What the file holds, read afresh: the columns, and every value kept.
        QStringList stored;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readBack"));
            database.setDatabaseName(fileName);
            ASSERT_TRUE(database.open());
            QSqlQuery query(QStringLiteral("SELECT * FROM 구성원"), database);
            ASSERT_TRUE(query.next());
            const QSqlRecord member = query.record();
            for (int i = 0; i < member.count(); ++i) {
                stored << member.fieldName(i);
                const QString name = member.fieldName(i);
                // Added columns hold nothing, so only the fields the book had before are checked
                // for 값N.
                if (name.startsWith(u'열') && !c.added.contains(name.mid(1).toInt())) {
                    EXPECT_EQ(member.value(i).toString(), u'값' + name.mid(1)) << name.toStdString();
                }
            }
        }
        // Called outside the block, after the QSqlDatabase and query are gone; Qt warns when a
        // connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("readBack"));
        EXPECT_EQ(stored, expected);
    }
    EXPECT_TRUE(sink->errors.isEmpty());
}

// Field names from users become exactly the columns they name, or are
// refused before anything runs; they never change what a statement does.
TEST_F(DataTasks, HostileFieldNamesNeverAlterAStatement)
{
    writeOld();
    module->OpenAddressBook(path(QStringLiteral("old.mdb")));
    // Names holding quotes, brackets' neighbours, semicolons and comment markers that would change
    // an unquoted statement.
    const QStringList hostile = {QStringLiteral("a\" VARCHAR(5)); DROP TABLE 그룹; --"),
                                 QStringLiteral("b'; DELETE FROM 구성원; --"), QStringLiteral("c; d")};
    TmcFieldList add;
    for (const QString& name : hostile)
        add.push_back({name, QStringLiteral("VARCHAR"), 10});
    EXPECT_TRUE(module->AlterMemberFields(add, {}));
    // Skips the four columns writeOld made, so the rest must be the hostile names exactly.
    EXPECT_EQ(columns(TfmDM::connData1, QStringLiteral("구성원")).mid(4), hostile);
    EXPECT_TRUE(QSqlDatabase::database(TfmDM::connData1, false).tables().contains(QStringLiteral("그룹")));
    EXPECT_EQ(readOld(), QStringList{QStringLiteral("기존")});

    // Dropping them by the same names works, and bracketed names stop every step.
    EXPECT_TRUE(module->AlterMemberFields({}, add));
    const QStringList before = columns(TfmDM::connData1, QStringLiteral("구성원"));
    // The valid "ok" comes first, yet the bracketed name rejects the whole change before any step
    // runs.
    EXPECT_THROW(module->AlterMemberFields({{QStringLiteral("ok"), QStringLiteral("LONG"), 0},
                                            {QStringLiteral("[x]"), QStringLiteral("LONG"), 0}},
                                           {}),
                 platform::SqlNameError);
    EXPECT_THROW(module->AlterMemberFields({}, {{QStringLiteral("이름]; DROP TABLE 그룹; --"), {}, 0}}),
                 platform::SqlNameError);
    // Neither refused call changed the table.
    EXPECT_EQ(columns(TfmDM::connData1, QStringLiteral("구성원")), before);
}

// Files that are damaged, gone or empty: the user is told in Korean which
// file and what went wrong, with the engine's words after, and nothing is
// written to the file.
TEST_F(DataTasks, DamagedGoneAndEmptyFilesAreReportedAndLeftAlone)
{
    // A file that cannot be opened, such as a deleted one, yields an empty byte array.
    const auto bytes = [](const QString& file) {
        QFile data(file);
        return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
    };
    const auto truncate = [](const QString& file) {
        QFile data(file);
        ASSERT_TRUE(data.resize(data.size() / 2));
    };
    // Appends a member through the data window's tables; the error it met.
    const auto appendMember = [this] {
        DataWindowTables tables(TfmDM::connData1, false);
        tables.Open(-1);
        tables.AppendMember({{QStringLiteral("이름"), QStringLiteral("새 구성원")}});
        return QString();
    };
    const auto open = [this](const QString& file) {
        module->OpenDataFile(file);
        return QString();
    };
    // before damages the file; act, when set, is the user's action, otherwise the file is opened
    // through the module.
    const struct {
        const char* name;
        std::function<void(const QString&)> before;  // what happens to the file before the user acts
        bool connected;                              // the file is open when that happens
        std::function<QString()> act;
        const char* message;
        const char* detail;
    } cases[] = {
        {"empty file", [](const QString& file) { QFile(file).resize(0); }, false, {},
         "'자료.mdb' 파일은 자료 파일이 아니거나 손상되었습니다.", ""},
        {"truncated file", truncate, false, {}, "'자료.mdb' 파일이 손상되었습니다. 이 파일에는 아무것도 쓰지 않았습니다.",
         "(database disk image is malformed)"},
        {"truncated while open", truncate, true, appendMember,
         "'자료.mdb' 파일이 손상되었습니다. 이 파일에는 아무것도 쓰지 않았습니다.", "(database disk image is malformed)"},
        {"deleted while open", [](const QString& file) { QFile::remove(file); }, true, appendMember,
         "'자료.mdb' 파일이 열려 있는 동안 지워졌거나 다른 곳으로 옮겨졌습니다. 바뀐 내용은 저장되지 않았습니다.",
         "(attempt to write a readonly database)"},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("자료.mdb"));
        QFile::remove(file);
        writeOld(QStringLiteral("자료.mdb"));
        QStringList members;
        // Four hundred members with 200-character addresses make the file large, so cutting it in
        // half removes stored data.
        for (int i = 0; i < 400; ++i)
            members << QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름, 주소) VALUES (1, '구성원 %1', '%2')")
                           .arg(i)
                           .arg(QString(200, u'주'));
        execOn(file, members);
        // The open-while-damaged cases connect before the damage and then write through that
        // connection.
        if (c.connected) {
            ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, file));
        }
        c.before(file);
        // The snapshot is taken after the damage, so the final check proves only that the user's
        // action wrote nothing.
        const QByteArray after = bytes(file);
        sink->questions.clear();
        windows.clear();
        QString shown;
        try {
            // The exception text is the message shown to the user.
            shown = c.act ? c.act() : open(file);
        } catch (const std::exception& error) {
            shown = QString::fromUtf8(error.what());
        }
        const QString message = QString::fromUtf8(c.message);
        // The first line is the Korean message; the engine's words follow on the next lines.
        EXPECT_EQ(shown.section(u'\n', 0, 0), message) << c.name;
        EXPECT_EQ(shown.section(u'\n', 1), QString::fromUtf8(c.detail)) << c.name;
        EXPECT_TRUE(sink->questions.isEmpty()) << c.name << ": no conversion offered";
        EXPECT_TRUE(windows.isEmpty()) << c.name;
        module->CloseDataConnection(TfmDM::connData1);
        EXPECT_EQ(bytes(file), after) << c.name << ": nothing written";
        // No rollback journal remains beside the file.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal"))) << c.name;
    }
}

}  // namespace
