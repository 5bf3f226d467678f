// The main window's image menu: the editor's commands under it carry their
// codes, open the editor through its seam, and follow the edit item's
// state; the second edition never offers the crop there.

#include "tests/qt_printers.h"

#include "main_window_account.h"

#include "app/image_editor/image_commands.h"
#include "drawing/mc_image.h"
#include "drawing/mc_picture.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A window with one picture from the fixtures selected, or none.
struct PictureWindow {
    Account account;
    std::unique_ptr<TfmMain> window;
    explicit PictureWindow(const char* picture, const EditionProfile& profile = QuillMarkProfile())
    {
        account.environment.Profile = &profile;
        window = account.Start();
        if (!*picture)
            return;
        auto& image = dynamic_cast<TMCImage&>(window->Designer.AttachObject(window->Designer.CreateObject(otImage)));
        image.SetPicture(TmcPicture::LoadFromFile(QStringLiteral(QUILL_FIXTURES "/pictures/") + QLatin1String(picture)));
        window->Designer.SelectObject(image);
    }
    // Opens the image menu as the user does.
    void OpenMenu() { emit window->findChild<QMenu*>(QStringLiteral("N123"))->aboutToShow(); }
};

TEST(ImageMenu, ItemsCarryTheEditorsCodesAndOpenTheEditor)
{
    PictureWindow picture("halves.bmp");
    QList<int> opened;
    picture.window->Windows.EditImage = [&](int code) { opened << code; };
    const QList<QAction*> items = picture.window->ImageMenuCommands();
    QList<int> codes;
    for (QAction* item : items) {
        const int code = item->data().toInt();
        codes << code;
        const ImageCommand* command = FindImageCommand(code);
        ASSERT_NE(command, nullptr) << code;
        // The menu writes the shear with its own accelerator.
        EXPECT_EQ(item->text(), code == 1040 ? QStringLiteral("기울이기(She&ar)...") : command->Caption) << code;
        item->trigger();
    }
    EXPECT_EQ(opened, codes);
    // Every command of the editor but the halftone pair, which its own
    // menus hide as well.
    EXPECT_EQ(codes.size(), static_cast<int>(ImageCommands().size()) - 2);
    EXPECT_FALSE(codes.contains(2011) || codes.contains(2012));
    // The edit item itself starts the editor with no command.
    picture.window->Command("N124")->trigger();
    EXPECT_EQ(opened.last(), 0);

    const auto* menu = picture.window->findChild<QMenu*>(QStringLiteral("N123"));
    QStringList captions;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    EXPECT_EQ(captions, QStringList({"편집(&E)...", "파일로 저장(&S)...", "수평 뒤집기(&Horizontal Flip)",
                                     "수직 뒤집기(&Vertical Flip)", "회전(&Rotate)", "기울이기(She&ar)...",
                                     "크기(Resi&ze)...", "잘라내기", "색상 보정(&C)", "필터 &1(Image Processing)",
                                     "필터 &2(Spatial Filter)"}));
}

TEST(ImageMenu, ItemsFollowTheEditItem)
{
    const struct {
        const char* picture;
        const EditionProfile& profile;
        bool editable;
        bool crop;
    } cases[] = {
        {"", QuillMarkProfile(), false, false},
        {"halves.bmp", QuillMarkProfile(), true, true},
        {"halves.jpg", QuillMarkProfile(), true, true},
        {"halves.gif", QuillMarkProfile(), false, false},
        {"halves.bmp", QuillNotesProfile(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.profile.ProgramName.toStdString());
        PictureWindow picture(c.picture, c.profile);
        picture.OpenMenu();
        EXPECT_EQ(picture.window->Command("N124")->isEnabled(), c.editable);
        for (QAction* item : picture.window->ImageMenuCommands())
            EXPECT_EQ(item->isEnabled(), item->data().toInt() == 1060 ? c.crop : c.editable) << item->data().toInt();
        for (const char* name : {"mnImageRotate", "mnImageColor", "mnImageHistogram", "mnImageFilter2"})
            EXPECT_EQ(picture.window->findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->isEnabled(),
                      c.editable)
                << name;
    }
}

}  // namespace
