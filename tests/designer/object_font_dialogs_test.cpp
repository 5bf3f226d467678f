// The font button of every object's property dialog: OK on the font dialog
// as it opened keeps the object's font as the design stored it, a font the
// user picked is stored as picked, and the keys go back to the property
// dialog after the font dialog.

#include "tests/designer/barcode_fixture.h"
#include "tests/qt_printers.h"
#include "tests/support/dialog_children.h"
#include "tests/support/font_dialog_script.h"
#include "tests/support/installed_property_dialogs.h"

#include "drawing/mc_custom_label.h"
#include "platform/cp949.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The object kinds whose dialogs hold a font button.
struct FontPlace {
    const char* Name;
    TObjectType Kind;
    const char* Dialog;
    const char* Button;
};

const FontPlace fontPlaces[] = {
    {"text", otLabel, "fmLabelInfo", "Button3"},
    {"user-defined string", otFxLabel, "fmFxLabelInfo", "Button3"},
    {"merge field", otData, "fmFieldInfo", "Button3"},
    {"word art", otWordArt, "fmWordArtInfo", "btFont"},
    {"barcode caption", otBarcode, "fmBarCode", "BitBtn3"},
};

class ObjectFontDialogs : public BarcodeCanvas {
protected:
    // Merge fields are edited while their data is open.
    void SetUp() override
    {
        BarcodeCanvas::SetUp();
        if (!members.Active())
            members.Open();
    }

    TMCGraphic& add(const FontPlace& place, const TFont& font)
    {
        if (place.Kind == otBarcode) {
            TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("QUILL"));
            barcode.AssignFont(font);
            return barcode;
        }
        auto& text = dynamic_cast<TMCCustomLabel&>(designer.AttachObject(designer.CreateObject(place.Kind)));
        text.SetObjectBounds(3, 3, 40, 10);
        text.SetFont(font);
        return text;
    }

    static TFont fontOf(const TMCGraphic& object)
    {
        if (const auto* barcode = dynamic_cast<const TMCBarcode*>(&object))
            return barcode->Font();
        return dynamic_cast<const TMCCustomLabel&>(object).Font();
    }

    // The font button pressed in the object's dialog, then its OK.
    void editFont(TMCGraphic& object, const FontPlace& place)
    {
        modals.Scripts[QString::fromLatin1(place.Dialog)] = [&](QDialog& dialog) {
            child<QPushButton>(dialog, place.Button).click();
            dialog.accept();
        };
        modals.Shown.clear();
        object.EditProperties(TEditMode::Edit);
        EXPECT_EQ(modals.Shown, (QStringList{QString::fromLatin1(place.Dialog), QStringLiteral("FontDialog")}));
    }

    const InstalledPropertyDialogs dialogs;
};

TEST_F(ObjectFontDialogs, OkOnTheFontAsItOpenedKeepsItAndAPickIsStored)
{
    QTemporaryDir folder;
    for (const FontPlace& place : fontPlaces) {
        SCOPED_TRACE(place.Name);
        designer.DeleteAllObjects();
        ScriptFontDialog(modals);
        for (const TFont& stored : StoredFonts())
            editFont(add(place, stored), place);
        ScriptFontDialog(modals, PickAnotherFont);
        editFont(add(place, StoredFonts().front()), place);

        const QString saved = folder.filePath(QString::fromLatin1(place.Name) + QStringLiteral(".dgn"));
        ASSERT_TRUE(designer.SaveDesignFile(saved));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains(platform::toCp949(QStringLiteral("굴림")))) << "the name in code page 949";
        EXPECT_FALSE(bytes.contains("Sans Serif"));

        TmcDesigner reopened;
        ASSERT_TRUE(reopened.LoadDesignFile(saved));
        ASSERT_EQ(reopened.GetObjectCount(), static_cast<int>(StoredFonts().size()) + 1);
        for (std::size_t i = 0; i < StoredFonts().size(); ++i)
            EXPECT_EQ(fontOf(reopened.Object(static_cast<int>(i))), StoredFonts()[i]) << i;
        EXPECT_EQ(fontOf(reopened.Object(static_cast<int>(StoredFonts().size()))), AnotherFontPicked());
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// The font dialog closed with Escape hands the keys back to the property
// dialog, where Return presses OK and does not open the font dialog again.
TEST_F(ObjectFontDialogs, ReturnAfterTheFontDialogPressesOk)
{
    for (const FontPlace& place : fontPlaces) {
        SCOPED_TRACE(place.Name);
        designer.DeleteAllObjects();
        TMCGraphic& object = add(place, StoredFonts().front());
        modals.Shown.clear();
        modals.Scripts[QStringLiteral("FontDialog")] = [](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); };
        bool accepted = false;
        modals.Scripts[QString::fromLatin1(place.Dialog)] = [&](QDialog& dialog) {
            auto& button = child<QPushButton>(dialog, place.Button);
            QTest::mouseClick(&button, Qt::LeftButton);
            ASSERT_NE(dialog.focusWidget(), nullptr);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            accepted = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        };
        object.EditProperties(TEditMode::Edit);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(modals.Shown, (QStringList{QString::fromLatin1(place.Dialog), QStringLiteral("FontDialog")}));
        EXPECT_EQ(fontOf(object), StoredFonts().front());
    }
}

}  // namespace
