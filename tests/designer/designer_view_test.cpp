/*
 * Checks the designer canvas widget and its ruler host by rendering a fixed sheet and reading back
 * pixel colours, hit-test results, scroll positions, ruler markers and emitted signals. The
 * fixture puts holedSheet on a TmcDesigner through applySheet, then shows a 500 x 400 DesignerView
 * bound to that designer. Each check first lets Qt process pending events and then grabs only the
 * viewport, so pixel coordinates are canvas coordinates. Expected positions come from millimetres
 * at 96 ppi and 100 % zoom, so 1 mm is about 3.78 px. The last tests attach two views to one
 * designer to check that repaints reach every view and that popups reach only the view that was
 * clicked.
 */
#include "tests/qt_printers.h"

#include "designer/designer_host.h"
#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "designer/mc_ruler.h"
#include "tests/designer/test_graphic.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The exact colours the view must paint for the bare canvas, the label's drop shadow and the
// label; pixel checks compare with these exactly.
const QColor canvasColour(0x99, 0x99, 0x99);
const QColor shadowColour(0x55, 0x55, 0x55);
// The sheet's LabelColor 0xC0FFFF keeps its blue byte highest, so it is painted as RGB FF FF C0,
// which is this value.
const QColor labelColour(0xFF, 0xFF, 0xC0);

// Label size is the printable span divided by the count: (210 − 10 − 20) / 3 = 60 mm wide and (297
// − 10 − 7) / 4 = 70 mm tall, with no gaps between labels. The 3 mm rounding leaves pixel (0, 0)
// on the canvas. The 10 mm elliptical hole at 5, 7 mm gives the canvas-coloured spot the first
// test checks.
TmcSheetInfo holedSheet()
{
    TmcSheetInfo sheet;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 3;  // 60 mm across
    sheet.LabelCols = 4;  // 70 mm down
    sheet.LeftMargin = 10;
    sheet.RightMargin = 20;
    sheet.TopMargin = 10;
    sheet.BottomMargin = 7;
    sheet.RoundWidth = 3;
    sheet.RoundHeight = 3;
    sheet.HoleStyle = hsEllipse;
    sheet.HoleLeft = 5;
    sheet.HoleTop = 7;
    sheet.HoleWidth = 10;
    sheet.HoleHeight = 10;
    sheet.LabelColor = 0xC0FFFF;
    return sheet;
}

// What applying a catalogue sheet does to a canvas.
void applySheet(TmcDesigner& designer, const TmcSheetInfo& sheet)
{
    // Only the design's sheet record and the sheet's style, solid brush and visibility are set
    // here. SetLandscape(0) keeps the label portrait, so it stays 60 mm wide and 70 mm tall as the
    // pixel positions below assume.
    designer.Design().SheetInfo = sheet;
    designer.Sheet().SetStyle(sheet.LabelStyle);
    designer.Sheet().SetBrush({sheet.LabelColor, bsSolid});
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);
}

class DesignerViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The sheet is applied before show, so the first paint already has the label.
        applySheet(designer, holedSheet());
        view.resize(500, 400);
        view.show();
        // Lets the show and its first layout and paint finish before a test reads any state.
        QApplication::processEvents();
    }

    QImage shot()
    {
        // Changes made by a test only schedule repaints, so events are processed before grabbing.
        // Otherwise the image could show the previous state.
        QApplication::processEvents();
        return view.viewport()->grab().toImage();
    }

    // Declared before the view, because the view is built with a reference to it and must be
    // destroyed before it.
    TmcDesigner designer;
    DesignerView view{designer};
};

// Label 60 x 70 mm = 227 x 265 px at 96 ppi; hole 19..57 px across, 26..64 down.
TEST_F(DesignerViewTest, PaintsLabelShadowAndHole)
{
    const QImage image = shot();
    EXPECT_EQ(image.pixelColor(100, 150), labelColour);
    // At 96 ppi, 60 mm is 226.8 px, so the label covers columns 0..226 and column 228 falls in the
    // 3 px shadow.
    EXPECT_EQ(image.pixelColor(228, 150), shadowColour) << "shadow 3 px right of the label";
    EXPECT_EQ(image.pixelColor(100, 266), shadowColour) << "shadow 3 px below the label";
    // Column 231 lies past both the label and its shadow.
    EXPECT_EQ(image.pixelColor(231, 150), canvasColour);
    EXPECT_EQ(image.pixelColor(400, 300), canvasColour);
    EXPECT_EQ(image.pixelColor(38, 45), canvasColour) << "the hole shows the canvas";
    EXPECT_EQ(image.pixelColor(0, 0), canvasColour) << "rounded corner";
}

TEST_F(DesignerViewTest, PictureLabelsStretchTheirPictureWithoutShadow)
{
    // A 2 x 1 picture stretched over the 227 px label gives a blue left half and a green right
    // half, so columns 20 and 200 land in different halves.
    QTemporaryDir folder;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::blue);
    picture.setPixelColor(1, 0, Qt::green);
    TmcSheetInfo sheet = holedSheet();
    sheet.LabelStyle = stImage;
    // hsNone removes the hole so that nothing but the picture covers the label.
    sheet.HoleStyle = hsNone;
    sheet.ImagePath = folder.filePath(QStringLiteral("sheet.png"));
    ASSERT_TRUE(picture.save(sheet.ImagePath));
    applySheet(designer, sheet);

    QImage image = shot();
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(228, 150), canvasColour) << "no shadow, no picture beyond the label";

    // The new path names a file that was never written, so the second render shows what a label
    // with an unreadable picture falls back to.
    sheet.ImagePath = folder.filePath(QStringLiteral("gone.png"));
    applySheet(designer, sheet);
    image = shot();
    EXPECT_EQ(image.pixelColor(100, 100), labelColour) << "a missing picture shows the label colour";
}

TEST_F(DesignerViewTest, ObjectsAreClippedToTheLabelWhileScreenClippingIsOn)
{
    auto& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    // 50 mm to 80 mm is about 189 to 302 px. Column 200 (about 53 mm) is inside the label, and
    // column 250 (about 66 mm) is beyond its 60 mm edge. Row 90 is about 23.8 mm, inside the
    // object's 20..30 mm.
    object.SetObjectBounds(50, 20, 30, 10);  // runs past the label's right edge at 60 mm
    QImage image = shot();
    EXPECT_EQ(image.pixelColor(200, 90), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(250, 90), canvasColour);

    // With clipping off, the part of the object outside the label is drawn over the canvas as
    // well.
    designer.SetScreenClipping(false);
    image = shot();
    EXPECT_EQ(image.pixelColor(250, 90), QColor(Qt::red));
}

// Sending objects to the back puts them under the other objects, never
// under the label.
TEST_F(DesignerViewTest, ObjectsSentToTheBackStayAboveTheLabel)
{
    auto& red = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    // Blue is attached after red, so it starts above red. SendToBack then moves only the selected
    // blue object below red.
    auto& blue = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer, Qt::blue));
    red.SetObjectBounds(20, 20, 10, 10);
    blue.SetObjectBounds(25, 20, 10, 10);
    designer.SelectObject(blue);
    designer.SendToBack();
    designer.ClearSelection();
    const QImage image = shot();
    // Column 100 is about 26.5 mm, where the 20..30 mm red object and the 25..35 mm blue one
    // overlap. Column 125 is about 33 mm, where only blue lies.
    EXPECT_EQ(image.pixelColor(100, 90), QColor(Qt::red)) << "where both lie";
    EXPECT_EQ(image.pixelColor(125, 90), QColor(Qt::blue)) << "above the label";
}

TEST_F(DesignerViewTest, ReceiverIsTheObjectTheLabelOrTheCanvas)
{
    auto& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    // The object spans 10..20 mm, which is about 38..76 px, so (50, 50) falls on it.
    object.SetObjectBounds(10, 10, 10, 10);
    struct Case {
        QPoint point;
        TObjectType receiver;
    };
    // (229, 150) is in the shadow, two columns past the painted label, yet it still reports the
    // sheet. (231, 150) is past the shadow and reports the designer canvas.
    const Case cases[] = {
        {{50, 50}, otRect}, {{150, 150}, otSheet}, {{229, 150}, otSheet}, {{231, 150}, otDesigner},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.ReceiverAt(c.point), c.receiver) << c.point.x() << "," << c.point.y();
}

TEST_F(DesignerViewTest, WheelScrollsTwentyPixelsPerNotch)
{
    // At 400 % the 70 mm label is about 1058 px tall, more than the 400 px view, so the vertical
    // bar gets a range to scroll.
    designer.SetZoom(400);  // make the label taller than the view
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    // A delta of −240 is two notches of 120 downwards, which gives 2 × 20 = 40 px. The designer's
    // own scroll position must follow the bar.
    wheel(-240);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(designer.VertScrollPos(), 40);
    // One notch back up, +120, gives 40 − 20 = 20.
    wheel(120);
    EXPECT_EQ(bar->value(), 20);
}

// Qt delivers a drop only to the target of a real drag, so the handlers are
// called directly here.
class DropTarget : public DesignerView {
public:
    using DesignerView::DesignerView;
    using DesignerView::dragEnterEvent;
    using DesignerView::dropEvent;
};

// SetAcceptFiles must turn on Qt's drop acceptance. A drop of several files passes only the first
// path to OnDropFiles.
TEST(DesignerViewDropTest, DroppedFilesReachTheOwner)
{
    TmcDesigner designer;
    DropTarget view(designer);
    QStringList received;
    QObject::connect(&designer, &TmcDesigner::OnDropFiles, [&](const QString& name) { received << name; });
    view.SetAcceptFiles(true);
    EXPECT_TRUE(view.acceptDrops());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/첫째.dgn")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.dgn"))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Qt events start out accepted, so acceptance is cleared first. This way only the handler can
    // set it.
    enter.setAccepted(false);
    view.dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    view.dropEvent(&drop);
    // Only the first of the two URLs reaches the owner, and the non-Latin file name arrives
    // unchanged.
    EXPECT_EQ(received, QStringList{QStringLiteral("/tmp/첫째.dgn")});

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent textEnter(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    textEnter.setAccepted(false);
    view.dragEnterEvent(&textEnter);
    // Data with no URLs, here plain text, is refused at enter.
    EXPECT_FALSE(textEnter.isAccepted());
}

TEST(DesignerHostTest, MouseMovesDriveTheRulerMarkers)
{
    TmcDesigner designer;
    DesignerHost host(designer);
    host.resize(500, 400);
    host.show();
    QApplication::processEvents();
    // Starts at −1 so that a signal that is never sent fails the check at 25.4.
    long double reportedX = -1;
    QObject::connect(&designer, &TmcDesigner::SetRulerPosition, [&](long double x, long double) { reportedX = x; });

    // At 100 % zoom and 96 ppi, 96 px is 25.4 mm. The rulers are given the pixel position, while
    // the designer reports millimetres.
    QMouseEvent move(QEvent::MouseMove, QPointF(96, 48), host.View().viewport()->mapToGlobal(QPointF(96, 48)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host.View().viewport(), &move);
    EXPECT_EQ(host.TopRuler().markerPosition(), 96);
    EXPECT_EQ(host.LeftRuler().markerPosition(), 48);
    EXPECT_DOUBLE_EQ(static_cast<double>(reportedX), 25.4);

    // Zoom and unit changes made on the designer must reach both rulers.
    designer.SetZoom(150);
    designer.SetRulerUnit(ruInch);
    EXPECT_EQ(host.TopRuler().zoom(), 150);
    EXPECT_EQ(host.LeftRuler().rulerUnit(), ruInch);
}

// Renders the canvas with rulers at 100 % and 200 % (kept in screenshots/
// beside the test binary for a look) and checks that the label doubles.
TEST(DesignerHostTest, ZoomScalesTheLabelOnScreen)
{
    TmcDesigner designer;
    DesignerHost host(designer);
    host.resize(700, 700);
    applySheet(designer, holedSheet());
    host.show();

    // Saves a full-host screenshot for manual viewing, then grabs the canvas alone. It counts
    // label-coloured pixels along row 150 starting at column 0, where the label begins. Row 150
    // lies below the hole at both zooms (26..64 px, or 52..128 px at 200 %). Counting stops at the
    // first pixel of another colour.
    auto labelWidthAt = [&](int zoom) {
        designer.SetZoom(zoom);
        QApplication::processEvents();
        const QImage image = host.grab().toImage();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        image.save(QStringLiteral("%1/designer_zoom_%2.png").arg(folder).arg(zoom));
        const QImage canvas = host.View().viewport()->grab().toImage();
        int width = 0;
        while (width < canvas.width() && canvas.pixelColor(width, 150) == labelColour)
            ++width;
        return width;
    };
    // 60 mm is 227 px at 100 % and 454 px at 200 %.
    EXPECT_EQ(labelWidthAt(100), 227);
    EXPECT_EQ(labelWidthAt(200), 454);
}

}  // namespace

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Counts every paint the widget receives. Returning false lets each paint through, so counting
    // does not change what is drawn.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

TEST(DesignWatchers, EveryViewRepaintsAndAClosedOneLeavesTheOthersWatching)
{
    TmcDesigner designer;
    applySheet(designer, holedSheet());
    // Held through a unique_ptr so that it can be destroyed partway through the test while the
    // second view lives on.
    auto first = std::make_unique<DesignerView>(designer);
    DesignerView second(designer);
    for (DesignerView* view : {first.get(), &second}) {
        view->resize(300, 300);
        view->show();
    }
    QApplication::processEvents();
    // The counters are installed after the first show, so only paints caused by the object changes
    // are counted.
    PaintCounter firstPaints(*first->viewport()), secondPaints(*second.viewport());
    // A window that shows the design without editing it, as a thumbnail does.
    int designChanges = 0;
    // A plain connection to the design's Changed signal, which needs no view.
    QObject::connect(&designer.Design(), &TmcDesign::Changed, [&] { ++designChanges; });

    TMCGraphic& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    // 5..25 mm is about 19..94 px, which covers (80, 80) in each view.
    object.SetObjectBounds(5, 5, 20, 20);
    QApplication::processEvents();
    EXPECT_GT(firstPaints.Paints, 0);
    EXPECT_GT(secondPaints.Paints, 0);
    EXPECT_GT(designChanges, 0);
    EXPECT_EQ(second.viewport()->grab().toImage().pixelColor(80, 80), QColor(Qt::red));

    // Destroying one view must leave the designer still sending changes to the remaining view and
    // to the Changed watcher.
    first.reset();
    secondPaints.Paints = 0;
    designChanges = 0;
    // The object moves to 30..50 mm, about 113..189 px, so (80, 80) now shows the label and (150,
    // 150) the object.
    object.SetObjectBounds(30, 30, 20, 20);
    QApplication::processEvents();
    EXPECT_GT(secondPaints.Paints, 0) << "the closed view took nothing with it";
    EXPECT_GT(designChanges, 0);
    const QImage image = second.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(80, 80), labelColour);
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::red));
}

TEST(DesignWatchers, OnlyTheViewClickedShowsTheCanvasPopup)
{
    TmcDesigner designer;
    applySheet(designer, holedSheet());
    // Two views on one designer share the single PopupDesigner menu. The click must decide which
    // view becomes the editor parent.
    DesignerView first(designer), second(designer);
    QMenu menu;
    designer.PopupDesigner = &menu;
    QStringList shownOn;
    for (DesignerView* view : {&first, &second}) {
        view->resize(300, 300);
        view->show();
    }
    QApplication::processEvents();
    QObject::connect(&designer, &TmcDesigner::PopupRequested, [&](QMenu*, QPoint) {
        // Records the name of the widget that holds the designer's editor parent, which is the
        // view whose viewport was clicked.
        shownOn << designer.EditorParentWidget->parentWidget()->objectName();
    });
    first.setObjectName(QStringLiteral("first"));
    second.setObjectName(QStringLiteral("second"));
    // (250, 250) lies past the 227 px wide label, so the right click lands on the canvas and asks
    // for the designer's popup.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(250, 250), QPointF(250, 250), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(second.viewport(), &press);
    // Closes the menu in case it was shown, so no popup stays open after the test.
    menu.hide();
    EXPECT_EQ(shownOn, QStringList({QStringLiteral("second")}));
    // The editor parent must point to the clicked view's viewport, not the first view's.
    EXPECT_EQ(designer.EditorParentWidget, second.viewport());
}

}  // namespace
