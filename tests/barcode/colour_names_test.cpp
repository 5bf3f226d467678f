// The colour boxes of the barcode dialogs name every colour in Korean,
// the white and black they open on too.

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_2d_preview.h"
#include "barcode/barcode_dialog.h"
#include "barcode/barcode_preview.h"
#include "barcode/zip_barcode_dialog.h"
#include "platform/color_combo_box.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

namespace {

// An ASCII letter in any entry of any colour box fails the test, so every colour name must be
// written without Latin letters.
TEST(BarcodeDialogColours, NoColourBoxShowsAnEnglishName)
{
    TBarCodePreview linearPreview;
    T2DBarCodePreview preview2D;
    // The previews are declared before the array, so they are destroyed after the dialogs that
    // were given them by reference.
    const std::pair<const char*, std::unique_ptr<QDialog>> dialogs[] = {
        {"barcode", std::make_unique<TfmBarCode>(linearPreview)},
        {"postal-code barcode", std::make_unique<TfmZipBarCode>()},
        {"2-D barcode", std::make_unique<Tfm2DBarCode>(preview2D)},
    };
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        dialog->show();
        const QList<TColorComboBox*> boxes = dialog->findChildren<TColorComboBox*>();
        // Each dialog must hold at least two colour boxes.
        EXPECT_GE(boxes.size(), 2);
        QStringList shown;
        for (const TColorComboBox* box : boxes) {
            // Current texts are gathered across all boxes of the dialog, so white and black each
            // need to be the starting colour of only some box, not of every box.
            shown << box->currentText();
            for (int i = 0; i < box->count(); ++i)
                EXPECT_FALSE(box->itemText(i).contains(latin)) << box->objectName().toStdString() << ' ' << i;
        }
        EXPECT_TRUE(shown.contains(QStringLiteral("흰색"))) << shown.join(u',').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("검정"))) << shown.join(u',').toStdString();
    }
}

}  // namespace
