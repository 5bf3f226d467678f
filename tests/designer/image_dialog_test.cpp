// The image dialog: the sizing previews, the JPEG page by the kind of
// picture, another picture file (refused when it is none), and what Cancel
// means for a picture being edited or just drawn.

#include "tests/qt_printers.h"
#include "tests/support/dialog_children.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "designer/image_info_dialog.h"
#include "designer/mc_designer.h"
#include "drawing/mc_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(QUILL_FIXTURES "/pictures/") + QLatin1String(name);
}

bool jpegTabShown(const QDialog& dialog)
{
    auto& pages = child<QTabWidget>(dialog, "PageControl1");
    return pages.isTabVisible(pages.indexOf(&child<QWidget>(dialog, "tsJPEG")));
}

// The proportional preview leaves 12 px of the client area free in each
// direction: a 240 x 200 area offers 228 x 188.
TEST(ImageDialog, SamplePreviewBoxes)
{
    const QSize client(240, 200);
    const QRect previous(3, 4, 50, 60);
    struct Case {
        int mode;
        QSize picture;
        QRect box;
    };
    const Case cases[] = {
        {0, {400, 200}, {0, 0, 400, 200}},  // its own size, cut by the panel
        {1, {400, 200}, {0, 0, 228, 114}},  // as wide as there is room
        {2, {400, 200}, {0, 0, 240, 200}},
        {1, {100, 400}, {0, 0, 47, 188}},   // as tall as there is room
        {1, {228, 188}, {0, 0, 228, 188}},
        {0, {0, 0}, previous},              // no picture: the sample stays
        {1, {0, 0}, previous},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SamplePreviewBox(c.mode, c.picture, client, previous), c.box) << c.mode << " " << c.picture.width() << "x" << c.picture.height();
}

class ImageDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QImage wide(400, 200, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        ASSERT_TRUE(wide.save(widePath, "BMP"));
    }

    TMCImage& image(const QString& file, bool clipArt = false)
    {
        auto& made = dynamic_cast<TMCImage&>(designer.AttachObject(designer.CreateObject(otImage)));
        made.SetClipArt(clipArt);
        if (!file.isEmpty())
            made.SetPicture(TmcPicture::LoadFromFile(file));
        return made;
    }

    QTemporaryDir folder;
    const QString widePath = folder.filePath(QStringLiteral("wide.bmp"));
    const InstalledPropertyDialogs dialogs;
    ScriptedModals modals;
    ScriptedDialogs files;
    ScriptedMessages messages;
    TmcDesigner designer;
};

// The radio group moves the sample as the preview boxes say.
TEST_F(ImageDialogTest, TheSizingModesPreviewAWidePicture)
{
    TMCImage& wide = image(widePath);
    wide.SizingMode = 0;
    std::vector<QRect> shown;
    modals.Scripts[QStringLiteral("fmImageInfo")] = [&](QDialog& dialog) {
        const QWidget& sample = child<QWidget>(dialog, "Image");
        shown.push_back(sample.geometry());
        for (int mode : {1, 2}) {
            child<QWidget>(dialog, "rgAlign").findChildren<QRadioButton*>().at(mode)->click();
            shown.push_back(sample.geometry());
        }
        EXPECT_EQ(sample.parentWidget()->size(), QSize(240, 200)) << "the panel's client area";
        dialog.accept();
    };
    ASSERT_TRUE(wide.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shown, (std::vector<QRect>{{0, 0, 400, 200}, {0, 0, 228, 114}, {0, 0, 240, 200}}));
    EXPECT_EQ(wide.SizingMode, 2);
}

TEST_F(ImageDialogTest, TheJpegPageShowsForJpegPicturesOnly)
{
    struct Case {
        const char* file;
        bool tab, progressiveEnabled;
    };
    const Case cases[] = {
        {"halves.bmp", false, false},
        {"halves.jpg", true, false},
        {"halves_progressive.jpg", true, true},
    };
    for (const Case& c : cases) {
        TMCImage& picture = image(fixture(c.file));
        bool tab = !c.tab, progressive = !c.progressiveEnabled, listsEnabled = !c.tab;
        modals.Scripts[QStringLiteral("fmImageInfo")] = [&](QDialog& dialog) {
            tab = jpegTabShown(dialog);
            progressive = child<QCheckBox>(dialog, "cbProgressive").isEnabled();
            listsEnabled = child<QComboBox>(dialog, "cbScale").isEnabled();
        };
        EXPECT_TRUE(picture.EditProperties(TEditMode::Edit));
        EXPECT_EQ(tab, c.tab) << c.file;
        EXPECT_EQ(listsEnabled, c.tab) << c.file;
        EXPECT_EQ(progressive, c.progressiveEnabled) << c.file;
    }
}

// A JPEG's choices go to its picture on OK.
TEST_F(ImageDialogTest, AJpegTakesTheChosenOptions)
{
    TMCImage& picture = image(fixture("halves_progressive.jpg"));
    modals.Scripts[QStringLiteral("fmImageInfo")] = [](QDialog& dialog) {
        child<QComboBox>(dialog, "cbScale").setCurrentIndex(1);
        child<QComboBox>(dialog, "cbColorSpace").setCurrentIndex(1);
        child<QComboBox>(dialog, "cbPerformance").setCurrentIndex(1);
        child<QCheckBox>(dialog, "cbProgressive").setChecked(true);
        dialog.accept();
    };
    ASSERT_TRUE(picture.EditProperties(TEditMode::Edit));
    EXPECT_EQ(picture.Picture().JpegOptions().Scale, 1);
    EXPECT_EQ(picture.Picture().JpegOptions().Grayscale, 1);
    EXPECT_EQ(picture.Picture().JpegOptions().ProgressiveDisplay, 1);
    EXPECT_TRUE(picture.Picture().JpegFast());
    EXPECT_EQ(picture.Picture().Width(), 8) << "16 px wide at 1:2";
}

// "이미지 파일 변경..." loads another picture; a file that cannot be read, is
// no picture or is a damaged one (a JPEG cut short among them) is refused
// with a message and the sample keeps its own.
TEST_F(ImageDialogTest, ChangingThePictureFile)
{
    TMCImage& picture = image(fixture("halves.bmp"), true);
    designer.ClipArtFolder = folder.path();
    const QByteArray before = picture.Picture().Bytes();
    const struct {
        QString file;
        QString told;
    } refused[] = {
        {QStringLiteral(QUILL_FIXTURES "/make_picture_fixtures.py"), QStringLiteral("비트맵(BMP), 아이콘(ICO)")},
        {folder.filePath(QStringLiteral("missing.jpg")), QStringLiteral("그림 파일을 읽을 수 없습니다.")},
        {fixture("cut_short.jpg"), QStringLiteral("그림 파일이 손상되어 읽을 수 없습니다.")},
    };
    for (const auto& [file, told] : refused) {
        messages.Shown.clear();
        files.Answers = {file};
        bool tab = true;
        modals.Scripts[QStringLiteral("fmImageInfo")] = [&](QDialog& dialog) {
            child<QPushButton>(dialog, "btChangeImage").click();
            tab = jpegTabShown(dialog);
            dialog.accept();
        };
        ASSERT_TRUE(picture.EditProperties(TEditMode::Edit));
        ASSERT_EQ(messages.Shown.size(), 1u) << file.toStdString();
        EXPECT_TRUE(messages.Shown[0].Text.startsWith(told)) << messages.Shown[0].Text.toStdString();
        EXPECT_TRUE(messages.Shown[0].Text.endsWith(file)) << messages.Shown[0].Text.toStdString();
        EXPECT_EQ(picture.Picture().Bytes(), before) << file.toStdString();
        EXPECT_FALSE(tab);
    }
    EXPECT_EQ(files.Starts.front(), folder.path()) << "clip art changes its picture from the clip-art folder";

    messages.Shown.clear();
    files.Answers = {fixture("halves.jpg")};
    bool tab = false;
    modals.Scripts[QStringLiteral("fmImageInfo")] = [&](QDialog& dialog) {
        child<QPushButton>(dialog, "btChangeImage").click();
        tab = jpegTabShown(dialog);
        dialog.accept();
    };
    ASSERT_TRUE(picture.EditProperties(TEditMode::Edit));
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(tab) << "a JPEG brings its page";
    EXPECT_EQ(picture.Picture().Kind(), gkJpeg);
}

// After a file is chosen the focus stays on "이미지 파일 변경...": Return
// still presses 확인, the dialog's default button, and asks for no file.
TEST_F(ImageDialogTest, ReturnPressesOkAfterAFileWasChosen)
{
    TMCImage& picture = image(fixture("halves.bmp"));
    files.Answers = {fixture("halves.jpg")};
    modals.Scripts[QStringLiteral("fmImageInfo")] = [&](QDialog& dialog) {
        dialog.show();
        auto& change = child<QPushButton>(dialog, "btChangeImage");
        change.setFocus();
        change.click();
        QTest::keyClick(&change, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    ASSERT_TRUE(picture.EditProperties(TEditMode::Edit));
    EXPECT_EQ(files.Starts.size(), 1u) << "the file chooser opened once";
    EXPECT_EQ(picture.Picture().Kind(), gkJpeg);
}

// Cancel keeps a picture being edited (true) but not one whose file was
// just chosen (false).
TEST_F(ImageDialogTest, CancelByMode)
{
    TMCImage& picture = image(fixture("halves.bmp"));
    EXPECT_TRUE(picture.EditProperties(TEditMode::Edit));
    EXPECT_FALSE(picture.EditProperties(TEditMode::InPlace));
    EXPECT_EQ(modals.Shown, (QStringList{QStringLiteral("fmImageInfo"), QStringLiteral("fmImageInfo")}));
}

// A new picture or clip art asks for its file, clip art in the clip-art
// folder, then opens the image dialog; cancelling either drops it.
TEST_F(ImageDialogTest, ANewPictureNeedsAFileAndTheDialog)
{
    designer.ClipArtFolder = folder.path();
    for (const TObjectType tool : {otImage, otClipArt}) {
        ASSERT_TRUE(TmcDesigner::CanCreate(tool));
        files.Starts.clear();
        EXPECT_EQ(designer.CreateObjectAt(tool, QRect(10, 10, 100, 100)), nullptr) << "no file chosen";
        ASSERT_EQ(files.Starts.size(), 1);
        if (tool == otClipArt) {
            EXPECT_EQ(files.Starts.front(), folder.path());
        }

        modals.Shown.clear();
        for (const QString& refused : {QStringLiteral(QUILL_FIXTURES "/make_picture_fixtures.py"), fixture("cut_short.jpg")}) {
            files.Answers = {refused};
            EXPECT_EQ(designer.CreateObjectAt(tool, QRect(10, 10, 100, 100)), nullptr) << refused.toStdString();
            EXPECT_EQ(messages.Shown.size(), 1u);
            EXPECT_EQ(modals.Shown.size(), 0u) << "no image dialog for it";
            messages.Shown.clear();
        }

        modals.Shown.clear();
        files.Answers = {widePath};
        EXPECT_EQ(designer.CreateObjectAt(tool, QRect(10, 10, 100, 100)), nullptr) << "the dialog cancelled";
        EXPECT_EQ(modals.Shown, QStringList{QStringLiteral("fmImageInfo")});
        EXPECT_EQ(designer.GetObjectCount(), 0);

        files.Answers = {widePath};
        modals.Scripts[QStringLiteral("fmImageInfo")] = [](QDialog& dialog) { dialog.accept(); };
        auto* made = dynamic_cast<TMCImage*>(designer.CreateObjectAt(tool, QRect(10, 10, 100, 100)));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Picture().Width(), 400);
        designer.DeleteAllObjects();
        modals.Scripts.clear();
    }
}

// An environment variable set for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable() { had_ ? qputenv(name_, before_) : qunsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray before_;
};

// The picture tool's "그림 열기" never starts in the program's own folder:
// first in the user's pictures folder (at home when there is none), then
// where the last picture came from while that folder is there; clip art
// keeps its own folder and does not count as the last one.
TEST_F(ImageDialogTest, ThePictureChoiceStartsInThePicturesFolderOrTheLastOneUsed)
{
    // A home of the test's own, with no user-dirs file: its pictures folder
    // is "Pictures" in it.
    QTemporaryDir ownHome;
    const ScopedVariable home("HOME", ownHome.path());
    const ScopedVariable config("XDG_CONFIG_HOME", ownHome.filePath(QStringLiteral(".config")));
    const QString pictures = ownHome.filePath(QStringLiteral("Pictures"));
    QDir().mkpath(pictures);
    const auto folderWithPicture = [this] {
        auto made = std::make_unique<QTemporaryDir>();
        QFile::copy(widePath, made->filePath(QStringLiteral("wide.bmp")));
        return made;
    };
    auto earlier = folderWithPicture();
    auto picked = folderWithPicture();
    designer.ClipArtFolder = folder.path();
    modals.Scripts[QStringLiteral("fmImageInfo")] = [](QDialog& dialog) { dialog.accept(); };

    const struct {
        const char* step;
        std::function<void()> before;
        TObjectType tool;
        QString answer;
        QString start;  // empty: whatever came before in this run
    } steps[] = {
        {"an earlier choice", [] {}, otImage, earlier->filePath(QStringLiteral("wide.bmp")), {}},
        {"its folder is gone", [&] { earlier.reset(); }, otImage, picked->filePath(QStringLiteral("wide.bmp")),
         pictures},
        {"a picture was picked there", [] {}, otImage, {}, picked->path()},
        {"clip art", [] {}, otClipArt, widePath, folder.path()},
        {"clip art does not count", [] {}, otImage, {}, picked->path()},
        {"that folder was removed", [&] { picked.reset(); }, otImage, {}, pictures},
        {"no pictures folder", [&] { QDir(pictures).removeRecursively(); }, otImage, {}, ownHome.path()},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.before();
        files.Starts.clear();
        files.Answers = {s.answer};
        designer.CreateObjectAt(s.tool, QRect(10, 10, 100, 100));
        ASSERT_EQ(files.Starts.size(), 1);
        EXPECT_FALSE(files.Starts.front().isEmpty());
        if (!s.start.isEmpty()) {
            EXPECT_EQ(QDir(files.Starts.front()), QDir(s.start)) << files.Starts.front().toStdString();
        }
    }
}

}  // namespace
