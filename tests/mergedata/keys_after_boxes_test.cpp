// What the keys do after a box of the data windows closed: a refused cell
// value or a question about another copy's change, answered by key or by
// mouse, leaves the keys in the grid, never in a box of the window whose
// value would change data (the sending type, rewriting the whole group) or
// the window (the fixed columns). A refused text stays in its cell's editor
// for the user to correct. The boxes and keys are real.

#include "tests/mergedata/data_module_fixture.h"
#include "tests/mergedata/fake_data_window_host.h"
#include "tests/support/user_at_boxes.h"

#include "mergedata/input_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// 가족 (group 1: 김영희, 김철수, 이민호, 박지은) of the full address book,
// sent to their homes, with two fields the book lacks: a currency field and
// a text field after it, where Enter in the first goes on to.
class KeysAfterABox : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
    }
    void TearDown() override
    {
        window.reset();
        DataModuleTest::TearDown();
    }

    void open(const char* kind, const QStringList& more = {})
    {
        window.reset();
        module->CloseDataConnection(TfmDM::connData1);
        fileName = path(QStringLiteral("주소록.mdb"));
        QFile::remove(fileName);
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/full_address_book.mdb"), fileName));
        ASSERT_TRUE(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner));
        execOn(fileName, {QStringLiteral("ALTER TABLE 구성원 ADD COLUMN 회비 CURRENCY"),
                          QStringLiteral("ALTER TABLE 구성원 ADD COLUMN 비고 VARCHAR(20)"),
                          QStringLiteral("UPDATE 구성원 SET 회비 = 1000, 발송구분 = '집', 발송이름 = 이름, "
                                         "발송우편번호 = 집우편번호, 발송주소 = 집주소 WHERE 그룹일련번호 = 1")});
        execOn(fileName, more);
        module->Link.DataFileName = fileName;
        module->Link.DataKind = QString::fromLatin1(kind);
        ASSERT_TRUE(module->OpenDataConnection(TfmDM::connData1, fileName));
        window = std::make_unique<TfmInputData>(*module, host);
        window->GroupNo = 1;
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QStringList stored(const char* expression) const
    {
        return firstColumn(fileName, QStringLiteral("SELECT %1 FROM 구성원 WHERE 그룹일련번호 = 1 ORDER BY 구성원일련번호")
                                         .arg(QString::fromUtf8(expression)));
    }

    // Every data field of the group's members as stored, one line each.
    QStringList members() const
    {
        QStringList quoted;
        for (const QString& field : window->Tables().DataFields())
            quoted << QStringLiteral("quote(%1)").arg(field);
        return stored(quoted.join(QStringLiteral(" || '|' || ")).toUtf8().constData());
    }

    QString fileName;
    FakeDataWindowHost host;
    std::unique_ptr<TfmInputData> window;
};

TEST_F(KeysAfterABox, GoBackToTheGridCell)
{
    const char* sending = "발송구분 || '|' || 발송이름 || '|' || ifnull(발송회사, '-') || '|' || 발송주소";
    const QString refusal = QStringLiteral("'회비' 필드에 '2500원'을(를) 넣을 수 없습니다. 숫자를 입력하십시오.");
    const QString question = QStringLiteral("회비: 지금 저장된 값");
    struct Case {
        const char* name;
        const char* kind;
        const char* typed;  // into 김영희's 회비
        bool changedElsewhere;  // another copy stored 7000 there first
        BoxAnswer answer;
        const char* retyped;
        const char* fee;  // 김영희's 회비 afterwards
        const char* note;  // 김영희's 비고 afterwards
    };
    const BoxAnswer returnKey = AnswerByKey(Qt::Key_Return);
    const Case cases[] = {
        {"address book, refused, Return", "DM_ADDRESS", "2500원", false, returnKey, "2500", "2500", "-"},
        {"address book, refused, mouse", "DM_ADDRESS", "2500원", false, AnswerByMouse(QMessageBox::Ok), "2500", "2500",
         "-"},
        {"address book, asked, Return (yes)", "DM_ADDRESS", "3000", true, returnKey, "회사", "3000", "회사"},
        {"address book, asked, mouse no", "DM_ADDRESS", "3000", true, AnswerByMouse(QMessageBox::No), "회사", "7000",
         "회사"},
        {"record book, refused, Return", "DM_DATA", "2500원", false, returnKey, "3", "3", "-"},
        {"record book, refused, mouse", "DM_DATA", "2500원", false, AnswerByMouse(QMessageBox::Ok), "3", "3", "-"},
        {"record book, asked, Escape (no)", "DM_DATA", "3000", true, AnswerByKey(Qt::Key_Escape), "3", "7000", "3"},
        {"record book, asked, mouse yes", "DM_DATA", "3000", true, AnswerByMouse(QMessageBox::Yes), "3", "3000", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        const QStringList sent = stored(sending);
        MemberGrid& grid = window->MemberView();
        const MemberGridModel& members = *window->MemberModel();
        grid.setFocus();
        grid.setCurrentIndex(members.index(0, members.ColumnOf(QStringLiteral("회비"))));
        if (c.changedElsewhere)
            execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 회비 = 7000 WHERE 구성원일련번호 = 1")});

        UserAtBoxes user({c.answer});
        Retype(QString::fromUtf8(c.typed));
        ASSERT_EQ(user.Texts.size(), 1);
        if (c.changedElsewhere) {
            EXPECT_TRUE(user.Texts.front().contains(question)) << user.Texts.front().toStdString();
        } else {
            EXPECT_EQ(user.Texts.front(), refusal);
        }

        // The keys are back in the grid: in the refused cell's editor,
        // which holds the text as typed, or on the cell after the one
        // typed in.
        QWidget* keys = KeysGoTo(*window);
        if (c.changedElsewhere) {
            EXPECT_EQ(keys, &grid);
        } else {
            auto* editor = qobject_cast<QLineEdit*>(keys);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(grid.isAncestorOf(editor));
            EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(grid.currentIndex(), members.index(0, members.ColumnOf(QStringLiteral("회비"))));
        }
        Retype(QString::fromUtf8(c.retyped));
        EXPECT_EQ(user.Texts.size(), 1) << "no other box";
        EXPECT_EQ(stored("회비").value(0), QString::fromUtf8(c.fee));
        EXPECT_EQ(stored("ifnull(비고, '-')"), (QStringList{QString::fromUtf8(c.note), "-", "-", "-"}));
        EXPECT_EQ(stored(sending), sent) << "the group's sending fields";
        EXPECT_EQ(window->cmbSync->currentText(), QStringLiteral("집"));
        EXPECT_EQ(window->seFixedCols->value(), 1);
        EXPECT_EQ(grid.FixedColumns(), 1);
    }
}

// A text its cell refused, by its type or as a value a unique index holds
// already, in a column that scrolls or a fixed one, stays in the cell's
// editor however the user tries to leave it: Enter again, Tab, Shift+Tab,
// a click on another row, on its selection mark or on another cell of the
// row. Each try says why again; the next keys correct the text, which goes
// into its own cell, and nothing else of the group changes.
TEST_F(KeysAfterABox, ARefusedTextStaysInItsEditorHoweverTheCellIsLeft)
{
    struct Refusal {
        const char* name;
        const char* field;
        const char* typed;
        const char* corrected;
        const char* stored;  // quote() of the corrected value
        int fixedColumns;
    };
    const Refusal refusals[] = {
        {"its type", "회비", "x1", "9", "9", 1},
        {"a unique index", "비고", "A-1", "A-2", "'A-2'", 1},
        {"a unique index, fixed", "휴대폰", "010-2222-3333", "010-2222-3334", "'010-2222-3334'", 3},
    };
    enum class Leave { Return, Tab, Backtab, OtherRow, OtherMark, OtherCell };
    const std::pair<const char*, Leave> leaves[] = {
        {"Return", Leave::Return},   {"Tab", Leave::Tab},         {"Shift+Tab", Leave::Backtab},
        {"another row", Leave::OtherRow}, {"another mark", Leave::OtherMark}, {"another cell", Leave::OtherCell},
    };
    for (const char* kind : {"DM_ADDRESS", "DM_DATA"}) {
        for (const Refusal& refusal : refusals) {
            for (const auto& [leaveName, leave] : leaves) {
                SCOPED_TRACE(testing::Message() << kind << ", " << refusal.name << ", " << leaveName);
                open(kind, {QStringLiteral("CREATE UNIQUE INDEX 비고하나 ON 구성원 (비고)"),
                            QStringLiteral("CREATE UNIQUE INDEX 휴대폰하나 ON 구성원 (휴대폰)"),
                            QStringLiteral("UPDATE 구성원 SET 비고 = 'A-1' WHERE 구성원일련번호 = 2")});
                QStringList expected = members();
                window->seFixedCols->setValue(refusal.fixedColumns);
                MemberGrid& grid = window->MemberView();
                const MemberGridModel& model = *window->MemberModel();
                const QString field = QString::fromUtf8(refusal.field);
                const QModelIndex cell = model.index(0, model.ColumnOf(field));
                grid.setFocus();
                grid.setCurrentIndex(cell);

                UserAtBoxes user({});
                PressKey(Qt::Key_F2);
                PressKey(Qt::Key_A, Qt::ControlModifier);
                TypeText(QString::fromUtf8(refusal.typed));
                PressKey(Qt::Key_Return);
                ASSERT_EQ(user.Texts.size(), 1);
                ASSERT_NE(KeysGoTo(*window), nullptr);

                const auto clickOn = [&](QAbstractItemView& view, const QModelIndex& index) {
                    const QRect shown = view.visualRect(index).intersected(view.viewport()->rect());
                    ASSERT_FALSE(shown.isEmpty());
                    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
                };
                switch (leave) {
                case Leave::Return:
                    PressKey(Qt::Key_Return);
                    break;
                case Leave::Tab:
                    PressKey(Qt::Key_Tab);
                    break;
                case Leave::Backtab:
                    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
                    break;
                case Leave::OtherRow:
                    clickOn(grid, model.index(2, cell.column()));
                    break;
                case Leave::OtherMark:
                    clickOn(*grid.FrozenView(), model.index(2, 0));
                    break;
                case Leave::OtherCell:
                    clickOn(grid, model.index(0, cell.column() - 1));
                    break;
                }
                QApplication::processEvents();
                EXPECT_EQ(user.Texts.size(), 2) << "said again";
                EXPECT_EQ(user.Texts.value(1), user.Texts.front());

                auto* editor = qobject_cast<QLineEdit*>(KeysGoTo(*window));
                ASSERT_NE(editor, nullptr) << "the keys are in the refused cell's editor";
                QTableView& shown = refusal.fixedColumns > 1 ? *grid.FrozenView() : grid;
                EXPECT_EQ(shown.indexWidget(cell), editor);
                EXPECT_EQ(editor->text(), QString::fromUtf8(refusal.typed));
                EXPECT_EQ(grid.currentIndex(), cell);
                EXPECT_EQ(members(), expected) << "nothing stored yet";

                TypeText(QString::fromUtf8(refusal.corrected));
                PressKey(Qt::Key_Return);
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(user.Texts.size(), 2) << "no other box";
                const int at = static_cast<int>(window->Tables().DataFields().indexOf(field));
                QStringList first = expected.front().split(u'|');
                first[at] = QString::fromUtf8(refusal.stored);
                expected.front() = first.join(u'|');
                EXPECT_EQ(members(), expected);
                EXPECT_EQ(shown.indexWidget(cell), nullptr) << "the editor closed";
            }
        }
    }
}

}  // namespace
