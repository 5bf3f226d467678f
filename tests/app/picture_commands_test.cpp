// The main window's picture commands: the editor opened on the selected
// picture (with the image menu's command run at once), the quick turn of
// every selected picture, and saving the picture as a file.

#include "tests/qt_printers.h"
#include "tests/support/noise_picture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "main_window_account.h"

#include "app/image_editor/image_editor_window.h"
#include "app/picture_commands.h"
#include "drawing/mc_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture whose top-left pixel is red and the rest blue.
QImage Marked(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    // The one red pixel shows where the corner went after a turn: in a 200 x 100 picture turned
    // clockwise it ends at (99, 0) of the 100 x 200 result.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return image;
}

// The picture's file as the editor writes it in `format`.
QByteArray PictureBytes(const QImage& image, PictureFormat format = PictureFormat::Bmp)
{
    // The picture is written by WritePictureFile at 24 bits into a temporary folder and read back.
    // The bytes are therefore what the program itself writes in that format. The folder goes when
    // dir leaves scope, after readAll has run.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    // An empty string means the write succeeded. A failure is recorded here, but the function
    // still goes on and returns whatever bytes it can read, which may be none.
    EXPECT_EQ(WritePictureFile(path, {image, 24, format}, format), QString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Reads a fixture picture by name. A file that cannot be opened gives empty bytes rather than
// stopping the test.
QByteArray FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(QUILL_FIXTURES "/pictures/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A main window with picture objects placed and selected.
struct PictureWindow {
    // Holds the environment that the window is started from.
    Account account;
    std::unique_ptr<TfmMain> window;
    // Raw pointers to the placed pictures, in the order they were given, so images[0] is always
    // the first picture passed in.
    std::vector<TMCImage*> images;

    explicit PictureWindow(const std::vector<QByteArray>& pictures, const EditionProfile& profile = QuillMarkProfile(),
                           bool clipArt = false)
    {
        // Only the address of profile is stored, so the profile must stay alive as long as the
        // window uses it.
        account.environment.Profile = &profile;
        window = account.Start();
        for (const QByteArray& bytes : pictures) {
            // Clip art is created with otClipArt and marked as clip art. Every other picture is a
            // plain image. The reference cast throws if the object made is not a TMCImage.
            auto& image = dynamic_cast<TMCImage&>(
                window->Designer.AttachObject(window->Designer.CreateObject(clipArt ? otClipArt : otImage)));
            image.SetClipArt(clipArt);
            image.SizingMode = isFreeBox;
            image.SetPicture(TmcPicture::FromFileBytes(bytes));
            // The box is placed at (10, 20) with the picture's own size. A 200 x 100 picture gets
            // QRect(10, 20, 200, 100), which the tests compare against after a command.
            image.SetBoundsRect(QRect(10, 20, image.Picture().Width(), image.Picture().Height()));
            // Every picture is selected, so a command that acts on the selection acts on all of
            // them.
            window->Designer.SelectObject(image);
            images.push_back(&image);
        }
        // The window starts out unmodified, so a test can see whether the command it runs marked
        // the design as changed.
        window->Designer.SetModified(false);
        // The image menu sets its items' state as it opens.
        emit window->findChild<QMenu*>(QStringLiteral("N123"))->aboutToShow();
    }
    // Tests add file names such as "$.BMP" straight onto this path, so it is expected to end with
    // a separator.
    QString Temp() const { return window->Folders.Temp; }
    // Lists the files named "$.0…" in the temporary folder, the snapshot names such as "$.001".
    // The tests expect none to be left after a command.
    QStringList Snapshots() const { return QDir(Temp()).entryList({QStringLiteral("$.0*")}, QDir::Files); }
};

TEST(PictureCommands, QuickTurnExchangesSidesWithoutAsking)
{
    PictureWindow picture({PictureBytes(Marked(200, 100))});
    ScriptedMessages messages;
    // The quick turn writes its result to "$.BMP" in the temporary folder, which is read on the
    // next line.
    picture.window->Command("RotateCWCmd")->trigger();
    const QImage result(picture.Temp() + QStringLiteral("$.BMP"));
    ASSERT_EQ(result.size(), QSize(100, 200));
    // Turned clockwise, the top-left pixel is now at the top right.
    EXPECT_EQ(result.pixel(99, 0), qRgb(255, 0, 0));
    TMCImage& image = *picture.images.front();
    EXPECT_EQ(image.Picture().Kind(), gkBitmap);
    EXPECT_EQ(image.Picture().NaturalSize(), QSize(100, 200));
    EXPECT_EQ(image.BoundsRect(), QRect(10, 20, 100, 200));
    // A bitmap turns without any message box. ScriptedMessages records every box that would have
    // been shown.
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(picture.window->Designer.Modified());
    // The turn leaves no snapshot files behind.
    EXPECT_TRUE(picture.Snapshots().isEmpty());
}

TEST(PictureCommands, QuickTurnKeepsGifUnlessTheEditionSkipsItAndConvertsMetafilesAfterAsking)
{
    const QString metafileQuestion = QStringLiteral(
        "현재 이미지는 윈도우즈 메타파일(*.WMF)입니다.\r\n수정된 이미지를 적용하게 되면 이미지 형식이 JPG 형식으로 "
        "변경됩니다.\r\nJPG 이미지 형식으로 변경하여 적용하시겠습니까?");
    const struct {
        const char* picture;
        const EditionProfile& profile;
        MessageAnswer answer;  // to the metafile question
        // The kind the first picture has afterwards. turned says whether its natural size was
        // swapped.
        TGraphicKind kind;
        bool turned;
    } cases[] = {
        {"halves.gif", QuillMarkProfile(), MessageAnswer::Cancel, gkGif, true},
        {"halves.gif", QuillNotesProfile(), MessageAnswer::Cancel, gkGif, false},
        {"magenta.ico", QuillMarkProfile(), MessageAnswer::Cancel, gkBitmap, true},
        {"picture.wmf", QuillMarkProfile(), MessageAnswer::Yes, gkJpeg, true},
        {"picture.wmf", QuillMarkProfile(), MessageAnswer::No, gkMetafile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.profile.ProgramName.toStdString());
        const QByteArray bytes = FixtureBytes(c.picture);
        // A 30 x 10 bitmap is placed beside each fixture, so each case also checks a second
        // selected picture.
        PictureWindow picture({bytes, PictureBytes(Marked(30, 10))}, c.profile);
        const QSize before = picture.images[0]->Picture().NaturalSize();
        ScriptedMessages messages;
        messages.Answers = {c.answer};
        picture.window->Operations.RotateImages(1032);
        // The metafile question is asked only in the WMF rows. Its answer decides the outcome: Yes
        // turns the picture and makes it a JPEG, No leaves the metafile as it was.
        EXPECT_EQ(messages.Texts(), c.kind == gkGif || c.kind == gkBitmap ? QStringList() : QStringList({metafileQuestion}));
        const TmcPicture& turned = picture.images[0]->Picture();
        EXPECT_EQ(turned.Kind(), c.kind);
        // A picture left as a metafile keeps no raster image. Every other kind has one after the
        // command.
        EXPECT_EQ(turned.Image().isNull(), c.kind == gkMetafile);
        EXPECT_EQ(turned.NaturalSize(), c.turned ? before.transposed() : before);
        // The bytes stay the same exactly when nothing was turned. For example, the GIF under
        // QuillNotesProfile keeps its file byte for byte.
        EXPECT_EQ(turned.Bytes() == bytes, !c.turned);
        // The bitmap beside it turns in both editions.
        EXPECT_EQ(picture.images[1]->Picture().NaturalSize(), QSize(10, 30));
    }
}

TEST(PictureCommands, FailedResultSaveNeverAppliesAnOlderResult)
{
    PictureWindow picture({PictureBytes(Marked(200, 100))});
    // An earlier edit left its result behind.
    ASSERT_EQ(WritePictureFile(picture.Temp() + QStringLiteral("$.BMP"), {Marked(7, 7), 24, PictureFormat::Bmp},
                               PictureFormat::Bmp),
              QString());
    const QString failure = QStringLiteral("'$.BMP' 파일을 저장하지 못했습니다. 디스크 공간이 부족합니다.");
    // The hook replaces the editor's result writer with one that always fails with this text. The
    // command must then report the failure rather than read whatever file is there.
    ConnectPictureCommands(*picture.window, [&failure](TfmImage& editor) {
        editor.ResultWriter = [&failure](const QString&, const EditorPicture&, PictureFormat) { return failure; };
    });
    const QByteArray before = picture.images.front()->Picture().Bytes();
    ScriptedMessages messages;
    picture.window->Operations.RotateImages(1031);
    // The box shows the writer's own text followed by the line saying the edit was not applied.
    EXPECT_EQ(messages.Texts(), QStringList{failure + QStringLiteral("\n편집한 그림을 적용하지 못했습니다.")});
    EXPECT_EQ(picture.images.front()->Picture().Bytes(), before);
    EXPECT_EQ(picture.images.front()->BoundsRect(), QRect(10, 20, 200, 100));
    // The bytes, the 200 x 100 bounds and the unmodified state all show that nothing was applied.
    EXPECT_FALSE(picture.window->Designer.Modified());
}

// The picture goes to the editor through a file in the temporary folder.
// Under a file-size limit that the file does not fit, as in a nearly full
// temporary folder, neither the editor nor the quick turn starts on a cut
// copy: the box says why in Korean, the design keeps its picture byte for
// byte, and nothing is left in the folder. A picture that fits is edited
// or turned whole.
TEST(PictureCommands, AHandOverThatCannotBeWrittenEditsNothing)
{
    struct Row {
        const char* what;
        QByteArray picture;
        const char* command;  // "N124" 편집, "RotateCWCmd" the quick turn
        bool fits;
        QStringList left;  // new in the temporary folder afterwards
    };
    // The sizes sit on both sides of kLimit, and each row's fits flag is checked against the real
    // byte count before the row runs.
    const QByteArray smallJpeg = PictureBytes(NoisePicture(40, 20), PictureFormat::Jpeg);
    const QByteArray largeJpeg = PictureBytes(NoisePicture(300, 150), PictureFormat::Jpeg);
    const QByteArray smallBmp = PictureBytes(NoisePicture(40, 20));
    const QByteArray largeBmp = PictureBytes(NoisePicture(120, 60));
    const Row rows[] = {
        {"a small JPEG edited", smallJpeg, "N124", true, {"$.$$$"}},
        {"a large JPEG edited", largeJpeg, "N124", false, {}},
        {"a large BMP edited", largeBmp, "N124", false, {}},
        {"a small BMP turned", smallBmp, "RotateCWCmd", true, {"$.$$$", "$.BMP"}},
        {"a large BMP turned", largeBmp, "RotateCWCmd", false, {}},
    };
    // A file-size limit of 16 KB, under which the hand-over file either fits or fails.
    constexpr qint64 kLimit = 16384;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.picture.size() < kLimit, row.fits) << row.picture.size();
        PictureWindow picture({row.picture});
        // Taken before the command, so the script can check that the editor received this whole
        // picture and not a cut copy.
        const QImage whole = picture.images.front()->Picture().Image();
        // The files expected afterwards: those already in the folder plus the row's new ones. The
        // list is sorted because it is compared with the listing as a whole list, in order.
        QStringList left = FolderFiles(picture.Temp()) << row.left;
        left.sort();
        // The command runs under the file-size limit. What it saw comes back as one '|'-joined
        // string in result.Text, which is split and compared below.
        const ChildResult result = RunInChild(ChildLimits::For(kLimit, false, {}), [&] {
            ScriptedModals modals;
            ScriptedMessages messages;
            QStringList seen;
            modals.Scripts[QStringLiteral("fmImage")] = [&seen, &whole](QDialog& dialog) {
                const QImage& edited = dynamic_cast<TfmImage&>(dialog).Editing.Picture;
                // Both images are compared in RGB32, so a difference in format alone does not
                // count as a different picture.
                seen << (edited.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32)
                             ? "whole picture edited"
                             : "other picture edited");
                dialog.close();
            };
            NamedCommand(*picture.window, row.command)->trigger();
            const TMCImage& image = *picture.images.front();
            // The order is: what the editor script saw, the message boxes, whether the bytes were
            // kept, and the final size.
            return (seen << messages.Texts()
                         << (image.Picture().Bytes() == row.picture ? "picture kept" : "picture changed")
                         << QStringLiteral("%1 x %2").arg(image.Picture().Width()).arg(image.Picture().Height()))
                .join(u'|');
        });
        ASSERT_TRUE(result.Finished);
        // Only a quick turn of a picture that fits changes anything. In that case the size is
        // swapped, so a 40 x 20 picture becomes 20 x 40.
        const bool turned = row.fits && QLatin1String(row.command) == QLatin1String("RotateCWCmd");
        const QSize size = turned ? whole.size().transposed() : whole.size();
        QStringList told;
        // When the hand-over file does not fit, the box names "$.$$$" in the temporary folder. The
        // editor is never reached, and the picture keeps its bytes and its size.
        if (!row.fits)
            told << QStringLiteral("'%1$.$$$' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.\n"
                                   "그림을 편집하지 못했습니다.")
                        .arg(picture.Temp());
        else if (QLatin1String(row.command) == QLatin1String("N124"))
            told << QStringLiteral("whole picture edited");
        told << (turned ? "picture changed" : "picture kept")
             << QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        EXPECT_EQ(result.Text.split(u'|'), told);
        EXPECT_EQ(FolderFiles(picture.Temp()), left);
    }
}

TEST(PictureCommands, MenuItemOpensTheEditorWithItsCommandRun)
{
    PictureWindow picture({PictureBytes(Marked(40, 30))});
    ScriptedModals modals;
    ScriptedMessages messages;
    // Yes answers the apply question asked when the editor closes.
    messages.Answers = {MessageAnswer::Yes};
    QImage shown;
    modals.Scripts[QStringLiteral("fmImage")] = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfmImage&>(dialog);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("이미지편집"));
        EXPECT_EQ(editor.StartCommand, 2110);
        EXPECT_EQ(editor.UndoDepth, picture.window->Settings.ImageUndoLevel);
        shown = editor.Editing.Picture;
        // Running the start command leaves exactly one entry on the editor's undo list.
        EXPECT_EQ(editor.UndoList().Count(), 1);
        editor.close();
    };
    picture.window->findChild<QAction*>(QStringLiteral("mnImage2110"))->trigger();
    EXPECT_EQ(modals.Shown, QStringList({"fmImage"}));
    // Inverted at once: the blue picture is yellow, and applied.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_EQ(messages.Texts(), QStringList({"수정된 이미지를 적용하시겠습니까?"}));
    EXPECT_EQ(picture.images.front()->Picture().Image().pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_TRUE(picture.window->Designer.Modified());
    EXPECT_TRUE(picture.Snapshots().isEmpty());
}

TEST(PictureCommands, CancelledStartCommandAsksAndAppliesNothing)
{
    PictureWindow picture({PictureBytes(Marked(40, 30))});
    ConnectPictureCommands(*picture.window, [](TfmImage& editor) {
        // The change dialog always returns nothing, as if it were cancelled, so the start command
        // changes nothing.
        editor.Dialogs.Change = [](const ImageCommand&, const ChangeValues&) { return std::nullopt; };
    });
    ScriptedModals modals;
    ScriptedMessages messages;
    // No answers the apply question, so nothing is applied even though it was asked.
    messages.Answers = {MessageAnswer::No};
    bool closeAtStart = false;
    modals.Scripts[QStringLiteral("fmImage")] = [&](QDialog& dialog) {
        closeAtStart = dynamic_cast<TfmImage&>(dialog).CloseAtStart;
        // Runs pending events inside the script, so whatever the editor queued at start is handled
        // before the modal call returns.
        QCoreApplication::processEvents();
    };
    const QByteArray before = picture.images.front()->Picture().Bytes();
    picture.window->findChild<QAction*>(QStringLiteral("mnImage2040"))->trigger();
    EXPECT_TRUE(closeAtStart);
    EXPECT_EQ(messages.Texts(), QStringList({"수정된 이미지를 적용하시겠습니까?"}));
    EXPECT_EQ(picture.images.front()->Picture().Bytes(), before);
    EXPECT_FALSE(picture.window->Designer.Modified());
    EXPECT_TRUE(picture.Snapshots().isEmpty());
}

TEST(PictureCommands, MetafileClipArtComesBackAsJpeg)
{
    PictureWindow picture({FixtureBytes("picture.wmf")}, QuillMarkProfile(), true);
    ScriptedModals modals;
    ScriptedMessages messages;
    bool stayedOpen = false;
    modals.Scripts[QStringLiteral("fmImage")] = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfmImage&>(dialog);
        EXPECT_EQ(editor.PictureKind, QStringLiteral("WMF"));
        // Runs the same command the menu item starts with, so there is an edit to apply when the
        // editor closes.
        editor.RunCommand(2110);
        // With Yes then No, the first close leaves the editor open. The second close, with Yes
        // then Yes, closes it and applies the edit.
        messages.Answers = {MessageAnswer::Yes, MessageAnswer::No};
        editor.close();
        stayedOpen = editor.isVisible();
        messages.Answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        editor.close();
    };
    picture.window->Command("N124")->trigger();
    EXPECT_TRUE(stayedOpen);
    const TmcPicture& result = picture.images.front()->Picture();
    EXPECT_EQ(result.Kind(), gkJpeg);
    QFile jpeg(picture.Temp() + QStringLiteral("$.JPG"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // The applied picture is the JPEG file the editor wrote to "$.JPG" in the temporary folder,
    // byte for byte.
    EXPECT_EQ(result.Bytes(), jpeg.readAll());
}

TEST(PictureCommands, SaveWritesThePictureInItsOwnFormat)
{
    const QByteArray gif = FixtureBytes("halves.gif");
    PictureWindow picture({gif});
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("saved.gif"));
    // The same target is answered twice: once for this save and once for the save that comes next.
    dialogs.Answers = {target, target};
    picture.window->Command("N125")->trigger();
    // Exactly one file dialog was shown, and its filter and default suffix follow the picture's
    // own format.
    ASSERT_EQ(dialogs.Specs.size(), 1u);
    EXPECT_EQ(dialogs.Specs[0].Filter, QStringLiteral("CompuServe GIF Image (*.gif)|*.gif|"));
    EXPECT_EQ(dialogs.Specs[0].DefaultSuffix, QStringLiteral("GIF"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), gif);
    saved.close();
    // An existing file is replaced only after a Yes.
    QFile::resize(target, 3);
    messages.Answers = {MessageAnswer::No};
    picture.window->Command("N116")->trigger();
    EXPECT_EQ(QFileInfo(target).size(), 3);
    EXPECT_EQ(messages.Texts(), QStringList({QStringLiteral("이미 '") + target +
                                             QStringLiteral("' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?")}));
}

// Saved over a picture already there, a picture that does not fit under
// the file-size limit, or in a folder the user may not write to, leaves
// that picture whole and nothing beside it, and the box says why in
// Korean; one that fits replaces it. (A 24-bit BMP of w x h pixels takes
// 54 + h * 4 * ceil(3w / 4) bytes.)
TEST(PictureCommands, ASaveThatCannotBeWrittenLeavesTheOldPictureWhole)
{
    struct Row {
        const char* what;
        QSize size;
        qint64 limit;
        bool readOnly;
        QString why;  // empty when saved
    };
    // By the formula above, a 60 x 60 picture takes 54 + 60 * 4 * 45 = 10,854 bytes and fits under
    // 16,384. An 80 x 80 picture takes 54 + 80 * 4 * 60 = 19,254 bytes and does not fit.
    const Row rows[] = {
        {"10,854 bytes under a 16 KB limit", {60, 60}, 16384, false, {}},
        {"19,254 bytes under a 16 KB limit", {80, 80}, 16384, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {"in a read-only folder", {60, 60}, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    // The 300 x 40 picture already at the target. A failed save must leave it whole, in both its
    // bytes and its size.
    const QByteArray old = PictureBytes(Marked(300, 40));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("pic.bmp"));
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old), old.size());
        }
        const QByteArray bytes = PictureBytes(Marked(row.size.width(), row.size.height()));
        PictureWindow picture({bytes});
        const ChildResult result =
            RunInChild(ChildLimits::For(row.limit, row.readOnly, dir.path()), [&] {
                ScriptedDialogs dialogs;
                ScriptedMessages messages;
                dialogs.Answers = {target};
                // Yes to the replace question, so each row reaches the actual write.
                messages.Answers = {MessageAnswer::Yes};
                picture.window->Command("N125")->trigger();
                return messages.Texts().join(u'|');
            });
        ASSERT_TRUE(result.Finished);
        // The replace question always comes first. A failed save adds the line naming the target
        // and the reason.
        QStringList told{QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?").arg(target)};
        if (!row.why.isEmpty())
            told << QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(target, row.why);
        EXPECT_EQ(result.Text.split(u'|'), told);
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), row.why.isEmpty() ? bytes : old);
        EXPECT_EQ(QImage(target).size(), row.why.isEmpty() ? row.size : QSize(300, 40)) << "a readable picture";
        // The target is the only file in the folder, so no partial or spare file was left beside
        // it.
        EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("pic.bmp")});
    }
}

}  // namespace
