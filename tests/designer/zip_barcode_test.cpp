// The postal barcode object: its bars on screen, its fixed size, its dialog
// and its printing.

#include "tests/designer/barcode_fixture.h"

#include "barcode/zip_barcode_dialog.h"
#include "platform/color_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using ZipBarcode = BarcodeCanvas;

TEST_F(ZipBarcode, BarsStandAtTheirPlacesOnScreen)
{
    TMCZipBarcode& zip = Add<TMCZipBarcode>(otZipBarcode, 69.22L, 4.2L);
    zip.BackColor = 0x00FFFF;
    // The image is the size of the control in pixels and is painted white first, so a transparent
    // paint can be told apart from one that fills the background.
    QImage image(zip.Width(), zip.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        zip.Paint(painter);
    }
    const QColor bar(Qt::black), back(Qt::yellow);
    // 000000: the first digit, 0, is 111001. The first bar covers (1, 1) to
    // (3, 16), right and bottom edges left out; the control is 16 pixels
    // high (4.2 mm).
    ASSERT_EQ(image.height(), 16);
    EXPECT_EQ(image.pixelColor(1, 1), bar);
    EXPECT_EQ(image.pixelColor(2, 15), bar);
    // Just right of the first bar, just left of it and just above it, the background shows. This
    // bounds the bar at x 1–2, starting from y = 1.
    EXPECT_EQ(image.pixelColor(3, 1), back);
    EXPECT_EQ(image.pixelColor(0, 1), back);
    EXPECT_EQ(image.pixelColor(1, 0), back);
    // The second place starts at x = 7.
    EXPECT_EQ(image.pixelColor(6, 5), back);
    EXPECT_EQ(image.pixelColor(7, 5), bar);

    // The same paint again, but with the barcode transparent.
    zip.SetTransparent(true);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        zip.Paint(painter);
    }
    EXPECT_EQ(image.pixelColor(3, 1), QColor(Qt::white)) << "a transparent barcode leaves its background";
}

TEST_F(ZipBarcode, KeepsItsSizeWhateverIsDrawn)
{
    modals.Scripts[QStringLiteral("fmZipBarCode")] = [](QDialog& dialog) { dialog.accept(); };
    // The 400 x 90 px drawn rectangle gives only the position. The size is fixed at 69.22 x 4.2
    // mm.
    TMCGraphic* made = designer.CreateObjectAt(otZipBarcode, QRect(20, 30, 400, 90));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->WidthMM(), 69.22L);
    EXPECT_EQ(made->HeightMM(), 4.2L);
    EXPECT_EQ(made->Left(), 20);
    EXPECT_EQ(made->Top(), 30);
    // ResizeBy refuses, and a begun and ended resize leaves the width as it was.
    EXPECT_FALSE(made->ResizeBy(10, 10));
    made->BeginResize(10, 10, 8);
    made->EndResize(200, 200);
    EXPECT_EQ(made->WidthMM(), 69.22L);

    made->FitToSheet();
    EXPECT_EQ(made->WidthMM(), 69.22L) << "fitting centres it instead";
    // Fitting centres the barcode on the label in both directions, keeping its fixed size.
    EXPECT_EQ(made->LeftMM(), (designer.GetLabelWidth() - 69.22L) / 2);
    EXPECT_EQ(made->TopMM(), (designer.GetLabelHeight() - 4.2L) / 2);

    modals.Scripts.clear();
    // With the scripts cleared, the dialog is not accepted, so the second barcode is dropped and
    // the first stays alone.
    EXPECT_EQ(designer.CreateObjectAt(otZipBarcode, QRect(20, 30, 40, 40)), nullptr) << "Cancel drops it";
    EXPECT_EQ(designer.GetObjectCount(), 1);
}

TEST_F(ZipBarcode, TheDialogShowsAndTakesTheObjectsValues)
{
    TMCZipBarcode& zip = Add<TMCZipBarcode>(otZipBarcode, 69.22L, 4.2L);
    zip.SetZipCode(QStringLiteral("123456"));
    zip.BackColor = 0xC0C0C0;
    zip.SetTransparent(true);
    QString shownCode;
    bool shownTransparent = false;
    modals.Scripts[QStringLiteral("fmZipBarCode")] = [&](QDialog& dialog) {
        auto& form = static_cast<TfmZipBarCode&>(dialog);
        // The code field shows the six digits with a hyphen after the third, as checked below.
        shownCode = form.edBarCode->text();
        shownTransparent = form.cbTransparent->isChecked();
        EXPECT_EQ(form.cbBackColor->ColorValue(), 0xC0C0C0u);
        EXPECT_FALSE(form.rbField->isEnabled()) << "no data set open";
        form.SetZipCode(QStringLiteral("415070"));
        form.cbBarColor->SetColorValue(0x000080);
        form.cbBackColor->SetColorValue(0x00FFFF);
        dialog.accept();
    };
    ASSERT_TRUE(zip.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shownCode, "123-456");
    EXPECT_TRUE(shownTransparent);
    EXPECT_EQ(zip.GetZipCode(), "415070");
    EXPECT_EQ(zip.BarColor, 0x000080u);
    EXPECT_EQ(zip.BackColor, 0x00FFFFu);
    // Setting a background colour turns transparency off.
    EXPECT_FALSE(zip.Transparent()) << "choosing a background shows it";
    EXPECT_TRUE(designer.Modified());
}

TEST_F(ZipBarcode, AMergedCodeFollowsTheRecordsIntoPrint)
{
    // A data set is opened so the dialog's field option is enabled.
    members.Open();
    TMCZipBarcode& zip = Add<TMCZipBarcode>(otZipBarcode, 69.22L, 4.2L);
    modals.Scripts[QStringLiteral("fmZipBarCode")] = [](QDialog& dialog) {
        auto& form = static_cast<TfmZipBarCode&>(dialog);
        // Switches to a field source and picks the field by its name.
        form.rbField->setChecked(true);
        form.cbFields->setCurrentText(QStringLiteral("우편번호"));
        dialog.accept();
    };
    ASSERT_TRUE(zip.EditProperties(TEditMode::Edit));
    EXPECT_EQ(zip.DataGubun, dgField);
    EXPECT_EQ(zip.GetZipCode(), "123456");

    // Produces one output per data record.
    Generate(TPrintUnit::DataRecords);
    QStringList bars;
    for (const auto& object : preview.GetPage(1).Objects()) {
        if (const auto* recorded = dynamic_cast<const TmcZipBarcode*>(object.get())) {
            bars << recorded->Bars;
            // 6922 for a 69.22 mm width means the recorded coordinates are in hundredths of a
            // millimetre.
            EXPECT_EQ(recorded->Right - recorded->Left, 6922);
        }
    }
    // Three records give three bar strings, one per record, in record order.
    EXPECT_EQ(bars, (QStringList{"6543219", "0705143", "0000217"}));
}

}  // namespace
