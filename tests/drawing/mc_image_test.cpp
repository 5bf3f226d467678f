/*
 * Checks how a TMCImage sizes, prints and edits its picture, each test against its own FakeHost.
 * The sizing tests set SizingMode, and sometimes the zoom, before calling SetBoundsRect, ResizeBy
 * or a handle drag, because the mode in force at that call decides the box. The print tests record
 * the object into a RecordedPage through a TmcCanvas and inspect the single graphic record. The
 * dialog fixture installs scripted OpenPictureDialog and ImageDialog callbacks in SetUp and clears
 * them in TearDown.
 */
#include "drawing/image_properties.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_image.h"
#include "drawing/page_device.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/object_test_support.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/picture_fixtures.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// A 200 x 100 pixel bitmap.
TmcPicture wide()
{
    // Every sizing number below rests on this picture's 2:1 proportions.
    return TmcPicture::FromFileBytes(PictureBytes("halves.bmp"));
}

// One sizing case: the mode, the zoom in percent, the rectangle the user drew, and the size
// expected at the drawn rectangle's top-left corner.
struct Sizing {
    int mode;
    int zoom;
    QRect drawn;
    QSize result;
};

TEST(ImageSizing, TheModeDecidesTheBoxOfADrawnRectangle)
{
    // Keep-aspect fits the 2:1 shape inside the drawn box: 50 x 50 keeps the width and halves it
    // to 25 high, and 300 x 60 keeps the height and doubles it to 120 wide. Natural size ignores
    // the drawn box and scales 200 x 100 by the zoom, giving 100 x 50 at 50. A free box keeps what
    // was drawn.
    const Sizing cases[] = {
        {isKeepAspect, 100, QRect(10, 10, 50, 50), QSize(50, 25)},
        {isKeepAspect, 100, QRect(10, 10, 300, 60), QSize(120, 60)},
        {isNaturalSize, 50, QRect(10, 10, 7, 300), QSize(100, 50)},
        {isNaturalSize, 100, QRect(10, 10, 7, 300), QSize(200, 100)},
        {isFreeBox, 100, QRect(10, 10, 70, 30), QSize(70, 30)},
    };
    for (const Sizing& c : cases) {
        FakeHost host;
        TMCImage image(host);
        // Zoom and picture are set before the bounds because the natural-size case reads both when
        // the rectangle is applied.
        image.SetZoom(c.zoom);
        image.SetPicture(wide());
        image.SizingMode = c.mode;
        image.SetBoundsRect(c.drawn);
        EXPECT_EQ(image.BoundsRect(), QRect(c.drawn.topLeft(), c.result)) << "mode " << c.mode << " zoom " << c.zoom;
    }
}

TEST(ImageSizing, KeysResizeAlongThePicturesProportions)
{
    FakeHost host;
    TMCImage image(host);
    image.SetPicture(wide());
    // The box is laid down as a free box so the starting 100 x 50 is taken as given, and
    // keep-aspect is switched on only for the resizes.
    image.SizingMode = isFreeBox;
    image.SetBoundsRect(QRect(0, 0, 100, 50));
    image.SizingMode = isKeepAspect;
    // A refused resize returns false and leaves the box untouched.
    EXPECT_FALSE(image.ResizeBy(-95, 0)) << "5 pixels is below 11";
    EXPECT_EQ(image.BoundsRect().size(), QSize(100, 50));
    // Widening by 10 to 110 makes the height follow at half, 55. Shrinking the height by 5 to 50
    // pulls the width back by double, to 100.
    EXPECT_TRUE(image.ResizeBy(10, 0));
    EXPECT_EQ(image.BoundsRect().size(), QSize(110, 55));
    EXPECT_TRUE(image.ResizeBy(0, -5));
    EXPECT_EQ(image.BoundsRect().size(), QSize(100, 50));
    // A zero delta changes nothing and reports false.
    EXPECT_FALSE(image.ResizeBy(0, 0));
    image.SizingMode = isNaturalSize;
    EXPECT_FALSE(image.ResizeBy(10, 0)) << "the natural size refuses every resize";
}

TEST(ImageSizing, APictureOfNoSizeSizesAsAFreeBoxAndRefusesProportions)
{
    FakeHost host;
    TMCImage image(host);
    // Two bytes cannot be decoded, so the picture has no size to keep proportions from, and both
    // modes fall back to the drawn box.
    image.SetPicture(TmcPicture::FromStored(gkBitmap, QByteArray("BM")));  // cannot be decoded
    image.SizingMode = isKeepAspect;
    image.SetBoundsRect(QRect(0, 0, 40, 30));
    EXPECT_EQ(image.BoundsRect(), QRect(0, 0, 40, 30));
    image.SizingMode = isNaturalSize;
    image.SetBoundsRect(QRect(0, 0, 40, 30));
    EXPECT_EQ(image.BoundsRect(), QRect(0, 0, 40, 30));
    // An empty image (no picture at all) sizes the same way.
    TMCImage empty(host);
    empty.SetBoundsRect(QRect(5, 5, 20, 10));
    EXPECT_EQ(empty.BoundsRect(), QRect(5, 5, 20, 10));
}

TEST(ImageSizing, CornerDragsKeepTheBoxProportionsAndEdgeHandlesDoNothing)
{
    FakeHost host;
    TMCImage image(host);
    image.SetPicture(wide());
    image.SetBoundsRect(QRect(0, 0, 100, 50));
    // The bottom-right corner dragged 20 right and anywhere down: 120 x 60.
    image.BeginResize(100, 50, 8);
    image.TrackResize(120, 90);
    image.EndResize(120, 90);
    EXPECT_EQ(image.BoundsRect(), QRect(0, 0, 120, 60));
    // Handle 5 on the right edge is released 30 pixels further right, yet the box stays 120 x 60.
    image.BeginResize(120, 30, 5);
    image.EndResize(150, 30);
    EXPECT_EQ(image.BoundsRect(), QRect(0, 0, 120, 60)) << "the right edge handle keeps the box";

    // A box of no width has no proportions to keep.
    image.SizingMode = isFreeBox;
    // The zero-width box is laid down under free box, since keep-aspect would otherwise reshape it
    // before the drag is tried.
    image.SetBoundsRect(QRect(0, 0, 0, 50));
    image.SizingMode = isKeepAspect;
    image.BeginResize(0, 50, 8);
    image.TrackResize(30, 60);
    image.EndResize(30, 60);
    EXPECT_EQ(image.BoundsRect(), QRect(0, 0, 0, 50));
}

TEST(ImageSizing, FitToSheetFillsTheLabelAndFreesTheBox)
{
    FakeHost host;
    host.label.Width = 60;
    host.label.Height = 40;
    TMCImage image(host);
    image.SetPicture(wide());
    // Fitting takes the label's 60 x 40 mm exactly, ignoring the picture's 2:1, and leaves the
    // image in free-box mode.
    image.FitToSheet();
    EXPECT_EQ(image.SizingMode, isFreeBox);
    EXPECT_EQ(image.WidthMM(), 60);
    EXPECT_EQ(image.HeightMM(), 40);
}

// What an object records for the label cell at (x, y) mm.
std::unique_ptr<RecordedPage> printed(const TMCGraphic& object, long double x = 0, long double y = 0)
{
    // x and y are the cell's offset in millimetres. The page is returned so the caller can inspect
    // its records after the canvas is gone.
    auto page = std::make_unique<RecordedPage>();
    TmcCanvas canvas(*page);
    object.Print(canvas, x, y, 0, 0);
    return page;
}

TEST(ImagePrint, RecordsBitmapsAsPixelsMetafilesAsRecordsAndNoPictureNotAtAll)
{
    FakeHost host;
    TMCImage image(host);
    image.SetBoundsRect(QRect(0, 0, 40, 20));
    // An image with bounds but no picture leaves the page empty.
    EXPECT_TRUE(printed(image)->objects.empty()) << "an image without a picture prints nothing, not even an outline";
    image.SetPicture(wide());
    {
        const auto page = printed(image, 10, 20);
        const auto* graphic = page->Only<TmcGraphicObject>();
        ASSERT_NE(graphic, nullptr);
        ASSERT_TRUE(std::holds_alternative<QImage>(graphic->Picture));
        // The bitmap is recorded at its full 200 x 100 pixels, not at the 40 x 20 box.
        EXPECT_EQ(std::get<QImage>(graphic->Picture).size(), QSize(200, 100));
        // Record coordinates are hundredths of a millimetre, so the 10 and 20 mm cell offset
        // appears as 1000 and 2000.
        EXPECT_EQ(graphic->Left, 1000);
        EXPECT_EQ(graphic->Top, 2000);
    }
    image.SetPicture(TmcPicture::FromFileBytes(PictureBytes("picture.emf")));
    {
        const auto page = printed(image);
        const auto* graphic = page->Only<TmcGraphicObject>();
        ASSERT_NE(graphic, nullptr);
        ASSERT_TRUE(std::holds_alternative<TmcWindowsMetafile>(graphic->Picture));
        // A metafile is recorded as its original file bytes, not converted to pixels.
        EXPECT_EQ(std::get<TmcWindowsMetafile>(graphic->Picture).Bytes, PictureBytes("picture.emf"));
        // Played at the page's resolution, the clip art is as sharp there.
        QImage page600 = PageImage(600, 600, 300);
        QPainter painter(&page600);
        PageDevice device(painter, 600);
        graphic->Draw(device, nullptr);
        painter.end();
        // Box maps the record's hundredths-of-millimetre corners to device pixels. The quarter
        // point sampled inside it must come out in the fixture's red.
        const QRect box = device.Box(graphic->Left, graphic->Top, graphic->Right, graphic->Bottom);
        EXPECT_EQ(page600.pixelColor(box.left() + box.width() / 4, box.top() + box.height() / 4), QColor(Qt::red));
    }
}

// The two dialogs of a new picture, scripted.
class ImageDialogsTest : public testing::Test {
protected:
    // The open-picture script records the folder it was asked to start in and succeeds only when a
    // file name is set. The image dialog script copies what it was shown, cancels when answerOk is
    // false, and otherwise applies chosenMode, plus chosenScale when it is not negative.
    void SetUp() override
    {
        OpenPictureDialog::Set([this](OpenPictureRequest& request) {
            askedFolder = request.InitialFolder;
            request.FileName = chosenFile;
            return !chosenFile.isEmpty();
        });
        ImageDialog::Set([this](ImageProperties& properties) {
            shown = properties;
            if (!answerOk)
                return false;
            properties.SizingMode = chosenMode;
            if (chosenScale >= 0)
                properties.Scale = chosenScale;
            return true;
        });
    }
    // The dialog hooks are global, so they are emptied here to keep each test's scripts from
    // reaching the next test.
    void TearDown() override
    {
        OpenPictureDialog::Set({});
        ImageDialog::Set({});
    }

    FakeHost host;
    // Captures the message boxes raised during a test instead of showing them.
    ScriptedMessages messages;
    QString chosenFile;
    QString askedFolder;
    bool answerOk = true;
    int chosenMode = isKeepAspect;
    // -1 leaves the dialog's scale as it was shown.
    int chosenScale = -1;
    ImageProperties shown;
};

TEST_F(ImageDialogsTest, ANewPictureNeedsAFileAndAnOk)
{
    TMCImage image(host);
    // With no file chosen, a just-drawn image fails before the image dialog is reached.
    EXPECT_FALSE(image.EditProperties(TEditMode::JustDrawn)) << "no file chosen";

    chosenFile = PicturePath("halves.gif");
    answerOk = false;
    EXPECT_FALSE(image.EditProperties(TEditMode::JustDrawn)) << "the image dialog cancelled";

    answerOk = true;
    chosenMode = isFreeBox;
    // Bounds are set before the OK so the free-box mode chosen in the dialog has a box to keep.
    image.SetBoundsRect(QRect(0, 0, 40, 40));
    EXPECT_TRUE(image.EditProperties(TEditMode::JustDrawn));
    EXPECT_EQ(shown.Caption, QStringLiteral("이미지 등록정보"));
    EXPECT_EQ(image.Picture().Kind(), gkGif);
    EXPECT_EQ(image.SizingMode, isFreeBox);
    // A successful edit reports the document as modified to the host.
    EXPECT_FALSE(host.modifiedCalls.empty());
}

TEST_F(ImageDialogsTest, AFileThatIsNoPictureIsRefusedAndTheUserTold)
{
    TMCImage image(host);
    // A script file stands in as a file that exists but is no picture.
    chosenFile = QStringLiteral(QUILL_FIXTURES "/make_picture_fixtures.py");
    EXPECT_FALSE(image.EditProperties(TEditMode::JustDrawn));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown.front().Caption, kCaptionError);
    // The refusal shows exactly one error box and leaves the image without a picture.
    EXPECT_TRUE(image.Picture().IsEmpty());
}

TEST_F(ImageDialogsTest, ClipArtStartsInTheClipArtFolder)
{
    TMCImage art(host);
    art.SetClipArt(true);
    EXPECT_EQ(art.DisplayName(), QStringLiteral("클립아트"));
    art.EditProperties(TEditMode::JustDrawn);
    // A clip-art image opens the file dialog in the host's clip-art folder.
    EXPECT_EQ(askedFolder, host.GetClipArtFolder());
}

TEST_F(ImageDialogsTest, EditingKeepsThePictureOnCancelAndTheSmoothingByteAlways)
{
    TMCImage image(host);
    const QByteArray jpeg = PictureBytes("halves.jpg");
    // The stored JPEG options are five bytes. The second byte, 7, is smoothing.
    image.SetPicture(TmcPicture::FromStored(gkJpeg, jpeg, TJpegOptions::FromBytes({0, 7, 0, 0, 0})));
    image.SetBoundsRect(QRect(0, 0, 16, 8));
    answerOk = false;
    // In Edit mode a cancelled dialog still returns true, because the image already has a picture.
    EXPECT_TRUE(image.EditProperties(TEditMode::Edit)) << "Cancel keeps an existing picture";
    // The dialog is offered the JPEG page with the progressive choice disabled.
    EXPECT_TRUE(shown.JpegPage);
    EXPECT_FALSE(shown.ProgressiveEnabled);

    answerOk = true;
    chosenScale = 1;
    chosenMode = isNaturalSize;
    EXPECT_TRUE(image.EditProperties(TEditMode::Edit));
    // Scale 1 lands in the first byte, while the smoothing byte survives unchanged.
    EXPECT_EQ(image.Picture().JpegOptions().Bytes(), (std::array<std::uint8_t, 5>{1, 7, 0, 0, 0}))
        << "the second byte is smoothing, which the dialog does not edit";
    // Editing the options leaves the stored JPEG bytes exactly as loaded.
    EXPECT_EQ(image.Picture().Bytes(), jpeg);
    EXPECT_EQ(image.BoundsRect().size(), QSize(8, 4)) << "the new mode and scale take effect";
}

}  // namespace
