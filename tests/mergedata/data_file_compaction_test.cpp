// Compacting data files: the chunked copy, the file replaced only when the
// copy is whole, and the files that are refused.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/hidden_modals.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/sized_books.h"
#include "tests/support/write_failures.h"

#include "mergedata/compact_db_window.h"
#include "platform/dataset.h"
#include "platform/modal_dialog.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <sys/resource.h>

namespace {

// Hashes the whole file with SHA-256 so a case can tell whether any byte changed; a file that
// cannot be opened hashes to an empty QByteArray.
QByteArray fileHash(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// The cases expect size / 1000 rounded down, but never less than one byte. For example, 999 gives
// 0, which is raised to 1; 0 also gives 1; and 5'000'000'000, a size past 32 bits, gives
// 5'000'000.
TEST(CompactionChunks, AreAThousandthOfTheSize)
{
    struct Case {
        qint64 size;
        qint64 chunk;
    };
    const Case cases[] = {{150000, 150}, {999, 1}, {1000, 1}, {1, 1}, {0, 1}, {5'000'000'000LL, 5'000'000}};
    for (const Case& c : cases)
        EXPECT_EQ(CompactionChunkSize(c.size), c.chunk) << c.size;
}

// The cases expect rounding down, not to the nearest: 149850 of 150000 is 99.9 and shows 99, and
// 150 of 150000 is 0.1 and shows 0. 4'000'000'000 of 5'000'000'000 gives 80 only if written * 100
// is not taken in 32 bits. An empty file, 0 of 0, counts as finished at 100.
TEST(CompactionChunks, PercentagesRiseTo100InWholeNumbers)
{
    struct Case {
        qint64 written;
        qint64 size;
        int percent;
    };
    const Case cases[] = {{150, 150000, 0},      {1500, 150000, 1},    {149850, 150000, 99}, {150000, 150000, 100},
                          {4'000'000'000LL, 5'000'000'000LL, 80}, {0, 0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(CompactionPercent(c.written, c.size), c.percent) << c.written << "/" << c.size;
}

// Records what the copy showed, and may stop it.
struct RecordingProgress : CompactionProgress {
    // Keeps every call in order, so a case can check that one job called Start exactly once.
    void Start(qint64 size, qint64 chunk) override { starts.push_back({size, chunk}); }
    void Copied(qint64 written, qint64 size) override
    {
        // The percentage is recorded before any throw, so the last entry is the point the stopped
        // copy reached.
        percents.append(CompactionPercent(written, size));
        // With failAt 0 this never throws. Otherwise the first report at or past failAt throws,
        // which stops the copy partway through.
        if (failAt > 0 && written >= failAt)
            throw std::runtime_error("disk full");
    }
    std::vector<std::pair<qint64, qint64>> starts;
    QList<int> percents;
    // Bytes written at which Copied throws; 0 turns the throw off.
    qint64 failAt = 0;
};

// Gives each case a data.mdb whose table has free pages, so compaction has something to reclaim,
// and a temporary folder for the compacted copy.
class Compaction : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // data.mdb starts as a copy of empty.mdb, so it is a database the compactor accepts.
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), data()));
        QStringList statements = {QStringLiteral("CREATE TABLE 구성원 (이름 TEXT)")};
        // 400 rows of 200 characters each, cycling through 50 characters so that rows differ,
        // spread the table over many pages.
        for (int i = 0; i < 400; ++i)
            statements << QStringLiteral("INSERT INTO 구성원 VALUES ('%1')").arg(QString(200, QChar(u'가' + i % 50)));
        // Deleting the even rowids leaves 200 rows and frees about half the pages, which is what
        // lets the compacted file come out smaller.
        statements << QStringLiteral("DELETE FROM 구성원 WHERE rowid % 2 = 0");
        execOn(data(), statements);
        // Every case passes temporary.path() to the compactor, so a folder that could not be
        // created stops the case here.
        ASSERT_TRUE(temporary.isValid());
    }
    QString data() const { return path(QStringLiteral("data.mdb")); }
    // Reading in rowid order means comparing before and after checks both the values and their
    // order.
    QStringList names() const { return firstColumn(data(), QStringLiteral("SELECT 이름 FROM 구성원 ORDER BY rowid")); }

    QTemporaryDir temporary;
};

TEST_F(Compaction, CompactedFileKeepsItsRowsAndShrinks)
{
    const QStringList before = names();
    const qint64 sizeBefore = QFileInfo(data()).size();
    RecordingProgress progress;
    EXPECT_EQ(CompactDataFile(data(), temporary.path(), progress), CompactionResult::Done);
    EXPECT_EQ(names(), before);
    const qint64 size = QFileInfo(data()).size();
    EXPECT_LT(size, sizeBefore);
    ASSERT_EQ(progress.starts.size(), 1u);
    // Start must get the size of the compacted file as it ends up on disk, not the size before,
    // together with the chunk derived from that size.
    EXPECT_EQ(progress.starts[0], std::make_pair(size, CompactionChunkSize(size)));
    EXPECT_EQ(progress.percents.last(), 100);
    // The reported percentages must never go back.
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "the compacted copy is removed";
    // Only the files already in the folder remain: no journal or copy is left beside data.mdb.
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("Kestrin.mdb"), QStringLiteral("data.mdb"),
                                            QStringLiteral("empty.mdb")}));
}

// The book this copy of the program has open in a data window is compacted
// in place: the window's later edits are stored in the book, where the next
// reader finds them.
TEST_F(Compaction, AnOpenDataWindowKeepsStoringItsEdits)
{
    // A second table with an integer primary key gives rows 1 to 3, which the data set can edit
    // and delete by position.
    execOn(data(), {QStringLiteral("CREATE TABLE 회원 (번호 INTEGER PRIMARY KEY, 이름 TEXT, 휴대폰 TEXT)"),
                    QStringLiteral("INSERT INTO 회원 (이름, 휴대폰) VALUES ('가', '010-1'), ('나', '010-2'), "
                                   "('다', '010-3')")});
    // The connection stays open across the compaction, so the file is replaced while it is still
    // in use.
    ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, data()));
    platform::DataSet members;
    members.SetConnection(TfmDM::connData1);
    members.SetTableName(QStringLiteral("회원"));
    members.Open();
    // This edit is made before compaction and must survive it; the edits that follow check writes
    // made after it.
    members.SetRecordValue(0, QStringLiteral("휴대폰"), QStringLiteral("010-11"));
    const qint64 sizeBefore = QFileInfo(data()).size();
    RecordingProgress progress;
    EXPECT_EQ(CompactDataFile(data(), temporary.path(), progress), CompactionResult::Done);
    EXPECT_LT(QFileInfo(data()).size(), sizeBefore);
    members.SetRecordValue(1, QStringLiteral("휴대폰"), QStringLiteral("010-22"));
    members.SetRecNo(2);
    // Record 2 is the third row, 다, so it is the one deleted.
    members.Delete();
    members.Close();
    // The expected rows are 가 with the edit made before compaction and 나 with the edit made after
    // it; 다 is gone.
    EXPECT_EQ(firstColumn(data(), QStringLiteral("SELECT 이름 || 휴대폰 FROM 회원 ORDER BY 번호")),
              QStringList({QStringLiteral("가010-11"), QStringLiteral("나010-22")}));
    // integrity_check returns the single row "ok" only when the file's structure is sound.
    EXPECT_EQ(firstColumn(data(), QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("Kestrin.mdb"), QStringLiteral("data.mdb"),
                                            QStringLiteral("empty.mdb")}));
}

TEST_F(Compaction, RefusedOrFailedCompactionLeavesTheFileAsItWas)
{
    // book.mdb is a spreadsheet under a database name, a file the compactor refuses.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"), path(QStringLiteral("book.mdb"))));
    struct Case {
        QString file;
        qint64 failAt;
        CompactionResult result;
    };
    // The first case expects a refusal; the second lets the copy run until 1000 bytes are written,
    // then throws.
    const Case cases[] = {
        {path(QStringLiteral("book.mdb")), 0, CompactionResult::NotCompacted},
        {data(), 1000, CompactionResult::CopyFailed},
    };
    for (const Case& c : cases) {
        // Hashing before and after checks that neither a refused nor a broken job changed a byte.
        const QByteArray before = fileHash(c.file);
        RecordingProgress progress;
        progress.failAt = c.failAt;
        EXPECT_EQ(CompactDataFile(c.file, temporary.path(), progress), c.result) << c.file.toStdString();
        EXPECT_EQ(fileHash(c.file), before) << c.file.toStdString();
    }
    // Four entries means the three that were already there plus book.mdb: neither case left
    // anything behind.
    EXPECT_EQ(folderEntries().size(), 4) << folderEntries().join(u' ').toStdString();
}

TEST_F(Compaction, WindowShowsTheCopyAndClosesItself)
{
    ScriptedMessages messages;
    ScriptedModals modals;
    QString shownProgress;
    QList<bool> bars;  // whether the bar was full at the end
    // The script runs each time a TfmCompactDB is shown modally, so bars gets one entry per
    // window: the first for the successful job, the second for the locked file.
    modals.Scripts[QStringLiteral("TfmCompactDB")] = [&](QDialog& dialog) {
        // Rejecting at once must not close the window while the job runs. The window is expected
        // to close itself when the job ends, within 20 seconds.
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible()) << "no closing while the job runs";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        auto& window = static_cast<TfmCompactDB&>(dialog);
        // The labels are read after the window has hidden, so they show the final state.
        shownProgress = window.lbFileName->text() + u' ' + window.lbProgress->text();
        bars.append(window.pbCompact->value() == window.pbCompact->maximum());
    };
    TfmCompactDB window;
    window.FileName = data();
    window.TemporaryFolder = temporary.path();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("자료파일 복구 및 압축 중..."));
    RunModal(window);
    EXPECT_EQ(shownProgress, QStringLiteral("data.mdb 100%"));
    EXPECT_EQ(bars, QList<bool>{true});
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("데이터 베이스 압축을 성공적으로 수행했습니다")});

    // A holder in the middle of a change keeps the file: nothing is compacted.
    {
        // The holder uses its own connection name, so the module's connections are not touched.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(data());
        ASSERT_TRUE(holder.open());
        QSqlQuery change(holder);
        // BEGIN IMMEDIATE takes the write lock at once, and the uncommitted insert keeps it held,
        // so the compactor meets a locked database.
        ASSERT_TRUE(change.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(change.exec(QStringLiteral("INSERT INTO 구성원 VALUES ('변경 중')")));
        TfmCompactDB inUse;
        inUse.FileName = data();
        inUse.TemporaryFolder = temporary.path();
        RunModal(inUse);
        // The rollback runs while the connection is still in scope, leaving data.mdb as the first
        // job made it.
        ASSERT_TRUE(change.exec(QStringLiteral("ROLLBACK")));
    }
    // removeDatabase comes after the block, once holder and change are destroyed; Qt warns when a
    // connection still in use is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // The message names the file by its name only and ends with the SQLite error text in brackets.
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("데이터 베이스 압축 도중 에러가 발생했습니다. 자료파일은 압축하기 "
                                                      "전 그대로입니다.\n'data.mdb' 파일을 다른 프로그램이 사용하고 "
                                                      "있습니다. 잠시 후 다시 하십시오.\n(database is locked)"));
    // The second job's bar stopped short of its maximum.
    EXPECT_EQ(bars, QList<bool>({true, false}));
}

// The file-size limit (RLIMIT_FSIZE) is a disk with that much room left for
// a file: set before the job, the compacted copy in the temporary folder
// does not fit; set once that copy is made (as the copy back starts), the
// journal that keeps the data file's pages while the copy goes back over
// them does not.
struct LimitedProgress : RecordingProgress {
    // The soft and hard limits are set together, and a process cannot raise a hard limit it has
    // lowered without privilege. This is why the cases run it only inside a child process.
    void Start(qint64 size, qint64 chunk) override
    {
        // -1 leaves the limit alone; 0 makes any write that grows a file exceed it.
        if (limitAtCopy >= 0) {
            const rlimit limit{rlim_t(limitAtCopy), rlim_t(limitAtCopy)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        RecordingProgress::Start(size, chunk);
    }
    qint64 limitAtCopy = -1;
};

// A compaction that does not fit leaves the data file whole and readable,
// nothing beside it and no copy in the temporary folder, and says why in
// Korean; one that fits (the copy, and the journal of the pages it goes
// back over) compacts it.
TEST(CompactionOnAFullDisk, LeavesTheDataFileWholeAndSaysWhy)
{
    // The size-limit reason that every failing row expects.
    const QString sizeLimit = QStringLiteral("파일 크기 제한을 넘었습니다.");
    struct Row {
        qint64 book;          // the compacted size
        qint64 limitAtStart;  // -1: none
        qint64 limitAtCopy;   // -1: none
        CompactionResult result;
        bool copyNamed;  // the reason names the copy in the temporary folder, else the data file
    };
    // Rows 1 to 3 leave too little room for the copy back and expect CopyFailed naming the data
    // file: limit 0, 16'384 for a 20'480 book, and one byte short. Rows 4 and 5 stop the temporary
    // copy and expect NotCompacted naming it. Rows 6 and 7 leave room.
    const Row rows[] = {
        {16'384, -1, 0, CompactionResult::CopyFailed, false},
        {20'480, -1, 16'384, CompactionResult::CopyFailed, false},
        {16'384, -1, 16'383, CompactionResult::CopyFailed, false},
        {16'384, 0, -1, CompactionResult::NotCompacted, true},
        {20'480, 16'384, -1, CompactionResult::NotCompacted, true},
        {16'384, -1, 20'480, CompactionResult::Done, false},
        {16'384, 20'480, -1, CompactionResult::Done, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.book << " bytes, limit " << row.limitAtStart << " / "
                                        << row.limitAtCopy);
        // Each row gets fresh folders, so nothing one row leaves counts against the next.
        QTemporaryDir folder;
        QTemporaryDir temporary;
        const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
        const QStringList names = WriteSizedBook(book, row.book, QStringLiteral("회원"), 12'000);
        const QByteArray before = FileHash(book);
        const qint64 sizeBefore = QFileInfo(book).size();
        // The book must be larger than its compacted size, so that a Done row really shrinks it.
        ASSERT_GT(sizeBefore, row.book);
        // The limit is applied only in a child process, so it cannot outlast the row or reach the
        // test runner; a FileSize of -1 sets none.
        const ChildResult child = RunInChild({.FileSize = row.limitAtStart, .ReadOnlyFolder = {}}, [&] {
            LimitedProgress progress;
            progress.limitAtCopy = row.limitAtCopy;
            QString reason;
            const CompactionResult result = CompactDataFile(book, temporary.path(), progress, &reason);
            // The result comes back as one text: the enum's number, a bar, then the reason.
            return QString::number(int(result)) + u'|' + reason;
        });
        ASSERT_TRUE(child.Finished);
        const QString result = child.Text.section(u'|', 0, 0);
        // section from field 1 onward takes everything after the first bar, so a reason that
        // contains a bar is kept whole.
        const QString reason = child.Text.section(u'|', 1);
        EXPECT_EQ(result, QString::number(int(row.result)));
        EXPECT_EQ(ReadBookNames(book), names) << "the data file opens and reads whole";
        EXPECT_EQ(FolderFiles(folder.path()), QStringList{QStringLiteral("주소록.mdb")}) << "nothing beside it";
        EXPECT_TRUE(FolderFiles(temporary.path()).isEmpty()) << "no copy left in the temporary folder";
        // A finished job gives no reason and leaves the file at exactly its compacted size.
        if (row.result == CompactionResult::Done) {
            EXPECT_EQ(reason, QString());
            EXPECT_EQ(QFileInfo(book).size(), row.book);
            continue;
        }
        EXPECT_EQ(FileHash(book), before) << "the data file is byte for byte as it was";
        // The file the reason names tells the two failures apart: the temporary copy when it could
        // not be written, the data file when the copy back could not.
        const QString named = row.copyNamed ? QDir(temporary.path()).filePath(QStringLiteral("RepairDB.$$$")) : book;
        EXPECT_TRUE(reason.startsWith(QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(named, sizeLimit)))
            << reason.toStdString();
    }
}

// What the window tells: the reason under its headline, never the success
// text, for a copy that does not fit in the temporary folder and for a data
// file in a folder the user may not write to.
TEST(CompactionOnAFullDisk, TheWindowNamesTheCauseInKorean)
{
    // The two headlines differ in one word. notCompacted goes with a temporary copy that could not
    // be written, copyFailed with a data file that could not be written, and both say the file is
    // as it was.
    const QString notCompacted = QStringLiteral("데이터 베이스 압축 도중 에러가 발생했습니다. 자료파일은 압축하기 전 그대로입니다.\n");
    const QString copyFailed = QStringLiteral("데이터 베이스 압축 수행중 에러가 발생했습니다. 자료파일은 압축하기 전 그대로입니다.\n");
    struct Row {
        qint64 book;
        qint64 limit;
        bool readOnlyFolder;
    };
    // The first two rows exceed the limit on the temporary copy; the last two put the book in a
    // read-only folder, at each size.
    const Row rows[] = {{20'480, 16'384, false}, {16'384, 0, false}, {16'384, -1, true}, {20'480, -1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.book << " bytes, limit " << row.limit << ", read-only folder "
                                        << row.readOnlyFolder);
        QTemporaryDir folder;
        QTemporaryDir temporary;
        // The plain user of a read-only folder still writes the temporary folder.
        QFile::setPermissions(temporary.path(), QFileDevice::Permissions(0x7777));
        const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
        const QStringList names = WriteSizedBook(book, row.book, QStringLiteral("회원"), 12'000);
        const QByteArray before = FileHash(book);
        const ChildLimits limits = ChildLimits::For(row.limit, row.readOnlyFolder, folder.path());
        const ChildResult child = RunInChild(limits, [&] {
            ScriptedMessages messages;
            HiddenModals modals;
            // The modal loop ends as soon as a message box has been shown. If none appears,
            // TimedOut makes the child return "no box", which cannot match the expected text.
            modals.Done = [&] { return !messages.Shown.empty(); };
            TfmCompactDB window;
            window.FileName = book;
            window.TemporaryFolder = temporary.path();
            RunModal(window);
            // Joining all boxes means a second box would also make the text differ.
            return modals.TimedOut ? QStringLiteral("no box") : messages.Texts().join(QStringLiteral("\n--\n"));
        });
        ASSERT_TRUE(child.Finished);
        const QString reason =
            row.readOnlyFolder
                ? copyFailed + QStringLiteral("'%1' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.\n"
                                              "(attempt to write a readonly database)")
                                   .arg(book)
                : notCompacted + QStringLiteral("'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.\n"
                                                "(disk I/O error)")
                                     .arg(QDir(temporary.path()).filePath(QStringLiteral("RepairDB.$$$")));
        EXPECT_EQ(child.Text, reason);
        // No success text may appear, even inside a longer message.
        EXPECT_FALSE(child.Text.contains(QStringLiteral("성공"))) << child.Text.toStdString();
        EXPECT_EQ(FileHash(book), before);
        EXPECT_EQ(ReadBookNames(book), names);
        EXPECT_EQ(FolderFiles(folder.path()), QStringList{QStringLiteral("주소록.mdb")});
        EXPECT_TRUE(FolderFiles(temporary.path()).isEmpty());
    }
}

}  // namespace
