// The merge field: following the canvas's data source, its record and its
// property dialog, and a run by data records giving each record its label.

#include "tests/designer/label_run.h"
#include "tests/drawing/byte_measurer.h"

#include "designer/mc_designer.h"
#include "designer/record_cursor.h"
#include "designer/record_mapping.h"
#include "drawing/field_data_link.h"
#include "drawing/mc_data.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"
#include "platform/dataset.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class MergeFieldTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The data set is put into the source before the source goes to the designer; fields made
        // later by addField read their values through this source.
        source.SetDataSet(&members);
        designer.SetDataSource(&source);

        UseTwoByEightSheet(designer);
    }
    void TearDown() override
    {
        // The property dialog is static on TMCData. A test installs lambdas that capture its
        // locals by reference, so leaving one installed would let a later test call into variables
        // that no longer exist.
        TMCData::SetPropertyDialog({});
        designer.DeleteAllObjects();
    }

    TMCData& addField(const QString& name)
    {
        // The dynamic_cast on a reference throws std::bad_cast if CreateObject(otData) ever makes
        // something other than a TMCData. The field starts unbound until SetDataField names a
        // column.
        auto& field = dynamic_cast<TMCData&>(designer.AttachObject(designer.CreateObject(otData)));
        field.SetDataField(name);
        return field;
    }

    // Three rows whose order the tests rely on: the first record is 홍길동/서울, the second 이영희/부산, the
    // third 박철수/대구.
    MemoryMemberTable table{QStringLiteral("merge-field-test"), QStringLiteral("이름 VARCHAR(30), 주소 TEXT"),
                            QStringLiteral("('홍길동', '서울'), ('이영희', '부산'), ('박철수', '대구')")};
    // This member is declared after table, so table is built first and the reference is valid from
    // construction on.
    platform::DataSet& members = table.Members;
    TDataSource source;
    TmcDesigner designer;
    TmcPreview preview;
};

TEST_F(MergeFieldTest, ShowsTheBracketedNameTheErrorOrTheCurrentValue)
{
    TMCData& name = addField(QStringLiteral("이름"));
    TMCData& missing = addField(QStringLiteral("X"));
    EXPECT_EQ(name.DisplayName(), QStringLiteral("필드"));
    EXPECT_EQ(name.Caption(), QStringLiteral("[이름]"));
    EXPECT_EQ(missing.Caption(), QStringLiteral("[X]"));

    members.Open();
    EXPECT_EQ(name.Caption(), QStringLiteral("홍길동"));
    EXPECT_EQ(missing.Caption(), QStringLiteral("[X] ERROR !!"));
    // HasField is true only while the data set is open and holds a column of that name; the
    // missing field also shows the error caption.
    EXPECT_TRUE(name.FieldLink().HasField());
    EXPECT_FALSE(missing.FieldLink().HasField());

    members.Next();
    EXPECT_EQ(name.Caption(), QStringLiteral("이영희"));
    // A new data field takes effect on the current record at once: record two's address comes back
    // without moving.
    name.SetDataField(QStringLiteral("주소"));
    EXPECT_EQ(name.Caption(), QStringLiteral("부산"));
    members.Last();
    EXPECT_EQ(name.Caption(), QStringLiteral("대구"));

    members.Close();
    EXPECT_EQ(name.Caption(), QStringLiteral("[주소]"));
    EXPECT_EQ(missing.Caption(), QStringLiteral("[X]"));

    // Taking the data set away from the source reads as closed too, and so
    // does a source freed before the fields made on it.
    members.Open();
    source.SetDataSet(nullptr);
    // The data set is still open, but a source with no data set gives the bracketed name just as a
    // closed one does.
    EXPECT_EQ(name.Caption(), QStringLiteral("[주소]"));
    source.SetDataSet(&members);
    auto shortLived = std::make_unique<TDataSource>();
    shortLived->SetDataSet(&members);
    designer.SetDataSource(shortLived.get());
    // The orphan field is made while the designer's source is shortLived.
    TMCData& orphan = addField(QStringLiteral("이름"));
    EXPECT_EQ(orphan.Caption(), QStringLiteral("홍길동"));
    designer.SetDataSource(&source);
    shortLived.reset();
    orphan.SetDataField(QStringLiteral("이름"));
    // The designer uses `source` again, whose data set is open, yet the field shows its bracketed
    // name. It stays tied to the source it was made on, and once that source is freed it reads as
    // closed.
    EXPECT_EQ(orphan.Caption(), QStringLiteral("[이름]"));
}

TEST_F(MergeFieldTest, ARunByDataRecordsGivesEachRecordItsOwnLabel)
{
    members.Open();
    TMCData& name = addField(QStringLiteral("이름"));
    name.SetObjectBounds(2, 2, 30, 5);
    DataSetCursor cursor(members);
    // The design points at a cursor on this test's stack, so the pointer is cleared at the end,
    // before the cursor goes away and while the fixture's designer is still alive.
    designer.Design().DataSet = &cursor;
    designer.Design().PrintUnit = TPrintUnit::DataRecords;
    designer.Design().PrintAllRecords = true;
    designer.GeneratePages(preview, false, false, false);

    // One printed label for each record, in the data set's order.
    EXPECT_EQ(PrintedTexts(preview), (QStringList{QStringLiteral("홍길동"), QStringLiteral("이영희"), QStringLiteral("박철수")}));
    designer.Design().DataSet = nullptr;
}

// Moving to a record whose value is the same as the last one's measures
// nothing again: a merge run wraps a field only when its text changes.
TEST_F(MergeFieldTest, AValueThatStaysIsNotWrappedAgain)
{
    // Counts FitLength calls while measuring as ByteMeasurer does. The counter is mutable because
    // FitLength is const.
    struct CountingMeasurer : ByteMeasurer {
        mutable int Fits = 0;
        int FitLength(const QFont& font, QStringView text, int width) const override
        {
            ++Fits;
            return ByteMeasurer::FitLength(font, text, width);
        }
    } measurer;
    // The first two rows share the address 서울, so the first Next leaves the field's text
    // unchanged.
    MemoryMemberTable cities{QStringLiteral("merge-field-cities"), QStringLiteral("이름 VARCHAR(30), 주소 TEXT"),
                             QStringLiteral("('홍길동', '서울'), ('이영희', '서울'), ('박철수', '대구')")};
    source.SetDataSet(&cities.Members);
    cities.Members.Open();
    TMCData& city = addField(QStringLiteral("주소"));
    city.SetObjectBounds(2, 2, 30, 5);
    // The measurer is installed after the field is made and sized, so only the record moves below
    // are counted.
    TextMeasurer::setCurrent(&measurer);

    cities.Members.Next();
    EXPECT_EQ(measurer.Fits, 0);
    cities.Members.Next();
    EXPECT_EQ(city.Caption(), QStringLiteral("대구"));
    EXPECT_GT(measurer.Fits, 0);

    // The local measurer and the cities table end with this test. The measurer is uninstalled, the
    // field is removed and the source is pointed back at the fixture's members before they go.
    TextMeasurer::setCurrent(nullptr);
    designer.DeleteAllObjects();
    source.SetDataSet(&members);
}

TEST_F(MergeFieldTest, ARecordKeepsTheFieldAndTheLoadedObjectShowsItsValue)
{
    TMCData& field = addField(QStringLiteral("주소"));
    field.SetAutoSize(true);
    field.SetAlignment(taRightJustify);
    field.SetObjectBounds(5, 6, 30, 3.5L);
    const ObjectRecord record = RecordOf(field);
    const auto* body = std::get_if<DataRecord>(&record.Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->DataField, QStringLiteral("주소"));
    EXPECT_TRUE(body->Text.AutoSize);

    members.Open();
    // The data is opened before loading, so the loaded field shows the first record's address, 서울.
    const std::unique_ptr<TMCGraphic> loaded = ObjectFromRecord(designer, record);
    auto* back = dynamic_cast<TMCData*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDataField(), QStringLiteral("주소"));
    EXPECT_EQ(back->Caption(), QStringLiteral("서울"));
    EXPECT_TRUE(back->AutoSize());
    // Writing the loaded object again gives the same record, so no stored field is lost on the
    // round trip.
    EXPECT_EQ(RecordOf(*back), record);
}

TEST_F(MergeFieldTest, ANewMergeFieldNeedsAnOpenDataSet)
{
    struct Case {
        bool open, installed;
        bool kept;
        const char* caption;
    };
    // The dialog's Cancel changes nothing: the field stays unbound.
    const Case cases[] = {{false, true, false, ""}, {true, false, true, ""}, {true, true, true, "이영희"}};
    for (const Case& c : cases) {
        designer.DeleteAllObjects();
        if (c.open && !members.Active())
            members.Open();
        if (!c.open)
            members.Close();
        // SetRecNo(1) selects the second row here, as the expected 이영희 and, further down, 부산 show.
        members.SetRecNo(1);
        int shown = 0;
        if (c.installed)
            TMCData::SetPropertyDialog([&](TMCData& field, TEditMode mode) {
                ++shown;
                EXPECT_EQ(mode, TEditMode::JustDrawn);
                field.SetDataField(QStringLiteral("이름"));
                return true;
            });
        else
            TMCData::SetPropertyDialog({});
        TMCGraphic* made = designer.CreateObjectAt(otData, QRect(10, 10, 80, 20));
        EXPECT_EQ(made != nullptr, c.kept);
        EXPECT_EQ(designer.GetObjectCount(), c.kept ? 1 : 0);
        // The dialog is shown only when it is installed and the data is open.
        EXPECT_EQ(shown, c.installed && c.open ? 1 : 0) << "no dialog without data";
        if (made != nullptr) {
            EXPECT_EQ(dynamic_cast<TMCData*>(made)->Caption(), QString::fromUtf8(c.caption));
        }
    }

    // Editing an existing field: OK marks the design modified, Cancel leaves
    // it as it was; either way the dialog was shown.
    TMCData::SetPropertyDialog({});
    // No dialog is installed at this point and the data is open, so the field is kept, unbound.
    TMCData& field = dynamic_cast<TMCData&>(*designer.CreateObjectAt(otData, QRect(10, 40, 80, 20)));
    for (const bool ok : {false, true}) {
        // Modified is reset before each pass, so it reflects only this edit.
        designer.SetModified(false);
        TMCData::SetPropertyDialog([ok](TMCData& edited, TEditMode mode) {
            EXPECT_EQ(mode, TEditMode::Edit);
            if (ok)
                edited.SetDataField(QStringLiteral("주소"));
            return ok;
        });
        // EditProperties returns true whether the dialog answered OK or Cancel. Only Modified and
        // the field's binding tell the two apart.
        EXPECT_TRUE(field.EditProperties(TEditMode::Edit));
        EXPECT_EQ(designer.Modified(), ok);
        // After Cancel the field is still unbound and its caption is empty. After OK it reads 주소
        // on the second record.
        EXPECT_EQ(field.Caption(), ok ? QStringLiteral("부산") : QString());
    }
}

}  // namespace
