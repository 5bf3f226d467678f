#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/mergedata/fake_data_window_host.h"
#include "tests/support/english_host.h"
#include "tests/support/grid_cell_edits.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_cell_text.h"

#include "mergedata/data_schema.h"
#include "mergedata/field_types.h"
#include "mergedata/input_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"
#include "mergedata/record_member_dialog.h"
#include "mergedata/typed_field_value.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// A user data file as the wizard makes it: the product-list template with a
// field of each type the wizard offers added, and one group, 식품, open in
// the full data window with every box and dialog scripted.
class RecordViewEntry : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        TmcFieldList fields = TemplateFields(TfmDM::connKestrin, QStringLiteral("상품목록"));
        const std::pair<const char*, const char*> added[] = {
            {"코드값", "문자열"}, {"입고일", "날짜/시간"}, {"중량", "실수"}, {"비고", "메모"}, {"판매중", "예/아니오"},
        };
        for (const auto& [name, caption] : added) {
            const QString type = CaptionToSqlType(QString::fromUtf8(caption));
            fields.push_back({QString::fromUtf8(name), type, type == u"VARCHAR" ? 20 : 0});
        }
        fileName = path(QStringLiteral("상품.mdb"));
        ASSERT_TRUE(module->NewUserData(fileName, fields));
        module->ExecuteSql(TfmDM::connData1, QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('식품')"));
        window = std::make_unique<TfmInputData>(*module, host);
        window->show();
        ASSERT_EQ(window->Tables().DataFields(),
                  (QStringList{"상품코드", "상품명", "규격", "단위", "단가", "바코드", "제조사", "원산지", "재고수량",
                               "코드값", "입고일", "중량", "비고", "판매중"}));
    }
    void TearDown() override
    {
        window.reset();
        DataModuleTest::TearDown();
    }

    // Types into the editor of a field as a user would: text into a line or
    // memo edit, "1"/"0" ticks or clears a check box.
    static void type(TfmAddMember2& dialog, const QString& field, const QString& text)
    {
        QWidget* editor = dialog.findChild<QWidget*>(field);
        ASSERT_NE(editor, nullptr) << field.toStdString();
        editor->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            line->del();
            line->insert(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
            memo->selectAll();
            memo->insertPlainText(text);
        } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
            if (box->isChecked() != (text == u"1"))
                box->click();
        } else {
            ADD_FAILURE() << "no editor for " << field.toStdString();
        }
    }
    using Typing = QList<std::pair<QString, QString>>;
    static void typeAll(TfmAddMember2& dialog, const Typing& typing)
    {
        for (const auto& [field, text] : typing)
            type(dialog, field, text);
    }

    // Every member as stored, one line each: the SQL quote() of each data
    // field, so that a number stored as text shows.
    QStringList rows() const
    {
        QStringList quoted;
        for (const QString& field : window->Tables().DataFields())
            quoted << QStringLiteral("quote(%1)").arg(field);
        return firstColumn(fileName, QStringLiteral("SELECT %1 FROM 구성원 ORDER BY 구성원일련번호")
                                         .arg(quoted.join(QStringLiteral(" || '|' || "))));
    }

    // A double click on a member's 규격 cell.
    void editMember(int row) const
    {
        MemberGridModel& members = *window->MemberModel();
        const QModelIndex cell = members.index(row, members.ColumnOf(QStringLiteral("규격")));
        MemberGrid& grid = window->MemberView();
        static_cast<QTableView&>(grid).scrollTo(cell);
        const QPoint at = grid.visualRect(cell).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(grid.indexWidget(cell), nullptr) << "no editor left open in the clicked cell";
    }
    void editFirstMember() const { editMember(0); }
    QAction* command(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }

    QString fileName;
    ScriptedMessages messages;
    ScriptedModals modals;
    FakeDataWindowHost host;
    std::unique_ptr<TfmInputData> window;
};

const QString pear = QStringLiteral("'B002'|'배'|NULL|NULL|2500|NULL|NULL|NULL|7|'B002-Y'|'2026-12-02'|NULL|NULL|0");

// Continuous input stores every member with every field typed, each in its
// own column and as its type; 닫기 then drops the empty member it started.
TEST_F(RecordViewEntry, ContinuousInputStoresEveryFieldOfEveryMember)
{
    modals.Scripts[QStringLiteral("fmAddMember2")] = [](QDialog& dialog) {
        auto& record = static_cast<TfmAddMember2&>(dialog);
        record.cbMultipleAdd->setChecked(true);
        typeAll(record, {{"상품코드", "B002"},
                         {"상품명", "배"},
                         {"단가", "2500"},
                         {"재고수량", "7"},
                         {"코드값", "B002-Y"},
                         {"입고일", "2026-12-02"}});
        record.btAdd->click();
        typeAll(record, {{"상품코드", "C003"},
                         {"상품명", "감"},
                         {"규격", "5kg"},
                         {"단위", "상자"},
                         {"단가", "12,000.5"},
                         {"바코드", "8801234567890"},
                         {"제조사", "농협"},
                         {"원산지", "청도"},
                         {"재고수량", "-3"},
                         {"코드값", "C'3"},
                         {"입고일", "2026.1.5 9:30"},
                         {"중량", "4.75"},
                         {"비고", "첫 줄\n둘째 줄"},
                         {"판매중", "1"}});
        record.btAdd->click();
        record.btClose->click();
    };
    command("AddMemberCmd")->trigger();
    EXPECT_EQ(rows(), (QStringList{pear, "'C003'|'감'|'5kg'|'상자'|12000.5|'8801234567890'|'농협'|'청도'|-3|'C''3'|"
                                         "'2026-01-05 09:30:00'|4.75|'첫 줄\n둘째 줄'|1"}));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

// An edit of a stored member: a field typed alone lands in its own column,
// several typed together all land.
TEST_F(RecordViewEntry, AnEditStoresEachTypedFieldInItsOwnColumn)
{
    Typing typing{{"상품코드", "B002"}, {"상품명", "배"}};
    bool continuous = false;
    modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
        auto& record = static_cast<TfmAddMember2&>(dialog);
        record.cbMultipleAdd->setChecked(continuous);
        typeAll(record, typing);
        record.btAdd->click();
    };
    command("AddMemberCmd")->trigger();
    ASSERT_EQ(rows(), QStringList{"'B002'|'배'|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0"});

    typing = {{"단가", "2500"}};
    editFirstMember();
    EXPECT_EQ(rows(), QStringList{"'B002'|'배'|NULL|NULL|2500|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0"});
    typing = {{"상품명", "큰 배"}, {"단위", "개"}, {"재고수량", "7"}, {"입고일", "2026-12-02"}, {"판매중", "1"}, {"단가", ""}};
    editFirstMember();
    EXPECT_EQ(rows(), QStringList{"'B002'|'큰 배'|NULL|'개'|NULL|NULL|NULL|NULL|7|NULL|'2026-12-02'|NULL|NULL|1"});
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

// A yes/no field is stored as 예 or 아니오, never as no value: left alone
// in the dialog it stores 아니오, as when its box is cleared, whether the
// member is new or was stored without a value there (from the grid).
TEST_F(RecordViewEntry, YesNoFieldsLeftAloneStoreNo)
{
    struct Case {
        const char* what;
        std::vector<bool> clicks;  // the ticks a user gives the box
        const char* stored;
    };
    const Case cases[] = {
        {"left alone", {}, "0"},
        {"ticked", {true}, "1"},
        {"ticked and cleared", {true, false}, "0"},
    };
    QStringList stored;
    for (const bool adding : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (adding ? "add, " : "edit, ") << c.what);
            if (!adding)
                window->Tables().AppendMember({{QStringLiteral("상품코드"), QStringLiteral("G007")}});
            modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
                auto& record = static_cast<TfmAddMember2&>(dialog);
                type(record, QStringLiteral("상품명"), QStringLiteral("사과"));
                for (const bool tick : c.clicks)
                    type(record, QStringLiteral("판매중"), tick ? QStringLiteral("1") : QStringLiteral("0"));
                record.btAdd->click();
            };
            if (adding)
                command("AddMemberCmd")->trigger();
            else
                editMember(static_cast<int>(stored.size()));
            stored << QString::fromUtf8(c.stored);
            EXPECT_EQ(firstColumn(fileName, QStringLiteral("SELECT quote(판매중) FROM 구성원 ORDER BY 구성원일련번호")),
                      stored);
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

// The grid shows a stored date as a Korean date, a number whole and never
// in exponent form, a yes/no value as 예 or 아니오, in its fixed columns
// too, on a host that speaks English; the member dialog shows the same
// texts, and leaving them as they are stores nothing.
TEST_F(RecordViewEntry, TheGridAndTheMemberDialogShowDatesNumbersAndYesNoAlike)
{
    const EnglishHost host;
    window->Tables().AppendMember({{QStringLiteral("상품코드"), QStringLiteral("H008")},
                                   {QStringLiteral("입고일"), QStringLiteral("2026-12-15 00:00:00")},
                                   {QStringLiteral("단가"), 1000000.0},
                                   {QStringLiteral("재고수량"), 1000000},
                                   {QStringLiteral("중량"), 0.000001},
                                   {QStringLiteral("판매중"), true}});
    MemberGridModel& members = *window->MemberModel();
    MemberGrid& grid = window->MemberView();
    auto* fixed = grid.findChild<QTableView*>(QStringLiteral("dgMemberFixed"));
    ASSERT_NE(fixed, nullptr);
    const std::pair<const char*, const char*> cells[] = {{"입고일", "2026-12-15"},
                                                         {"단가", "1000000"},
                                                         {"재고수량", "1000000"},
                                                         {"중량", "0.000001"},
                                                         {"판매중", "예"}};
    for (const QAbstractItemView* view : {static_cast<QAbstractItemView*>(&grid), static_cast<QAbstractItemView*>(fixed)})
        for (const auto& [field, shown] : cells)
            EXPECT_EQ(ShownCellText(*view, members.index(0, members.ColumnOf(QString::fromUtf8(field)))),
                      QString::fromUtf8(shown))
                << view->objectName().toStdString() << ' ' << field;

    const QStringList before = rows();
    QStringList edited;
    modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
        for (const auto& [field, shown] : cells) {
            if (auto* line = dialog.findChild<QLineEdit*>(QString::fromUtf8(field)))
                edited << line->text();
        }
        static_cast<TfmAddMember2&>(dialog).btAdd->click();
    };
    editMember(0);
    EXPECT_EQ(edited, (QStringList{"2026-12-15", "1000000", "1000000", "0.000001"}));
    EXPECT_EQ(rows(), before) << "nothing changed, nothing written";
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

// A typed value its field cannot hold is refused with the field named,
// in add and in edit mode, before anything is written; the dialog stays
// open with what was typed, and the corrected value then goes in.
TEST_F(RecordViewEntry, AValueThatDoesNotFitIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* field;
        const char* text;
        const char* corrected;
        const char* stored;  // the corrected value as stored
    } cases[] = {
        {"입고일", "2026-13-45", "2026/2/3", "'2026-02-03'"},
        {"입고일", "내일", "2026-12-02T08:05", "'2026-12-02 08:05:00'"},
        {"재고수량", "일곱", "1,200", "1200"},
        {"재고수량", "7.5", "7", "7"},
        {"단가", "2500원", "2500", "2500"},
        {"중량", "1e999", "0.25", "0.25"},
    };
    for (const bool adding : {true, false}) {
        for (const auto& c : cases) {
            const QString field = QString::fromUtf8(c.field);
            const QString text = QString::fromUtf8(c.text);
            const QStringList before = rows();
            QStringList during;
            bool stayedOpen = false;
            messages.Shown.clear();
            modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
                auto& record = static_cast<TfmAddMember2&>(dialog);
                typeAll(record, {{"상품코드", "D004"}, {"상품명", "귤"}, {field, text}});
                record.btAdd->click();
                stayedOpen = record.isVisible();
                during = rows();
                EXPECT_EQ(record.focusWidget(), record.findChild<QWidget*>(field));
                EXPECT_EQ(record.findChild<QLineEdit*>(QStringLiteral("상품명"))->text(), QStringLiteral("귤"));
                type(record, field, QString::fromUtf8(c.corrected));
                record.btAdd->click();
            };
            if (adding)
                command("AddMemberCmd")->trigger();
            else
                editFirstMember();
            const std::string label = (adding ? "add " : "edit ") + std::string(c.field) + " " + c.text;
            EXPECT_TRUE(stayedOpen) << label;
            // A new member is a row from the start, with no values yet.
            EXPECT_EQ(during, adding ? before + QStringList{"NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|"
                                                            "NULL|NULL|NULL"}
                                     : before)
                << label;
            ASSERT_EQ(messages.Texts().size(), 1) << label;
            EXPECT_TRUE(messages.Texts().front().startsWith(QStringLiteral("'%1' 필드에 '%2'을(를) 넣을 수 없습니다.")
                                                                 .arg(field, text)))
                << messages.Texts().front().toStdString();
            const QString stored = adding ? rows().last() : rows().first();
            const int column = window->Tables().DataFields().indexOf(field);
            EXPECT_EQ(stored.split(u'|').at(column), QString::fromUtf8(c.stored)) << label;
            EXPECT_TRUE(stored.startsWith(QStringLiteral("'D004'|'귤'|"))) << label;
        }
    }
}

// What a typed text stores, by the type of its field.
TEST(TypedFieldValue, StoresTheTypeOrRefuses)
{
    using Type = DataFieldType;
    const struct {
        Type type;
        const char* text;
        QVariant stored;  // invalid: refused
    } cases[] = {
        {Type::String, " a'b ", QStringLiteral(" a'b ")},
        {Type::String, "", QString()},
        {Type::Memo, "줄\n줄", QStringLiteral("줄\n줄")},
        {Type::Integer, " -12,345 ", qlonglong(-12345)},
        {Type::Integer, "9223372036854775807", qlonglong(9223372036854775807)},
        {Type::Integer, "9223372036854775808", QVariant()},
        {Type::Integer, "1.5", QVariant()},
        {Type::Integer, "  ", QVariant()},
        {Type::Currency, "12,000.50", 12000.5},
        {Type::Float, "-0.125", -0.125},
        {Type::Float, "nan", QVariant()},
        {Type::Float, "1/2", QVariant()},
        {Type::DateTime, "2026.12.2", QStringLiteral("2026-12-02")},
        {Type::DateTime, "2028-02-29 23:59:59", QStringLiteral("2028-02-29 23:59:59")},
        {Type::DateTime, "7:05", QStringLiteral("07:05:00")},
        {Type::DateTime, "2026-02-29", QVariant()},
        {Type::DateTime, "2026-12-02 24:00", QVariant()},
        {Type::DateTime, "02-12-2026", QVariant()},
        {Type::Date, "2026-12-02 10:00", QVariant()},
        {Type::Time, "2026-12-02", QVariant()},
        {Type::Boolean, "예", true},
        {Type::Boolean, "maybe", QVariant()},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto value = TypedFieldValue(QStringLiteral("필드"), c.type, text);
        const bool emptyText = text.trimmed().isEmpty() && !c.stored.isValid();
        if (c.stored.isValid() || emptyText) {
            ASSERT_TRUE(std::holds_alternative<QVariant>(value)) << c.text;
            EXPECT_EQ(std::get<QVariant>(value), c.stored) << c.text;
            EXPECT_EQ(std::get<QVariant>(value).typeId(), c.stored.typeId()) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<RefusedFieldValue>(value)) << c.text;
            EXPECT_TRUE(std::get<RefusedFieldValue>(value).Message.startsWith(
                QStringLiteral("'필드' 필드에 '%1'을(를) 넣을 수 없습니다. ").arg(text)));
        }
    }
}

// A row the database refuses (here: the file was deleted meanwhile) keeps
// the dialog open with everything typed, and says why in Korean.
TEST_F(RecordViewEntry, ARefusedPostKeepsWhatWasTyped)
{
    bool stayedOpen = false;
    QString kept;
    modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
        auto& record = static_cast<TfmAddMember2&>(dialog);
        typeAll(record, {{"상품코드", "E005"}, {"상품명", "사과"}});
        ASSERT_TRUE(QFile::remove(fileName));
        record.btAdd->click();
        stayedOpen = record.isVisible();
        kept = record.findChild<QLineEdit*>(QStringLiteral("상품명"))->text();
    };
    command("AddMemberCmd")->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, QStringLiteral("사과"));
    ASSERT_FALSE(messages.Texts().isEmpty());
    EXPECT_TRUE(messages.Texts().front().startsWith(
        QStringLiteral("'상품.mdb' 파일이 열려 있는 동안 지워졌거나 다른 곳으로 옮겨졌습니다.")))
        << messages.Texts().front().toStdString();
    EXPECT_FALSE(QFile::exists(fileName));
}

// Text typed into a grid cell follows the same rules as the dialog.
TEST_F(RecordViewEntry, GridCellsStoreTheirFieldsType)
{
    window->Tables().AppendMember({{QStringLiteral("상품코드"), QStringLiteral("F006")}});
    MemberGridModel& members = *window->MemberModel();
    const auto cell = [&](const char* field) { return members.index(0, members.ColumnOf(QString::fromUtf8(field))); };
    EXPECT_FALSE(members.setData(cell("입고일"), QStringLiteral("내일")));
    EXPECT_EQ(messages.Texts(), QStringList{"'입고일' 필드에 '내일'을(를) 넣을 수 없습니다. "
                                            "날짜나 날짜와 시간을 입력하십시오. 예) 2026-12-02, 2026-12-02 14:30"});
    EXPECT_TRUE(members.setData(cell("입고일"), QStringLiteral("2026.12.2")));
    EXPECT_TRUE(members.setData(cell("재고수량"), QStringLiteral("1,024")));
    EXPECT_EQ(rows(), QStringList{"'F006'|NULL|NULL|NULL|NULL|NULL|NULL|NULL|1024|NULL|'2026-12-02'|NULL|NULL|NULL"});
}

// A cell edited in place (F2, a text typed or none, Enter) stores exactly
// what it held when nothing was typed, on a host that speaks English: its
// editor opens on the text the grid shows, a yes/no cell offers 예 and
// 아니오, a typed value is stored as its field's type, and a text the field
// cannot hold is refused with the field named, the value kept and the text
// left in the editor.
TEST_F(RecordViewEntry, CellsEditedInPlaceLoseNothing)
{
    const EnglishHost host;
    const QHash<QString, QString> fieldOf = {{"DOUBLE", "중량"},
                                             {"CURRENCY", "단가"},
                                             {"INTEGER", "재고수량"},
                                             {"BOOLEAN", "판매중"},
                                             {"DATETIME", "입고일"}};
    const std::vector<GridCellEdit>& edits = GridCellEdits();
    const auto code = [](std::size_t at) { return QStringLiteral("case %1").arg(at); };
    QStringList inserts;
    for (std::size_t at = 0; at < edits.size(); ++at)
        inserts << QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 상품코드, %1) SELECT 그룹일련번호, '%2', %3 FROM 그룹")
                       .arg(fieldOf.value(QString::fromUtf8(edits[at].type)), code(at), QString::fromUtf8(edits[at].stored));
    execOn(fileName, inserts);
    window->Tables().ReloadMembers({});
    MemberGridModel& members = *window->MemberModel();
    MemberGrid& grid = window->MemberView();
    ASSERT_EQ(members.rowCount(), static_cast<int>(edits.size()));
    for (std::size_t at = 0; at < edits.size(); ++at) {
        const GridCellEdit& c = edits[at];
        const QString field = fieldOf.value(QString::fromUtf8(c.type));
        SCOPED_TRACE(testing::Message() << c.type << ' ' << c.stored << " typed " << (c.typed ? c.typed : "nothing"));
        const int row = static_cast<int>(at);
        ASSERT_EQ(members.index(row, members.ColumnOf(QStringLiteral("상품코드"))).data().toString(), code(at));
        const QModelIndex cell = members.index(row, members.ColumnOf(field));
        messages.Shown.clear();
        QStringList choices;
        const QString shown = ShownCellText(grid, cell);
        EXPECT_EQ(EditCellByKeys(grid, cell, c.typed, &choices), shown);
        const QStringList yesNo = {QStringLiteral("예"), QStringLiteral("아니오")};
        EXPECT_EQ(choices, field == u"판매중" ? yesNo : QStringList());
        EXPECT_EQ(firstColumn(fileName, QStringLiteral("SELECT quote(%1) FROM 구성원 WHERE 상품코드 = '%2'").arg(field, code(at))),
                  QStringList{QString::fromUtf8(c.expected)});
        if (c.refused) {
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts().front().startsWith(
                QStringLiteral("'%1' 필드에 '%2'을(를) 넣을 수 없습니다.").arg(field, QString::fromUtf8(c.typed))))
                << messages.Texts().front().toStdString();
            // The text stays in the cell's editor to be corrected; Escape
            // gives it up.
            const auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed));
            QTest::keyClick(grid.indexWidget(cell), Qt::Key_Escape);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(ShownCellText(grid, cell), shown);
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
        }
        EXPECT_EQ(grid.indexWidget(cell), nullptr) << "the editor closed";
    }
}

}  // namespace
