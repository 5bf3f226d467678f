#include "app/catalogue_table_editor.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_editor.h"

#include "catalogue_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QSqlQuery>
#include <QTableView>

#include <memory>

namespace {

QTableView* Grid(const QDialog& editor)
{
    return editor.findChild<QTableView*>("DBGrid1");
}

// The names the grid shows, as the user reads them.
QStringList Names(const QDialog& editor)
{
    const QTableView* grid = Grid(editor);
    const int column = grid->currentIndex().isValid() ? grid->currentIndex().column() : -1;
    QStringList names;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        names << grid->model()->index(row, column).data().toString();
    return names;
}

// The user types a name into the current row.
void Type(QDialog& editor, const QString& name)
{
    QTableView* grid = Grid(editor);
    ASSERT_TRUE(grid->currentIndex().isValid());
    grid->model()->setData(grid->currentIndex(), name);
}

class CatalogueTableEditorTest : public testing::Test {
protected:
    void SetUp() override { catalogue.OpenShipped(); }
    int Count(const QString& statement, const QVariant& key = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(TestCatalogue::Connection));
        query.prepare(statement);
        if (key.isValid())
            query.addBindValue(key);
        EXPECT_TRUE(query.exec() && query.next());
        return query.value(0).toInt();
    }
    std::unique_ptr<TfmModifyCatalogueTable> Open(const CatalogueTableSpec& spec, const QVariant& parent,
                                                  const QString& current = {})
    {
        return std::make_unique<TfmModifyCatalogueTable>(spec, TestCatalogue::Connection, parent, current);
    }

    TestCatalogue catalogue;
    ScriptedMessages messages;
    ScriptedModals modals;
};

TEST_F(CatalogueTableEditorTest, DeleteAsksAndNoKeepsTheRow)
{
    const struct {
        const CatalogueTableSpec& spec;
        QVariant parent;
        QString current;
        QString question;
    } cases[] = {
        {MakerTableSpec(), {}, "Kestrin", "정말 'Kestrin' 항목과 해당 항목의 모든 관련 자료를 삭제하시겠습니까?"},
        {TypeTableSpec(), 1, "명함", "정말 '명함' 항목과 해당 항목의 모든 관련 자료를 삭제하시겠습니까?"},
        {ProductTableSpec(), 1, "KS-24", "정말 'KS-24' 항목을 삭제하시겠습니까?"},
    };
    for (const auto& [spec, parent, current, question] : cases) {
        messages.Shown.clear();
        messages.Answers = {MessageAnswer::No};
        auto editor = Open(spec, parent, current);
        EXPECT_EQ(editor->windowTitle(), spec.Caption);
        EXPECT_EQ(editor->CurrentName(), current);
        const QStringList before = Names(*editor);
        editor->DeleteRow();
        EXPECT_EQ(messages.Texts(), QStringList{question});
        EXPECT_EQ(Names(*editor), before);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(spec.Table)) > 0, true);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA130 WHERE LABL_NAME = 'KS-24'"), 1);
}

TEST_F(CatalogueTableEditorTest, DeletingAManufacturerTakesItsTypesAndProducts)
{
    catalogue.Exec("INSERT INTO TA110 (COMP_NOXX, COMP_NAME, SORT_ORDR) VALUES (2, 'Other', 2)");
    catalogue.Exec("INSERT INTO TA120 (TYPE_NOXX, COMP_NOXX, TYPE_NAME) VALUES (20, 2, 'T')");
    catalogue.Exec("INSERT INTO TA130 (TYPE_NOXX, LABL_NAME, SHET_CODE, SHET_WIDT, SHET_HIGT, LABL_ROWS, LABL_COLS) "
                   "VALUES (20, 'O-1', 'A4', 210, 297, 1, 1)");
    const int otherProducts = Count("SELECT COUNT(*) FROM TA130 WHERE TYPE_NOXX <> 20");

    messages.Answers = {MessageAnswer::Yes};
    auto editor = Open(MakerTableSpec(), {}, "Other");
    editor->DeleteRow();
    EXPECT_EQ(Names(*editor), QStringList{"Kestrin"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA120 WHERE COMP_NOXX = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA130 WHERE TYPE_NOXX = 20"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA130"), otherProducts);

    messages.Answers = {MessageAnswer::Yes};
    auto types = Open(TypeTableSpec(), 1, "명함");
    types->DeleteRow();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA120 WHERE TYPE_NOXX = 4"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA130 WHERE TYPE_NOXX = 4"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA130 WHERE TYPE_NOXX = 1"), 7);
}

TEST_F(CatalogueTableEditorTest, NewRowsTakeTheirParentAndAProductIsAWholeSheet)
{
    auto types = Open(TypeTableSpec(), 1);
    types->AppendRow();
    Type(*types, "새 유형");
    EXPECT_TRUE(types->Post());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA120 WHERE TYPE_NAME = '새 유형' AND COMP_NOXX = 1"), 1);
    EXPECT_EQ(types->CurrentName(), "새 유형");

    auto products = Open(ProductTableSpec(), 3);
    products->AppendRow();
    Type(*products, "NEW-1");
    products->accept();
    QSqlQuery row(QSqlDatabase::database(TestCatalogue::Connection));
    ASSERT_TRUE(row.exec("SELECT * FROM TA130 WHERE LABL_NAME = 'NEW-1'") && row.next());
    const QVariantMap expected{{"TYPE_NOXX", 3},       {"SHET_CODE", "A4"},   {"SHET_WIDT", 210.0},
                               {"SHET_HIGT", 297.0},   {"LABL_ROWS", 1},      {"LABL_COLS", 1},
                               {"LABL_WIDT", 210.0},   {"LABL_HIGT", 297.0},  {"LABL_NUMS", 1},
                               {"SHET_COLR", 0xFFFFFF}, {"LABL_COLR", 0xFFFFFF}, {"HOLE_TYPE", 0},
                               {"SYNC_CODE", "0000000000"}, {"MAGN_LEFT", 0.0}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(row.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
}

// The selection dialog's lists follow the sort-order column: rows added in
// the editors come after the level's existing ones, in the order added.
TEST_F(CatalogueTableEditorTest, AddedRowsComeLastInTheSelectionLists)
{
    const auto add = [this](const CatalogueTableSpec& spec, const QVariant& parent, const QStringList& names) {
        auto editor = Open(spec, parent);
        for (const QString& name : names) {
            editor->AppendRow();
            Type(*editor, name);
        }
        editor->accept();
    };
    add(MakerTableSpec(), {}, {"Zeta", "Alpha"});
    add(TypeTableSpec(), 1, {"가 유형", "하 유형"});
    add(ProductTableSpec(), 1, {"KS-99", "KS-00"});

    TfmSelectSheet selection(TestCatalogue::Connection, catalogue.BaseFolder());
    const auto rows = [&](const char* list) {
        const auto* view = selection.findChild<QAbstractItemView*>(QString::fromLatin1(list));
        QStringList shown;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            shown << view->model()->index(row, 0).data().toString();
        return shown;
    };
    const auto* makers = selection.findChild<QComboBox*>("DBLComp");
    QStringList makerNames;
    for (int i = 0; i < makers->count(); ++i)
        makerNames << makers->itemText(i);
    EXPECT_EQ(makerNames, (QStringList{"Kestrin", "Zeta", "Alpha"}));
    EXPECT_EQ(rows("dgTypeName"),
              (QStringList{"주소 라벨", "원형 라벨", "CD/DVD 라벨", "명함", "LETTER 라벨", "가 유형", "하 유형"}));
    EXPECT_EQ(rows("dgLablName"),
              (QStringList{"KS-21", "KS-24", "KS-14", "KS-16", "KS-40", "KS-65", "KS-01", "KS-99", "KS-00"}));
}

TEST_F(CatalogueTableEditorTest, RefusedAndEmptyNamesAreNotStored)
{
    auto makers = Open(MakerTableSpec(), {});
    makers->AppendRow();
    Type(*makers, "Kestrin");
    EXPECT_FALSE(makers->Post());
    EXPECT_EQ(messages.Texts(), QStringList{"'Kestrin' 항목이 이미 있습니다. 다른 이름을 입력하십시오."});
    EXPECT_EQ(Names(*makers), (QStringList{"Kestrin", "Kestrin"})) << "the refused row stays as typed";

    makers->AppendRow();
    makers->accept();
    EXPECT_EQ(messages.Shown.size(), 2u) << "closing refuses it again";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA110"), 1);

    // No manufacturer: nothing to list and no parent for a new type.
    auto orphan = Open(TypeTableSpec(), {});
    EXPECT_EQ(Grid(*orphan)->model()->rowCount(), 0);
    orphan->AppendRow();
    EXPECT_EQ(Grid(*orphan)->model()->rowCount(), 0);
}

TEST_F(CatalogueTableEditorTest, RenamingTheCurrentManufacturerShowsInTheSelectionDialog)
{
    catalogue.Exec("INSERT INTO TA110 (COMP_NOXX, COMP_NAME, SORT_ORDR) VALUES (2, 'Other', 2)");
    TfmSelectSheet selection(TestCatalogue::Connection, catalogue.BaseFolder());
    TfmModifySheet editor(selection, ruMM);
    auto* makers = selection.findChild<QComboBox*>("DBLComp");
    ASSERT_EQ(makers->currentText(), "Kestrin");
    const int row = makers->currentIndex();
    modals.Scripts["fmModifyTA110"] = [](QDialog& dialog) {
        Type(dialog, "Kestrin Korea");
        dialog.accept();
    };
    editor.ModifyLevel(MakerTableSpec());
    EXPECT_EQ(makers->currentText(), "Kestrin Korea");
    EXPECT_EQ(makers->currentIndex(), row);
    EXPECT_EQ(editor.findChild<QComboBox*>("dblCompName")->currentText(), "Kestrin Korea");
}

// Esc on each level's grid: QuillNotes's editors close with the cancel
// result, QuillMark's stay open.
TEST_F(CatalogueTableEditorTest, EscClosesTheGridEditorsOnlyWhereCloseIsCancel)
{
    TfmSelectSheet selection(TestCatalogue::Connection, catalogue.BaseFolder());
    for (const bool closeOnEsc : {false, true}) {
        TfmModifySheet editor(selection, ruMM);
        editor.GridEditorsCloseOnEsc = closeOnEsc;
        for (const CatalogueTableSpec* spec : {&MakerTableSpec(), &TypeTableSpec(), &ProductTableSpec()}) {
            SCOPED_TRACE(spec->ObjectName.toStdString() + (closeOnEsc ? " QuillNotes" : " QuillMark"));
            bool open = false;
            int result = -1;
            modals.Scripts[spec->ObjectName] = [&](QDialog& dialog) {
                dialog.setResult(-1);
                QTest::keyClick(Grid(dialog), Qt::Key_Escape);
                open = dialog.isVisible();
                result = dialog.result();
            };
            editor.ModifyLevel(*spec);
            EXPECT_EQ(open, !closeOnEsc);
            EXPECT_EQ(result, closeOnEsc ? int(QDialog::Rejected) : -1);
        }
    }
}

}  // namespace
