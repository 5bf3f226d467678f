// Data files that others may hold open: marked while open, never written
// over while held, replaced through SQLite when they exist, compacted in
// place, and a holder's later writes kept.

#include "platform/atomic_file.h"
#include "platform/database_copy.h"
#include "platform/database_hold.h"
#include "platform/sql_errors.h"

#include "tests/support/holder_process.h"
#include "tests/support/write_failures.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A connection of the test's own on a file, as another program holds one:
// it does not wait for a lock, so that a write refused shows at once.
class Holder {
public:
    explicit Holder(const QString& fileName, const QString& name = QStringLiteral("holder")) : name_(name)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        database.setDatabaseName(fileName);
        EXPECT_TRUE(database.open());
    }
    ~Holder()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // Runs a statement; the error's text for a user, empty when done.
    QString Run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (query.exec(statement))
            return {};
        return platform::DatabaseErrorText(name_, query.lastError());
    }
    QStringList Column(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        QStringList values;
        if (query.exec(statement))
            while (query.next())
                values << query.value(0).toString();
        return values;
    }
    QString Name() const { return name_; }

private:
    QString name_;
};

// A book of `count` members, some deleted so that it has room to give back.
void makeBook(const QString& fileName, int count, const QString& prefix = QStringLiteral("회원"))
{
    QFile::remove(fileName);
    Holder maker(fileName, QStringLiteral("maker"));
    ASSERT_EQ(maker.Run(QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 이름 TEXT, 휴대폰 TEXT, 메모 TEXT)")),
              QString());
    ASSERT_EQ(maker.Run(QStringLiteral("BEGIN")), QString());
    for (int i = 1; i <= count; ++i)
        ASSERT_EQ(maker.Run(QStringLiteral("INSERT INTO 구성원 (이름, 휴대폰, 메모) VALUES ('%1%2', '010-0000-%3', '%4')")
                                .arg(prefix)
                                .arg(i)
                                .arg(i, 4, 10, QChar(u'0'))
                                .arg(QString(200, QChar(u'가' + i % 50)))),
                  QString());
    ASSERT_EQ(maker.Run(QStringLiteral("COMMIT")), QString());
    ASSERT_EQ(maker.Run(QStringLiteral("DELETE FROM 구성원 WHERE 번호 % 3 = 0")), QString());
}

// What a fresh reader finds: the members' names and phones, and whether
// the file is whole.
QStringList readBack(const QString& fileName)
{
    Holder reader(fileName, QStringLiteral("reader"));
    QStringList rows = reader.Column(QStringLiteral("SELECT 이름 || '|' || 휴대폰 FROM 구성원 ORDER BY 번호"));
    rows.prepend(reader.Column(QStringLiteral("PRAGMA integrity_check")).value(0));
    return rows;
}

QByteArray bytesOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DatabaseHolds, AreSeenByEveryCopyUntilReleased)
{
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
    makeBook(book, 3);
    enum class Who { Nobody, ThisProgram, AnotherCopy, ThisProgramReleased, AnotherCopyReleased };
    struct Row {
        Who who;
        bool held;
    };
    const Row rows[] = {{Who::Nobody, false},
                        {Who::ThisProgram, true},
                        {Who::AnotherCopy, true},
                        {Who::ThisProgramReleased, false},
                        {Who::AnotherCopyReleased, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.who));
        std::optional<platform::DatabaseHold> here;
        std::unique_ptr<HolderProcess> there;
        if (row.who == Who::ThisProgram || row.who == Who::ThisProgramReleased)
            here.emplace(book);
        if (row.who == Who::AnotherCopy || row.who == Who::AnotherCopyReleased) {
            there = std::make_unique<HolderProcess>(book);
            ASSERT_TRUE(there->Holding());
        }
        if (row.who == Who::ThisProgramReleased)
            here.reset();
        if (row.who == Who::AnotherCopyReleased)
            there->Release();
        EXPECT_EQ(platform::DatabaseHeld(book), row.held);
        // Under another name too.
        EXPECT_EQ(platform::DatabaseHeld(folder.path() + QStringLiteral("/./주소록.mdb")), row.held);
    }
}

// A database another program holds, marked or not, keeps every later write
// of its holder: a marked one is refused, an unmarked one (another tool) is
// changed through SQLite, which its holder follows. Any other target is
// written whole.
TEST(DatabaseFileWrites, NeverReplaceADatabaseSomeoneHolds)
{
    enum class Target { Missing, PlainFile, HeldUnmarked, HeldByAnotherCopy };
    struct Row {
        Target target;
        bool written;
    };
    const Row rows[] = {{Target::Missing, true},
                        {Target::PlainFile, true},
                        {Target::HeldUnmarked, true},
                        {Target::HeldByAnotherCopy, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.target));
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("원본.mdb"));
        const QString target = folder.filePath(QStringLiteral("대상.mdb"));
        makeBook(source, 30, QStringLiteral("새"));
        if (row.target == Target::PlainFile) {
            QFile plain(target);
            ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
            plain.write("이름,휴대폰\r\n");
        } else if (row.target != Target::Missing) {
            makeBook(target, 5, QStringLiteral("옛"));
        }
        const QByteArray before = bytesOf(target);
        std::unique_ptr<Holder> holder;
        if (row.target == Target::HeldUnmarked || row.target == Target::HeldByAnotherCopy)
            holder = std::make_unique<Holder>(target);
        std::unique_ptr<HolderProcess> anotherCopy;
        if (row.target == Target::HeldByAnotherCopy)
            anotherCopy = std::make_unique<HolderProcess>(target);

        QString reason;
        {
            Holder from(source, QStringLiteral("from"));
            reason = platform::WriteDatabaseFile(platform::SqliteHandle(from.Name()), target);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing beside";
        if (!row.written) {
            EXPECT_EQ(reason, platform::NotSavedText(target, platform::WriteFailureReason(ETXTBSY)));
            EXPECT_TRUE(reason.contains(QStringLiteral("사용 중인 자료파일")));
            EXPECT_EQ(bytesOf(target), before);
        } else {
            EXPECT_EQ(reason, QString());
            EXPECT_EQ(readBack(target), readBack(source));
        }
        if (holder) {
            // The holder writes on, and a fresh reader finds what it wrote.
            EXPECT_EQ(holder->Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '010-9999-9999' WHERE 번호 = 1")), QString());
            EXPECT_EQ(holder->Run(QStringLiteral("INSERT INTO 구성원 (이름, 휴대폰) VALUES ('추가', '010-1234-5678')")),
                      QString());
            const QStringList rows = readBack(target);
            EXPECT_EQ(rows.value(0), QStringLiteral("ok"));
            EXPECT_EQ(rows.value(1).section(u'|', 1), QStringLiteral("010-9999-9999"));
            EXPECT_EQ(rows.last(), QStringLiteral("추가|010-1234-5678"));
        }
    }
}

// A copy that does not fit leaves the target byte for byte as it was and
// nothing beside it, and names the cause.
TEST(DatabaseFileWrites, AFailedWriteLeavesTheTargetAsItWas)
{
    struct Row {
        bool targetExists;
        qint64 limit;
    };
    const Row rows[] = {{true, 12'288}, {false, 12'288}, {true, 0}, {false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.targetExists << " " << row.limit);
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("원본.mdb"));
        const QString target = folder.filePath(QStringLiteral("대상.mdb"));
        makeBook(source, 300, QStringLiteral("새"));
        if (row.targetExists)
            makeBook(target, 5, QStringLiteral("옛"));
        const QByteArray before = bytesOf(target);
        const ChildResult child = RunInChild({.FileSize = row.limit, .ReadOnlyFolder = {}}, [&] {
            Holder from(source, QStringLiteral("from"));
            return platform::WriteDatabaseFile(platform::SqliteHandle(from.Name()), target);
        });
        ASSERT_TRUE(child.Finished);
        EXPECT_TRUE(child.Text.startsWith(QStringLiteral("'%1' 파일").arg(target))) << child.Text.toStdString();
        EXPECT_TRUE(child.Text.contains(QStringLiteral("파일 크기 제한을 넘었습니다."))) << child.Text.toStdString();
        EXPECT_EQ(bytesOf(target), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), row.targetExists ? 2 : 1);
    }
}

// Compaction works on the book itself: whoever holds it keeps writing to
// it. A write tried while the copy goes back is refused (and says so), not
// lost; the writes after it are in the book for the next reader.
TEST(DatabaseCompaction, HoldersKeepWritingToTheBook)
{
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
    const QString scratch = folder.filePath(QStringLiteral("RepairDB.$$$"));
    makeBook(book, 600);
    const qint64 sizeBefore = QFileInfo(book).size();
    Holder holder(book);
    HolderProcess anotherCopy(book);
    ASSERT_TRUE(anotherCopy.Holding());
    ASSERT_EQ(holder.Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '010-1111-1111' WHERE 번호 = 1")), QString());

    QStringList duringCopy;
    platform::CompactionSteps steps;
    steps.CopyMade = [](qint64 size) { return size / 10; };
    steps.Written = [&](qint64 written, qint64 size) {
        if (written < size && duringCopy.isEmpty())
            duringCopy << holder.Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '010-2222-2222' WHERE 번호 = 2"));
    };
    QString reason;
    EXPECT_EQ(platform::CompactDatabaseFile(book, scratch, steps, &reason), platform::CompactionFailure::None)
        << reason.toStdString();
    ASSERT_EQ(duringCopy.size(), 1);
    EXPECT_TRUE(duringCopy[0].contains(QStringLiteral("다른 프로그램이 사용하고 있습니다"))) << duringCopy[0].toStdString();
    EXPECT_LT(QFileInfo(book).size(), sizeBefore);
    EXPECT_FALSE(QFile::exists(scratch));

    EXPECT_EQ(holder.Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '010-3333-3333' WHERE 번호 = 2")), QString());
    EXPECT_EQ(holder.Run(QStringLiteral("INSERT INTO 구성원 (이름, 휴대폰) VALUES ('새회원', '010-4444-4444')")), QString());
    EXPECT_EQ(holder.Run(QStringLiteral("DELETE FROM 구성원 WHERE 번호 = 4")), QString());
    const QStringList rows = readBack(book);
    EXPECT_EQ(rows.value(0), QStringLiteral("ok"));
    EXPECT_EQ(rows.value(1), QStringLiteral("회원1|010-1111-1111"));
    EXPECT_EQ(rows.value(2), QStringLiteral("회원2|010-3333-3333"));
    EXPECT_FALSE(rows.contains(QStringLiteral("회원4|010-0000-0004")));
    EXPECT_EQ(rows.last(), QStringLiteral("새회원|010-4444-4444"));
    EXPECT_EQ(rows.size(), 1 + 400 - 1 + 1);
}

// A book another program replaced under its holder, or removed: the
// holder's write is refused, and the user is told what happened rather than
// that the file is read-only.
TEST(SqlErrors, ABookReplacedUnderItsHolderIsToldTruthfully)
{
    struct Row {
        bool replaced;  // else removed
        QString told;
    };
    const Row rows[] = {
        {true, QStringLiteral("'주소록.mdb' 파일이 열려 있는 동안 다른 프로그램이 그 자리에 다른 파일을 놓았습니다.")},
        {false, QStringLiteral("'주소록.mdb' 파일이 열려 있는 동안 지워졌거나 다른 곳으로 옮겨졌습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.replaced);
        QTemporaryDir folder;
        const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
        const QString other = folder.filePath(QStringLiteral("다른.mdb"));
        makeBook(book, 3);
        makeBook(other, 3, QStringLiteral("다른"));
        Holder holder(book);
        ASSERT_EQ(holder.Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '1' WHERE 번호 = 1")), QString());
        if (row.replaced)
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(book).constData()), 0);
        else
            ASSERT_TRUE(QFile::remove(book));
        const QString told = holder.Run(QStringLiteral("UPDATE 구성원 SET 휴대폰 = '2' WHERE 번호 = 1"));
        EXPECT_TRUE(told.startsWith(row.told)) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("읽기 전용"))) << told.toStdString();
    }
}

}  // namespace
