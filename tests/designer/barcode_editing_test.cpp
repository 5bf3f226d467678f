// Barcode objects edited in their dialogs, following a data file, and
// passing through object streams: copy and paste, save and reopen.

#include "tests/designer/barcode_fixture.h"
#include "tests/qt_printers.h"

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_dialog.h"
#include "designer/record_mapping.h"
#include "platform/int64_spin_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using BarcodeEditing = BarcodeCanvas;

// Looks up a dialog child by object name. A missing child records a test failure and returns null.
template <typename T>
T* Find(QDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A new linear barcode must take the dialog's defaults, not the look an earlier object left in the
// shared rendering control.
TEST_F(BarcodeEditing, ANewLinearBarcodeStartsFromTheDialogsFirstLook)
{
    // A barcode of a design opened earlier rendered through the shared
    // control last, leaving its look there.
    TMCBarcode& earlier = AddLinear(bcCode128, QStringLiteral("EARLIER"));
    earlier.BackgroundColor = 0x00F0F0F0;
    earlier.LinesColor = 0x00202020;
    earlier.StartStopLines = true;
    earlier.BarTransparent = true;
    earlier.Angle = 90;
    // Rendering pushes this look into the shared control before the object is deleted.
    earlier.UpdatePicture();
    designer.DeleteAllObjects();

    QString offered;
    // The script reads the offered data but never accepts, so the dialog ends as cancelled.
    modals.Scripts[QStringLiteral("fmBarCode")] = [&](QDialog& dialog) {
        offered = Find<QLineEdit>(dialog, "edBarCode")->text();
    };
    // A cancelled creation adds nothing, leaves the modified flag clear and leaves the selection
    // empty.
    EXPECT_EQ(designer.CreateObjectAt(otBarcode, QRect(10, 10, 120, 80)), nullptr) << "Cancel drops it";
    EXPECT_EQ(offered, "9771210107001");
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_FALSE(designer.Modified());
    EXPECT_TRUE(designer.Selection().empty());

    modals.Scripts[QStringLiteral("fmBarCode")] = [](QDialog& dialog) { dialog.accept(); };
    auto* barcode = dynamic_cast<TMCBarcode*>(designer.CreateObjectAt(otBarcode, QRect(10, 10, 120, 80)));
    ASSERT_NE(barcode, nullptr);
    // Every setting that was changed on the earlier object is back at its default here.
    EXPECT_EQ(barcode->Symbology, bcEan13);
    EXPECT_EQ(barcode->BarcodeData(), "9771210107001");
    EXPECT_EQ(barcode->BackgroundColor, clWhite);
    EXPECT_EQ(barcode->LinesColor, clBlack);
    EXPECT_TRUE(barcode->ShowLabels);
    EXPECT_FALSE(barcode->StartStopLines);
    EXPECT_FALSE(barcode->BarTransparent);
    EXPECT_EQ(barcode->Angle, 0);
    EXPECT_EQ(barcode->Font().Name, "Arial");
    EXPECT_EQ(barcode->DataGubun, dgFixed);
    // The 268-pixel picture cut to what the symbol fills: its bars and the
    // first digit printed before them.
    EXPECT_EQ(barcode->Picture().Width, 206);
    EXPECT_EQ(barcode->Picture().Height, 129);
    EXPECT_TRUE(designer.Modified());
}

TEST_F(BarcodeEditing, TheLinearDialogEditsTheObjectsOwnSettings)
{
    TMCBarcode& barcode = AddLinear(bcCode39Standard, QStringLiteral("CODE39"));
    // Points the shared preview at another symbology, so the check below shows that the dialog
    // reads this object's own type.
    designer.BarcodePreview().eaBarCode.SetTypBarCode(bcEan8);  // another object rendered last
    int shownType = -1;
    modals.Scripts[QStringLiteral("fmBarCode")] = [&](QDialog& dialog) {
        shownType = Find<QComboBox>(dialog, "cbBarCodeType")->currentIndex();
        auto& form = static_cast<TfmBarCode&>(dialog);
        form.rbSerial->setChecked(true);
        form.edPrefix->setText(QStringLiteral("N-"));
        form.seStartNo->SetValue(41);
        form.cbPaddingZero->setChecked(true);
        form.seNumberWidth->setValue(4);
        dialog.accept();
    };
    ASSERT_TRUE(barcode.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shownType, bcCode39Standard);
    EXPECT_EQ(barcode.DataGubun, dgSerial);
    EXPECT_EQ(barcode.Prefix, "N-");
    EXPECT_EQ(barcode.SerialStart, 41);
    EXPECT_TRUE(barcode.ZeroPad);
    EXPECT_EQ(barcode.NumberWidth, 4);
    // 41 padded to four digits after the prefix gives N-0041.
    EXPECT_EQ(barcode.BarcodeData(), "N-0041") << "the canvas shows the first number";
}

// The font dialog offers sizes up to 512 points; a design stores up to 255.
// Whatever the dialog or the font setters are given, the barcode keeps a
// size its design saves and opens again.
TEST_F(BarcodeEditing, FontSizesKeepToWhatADesignStores)
{
    TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("QUILL"));
    // The FontDialog script is registered from inside the barcode dialog, so it is in place when
    // the font button opens the font dialog. It picks 300 points.
    modals.Scripts[QStringLiteral("fmBarCode")] = [&](QDialog& dialog) {
        modals.Scripts[QStringLiteral("FontDialog")] = [](QDialog& shown) {
            auto& fonts = static_cast<QFontDialog&>(shown);
            QFont chosen = fonts.currentFont();
            chosen.setPointSize(300);
            fonts.setCurrentFont(chosen);
            fonts.accept();
        };
        Find<QPushButton>(dialog, "BitBtn3")->click();
        dialog.accept();
    };
    ASSERT_TRUE(barcode.EditProperties(TEditMode::Edit));
    // 300 points is clamped to 255.
    EXPECT_EQ(barcode.Font().Size, 255) << "from the font dialog";

    // Each pair is the asked size and the kept size: anything above 255 becomes 255, and zero or
    // less becomes 1. All three font setters are checked with each pair.
    const std::pair<int, int> sizes[] = {{256, 255}, {0, 1}, {-3, 1}, {40, 40}};
    for (const auto& [asked, kept] : sizes) {
        barcode.SetFontSize(asked);
        EXPECT_EQ(barcode.Font().Size, kept) << asked;
        barcode.AssignFont(TFont{QStringLiteral("돋움"), asked});
        EXPECT_EQ(barcode.Font().Size, kept) << asked;
        barcode.SetFont(TFont{QStringLiteral("굴림"), asked});
        EXPECT_EQ(barcode.Font().Size, kept) << asked;
    }

    // Saving after asking for 300 shows that the clamped size reaches the file and reads back
    // unchanged.
    barcode.SetFontSize(300);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("font.dgn"));
    ASSERT_TRUE(designer.SaveDesignFile(saved));
    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(saved)) << messages.Shown.size();
    EXPECT_EQ(dynamic_cast<TMCBarcode&>(reopened.Object(0)).Font().Size, 255);
}

TEST_F(BarcodeEditing, AFieldChosenInTheDialogFollowsTheRecords)
{
    // With the member set open, a field-bound barcode takes its data from the current record.
    members.Open();
    TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("FIXED"));
    modals.Scripts[QStringLiteral("fmBarCode")] = [](QDialog& dialog) {
        auto& form = static_cast<TfmBarCode&>(dialog);
        form.rbField->setChecked(true);
        form.cbFields->setCurrentText(QStringLiteral("코드"));
        dialog.accept();
    };
    ASSERT_TRUE(barcode.EditProperties(TEditMode::Edit));
    EXPECT_EQ(barcode.DataGubun, dgField);
    EXPECT_EQ(barcode.DataField(), "코드");
    EXPECT_EQ(barcode.BarcodeData(), "A-1001");
    // Moving to the next record changes the data without editing the object.
    members.Next();
    EXPECT_EQ(barcode.BarcodeData(), "B-2002");
}

TEST_F(BarcodeEditing, ANew2DBarcodeOffersItsSymbologysSample)
{
    // An earlier object left its look in the shared controls.
    {
        TMC2DBarcode& earlier = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
        earlier.Symbol.Pdf417.Code = QStringLiteral("EARLIER");
        earlier.Symbol.Pdf417.BackColor = 0x00F0F0F0;
        earlier.Symbol.Pdf417.BarColor = 0x00202020;
        earlier.Symbol.Pdf417.PDFECLevel = 5;
        earlier.UpdatePicture();
        designer.DeleteAllObjects();
    }

    QString offered;
    modals.Scripts[QStringLiteral("fm2DBarCode")] = [&](QDialog& dialog) {
        auto& form = static_cast<Tfm2DBarCode&>(dialog);
        offered = form.Source(sy2DPdf417).Memo->toPlainText();
        // OK waits for apply.
        form.btnOK->click();
        // OK before Apply leaves the dialog open. After Apply, OK closes it and the object is
        // created.
        EXPECT_TRUE(dialog.isVisible());
        form.btnApply->click();
        form.btnOK->click();
    };
    auto* barcode = dynamic_cast<TMC2DBarcode*>(designer.CreateObjectAt(ot2DBarcode, QRect(10, 10, 120, 80)));
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(offered, "PDF417 2차원 바코드 입니다.");
    EXPECT_EQ(barcode->Symbol.Symbology, sy2DPdf417);
    EXPECT_EQ(barcode->Symbol.Pdf417.Code, "PDF417 2차원 바코드 입니다.");
    // Default error level and colours, not the earlier object's 5 and greys.
    EXPECT_EQ(barcode->Symbol.Pdf417.PDFECLevel, 2);
    EXPECT_EQ(barcode->Symbol.Pdf417.BackColor, clWhite);
    EXPECT_EQ(barcode->Symbol.Pdf417.BarColor, clBlack);
    EXPECT_EQ(barcode->Picture().size(), QSize(325, 202));

    // With no script the dialog closes without OK, so creation returns null and only the first
    // barcode stays.
    modals.Scripts.clear();
    EXPECT_EQ(designer.CreateObjectAt(ot2DBarcode, QRect(10, 10, 120, 80)), nullptr) << "Cancel drops it";
    EXPECT_EQ(designer.GetObjectCount(), 1);
}

// The dialog opens on the page of the object's symbology and fills that page from the object, even
// when another object was rendered last.
TEST_F(BarcodeEditing, The2DDialogOpensOnTheObjectsPageWithItsSettings)
{
    TMC2DBarcode& maxi = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    maxi.Symbol.Symbology = sy2DMaxicode;
    maxi.Symbol.Maxicode.data = QStringLiteral("MAXI DATA");
    maxi.Symbol.Maxicode.country = QStringLiteral("410");
    maxi.UpdatePicture();
    TMC2DBarcode& first = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    first.Symbol.Pdf417.Code = QStringLiteral("FIRST");
    first.Symbol.Pdf417.PDFColumns = 4;
    first.UpdatePicture();
    TMC2DBarcode& second = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    second.Symbol.Pdf417.Code = QStringLiteral("SECOND");
    second.Symbol.Pdf417.PDFColumns = 7;
    second.UpdatePicture();
    // Rendering first again leaves the shared controls holding its settings rather than second's.
    first.UpdatePicture();  // the controls now hold the first object's settings

    struct Shown {
        int page = -1;
        QString guide, memo, columns, country;
    } shown;
    modals.Scripts[QStringLiteral("fm2DBarCode")] = [&](QDialog& dialog) {
        auto& form = static_cast<Tfm2DBarCode&>(dialog);
        // Captures the page, the guide caption, the page's memo text and two fields, then leaves
        // without OK.
        shown = {form.ActivePage(), form.lblGuide->text(),
                 form.Source(static_cast<T2DSymbology>(form.ActivePage())).Memo->toPlainText(),
                 Find<QLineEdit>(dialog, "txtColumns")->text(), Find<QLineEdit>(dialog, "txtCountry")->text()};
    };
    // Without OK, editing returns false.
    EXPECT_FALSE(maxi.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shown.page, 3) << "a MaxiCode opens on the fourth page";
    EXPECT_EQ(shown.guide, "Maxicode");
    EXPECT_EQ(shown.memo, "MAXI DATA");
    EXPECT_EQ(shown.country, "410");

    EXPECT_FALSE(second.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shown.page, 0);
    EXPECT_EQ(shown.memo, "SECOND") << "the page shows this object, not the last one rendered";
    EXPECT_EQ(shown.columns, "7");
}

// The page showing at OK decides the symbology, and only that page's settings change.
TEST_F(BarcodeEditing, AfterOkTheSymbologyIsThePageShown)
{
    TMC2DBarcode& barcode = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    barcode.Symbol.Pdf417.Code = QStringLiteral("PDF");
    barcode.UpdatePicture();
    modals.Scripts[QStringLiteral("fm2DBarCode")] = [](QDialog& dialog) {
        auto& form = static_cast<Tfm2DBarCode&>(dialog);
        // Symbology values double as page indexes.
        form.pg2DBcr->setCurrentIndex(sy2DDataMatrix);
        form.Source(sy2DDataMatrix).Memo->setPlainText(QStringLiteral("NOW A DATA MATRIX"));
        Find<QLineEdit>(dialog, "txtSize")->setText(QStringLiteral("6"));
        form.btnApply->click();
        form.btnOK->click();
    };
    ASSERT_TRUE(barcode.EditProperties(TEditMode::Edit));
    EXPECT_EQ(barcode.Symbol.Symbology, sy2DDataMatrix);
    EXPECT_EQ(barcode.Symbol.DataMatrix.Code, "NOW A DATA MATRIX");
    EXPECT_EQ(barcode.Symbol.DataMatrix.PixelsDot, 6);
    EXPECT_EQ(barcode.Symbol.Pdf417.Code, "PDF") << "the other settings stay";
    EXPECT_EQ(barcode.D2DataGubun, dg2DFixed);
}

// With the member set closed, field-bound barcodes render a placeholder but keep their stored
// data. Once the set is open they follow the record.
TEST_F(BarcodeEditing, AMergeBarcodeShowsAPlaceholderAndKeepsItsData)
{
    TMCBarcode& linear = AddLinear(bcCode128, QStringLiteral("KEPT"));
    linear.DataGubun = dgField;
    linear.SetDataField(QStringLiteral("코드"));
    TMC2DBarcode& square = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    square.Symbol.Symbology = sy2DDataMatrix;
    square.Symbol.DataMatrix.Code = QStringLiteral("KEPT TOO");
    square.D2DataGubun = dg2DField;
    square.SetDataField(QStringLiteral("코드"));
    TMCZipBarcode& zip = Add<TMCZipBarcode>(otZipBarcode, 0, 0);
    // A hyphen is accepted on input, and GetZipCode returns digits only.
    zip.SetZipCode(QStringLiteral("135-080"));
    zip.DataGubun = dgField;
    zip.SetDataField(QStringLiteral("우편번호"));

    // Closed: placeholders show, the data stays.
    EXPECT_EQ(designer.BarcodePreview().eaBarCode.BarCodeText(), "x");
    EXPECT_TRUE(linear.ShowsPlaceholder());
    EXPECT_EQ(linear.BarcodeData(), "KEPT");
    // The expected picture is the same settings rendered with the data x.
    Barcode2DSettings shown = square.Symbol;
    shown.SetData(QStringLiteral("x"));
    EXPECT_EQ(square.Picture(), designer.Barcode2DPreview().Render(shown));
    EXPECT_EQ(square.Symbol.Data(), "KEPT TOO");
    EXPECT_EQ(zip.ShownBars(), "0000000");
    EXPECT_EQ(zip.GetZipCode(), "135080");

    members.Open();
    EXPECT_EQ(linear.BarcodeData(), "A-1001");
    EXPECT_EQ(square.Symbol.Data(), "A-1001");
    EXPECT_EQ(zip.GetZipCode(), "123456");
    EXPECT_EQ(zip.ShownBars(), "6543219");
    members.Next();
    EXPECT_EQ(zip.GetZipCode(), "415070");

    // Closing the set again brings the placeholders back, while the record keeps the value of the
    // last record shown.
    members.Close();
    EXPECT_TRUE(square.ShowsPlaceholder());
    EXPECT_EQ(std::get<BarcodeRecord>(RecordOf(linear).Body).BarcodeData, "B-2002")
        << "the record keeps the last value shown";
}

// The settings a record keeps come back; the others come back as a new
// object has them.
TEST_F(BarcodeEditing, ObjectStreamsKeepWhatTheRecordHolds)
{
    // Every linear setting gets a non-default value, so a setting the record drops shows up as a
    // reset.
    TMCBarcode& linear = AddLinear(bcCode39Standard, QStringLiteral("ROUND TRIP"));
    linear.Angle = 90;
    linear.StartStopLines = false;
    linear.ShowLabels = true;
    linear.BarTransparent = true;
    linear.BackgroundColor = 0x00FFFF;
    linear.DataGubun = dgSerial;
    linear.SerialStart = 5;
    linear.SerialEnd = 50;
    linear.SerialStep = 0.5L;
    linear.Prefix = QStringLiteral("앞");
    linear.Suffix = QStringLiteral("뒤");
    linear.NumberWidth = 6;
    linear.ZeroPad = true;
    linear.AssignFont(TFont{QStringLiteral("돋움"), 12, clBlack, TFont::fsBold});

    TMC2DBarcode& maxi = Add<TMC2DBarcode>(ot2DBarcode, 25, 25);
    maxi.Symbol.Symbology = sy2DMaxicode;
    MaxicodeSettings& m = maxi.Symbol.Maxicode;
    // Mode 2 data that carries the postal code, country and class among its fields.
    m.data = QStringLiteral("[)>\x1e" "01\x1d" "96152382802\x1d" "840\x1d" "001\x1d" "1Z00004951");
    m.country = QStringLiteral("840");
    m.zipCode = QStringLiteral("152382802");
    m.serviceClass = QStringLiteral("001");
    m.mode = 2;
    m.resolution = 300;
    m.LeftMargin = m.TopMargin = 4;
    m.BarColor = 0x800000;
    maxi.UpdatePicture();

    TMC2DBarcode& pdf = Add<TMC2DBarcode>(ot2DBarcode, 30, 20);
    pdf.Symbol.Pdf417.Code = QStringLiteral("PDF417 MARGINS");
    pdf.Symbol.Pdf417.PDFColumns = 5;
    pdf.Symbol.Pdf417.PDFTruncated = true;
    pdf.Symbol.Pdf417.LeftMargin = pdf.Symbol.Pdf417.TopMargin = 2;
    pdf.UpdatePicture();

    TMCZipBarcode& zip = Add<TMCZipBarcode>(otZipBarcode, 0, 0);
    zip.SetZipCode(QStringLiteral("415-070"));
    zip.BarColor = 0x0000FF;
    zip.SetTransparent(true);

    // What every pass must give back: the same, less what no record holds.
    TMCBarcode& expectedLinear = linear;
    // Rotation and start and stop lines come back as a new object has them. Everything else must
    // match the record and the font.
    const auto checkLinear = [&](const TMCBarcode& back) {
        EXPECT_EQ(back.Angle, 0) << "rotation is not stored";
        EXPECT_TRUE(back.StartStopLines) << "start and stop lines are not stored";
        EXPECT_EQ(RecordOf(back).Body, RecordOf(expectedLinear).Body);
        EXPECT_EQ(back.Font(), expectedLinear.Font());
    };
    // Country, postal code, class and margins are not kept; they come back empty or at their
    // defaults.
    const auto checkMaxi = [&](TMC2DBarcode& back) {
        MaxicodeSettings expected = m;
        expected.country.clear();
        expected.zipCode.clear();
        expected.serviceClass.clear();
        expected.LeftMargin = expected.TopMargin = MaxicodeSettings().LeftMargin;
        EXPECT_EQ(back.Symbol.Maxicode, expected);
        // Mode 2 then reads its postal code, country and class from its data.
        back.RenderPreview();
        const TMaxicode& control = dynamic_cast<TmcDesigner&>(back.Designer()).Barcode2DPreview().Maxicode;
        EXPECT_TRUE(control.Error().isEmpty()) << control.Error().toStdString();
        // Rendering with no error and 144 codewords shows that mode 2 recovers those values from
        // the data.
        EXPECT_EQ(control.Codewords().size(), 144u);
    };
    // Margins are not kept and come back at their defaults.
    const auto checkPdf = [&](const TMC2DBarcode& back) {
        Pdf417Settings expected = pdf.Symbol.Pdf417;
        expected.LeftMargin = expected.TopMargin = Pdf417Settings().LeftMargin;
        EXPECT_EQ(back.Symbol.Pdf417, expected);
    };
    // The four objects come back in the order they were added.
    const auto checkAll = [&](const std::vector<TMCGraphic*>& objects) {
        ASSERT_EQ(objects.size(), 4u);
        checkLinear(dynamic_cast<const TMCBarcode&>(*objects[0]));
        checkMaxi(dynamic_cast<TMC2DBarcode&>(*objects[1]));
        checkPdf(dynamic_cast<const TMC2DBarcode&>(*objects[2]));
        const auto& backZip = dynamic_cast<const TMCZipBarcode&>(*objects[3]);
        EXPECT_EQ(backZip.GetZipCode(), "415070");
        EXPECT_EQ(backZip.BarColor, 0x0000FFu);
        EXPECT_TRUE(backZip.Transparent());
        // The MaxiCode has a picture after reading, not only its settings.
        EXPECT_FALSE(dynamic_cast<const TMC2DBarcode&>(*objects[1]).Picture().isNull());
    };

    // The in-memory clipboard.
    QByteArray clipboard;
    // Both designers share one byte array as their clipboard, so the paste reads what the copy
    // wrote.
    designer.ClipboardStream = &clipboard;
    designer.SelectAll();
    designer.CopyToClipboard();
    TmcDesigner other;
    other.ClipboardStream = &clipboard;
    other.PasteFromClipboard(false);
    std::vector<TMCGraphic*> pasted;
    for (int i = 0; i < other.GetObjectCount(); ++i)
        pasted.push_back(&other.Object(i));
    checkAll(pasted);

    // A design file, saved and opened again.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("barcodes.dgn"));
    ASSERT_TRUE(designer.SaveDesignFile(path));
    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(path));
    std::vector<TMCGraphic*> read;
    for (int i = 0; i < reopened.GetObjectCount(); ++i)
        read.push_back(&reopened.Object(i));
    checkAll(read);
    // Neither pass may show a message.
    EXPECT_TRUE(messages.Shown.empty());
}

}  // namespace

namespace {

// Deleting barcodes and undoing it gives them back as their records had
// them, in a new selection.
TEST_F(BarcodeEditing, AnUndoneDeletionGivesTheBarcodesBack)
{
    // Undo is enabled so that the deletion records a step.
    designer.Design().SetMaxUndoLevel(10);
    AddLinear(bcCode128, QStringLiteral("UNDO-128"));
    Add<TMC2DBarcode>(ot2DBarcode, 25, 25);
    Add<TMCZipBarcode>(otZipBarcode, 0, 0).SetZipCode(QStringLiteral("123-456"));
    // Records taken before the deletion serve as the expected contents.
    std::vector<ObjectRecord> before;
    for (int i = 0; i < designer.GetObjectCount(); ++i)
        before.push_back(RecordOf(designer.Object(i)));
    designer.SelectAll();
    designer.DeleteSelection();
    ASSERT_EQ(designer.GetObjectCount(), 0);
    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 3);
    std::vector<ObjectRecord> after;
    for (int i = 0; i < designer.GetObjectCount(); ++i)
        after.push_back(RecordOf(designer.Object(i)));
    // Each record only has to appear somewhere, so the restored order is not checked.
    for (const ObjectRecord& record : before)
        EXPECT_NE(std::find(after.begin(), after.end(), record), after.end());
    // All the restored objects end up selected.
    EXPECT_EQ(designer.Selection().size(), 3u);
}

}  // namespace
