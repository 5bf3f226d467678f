// Return in the objects' property dialogs: 확인 is each dialog's default
// button, whatever other buttons (글꼴, 추가, 저장, 적용) it makes first, so
// Return in a field that takes one line closes the dialog with what was
// typed; a multi-line box takes Return as a line break.

#include "tests/qt_printers.h"
#include "tests/support/dialog_children.h"
#include "tests/support/installed_property_dialogs.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_2d_preview.h"
#include "barcode/barcode_dialog.h"
#include "barcode/barcode_preview.h"
#include "barcode/zip_barcode_dialog.h"
#include "designer/grad_rect_info_dialog.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/mc_zip_barcode.h"
#include "designer/shape_info_dialog.h"
#include "designer/table_info_dialog.h"
#include "designer/text_info_dialogs.h"
#include "designer/word_art_info_dialog.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_word_art.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Each test gets its own fixture, so the scripted modals, font choices and messages start empty
// and record only what that test opened: modals.Scripts runs a function when the dialog of that
// object name is shown, and modals.Shown lists the names shown.
class ReturnKey : public testing::Test {
protected:
    const InstalledPropertyDialogs installed;
    ScriptedModals modals;
    ScriptedChoices choices;
    ScriptedMessages messages;
};

// The content box of each dialog the objects open, what is typed over its
// content, and what the object holds after Return.
struct ContentBox {
    // Dialog is the object name that keys the modal script and is expected in modals.Shown; Box is
    // the object name of the QLineEdit looked up inside it; Stored reads the value back out of the
    // edited object for comparison with Expected.
    TObjectType Kind;
    const char* Dialog;
    const char* Box;
    const char* Typed;
    std::function<QString(TMCGraphic&)> Stored;
    const char* Expected;
};

TEST_F(ReturnKey, ReturnInTheContentBoxKeepsWhatWasTypedAndClosesTheDialog)
{
    const ContentBox boxes[] = {
        {otBarcode, "fmBarCode", "edBarCode", "QUILL-7",
         [](TMCGraphic& object) { return dynamic_cast<TMCBarcode&>(object).BarcodeData(); }, "QUILL-7"},
        {otZipBarcode, "fmZipBarCode", "edBarCode", "415070",
         [](TMCGraphic& object) { return dynamic_cast<TMCZipBarcode&>(object).GetZipCode(); }, "415070"},
        {otWordArt, "fmWordArtInfo", "edText", "QUILL 6",
         [](TMCGraphic& object) { return dynamic_cast<TMCWordArt&>(object).Caption(); }, "QUILL 6"},
        {otFxLabel, "fmFxLabelInfo", "edTokenStr", "No. {SERIALNO}",
         [](TMCGraphic& object) { return dynamic_cast<TMCFxLabel&>(object).Template; }, "No. {SERIALNO}"},
    };
    // A fresh designer and object for each case, so one case's typed value cannot show up in the
    // next.
    for (const ContentBox& c : boxes) {
        SCOPED_TRACE(c.Dialog);
        TmcDesigner designer;
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(c.Kind));
        // Code 128 takes any text the 1-D barcode's box is given.
        if (auto* barcode = dynamic_cast<TMCBarcode*>(&object))
            barcode->Symbology = bcCode128;
        // Cleared here so the equality check below sees only the dialogs this case opened.
        modals.Shown.clear();
        bool closedByReturn = false;
        // The script captures by reference; closedByReturn is only set if the dialog is actually
        // shown through the scripted modal path.
        modals.Scripts[QString::fromLatin1(c.Dialog)] = [&](QDialog& dialog) {
            auto& box = child<QLineEdit>(dialog, c.Box);
            box.setFocus();
            // Selecting first makes the typed text replace any default content, so the stored
            // value equals Typed exactly.
            box.selectAll();
            QTest::keyClicks(&box, QString::fromLatin1(c.Typed));
            QTest::keyClick(&box, Qt::Key_Return);
            // Read inside the script, while the dialog still exists: Return must both hide it and
            // leave it Accepted, as 확인 does.
            closedByReturn = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        };
        EXPECT_TRUE(object.EditProperties(TEditMode::Edit));
        EXPECT_TRUE(closedByReturn);
        EXPECT_EQ(c.Stored(object), QString::fromLatin1(c.Expected));
        // Exactly one modal: if Return had reached a font button instead of 확인, a second dialog
        // would be listed.
        EXPECT_EQ(modals.Shown, QStringList{QString::fromLatin1(c.Dialog)}) << "no font dialog";
        EXPECT_TRUE(choices.FontStarts.empty()) << "no font dialog";
        EXPECT_TRUE(messages.Shown.empty());
    }
}

// The fields of a shown dialog that take Return from the user: line edits,
// spin boxes and combo boxes (a box's own line edit counts as the box),
// visible and enabled.
std::vector<QWidget*> SingleLineFields(const QDialog& dialog)
{
    // Spin boxes and combo boxes own an inner QLineEdit; the parent checks drop those, so each
    // field is tried once, as the box.
    std::vector<QWidget*> fields;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool field = qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
                           (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parent()) &&
                            !qobject_cast<QComboBox*>(widget->parent()));
        if (field && widget->isVisible() && widget->isEnabled())
            fields.push_back(widget);
    }
    return fields;
}

QString Named(const QWidget& widget)
{
    // Gives labels such as "QLineEdit edText" for SCOPED_TRACE.
    return QString::fromLatin1(widget.metaObject()->className()) + u' ' + widget.objectName();
}

// Make builds a fresh dialog for each entry; Ready runs before every Return, because each Return
// hides the dialog and resets what the user did.
struct PropertyDialog {
    const char* Name;
    std::function<std::unique_ptr<QDialog>()> Make;
    // What the user does before 확인 can be pressed.
    std::function<void(QDialog&)> Ready = [](QDialog&) {};
};

TEST_F(ReturnKey, ReturnInAnyOneLineFieldPressesOkAndInAMultiLineBoxBreaksTheLine)
{
    // Declared before the dialogs so they outlive each dialog that takes them by reference.
    TBarCodePreview linearPreview;
    T2DBarCodePreview preview2D;
    const PropertyDialog dialogs[] = {
        {"barcode", [&] { return std::make_unique<TfmBarCode>(linearPreview); }},
        {"postal-code barcode", [] { return std::make_unique<TfmZipBarCode>(); }},
        // 확인 waits for 적용.
        {"2-D barcode", [&] { return std::make_unique<Tfm2DBarCode>(preview2D); },
         [](QDialog& dialog) { static_cast<Tfm2DBarCode&>(dialog).btnApply->click(); }},
        {"word art", [] { return std::make_unique<TfmWordArtInfo>(); }},
        {"user-defined string", [] {
             return std::make_unique<TfmFxLabelInfo>([] { return QDateTime::currentDateTime(); });
         }},
        {"text string", [] { return std::make_unique<TfmLabelInfo>(); }},
        {"merge field",
         [] {
             auto dialog = std::make_unique<TfmFieldInfo>();
             // The field list and the selected field are given before showing, so the dialog has
             // something to accept.
             dialog->SetFields({QStringLiteral("이름"), QStringLiteral("주소")}, QStringLiteral("이름"));
             return dialog;
         }},
        {"shape", [] { return std::make_unique<TfmShapeInfo>(96); }},
        {"table", [] { return std::make_unique<TfmTableInfo>(); }},
        {"gradient", [] { return std::make_unique<TfmGradRectInfo>(); }},
    };
    // Counted over all dialogs; the test expects exactly one visible multi-line box among them.
    int multiLineBoxes = 0;
    for (const PropertyDialog& d : dialogs) {
        SCOPED_TRACE(d.Name);
        const std::unique_ptr<QDialog> dialog = d.Make();
        // Shown before the search, since SingleLineFields keeps only visible widgets and nothing
        // is visible before show().
        dialog->show();
        const std::vector<QWidget*> fields = SingleLineFields(*dialog);
        EXPECT_FALSE(fields.empty());
        for (QWidget* field : fields) {
            SCOPED_TRACE(Named(*field).toStdString());
            // Reset to Rejected so an Accepted result can only come from this field's Return, not
            // the previous field's.
            dialog->setResult(QDialog::Rejected);
            dialog->show();
            d.Ready(*dialog);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        }
        // The last field's Return hid the dialog; a hidden dialog's text boxes report not visible
        // and would be skipped.
        dialog->show();
        for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>()) {
            if (!box->isVisible())
                continue;
            SCOPED_TRACE(Named(*box).toStdString());
            // One block per line, so Return taking effect turns, for example, 1 block into 2.
            const int lines = box->blockCount();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->blockCount(), lines + 1);
            EXPECT_TRUE(dialog->isVisible());
            ++multiLineBoxes;
        }
    }
    EXPECT_EQ(multiLineBoxes, 1) << "the 2-D barcode's contents";
    // These dialogs are shown with show(), not through the modal scripts, so any entry here means
    // Return opened another dialog.
    EXPECT_TRUE(modals.Shown.empty()) << "no font dialog";
    EXPECT_TRUE(choices.FontStarts.empty()) << "no font dialog";
}

}  // namespace
