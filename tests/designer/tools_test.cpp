/*
 * Checks how TmcDesigner creates drawing objects: the millimetre default size of each kind, which
 * kinds it can build and what they are called, and the drawing tools. DrawingToolTest shows a 600
 * x 400 DesignerView and records every AfterDrawObjectTypeChange. It drives presses, moves and
 * releases either through the view's viewport or straight into the designer's mouse handlers. Each
 * tool test sets DrawObjectType before its first press.
 */
#include "tests/qt_printers.h"

#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "drawing/mc_label.h"
#include "drawing/mc_memo_box.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ObjectFactoryTest, DefaultSizesOfEveryKind)
{
    struct Case {
        TObjectType kind;
        MMSize size;
    };
    // Sizes are in millimetres, and otSheet and otNone get zero.
    const Case cases[] = {
        {otLabel, {31, 3.5L}},    {otMemo, {30, 20}},      {otLine, {20, 20}},      {otArrow, {20, 20}},
        {otRect, {20, 20}},       {otEllipse, {20, 20}},   {otData, {30, 3.5L}},    {otBarcode, {30, 20}},
        {otZipBarcode, {69.1L, 4.3L}}, {otImage, {50, 50}}, {otWordArt, {50, 40}},  {otFxLabel, {40, 3.5L}},
        {otClipArt, {30, 20}},    {otRoundRect, {20, 20}}, {otGradRect, {50, 30}},  {otTable, {80, 40}},
        {ot2DBarcode, {30, 20}},  {otSheet, {0, 0}},       {otNone, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TmcDesigner::DefaultObjectSize(c.kind), c.size) << int(c.kind);
}

TEST(ObjectFactoryTest, MakesTheBuiltKindsWithTheirNamesAndNothingForTheOthers)
{
    TmcDesigner designer;
    struct Case {
        TObjectType kind;
        TObjectType reported;
        const char* displayName;
    };
    for (const Case& c : {Case{otLabel, otLabel, "문자열"}, Case{otMemo, otMemo, "메모"},
                          Case{otFxLabel, otFxLabel, "사용자정의 문자열"}, Case{otData, otData, "필드"}}) {
        // New objects come back parented but not visible.
        auto object = designer.CreateObject(c.kind);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->ObjectType(), c.reported);
        EXPECT_EQ(object->DisplayName(), QString::fromUtf8(c.displayName));
        EXPECT_TRUE(object->Parented());
        EXPECT_FALSE(object->Visible());
    }
    for (const TObjectType kind : {otSheet, otDesigner, otGroupInfo, otNone}) {
        EXPECT_EQ(designer.CreateObject(kind), nullptr);
        EXPECT_FALSE(TmcDesigner::CanCreate(kind));
    }
    // Their property dialogs exist, so their tools are offered.
    EXPECT_TRUE(TmcDesigner::CanCreate(otFxLabel));
    EXPECT_TRUE(TmcDesigner::CanCreate(otData));

    // With AttachNewObjects off, CreateObject leaves the object unparented.
    designer.AttachNewObjects = false;  // objects read only for printing stay off the canvas
    EXPECT_FALSE(designer.CreateObject(otLabel)->Parented());
}

class DrawingToolTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 400);
        view.show();
        QApplication::processEvents();
        // Every tool change the designer announces is kept, in order, so the tests can compare the
        // sequence.
        QObject::connect(&designer, &TmcDesigner::AfterDrawObjectTypeChange,
                         [this](TObjectType kind) { toolChanges.push_back(kind); });
    }

    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The drag moves to the midpoint before the end, so at least two moves fall between press
        // and release.
        designer.HandleMouseDown(from, otDesigner, Qt::LeftButton, modifiers);
        designer.HandleMouseMove(from + (to - from) / 2, otDesigner, modifiers);
        designer.HandleMouseMove(to, otDesigner, modifiers);
        designer.HandleMouseUp(to, otDesigner, Qt::LeftButton, modifiers);
    }

    // Returns the newest object and expects at least one to exist.
    TMCGraphic& last() { return designer.Object(designer.GetObjectCount() - 1); }

    TmcDesigner designer;
    DesignerView view{designer};
    std::vector<TObjectType> toolChanges;
};

TEST_F(DrawingToolTest, AClickWithTheTextToolMakesADefaultLabelAndOpensItsEditor)
{
    designer.DrawObjectType = otLabel;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    ASSERT_EQ(designer.GetObjectCount(), 1);
    auto& label = dynamic_cast<TMCLabel&>(last());
    // The default 31 x 3.5 mm gives 117 x 13 px, which is consistent with 96 pixels per inch: 31 /
    // 25.4 * 96 = 117.2.
    EXPECT_EQ(label.BoundsRect(), QRect(40, 30, 117, 13));
    EXPECT_TRUE(label.WordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_TRUE(label.Editing);
    EXPECT_NE(label.InPlaceEditor(), nullptr);
    EXPECT_TRUE(designer.TextEditing);
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{&label, nullptr}}));
    EXPECT_TRUE(designer.Modified());
    // Single-draw mode hands the tool back.
    EXPECT_EQ(designer.DrawObjectType, otNone);
    EXPECT_EQ(toolChanges, std::vector<TObjectType>{otNone});
    // With the tool handed back, the cursor over empty canvas is the plain arrow.
    EXPECT_EQ(designer.CursorAt(QPoint(300, 300), Qt::NoModifier), Qt::ArrowCursor);
}

TEST_F(DrawingToolTest, DraggingGivesTheDraggedRectangleWithARubberOutlineMeanwhile)
{
    designer.DrawObjectType = otMemo;
    designer.HandleMouseDown({100, 100}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    // While dragging, the designer keeps exactly one drag frame: the rubber outline.
    designer.HandleMouseMove({150, 120}, otDesigner, Qt::NoModifier);
    ASSERT_EQ(designer.DragFrames().size(), 1u);
    EXPECT_FALSE(designer.DragFrames()[0].Dotted) << "rubber shapes are solid";
    designer.HandleMouseMove({60, 170}, otDesigner, Qt::NoModifier);
    EXPECT_EQ(designer.DragFrames().size(), 1u) << "the old outline was taken off";
    designer.HandleMouseUp({60, 170}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(designer.DragFrames().empty());
    ASSERT_EQ(designer.GetObjectCount(), 1);
    // The drag from (100, 100) to (60, 170) runs left and down. The left edge becomes 60 and the
    // top 100, giving 40 x 70.
    EXPECT_EQ(last().BoundsRect(), QRect(60, 100, 40, 70)) << "normalised";
}

TEST_F(DrawingToolTest, ContinuousDrawingKeepsTheTool)
{
    // With SingleDrawMode off, the tool stays selected after each shape and no tool change is
    // announced.
    designer.SingleDrawMode = false;
    designer.DrawObjectType = otMemo;
    drag({10, 10}, {50, 50});
    drag({100, 10}, {150, 50});
    EXPECT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(designer.DrawObjectType, otMemo);
    EXPECT_TRUE(toolChanges.empty());
}

TEST_F(DrawingToolTest, DefaultSizesStayMillimetresUnderInchesAndZoom)
{
    designer.SetRulerUnit(ruInch);
    designer.SetZoom(200);
    designer.DrawObjectType = otMemo;
    designer.HandleMouseDown({20, 20}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    designer.HandleMouseUp({20, 20}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(designer.GetObjectCount(), 1);
    EXPECT_NEAR(static_cast<double>(last().WidthMM()), 30, 0.15);
    EXPECT_NEAR(static_cast<double>(last().HeightMM()), 20, 0.15);
    // Zoom 200 doubles the pixels: 30 / 25.4 * 96 * 2 = 226.8, which rounds to 227, and 20 mm
    // gives 151. The inch ruler does not change the millimetre size.
    EXPECT_EQ(last().BoundsRect().size(), QSize(227, 151));
}

TEST_F(DrawingToolTest, ShiftConstrainsShapesToSquaresAndLinesToAxes)
{
    struct Case {
        TObjectType tool;
        QPoint to;
        QPoint constrained;
    };
    // Shapes use the shorter side of the drag for both sides and keep each direction. Lines and
    // arrows keep the longer axis and drop the other.
    const Case cases[] = {
        {otRect, {140, 110}, {110, 110}},  // 40 right, 10 down -> 10 x 10
        {otRect, {60, 130}, {70, 130}},    // 40 left, 30 down -> 30 x 30
        {otEllipse, {90, 40}, {90, 90}},   // 10 left, 60 up -> 10 x 10
        {otLine, {140, 110}, {140, 100}},  // horizontal
        {otArrow, {110, 160}, {100, 160}}, // vertical
    };
    for (const auto& c : cases) {
        designer.DrawObjectType = c.tool;
        // ConstrainDrawPoint measures from DragStart, which is set by hand here rather than
        // through a press.
        designer.DragStart = {100, 100};
        EXPECT_EQ(designer.ConstrainDrawPoint(c.to), c.constrained) << int(c.tool);
    }
}

TEST_F(DrawingToolTest, ToolCursorIsACross)
{
    designer.DrawObjectType = otLabel;
    EXPECT_EQ(designer.CursorAt({5, 5}, Qt::NoModifier), Qt::CrossCursor);
    // Moving the mouse over the viewport gives it the designer's cursor.
    QTest::mouseMove(view.viewport(), QPoint(5, 5));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(DrawingToolTest, ClickingTheCanvasEndsAnInPlaceEdit)
{
    designer.DrawObjectType = otLabel;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    auto& label = dynamic_cast<TMCLabel&>(last());
    ASSERT_TRUE(label.Editing);
    label.InPlaceEditor()->setFocus();
    label.InPlaceEditor()->selectAll();
    for (const QString& typed : {QStringLiteral("라"), QStringLiteral("벨")}) {
        // Key events that carry text stand in for typing into the in-place editor, and the caption
        // follows each key.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(label.InPlaceEditor(), &key);
    }
    EXPECT_EQ(label.Caption(), QStringLiteral("라벨"));

    // A click on empty canvas far from the label ends the edit, keeps the typed caption and leaves
    // the label visible.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QApplication::processEvents();
    EXPECT_FALSE(label.Editing);
    EXPECT_FALSE(designer.TextEditing);
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Caption(), QStringLiteral("라벨"));
}

}  // namespace
