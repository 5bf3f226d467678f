#include "tests/qt_printers.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"

#include "app/data_file_save_as.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString connection = QStringLiteral("saveAsTest");

// An address book open on a connection, as the data module holds it.
class SaveDataFileAsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        open = folder.filePath(QStringLiteral("주소록.mdb"));
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(open);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE [구성원] ([이름] VARCHAR(20))")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO [구성원] VALUES ('홍길동'), ('김철수')")));
    }
    void TearDown() override
    {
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
    EXPECT_TRUE(SaveDataFileAs(nullptr, connection, open));
    EXPECT_EQ(AddressBookCopy::MemberNames(target), QStringList({QStringLiteral("홍길동"), QStringLiteral("김철수")}));
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(dialogs.Specs.back().Filter, QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no part file left";
}

// However it is named, the open file is never copied onto itself.
TEST_F(SaveDataFileAsTest, TheOpenFileUnderAnyNameIsRefused)
{
    ASSERT_TRUE(QFile::link(open, folder.filePath(QStringLiteral("링크.mdb"))));
    const QString relative = QDir::current().relativeFilePath(open);
    for (const QString& name : {open, folder.path() + QStringLiteral("/./주소록.mdb"), relative,
                                folder.filePath(QStringLiteral("링크.mdb"))}) {
        SCOPED_TRACE(name.toStdString());
        messages.Shown.clear();
        dialogs.Answers = {name};
        EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("원본파일과 파일명이 같습니다. 다시 하세요."));
    }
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

    messages.Answers = {MessageAnswer::Yes};
    dialogs.Answers = {target};
    EXPECT_TRUE(SaveDataFileAs(nullptr, connection, open));
    EXPECT_EQ(AddressBookCopy::MemberNames(target), QStringList({QStringLiteral("홍길동"), QStringLiteral("김철수")}));

    // A folder that does not exist: reported, and nothing written.
    messages.Shown.clear();
    dialogs.Answers = {folder.filePath(QStringLiteral("없는폴더/사본.mdb"))};
    EXPECT_FALSE(SaveDataFileAs(nullptr, connection, open));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
}

}  // namespace
