// The 2-D barcode dialog driven through its controls: "적용" before
// "확인", the fallbacks of empty edits, refused input, the data-source
// radios and field lists, and the guide label.

#include "barcode/barcode_2d_dialog.h"

#include "barcode/barcode_2d_preview.h"
#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Each test gets a fresh dialog tied to one preview object. The `messages` member collects, in
// `Shown`, every message the dialog raises, so a test can check both the text and the icon of each
// message, or check that none was raised.
class Barcode2DDialog : public testing::Test {
protected:
    // The dialog is built here rather than as a member initialiser so that `preview` already
    // exists. `dialog` is declared last, so it is destroyed before the preview it was given.
    void SetUp() override { dialog = std::make_unique<Tfm2DBarCode>(preview); }

    // Looks up an edit by its object name. A misspelt or renamed edit gives null, and the call
    // through it then fails.
    QLineEdit* Edit(const char* name) const { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    // Uses the symbology value directly as the tab index. This relies on the enum following the
    // tab order that `FormAsBuilt` checks, where Maxicode is page 3.
    void ShowPage(T2DSymbology symbology) { dialog->pg2DBcr->setCurrentIndex(symbology); }
    // Reaches each page's memo through `Source`, the same per-page group of controls that
    // `SetDataSourceOnEveryPage` checks.
    QPlainTextEdit* Memo(T2DSymbology symbology) const { return dialog->Source(symbology).Memo; }

    ScriptedMessages messages;
    T2DBarCodePreview preview;
    std::unique_ptr<Tfm2DBarCode> dialog;
};

// Checks the dialog exactly as constructed: its object name, title, size, tab captions, button
// texts, and the starting value of one or more controls on each page.
TEST_F(Barcode2DDialog, FormAsBuilt)
{
    EXPECT_EQ(dialog->objectName(), "fm2DBarCode");
    EXPECT_EQ(dialog->windowTitle(), "2D 바코드 등록정보");
    EXPECT_EQ(dialog->size(), QSize(698, 423));
    const QStringList tabs = {"PDF417", "Micro PDF417", "Datamatrix", "Maxicode"};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(dialog->pg2DBcr->tabText(page), tabs[page]);
    EXPECT_EQ(dialog->btnApply->text(), "적용");
    EXPECT_EQ(dialog->btnOK->text(), "확인");
    EXPECT_EQ(dialog->btnCancel->text(), "취소");
    // Every page starts as the dialog's controls were made.
    EXPECT_EQ(Memo(sy2DPdf417)->toPlainText(), "PDF417 2차원 바코드 입니다.");
    EXPECT_EQ(dialog->cbECMode->currentText(), "2");
    EXPECT_EQ(Edit("txtColumns")->text(), "10");
    EXPECT_EQ(dialog->cFormat->currentText(), "1 X 14");
    // Pins the lengths of both format lists and the last Data Matrix entry, so that an item added
    // or dropped from either list shows up here.
    EXPECT_EQ(dialog->cFormat->count(), 34);
    EXPECT_EQ(dialog->cmbDMFmt->count(), 31);
    EXPECT_EQ(dialog->cmbDMFmt->itemText(30), "C16X48");
    EXPECT_EQ(dialog->cEncoding->currentText(), "AUTO");
    EXPECT_EQ(Edit("txtMargin")->text(), "30");
    EXPECT_EQ(Edit("txtPostalCode")->text(), "415-070");
    EXPECT_EQ(Edit("txtCountry")->text(), "880");
    EXPECT_FALSE(dialog->chkPDF417Auto->isChecked());
    // Each of the four pages has its own save group, and all four carry the same title.
    for (const char* group : {"gbSaveP417", "gbSaveMP417", "gbSaveDM", "gbSaveMX"})
        EXPECT_EQ(dialog->findChild<QGroupBox*>(QLatin1String(group))->title(), "저장") << group;
}

// What the dialog shows is Korean but for the names of the symbologies and
// of the picture formats: no caption left in English.
TEST_F(Barcode2DDialog, NoCaptionInEnglish)
{
    // Lists the only captions allowed to contain Latin words. A caption is excused only when it
    // matches one of these exactly.
    const QStringList names{"PDF417",        "Micro PDF417",    "Macro PDF417", "Datamatrix",
                            "Maxicode",      "Bitmap(*.bmp)",   "MetaFile(*.wmf)"};
    QStringList captions{dialog->windowTitle()};
    for (int page = 0; page < dialog->pg2DBcr->count(); ++page)
        captions << dialog->pg2DBcr->tabText(page);
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        captions << label->text();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
        captions << group->title();
    // A word here means two or more Latin letters in a row. A lone letter passes, so "막대 높이:" has
    // no match and passes, while "PDF417" matches and passes only because it is listed in `names`.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString& caption : captions) {
        // A caption that merely contains a listed name, such as a label reading "PDF417 설정", is
        // not excused and still fails.
        if (!names.contains(caption)) {
            EXPECT_FALSE(caption.contains(word)) << caption.toStdString();
        }
    }
    // These spot checks show that check boxes and plain labels really were gathered into
    // `captions`, not just the tab texts.
    EXPECT_EQ(dialog->chkCompact->text(), "축약형");
    EXPECT_TRUE(captions.contains("막대 높이:"));
}

// At the dialog's own size every colour list shows its swatch and the
// longest name it can hold whole: a design's own colour as "$00FAFAFA".
TEST_F(Barcode2DDialog, ColourListsShowTheirNamesWhole)
{
    // The dialog is shown so its layout gives the colour lists real widths before they are
    // measured.
    dialog->show();
    // Pairs each tab with its background and bar colour lists, so every page's lists are measured
    // while that page is the one shown.
    const struct {
        T2DSymbology page;
        TColorComboBox* back;
        TColorComboBox* bars;
    } pages[] = {
        {sy2DPdf417, dialog->ccmbBkPDF417, dialog->ccmbBrPDF417},
        {sy2DMicroPdf417, dialog->ccmbBkMPDF417, dialog->ccmbBrMPDF417},
        {sy2DDataMatrix, dialog->ccmbBkDM, dialog->ccmbBrDM},
        {sy2DMaxicode, dialog->ccmbBkMX, dialog->ccmbBrMX},
    };
    for (const auto& p : pages) {
        ShowPage(p.page);
        // One list gets a custom value and the other a named colour, so both kinds of text are
        // measured on every page.
        p.back->SetColorValue(0x00FAFAFA);
        p.bars->SetColorValue(clFuchsia);
        // Lets the page switch and the new values take effect in the layout before any size is
        // read.
        QCoreApplication::processEvents();
        for (TColorComboBox* box : {p.back, p.bars}) {
            // The width the text needs: the advance of the current text plus the swatch icon's
            // width.
            const int needed = box->fontMetrics().horizontalAdvance(box->currentText()) + box->iconSize().width();
            // The size hint must leave at least 16 pixels beyond text and swatch. For example,
            // text of 80 pixels and a 16-pixel swatch need a hint of at least 112.
            EXPECT_GE(box->sizeHint().width(), needed + 16) << box->objectName().toStdString();
            // The width the layout actually gave must not be smaller than the hint, or the name
            // would be cut.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
            EXPECT_TRUE(box->isVisible());
        }
    }
    // Fitting the longer colour names must not have made the dialog itself grow.
    EXPECT_EQ(dialog->size(), QSize(698, 423));
}

// OK is disabled until Apply succeeds, and each new showing disables it again.
TEST_F(Barcode2DDialog, OkWaitsForApply)
{
    dialog->show();
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    dialog->btnApply->click();
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    // Hiding and showing again resets OK to disabled, even though Apply succeeded during the
    // earlier showing.
    dialog->hide();
    dialog->show();
    EXPECT_FALSE(dialog->btnOK->isEnabled()) << "every showing starts without OK";
}

// Each edit is first set to 3 and then cleared. An empty edit must apply the listed fallback value
// without raising any message.
TEST_F(Barcode2DDialog, EmptyEditsApplyTheirFallbacks)
{
    struct Case {
        T2DSymbology page;
        const char* edit;
        std::function<int(const T2DBarCodePreview&)> value;
        int expected;
    };
    const std::vector<Case> cases = {
        {sy2DDataMatrix, "txtMargin", [](const T2DBarCodePreview& p) { return p.Datamatrix.Margin; }, 4},
        {sy2DDataMatrix, "txtSize", [](const T2DBarCodePreview& p) { return p.Datamatrix.PixelsDot; }, 4},
        {sy2DMicroPdf417, "txtMP417LM", [](const T2DBarCodePreview& p) { return p.MicroPDF417.LeftMargin; }, 10},
        {sy2DMicroPdf417, "txtMP417TM", [](const T2DBarCodePreview& p) { return p.MicroPDF417.TopMargin; }, 10},
        {sy2DPdf417, "txtColumns", [](const T2DBarCodePreview& p) { return p.pdf417.PDFColumns; }, 10},
        {sy2DPdf417, "txtHeight", [](const T2DBarCodePreview& p) { return p.pdf417.BarHeightPixels; }, 7},
        {sy2DMaxicode, "txtSymbols", [](const T2DBarCodePreview& p) { return p.Maxicode.numberOfCodes; }, 1},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        // Setting 3 first shows that the edit really reaches the listed field. The fallback
        // checked later is then not just a value left untouched: for `txtHeight`, 3 goes in and
        // clearing the edit gives 7.
        Edit(c.edit)->setText(QStringLiteral("3"));
        ASSERT_TRUE(dialog->btnApplyClick()) << c.edit;
        EXPECT_EQ(c.value(preview), 3) << c.edit;
        Edit(c.edit)->clear();
        ASSERT_TRUE(dialog->btnApplyClick()) << c.edit;
        EXPECT_EQ(c.value(preview), c.expected) << c.edit;
    }
    // Clearing these edits never counts as refused input.
    EXPECT_TRUE(messages.Shown.empty());
}

// Apply copies the shown page's controls into that symbology's control on the preview. Two pages,
// PDF417 and Maxicode, are checked in turn.
TEST_F(Barcode2DDialog, ApplyWritesThePageIntoItsControl)
{
    ShowPage(sy2DPdf417);
    Memo(sy2DPdf417)->setPlainText(QStringLiteral("첫줄\n둘째줄"));
    dialog->cbPDFType->setCurrentText(QStringLiteral("TEXT"));
    dialog->cbECMode->setCurrentText(QStringLiteral("5"));
    Edit("txtRows")->setText(QStringLiteral("6"));
    dialog->chkCompact->setChecked(true);
    dialog->chkPDF417Auto->setChecked(true);
    dialog->ccmbBrPDF417->SetColorValue(0x800000);
    ASSERT_TRUE(dialog->btnApplyClick());
    const TPDF417& control = preview.pdf417;
    EXPECT_EQ(control.CodeText(), "첫줄둘째줄") << "memo lines are joined without separators";
    EXPECT_EQ(control.PDFMode, PDF417_TEXT);
    EXPECT_EQ(control.PDFECLevel, 5);
    EXPECT_EQ(control.PDFRows, 6);
    EXPECT_TRUE(control.PDFTruncated);
    EXPECT_TRUE(control.Display.AutoFit);
    EXPECT_TRUE(preview.AutoSize(sy2DPdf417)) << "objects render as the page stands";
    EXPECT_EQ(control.Display.BarColor, 0x800000u);

    ShowPage(sy2DMaxicode);
    Memo(sy2DMaxicode)->setPlainText(QStringLiteral("MAXI"));
    dialog->cResolution->setCurrentText(QStringLiteral("300"));
    Edit("txtServiceClass")->setText(QStringLiteral("001"));
    ASSERT_TRUE(dialog->btnApplyClick());
    EXPECT_EQ(preview.Maxicode.resolution(), 300);
    EXPECT_EQ(preview.Maxicode.serviceClass, "001");
    // The postal code edit was left untouched, so its starting value is what Apply writes.
    EXPECT_EQ(preview.Maxicode.zipCode, "415-070");
    // The default postal code is not all digits: mode 2 becomes 3 when drawn.
    preview.Picture(sy2DMaxicode);
    EXPECT_EQ(preview.Maxicode.mode, 3);
}

// A refused Apply raises one message, writes nothing to the control, leaves OK disabled and keeps
// the dialog open.
TEST_F(Barcode2DDialog, RefusedInputLeavesTheControlAndOkAsTheyWere)
{
    dialog->show();
    ShowPage(sy2DPdf417);
    const int columns = preview.pdf417.PDFColumns;
    Memo(sy2DPdf417)->setPlainText(QStringLiteral("바뀐 자료"));
    // Eleven nines exceed the largest `int`, 2147483647, so the column count is refused with the
    // message checked below.
    Edit("txtColumns")->setText(QStringLiteral("99999999999"));
    EXPECT_FALSE(dialog->btnApplyClick());
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, "'99999999999' is not a valid integer value.");
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
    EXPECT_EQ(preview.pdf417.PDFColumns, columns);
    // The memo was changed along with the bad edit, yet its text did not reach the control either.
    // The refusal therefore comes before any value of the page is written.
    EXPECT_NE(preview.pdf417.CodeText(), "바뀐 자료") << "nothing of the page went in";
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    EXPECT_TRUE(dialog->isVisible());

    Edit("txtColumns")->setText(QStringLiteral("4"));
    // With the columns now valid, an empty memo is the only thing left to refuse. It raises a
    // second message whose text is "Data Set".
    Memo(sy2DPdf417)->clear();
    EXPECT_FALSE(dialog->btnApplyClick());
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].Text, "Data Set");
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    // Focus is expected to move to the memo. Qt reports focus only inside the active window, so
    // when the dialog is not active the check is allowed to pass.
    EXPECT_TRUE(Memo(sy2DPdf417)->hasFocus() || !dialog->isActiveWindow());

    // The number edits take digits only.
    QLineEdit* rows = Edit("txtRows");
    rows->clear();
    // Each character is typed as a separate key. The edit's input rules drop '-' and 'a', which
    // leaves "12".
    QTest::keyClicks(rows, QStringLiteral("-1a2"));
    EXPECT_EQ(rows->text(), "12");
}

// The guide label follows the current tab. Page 1, the Micro PDF417 tab, shows "Macro PDF417" in
// the guide.
TEST_F(Barcode2DDialog, TheGuideNamesThePageShown)
{
    const QStringList guides = {"PDF417", "Macro PDF417", "Datamatrix", "Maxicode"};
    EXPECT_EQ(dialog->lblGuide->text(), "PDF417");
    // The pages are visited out of order and end back on 0. Every step is then a real change of
    // tab, including the return to the starting page.
    for (int page : {2, 1, 3, 0}) {
        dialog->pg2DBcr->setCurrentIndex(page);
        EXPECT_EQ(dialog->lblGuide->text(), guides[page]);
        EXPECT_EQ(dialog->GuideSymbology(), page);
    }
    // `ShowSymbology` both switches the tab and updates the guide, the same as a change of tab
    // does.
    dialog->ShowSymbology(sy2DMaxicode);
    EXPECT_EQ(dialog->ActivePage(), 3);
    EXPECT_EQ(dialog->lblGuide->text(), "Maxicode");
}

// Format and encoding choices made in one dialog appear in a second dialog built afterwards, and
// that dialog's Apply uses them. Because the choices outlive a dialog, the test restores them at
// the end.
TEST_F(Barcode2DDialog, ListChoicesAreSharedByEveryDialog)
{
    dialog->cFormat->setCurrentIndex(FORMAT_2X8);
    dialog->cEncoding->setCurrentIndex(1);
    // The second dialog is built on the same preview, so its Apply writes where the assertions
    // read.
    Tfm2DBarCode other(preview);
    EXPECT_EQ(other.cFormat->currentIndex(), FORMAT_2X8);
    other.pg2DBcr->setCurrentIndex(sy2DMicroPdf417);
    ASSERT_TRUE(other.btnApplyClick());
    EXPECT_EQ(preview.MicroPDF417.preferredFormat, FORMAT_2X8);
    other.pg2DBcr->setCurrentIndex(sy2DDataMatrix);
    ASSERT_TRUE(other.btnApplyClick());
    EXPECT_EQ(preview.Datamatrix.Encoding, E_C40);
    // Back as the dialog starts, for the tests that follow.
    dialog->cFormat->setCurrentIndex(FORMAT_1X14);
    dialog->cEncoding->setCurrentIndex(5);
}

// The fixture address book, whose member table has the bookkeeping
// columns.
class Barcode2DDialogData : public Barcode2DDialog {
protected:
    // The base `SetUp` builds the dialog first. The data set is then pointed at the copied address
    // book's connection and its member table, but is not opened; each case opens it itself.
    void SetUp() override
    {
        Barcode2DDialog::SetUp();
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
    }
    // The order matters: the data set is closed before the connection under it, and the connection
    // is closed before it is removed. Passing false to `database` fetches the connection without
    // opening it again.
    void TearDown() override
    {
        members.Close();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // `connection` is declared before `book`, so it is initialised first, and `book`'s initialiser
    // can read it.
    const QString connection = QStringLiteral("barcode_2d_dialog_test");
    AddressBookCopy book{connection};
    platform::DataSet members;
};

// Every combination of data set state (none, open or closed) and binding mode (`gubun` 0 or 1)
// must leave the same field list, choice and enabled states on all four pages.
TEST_F(Barcode2DDialogData, SetDataSourceOnEveryPage)
{
    enum class Set { None, Open, Closed };
    struct Case {
        const char* name;
        Set set;
        QString field;
        int gubun;
        QStringList items;
        QString current;
        bool fieldChecked;
        bool fieldEnabled;
        bool listEnabled;
    };
    const QStringList userFields = {"이름", "존칭", "우편번호", "주소", "상세주소", "메모"};
    const std::vector<Case> cases = {
        {"no data set, fixed", Set::None, "이름", 0, {}, "", false, false, false},
        {"no data set, field", Set::None, "이름", 1, {}, "", false, false, false},
        {"open, field", Set::Open, "우편번호", 1, userFields, "우편번호", true, true, true},
        {"open, fixed", Set::Open, "우편번호", 0, userFields, "우편번호", false, true, false},
        {"open, bookkeeping field asked", Set::Open, "선택", 1, userFields, "이름", true, true, true},
        {"closed, field", Set::Closed, "우편번호", 1, {"우편번호"}, "우편번호", true, true, false},
        {"closed, fixed", Set::Closed, "우편번호", 0, {}, "", false, false, false},
    };
    for (const Case& c : cases) {
        // Each case first binds an open data set with no field named. This loads the lists, so a
        // case that closes the data set or passes null shows how the dialog clears or keeps them.
        members.Open();
        dialog->SetDataSource(&members, QString(), 1);
        if (c.set != Set::Open)
            members.Close();
        // In the case "open, bookkeeping field asked", the requested field "선택" is not among the
        // listed fields, so the list falls back to its first entry, "이름". In the case "closed,
        // field", the list holds only the named field and stays disabled.
        dialog->SetDataSource(c.set == Set::None ? nullptr : &members, c.field, c.gubun);
        // The same binding must reach every page, not only the one shown.
        for (int page = 0; page < Symbology2DCount; ++page) {
            const Tfm2DBarCode::SourceControls& source = dialog->Source(static_cast<T2DSymbology>(page));
            SCOPED_TRACE(page);
            EXPECT_EQ(ItemTexts(*source.Fields), c.items) << c.name;
            EXPECT_EQ(source.Fields->currentText(), c.current) << c.name;
            EXPECT_EQ(source.Field->isChecked(), c.fieldChecked) << c.name;
            // The two radios are always opposite. The memo is editable only while the fixed-text
            // radio is checked.
            EXPECT_EQ(source.Fixed->isChecked(), !c.fieldChecked) << c.name;
            EXPECT_EQ(source.Field->isEnabled(), c.fieldEnabled) << c.name;
            EXPECT_EQ(source.Fields->isEnabled(), c.listEnabled) << c.name;
            EXPECT_EQ(source.Memo->isEnabled(), !c.fieldChecked) << c.name;
        }
    }
}

}  // namespace
