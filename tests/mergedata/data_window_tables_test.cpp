/*
 * Checks DataWindowTables and the member commands against a copy of the full address book, opened
 * on a named SQLite connection with foreign keys on. Each test chooses a group through showGroup,
 * Open or ShowGroup and runs a command or table method. It then compares what the tables show
 * (shown, CounterText, IndexFieldNames) with what the file holds, read by separate queries
 * (stored, selectedNames). RecordingProgress logs how each command reports its progress, and exec
 * adds triggers that abort chosen statements to prove that a bulk command stores nothing when it
 * fails.
 */
#include "tests/qt_printers.h"
#include "tests/support/address_book_fixture.h"

#include "mergedata/data_schema.h"
#include "mergedata/data_window_tables.h"
#include "mergedata/member_commands.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records how a command reports its progress: one line per start, with the
// counter as the progress window shows it after the last step.
class RecordingProgress : public SelectProgress {
public:
    // Each start is logged as title|maximum|caption|selecting, with the bool printed as 1 or 0;
    // for example "친구|3||1" has an empty caption and selects.
    void Start(const QString& title, int maximum, const QString& caption, bool selecting) override
    {
        starts << QStringLiteral("%1|%2|%3|%4").arg(title).arg(maximum).arg(caption).arg(selecting);
        // The position restarts at every Start, so Counter reports only the last start.
        position = 0;
        this->maximum = maximum;
    }
    void Step() override { ++position; }
    QString Counter() const { return QStringLiteral("%1/%2").arg(position).arg(maximum); }

    QStringList starts;
    int position = 0;
    int maximum = 0;
};

// The window's tables over a copy of the full address book: 가족 (1: 김영희*,
// 김철수, 이민호, 박지은*), 친구 (2: 김하늘, 최수진, 정우성), 회사 (3: 한지민*,
// 김도윤*, O'Neil, 윤서연, 강감찬*); * selected.
class WindowTables : public testing::Test {
protected:
    void SetUp() override
    {
        // Foreign keys are switched on before the tables open, so the file's key rules hold during
        // every test.
        QSqlQuery(QSqlDatabase::database(connection)).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        tables = std::make_unique<DataWindowTables>(connection, true);
        // -1 shows the first group, 가족.
        tables->Open(-1);
    }
    void TearDown() override
    {
        // The tables are destroyed before the connection closes, so none of their queries outlives
        // it.
        tables.reset();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // A column of the members the table shows, in its order.
    QStringList shown(const QString& field = QStringLiteral("이름")) const
    {
        QStringList values;
        for (int row = 0; row < tables->tbMember.RecordCount(); ++row)
            values << tables->tbMember.RecordValue(row, field).toString();
        return values;
    }
    // What the file holds: one value per member, in key order.
    QStringList stored(const QString& expression, const QString& where = QStringLiteral("1")) const
    {
        QSqlQuery query(QSqlDatabase::database(connection));
        EXPECT_TRUE(
            query.exec(QStringLiteral("SELECT %1 FROM 구성원 WHERE %2 ORDER BY 구성원일련번호").arg(expression, where)))
            << query.lastError().text().toStdString();
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }
    QStringList selectedNames() const { return stored(QStringLiteral("이름"), QStringLiteral("선택 <> 0")); }
    // Making a group current makes tbMember show that group's members.
    void showGroup(int group) { ASSERT_TRUE(tables->tbGroup.Locate({kGroupKey}, {group})); }
    void exec(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(connection));
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }

    const QString connection = QStringLiteral("windowTables");
    // The book and the tables share this connection name.
    AddressBookCopy book{connection, QStringLiteral("주소록.mdb"), kFullAddressBook};
    std::unique_ptr<DataWindowTables> tables;
    RecordingProgress progress;
};

TEST_F(WindowTables, MembersFollowTheCurrentGroup)
{
    EXPECT_EQ(tables->CurrentGroupName(), QStringLiteral("가족"));
    EXPECT_EQ(shown(), (QStringList{"김영희", "김철수", "이민호", "박지은"}));
    EXPECT_EQ(tables->CounterText(), QStringLiteral("현재레코드: 1 / 4"));
    showGroup(3);
    EXPECT_EQ(shown().size(), 5);
    tables->tbMember.Last();
    EXPECT_EQ(tables->CounterText(), QStringLiteral("현재레코드: 5 / 5"));

    tables->Close();
    tables->Open(2);
    EXPECT_EQ(shown(), (QStringList{"김하늘", "최수진", "정우성"}));
    tables->Close();
    // Opening with a group that does not exist falls back to the first group.
    tables->Open(99);
    EXPECT_EQ(tables->CurrentGroupNo(), 1) << "a group that does not exist shows the first";

    // The sort: by key at first, by a title's field after a click.
    EXPECT_EQ(tables->IndexFieldNames(), QStringLiteral("구성원일련번호"));
    tables->SortBy(QStringLiteral("이름"));
    // Sorting by a field stores its bracket-quoted name as the index.
    EXPECT_EQ(tables->IndexFieldNames(), QStringLiteral("[이름]"));
    EXPECT_EQ(shown(), (QStringList{"김영희", "김철수", "박지은", "이민호"}));
    EXPECT_EQ(tables->DataFields().size(), 26);
    EXPECT_EQ(tables->FieldType(QStringLiteral("메모")), DataFieldType::Memo);
    EXPECT_EQ(tables->FieldType(QStringLiteral("이름")), DataFieldType::String);
}

// New members take the current group, no mark and, in an address book, the
// sending type when it is one and the honorific "귀하".
TEST_F(WindowTables, NewMembersStartFromTheDefaults)
{
    showGroup(2);
    struct Case {
        const char* sendingType;
        const char* stored;  // 발송구분
    };
    // Only 집 and 회사 are stored as the sending type; 기타 leaves 발송구분 null.
    for (const Case c : {Case{"집", "집"}, Case{"회사", "회사"}, Case{"기타", ""}}) {
        tables->SendingType = QString::fromUtf8(c.sendingType);
        const QVariant key = tables->AppendMember({{QStringLiteral("이름"), QStringLiteral("새사람")}});
        EXPECT_EQ(tables->CurrentMemberKey(), key) << "the new member is current";
        EXPECT_EQ(stored(QStringLiteral("그룹일련번호 || '|' || 선택 || '|' || 존칭 || '|' || ifnull(발송구분, '')"),
                         QStringLiteral("구성원일련번호 = %1").arg(key.toInt())),
                  QStringList{QStringLiteral("2|0|귀하|") + QString::fromUtf8(c.stored)});
    }
    // The book holds 12 members, so new keys are above 12.
    EXPECT_GT(tables->CurrentMemberKey().toInt(), 12) << "keys increase";
    EXPECT_EQ(shown().size(), 6);

    DataWindowTables userData(connection, false);
    userData.Open(3);
    // Without the address-book flag the defaults are just the group and an unset mark.
    EXPECT_EQ(userData.NewMemberDefaults(), (MemberValues{{kGroupKey, 3}, {kSelectionField, false}}));
}

// Toggling the current group marks its members with the opposite of the
// current member's mark and leaves every other group alone; a sort by the
// mark is applied again afterwards.
TEST_F(WindowTables, TogglingTheGroupMarksItsMembersOnly)
{
    showGroup(2);
    // 김하늘, current in 친구, is unmarked, so every member of the group is marked and the start
    // reports selecting 1.
    ToggleGroupMembers(*tables, progress);
    EXPECT_EQ(progress.starts, QStringList{"친구|3||1"});
    EXPECT_EQ(progress.Counter(), QStringLiteral("3/3"));
    EXPECT_EQ(selectedNames(),
              (QStringList{"김영희", "박지은", "김하늘", "최수진", "정우성", "한지민", "김도윤", "강감찬"}));

    showGroup(3);
    tables->SortBy(kSelectionField);
    // 김도윤 is marked, so this toggle clears 회사 (selecting 0); the sort by 선택 is applied again and
    // 김도윤 stays current.
    ASSERT_TRUE(tables->tbMember.Locate({QStringLiteral("이름")}, {QStringLiteral("김도윤")}));
    ToggleGroupMembers(*tables, progress);
    EXPECT_EQ(progress.starts.last(), QStringLiteral("회사|5||0"));
    EXPECT_EQ(tables->IndexFieldNames(), QStringLiteral("[선택]"));
    EXPECT_EQ(tables->tbMember.FieldValue(QStringLiteral("이름")).toString(), QStringLiteral("김도윤"));
    EXPECT_EQ(selectedNames(), (QStringList{"김영희", "박지은", "김하늘", "최수진", "정우성"}));

    // An empty group counts nothing and changes nothing.
    tables->AppendGroup(QStringLiteral("빈 그룹"));
    EXPECT_TRUE(tables->tbMember.IsEmpty());
    ToggleGroupMembers(*tables, progress);
    EXPECT_EQ(progress.starts.last(), QStringLiteral("빈 그룹|0||1"));
    EXPECT_EQ(progress.Counter(), QStringLiteral("0/0"));
    EXPECT_EQ(selectedNames().size(), 5);
}

TEST_F(WindowTables, TogglingAllGroupsTakesTheMarkOnce)
{
    showGroup(3);
    // The mark of the current member decides once for every group, so all three are cleared, one
    // start per group in group order.
    tables->tbMember.First();  // 한지민, selected: everyone is cleared
    ToggleAllGroups(*tables, progress);
    EXPECT_EQ(progress.starts, (QStringList{"가족|4||0", "친구|3||0", "회사|5||0"}));
    EXPECT_TRUE(selectedNames().isEmpty());
    EXPECT_EQ(tables->CurrentGroupName(), QStringLiteral("회사")) << "the group shown before";
    EXPECT_EQ(tables->tbMember.FieldValue(QStringLiteral("이름")).toString(), QStringLiteral("한지민"));
    // 한지민 is now unmarked, so the second run marks all 12.
    ToggleAllGroups(*tables, progress);
    EXPECT_EQ(selectedNames().size(), 12);
}

// A command that fails part way stores none of it.
TEST_F(WindowTables, AFailingBulkCommandStoresNothing)
{
    // Member 11 is in 회사, so groups 1 and 2 are already changed when the abort comes; all of it is
    // rolled back.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 구성원 WHEN NEW.구성원일련번호 = 11 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = selectedNames();
    showGroup(2);
    EXPECT_THROW(ToggleAllGroups(*tables, progress), platform::DataSetError);
    EXPECT_EQ(selectedNames(), before);
    // The 친구 rows are read again, so they show the stored, unmarked values.
    EXPECT_EQ(shown(QStringLiteral("선택")), (QStringList{"false", "false", "false"})) << "the rows read again";
    exec(QStringLiteral("CREATE TRIGGER refuseCopy BEFORE INSERT ON 구성원 WHEN NEW.이름 = '김도윤' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // 김도윤 is the fourth marked member copied; the three copies before it are rolled back, leaving
    // 12 rows.
    EXPECT_THROW(CopySelectedMembers(*tables, 2, progress), platform::DataSetError);
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"12"});
}

TEST_F(WindowTables, MovedMembersCanLoseTheirMarks)
{
    showGroup(1);
    // Marked members of every group move, not only those of the shown group: 친구 ends with its own
    // three plus five.
    MoveSelectedMembers(*tables, 2, true);
    EXPECT_TRUE(selectedNames().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("그룹일련번호 = 2")),
              (QStringList{"김영희", "박지은", "김하늘", "최수진", "정우성", "한지민", "김도윤", "강감찬"}));
    EXPECT_EQ(shown(), (QStringList{"김철수", "이민호"}));
    // Row 0 means no current member, because the current 김영희 left the shown group.
    EXPECT_EQ(tables->tbMember.RecNo(), 0) << "the current member moved away";

    // Without unticking they keep their marks.
    showGroup(2);
    // Nothing is marked after the unticking move, so nothing moves.
    MoveSelectedMembers(*tables, 1, false);
    EXPECT_TRUE(selectedNames().isEmpty());
    exec(QStringLiteral("UPDATE 구성원 SET 선택 = 1 WHERE 이름 = '정우성'"));
    MoveSelectedMembers(*tables, 3, false);
    EXPECT_EQ(selectedNames(), QStringList{"정우성"});
    EXPECT_EQ(stored(QStringLiteral("그룹일련번호"), QStringLiteral("이름 = '정우성'")), QStringList{"3"});
}

TEST_F(WindowTables, CopiesAreNewUnmarkedMembersOfTheTarget)
{
    showGroup(2);
    // Five marked members are copied in key order as keys 13 to 17, with their other fields, such
    // as 메모 and 회사주소, copied too.
    CopySelectedMembers(*tables, 2, progress);
    EXPECT_EQ(progress.starts, QStringList{"복사중|5|자료복사|1"});
    EXPECT_EQ(selectedNames(), (QStringList{"김영희", "박지은", "한지민", "김도윤", "강감찬"}));
    EXPECT_EQ(stored(QStringLiteral("구성원일련번호 || ' ' || 이름 || ' ' || ifnull(메모, '-')"),
                     QStringLiteral("구성원일련번호 > 12")),
              (QStringList{"13 김영희 -", "14 박지은 -", "15 한지민 -", "16 김도윤 -", "17 강감찬 007"}));
    EXPECT_EQ(shown().size(), 8);
    EXPECT_EQ(stored(QStringLiteral("회사주소"), QStringLiteral("구성원일련번호 = 16")),
              QStringList{"수원 팔달구 효원로 1"});

    // Nothing selected: nothing copied.
    exec(QStringLiteral("UPDATE 구성원 SET 선택 = 0"));
    progress.starts.clear();
    // With nothing marked no progress is even started.
    CopySelectedMembers(*tables, 1, progress);
    EXPECT_TRUE(progress.starts.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"17"});
}

TEST_F(WindowTables, FindAndSelectMatchesTheKeywordAnywhere)
{
    struct Case {
        const char* field;
        const char* keyword;
        bool allGroups;
        FindChoice choice;
        QStringList selected;  // afterwards, in key order
    };
    const QStringList none;
    const Case cases[] = {
        {"이름", "김", false, FindChoice::Select, {"김영희", "김철수", "박지은", "한지민", "김도윤", "강감찬"}},
        {"이름",
         "김",
         true,
         FindChoice::Select,
         {"김영희", "김철수", "박지은", "김하늘", "한지민", "김도윤", "강감찬"}},
        {"이름", "O'Neil", true, FindChoice::Select, {"김영희", "박지은", "한지민", "김도윤", "O'Neil", "강감찬"}},
        {"회사명",
         "",
         true,
         FindChoice::Invert,
         {"김영희", "김철수", "최수진", "정우성", "O'Neil", "윤서연", "강감찬"}},
        {"이름", "%", false, FindChoice::Deselect, {"한지민", "김도윤", "강감찬"}},
        {"회사주소",
         "남대문로",
         true,
         FindChoice::Invert,
         {"김영희", "김철수", "박지은", "김도윤", "윤서연", "강감찬"}},
        {"메모", "0_7", true, FindChoice::Deselect, {"김영희", "박지은", "한지민", "김도윤"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.keyword);
        // Marks are reset before every case to the five starred members.
        exec(QStringLiteral("UPDATE 구성원 SET 선택 = (구성원일련번호 IN (1, 4, 8, 9, 12))"));
        showGroup(1);
        FindAndSelect(*tables, QString::fromUtf8(c.field), QString::fromUtf8(c.keyword), c.allGroups, c.choice);
        EXPECT_EQ(selectedNames(), c.selected);
        // Every case leaves the members sorted by the mark.
        EXPECT_EQ(tables->IndexFieldNames(), QStringLiteral("[선택]"));
    }
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"12"}) << "a keyword never changes the statement";
    // A field the table does not have throws instead of matching nothing.
    EXPECT_THROW(FindAndSelect(*tables, QStringLiteral("없는필드"), {}, true, FindChoice::Select),
                 platform::DataSetError);
}

// The sending fields follow the home or company fields by name: the whole
// current group at once, or the fields a write changes.
TEST_F(WindowTables, SendingFieldsFollowHomeOrCompanyByName){
    showGroup(1);
    // Members without company details get null sending fields, shown as '-'.
    SyncSendingFields(*tables, QStringLiteral("회사"));
    const QString sending = QStringLiteral("발송구분 || '|' || 발송이름 || '|' || ifnull(발송회사, '-') || '|' || "
                                           "ifnull(발송직위, '-') || '|' || ifnull(발송우편번호, '-') || '|' || "
                                           "ifnull(발송주소, '-')");
    EXPECT_EQ(stored(sending, QStringLiteral("그룹일련번호 = 1")),
              (QStringList{"회사|김영희|-|-|-|-", "회사|김철수|한빛상사|과장|04538|서울 중구 남대문로 63",
                           "회사|이민호|-|-|-|-", "회사|박지은|대구은행|대리|41940|대구 수성구 달구벌대로 2310"}));
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("발송구분 IS NOT NULL")), QStringList{"4"})
        << "other groups are untouched";
    // 기타 leaves the sending fields as they were.
    SyncSendingFields(*tables, QStringLiteral("기타"));
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("발송구분 = '회사'")), QStringList{"4"});
    SyncSendingFields(*tables, QStringLiteral("집"));
    // For 집 the company and position are stored as empty strings instead of null.
    EXPECT_EQ(stored(sending, QStringLiteral("구성원일련번호 = 2")),
              QStringList{"집|김철수|||06236|서울 강남구 테헤란로 152"});

    // A dropped column moves every later one; the copy still goes by name,
    // under the member's own sending type (the window's while it has none),
    // and a sending field the write names itself keeps that value.
    tables->Close();
    // Dropping 집팩스 shifts every later column, which would break any copy that went by position.
    exec(QStringLiteral("ALTER TABLE 구성원 DROP COLUMN 집팩스"));
    // 김도윤 gets his own sending type, 회사, which wins over the window's 집.
    exec(QStringLiteral("UPDATE 구성원 SET 발송구분 = '회사' WHERE 구성원일련번호 = 9"));
    tables->Open(3);  // 한지민 (8), 김도윤 (9), O'Neil (10)
    tables->SendingType = QStringLiteral("집");
    const QString copies = QStringLiteral("ifnull(발송이름, '-') || '|' || ifnull(발송우편번호, '-') || '|' || "
                                          "ifnull(발송주소, '-')");
    struct Case {
        const char* sendingType;
        int row;
        MemberValues values;
        int key;
        const char* copied;
    };
    // Row 1 is 김도윤 (9) under his own 회사; row 2 is O'Neil (10), who has none and follows the
    // window's type. 집전화번호 has no sending copy and changes nothing.
    const Case cases[] = {
        {"집", 1, {{QStringLiteral("회사우편번호"), QStringLiteral("12345")}, {QStringLiteral("집전화번호"), QStringLiteral("02-000")}},
         9, "-|12345|-"},
        {"집", 1, {{QStringLiteral("이름"), QStringLiteral("김도윤")}}, 9, "-|12345|-"},
        {"집", 1, {{QStringLiteral("이름"), QStringLiteral("누구")}, {QStringLiteral("발송이름"), QStringLiteral("받는이")}},
         9, "받는이|12345|-"},
        {"기타", 2, {{QStringLiteral("이름"), QStringLiteral("누구")}}, 10, "-|-|-"},
        {"집", 2, {{QStringLiteral("집주소"), QStringLiteral("새 주소")}}, 10, "-|-|새 주소"},
    };
    for (const Case& c : cases) {
        tables->SendingType = QString::fromUtf8(c.sendingType);
        tables->UpdateMemberAt(c.row, c.values);
        EXPECT_EQ(stored(copies, QStringLiteral("구성원일련번호 = %1").arg(c.key)), QStringList{c.copied})
            << c.sendingType << " " << c.values.keys().join(u',').toStdString();
    }
}

TEST_F(WindowTables, DeletingAGroupTakesExactlyItsMembers)
{
    showGroup(2);
    // The group that followed becomes current, and its 5 members are shown.
    tables->DeleteCurrentGroup();
    EXPECT_EQ(tables->GroupCount(), 2);
    EXPECT_EQ(tables->CurrentGroupName(), QStringLiteral("회사")) << "the group that followed";
    // 친구's three members went with it, leaving 9.
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"9"});
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("그룹일련번호 = 2")), QStringList{"0"});
    EXPECT_EQ(shown().size(), 5);

    // A group that cannot go keeps its members too.
    exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON 그룹 BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    EXPECT_THROW(tables->DeleteCurrentGroup(), platform::DataSetError);
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"9"});
}

// Groups by their trimmed names: the number of the first of a name, and a
// rename of every group of the name, stored as typed.
TEST_F(WindowTables, GroupsGoByTheirTrimmedNames)
{
    // A second 친구, stored with spaces around it, that matches the first once trimmed.
    exec(QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES (' 친구 ')"));
    tables->Close();
    tables->Open(3);
    EXPECT_EQ(tables->GroupNames(), (QStringList{"가족", "친구", "회사", "친구"}));
    // The lower-numbered group of the name is returned; 0 means no group has it.
    EXPECT_EQ(tables->GroupNumberOf(QStringLiteral("친구")), 2);
    EXPECT_EQ(tables->GroupNumberOf(QStringLiteral("없음")), 0);

    // Every group of the trimmed name is renamed, and the quote in the new name is stored as
    // typed.
    tables->RenameGroups(QStringLiteral("친구"), QStringLiteral(" O'Brien"));
    EXPECT_EQ(tables->GroupNames(), (QStringList{"가족", "O'Brien", "회사", "O'Brien"}));
    QSqlQuery query(QSqlDatabase::database(connection));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM 그룹 WHERE 그룹이름 = ' O''Brien'")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 2) << "stored as typed";
    EXPECT_EQ(tables->CurrentGroupNo(), 3) << "the current group stays";
    EXPECT_EQ(shown().size(), 5);
}

// A number no group has shows no group and no members; commands on the
// current group then find none, and a walk over all groups keeps it so.
TEST_F(WindowTables, ANumberNoGroupHasShowsNoGroup)
{
    // No group has 0, so none is current (-1) and no members are shown.
    tables->ShowGroup(0);
    EXPECT_EQ(tables->CurrentGroupNo(), -1);
    EXPECT_EQ(tables->CurrentGroupName(), QString());
    EXPECT_TRUE(shown().isEmpty());
    // FoundOrder::Kept leaves the key order in place instead of sorting by the mark.
    FindAndSelect(*tables, QStringLiteral("이름"), QStringLiteral("김"), false, FindChoice::Select, FoundOrder::Kept);
    EXPECT_EQ(selectedNames(), (QStringList{"김영희", "박지은", "한지민", "김도윤", "강감찬"})) << "nothing found";
    EXPECT_EQ(tables->IndexFieldNames(), QStringLiteral("구성원일련번호")) << "the order was kept";
    // With no current member every member is marked, and the window stays on no group.
    ToggleAllGroups(*tables, progress);
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("선택 <> 0")), QStringList{"12"});
    EXPECT_EQ(tables->CurrentGroupNo(), -1);
    EXPECT_TRUE(shown().isEmpty());

    tables->ShowGroup(2);
    EXPECT_EQ(tables->CurrentGroupName(), QStringLiteral("친구"));
    EXPECT_EQ(shown().size(), 3);
}

}  // namespace
