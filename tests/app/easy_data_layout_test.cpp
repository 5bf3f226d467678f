/*
 * Tests the easy-data layout, which places merge fields onto the current label. It checks their
 * millimetre boxes under both ruler units. It checks that placing needs a label sheet and stops at
 * a field with no box. On round labels, every field must stay inside the circle, clear of any
 * hole, without overlap and visibly painted. Each test builds a designer, puts a sheet on it,
 * calls PlaceEasyDataFields and reads the objects back as TMCData.
 */
#include "tests/qt_printers.h"

#include "app/easy_data_layout.h"
#include "app/sample_sheet.h"
#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "drawing/mc_data.h"
#include "tests/support/round_label_probe.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 210 x 297 sheet with 15 mm left and right margins and 10 mm top and bottom margins.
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

// Compares within 1e-9, so values that pass through unit conversion still match the millimetre
// figures in the tables.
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
    // Boxes in millimetres on the 90 mm label; the second and third fields end at the right edge
    // (75.18 + 14.82 = 90, 61.16 + 28.84 = 90), and the last two keep 2 mm each side (2 + 86 + 2 =
    // 90).
    const Expected expected[] = {
        {"이름", 40.1L, 19.76L, 29.9L, taRightJustify},   {"존칭", 75.18L, 19.76L, 14.82L, taLeftJustify},
        {"우편번호", 61.16L, 28.64L, 28.84L, taLeftJustify}, {"주소", 2, 2, 86, taLeftJustify},
        {"상세주소", 2, 10.88L, 86, taLeftJustify},
    };
    // The same table is checked under both units, so placement must be worked out in millimetres
    // whatever unit the rulers show.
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
            // A reference dynamic_cast throws std::bad_cast if an object isn't a TMCData, so a
            // wrong kind of object fails the test instead of being misread.
            const auto& data = dynamic_cast<const TMCData&>(designer.Object(i));
            EXPECT_EQ(data.GetDataField(), QString::fromUtf8(e.field));
            EXPECT_TRUE(near(data.LeftMM(), e.left)) << static_cast<double>(data.LeftMM());
            EXPECT_TRUE(near(data.TopMM(), e.top)) << static_cast<double>(data.TopMM());
            EXPECT_TRUE(near(data.WidthMM(), e.width)) << static_cast<double>(data.WidthMM());
            // Every field is 6.88 mm tall and lines start 8.88 mm apart (2, 10.88, 19.76, 28.64),
            // which leaves a 2 mm gap between lines.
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
    // No sheet has been put on the designer yet, so nothing is placed.
    PlaceEasyDataFields(designer, {QStringLiteral("이름")});
    EXPECT_EQ(designer.GetObjectCount(), 0) << "no label background";

    designer.PutSheet(ninetyMillimetreLabels(), 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"),
                      QStringLiteral("QS-90"));
    // The third field has no box, so placing stops there; the fourth, which the first test places,
    // is not reached, and only two objects result.
    PlaceEasyDataFields(designer, {QStringLiteral("이름"), QStringLiteral("존칭"), QStringLiteral("회사"),
                                   QStringLiteral("주소")});
    ASSERT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(dynamic_cast<const TMCData&>(designer.Object(1)).GetDataField(), QStringLiteral("존칭"));
    // A rectangle the size of one label queries the box table directly, which shows the stop comes
    // from the missing box.
    LabelShape rectangle;
    rectangle.Width = 90;
    rectangle.Height = 40;
    EXPECT_FALSE(EasyFieldBounds(QStringLiteral("회사"), rectangle).has_value());
}

// The corners of a round label's square lie outside its circle: there the
// five fields go one line under another inside the circle, clear of the
// hole, not over each other, and show on the canvas.
TEST(EasyDataLayout, OnARoundLabelEveryFieldLiesInsideTheCircle)
{
    // A plain round label and a larger disc with a central hole, so both the clipped corners and
    // the hole are covered.
    const struct {
        const char* what;
        long double diameter, hole;
    } cases[] = {{"a 40 mm round label", 40, 0}, {"a disc label with its spindle hole", 117, 41}};
    const QStringList fields{"이름", "존칭", "우편번호", "주소", "상세주소"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TmcSheetInfo sheet;
        sheet.LabelStyle = stEllipse;
        // Adding 20 to the sheet size and taking 10 mm margins each side leaves a single label
        // exactly the given diameter across.
        sheet.SheetWidth = c.diameter + 20;
        sheet.SheetHeight = c.diameter + 20;
        sheet.LeftMargin = sheet.RightMargin = sheet.TopMargin = sheet.BottomMargin = 10;
        sheet.LabelColor = 0xFFFFFF;
        if (c.hole > 0) {
            sheet.HoleStyle = hsEllipse;
            // Centres the hole; for the disc, (117 - 41) / 2 = 38 mm from the label's left and
            // top.
            sheet.HoleLeft = sheet.HoleTop = (c.diameter - c.hole) / 2;
            sheet.HoleWidth = sheet.HoleHeight = c.hole;
        }
        TmcDesigner designer;
        designer.PutSheet(sheet, 0, QStringLiteral("Kestrin"), QStringLiteral("원형 라벨"), QStringLiteral("R"));
        // The view is shown and events are processed before the grab, so the placed fields are
        // painted into the captured image.
        DesignerView view(designer);
        view.resize(500, 500);
        view.show();
        PlaceEasyDataFields(designer, fields);
        ASSERT_EQ(designer.GetObjectCount(), 5);

        QApplication::processEvents();
        const QImage picture = view.viewport()->grab().toImage();
        const LabelShape label = designer.Sheet().Shape();
        std::vector<LabelBox> boxes;
        for (int i = 0; i < 5; ++i) {
            const auto& data = dynamic_cast<const TMCData&>(designer.Object(i));
            SCOPED_TRACE(data.GetDataField().toStdString());
            const LabelBox box{data.LeftMM(), data.TopMM(), data.WidthMM(), data.HeightMM()};
            EXPECT_TRUE(LiesInsideRoundLabel(label, box))
                << static_cast<double>(box.Left) << ", " << static_cast<double>(box.Top);
            // Two boxes don't overlap when one lies wholly left of, right of, above or below the
            // other; each box is checked against all earlier ones.
            for (const LabelBox& other : boxes)
                EXPECT_TRUE(box.Left >= other.Left + other.Width || box.Left + box.Width <= other.Left ||
                            box.Top >= other.Top + other.Height || box.Top + box.Height <= other.Top);
            boxes.push_back(box);
            // The box is turned into pixels with the designer's own scale, so dark pixels are
            // counted over the area where the field is drawn.
            const QRect shown(designer.PixelsFromLength(box.Left), designer.PixelsFromLength(box.Top),
                              designer.PixelsFromLength(box.Width), designer.PixelsFromLength(box.Height));
            EXPECT_GT(DarkPixels(picture, shown), 20) << "the field's name shows on the label";
        }
        // The lines keep their order: address, detail, name with honorific, postal code.
        EXPECT_LT(boxes[3].Top, boxes[4].Top);
        EXPECT_LT(boxes[4].Top, boxes[0].Top);
        // Name and honorific share one line, so their tops must be exactly equal.
        EXPECT_EQ(boxes[0].Top, boxes[1].Top);
        EXPECT_LT(boxes[0].Top, boxes[2].Top);
    }
}

}  // namespace
