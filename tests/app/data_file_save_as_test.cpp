/*
 * Exercises SaveDataFileAs, which copies the address book open on a named SQLite connection to a
 * file chosen in a save dialog. The fixture builds a two-member book in a temporary folder and
 * keeps its connection open for each test. ScriptedDialogs and ScriptedMessages supply the
 * dialog's file names and the boxes' answers in order, and they record what was shown. The cases
 * cover a plain copy, the open file reached under other spellings, an existing target kept or
 * replaced, and a target another process holds. A separate table-driven test makes copies under a
 * file-size limit or into a read-only folder.
 */
#include "tests/qt_printers.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/holder_process.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/sized_books.h"
#include "tests/support/write_failures.h"

#include "app/data_file_save_as.h"
#include "platform/database_hold.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Shared by the fixture and every call to SaveDataFileAs; TearDown removes it so the next test can
// add it again under the same name.
const QString connection = QStringLiteral("saveAsTest");

// An address book open on a connection, as the data module holds it.
class SaveDataFileAsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The open book's path, passed to SaveDataFileAs as the file a target must never resolve
        // to.
        open = folder.filePath(QStringLiteral("주소록.mdb"));
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(open);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        // Brackets quote the Korean table and column names; the two rows inserted here are what
        // every copy is later expected to contain, in this order.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE [구성원] ([이름] VARCHAR(20))")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO [구성원] VALUES ('홍길동'), ('김철수')")));
    }
    void TearDown() override
    {
        // Passing false fetches the connection without reopening it; it is closed first, and
        // removeDatabase runs last, once no handle to it is left.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // The members of a copy, read through a connection of its own.
    QTemporaryDir folder;
    QString open;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
};

TEST_F(SaveDataFileAsTest, ACopyOpensWithTheSameMembers)
{
    const QString target = folder.filePath(QStringLiteral("사본.mdb"));
    dialogs.Answers = {target};
    // The dialog's single answer is the new name; no box is answered, so any box shown would
    // appear in Shown.
    EXPECT_TRUE(SaveDataFileAs(nullptr, connection, open));
    EXPECT_EQ(AddressBookCopy::MemberNames(target), QStringList({QStringLiteral("홍길동"), QStringLiteral("김철수")}));
    EXPECT_TRUE(messages.Shown.empty());
    // Specs.back() is the last file dialog opened, which is the one SaveDataFileAs raised.
    EXPECT_EQ(dialogs.Specs.back().Filter, QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"));
    // Only the open book and the copy should be here: a journal or part file left by the copy
    // would make three.
    EXPECT_EQ(FolderFiles(folder.path()).size(), 2) << "no part file left";
}

// However it is named, the open file is never copied onto itself.
TEST_F(SaveDataFileAsTest, TheOpenFileUnderAnyNameIsRefused)
{
    // A symbolic link to the open book, the one spelling that differs by more than its path text.
    ASSERT_TRUE(QFile::link(open, folder.filePath(QStringLiteral("링크.mdb"))));
    const QString relative = QDir::current().relativeFilePath(open);
    for (const QString& name : {open, folder.path() + QStringLiteral("/./주소록.mdb"), relative,
                                folder.filePath(QStringLiteral("링크.mdb"))}) {
        SCOPED_TRACE(name.toStdString());
        // Cleared for each name so that the size check counts only the box this attempt raised.
        messages.Shown.clear();
        dialogs.Answers = {name};
        EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("원본파일과 파일명이 같습니다. 다시 하세요."));
    }
    // After all four refusals, the open book still reads back with its two members.
    EXPECT_EQ(AddressBookCopy::MemberNames(open), QStringList({QStringLiteral("홍길동"), QStringLiteral("김철수")}));
}

TEST_F(SaveDataFileAsTest, AnExistingTargetIsReplacedOnlyAfterYesAndKeptWhenTheCopyFails)
{
    const QString target = folder.filePath(QStringLiteral("있는파일.mdb"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("그대로");
    }
    // The single No answers the replace question, whose text quotes the full target path.
    messages.Answers = {MessageAnswer::No};
    dialogs.Answers = {target};
    EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("이미 '") + target + QStringLiteral("' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?"));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("그대로"));
    kept.close();

    // The same target again, this time with Yes: the old file is replaced by a copy of the book.
    messages.Answers = {MessageAnswer::Yes};
    dialogs.Answers = {target};
    EXPECT_TRUE(SaveDataFileAs(nullptr, connection, open));
    EXPECT_EQ(AddressBookCopy::MemberNames(target), QStringList({QStringLiteral("홍길동"), QStringLiteral("김철수")}));

    // A folder that does not exist: reported, and nothing written.
    messages.Shown.clear();
    // A file inside a subfolder that was never created; the only result checked is one box with
    // the error caption.
    dialogs.Answers = {folder.filePath(QStringLiteral("없는폴더/사본.mdb"))};
    EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
}

// Another data file open here or in another copy of the program is never
// written over: it is refused before the replace question, as it was.
TEST_F(SaveDataFileAsTest, ABookInUseIsRefusedBeforeTheQuestion)
{
    const QString target = folder.filePath(QStringLiteral("다른 주소록.mdb"));
    // A book of 8,192 bytes is hashed next, so any write to it is caught.
    WriteSizedBook(target, 8'192, QStringLiteral("옛회원"));
    const QByteArray before = FileHash(target);
    HolderProcess anotherCopy(target);
    ASSERT_TRUE(anotherCopy.Holding());
    // Yes is queued, yet exactly one box is expected and it is the error, so the replace question
    // is never reached.
    messages.Answers = {MessageAnswer::Yes};
    dialogs.Answers = {target};
    EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("자료파일을 다른 이름으로 저장하지 못했습니다.\n") + platform::DatabaseHeldText(target));
    EXPECT_EQ(FileHash(target), before);
}

// A copy that does not fit (the file-size limit is the room left on the
// disk, which SQLite meets as an I/O error) or goes to a folder the user may
// not write: an existing target stays whole and readable, nothing is left
// beside it, the open book is untouched, and the box names the cause in
// Korean. A copy that fits to the byte is made.
TEST(SaveDataFileAsOnAFullDisk, LeavesTheTargetWholeAndSaysWhy)
{
    const QString headline = QStringLiteral("자료파일을 다른 이름으로 저장하지 못했습니다.\n");
    // A new file is written whole; an existing data file is replaced through
    // SQLite, whose own words follow.
    const QString sizeLimit = QStringLiteral("파일 크기 제한을 넘었습니다.");
    const QString noPermission = QStringLiteral("쓰기 권한이 없습니다.");
    // SQLite's own message is added on a line of its own in parentheses, and only where an
    // existing target was being replaced.
    const QString ioError = QStringLiteral("\n(disk I/O error)");
    const QString readOnly = QStringLiteral("\n(attempt to write a readonly database)");
    struct Row {
        qint64 book;
        qint64 limit;
        bool targetExists;
        bool readOnlyFolder;
        QString reason;  // empty: saved
    };
    // Traced: a 16,384-byte book under a 16,384 limit fits and is saved. Under 16,383, the same
    // book fails with the size reason plus the I/O error, because a target exists. With no target,
    // or with a limit of 0, only the Korean reason appears. The read-only rows give the permission
    // reason, with SQLite's readonly text only when the target exists.
    const Row rows[] = {
        {16'384, 16'384, true, false, {}},
        {16'384, 16'383, true, false, sizeLimit + ioError},
        {20'480, 16'384, true, false, sizeLimit + ioError},
        {20'480, 16'384, false, false, sizeLimit},
        {16'384, 0, false, false, sizeLimit},
        {16'384, -1, true, true, noPermission + readOnly},
        {20'480, -1, false, true, noPermission},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.book << " bytes, limit " << row.limit << ", target exists "
                                        << row.targetExists << ", read-only folder " << row.readOnlyFolder);
        // Fresh folders for each row, so no row sees files an earlier row left; the target's
        // folder is the one handed to ChildLimits::For.
        QTemporaryDir folder;
        QTemporaryDir targetFolder;
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755));
        const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
        const QStringList names = WriteSizedBook(book, row.book, QStringLiteral("회원"));
        const QByteArray bookBefore = FileHash(book);
        const QString target = targetFolder.filePath(QStringLiteral("사본.mdb"));
        // With no target, the expected old names are empty.
        const QStringList oldNames =
            row.targetExists ? WriteSizedBook(target, 8'192, QStringLiteral("옛회원")) : QStringList();
        const QByteArray targetBefore = FileHash(target);
        const ChildLimits limits = ChildLimits::For(row.limit, row.readOnlyFolder, targetFolder.path());
        // The save runs through RunInChild under these limits; the lambda's string comes back as
        // child.Text, and Finished reports that the lambda completed.
        const ChildResult child = RunInChild(limits, [&] {
            const QString connection = QStringLiteral("fullDiskBook");
            bool saved = false;
            ScriptedDialogs dialogs;
            ScriptedMessages messages;
            {
                QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                database.setDatabaseName(book);
                if (!database.open())
                    return QStringLiteral("not opened");
                dialogs.Answers = {target};
                messages.Answers = {MessageAnswer::Yes};
                saved = SaveDataFileAs(nullptr, connection, book);
                database.close();
            }
            QSqlDatabase::removeDatabase(connection);
            // The result is encoded as 1 or 0, then each box other than the question as
            // Caption:Text, joined by '|'; a saved row gives just "1".
            QStringList shown{QString::number(saved)};
            for (const ShownMessage& message : messages.Shown)
                if (message.Caption != QStringLiteral("질의"))
                    shown << message.Caption + u':' + message.Text;
            return shown.join(u'|');
        });
        ASSERT_TRUE(child.Finished);
        EXPECT_EQ(FileHash(book), bookBefore) << "the open book is untouched";
        // The target's folder holds the target only if it existed before or the copy succeeded; a
        // failed new copy leaves the folder empty.
        EXPECT_EQ(FolderFiles(targetFolder.path()),
                  row.targetExists || row.reason.isEmpty() ? QStringList{QStringLiteral("사본.mdb")} : QStringList())
            << "nothing beside the target";
        if (row.reason.isEmpty()) {
            EXPECT_EQ(child.Text, QStringLiteral("1"));
            EXPECT_EQ(ReadBookNames(target), names);
            continue;
        }
        // Every failure is one error box: the headline, a sentence naming the target, then the
        // row's reason.
        EXPECT_EQ(child.Text, QStringLiteral("0|오류:") + headline +
                                  QStringLiteral("'%1' 파일을 저장하지 못했습니다. ").arg(target) + row.reason);
        EXPECT_EQ(FileHash(target), targetBefore) << "the old target is byte for byte as it was";
        EXPECT_EQ(ReadBookNames(target), oldNames);
    }
}

}  // namespace
