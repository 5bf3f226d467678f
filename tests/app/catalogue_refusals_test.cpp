// A name the catalogue refuses in its grid editors, with the real boxes and
// keys: the refusal is told in Korean, the refused row stays as typed and
// current for the user to correct, the rows typed before it are kept, and
// the retype that follows corrects that row instead of renaming another.

#include "app/catalogue_table_editor.h"

#include "catalogue_fixture.h"
#include "tests/support/user_at_boxes.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

#include <memory>

namespace {

QStringList storedRows(const QString& statement)
{
    QStringList rows;
    QSqlQuery query(QSqlDatabase::database(TestCatalogue::Connection));
    EXPECT_TRUE(query.exec(statement));
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

TEST(CatalogueRefusals, TheRefusedRowStaysAsTypedAndTheRetypeCorrectsIt)
{
    // How the name that exists is typed: into a new row (after a valid new
    // row confirmed by Enter, or left by a click on 등록), or over the
    // name of a maker "Other" (2).
    enum class Road { New, AfterEntered, AfterLeft, Rename };
    struct Case {
        const char* name;
        const CatalogueTableSpec& spec;
        QVariant parent;
        Road road;
        const char* refused;
        BoxAnswer answer;
        const char* retyped;
        QString statement;  // the level's names in key order
        QStringList stored;
    };
    const QString makers = QStringLiteral("SELECT COMP_NOXX || '|' || COMP_NAME FROM TA110 ORDER BY COMP_NOXX");
    const QString makerTypes = QStringLiteral("SELECT TYPE_NAME FROM TA120 WHERE COMP_NOXX = 1 ORDER BY TYPE_NOXX");
    const QStringList types{"주소 라벨", "원형 라벨", "CD/DVD 라벨", "명함", "LETTER 라벨", "새유형", "새유형2"};
    const Case cases[] = {
        {"new maker, Return", MakerTableSpec(), {}, Road::New, "Kestrin", AnswerByKey(Qt::Key_Return), "Acme",
         makers, {"1|Kestrin", "2|Acme"}},
        {"new maker, mouse", MakerTableSpec(), {}, Road::New, "Kestrin", AnswerByMouse(QMessageBox::Ok), "Acme",
         makers, {"1|Kestrin", "2|Acme"}},
        {"renamed maker, Return", MakerTableSpec(), {}, Road::Rename, "Kestrin", AnswerByKey(Qt::Key_Return),
         "Acme", makers, {"1|Kestrin", "2|Acme"}},
        {"type after an entered one, mouse", TypeTableSpec(), 1, Road::AfterEntered, "주소 라벨",
         AnswerByMouse(QMessageBox::Ok), "새유형2", makerTypes, types},
        {"type after one left by 등록, Return", TypeTableSpec(), 1, Road::AfterLeft, "주소 라벨",
         AnswerByKey(Qt::Key_Return), "새유형2", makerTypes, types},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCatalogue catalogue;
        catalogue.OpenShipped();
        if (c.road == Road::Rename)
            catalogue.Exec("INSERT INTO TA110 (COMP_NOXX, COMP_NAME, SORT_ORDR) VALUES (2, 'Other', 2)");
        TfmModifyCatalogueTable editor(c.spec, TestCatalogue::Connection, c.parent, QStringLiteral("Other"));
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        auto* append = editor.findChild<QPushButton*>(QStringLiteral("btAppend"));
        auto* grid = editor.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        grid->setFocus();

        UserAtBoxes user({c.answer});
        const QString refused = QString::fromUtf8(c.refused);
        if (c.road == Road::Rename) {
            Retype(refused);
        } else {
            if (c.road != Road::New) {
                QTest::mouseClick(append, Qt::LeftButton);
                TypeText(QStringLiteral("새유형"));
                if (c.road == Road::AfterEntered)
                    PressKey(Qt::Key_Return);
            }
            QTest::mouseClick(append, Qt::LeftButton);
            TypeText(refused);
            PressKey(Qt::Key_Return);
        }
        EXPECT_EQ(user.Texts,
                  QStringList{QStringLiteral("'%1' 항목이 이미 있습니다. 다른 이름을 입력하십시오.").arg(refused)});
        EXPECT_EQ(editor.CurrentName(), refused) << "the refused row, as typed";
        EXPECT_EQ(grid->model()->rowCount(), c.stored.size());

        EXPECT_EQ(KeysGoTo(editor), grid);
        Retype(QString::fromUtf8(c.retyped));
        EXPECT_EQ(user.Texts.size(), 1) << "no other box";
        EXPECT_EQ(storedRows(c.statement), c.stored);
        EXPECT_EQ(editor.CurrentName(), QString::fromUtf8(c.retyped));
        editor.accept();
        EXPECT_EQ(storedRows(c.statement), c.stored);
    }
}

}  // namespace
