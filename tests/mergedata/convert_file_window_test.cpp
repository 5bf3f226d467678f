// The mapping window of an import: the tables it offers, the map it builds
// from the source columns, and the edits it accepts or refuses.

#include "tests/qt_printers.h"
#include "tests/support/english_host.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/shown_cell_text.h"

#include "mergedata/convert_file_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// One table of four columns and one row. The third column's name gets an underscore in the map and
// starts unticked, unlike the others.
ConversionTable addressTable()
{
    return {{{QStringLiteral("이름"), DataFieldType::String, 20},
             {QStringLiteral("주소"), DataFieldType::String, 255},
             {QStringLiteral("선택"), DataFieldType::Boolean},
             {QStringLiteral("나이"), DataFieldType::Float}},
            {{QStringLiteral("홍길동"), QStringLiteral("서울"), true, 31.0}}};
}

// Each test builds the window over an in-memory source holding one table keyed `list#csv`.
class MappingWindow : public testing::Test {
protected:
    void SetUp() override
    {
        source = MemoryConversionSource({{QStringLiteral("list#csv"), addressTable()}});
        window = std::make_unique<TfmConvertFile>(*source, QStringLiteral("/data/list.csv"));
        // Shown so `isVisible` checks on child widgets report real visibility.
        window->show();
    }

    // Edits the entry's name the way a user does, then applies it.
    void rename(int row, const QString& name)
    {
        // `setText` does not emit `textEdited`, so the signal is emitted by hand; it is what
        // enables apply before the click.
        window->lbFieldList->setCurrentRow(row);
        window->edFieldName->setText(name);
        emit window->edFieldName->textEdited(name);
        window->btApply->click();
    }

    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < window->lbFieldList->count(); ++i)
            texts << window->lbFieldList->item(i)->text();
        return texts;
    }

    // Captures the message boxes the window would show; tests read `Shown` instead of waiting on a
    // dialog.
    ScriptedMessages messages;
    std::unique_ptr<ConversionSource> source;
    // Declared after `source`, so the window is destroyed first; it is built over `*source`.
    std::unique_ptr<TfmConvertFile> window;
};

TEST_F(MappingWindow, BuildsTheMapFromTheSourceColumns)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("변환 테이블 설정"));
    // The combo shows the name without its `#csv` suffix, while `SourceTableName` keeps the full
    // key.
    EXPECT_EQ(window->cbTable->currentText(), QStringLiteral("list"));
    EXPECT_EQ(window->SourceTableName(), QStringLiteral("list#csv"));
    EXPECT_EQ(entries(), QStringList({"이름", "주소", "선택_", "나이"}));
    struct Expected {
        QString target;
        QString sqlType;
        int size;
        bool selected;
    };
    // String columns become VARCHAR and keep their size (20, 255); Boolean becomes LOGICAL and
    // Float becomes DOUBLE, both with size 0.
    const Expected expected[] = {{QStringLiteral("이름"), QStringLiteral("VARCHAR"), 20, true},
                                 {QStringLiteral("주소"), QStringLiteral("VARCHAR"), 255, true},
                                 {QStringLiteral("선택_"), QStringLiteral("LOGICAL"), 0, false},
                                 {QStringLiteral("나이"), QStringLiteral("DOUBLE"), 0, true}};
    ASSERT_EQ(window->FieldMap.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const TmcFieldInfo& field = window->FieldMap[i];
        EXPECT_EQ(field.TargetName, expected[i].target) << i;
        EXPECT_EQ(field.SqlType, expected[i].sqlType) << i;
        EXPECT_EQ(field.Size, expected[i].size) << i;
        EXPECT_EQ(field.Selected, expected[i].selected) << i;
        EXPECT_EQ(window->lbFieldList->item(i)->checkState() == Qt::Checked, expected[i].selected) << i;
        // A grid column is hidden exactly when its entry is unticked.
        EXPECT_EQ(window->dgFrom->isColumnHidden(i), !expected[i].selected) << i;
    }
    const int character = window->dgFrom->fontMetrics().averageCharWidth();
    // The 255-wide address column is capped at 40 average characters.
    EXPECT_EQ(window->dgFrom->columnWidth(1), 40 * character) << "a wide address column";
    // With no entry current, the name editor is disabled and apply is hidden.
    EXPECT_FALSE(window->edFieldName->isEnabled());
    EXPECT_FALSE(window->btApply->isVisible());

    // Ticking the reserved column takes it in under its new name.
    window->lbFieldList->item(2)->setCheckState(Qt::Checked);
    // Ticking updates `FieldMap` and the grid at once, with no apply.
    EXPECT_TRUE(window->FieldMap[2].Selected);
    EXPECT_FALSE(window->dgFrom->isColumnHidden(2));
    window->lbFieldList->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(window->FieldMap[0].Selected);
    EXPECT_TRUE(window->dgFrom->isColumnHidden(0));
}

TEST_F(MappingWindow, RenamesAreCheckedAgainstTheOtherAndReservedNames)
{
    struct Case {
        int row;
        QString name;
        QString kept;
        QStringList shown;
    };
    // In order: a name another entry holds, including the underscored reserved one; a reserved
    // name; a bracketed name, left as the plain name with no message; and a free name, which is
    // accepted. All run on one window, so the accepted rename comes last.
    const Case cases[] = {
        {1, QStringLiteral("이름"), QStringLiteral("주소"),
         {QStringLiteral("같은 이름의 필드가 존재합니다. 다른 이름으로 변경하세요")}},
        {1, QStringLiteral("선택_"), QStringLiteral("주소"),
         {QStringLiteral("같은 이름의 필드가 존재합니다. 다른 이름으로 변경하세요")}},
        {3, QStringLiteral("그룹일련번호"), QStringLiteral("나이"),
         {QStringLiteral("시스템에 예약되어 있는 필드명입니다. 다른 이름으로 변경하세요.")}},
        {3, QStringLiteral("[나이]"), QStringLiteral("나이"), {}},
        {1, QStringLiteral("집주소"), QStringLiteral("집주소"), {}},
    };
    for (const Case& c : cases) {
        // Cleared so each case sees only its own messages.
        messages.Shown.clear();
        rename(c.row, c.name);
        EXPECT_EQ(messages.Texts(), c.shown) << c.name.toStdString();
        EXPECT_EQ(window->edFieldName->text(), c.kept) << c.name.toStdString();
        EXPECT_EQ(window->FieldMap[c.row].TargetName, c.kept) << c.name.toStdString();
        EXPECT_EQ(window->lbFieldList->item(c.row)->text(), c.kept) << c.name.toStdString();
        EXPECT_EQ(window->dgFrom->model()->headerData(c.row, Qt::Horizontal).toString(), c.kept);
        // Only the target name changes; `Name` keeps the source column it reads from.
        EXPECT_EQ(window->FieldMap[c.row].Name, addressTable().Columns[c.row].Name) << "the source column stays";
        // After any attempt, accepted or refused, apply is disabled until the next edit.
        EXPECT_FALSE(window->btApply->isEnabled());
    }
}

TEST_F(MappingWindow, TypeAndSizeAreTakenFromTheEditors)
{
    // Row 0 is a string column, so the size editor is enabled and starts at its size, 20. A
    // changed value enables apply.
    window->lbFieldList->setCurrentRow(0);
    EXPECT_TRUE(window->seFieldSize->isEnabled());
    EXPECT_EQ(window->seFieldSize->value(), 20);
    window->seFieldSize->setValue(40);
    EXPECT_TRUE(window->btApply->isEnabled());
    window->btApply->click();
    EXPECT_EQ(window->FieldMap[0].Size, 40);

    window->lbFieldList->setCurrentRow(3);
    // Row 3 is a Float column, so its size cannot be edited.
    EXPECT_FALSE(window->seFieldSize->isEnabled());
    window->cbFieldType->setCurrentIndex(1);
    // `setCurrentIndex` does not emit `activated`, which only user choice emits, so it is emitted
    // here as a user pick would.
    emit window->cbFieldType->activated(1);
    window->btApply->click();
    EXPECT_EQ(window->FieldMap[3].SqlType, QStringLiteral("LONG"));
    // The type at index 1 maps to LONG, and its size stays 0.
    EXPECT_EQ(window->FieldMap[3].Size, 0);
}

// A Paradox table's dates and large numbers show as Korean dates and whole
// numbers, on a host that speaks English.
TEST(MappingWindowGrid, ShowsKoreanDatesAndWholeNumbers)
{
    // Held for the whole test, so the grid's texts are checked under an English host.
    const EnglishHost host;
    const ConversionTable people{{{QStringLiteral("Joined"), DataFieldType::Date},
                                  {QStringLiteral("Amount"), DataFieldType::Float},
                                  {QStringLiteral("Stamp"), DataFieldType::DateTime}},
                                 {{QDate(2026, 12, 15).startOfDay(), 1000000.0,
                                   QDateTime(QDate(2026, 12, 15), QTime(14, 30))}}};
    const auto source = MemoryConversionSource({{QStringLiteral("people"), people}});
    TfmConvertFile window(*source, QStringLiteral("/data/people.db"));
    window.show();
    const QAbstractItemModel& shown = *window.dgFrom->model();
    EXPECT_EQ(ShownCellText(*window.dgFrom, shown.index(0, 0)), QStringLiteral("2026-12-15"));
    // A million is shown as plain digits, with no exponent and no group separators.
    EXPECT_EQ(ShownCellText(*window.dgFrom, shown.index(0, 1)), QStringLiteral("1000000"));
    EXPECT_EQ(ShownCellText(*window.dgFrom, shown.index(0, 2)), QStringLiteral("2026-12-15 14:30:00"));
}

}  // namespace
