/*
 * Tests how a data file is set aside before it is replaced: the backup name built from a time
 * stamp, the question that offers to keep the old file, and the copy. SetAsideDataFile asks and
 * reports through the message helpers, so ScriptedMessages answers and records every box. The
 * full-disk test runs it in a child process under ChildLimits. It compares the book's hash and
 * names before and after, and lists the folder to see what was left.
 */
#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/sized_books.h"
#include "tests/support/write_failures.h"

#include "app/data_file_backup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One fixed time for every case, so backup names are predictable.
const QDateTime quarterPastTwo(QDate(2024, 3, 15), QTime(14, 30, 12));

class DataFileBackupTest : public testing::Test {
protected:
    // Writes content to a new file in the temporary folder and returns its path; QFile closes it
    // when it goes out of scope.
    QString make(const QString& name, const QByteArray& content = "원본")
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Returns empty when the file cannot be opened, so a missing backup fails the content
    // comparison.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedMessages messages;
};

TEST_F(DataFileBackupTest, BackupNamesByStampAndNeverOneAlreadyTaken)
{
    const QString book = make(QStringLiteral("주소록.mdb"));
    struct Case {
        BackupStamp stamp;
        QStringList taken;
        const char* expected;
    };
    // Minute gives month, day, hour and minute digits, and Day gives year, month and day digits.
    // Each name already taken pushes the result to the next suffix: _2, then _3.
    const Case cases[] = {
        {BackupStamp::Minute, {}, "주소록_03151430.mdb"},
        {BackupStamp::Day, {}, "주소록_20240315.mdb"},
        {BackupStamp::Minute, {QStringLiteral("주소록_03151430.mdb")}, "주소록_03151430_2.mdb"},
        {BackupStamp::Minute,
         {QStringLiteral("주소록_03151430.mdb"), QStringLiteral("주소록_03151430_2.mdb")},
         "주소록_03151430_3.mdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (const QString& name : c.taken)
            make(name);
        EXPECT_EQ(DataFileBackupName(book, quarterPastTwo, c.stamp), folder.filePath(QString::fromUtf8(c.expected)));
        // Taken files are removed after each case so the next case starts with only the book.
        for (const QString& name : c.taken)
            QFile::remove(folder.filePath(name));
    }
}

TEST_F(DataFileBackupTest, YesKeepsTheOldFileUnderTheNameTheQuestionShowsAndNoKeepsNothing)
{
    const QString book = make(QStringLiteral("주소록.mdb"), "첫째");
    messages.Answers = {MessageAnswer::Yes};
    // Yes returns true, and the question names the backup that will hold the old content. The copy
    // leaves the original in place.
    EXPECT_TRUE(SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("이미 '") + book +
                                          QStringLiteral("' 파일이 있습니다.  계속 하시겠습니까?\r\n'예' 를 클릭하시면 "
                                                         "기존파일은 '주소록_03151430.mdb' 파일로 변경 보관됩니다."));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("주소록_03151430.mdb"))), QByteArray("첫째"));
    EXPECT_EQ(contentOf(book), QByteArray("첫째")) << "the original stays until the new file replaces it";

    // A second replacement in the same minute keeps both backups.
    QFile::remove(book);
    make(QStringLiteral("주소록.mdb"), "둘째");
    messages.Answers = {MessageAnswer::Yes};
    // The first backup already holds that minute's name, so the second goes to _2 and both
    // contents survive.
    EXPECT_TRUE(SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute));
    EXPECT_TRUE(messages.Shown.back().Text.contains(QStringLiteral("'주소록_03151430_2.mdb'")));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("주소록_03151430.mdb"))), QByteArray("첫째"));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("주소록_03151430_2.mdb"))), QByteArray("둘째"));

    messages.Answers = {MessageAnswer::No};
    // No returns false and makes no copy.
    EXPECT_FALSE(SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("주소록_03151430_3.mdb"))));
}

TEST_F(DataFileBackupTest, AMissingFileNeedsNoQuestionAndAFailedCopyIsReported)
{
    // When nothing exists at the path there is nothing to keep, so the call returns true without
    // asking.
    EXPECT_TRUE(SetAsideDataFile(nullptr, folder.filePath(QStringLiteral("새.mdb")), quarterPastTwo,
                                 BackupStamp::Day));
    EXPECT_TRUE(messages.Shown.empty());

    // A folder where the data file should be cannot be copied.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("자료.mdb")));
    messages.Answers = {MessageAnswer::Yes};
    // The question is still asked; the failed copy adds a second box captioned as an error, and
    // the result is false.
    EXPECT_FALSE(SetAsideDataFile(nullptr, folder.filePath(QStringLiteral("자료.mdb")), quarterPastTwo,
                                  BackupStamp::Day));
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].Caption, QStringLiteral("오류"));
}

// A backup that does not fit (the file-size limit is the room left on the
// disk) or goes to a folder the user may not write: no cut backup, the book
// whole and readable, and the box names the cause in Korean. One that fits
// to the byte is kept.
TEST(DataFileBackupOnAFullDisk, LeavesNoCutBackupAndSaysWhy)
{
    // The limit is the file-size cap in bytes for the child. A 16,384-byte book under a 16,384 cap
    // fits exactly, while one byte less, a larger book or a zero cap is refused. The read-only row
    // fails on permission instead.
    struct Row {
        qint64 book;
        qint64 limit;
        bool readOnlyFolder;
        QString reason;  // empty: kept
    };
    const Row rows[] = {
        {16'384, 16'384, false, {}},
        {16'384, 16'383, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {20'480, 16'384, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {16'384, 0, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {20'480, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.book << " bytes, limit " << row.limit << ", read-only folder "
                                        << row.readOnlyFolder);
        QTemporaryDir folder;
        const QString book = folder.filePath(QStringLiteral("주소록.mdb"));
        const QStringList names = WriteSizedBook(book, row.book, QStringLiteral("회원"));
        const QByteArray before = FileHash(book);
        const QString backup = folder.filePath(QStringLiteral("주소록_03151430.mdb"));
        const ChildLimits limits = ChildLimits::For(row.limit, row.readOnlyFolder, folder.path());
        // The child returns "1" or "0" for the result, followed by every box except the questions
        // as caption:text, joined with "|".
        const ChildResult child = RunInChild(limits, [&] {
            ScriptedMessages messages;
            messages.Answers = {MessageAnswer::Yes};
            const bool kept = SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute);
            QStringList shown{QString::number(kept)};
            for (const ShownMessage& message : messages.Shown)
                if (message.Caption != QStringLiteral("질의"))
                    shown << message.Caption + u':' + message.Text;
            return shown.join(u'|');
        });
        ASSERT_TRUE(child.Finished);
        // The book stays byte-for-byte the same and readable in every row, kept or not.
        EXPECT_EQ(FileHash(book), before);
        EXPECT_EQ(ReadBookNames(book), names);
        if (row.reason.isEmpty()) {
            EXPECT_EQ(child.Text, QStringLiteral("1"));
            EXPECT_EQ(FolderFiles(folder.path()),
                      QStringList({QStringLiteral("주소록.mdb"), QStringLiteral("주소록_03151430.mdb")}));
            EXPECT_EQ(ReadBookNames(backup), names);
            continue;
        }
        // The error names the book and the backup, then the backup's full path and the reason.
        EXPECT_EQ(child.Text, QStringLiteral("0|오류:'주소록.mdb' 파일을 '주소록_03151430.mdb' 파일로 보관할 수 "
                                             "없습니다.\n'%1' 파일을 저장하지 못했습니다. %2")
                                  .arg(backup, row.reason));
        EXPECT_EQ(FolderFiles(folder.path()), QStringList{QStringLiteral("주소록.mdb")}) << "no cut backup";
    }
}

}  // namespace
