#include "tests/qt_printers.h"

#include "tests/support/address_book_fixture.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_modals.h"

#include "app/active_members.h"
#include "designer/design_document.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString connection = QStringLiteral("activeMembersTest");

// The shared address book: two groups, twelve members.
class ActiveMembersTest : public testing::Test {
protected:
    void TearDown() override
    {
        members.Close();
        QSqlDatabase::removeDatabase(connection);
    }

    QStringList names()
    {
        QStringList shown;
        for (int i = 0; i < members.Table().RecordCount(); ++i)
            shown << members.Table().RecordValue(i, QStringLiteral("이름")).toString();
        return shown;
    }

    AddressBookCopy book{connection};
    ActiveMembers members{connection};
};

TEST_F(ActiveMembersTest, RangeModeAndStoredOrderPickAndSortTheMembers)
{
    struct Case {
        int mode, group;
        const char* order;
        QStringList expected;
        const char* stored;
    };
    const QStringList all = AddressBookCopy::NamesInOrder();
    const Case cases[] = {
        {2, 7, "", {"홍길동", "김철수", "강감찬", "최지우", "윤서연", "한지민"}, "그룹일련번호"},
        {1, 0, "", {"이영희", "정하늘", "Lee", "홍길동", "강감찬", "최지우", "한지민"}, "그룹일련번호"},
        {2, 3, "[이름]", {"Lee", "김민지", "김영수", "박민수", "이영희", "정하늘"}, "[이름]"},
        {3, 0, "[이름]", all, "[이름]"},
        {3, 0, "[존칭];[이름]", {"강감찬", "김철수", "윤서연", "Lee", "김민지", "김영수", "박민수", "이영희", "정하늘",
                                 "최지우", "한지민", "홍길동"}, "[존칭];[이름]"},
        // Names a design may hold that are no columns are dropped.
        {3, 0, "[없는칸];[이름]", all, "[이름]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        members.Open(static_cast<MemberRange>(c.mode), c.group, QString::fromUtf8(c.order));
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(members.IndexFieldNames(), QString::fromUtf8(c.stored));
    }
}

// A design file's stored order is outside input: quotes, brackets and
// statements in it change nothing but the order, which falls back to groups.
TEST_F(ActiveMembersTest, ACraftedStoredOrderOpensInTheDefaultOrder)
{
    for (const char* crafted : {"[이름]'; DROP TABLE [구성원];--", "[이[름]]", "이름) OR 1=1 --", ";;;", "\"이름\""}) {
        SCOPED_TRACE(crafted);
        members.Open(MemberRange::All, 0, QString::fromUtf8(crafted));
        EXPECT_EQ(members.IndexFieldNames(), QStringLiteral("그룹일련번호"));
        EXPECT_EQ(members.Table().RecordCount(), 12);
    }
    QSqlQuery count(QSqlDatabase::database(connection));
    ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM [구성원]")));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 12) << "the table is whole";
}

TEST_F(ActiveMembersTest, ATitleClickSortsByItsFieldAndIsStoredBracketed)
{
    members.Open(MemberRange::All, 0, QString());
    members.SortBy(QStringLiteral("주소"));
    EXPECT_EQ(members.IndexFieldNames(), QStringLiteral("[주소]"));
    EXPECT_EQ(names().first(), QStringLiteral("박민수"));  // 광주
    EXPECT_EQ(names().last(), QStringLiteral("Lee"));      // 춘천
    ActiveMembers reopened{connection};
    reopened.Open(MemberRange::All, 0, members.IndexFieldNames());
    EXPECT_EQ(reopened.Table().RecordValue(0, QStringLiteral("이름")).toString(), QStringLiteral("박민수"));
    reopened.Close();
}

TEST_F(ActiveMembersTest, TheCounterShowsTheTrueCountAndZeroWhileClosed)
{
    EXPECT_EQ(members.CounterText(), QStringLiteral("현재자료: 0 / 0"));
    members.Open(MemberRange::All, 0, QString());
    EXPECT_EQ(members.CounterText(), QStringLiteral("현재자료: 1 / 12"));
    members.Table().Last();
    EXPECT_EQ(members.CounterText(), QStringLiteral("현재자료: 12 / 12"));
    members.Close();
    EXPECT_EQ(members.CounterText(), QStringLiteral("현재자료: 0 / 0"));
}

TEST(ActiveMembersPrintUnit, OpenRunsByRecordAndClosingFallsBackToLabelsButKeepsSheets)
{
    struct Case {
        TPrintUnit before;
        bool open;
        TPrintUnit after;
    };
    const Case cases[] = {
        {TPrintUnit::Labels, true, TPrintUnit::DataRecords},
        {TPrintUnit::Sheets, true, TPrintUnit::DataRecords},
        {TPrintUnit::DataRecords, false, TPrintUnit::Labels},
        {TPrintUnit::Sheets, false, TPrintUnit::Sheets},
        {TPrintUnit::Labels, false, TPrintUnit::Labels},
    };
    for (const Case& c : cases) {
        TmcDesign design;
        design.PrintUnit = c.before;
        ActiveMembers::FollowPrintUnit(design, c.open);
        EXPECT_EQ(static_cast<int>(design.PrintUnit), static_cast<int>(c.after));
    }
}

}  // namespace

namespace {

TEST_F(ActiveMembersTest, TheDataSearchFindsTheFirstMemberBeginningWithTheKeyword)
{
    members.Open(MemberRange::All, 0, QStringLiteral("[이름]"));
    EXPECT_EQ(members.SearchableFields(), (QStringList{"이름", "존칭", "우편번호", "주소", "상세주소", "메모"}));
    struct Case {
        const char* field;
        const char* keyword;
        bool found;
        const char* name;  // the member it stands on afterwards
    };
    const Case cases[] = {
        {"이름", "김", true, "김민지"},  // the first in the order, not in the file
        {"이름", "이영", true, "이영희"},
        {"주소", "인", true, "강감찬"},
        {"메모", "%", true, "이영희"},  // literally: "50% 할인" holds it but does not begin with it
        {"메모", "_", false, "강감찬"},  // no wildcard, and no move
        {"이름", "lee", false, "강감찬"},  // with case
        {"메모", "lee", true, "Lee"},
        {"선택", "1", false, "강감찬"},  // not a field the search offers, yet it refuses quietly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        members.Table().Locate({QStringLiteral("이름")}, {QStringLiteral("강감찬")});
        EXPECT_EQ(members.FindFirst(QString::fromUtf8(c.field), QString::fromUtf8(c.keyword)), c.found);
        EXPECT_EQ(members.Table().FieldValue(QStringLiteral("이름")).toString(), QString::fromUtf8(c.name));
    }
}

TEST_F(ActiveMembersTest, TheDataSearchDialogOffersTheFieldsAndSearchesOnFind)
{
    members.Open(MemberRange::All, 0, QString());
    QStringList offered;
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("fmDataSearch")] = [&](QDialog& dialog) {
        auto* fields = dialog.findChild<QComboBox*>(QStringLiteral("cbFieldName"));
        offered = ItemTexts(*fields);
        EXPECT_EQ(fields->currentIndex(), 0) << "the first field is chosen";
        fields->setCurrentText(QStringLiteral("주소"));
        dialog.findChild<QLineEdit*>(QStringLiteral("edKeyword"))->setText(QStringLiteral("대"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("자료검색"));
        dialog.findChild<QPushButton*>(QStringLiteral("btFind"))->click();
    };
    EXPECT_TRUE(members.RunDataSearch(nullptr));
    EXPECT_EQ(offered, (QStringList{"이름", "존칭", "우편번호", "주소", "상세주소", "메모"}));
    EXPECT_EQ(members.Table().FieldValue(QStringLiteral("이름")).toString(), QStringLiteral("이영희"));

    // "닫기" searches nothing.
    members.Table().First();
    modals.Scripts[QStringLiteral("fmDataSearch")] = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edKeyword"))->setText(QStringLiteral("박"));
        dialog.findChild<QPushButton*>(QStringLiteral("btClose"))->click();
    };
    EXPECT_FALSE(members.RunDataSearch(nullptr));
    EXPECT_EQ(members.Table().RecNo(), 0);
}

}  // namespace
