// The image editor window: undo snapshots in the temporary folder, regions
// and the floating piece, the crop, the zoom, the status bar, the start
// command and the closing question.

#include "tests/qt_printers.h"
#include "tests/support/noise_picture.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "app/image_editor/image_editor_window.h"
#include "app/image_editor/value_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every pixel tells where it is: red the column, green the row.
QImage Positions(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return image;
}

// An editor on `picture`, written as a file of `format` in a temporary
// folder that is also the editor's temporary folder.
struct Editor {
    // Declared before editor, the folder outlives it: members are destroyed in reverse order, so
    // the editor closes first and the folder can still be listed for what the editor left behind.
    QTemporaryDir dir;
    std::unique_ptr<TfmImage> editor;

    explicit Editor(const QImage& picture, PictureFormat format = PictureFormat::Bmp, int depth = 24)
    {
        // The source is named "$.$$$", which the "$.0*" pattern of Snapshots does not match, so
        // the loaded file is never counted as an undo step.
        const QString source = Folder() + QStringLiteral("$.$$$");
        // WritePictureFile reports success with an empty string; any other text is the reason the
        // write failed, and the failed expectation prints it.
        EXPECT_EQ(WritePictureFile(source, {picture, depth, format}, format), QString());
        // Both folders given to TfmImage are this one, so its snapshot and result files land where
        // Snapshots and the tests look for them.
        editor = std::make_unique<TfmImage>(Folder(), Folder());
        EXPECT_TRUE(editor->LoadFile(source));
    }
    QString Folder() const { return dir.path() + QLatin1Char('/'); }
    // The snapshot files in the folder.
    QStringList Snapshots() const
    {
        // Snapshot names carry a three-digit, zero-padded number, so name order is number order:
        // "$.002" sorts before "$.010".
        QStringList names = QDir(dir.path()).entryList({QStringLiteral("$.0*")}, QDir::Files, QDir::Name);
        return names;
    }
    // Lets a test write editor->Member to reach the TfmImage, while editor.Folder() and
    // editor.Snapshots() stay on the wrapper.
    TfmImage* operator->() const { return editor.get(); }
};

QImage Rgb(const QImage& image)
{
    // Both sides of a comparison are brought to RGB32, so pictures stored or read back in another
    // format are compared by their pixels.
    return image.convertToFormat(QImage::Format_RGB32);
}

QPainterPath Box(int left, int top, int width, int height)
{
    QPainterPath path;
    // The rectangle runs from (left, top) to (left + width, top + height): Box(10, 20, 100, 50)
    // spans x 10 to 110 and y 20 to 70.
    path.addRect(left, top, width, height);
    return path;
}

TEST(ImageEditorUndo, KeepsTheDepthsNewestStepsAndRestoresExactPixels)
{
    // Each pass compares only pictures the editor itself produced, so any loss in reading the JPEG
    // source does not affect the checks.
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Jpeg}) {
        SCOPED_TRACE(static_cast<int>(format));
        Editor editor(Positions(40, 30), format);
        // With 60 commands and room for 50 steps, the ten oldest steps must be dropped along the
        // way.
        editor->UndoDepth = 50;
        int step = 0;
        // Successive value dialogs answer 40, -25, 40, -25 and so on, as ++step alternates between
        // odd and even, so consecutive steps leave different pictures.
        editor->Dialogs.Change = [&step](const ImageCommand&, const ChangeValues&) {
            return std::optional(ChangeValues{++step % 2 ? 40 : -25});
        };
        QImage afterTen, afterFifty;
        for (int i = 1; i <= 60; ++i) {
            // Every third command (i = 3, 6, ..., 60) is 1031 and the rest are 2040, so 20 of the
            // 60 steps use 1031.
            editor->RunCommand(i % 3 ? 2040 : 1031);
            if (i == 10)
                afterTen = editor->Editing.Picture;
            if (i == 50)
                afterFifty = editor->Editing.Picture;
            if (i == 51) {
                // The oldest step was freed before the 51st wrote "$.001",
                // which now holds the picture after command 50.
                EXPECT_EQ(editor->UndoList().Count(), 50);
                EXPECT_EQ(editor->UndoList().Counter(), 1);
                const std::optional<EditorPicture> first = ReadSnapshot(editor.Folder() + QStringLiteral("$.001"));
                ASSERT_TRUE(first);
                EXPECT_EQ(Rgb(first->Image), Rgb(afterFifty));
            }
        }
        QStringList expected;
        for (int i = 1; i <= 50; ++i)
            expected << QStringLiteral("$.%1").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(editor.Snapshots(), expected);
        // Sixty steps through fifty numbers: step 51 reused "$.001" and step 60 reused "$.010", so
        // the newest number is 10 while all fifty files exist.
        EXPECT_EQ(editor->UndoList().Counter(), 10);

        auto* undo = editor->findChild<QToolButton*>(QStringLiteral("btUndo"));
        // The oldest kept step is the one taken before command 11, which saved the picture after
        // command 10; undoing all fifty therefore lands on afterTen, not on the loaded picture.
        for (int i = 0; i < 50; ++i)
            undo->click();
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_EQ(Rgb(editor->Editing.Picture), Rgb(afterTen));
        EXPECT_TRUE(editor->UndoList().IsEmpty());
        EXPECT_TRUE(editor.Snapshots().isEmpty());
        // Changed once, the picture still asks on closing.
        EXPECT_TRUE(editor->ImageChanged);
    }
}

TEST(ImageEditorUndo, NumbersStayWithinTheDepthBothWays)
{
    Editor editor(Positions(8, 8));
    editor->UndoDepth = 3;
    QList<int> counters;
    // Depth 3 and four commands: numbers 1, 2, 3, then the fourth wraps back to 1 and overwrites
    // "$.001".
    for (int i = 0; i < 4; ++i) {
        editor->RunCommand(2110);
        counters << editor->UndoList().Counter();
    }
    for (int i = 0; i < 2; ++i) {
        // Undoing steps the number down past 1 to the depth, 1 to 3 and then 3 to 2, and each undo
        // removes its file, "$.001" and then "$.003".
        editor->PopUndo(true);
        counters << editor->UndoList().Counter();
    }
    editor->RunCommand(2110);
    // The next command takes number 3 again, leaving "$.002" from the second command and the new
    // "$.003".
    counters << editor->UndoList().Counter();
    EXPECT_EQ(counters, QList<int>({1, 2, 3, 1, 3, 2, 3}));
    EXPECT_EQ(editor.Snapshots(), QStringList({"$.002", "$.003"}));
    // Closing the editor leaves no snapshot behind.
    editor.editor.reset();
    EXPECT_TRUE(editor.Snapshots().isEmpty());
}

TEST(ImageEditorUndo, UnwritableSnapshotRefusesTheCommandBeforeItsDialog)
{
    Editor editor(Positions(8, 8));
    editor->RunCommand(2110);
    ASSERT_EQ(editor->UndoList().Count(), 1);
    const QImage inverted = editor->Editing.Picture;
    // The temporary folder is gone: no snapshot can be written.
    ASSERT_TRUE(QDir(editor.Folder()).removeRecursively());
    bool asked = false;
    editor->Dialogs.Change = [&asked](const ImageCommand&, const ChangeValues&) {
        asked = true;
        return std::nullopt;
    };
    ScriptedMessages messages;
    editor->RunCommand(2040);
    editor->RunCommand(2110);
    const QString refused = QStringLiteral("'%1$.002' 파일을 저장하지 못했습니다. 폴더가 없습니다.\n"
                                           "명령을 취소할 수 없게 되므로 실행하지 않았습니다.")
                                .arg(editor.Folder());
    // Both refusals name "$.002": a refused write does not advance the counter, so the second
    // attempt tries the same number.
    EXPECT_EQ(messages.Texts(), QStringList({refused, refused}));
    // The Change script was never called, so the snapshot is attempted, and refused, before
    // command 2040's values dialog would open.
    EXPECT_FALSE(asked);
    EXPECT_EQ(Rgb(editor->Editing.Picture), Rgb(inverted));
    EXPECT_EQ(editor->UndoList().Count(), 1);
}

// Under a file-size limit that the picture's snapshot (some 30 KB) does
// not fit, as in a full temporary folder, a command is refused rather than
// run without its undo step: the picture stays, the box says why in
// Korean, and 취소 is enabled only for the steps taken before, which all
// still restore, also when the refused step would have reused the oldest
// step's file.
TEST(ImageEditorUndo, ACommandWhoseStepCannotBeWrittenDoesNotRun)
{
    struct Row {
        const char* what;
        int depth;
        int stepsBefore;
        const char* refusedFile;
    };
    // In the third row, depth 2 with two steps taken wraps the next number to "$.001", the file
    // holding the oldest step; the refusal must leave that file as it was.
    const Row rows[] = {
        {"the first step", 50, 0, "$.001"},
        {"a step after an earlier one", 50, 1, "$.002"},
        {"a step that would reuse the oldest step's file", 2, 2, "$.001"},
    };
    // 100 × 100 pixels at 24 bits is 30,000 bytes of pixel data, against the 16,384-byte limit
    // given below.
    const QImage original = NoisePicture(100, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Editor editor(original);
        editor->UndoDepth = row.depth;
        for (int i = 0; i < row.stepsBefore; ++i)
            editor->RunCommand(1031);
        // Each entry pairs a snapshot name with the MD5 of its contents, so comparing before and
        // after proves the refused step neither rewrote, removed nor added a file.
        const auto snapshotDigests = [&editor] {
            QStringList files;
            for (const QString& name : editor.Snapshots()) {
                QFile file(editor.Folder() + name);
                file.open(QIODevice::ReadOnly);
                files << name + QLatin1Char(' ') +
                             QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
            }
            return files;
        };
        const QStringList before = snapshotDigests();
        ASSERT_EQ(before.size(), row.stepsBefore);
        auto* undo = editor->findChild<QToolButton*>(QStringLiteral("btUndo"));
        const auto onOff = [](bool on) { return QString::fromLatin1(on ? "on" : "off"); };
        // Only this lambda runs under the 16,384-byte file-size limit; its findings come back as
        // one string with fields joined by '|', split again below for comparison.
        const ChildResult result = RunInChild(ChildLimits::For(16384, false, {}), [&] {
            ScriptedMessages messages;
            const QImage shown = editor->Editing.Picture;
            // The 270-degree button starts the command whose step cannot be written.
            editor->findChild<QToolButton*>(QStringLiteral("btn270Clockwise"))->click();
            // The message texts come first, then whether the picture is unchanged, whether undo is
            // enabled and how many steps are kept.
            return (messages.Texts() << QStringLiteral("picture kept ") + onOff(editor->Editing.Picture == shown)
                                     << QStringLiteral("취소 ") + onOff(undo->isEnabled())
                                     << QStringLiteral("steps %1").arg(editor->UndoList().Count()))
                .join(u'|');
        });
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(result.Text.split(u'|'),
                  QStringList({QStringLiteral("'%1%2' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.\n"
                                              "명령을 취소할 수 없게 되므로 실행하지 않았습니다.")
                                   .arg(editor.Folder(), QLatin1String(row.refusedFile)),
                               QStringLiteral("picture kept on"), QStringLiteral("취소 ") + onOff(row.stepsBefore > 0),
                               QStringLiteral("steps %1").arg(row.stepsBefore)}));
        EXPECT_EQ(snapshotDigests(), before);
        // Every earlier step still takes the picture back.
        for (int i = 0; i < row.stepsBefore; ++i)
            undo->click();
        EXPECT_EQ(Rgb(editor->Editing.Picture), original);
        EXPECT_TRUE(editor.Snapshots().isEmpty());
    }
}

TEST(ImageEditorRegion, TurnedPieceIsCentredWithTruncatedHalves)
{
    const struct {
        int width;
        QPoint offset;
    } cases[] = {{100, {35, -5}}, {101, {35, -5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const QImage original = Positions(200, 200);
        Editor editor(original);
        editor->MarkRegion(Box(10, 20, c.width, 50));
        editor->RunCommand(1031);
        const auto& piece = editor->Editing.Floater();
        ASSERT_TRUE(piece);
        // Turning swaps the sides: a 100 × 50 region becomes a 50 × 100 piece.
        EXPECT_EQ(piece->Image.size(), QSize(50, c.width));
        // The offsets are half the differences truncated: +25 and -25.
        EXPECT_EQ(piece->Offset, c.offset);
        // The right edge is 35 + 50 = 85 and the bottom -5 + width, so 95 for width 100; the piece
        // may reach above the picture.
        EXPECT_EQ(editor->StatusText(3), QStringLiteral("(35,-5)-(85,%1)").arg(c.width - 5));
        const QImage& picture = editor->Editing.Picture;
        // Turned clockwise: the piece's (x, y) is the region's (y, bottom - x).
        EXPECT_EQ(picture.pixel(35 + 10, -5 + 30), original.pixel(10 + 30, 20 + 49 - 10));
        // Beside the piece the old place shows the original pixels.
        EXPECT_EQ(picture.pixel(15, 25), original.pixel(15, 25));
        // (100, 60) lies in the marked region but right of the turned piece, so lifting left the
        // region's pixels in place.
        EXPECT_EQ(picture.pixel(100, 60), original.pixel(100, 60));

        // The piece is dragged 20 right and 30 down.
        const QRgb lifted = picture.pixel(45, 25);
        editor->MousePress({50, 40});
        EXPECT_TRUE(editor->Editing.Dragging());
        editor->MouseDrag({60, 50});
        editor->MouseRelease({70, 70});
        EXPECT_EQ(editor->Editing.Floater()->Offset, QPoint(55, 25));
        EXPECT_EQ(editor->Editing.Picture.pixel(65, 55), lifted);
        // Where it floated before, the picture is as it was.
        EXPECT_EQ(editor->Editing.Picture.pixel(40, 10), original.pixel(40, 10));
        // The status moves by the same (20, 30): the right edge goes from 85 to 105 and the bottom
        // becomes width + 25.
        EXPECT_EQ(editor->StatusText(3), QStringLiteral("(55,25)-(105,%1)").arg(c.width + 25));
    }
}

TEST(ImageEditorRegion, MovedPieceIsACopyAndClearingTakesTheLastPasteAway)
{
    const QImage original = Positions(100, 100);
    Editor editor(original);
    editor->MarkRegion(Box(10, 10, 20, 20));
    editor->MousePress({15, 15});
    editor->MouseRelease({55, 15});
    // Lifted for the first time, the piece leaves its pixels behind.
    EXPECT_EQ(editor->Editing.Picture.pixel(15, 15), original.pixel(15, 15));
    EXPECT_EQ(editor->Editing.Picture.pixel(55, 15), original.pixel(15, 15));
    // ClearRegion takes away the pasted copy along with the region, so the picture equals the
    // loaded one again.
    editor->ClearRegion();
    EXPECT_EQ(Rgb(editor->Editing.Picture), original);
    EXPECT_EQ(editor->StatusText(3), QStringLiteral("NO REGION"));

    // A press outside the region commits the piece where it lies.
    editor->MarkRegion(Box(10, 10, 20, 20));
    editor->MousePress({15, 15});
    editor->MouseRelease({55, 15});
    // (90, 90) lies outside the moved region at (50, 10)-(70, 30), so this press sets the piece
    // down.
    editor->MousePress({90, 90});
    EXPECT_FALSE(editor->Editing.HasRegion());
    EXPECT_EQ(editor->Editing.Picture.pixel(55, 15), original.pixel(15, 15));
    // Dragged off the picture, the piece and its region end.
    editor->MarkRegion(Box(10, 10, 20, 20));
    editor->MousePress({15, 15});
    // Releasing at (500, 500), far outside the 100 × 100 picture, drops the piece.
    editor->MouseRelease({500, 500});
    EXPECT_FALSE(editor->Editing.HasRegion());
    EXPECT_FALSE(editor->Editing.Floater());
}

TEST(ImageEditorRegion, APieceSetDownElsewhereIsOfferedAtClosing)
{
    const QImage original = Positions(100, 100);
    struct Case {
        QPoint release;
        bool changed;
    };
    // Set down where it was lifted, the picture is as it was; anywhere else
    // the move is the user's edit and closing must not drop it unasked.
    for (const Case& c : {Case{{15, 15}, false}, Case{{55, 15}, true}}) {
        Editor editor(original);
        editor->MarkRegion(Box(10, 10, 20, 20));
        editor->MousePress({15, 15});
        editor->MouseRelease(c.release);
        EXPECT_EQ(editor->ImageChanged, c.changed) << c.release.x();
    }
}

TEST(ImageEditorRegion, MouseMarksAnEllipseAndDragsThePieceOnScreen)
{
    const QImage original = Positions(200, 150);
    Editor editor(original);
    // The window is shown so the view has a size, receives QTest mouse events and can be grabbed.
    editor->show();
    ImageView* view = editor->View();
    // mnRegionTool3 is the action that SetRegionTool(RegionTool::Ellipse) checks, as the window
    // test further down shows.
    editor->findChild<QAction*>(QStringLiteral("mnRegionTool3"))->trigger();
    editor->findChild<QAction*>(QStringLiteral("mnFrame1"))->trigger();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseMove(view, QPoint(100, 80));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(160, 120));
    // The status keeps the press and release corners; the move in between does not change the
    // region.
    EXPECT_EQ(editor->StatusText(3), QStringLiteral("(40,30)-(160,120)"));
    // The still frame runs round the ellipse in black and white.
    const QImage framed = view->grab().toImage();
    // The ellipse in box (40, 30)-(160, 120) has its centre at (100, 75), so its top and its left
    // and right ends pass through these three points.
    for (const QPoint outline : {QPoint(100, 30), QPoint(40, 75), QPoint(160, 75)}) {
        const QRgb pixel = framed.pixel(outline);
        EXPECT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << outline.x() << "," << outline.y();
    }

    // Dragged by (100, 65), the piece shows where the pointer took it.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 75));
    QTest::mouseMove(view, QPoint(150, 110));
    QTest::mouseMove(view, QPoint(200, 140));
    EXPECT_EQ(view->grab().toImage().pixel(190, 135), original.pixel(90, 70));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 140));
    EXPECT_EQ(editor->StatusText(3), QStringLiteral("(140,95)-(260,185)"));
    EXPECT_EQ(editor->Editing.Picture.pixel(190, 135), original.pixel(90, 70));
    // The old place at (90, 70) keeps its pixel, because the first move copies the piece.
    EXPECT_EQ(editor->Editing.Picture.pixel(90, 70), original.pixel(90, 70));

    // At 200 % the pointer's display pixels are halved.
    editor->ZoomTo(200);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(61, 61));
    EXPECT_EQ(editor->StatusText(3), QStringLiteral("(10,10)-(30,30)"));
}

TEST(ImageEditorCrop, WithoutRegionCopiesAndWithRegionCutsInMemory)
{
    const QImage original = Positions(120, 80);
    Editor editor(original);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a region, 1060 copies the whole picture to the clipboard, takes no undo step and
    // makes no change.
    editor->RunCommand(1060);
    EXPECT_EQ(Rgb(clipboard->image()), original);
    EXPECT_EQ(Rgb(editor->Editing.Picture), original);
    EXPECT_TRUE(editor.Snapshots().isEmpty());
    EXPECT_FALSE(editor->ImageChanged);
    // With still no region the action is disabled; marking a region below enables it.
    EXPECT_FALSE(editor->CommandAction(1060)->isEnabled());

    // A text on the clipboard shows later that cutting with a region leaves the clipboard alone.
    clipboard->setText(QStringLiteral("사용자가 복사한 글"));
    editor->MarkRegion(ImageView::ToolPath(RegionTool::Ellipse, {0, 0}, {100, 50}));
    EXPECT_TRUE(editor->CommandAction(1060)->isEnabled());
    editor->CommandAction(1060)->trigger();
    const QImage& cropped = editor->Editing.Picture;
    EXPECT_EQ(cropped.size(), QSize(100, 50));
    // Corners outside the ellipse come out white, while the centre keeps the original pixel.
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(cropped.pixel(99, 49), qRgb(255, 255, 255));
    EXPECT_EQ(cropped.pixel(50, 25), original.pixel(50, 25));
    EXPECT_EQ(clipboard->text(), QStringLiteral("사용자가 복사한 글"));
    EXPECT_TRUE(editor->ImageChanged);
    EXPECT_EQ(editor->StatusText(0), QStringLiteral("100 X 50"));
    // Cutting took an undo step, so undo brings back the full 120 × 80 picture.
    editor->PopUndo(true);
    EXPECT_EQ(Rgb(editor->Editing.Picture), original);
}

TEST(ImageEditorZoom, ButtonsStepAndStopAtTheLimits)
{
    Editor editor(Positions(40, 20));
    // 800 and 10 are the limits, and at each its own button turns off; a start of 0 means fit to
    // window, from which either button lands on 100, and the real-size button gives 100 from 250.
    const struct {
        int from;
        const char* button;
        int to;
        bool plus, minus;
    } cases[] = {
        {790, "btZoomPlus", 800, false, true},
        {20, "btZoomMinus", 10, true, false},
        {0, "btZoomPlus", 100, true, true},
        {0, "btZoomMinus", 100, true, true},
        {250, "btZoomReal", 100, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.from == 0)
            editor->FitToWindow();
        else
            editor->ZoomTo(c.from);
        editor->findChild<QToolButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(editor->ZoomPercent, c.to);
        EXPECT_EQ(editor->findChild<QToolButton*>(QStringLiteral("btZoomPlus"))->isEnabled(), c.plus);
        EXPECT_EQ(editor->findChild<QToolButton*>(QStringLiteral("btZoomMinus"))->isEnabled(), c.minus);
    }
    // Fitting leaves both buttons on.
    editor->ZoomTo(800);
    editor->FitToWindow();
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("btZoomPlus"))->isEnabled());
}

TEST(ImageEditorZoom, ValueDialogSetsOnlyValuesInRange)
{
    Editor editor(Positions(41, 20));
    ScriptedModals modals;
    QString typed;
    bool okWhileBlank = true;
    // The script first types "-", which is not a value, and records whether OK was enabled; then
    // it types the test's text and presses OK.
    modals.Scripts[QStringLiteral("fmLeadGetValue")] = [&](QDialog& dialog) {
        auto& value = dynamic_cast<TfmLeadGetValue&>(dialog);
        EXPECT_EQ(value.windowTitle(), QStringLiteral("확대/축소"));
        value.GetValueBox->setText(QStringLiteral("-"));
        okWhileBlank = value.btnOK->isEnabled();
        value.GetValueBox->setText(typed);
        value.btnOKClick();
    };
    editor->ZoomTo(130);
    typed = QStringLiteral("900");
    editor->ZoomDialog();
    // 900 is above the 800 limit, so the zoom stays at 130.
    EXPECT_EQ(editor->ZoomPercent, 130);
    EXPECT_FALSE(okWhileBlank);
    typed = QStringLiteral("250");
    editor->ZoomDialog();
    EXPECT_EQ(editor->ZoomPercent, 250);
    // 41 x 2.5 = 102.5 goes to the even 102.
    EXPECT_EQ(editor->View()->size(), QSize(102, 50));
}

TEST(ImageEditorStatus, ShowsSizeDepthMemoryAndRegion)
{
    Editor editor(Positions(640, 480));
    // 640 × 480 × 3 bytes gives 921,600 for the memory panel.
    const QStringList panels{"640 X 480", "24 BPP", "921600 bytes,MEMORY", "NO REGION"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(editor->StatusText(i), panels[i]);
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->text(), panels[i]);
    }
    EXPECT_FALSE(editor->findChild<QToolButton*>(QStringLiteral("btnCut"))->isEnabled());
    editor->MarkRegion(Box(10, 10, 40, 30));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("StatusPanel3"))->text(), QStringLiteral("(10,10)-(50,40)"));
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("btnCut"))->isEnabled());
    // An 8-bit grey picture keeps its rows padded to four bytes.
    editor->RunCommand(2020);
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("24 BPP"));
    editor->ClearRegion();
    editor->RunCommand(2020);
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("8 BPP"));
    // 640 × 480 × 1 byte = 307,200; 640 is already a multiple of four, so padding adds nothing
    // here.
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("307200 bytes,MEMORY"));
}

TEST(ImageEditorStart, CancelledDialogClosesThroughTheQuestion)
{
    Editor editor(Positions(30, 30));
    ScriptedMessages messages;
    messages.Answers = {MessageAnswer::No};
    editor->StartCommand = 2040;
    // The start command's dialog is cancelled, which marks the editor to close at start, yet the
    // picture counts as changed, so closing asks.
    editor->Dialogs.Change = [](const ImageCommand&, const ChangeValues&) { return std::nullopt; };
    editor->show();
    EXPECT_TRUE(editor.Snapshots().isEmpty());
    EXPECT_TRUE(editor->CloseAtStart);
    EXPECT_TRUE(editor->ImageChanged);
    // The close happens only once pending events run; the question then appears once and is
    // answered No.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Texts(), QStringList({"수정된 이미지를 적용하시겠습니까?"}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->ApplyResult);
    EXPECT_TRUE(editor->ResultFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(editor.Folder() + QStringLiteral("$.BMP")));
}

TEST(ImageEditorStart, CancelledFillColourKeepsTheEditorOpen)
{
    Editor editor(Positions(30, 30));
    ScriptedChoices choices;
    ScriptedMessages messages;
    // No colour is scripted for 2120's colour choice, so the start command ends without a fill and
    // without closing.
    editor->StartCommand = 2120;
    editor->show();
    EXPECT_FALSE(editor->CloseAtStart);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(messages.Shown.empty());
    // A colour chosen fills the picture.
    choices.Colors = {clRed};
    editor->RunCommand(2120);
    EXPECT_EQ(editor->Editing.Picture.pixel(3, 3), qRgb(255, 0, 0));
    // Answering Cancel to the closing question keeps the window open after close().
    messages.Answers = {MessageAnswer::Cancel};
    editor->close();
    EXPECT_TRUE(editor->isVisible());
}

TEST(ImageEditorClose, MetafileComesBackAsJpegOnlyAfterTheConversionQuestion)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    TfmImage editor(folder, folder);
    ASSERT_TRUE(editor.LoadFile(QStringLiteral(QUILL_FIXTURES "/pictures/picture.wmf")));
    // Marking the picture as WMF makes closing ask about conversion to JPG.
    editor.PictureKind = QStringLiteral("WMF");
    const QImage before = editor.Editing.Picture;
    editor.RunCommand(2110);
    ScriptedMessages messages;
    // The last question shown is the conversion question; with answers Yes then No the editor
    // stays open and applies nothing.
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::No};
    EXPECT_FALSE(editor.CloseQuery());
    EXPECT_FALSE(editor.ApplyResult);
    EXPECT_EQ(messages.Shown.back().Text,
              QStringLiteral("현재 수정중인 이미지는 윈도우즈 메타파일(*.WMF)입니다.\r\n수정된 이미지를 적용하게 되면 "
                             "이미지 형식이 JPG 형식으로 변경됩니다.\r\nJPG 이미지 형식으로 변경하여 적용하시겠습니까?"));
    // Two Yes answers apply the change and write "$.JPG" in the folder, which reads back as JPEG
    // with the picture's size.
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_TRUE(editor.CloseQuery());
    EXPECT_TRUE(editor.ApplyResult);
    EXPECT_EQ(editor.ResultFile, folder + QStringLiteral("$.JPG"));
    const std::optional<EditorPicture> result = ReadPictureFile(editor.ResultFile);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Format, PictureFormat::Jpeg);
    EXPECT_EQ(result->Image.size(), before.size());
    // Inverted: a white corner came back dark.
    EXPECT_EQ(qGray(before.pixel(0, 0)) > 128, qGray(result->Image.pixel(0, 0)) < 128);
}

TEST(ImageEditorWindow, HasThePartsControlsAndHiddenHalftoneMenu)
{
    Editor editor(Positions(10, 10));
    for (const char* name : {"btUndo", "btZoomMinus", "btZoomPlus", "btZoomReal", "btnCut", "btn270Clockwise",
                             "btn90Clockwise"})
        EXPECT_NE(editor->findChild<QToolButton*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("이미지편집"));
    EXPECT_FALSE(editor->findChild<QToolButton*>(QStringLiteral("btUndo"))->isEnabled());
    // The turn buttons run the turn commands.
    editor->findChild<QToolButton*>(QStringLiteral("btn270Clockwise"))->click();
    // A 10 × 10 picture keeps its size when turned, and the turn takes an undo step.
    EXPECT_EQ(editor->Editing.Picture.size(), QSize(10, 10));
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("btUndo"))->isEnabled());
    // The halftone pair is hidden from the menus, yet its codes run.
    EXPECT_FALSE(editor->findChild<QMenu*>(QStringLiteral("mnHalftone"))->menuAction()->isVisible());
    // Accepting the preset runs 2011 with its own default values.
    editor->Dialogs.Change = [](const ImageCommand&, const ChangeValues& preset) { return std::optional(preset); };
    editor->RunCommand(2011);
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("1 BPP"));
    // "선택영역 해제" only with a region, marked as the menu opens.
    QMenu* regions = editor->findChild<QMenu*>(QStringLiteral("mnRegion"));
    QAction* clear = editor->findChild<QAction*>(QStringLiteral("mnClearRegion"));
    // Emitting aboutToShow runs the menu's update without opening the menu.
    emit regions->aboutToShow();
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(editor->findChild<QAction*>(QStringLiteral("mnRegionTool1"))->isChecked());
    editor->SetRegionTool(RegionTool::Ellipse);
    editor->MarkRegion(Box(1, 1, 5, 5));
    emit regions->aboutToShow();
    EXPECT_TRUE(clear->isEnabled());
    // After SetRegionTool(Ellipse) the update checks mnRegionTool3 instead of mnRegionTool1.
    EXPECT_TRUE(editor->findChild<QAction*>(QStringLiteral("mnRegionTool3"))->isChecked());
}

// "파일로 저장" (Ctrl+S) over a picture already there: a picture that does
// not fit under the file-size limit, or a folder the user may not write to,
// leaves that picture whole and nothing beside it, and the box says why in
// Korean; one that fits replaces it.
TEST(ImageEditorWindow, ASaveThatCannotBeWrittenLeavesTheOldPictureWhole)
{
    struct Row {
        const char* what;
        QSize size;
        qint64 limit;
        bool readOnly;
        QString why;  // empty when saved
    };
    // A 24-bit BMP of 60 × 60 has 180-byte rows, so 180 × 60 + 54 header bytes = 10,854, under
    // 16,384; 80 × 80 gives 240 × 80 + 54 = 19,254, over it.
    const Row rows[] = {
        {"10,854 bytes under a 16 KB limit", {60, 60}, 16384, false, {}},
        {"19,254 bytes under a 16 KB limit", {80, 80}, 16384, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {"in a read-only folder", {60, 60}, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir saves;
        const QString target = saves.filePath(QStringLiteral("pic.bmp"));
        // The old picture is 300 × 40, unlike any new one, so the file read back shows which
        // picture it holds.
        const QImage old = Positions(300, 40);
        ASSERT_EQ(WritePictureFile(target, {old, 24, PictureFormat::Bmp}, PictureFormat::Bmp), QString());
        Editor editor(Positions(row.size.width(), row.size.height()));
        EXPECT_EQ(editor->findChild<QAction*>(QStringLiteral("mnSaveToFile"))->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key_S));
        const ChildResult result =
            RunInChild(ChildLimits::For(row.limit, row.readOnly, saves.path()), [&] {
                ScriptedDialogs dialogs;
                ScriptedMessages messages;
                // The save dialog answers with the existing file and the overwrite question with
                // Yes.
                dialogs.Answers = {target};
                messages.Answers = {MessageAnswer::Yes};
                editor->findChild<QAction*>(QStringLiteral("mnSaveToFile"))->trigger();
                return (QStringList(dialogs.Shown) << messages.Texts()).join(u'|');
            });
        ASSERT_TRUE(result.Finished);
        // Every row shows the save dialog and the overwrite question; a failing row adds the
        // reason.
        QStringList told{QStringLiteral("SaveDialog"),
                         QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?").arg(target)};
        if (!row.why.isEmpty())
            told << QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(target, row.why);
        EXPECT_EQ(result.Text.split(u'|'), told);
        const QImage saved(target);
        // A saved row reads back the new picture; a refused one still reads the old picture whole.
        EXPECT_EQ(Rgb(saved), Rgb(row.why.isEmpty() ? Positions(row.size.width(), row.size.height()) : old));
        // Only pic.bmp remains, so no partial or temporary file is left beside it.
        EXPECT_EQ(FolderFiles(saves.path()), QStringList{QStringLiteral("pic.bmp")});
    }
}

}  // namespace
