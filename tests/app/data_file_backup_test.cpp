#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "app/data_file_backup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime quarterPastTwo(QDate(2024, 3, 15), QTime(14, 30, 12));

class DataFileBackupTest : public testing::Test {
protected:
    QString make(const QString& name, const QByteArray& content = "원본")
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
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
        for (const QString& name : c.taken)
            QFile::remove(folder.filePath(name));
    }
}

TEST_F(DataFileBackupTest, YesKeepsTheOldFileUnderTheNameTheQuestionShowsAndNoKeepsNothing)
{
    const QString book = make(QStringLiteral("주소록.mdb"), "첫째");
    messages.Answers = {MessageAnswer::Yes};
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
    EXPECT_TRUE(SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute));
    EXPECT_TRUE(messages.Shown.back().Text.contains(QStringLiteral("'주소록_03151430_2.mdb'")));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("주소록_03151430.mdb"))), QByteArray("첫째"));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("주소록_03151430_2.mdb"))), QByteArray("둘째"));

    messages.Answers = {MessageAnswer::No};
    EXPECT_FALSE(SetAsideDataFile(nullptr, book, quarterPastTwo, BackupStamp::Minute));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("주소록_03151430_3.mdb"))));
}

TEST_F(DataFileBackupTest, AMissingFileNeedsNoQuestionAndAFailedCopyIsReported)
{
    EXPECT_TRUE(SetAsideDataFile(nullptr, folder.filePath(QStringLiteral("새.mdb")), quarterPastTwo,
                                 BackupStamp::Day));
    EXPECT_TRUE(messages.Shown.empty());

    // A folder where the data file should be cannot be copied.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("자료.mdb")));
    messages.Answers = {MessageAnswer::Yes};
    EXPECT_FALSE(SetAsideDataFile(nullptr, folder.filePath(QStringLiteral("자료.mdb")), quarterPastTwo,
                                  BackupStamp::Day));
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].Caption, QStringLiteral("오류"));
}

}  // namespace
