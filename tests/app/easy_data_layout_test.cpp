#include "tests/qt_printers.h"

#include "app/easy_data_layout.h"
#include "app/sample_sheet.h"
#include "designer/mc_designer.h"
#include "drawing/mc_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TmcSheetInfo ninetyMillimetreLabels()
{
    TmcSheetInfo sheet;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;  // (210 - 2 x 15) / 2 = 90 mm across
    sheet.LabelCols = 7;
    sheet.LeftMargin = sheet.RightMargin = 15;
    sheet.TopMargin = sheet.BottomMargin = 10;
    return sheet;
}

bool near(long double a, long double b)
{
    return std::fabs(a - b) < 1e-9L;
}

// The same boxes whatever unit the rulers show.
TEST(EasyDataLayout, FieldsLandInTheirBoxesInMillimetresAndInInchesAlike)
{
    struct Expected {
        const char* field;
        long double left, top, width;
        TAlignment alignment;
    };
    const Expected expected[] = {
        {"이름", 40.1L, 19.76L, 29.9L, taRightJustify},   {"존칭", 75.18L, 19.76L, 14.82L, taLeftJustify},
        {"우편번호", 61.16L, 28.64L, 28.84L, taLeftJustify}, {"주소", 2, 2, 86, taLeftJustify},
        {"상세주소", 2, 10.88L, 86, taLeftJustify},
    };
    for (const TRulerUnit unit : {ruMM, ruInch}) {
        SCOPED_TRACE(unit == ruMM ? "millimetres" : "inches");
        TmcDesigner designer;
        designer.SetRulerUnit(unit);
        designer.PutSheet(ninetyMillimetreLabels(), 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"),
                          QStringLiteral("QS-90"));
        QStringList fields;
        for (const Expected& e : expected)
            fields << QString::fromUtf8(e.field);
        PlaceEasyDataFields(designer, fields);
        ASSERT_EQ(designer.GetObjectCount(), 5);
        for (int i = 0; i < 5; ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.field);
            const auto& data = dynamic_cast<const TMCData&>(designer.Object(i));
            EXPECT_EQ(data.GetDataField(), QString::fromUtf8(e.field));
            EXPECT_TRUE(near(data.LeftMM(), e.left)) << static_cast<double>(data.LeftMM());
            EXPECT_TRUE(near(data.TopMM(), e.top)) << static_cast<double>(data.TopMM());
            EXPECT_TRUE(near(data.WidthMM(), e.width)) << static_cast<double>(data.WidthMM());
            EXPECT_TRUE(near(data.HeightMM(), 6.88L));
            EXPECT_EQ(data.Alignment(), e.alignment);
            EXPECT_FALSE(data.AutoSize());
            EXPECT_EQ(data.Font().Name, QStringLiteral("굴림체"));
            EXPECT_EQ(data.Font().Size, 12);
            EXPECT_TRUE(data.Visible());
        }
    }
}

TEST(EasyDataLayout, PlacingStopsAtTheFirstFieldWithoutAPlaceAndNeedsALabel)
{
    TmcDesigner designer;
    PlaceEasyDataFields(designer, {QStringLiteral("이름")});
    EXPECT_EQ(designer.GetObjectCount(), 0) << "no label background";

    designer.PutSheet(ninetyMillimetreLabels(), 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"),
                      QStringLiteral("QS-90"));
    PlaceEasyDataFields(designer, {QStringLiteral("이름"), QStringLiteral("존칭"), QStringLiteral("회사"),
                                   QStringLiteral("주소")});
    ASSERT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(dynamic_cast<const TMCData&>(designer.Object(1)).GetDataField(), QStringLiteral("존칭"));
    EXPECT_FALSE(EasyFieldBounds(QStringLiteral("회사"), 90).has_value());
}

}  // namespace
