// The user-defined string: token expansion, the serial counter through page
// generation, its record and its property dialog.

#include "tests/designer/label_run.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_data.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed moment for the installed clock, so date and time tokens expand the same way on every
// run.
const QDateTime fixedMoment(QDate(2024, 3, 5), QTime(14, 7, 9));

class SerialTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock hook captures this and returns now when asked, so a test can change now
        // between expansions; UseTwoByEightSheet gives the design its sheet before any label is
        // added.
        TMCFxLabel::SetClock([this] { return now; });
        UseTwoByEightSheet(designer);
    }
    void TearDown() override
    {
        // Both hooks are static: left installed, the clock would still read a destroyed fixture
        // and a dialog set by one test would answer in the next.
        TMCFxLabel::SetClock({});
        TMCFxLabel::SetPropertyDialog({});
    }

    TMCFxLabel& addFxLabel()
    {
        // Goes through the designer's factory as the tool would; the dynamic_cast to a reference
        // throws std::bad_cast if the factory made any other type.
        return dynamic_cast<TMCFxLabel&>(designer.AttachObject(designer.CreateObject(otFxLabel)));
    }

    QDateTime now = fixedMoment;
    TmcDesigner designer;
    TmcPreview preview;
};

TEST_F(SerialTextTest, TokensExpandToTheNumberAndTheMomentOfTheExpansion)
{
    TMCFxLabel& fx = addFxLabel();
    struct Case {
        const char* templ;
        int width, number;
        const char* expected;
    };
    // SERIALNO is zero-padded to DigitWidth with the sign ahead of the padding, never truncated,
    // and every occurrence expands. Each DATE and TIME format number picks its own layout;
    // lowercase tokens and an unknown format number are left as written.
    const Case cases[] = {
        {"N{SERIALNO}", 4, 7, "N0007"},
        {"N{SERIALNO}", 4, -7, "N-0007"},
        {"N{SERIALNO}", 1, 123, "N123"},
        {"{SERIALNO}-{SERIALNO}", 1, 5, "5-5"},
        {"{DATE:1}", 1, 0, "24-03-05"},
        {"{DATE:2}", 1, 0, "2024-03-05"},
        {"{DATE:3}", 1, 0, "2024년 3월 5일 화요일"},
        {"{TIME:1}", 1, 0, "14:07"},
        {"{TIME:2}", 1, 0, "PM 02:07"},
        {"{TIME:3}", 1, 0, "14:07:09"},
        {"No. {SERIALNO} ({DATE:2} {TIME:3})", 3, 42, "No. 042 (2024-03-05 14:07:09)"},
        {"{serialno} {DATE:4} 접수", 1, 9, "{serialno} {DATE:4} 접수"},
    };
    for (const Case& c : cases) {
        fx.DigitWidth = c.width;
        EXPECT_EQ(fx.ExpandTokens(QString::fromUtf8(c.templ), c.number), QString::fromUtf8(c.expected)) << c.templ;
    }
}

TEST_F(SerialTextTest, TheTwelveHourClockReadsTwelveAtNoonAndMidnight)
{
    TMCFxLabel& fx = addFxLabel();
    // Hour 0 reads 12 AM and hour 12 reads 12 PM, while 23 becomes 11 PM; now is changed before
    // each expansion because the clock is read at expansion time.
    const std::pair<QTime, const char*> cases[] = {
        {QTime(0, 5), "AM 12:05"}, {QTime(11, 59), "AM 11:59"}, {QTime(12, 0), "PM 12:00"}, {QTime(23, 1), "PM 11:01"}};
    for (const auto& [time, expected] : cases) {
        now = QDateTime(QDate(2024, 3, 5), time);
        EXPECT_EQ(fx.ExpandTokens(QStringLiteral("{TIME:2}"), 0), QString::fromLatin1(expected));
    }
}

TEST_F(SerialTextTest, EachPrintedLabelCarriesTheNextNumberAndEveryRunStartsAgain)
{
    TMCFxLabel& fx = addFxLabel();
    fx.Template = QStringLiteral("No.{SERIALNO}");
    fx.StartNo = 10;
    fx.StepNo = 5;
    fx.EndNo = 15;  // not a limit
    fx.SetObjectBounds(2, 2, 30, 5);
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 3;

    // Three labels from StartNo 10 by StepNo 5 print 10, 15 and 20, passing EndNo, and the counter
    // is left on the next value, 25. Generating again prints the same three, so each run restarts
    // at StartNo.
    for (int run = 1; run <= 2; ++run) {
        designer.GeneratePages(preview, false, false, false);
        EXPECT_EQ(PrintedTexts(preview), (QStringList{"No.10", "No.15", "No.20"})) << "run " << run;
        EXPECT_EQ(fx.Counter(), 25);
    }

    // Without AutoAdvance only AdvanceSerial moves the counter.
    fx.ResetSequence();
    fx.SetAutoAdvance(false);
    // Printing with auto advance off leaves the counter on StartNo, 10, where ResetSequence put
    // it; one AdvanceSerial adds a single StepNo.
    fx.Print(preview.Canvas(), 0, 0, 0, 0);
    EXPECT_EQ(fx.Counter(), 10);
    fx.AdvanceSerial();
    EXPECT_EQ(fx.Counter(), 15);
}

TEST_F(SerialTextTest, ARecordKeepsItsValuesAndReloadsWithTheDefaultsOfWhatItDoesNotStore)
{
    TMCFxLabel& fx = addFxLabel();
    fx.Template = QStringLiteral("A{SERIALNO}");
    fx.StartNo = 7;
    fx.EndNo = 99;
    fx.StepNo = 3;
    fx.ReservedInt = -12;
    fx.ReservedByte = 200;
    fx.DigitWidth = 3;
    fx.AutoAdvance = false;
    fx.SetAutoSize(true);
    fx.SetObjectBounds(5, 6, 40, 3.5L);

    // The record holds the template, the numeric fields and text settings such as AutoSize, but
    // not DigitWidth, AutoAdvance or the counter, so the reloaded label has width 1, auto advance
    // on and counter 0. Its caption is the template expanded at StartNo with width 1, and
    // recording it again gives an identical record.
    const ObjectRecord record = RecordOf(fx);
    const auto* body = std::get_if<FxLabelRecord>(&record.Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Template, fx.Template);
    EXPECT_EQ(std::tuple(body->StartNo, body->EndNo, body->StepNo, body->ReservedInt, body->ReservedByte),
              std::tuple(7, 99, 3, -12, std::uint8_t(200)));
    EXPECT_TRUE(body->Text.AutoSize);

    const std::unique_ptr<TMCGraphic> loaded = ObjectFromRecord(designer, record);
    auto* back = dynamic_cast<TMCFxLabel*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->DigitWidth, 1);
    EXPECT_TRUE(back->AutoAdvance);
    EXPECT_EQ(back->Counter(), 0);
    EXPECT_TRUE(back->AutoSize());
    EXPECT_EQ(back->Caption(), QStringLiteral("A7"));
    EXPECT_EQ(RecordOf(*back), record);
}

// A text that takes its words from elsewhere is wrapped at its stored width
// when its design is opened, so the canvas shows the whole line rather than
// its first character.
TEST_F(SerialTextTest, AReopenedDesignShowsItsTextsWrappedAtTheirOwnWidth)
{
    TMCFxLabel& fx = addFxLabel();
    fx.Template = QStringLiteral("No. {SERIALNO}{DATE:2}");
    fx.StartNo = 1;
    // The caption is the template expanded at StartNo with the default width 1, so the serial 1 is
    // directly followed by the date.
    fx.SetCaption(fx.ExpandTokens(fx.Template, fx.StartNo));
    fx.SetObjectBounds(5, 5, 60, 6);
    auto& field = dynamic_cast<TMCData&>(designer.AttachObject(designer.CreateObject(otData)));
    // A data field shows its field name in square brackets.
    field.SetDataField(QStringLiteral("주소 상세"));
    field.SetObjectBounds(5, 15, 60, 6);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("serial.dgn"));
    // The folder and the file in it are removed when QTemporaryDir goes out of scope.
    ASSERT_TRUE(designer.SaveDesignFile(file));

    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(file));
    ASSERT_EQ(reopened.Design().ObjectCount(), 2);
    // Objects reload in attach order, and each text must yield exactly one display line holding
    // all of it.
    const QStringList expected[] = {{QStringLiteral("No. 12024-03-05")}, {QStringLiteral("[주소 상세]")}};
    for (int i = 0; i < 2; ++i) {
        const auto& text = dynamic_cast<const TMCCustomLabel&>(reopened.Design().Object(i));
        EXPECT_EQ(text.DisplayLines(), expected[i]) << i;
    }
}

TEST_F(SerialTextTest, ThePropertyDialogDecidesWhetherANewStringStays)
{
    designer.Design().SheetInfo.LabelRows = 1;
    struct Case {
        bool installed, ok;
        bool kept;
        const char* caption;
    };
    // Without a dialog the new string is kept with an empty caption; a dialog returning true keeps
    // it, its settings expanding to S01 at width 2; one returning false makes CreateObjectAt drop
    // the object and return null. Each installed dialog is called once, in JustDrawn mode.
    const Case cases[] = {{false, false, true, ""}, {true, true, true, "S01"}, {true, false, false, ""}};
    for (const Case& c : cases) {
        // Clearing the design each time makes the object counts per case.
        designer.DeleteAllObjects();
        std::vector<TEditMode> modes;
        if (c.installed)
            TMCFxLabel::SetPropertyDialog([&](TMCFxLabel& fx, TEditMode mode) {
                modes.push_back(mode);
                fx.Template = QStringLiteral("S{SERIALNO}");
                fx.StartNo = 1;
                fx.DigitWidth = 2;
                return c.ok;
            });
        else
            TMCFxLabel::SetPropertyDialog({});
        TMCGraphic* made = designer.CreateObjectAt(otFxLabel, QRect(10, 10, 80, 20));
        EXPECT_EQ(made != nullptr, c.kept);
        EXPECT_EQ(designer.GetObjectCount(), c.kept ? 1 : 0);
        if (made != nullptr) {
            EXPECT_EQ(dynamic_cast<TMCFxLabel*>(made)->Caption(), QString::fromUtf8(c.caption));
        }
        if (c.installed) {
            EXPECT_EQ(modes, std::vector<TEditMode>{TEditMode::JustDrawn});
        }
    }

    // An existing string answers the dialog too: Cancel leaves it as it was.
    TMCFxLabel& fx = addFxLabel();
    TMCFxLabel::SetPropertyDialog([](TMCFxLabel&, TEditMode) { return false; });
    // EditProperties passes on the dialog's answer.
    EXPECT_FALSE(fx.EditProperties(TEditMode::Edit));
    EXPECT_EQ(fx.Caption(), QString());
}

}  // namespace
