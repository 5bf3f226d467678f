/*
 * Checks the shape tools end to end: the factory's kinds and defaults, drawing, picking and
 * reshaping on the canvas, and what happens to shapes when a design is saved, reopened, laid out
 * into pages and printed. ShapeCanvasTest drives the designer's mouse handlers directly and
 * inspects objects, selection, handles and drag frames. ShapeDesignTest builds a fixed set of six
 * shapes in millimetres that its tests save and reload, turn into page objects, or print to a PDF
 * and sample pixel by pixel. Property dialogs are replaced by hooks and messages are collected, so
 * nothing waits for input.
 */
#include "tests/qt_printers.h"
#include "tests/designer/label_run.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/mc_line.h"
#include "drawing/mc_preview.h"
#include "drawing/mc_rect.h"
#include "drawing/shape_properties.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ShapeFactoryTest, MakesEveryShapeKindAndOffersItsTool)
{
    TmcDesigner designer;
    struct Case {
        TObjectType tool;
        TObjectType reported;
        const char* displayName;
    };
    // The round rectangle and arrow are tools of their own but report the rect and line types they
    // are built from; only their defaults differ: the arrow has a solid head at its end only and
    // the round rectangle radii of 2, while a plain line has no arrows and a plain rectangle
    // square corners.
    const Case cases[] = {
        {otLine, otLine, "선"},           {otArrow, otLine, "선"},    {otRect, otRect, "사각형"},
        {otRoundRect, otRect, "사각형"}, {otEllipse, otEllipse, "원"}, {otGradRect, otGradRect, "그라데이션"},
    };
    for (const Case& c : cases) {
        auto object = designer.CreateObject(c.tool);
        ASSERT_NE(object, nullptr) << int(c.tool);
        EXPECT_EQ(object->ObjectType(), c.reported);
        EXPECT_EQ(object->DisplayName(), QString::fromUtf8(c.displayName));
        EXPECT_TRUE(TmcDesigner::CanCreate(c.tool));
    }
    auto arrow = designer.CreateObject(otArrow);
    EXPECT_EQ(dynamic_cast<TMCLine&>(*arrow).StartArrowStyle(), asNone);
    EXPECT_EQ(dynamic_cast<TMCLine&>(*arrow).EndArrowStyle(), asSolidArrow);
    EXPECT_FALSE(dynamic_cast<TMCLine&>(*designer.CreateObject(otLine)).HasArrows());
    auto round = designer.CreateObject(otRoundRect);
    EXPECT_EQ(dynamic_cast<TMCRect&>(*round).RoundWidth, 2.0L);
    EXPECT_EQ(dynamic_cast<TMCRect&>(*round).RoundHeight, 2.0L);
    EXPECT_TRUE(dynamic_cast<TMCRect&>(*designer.CreateObject(otRect)).SquareCorners());
}

// Drawing, picking and reshaping shapes on a canvas at 96 ppi, zoom 100.
class ShapeCanvasTest : public testing::Test {
protected:
    TMCGraphic& draw(TObjectType tool, QPoint from, QPoint to)
    {
        // A press, a move to the midpoint and a move to the end, then the release; the shape is
        // read back as the last object, which relies on the new one having been appended.
        designer.DrawObjectType = tool;
        designer.HandleMouseDown(from, otDesigner, Qt::LeftButton, Qt::NoModifier);
        designer.HandleMouseMove(from + (to - from) / 2, otDesigner);
        designer.HandleMouseMove(to, otDesigner);
        designer.HandleMouseUp(to, otDesigner, Qt::LeftButton, Qt::NoModifier);
        return designer.Object(designer.GetObjectCount() - 1);
    }
    void click(QPoint point)
    {
        designer.HandleMouseDown(point, otDesigner, Qt::LeftButton, Qt::NoModifier);
        designer.HandleMouseUp(point, otDesigner, Qt::LeftButton, Qt::NoModifier);
    }
    std::vector<const TMCGraphic*> selected() const
    {
        std::vector<const TMCGraphic*> objects;
        for (const SelectionItem& item : designer.Selection())
            objects.push_back(item.Object);
        return objects;
    }

    TmcDesigner designer;
};

TEST_F(ShapeCanvasTest, EveryShapeToolDrawsItsShapeWithoutADialog)
{
    struct Case {
        TObjectType tool;
        QRect box;  // the control the drag from (40, 30) to (140, 100) gives
    };
    // Box shapes take the dragged rectangle exactly, 100 by 70. Lines get a box padded by 19 px,
    // about 5 mm at 96 ppi, on every side: 40 - 19 = 21, 30 - 19 = 11, and 100 + 38 = 138 by 70 +
    // 38 = 108. Each new shape is left selected on its own.
    const Case cases[] = {
        {otRect, QRect(40, 30, 100, 70)},    {otRoundRect, QRect(40, 30, 100, 70)},
        {otEllipse, QRect(40, 30, 100, 70)}, {otGradRect, QRect(40, 30, 100, 70)},
        {otLine, QRect(21, 11, 138, 108)},   {otArrow, QRect(21, 11, 138, 108)},
    };
    for (const Case& c : cases) {
        TMCGraphic& shape = draw(c.tool, {40, 30}, {140, 100});
        EXPECT_EQ(shape.BoundsRect(), c.box) << int(c.tool);
        EXPECT_TRUE(shape.Visible());
        EXPECT_EQ(selected(), std::vector<const TMCGraphic*>{&shape});
    }
    EXPECT_EQ(designer.GetObjectCount(), 6);
    EXPECT_TRUE(designer.Modified());
    EXPECT_TRUE(designer.DragFrames().empty());
}

TEST_F(ShapeCanvasTest, ALineDraggedUpToTheLeftRunsFromBottomRightToTopLeft)
{
    designer.DrawObjectType = otLine;
    // The line runs from press point to release point, so a drag up to the left gives direction
    // ldRBLT; while it is drawn, the rubber frame is an unpadded path between the two ends.
    designer.HandleMouseDown({100, 100}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    designer.HandleMouseMove({70, 60}, otDesigner);
    designer.HandleMouseMove({50, 50}, otDesigner);
    ASSERT_EQ(designer.DragFrames().size(), 1u);
    EXPECT_EQ(designer.DragFrames()[0].Path.boundingRect(), QRectF(50, 50, 50, 50)) << "the rubber shape is a line";
    designer.HandleMouseUp({50, 50}, otDesigner, Qt::LeftButton, Qt::NoModifier);

    auto& line = dynamic_cast<TMCLine&>(designer.Object(0));
    EXPECT_EQ(line.LineDirection, ldRBLT);
    EXPECT_EQ(line.StartPoint(), QPoint(100, 100));
    EXPECT_EQ(line.EndPoint(), QPoint(50, 50));
    // Its grab handles sit on the box between its ends.
    EXPECT_EQ(designer.GrabHandleAt({50, 50}).second, 1);
    // Handle 1 is the top-left corner of that box, here the line's end, and handle 8 the
    // bottom-right, its start.
    EXPECT_EQ(designer.GrabHandleAt({100, 100}).second, 8);
}

TEST_F(ShapeCanvasTest, AHollowShapeIsPickedByItsOutlineOnly)
{
    // The rectangle has no brush, so only its outline picks it: the middle misses and x 41, 1 px
    // inside the left edge, hits. The line from (60, 60) to (220, 140) gains 1 px of y per 2
    // across, reaching y 100 at x 140; at x 200 it lies at y 130, 60 px below (200, 70).
    TMCGraphic& rect = draw(otRect, {40, 40}, {240, 160});
    designer.ClearSelection();
    click({140, 100});
    EXPECT_TRUE(selected().empty()) << "inside a hollow rectangle";
    click({41, 100});
    EXPECT_EQ(selected(), std::vector<const TMCGraphic*>{&rect});

    TMCGraphic& line = draw(otLine, {60, 60}, {220, 140});
    designer.ClearSelection();
    click({140, 100});
    EXPECT_EQ(selected(), std::vector<const TMCGraphic*>{&line}) << "the line crosses the middle";
    designer.ClearSelection();
    click({200, 70});
    EXPECT_TRUE(selected().empty()) << "inside both boxes, near neither outline";
}

// A line's box reaches 5 mm beyond its ends: a double click there, over a
// filled rectangle, edits the rectangle a single click selects.
TEST_F(ShapeCanvasTest, ADoubleClickEditsTheObjectASingleClickSelects)
{
    // The line's padded box spans y 151..189 around y 170, and the rectangle covers y 40..160; the
    // filled rectangle wins where both overlap away from the line, and outside the rectangle only
    // the line itself is pickable.
    TMCGraphic& rect = draw(otRect, {40, 40}, {240, 160});
    rect.SetBrush({clRed, bsSolid});
    TMCGraphic& line = draw(otLine, {60, 170}, {220, 170});
    ASSERT_TRUE(line.BoundsRect().contains(140, 155));
    QStringList edited;
    // The hook records the caption it was given and cancels, so each double click shows in edited
    // without changing anything.
    ShapeDialogs::SetShapeDialog([&](ShapeProperties& properties) {
        edited << properties.Caption;
        return false;
    });
    struct Case {
        QPoint point;
        const TMCGraphic* picked;  // null: nothing under the pointer
    };
    const Case cases[] = {
        {{140, 155}, &rect},  // in the line's box, 15 pixels off the line
        {{140, 100}, &rect},
        {{140, 171}, &line},
        {{140, 185}, nullptr},  // in the line's box only
    };
    for (const Case& c : cases) {
        designer.ClearSelection();
        click(c.point);
        const std::vector<const TMCGraphic*> single =
            c.picked ? std::vector<const TMCGraphic*>{c.picked} : std::vector<const TMCGraphic*>{};
        EXPECT_EQ(selected(), single) << c.point.x() << "," << c.point.y();
        edited.clear();
        designer.HandleDblClick(c.point, otDesigner);
        // The double click leaves SkipNextMouseDown set; clearing it keeps the next case's click
        // from being swallowed.
        designer.SkipNextMouseDown = false;
        const QStringList expected = c.picked ? QStringList{PropertyCaption(c.picked->DisplayName())} : QStringList{};
        EXPECT_EQ(edited, expected) << c.point.x() << "," << c.point.y();
    }
    // The hook captures the local edited list, so it is removed before the test returns.
    ShapeDialogs::SetShapeDialog(nullptr);
}

TEST_F(ShapeCanvasTest, DraggingALineEndPastTheOtherFromItsHandleMirrorsIt)
{
    // The arrow runs from (100, 100) to (50, 50), head at its end. Dragging handle 1, on that end,
    // to (120, 130) carries it past the start, so the direction flips to ldLTRB; the start stays,
    // and the end with its head follows the pointer to where handle 8 now sits.
    auto& line = dynamic_cast<TMCLine&>(draw(otArrow, {100, 100}, {50, 50}));
    auto [handles, position] = designer.GrabHandleAt({50, 50});
    ASSERT_NE(handles, nullptr);
    designer.BeginHandleDrag(*handles, position, {50, 50});
    designer.TrackHandleDrag({90, 90});
    designer.TrackHandleDrag({120, 130});
    designer.EndHandleDrag({120, 130});
    EXPECT_EQ(line.LineDirection, ldLTRB);
    EXPECT_EQ(line.StartPoint(), QPoint(100, 100));
    EXPECT_EQ(line.EndPoint(), QPoint(120, 130)) << "the head went with the dragged end";
    EXPECT_TRUE(designer.DragFrames().empty());
    EXPECT_EQ(designer.GrabHandleAt({120, 130}).second, 8);
}

TEST_F(ShapeCanvasTest, MovingALineKeepsItsShapeAndTakesItsFrameOff)
{
    auto& line = dynamic_cast<TMCLine&>(draw(otLine, {60, 60}, {160, 100}));
    // Pressing on the line's middle with otLine as the source and ending at (130, 70) moves it by
    // (20, -10): both ends shift by that amount, and the single drag frame shown during the move
    // is gone after the release.
    designer.HandleMouseDown({110, 80}, otLine, Qt::LeftButton, Qt::NoModifier);
    designer.HandleMouseMove({115, 85}, otLine);
    designer.HandleMouseMove({130, 70}, otLine);
    EXPECT_EQ(designer.DragFrames().size(), 1u);
    designer.HandleMouseUp({130, 70}, otLine, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(designer.DragFrames().empty());
    EXPECT_EQ(line.StartPoint(), QPoint(80, 50));
    EXPECT_EQ(line.EndPoint(), QPoint(180, 90));
}

// ---------------------------------------------------------------------------
// Saved and printed

class ShapeDesignTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Messages are collected as caption|text so a failing load can print them.
        presenter.Told = [this](const QString& caption, const QString& text) { messages << caption + u'|' + text; };
        UseOneLabelSheet(designer);

        rect = &add<TMCRect>(otRect, 10, 10, 40, 20);
        rect->SetBrush({clRed, bsSolid});
        round = &add<TMCRect>(otRoundRect, 60, 10, 40, 20);
        round->RoundWidth = round->RoundHeight = 5;
        round->SetBrush({clLime, bsSolid});
        ellipse = &add<TMCEllipse>(otEllipse, 110, 10, 40, 20);
        ellipse->SetBrush({clBlue, bsSolid});
        grad = &add<TMCGradRect>(otGradRect, 10, 40, 60, 20);
        grad->SetShowFrame(true);
        // A line's box is padded by 5 mm around its ends: left 5 + 5 = 10, right 5 + 100 - 5 =
        // 100, y 65 + 5 = 70.
        line = &add<TMCLine>(otLine, 5, 65, 100, 10);  // (10, 70) to (100, 70) mm
        line->LineDirection = ldLTRB;
        line->SetPenWidth(1);
        arrow = &add<TMCLine>(otArrow, 5, 80, 100, 10);  // (100, 85) to (10, 85) mm, head at the left
        arrow->LineDirection = ldRBLT;
        // The last value, 3, is what EndArrowSize reads back after reopening.
        arrow->SetArrows(asEllipse, asSolidArrow, 1.5L, 3);
    }

    template <typename Shape>
    Shape& add(TObjectType tool, long double left, long double top, long double width, long double height)
    {
        // Creates through the designer's factory, attaches, and places by millimetre bounds; the
        // dynamic_cast throws if the tool makes another class.
        auto& shape = dynamic_cast<Shape&>(designer.AttachObject(designer.CreateObject(tool)));
        shape.SetObjectBounds(left, top, width, height);
        return shape;
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Declared first, so the folder and its files outlive the designer, which is destroyed before
    // it.
    QTemporaryDir folder;
    MessageHooks presenter;
    QStringList messages;
    TmcDesigner designer;
    TMCRect* rect = nullptr;
    TMCRect* round = nullptr;
    TMCEllipse* ellipse = nullptr;
    TMCGradRect* grad = nullptr;
    TMCLine* line = nullptr;
    TMCLine* arrow = nullptr;
};

TEST_F(ShapeDesignTest, ShapesSurviveSavingAndReopening)
{
    // A few values are moved off their defaults first. The reopened design must match type, record
    // and box for every object, and saving it again must give the identical file.
    round->RoundHeight = 0;  // one radius alone still makes a round rectangle
    grad->SetStartColor(clNavy);
    grad->SetEndColor(clYellow);
    grad->SetDirection(gdBottomToTop);
    grad->SetPrecision(17);
    ellipse->MatchBrushColor = true;
    line->Locked = true;
    ASSERT_TRUE(designer.SaveDesignFile(path("shapes.dgn")));

    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(path("shapes.dgn"))) << messages.join('\n').toStdString();
    ASSERT_EQ(reopened.GetObjectCount(), designer.GetObjectCount());
    for (int i = 0; i < designer.GetObjectCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(reopened.Object(i)), typeid(designer.Object(i)));
        EXPECT_EQ(RecordOf(reopened.Object(i)), RecordOf(designer.Object(i)));
        EXPECT_EQ(reopened.Object(i).BoundsRect(), designer.Object(i).BoundsRect());
    }
    const auto& arrowAgain = dynamic_cast<const TMCLine&>(reopened.Object(5));
    EXPECT_EQ(arrowAgain.LineDirection, ldRBLT);
    EXPECT_EQ(arrowAgain.StartArrowStyle(), asEllipse);
    EXPECT_EQ(arrowAgain.EndArrowSize(), 3.0L);
    const auto& roundAgain = dynamic_cast<const TMCRect&>(reopened.Object(1));
    EXPECT_EQ(roundAgain.RoundWidth, 5.0L);
    EXPECT_FALSE(roundAgain.SquareCorners());
    EXPECT_EQ(dynamic_cast<const TMCGradRect&>(reopened.Object(3)).Precision(), 17);

    ASSERT_TRUE(reopened.SaveDesignFile(path("again.dgn")));
    QFile first(path("shapes.dgn")), second(path("again.dgn"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), first.readAll()) << "written back byte for byte";
}

TEST_F(ShapeDesignTest, EachShapeRecordsThePageObjectOfItsKind)
{
    TmcPreview preview;
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 1;
    // Page 1 holds one page object per shape in attach order; the round rectangle and the arrow
    // get kinds of their own although their designer types are rect and line.
    designer.GeneratePages(preview, false, false, false);
    std::vector<std::int32_t> kinds;
    for (const auto& object : preview.GetPage(1).Objects())
        kinds.push_back(object->Kind());
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{pkRectangle, pkRoundRect, pkEllipse, pkGradRect, pkLine, pkArrow}));
}

bool near(const QColor& color, QColor wanted)
{
    // Each of the three channels must differ by less than 40 from the wanted colour's.
    return std::abs(color.red() - wanted.red()) < 40 && std::abs(color.green() - wanted.green()) < 40 &&
           std::abs(color.blue() - wanted.blue()) < 40;
}

TEST_F(ShapeDesignTest, APrintedPageShowsEveryShapeInPlace)
{
    // pdftoppm is needed to rasterise the PDF; without it the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QImage page = PrintedLabelPage(designer, path("shapes.pdf"), 300);
    ASSERT_FALSE(page.isNull());
    // 794 by 1123 pixels is 210 by 297 mm at 96 dpi.
    ASSERT_EQ(page.size(), QSize(794, 1123));
    // Page pixels at 96 dpi of a point given in millimetres on the label,
    // which starts 10 mm into the page.
    const auto at = [&](double x, double y) { return page.pixelColor(qRound((10 + x) * 96 / 25.4), qRound((10 + y) * 96 / 25.4)); };
    const auto dark = [](const QColor& color) { return qGray(color.rgb()) < 100; };
    const auto white = [](const QColor& color) { return qGray(color.rgb()) > 240; };

    // Rectangle 10..50 by 10..30 mm, round rectangle from x 60, ellipse from x 110, gradient
    // 10..70 at y 40..60, line on y 70 and arrow on y 85 from x 100 to 10; each probe lies just
    // inside or just outside one of them.
    EXPECT_TRUE(near(at(30, 20), Qt::red)) << "the rectangle's middle";
    EXPECT_TRUE(white(at(8.5, 20))) << "left of the rectangle";
    EXPECT_TRUE(near(at(80, 20), Qt::green)) << "the round rectangle's middle";
    // A point 0.5 mm into a corner with a 5 mm radius lies outside the curve.
    EXPECT_TRUE(white(at(60.5, 10.5))) << "its round corner";
    EXPECT_TRUE(near(at(130, 20), Qt::blue)) << "the ellipse's middle";
    EXPECT_TRUE(white(at(111, 11))) << "outside the ellipse, inside its box";
    EXPECT_TRUE(dark(at(12, 50))) << "the gradient starts black";
    EXPECT_TRUE(qGray(at(68, 50).rgb()) > 200) << "and ends white";
    EXPECT_TRUE(dark(at(55, 70))) << "the line";
    EXPECT_TRUE(white(at(55, 72))) << "beside the line";
    // The head is drawn at the arrow's end, x 10, so (14.5, 84) falls inside it while (55, 84)
    // lies 1 mm off the bare shaft.
    EXPECT_TRUE(dark(at(14.5, 84))) << "the arrow's head at its left end";
    EXPECT_TRUE(white(at(55, 84))) << "beside the arrow's line";
    EXPECT_TRUE(dark(at(100, 85))) << "the round start of the arrow";
    EXPECT_TRUE(white(at(60, 100))) << "below every shape";
}

}  // namespace
