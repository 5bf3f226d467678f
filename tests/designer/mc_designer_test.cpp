/*
 * Tests of the designer canvas: how orientation turns the label, its corners and its hole, and
 * which sheet picture it loads; how millimetres become pixels under zoom and scrolling; the
 * label's clip region; the modified flag and clearing; what new objects inherit; hit testing; and
 * the signals that carry dropped files, keys and tool changes to the owner. DesignerTest gives
 * every test the tagged sheet, shown, and counts RepaintRequested signals in `repaints`.
 * SheetPictureTest adds a temporary folder for picture files. A test that changes SheetInfo calls
 * SetLandscape before it checks the sheet view, because that call is what makes the view read the
 * sheet again.
 */
#include "tests/qt_printers.h"

#include "barcode/barcode_dialog.h"
#include "designer/mc_designer.h"
#include "tests/designer/test_graphic.h"

#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Label cells: (210 - 10 - 20) / 3 = 60 mm wide and (297 - 10 - 7) / 4 = 70 mm high. The hole
// values are all different, so a turned hole shows which field went where.
TmcSheetInfo taggedSheet()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("TAG-1");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 3;   // 60 mm wide labels across
    sheet.LabelCols = 4;   // 70 mm high labels down
    sheet.LeftMargin = 10;
    sheet.RightMargin = 20;
    sheet.TopMargin = 10;
    sheet.BottomMargin = 7;
    sheet.RoundWidth = 3;
    sheet.RoundHeight = 2;
    sheet.HoleStyle = hsRectangle;
    sheet.HoleLeft = 5;
    sheet.HoleTop = 7;
    sheet.HoleWidth = 10;
    sheet.HoleHeight = 4;
    sheet.HoleRoundWidth = 1;
    sheet.HoleRoundHeight = 0.5L;
    return sheet;
}

class DesignerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The count is only compared after a test sets it back to zero, so signals fired during
        // SetUp do not matter.
        QObject::connect(&designer, &TmcDesigner::RepaintRequested, [this] { ++repaints; });
        designer.Design().SheetInfo = taggedSheet();
        designer.Sheet().SetVisible(true);
    }

    TmcDesigner designer;
    int repaints = 0;
};

TEST_F(DesignerTest, PortraitAndLandscapeTurnLabelCornersAndHole)
{
    designer.SetLandscape(0);
    EXPECT_EQ(designer.Landscape(), 0);
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 60);
    EXPECT_EQ(designer.Sheet().LabelHeightMM(), 70);
    EXPECT_EQ(designer.Sheet().RoundWidthMM(), 3);
    EXPECT_EQ(designer.Sheet().RoundHeightMM(), 2);
    // The fields follow taggedSheet's order: hole left, top, width, height, then the two corner
    // sizes.
    EXPECT_EQ(designer.Sheet().HoleRect, (TmcHoleRect{5, 7, 10, 4, 1, 0.5L}));

    designer.SetLandscape(1);
    EXPECT_EQ(designer.Landscape(), 1);
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 70);
    EXPECT_EQ(designer.Sheet().LabelHeightMM(), 60);
    EXPECT_EQ(designer.Sheet().RoundWidthMM(), 2);
    EXPECT_EQ(designer.Sheet().RoundHeightMM(), 3);
    // Shown top = portrait label width - hole left - hole width = 60 - 5 - 10.
    EXPECT_EQ(designer.Sheet().HoleRect, (TmcHoleRect{7, 45, 4, 10, 0.5L, 1}));
    // The cell size itself stays in the sheet's portrait sense.
    EXPECT_EQ(designer.GetLabelWidth(), 60);
    EXPECT_EQ(designer.GetLabelHeight(), 70);

    designer.SetLandscape(7);  // anything but 1 is portrait
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 60);
}

TEST_F(DesignerTest, ASheetWithoutLabelCellsIsRefusedAndChangesNothing)
{
    designer.SetLandscape(0);
    designer.Design().SheetInfo.LabelCols = 0;
    // With no label rows down, no cell height can be worked out. The throw must leave the earlier
    // portrait view as it was, 60 x 70 mm.
    EXPECT_THROW(designer.SetLandscape(1), SheetLayoutError);
    EXPECT_EQ(designer.Landscape(), 0);
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 60);
    EXPECT_EQ(designer.Sheet().LabelHeightMM(), 70);
}

class SheetPictureTest : public DesignerTest {
protected:
    // Each file is an 8 x 8 picture of one colour, so the pixel at (0, 0) shows which file the
    // sheet loaded.
    QString writePicture(const QString& name, QColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));  // the content decides the format, not the name
        return path;
    }
    QColor shownColour() const { return designer.Sheet().Picture().pixelColor(0, 0); }

    QTemporaryDir folder;
};

TEST_F(SheetPictureTest, LandscapeUsesTheUnderscoredFileWhenItExists)
{
    designer.Design().SheetInfo.LabelStyle = stImage;
    // The stored path carries leading and trailing blanks. The test expects them trimmed before
    // the file is loaded and before the landscape name is derived from it.
    designer.Design().SheetInfo.ImagePath = QStringLiteral("  ") + writePicture(QStringLiteral("abc.bmp"), Qt::blue) + u' ';
    writePicture(QStringLiteral("abc_.bmp"), Qt::green);

    designer.SetLandscape(1);
    EXPECT_EQ(shownColour(), QColor(Qt::green));
    designer.SetLandscape(0);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));

    QFile::remove(folder.filePath(QStringLiteral("abc_.bmp")));
    // Once the underscored file is gone, landscape falls back to the plain path and does not leave
    // the sheet without a picture.
    designer.SetLandscape(1);
    EXPECT_EQ(shownColour(), QColor(Qt::blue)) << "without abc_.bmp landscape shows abc.bmp";
}

TEST_F(SheetPictureTest, FourLetterExtensionsGetTheUnderscoreBeforeTheirLastFourCharacters)
{
    designer.Design().SheetInfo.LabelStyle = stImage;
    designer.Design().SheetInfo.ImagePath = writePicture(QStringLiteral("abc.jpeg"), Qt::blue);
    // The underscore goes before the last four characters: "abc.bmp" becomes "abc_.bmp" and
    // "abc.jpeg" becomes "abc._jpeg".
    writePicture(QStringLiteral("abc._jpeg"), Qt::green);
    designer.SetLandscape(1);
    EXPECT_EQ(shownColour(), QColor(Qt::green));
}

TEST_F(SheetPictureTest, MissingOrUnreadablePicturesLeaveNoPicture)
{
    designer.Design().SheetInfo.LabelStyle = stImage;
    designer.Design().SheetInfo.ImagePath = folder.filePath(QStringLiteral("missing.bmp"));
    for (const std::uint8_t orientation : {0, 1}) {
        EXPECT_NO_THROW(designer.SetLandscape(orientation));
        EXPECT_TRUE(designer.Sheet().Picture().isNull());
    }

    // The file starts with the bitmap signature but has no real bitmap after it, so the load fails
    // on the content and not on a missing file.
    QFile broken(folder.filePath(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not really a bitmap");
    broken.close();
    designer.Design().SheetInfo.ImagePath = broken.fileName();
    for (const std::uint8_t orientation : {0, 1}) {
        EXPECT_NO_THROW(designer.SetLandscape(orientation));
        EXPECT_TRUE(designer.Sheet().Picture().isNull());
    }
}

TEST_F(SheetPictureTest, OnlyPictureLabelsLoadTheirPicture)
{
    // A rectangle label ignores its ImagePath, even when the file there exists and can be read.
    designer.Design().SheetInfo.LabelStyle = stRectangle;
    designer.Design().SheetInfo.ImagePath = writePicture(QStringLiteral("abc.png"), Qt::blue);
    designer.SetLandscape(0);
    EXPECT_TRUE(designer.Sheet().Picture().isNull());
}

TEST_F(DesignerTest, SheetViewsFollowTheRulerUnitButStoreMillimetres)
{
    designer.SetLandscape(0);
    const QRect box = designer.Sheet().PaintBoxRect();
    designer.SetRulerUnit(ruInch);
    EXPECT_DOUBLE_EQ(static_cast<double>(designer.Sheet().Width()), 60 / 25.4);
    EXPECT_EQ(designer.Sheet().PaintBoxRect(), box) << "same size on screen in either unit";
    // Two inches, entered while the ruler shows inches, are stored as 2 x 25.4 = 50.8 mm.
    designer.Sheet().SetHeight(2);
    EXPECT_DOUBLE_EQ(static_cast<double>(designer.Sheet().LabelHeightMM()), 50.8);
}

TEST_F(DesignerTest, PixelRules)
{
    struct Case {
        long double mm;
        int zoom;
        int pixels;
    };
    // 96 px to 25.4 mm, scaled by zoom and rounded to the nearest pixel: 31 mm gives 117.17, so
    // 117, and 0.2 mm gives 0.76, so 1 at 100 % but 0.38, so 0 at 50 %. A negative length gives 0.
    const Case cases[] = {
        {31, 100, 117}, {3.5L, 100, 13}, {25.4L, 100, 96}, {25.4L, 200, 192}, {0.2L, 100, 1},
        {0.2L, 50, 0},  {0, 100, 0},     {-3, 100, 0},     {60, 100, 227},    {60, 150, 340},
    };
    for (const auto& c : cases) {
        designer.SetZoom(c.zoom);
        EXPECT_EQ(designer.PixelsFromLength(c.mm), c.pixels) << static_cast<double>(c.mm) << " mm at " << c.zoom;
    }
    designer.SetZoom(100);
    EXPECT_DOUBLE_EQ(static_cast<double>(designer.MillimetresFromPixels(96)), 25.4);

    designer.SetLandscape(0);
    // At 100 %, 60 mm rounds to 227 px and 70 mm (264.57) to 265 px. The box is three pixels
    // larger than that each way.
    EXPECT_EQ(designer.Sheet().PaintBoxRect(), QRect(0, 0, 227 + 3, 265 + 3));
}

TEST_F(DesignerTest, ZoomReachesObjectsOnlyWhenItChanges)
{
    auto& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    object.SetObjectBounds(10, 10, 20, 5);
    // 10 mm is 37.8 px and rounds to 38, 20 mm is 75.6 and rounds to 76, and 5 mm is 18.9 and
    // rounds to 19.
    EXPECT_EQ(object.BoundsRect(), QRect(38, 38, 76, 19));

    repaints = 0;
    designer.SetZoom(100);
    EXPECT_EQ(repaints, 0) << "unchanged zoom repaints nothing";

    designer.SetZoom(200);
    EXPECT_GT(repaints, 0);
    EXPECT_EQ(object.Zoom(), 200);
    // The new width, 151, is not twice 76: pixels are worked out again from the stored 20 mm
    // (151.18), not scaled from the old pixels.
    EXPECT_EQ(object.BoundsRect(), QRect(76, 76, 151, 38));
    EXPECT_EQ(object.LeftMM(), 10) << "zoom never changes the millimetres";
}

TEST_F(DesignerTest, ScrollingMovesObjectsAndTheLabelRegion)
{
    designer.SetLandscape(0);
    auto& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    object.SetObjectBounds(10, 10, 20, 5);

    designer.SetScrollPositions(30, 12);
    // Scrolling takes the offsets away from the zoomed position: 38 - 30 = 8 across and 38 - 12 =
    // 26 down.
    EXPECT_EQ(object.BoundsRect(), QRect(8, 26, 76, 19));
    EXPECT_EQ(designer.Sheet().PaintBoxRect().topLeft(), QPoint(-30, -12));
    EXPECT_TRUE(designer.LabelClipRegion().contains(QPointF(0, 0)));
    // The point is just past the label's right edge (227 px) once that edge has moved 30 px to the
    // left.
    EXPECT_FALSE(designer.LabelClipRegion().contains(QPointF(227 - 30 + 2, 20)));
    EXPECT_EQ(object.LeftMM(), 10);
}

TEST_F(DesignerTest, LabelRegionHasTheShapeMinusTheHole)
{
    designer.SetLandscape(0);
    ASSERT_TRUE(designer.HasLabelClipRegion());
    const QPainterPath& region = designer.LabelClipRegion();
    // Hole: 5..15 mm across, 7..11 mm down -> about 19..57 px, 26..42 px.
    EXPECT_FALSE(region.contains(QPointF(38, 34))) << "inside the hole";
    EXPECT_TRUE(region.contains(QPointF(70, 34)));
    EXPECT_TRUE(region.contains(QPointF(113, 200)));
    EXPECT_FALSE(region.contains(QPointF(0.5, 0.5))) << "cut off by the rounded corner";
    EXPECT_FALSE(region.contains(QPointF(240, 100))) << "right of the label";

    designer.Design().SheetInfo.HoleStyle = hsNone;
    designer.SetLandscape(0);
    EXPECT_TRUE(designer.LabelClipRegion().contains(QPointF(38, 34)));

    designer.Design().SheetInfo.LabelStyle = stEllipse;
    designer.SetLandscape(0);
    designer.Sheet().SetStyle(stEllipse);
    EXPECT_FALSE(designer.LabelClipRegion().contains(QPointF(10, 10))) << "outside the ellipse";
    EXPECT_TRUE(designer.LabelClipRegion().contains(QPointF(113, 132)));

    // With the sheet hidden there is no region at all, rather than an empty one.
    designer.Sheet().SetVisible(false);
    EXPECT_FALSE(designer.HasLabelClipRegion());
}

TEST_F(DesignerTest, RulerPositionIsReportedInMillimetresWhateverTheUnit)
{
    std::vector<std::pair<double, double>> reported;
    QObject::connect(&designer, &TmcDesigner::SetRulerPosition, [&](long double x, long double y) {
        reported.emplace_back(static_cast<double>(x), static_cast<double>(y));
    });
    designer.SetRulerUnit(ruInch);
    // The 96 px scroll plus the 96 px mouse position is 192 px, which is 50.8 mm. The 48 px down
    // is 12.7 mm. Both are reported in millimetres even though the ruler shows inches.
    designer.SetScrollPositions(96, 0);
    designer.HandleMouseMove(QPoint(96, 48), otDesigner);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported[0].first, 50.8);
    EXPECT_DOUBLE_EQ(reported[0].second, 12.7);
}

TEST_F(DesignerTest, ModifiedStateAndClearing)
{
    int changes = 0;
    QObject::connect(&designer, &TmcDesigner::ChangeModified, [&] { ++changes; });
    designer.SetModified(true);
    designer.SetModified(true);
    EXPECT_EQ(changes, 2) << "fired at every call, whatever the value";
    EXPECT_TRUE(designer.Modified());

    designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    EXPECT_EQ(designer.GetObjectCount(), 2);
    designer.Design().CurrentLabel = 5;
    designer.Design().LoadLayer = 10005;
    // Besides dropping the objects and the modified flag, clearing hides the sheet and sets the
    // current label back to 1 and the load layer back to 10001.
    designer.ClearDesign();
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_FALSE(designer.Modified());
    EXPECT_FALSE(designer.Sheet().Visible());
    EXPECT_EQ(designer.Design().CurrentLabel, 1);
    EXPECT_EQ(designer.Design().LoadLayer, 10001);
}

TEST_F(DesignerTest, NewObjectsTakeTheLoadLayerAndRulerUnit)
{
    designer.SetRulerUnit(ruInch);
    designer.Design().LoadLayer = 10003;
    auto& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    EXPECT_EQ(object.LayerId, 10003);
    EXPECT_EQ(object.RulerUnit(), ruInch);
    EXPECT_TRUE(object.Visible());
    // A new object gets the design's load layer and the canvas's ruler unit, starts visible and
    // has a 0.2 mm pen.
    EXPECT_DOUBLE_EQ(static_cast<double>(object.PenWidthMM()), 0.2);
}

TEST_F(DesignerTest, ObjectAtPointFindsTheTopmost)
{
    auto& below = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    auto& above = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    below.SetObjectBounds(0, 0, 20, 20);
    above.SetObjectBounds(10, 10, 20, 20);
    // At 50 px (about 13 mm) both objects overlap, and the one attached later wins. 10 px (about
    // 2.6 mm) lies only inside the lower one. 200 px (about 53 mm) lies past both.
    EXPECT_EQ(designer.ObjectAtPoint(QPoint(50, 50)), &above);
    EXPECT_EQ(designer.ObjectAtPoint(QPoint(10, 10)), &below);
    EXPECT_EQ(designer.ObjectAtPoint(QPoint(200, 10)), nullptr);
}

TEST_F(DesignerTest, DroppedFilesGoToTheOwnerWithTheirFullPath)
{
    const QString longPath = QStringLiteral("/tmp/") + QString(300, u'가') + QStringLiteral(".dgn");
    designer.DropFiles({longPath, QStringLiteral("/tmp/b.dgn"), QStringLiteral("/tmp/c.dgn")});  // no owner: ignored

    QStringList received;
    QObject::connect(&designer, &TmcDesigner::OnDropFiles, [&](const QString& name) { received << name; });
    // Only the first name in the list reaches the owner, and the 300-character name arrives whole.
    // The drop before the connection reached no one.
    designer.DropFiles({longPath, QStringLiteral("/tmp/b.dgn"), QStringLiteral("/tmp/c.dgn")});
    EXPECT_EQ(received, QStringList{longPath});
}

TEST_F(DesignerTest, KeysGoToTheOwnerFirst)
{
    int keys = 0;
    QObject::connect(&designer, &TmcDesigner::OnKeyDown,
                     [&](QKeyEvent* event) { keys += event->key() == Qt::Key_Left ? 1 : 0; });
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The key event is handed to the OnKeyDown receiver itself, so the receiver can read its key.
    designer.KeyDown(left);
    EXPECT_EQ(keys, 1);
}

TEST_F(DesignerTest, DrawToolChangeIsReported)
{
    std::vector<TObjectType> seen;
    QObject::connect(&designer, &TmcDesigner::AfterDrawObjectTypeChange,
                     [&](TObjectType type) { seen.push_back(type); });
    designer.DrawObjectType = otNone;
    // The signal carries the current DrawObjectType, here otNone, at the moment
    // DoDrawObjectTypeChange is called.
    designer.DoDrawObjectTypeChange();
    EXPECT_EQ(seen, std::vector<TObjectType>{otNone});
}

// One dialog per canvas, made once and kept, showing the very control the
// canvas's barcodes render through; another canvas has its own.
TEST_F(DesignerTest, TheCanvasKeepsOneBarcodeDialogOverItsPreviewControl)
{
    TfmBarCode& dialog = designer.BarcodeDialog();
    EXPECT_EQ(&designer.BarcodeDialog(), &dialog);
    EXPECT_EQ(&dialog.eaBarCode(), &designer.BarcodePreview().eaBarCode);
    EXPECT_EQ(dialog.windowTitle(), "바코드 등록정보");

    // A second canvas must build its own dialog and preview control and must not share this
    // canvas's ones.
    TmcDesigner other;
    EXPECT_NE(&other.BarcodeDialog(), &dialog);
    EXPECT_NE(&other.BarcodePreview().eaBarCode, &designer.BarcodePreview().eaBarCode);
}

}  // namespace
