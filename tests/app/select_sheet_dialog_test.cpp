/*
 * Tests for the product-selection dialog, which keeps a maker combo box, a type table and a
 * product table in step over a catalogue connection. Each test fills a TestCatalogue, either the
 * shipped one or a hand-made one with makers, types and products, and only then builds the dialog,
 * so the lists reflect the rows present at construction. The tests reach the dialog's widgets by
 * object name and drive them as a user would. They check the preview sheet, the status line, what
 * ApplySheetToDesigner copies, LocateSheet, the find-by-code dialog, start-up mode with a
 * MainDocument, and the proxy. Message boxes and modal dialogs are answered by scripts keyed by
 * object name, which also record what was shown.
 */
#include "app/main_document.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_editor.h"
#include "app/sheet_selection_proxy.h"

#include "catalogue_fixture.h"
#include "designer/mc_designer.h"
#include "designer/pv_sheet.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/user_at_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Reads column 0 of every model row, in model order. An empty model gives an empty list, which is
// what the null-key and closed-catalogue tests compare against.
QStringList Rows(const QAbstractItemView* view)
{
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, 0).data().toString();
    return rows;
}

// An invalid current index gives an invalid QVariant and so an empty string, which lets a table
// with no current row read as "".
QString Current(const QAbstractItemView* view)
{
    return view->currentIndex().data().toString();
}

// Widens a double to long double, so the expected value matches a long double field that was set
// from the same double. For 0.2 this differs from the literal 0.2L, so a field holding 0.2L would
// not compare equal to mm(0.2).
long double mm(double value)
{
    return value;
}

// The dialog is declared after the catalogue and the scripts, so it is destroyed before them.
class SheetDialogTest : public testing::Test {
protected:
    // The optional canvas is the one whose orientation the dialog's landscape box takes when it is
    // shown; see ShowingFocusesTheProductsAndTakesTheCanvasOrientation.
    void Create(const TmcDesigner* mainCanvas = nullptr)
    {
        dialog = std::make_unique<TfmSelectSheet>(TestCatalogue::Connection, catalogue.BaseFolder(), mainCanvas);
    }
    // These accessors look widgets up by object name, so renaming a widget in the dialog breaks
    // them. Preview dereferences its lookup without checking for null.
    QComboBox* Makers() const { return dialog->findChild<QComboBox*>("DBLComp"); }
    QTableView* Types() const { return dialog->findChild<QTableView*>("dgTypeName"); }
    QTableView* Products() const { return dialog->findChild<QTableView*>("dgLablName"); }
    const TmcPvSheet& Preview() const { return *dialog->findChild<TmcPvSheet*>("PreviewSheet"); }
    QString Line() const { return dialog->findChild<QStatusBar*>("StatusBar")->currentMessage(); }
    template <typename T>
    T* Child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // The user clicks the row showing the text.
    static void Pick(QTableView* view, const QString& text)
    {
        // indexOf gives -1 for a missing text, which the assertion reports. The assertion only
        // leaves this helper; the calling test carries on.
        const int row = static_cast<int>(Rows(view).indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        // Moving the current index is how a user's click is imitated; the dialog follows the
        // current row, not a selection.
        view->setCurrentIndex(view->model()->index(row, 0));
    }
    void PickMaker(const QString& name)
    {
        // findText gives -1 for a name the combo box lacks.
        const int index = Makers()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        Makers()->setCurrentIndex(index);
    }
    // Where the three lists stand, as the user sees them.
    QStringList Position() const { return {Makers()->currentText(), Current(Types()), Current(Products())}; }

    TestCatalogue catalogue;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmSelectSheet> dialog;
};

// Two makers with two types each and two products of each type.
class TwoMakers : public SheetDialogTest {
protected:
    // Maker keys are 1 and 2. Types 1 and 2 (A1, A2) belong to maker 1, and types 3 and 4 (B1, B2)
    // to maker 2. Each type has two products named type-p, for example A2-1 and A2-2, sorted by p.
    void SetUp() override
    {
        catalogue.OpenHandMade();
        catalogue.AddMaker(1, "Kestrin", 1);
        catalogue.AddMaker(2, "Other", 2);
        // The product and type counters run across both loops, so product keys come out as 1 to 8
        // and type keys as 1 to 4, with no duplicates.
        int product = 0;
        int type = 0;
        for (const char* maker : {"A", "B"}) {
            for (int t = 1; t <= 2; ++t) {
                ++type;
                const QString typeName = QStringLiteral("%1%2").arg(maker).arg(t);
                // The letter picks the maker key: "A" maps to 1 and "B" to 2. The type's number
                // within its maker is used as its sort order.
                catalogue.AddType(type, maker == QLatin1String("A") ? 1 : 2, typeName, t);
                for (int p = 1; p <= 2; ++p)
                    catalogue.AddProduct({{"LABL_NOXX", ++product},
                                          {"TYPE_NOXX", type},
                                          {"LABL_NAME", QStringLiteral("%1-%2").arg(typeName).arg(p)},
                                          {"SORT_ORDR", p}});
            }
        }
        // Built last, after every row exists, so the first maker, type and product are current
        // from the start.
        Create();
    }
};

// On opening, the first maker's first type and first product are current, and both the preview and
// the status line already describe that product.
TEST_F(SheetDialogTest, OpensOnTheShippedCatalogueWithTheMakersFirstSheet)
{
    catalogue.OpenShipped();
    Create();
    EXPECT_EQ(dialog->objectName(), "fmSelectSheet");
    EXPECT_EQ(dialog->windowTitle(), "제품선택");
    EXPECT_EQ(Makers()->count(), 1);
    EXPECT_EQ(Makers()->maxVisibleItems(), 8);
    EXPECT_EQ(Types()->model()->headerData(0, Qt::Horizontal).toString(), "제품유형");
    EXPECT_EQ(Products()->model()->headerData(0, Qt::Horizontal).toString(), "제품코드");
    EXPECT_EQ(Rows(Types()), QStringList({"주소 라벨", "원형 라벨", "CD/DVD 라벨", "명함", "LETTER 라벨"}));
    EXPECT_EQ(Rows(Products()), QStringList({"KS-21", "KS-24", "KS-14", "KS-16", "KS-40", "KS-65", "KS-01"}));
    EXPECT_EQ(Position(), QStringList({"Kestrin", "주소 라벨", "KS-21"}));
    EXPECT_EQ(Preview().LabelName(), "KS-21");
    // The line starts with the product's description, then the paper with its size, the label
    // size, and a count headed by the label kind, "Labels" here.
    EXPECT_EQ(Line(), "A4 21칸 (63.5 x 38.1 mm) (A4 [210.0 x 297.0 mm], Size: 63.50 x 38.10 mm,  Labels: 21)");
    EXPECT_EQ(dialog->SheetLine(), Line());

    // The editor button starts hidden; a double click on the dialog's background shows it (see
    // DoubleClickOnTheBackgroundTogglesTheEditorButton).
    const struct {
        const char* name;
        const char* text;
        bool shown;
    } controls[] = {
        {"cbLandScape", "가로용지", true}, {"btFindCode", "제품코드로 찾기...", true}, {"btEdit", "라벨 편집", false},
        {"btnOK", "확인", true},          {"btnCancel", "취소", true},
    };
    for (const auto& control : controls) {
        auto* widget = Child<QAbstractButton>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->text(), QString::fromUtf8(control.text)) << control.name;
        EXPECT_EQ(!widget->isHidden(), control.shown) << control.name;
    }
    EXPECT_TRUE(Child<QPushButton>("btnOK")->isDefault());
    EXPECT_EQ(Child<QLabel>("lbNotFound")->text(), "이미지 파일 못 찾음.");
    EXPECT_TRUE(Child<QLabel>("lbNotFound")->isHidden());
    EXPECT_TRUE(Child<QLabel>("lbImage")->isHidden());
}

// Picking a type refills the products and moves the dialog's record to the first of them, so the
// line, the preview and the record field all follow.
TEST_F(SheetDialogTest, ListsFollowEachOtherAndTheLineFollowsTheProduct)
{
    catalogue.OpenShipped();
    Create();
    Pick(Types(), "명함");
    EXPECT_EQ(Rows(Products()), QStringList({"KS-BC10"}));
    EXPECT_EQ(dialog->qrTA130->FieldValue("LABL_NAME").toString(), "KS-BC10");
    EXPECT_EQ(Line(), "A4 명함 10칸 (90 x 50 mm) (A4 [210.0 x 297.0 mm], Size: 90.00 x 50.00 mm,  Cards: 10)");

    // Circular CD/DVD labels preview as ellipses with an elliptical hole.
    Pick(Types(), "CD/DVD 라벨");
    EXPECT_EQ(Preview().LabelStyle(), stEllipse);
    EXPECT_EQ(Preview().HoleStyle(), hsEllipse);
    EXPECT_EQ(Preview().HoleWidth(), 41);

    // A paper shown in inches: every length of the line in inches.
    Pick(Types(), "LETTER 라벨");
    // For an inch paper, the paper size, the label size and the bracketed name are all in inches;
    // 2 5/8 in prints as 2.63.
    EXPECT_EQ(Line(), "LETTER 30칸 (2 5/8 x 1 in) (LETTER [8.5 x 11.0 Inch], Size: 2.63 x 1.00 Inch,  Labels: 30)");

    Pick(Types(), "주소 라벨");
    Pick(Products(), "KS-65");
    EXPECT_EQ(dialog->qrTA130->FieldValue("LABL_NAME").toString(), "KS-65");
    EXPECT_EQ(Preview().LabelRows(), 5);
    EXPECT_EQ(Preview().LabelCols(), 13);

    // Moving the catalogue cursor moves the lists.
    ASSERT_TRUE(dialog->LocateSheet("Kestrin", "원형 라벨", "KS-R24"));
    EXPECT_EQ(Position(), QStringList({"Kestrin", "원형 라벨", "KS-R24"}));
    EXPECT_EQ(Preview().LabelName(), "KS-R24");
}

// Changing the maker refills the types and, through them, the products, each starting at its first
// row.
TEST_F(TwoMakers, TheMakerComboBoxDrivesTheOtherLists)
{
    EXPECT_EQ(Position(), QStringList({"Kestrin", "A1", "A1-1"}));
    PickMaker("Other");
    EXPECT_EQ(Rows(Types()), QStringList({"B1", "B2"}));
    EXPECT_EQ(Rows(Products()), QStringList({"B1-1", "B1-2"}));
    EXPECT_EQ(Position(), QStringList({"Other", "B1", "B1-1"}));
    Pick(Types(), "B2");
    EXPECT_EQ(Rows(Products()), QStringList({"B2-1", "B2-2"}));
    EXPECT_EQ(Preview().LabelName(), "B2-1");
}

// Every column of the product reaches the canvas's sheet record.
TEST_F(SheetDialogTest, ApplyingAProductCopiesEveryFieldOfItsRecord)
{
    // Every column is given a distinct value so that a field copied from the wrong column, or not
    // copied at all, shows up. The B5 paper row is added so that the paper code resolves.
    catalogue.OpenHandMade();
    catalogue.Exec("INSERT INTO TA100 VALUES ('B5', 176, 250, 'MM')");
    catalogue.AddMaker(3, "Kestrin", 1);
    catalogue.AddType(7, 3, "시험 라벨", 1);
    catalogue.AddProduct({
        {"LABL_NOXX", 11}, {"TYPE_NOXX", 7},    {"LABL_NAME", "P-1"},   {"LABL_DESC", "모든 값"},
        {"SHET_CODE", "B5"}, {"SHET_WIDT", 176.0}, {"SHET_HIGT", 250.0}, {"SHET_COLR", 0x00EEFF},
        {"LABL_TYPE", 2},  {"LABL_CARD", 2},    {"LABL_COLR", 0x112233}, {"LABL_ROWS", 2},
        {"LABL_COLS", 4},  {"MAGN_LEFT", 8.0},  {"MAGN_RIGT", 9.0},     {"MAGN_TOPX", 10.0},
        {"MAGN_BOTM", 11.0}, {"DIST_ROWS", 3.0}, {"DIST_COLS", 2.5},    {"ROND_WIDT", 1.5},
        {"ROND_HIGT", 1.25}, {"HOLE_TYPE", 1},   {"HOLE_LEFT", 4.0},     {"HOLE_TOPX", 5.0},
        {"HOLE_WIDT", 6.0}, {"HOLE_HIGT", 7.0},  {"HORO_WIDT", 0.5},     {"HORO_HIGT", 0.75},
        {"CLIP_ADJX", 0.2}, {"CLIP_ADJY", -0.3}, {"SYNC_CODE", "SYNC000001"},
    });
    Create();
    TmcDesigner designer;
    // Nonzero start cells, so that resetting them to 0 on apply can be observed.
    designer.Design().StartRow = 3;
    designer.Design().StartCol = 2;
    dialog->ApplySheetToDesigner(designer);

    const TmcSheetInfo& info = designer.Design().SheetInfo;
    EXPECT_EQ(info.LabelName, "P-1");
    EXPECT_EQ(info.LabelDescription, "모든 값");
    EXPECT_EQ(info.SheetCode, "B5");
    EXPECT_EQ(info.SheetWidth, 176);
    EXPECT_EQ(info.SheetHeight, 250);
    EXPECT_EQ(info.SheetColor, 0x00EEFF);
    // LABL_TYPE 2 becomes an ellipse, LABL_CARD 2 becomes "Cards", and HOLE_TYPE 1 becomes a
    // rectangular hole.
    EXPECT_EQ(info.LabelStyle, stEllipse);
    EXPECT_EQ(info.LabelGubun, "Cards");
    EXPECT_EQ(info.LabelColor, 0x112233);
    EXPECT_EQ(info.LabelRows, 2);
    EXPECT_EQ(info.LabelCols, 4);
    EXPECT_EQ(info.LeftMargin, 8);
    EXPECT_EQ(info.RightMargin, 9);
    EXPECT_EQ(info.TopMargin, 10);
    EXPECT_EQ(info.BottomMargin, 11);
    EXPECT_EQ(info.DistRows, 3);
    EXPECT_EQ(info.DistCols, mm(2.5));
    EXPECT_EQ(info.RoundWidth, mm(1.5));
    EXPECT_EQ(info.RoundHeight, mm(1.25));
    EXPECT_EQ(info.HoleStyle, hsRectangle);
    EXPECT_EQ(info.HoleLeft, 4);
    EXPECT_EQ(info.HoleTop, 5);
    EXPECT_EQ(info.HoleWidth, 6);
    EXPECT_EQ(info.HoleHeight, 7);
    EXPECT_EQ(info.HoleRoundWidth, mm(0.5));
    EXPECT_EQ(info.HoleRoundHeight, mm(0.75));
    EXPECT_EQ(info.ClipAdjustX, mm(0.2));
    EXPECT_EQ(info.ClipAdjustY, mm(-0.3));
    EXPECT_EQ(info.ProtectCode, "SYNC000001");
    EXPECT_TRUE(info.ImagePath.isEmpty());

    EXPECT_EQ(designer.Design().StartRow, 0);
    EXPECT_EQ(designer.Design().StartCol, 0);
    EXPECT_TRUE(designer.Sheet().Visible());
    EXPECT_EQ(designer.Sheet().Style(), stEllipse);
    EXPECT_EQ(designer.Sheet().Brush(), (TBrush{0x112233, bsSolid}));
    EXPECT_EQ(designer.Landscape(), 0);
    // Upright, the sheet's label width is the design's label width. After turning (785) it equals
    // the label height.
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), designer.GetLabelWidth());
    EXPECT_EQ(designer.Sheet().MakerName, "Kestrin");
    EXPECT_EQ(designer.Sheet().TypeName, "시험 라벨");
    EXPECT_EQ(designer.Sheet().ProductCode, "P-1");
    // Applying does not mark the design modified; the caller decides that.
    EXPECT_FALSE(designer.Modified());  // left to the caller

    // The landscape box turns the sheet on the canvas.
    dialog->SetLandscape(true);
    dialog->ApplySheetToDesigner(designer);
    EXPECT_EQ(designer.Landscape(), 1);
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), designer.GetLabelHeight());
}

// Picture labels show their picture from the Image folder; any other
// product leaves no picture behind for the canvas or the design file.
TEST_F(SheetDialogTest, OnlyPictureLabelsCarryAPicture)
{
    // The picture is saved under BaseFolder() + "Image/", so BaseFolder() must end with a
    // separator.
    catalogue.OpenHandMade();
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(catalogue.BaseFolder() + "Image/sheet.png"));
    catalogue.AddMaker(1, "Kestrin", 1);
    catalogue.AddType(1, 1, "그림", 1);
    const struct {
        const char* code;
        int labelType;
        int imageKind;
        const char* file;
        bool path;     // ImagePath set
        bool loaded;   // picture loaded
        bool missing;  // the two labels shown
    } cases[] = {
        {"picture", 3, 1, "sheet.png", true, true, false},
        {"plain after a picture", 1, 1, "sheet.png", false, false, false},
        {"picture again", 3, 1, "sheet.png", true, true, false},
        {"missing picture", 3, 1, "gone.png", true, false, true},
        {"picture outside the folder", 3, 2, "sheet.png", false, false, false},
        {"ellipse", 2, 1, "sheet.png", false, false, false},
    };
    int key = 0;
    for (const auto& c : cases)
        catalogue.AddProduct({{"LABL_NOXX", ++key}, {"TYPE_NOXX", 1}, {"LABL_NAME", c.code},
                              {"LABL_TYPE", c.labelType}, {"IMAG_GUBN", c.imageKind}, {"IMAG_PATH", c.file},
                              {"SORT_ORDR", key}});
    Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Pick(Products(), c.code);
        EXPECT_EQ(Preview().ImagePath(), c.path ? catalogue.BaseFolder() + "Image/" + c.file : QString());
        EXPECT_EQ(!Preview().Picture().isNull(), c.loaded);
        EXPECT_EQ(!Child<QLabel>("lbNotFound")->isHidden(), c.missing);
        EXPECT_EQ(!Child<QLabel>("lbImage")->isHidden(), c.missing);
        if (c.missing) {
            EXPECT_EQ(Child<QLabel>("lbImage")->text(), c.file);
        }

        TmcDesigner designer;
        dialog->ApplySheetToDesigner(designer);
        EXPECT_EQ(designer.Design().SheetInfo.ImagePath, Preview().ImagePath());
        // The canvas gets a picture only for label type 3 whose file loaded, even though a missing
        // file still passes its path to the design.
        EXPECT_EQ(!designer.Sheet().Picture().isNull(), c.loaded && c.labelType == 3);
        EXPECT_TRUE(designer.Sheet().Visible());  // a missing picture still applies
    }
}

// The catalogue's codes: the known values read as themselves, any other value as the first.
TEST_F(SheetDialogTest, CatalogueCodesAndPaperUnits)
{
    catalogue.OpenHandMade();
    // Only the 'INCH' unit shows inches: 2540 x 508 mm reads as 100.0 x 20.0 Inch, and a 1265 mm
    // label as 49.80 Inch. A lowercase 'inch' unit and the unlisted paper XX both stay in
    // millimetres.
    catalogue.Exec("INSERT INTO TA100 VALUES ('IN', 2540, 508, 'INCH'), ('in', 2540, 508, 'inch')");
    catalogue.AddMaker(1, "Kestrin", 1);
    catalogue.AddType(1, 1, "모양", 1);
    const struct {
        const char* code;
        int labelType, holeType, card;
        const char* paper;
        TmcSheetStyle style;
        TmcHoleStyle hole;
        const char* line;
    } cases[] = {
        {"rect", 1, 1, 1, "A4", stRectangle, hsRectangle,
         "(A4 [210.0 x 297.0 mm], Size: 100.00 x 70.00 mm,  Labels: 8)"},
        {"ellipse", 2, 2, 2, "A4", stEllipse, hsEllipse, "(A4 [210.0 x 297.0 mm], Size: 100.00 x 70.00 mm,  Cards: 8)"},
        {"odd", 9, 0, 0, "A4", stRectangle, hsNone, "(A4 [210.0 x 297.0 mm], Size: 100.00 x 70.00 mm,  Labels: 8)"},
        {"odd card", 0, 7, 3, "A4", stRectangle, hsNone,
         "(A4 [210.0 x 297.0 mm], Size: 100.00 x 70.00 mm,  Labels: 8)"},
        {"inch", 1, 0, 1, "IN", stRectangle, hsNone,
         "(IN [100.0 x 20.0 Inch], Size: 49.80 x 4.83 Inch,  Labels: 8)"},
        {"small inch", 1, 0, 1, "in", stRectangle, hsNone,
         "(in [2,540.0 x 508.0 mm], Size: 1,265.00 x 122.75 mm,  Labels: 8)"},
        {"unknown paper", 1, 0, 1, "XX", stRectangle, hsNone,
         "(XX [2,540.0 x 508.0 mm], Size: 1,265.00 x 122.75 mm,  Labels: 8)"},
    };
    int key = 0;
    for (const auto& c : cases) {
        // Every paper other than A4 gets the large 2540 x 508 size, whether or not the catalogue
        // lists it.
        const bool big = QLatin1String(c.paper) != QLatin1String("A4");
        catalogue.AddProduct({{"LABL_NOXX", ++key}, {"TYPE_NOXX", 1}, {"LABL_NAME", c.code}, {"LABL_DESC", c.code},
                              {"LABL_TYPE", c.labelType}, {"HOLE_TYPE", c.holeType}, {"LABL_CARD", c.card},
                              {"SHET_CODE", c.paper}, {"SHET_WIDT", big ? 2540.0 : 210.0},
                              {"SHET_HIGT", big ? 508.0 : 297.0}, {"SORT_ORDR", key}});
    }
    Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Pick(Products(), c.code);
        EXPECT_EQ(Preview().LabelStyle(), c.style);
        EXPECT_EQ(Preview().HoleStyle(), c.hole);
        // Each product's description is its code, so the line is the code, a space, then the
        // bracketed sheet part.
        EXPECT_EQ(Line(), QString::fromUtf8(c.code) + " " + QString::fromUtf8(c.line));
    }
}

// No current manufacturer or type, or one without a key, shows nothing
// below it; a real key never stands in for "none".
TEST_F(SheetDialogTest, NullKeysShowNoRowsBelow)
{
    // The first maker has a null key, so no type matches it, not even the one with a null maker
    // key. Under "Other", the keyless type lists none of the products, including the one with a
    // null type. A type or product that points at 9999 appears under nothing.
    catalogue.OpenHandMade();
    catalogue.AddMaker(QVariant(), "Kestrin", 1);
    catalogue.AddMaker(1, "Other", 2);
    catalogue.AddType(QVariant(), QVariant(), "null maker's type", 1);
    catalogue.AddType(5, 9999, "type of 9999", 2);
    catalogue.AddType(QVariant(), 1, "keyless type", 1);
    catalogue.AddType(2, 1, "real type", 2);
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", QVariant()}, {"LABL_NAME", "null type's product"}});
    catalogue.AddProduct({{"LABL_NOXX", 2}, {"TYPE_NOXX", 9999}, {"LABL_NAME", "product of 9999"}});
    catalogue.AddProduct({{"LABL_NOXX", 3}, {"TYPE_NOXX", 2}, {"LABL_NAME", "real product"}});
    Create();

    EXPECT_EQ(Makers()->currentText(), "Kestrin");
    EXPECT_EQ(Rows(Types()), QStringList());
    EXPECT_EQ(Rows(Products()), QStringList());
    // With no product, the preview shows an empty sheet with no rows, the line is empty, and
    // applying hides the canvas sheet.
    EXPECT_EQ(Preview().LabelRows(), 0);  // the empty sheet
    EXPECT_EQ(Line(), "");
    TmcDesigner designer;
    designer.Sheet().SetVisible(true);
    dialog->ApplySheetToDesigner(designer);
    EXPECT_FALSE(designer.Sheet().Visible());

    PickMaker("Other");
    EXPECT_EQ(Rows(Types()), QStringList({"keyless type", "real type"}));
    EXPECT_EQ(Rows(Products()), QStringList());
    Pick(Types(), "real type");
    EXPECT_EQ(Rows(Products()), QStringList({"real product"}));
    // The product has no description, so the line begins with the separating space.
    EXPECT_EQ(Line(), " (A4 [210.0 x 297.0 mm], Size: 100.00 x 70.00 mm,  Labels: 8)");
}

// The dialog opens on the wanted maker's exact name if there is one. Otherwise it takes the first
// maker whose first four letters match, compared with case. Failing both, it takes the first row.
TEST_F(SheetDialogTest, OpensOnTheMakersOwnRow)
{
    const struct {
        const char* name;
        std::vector<const char*> makers;  // in display order
        const char* chosen;
    } cases[] = {
        {"exact name", {"Acme", "Kestrin Korea", "Kestrin"}, "Kestrin"},
        {"first with the first four letters", {"Acme", "Kestrel", "Kestrin Korea"}, "Kestrel"},
        {"prefix is case-sensitive", {"Acme", "kestrin", "KESTRIN"}, "Acme"},
        {"neither", {"Acme", "Kes", "Borealis"}, "Acme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses its own catalogue and dialog. The dialog is released before a new
        // catalogue is opened, and again at 945, before `own` goes out of scope.
        dialog.reset();
        TestCatalogue own;
        own.OpenHandMade();
        int order = 0;
        for (const char* maker : c.makers) {
            ++order;
            own.AddMaker(order, maker, order);
            own.AddType(order, order, QStringLiteral("type of ") + maker, 1);
        }
        dialog = std::make_unique<TfmSelectSheet>(TestCatalogue::Connection, own.BaseFolder());
        EXPECT_EQ(Makers()->currentText(), c.chosen);
        EXPECT_EQ(Rows(Types()), QStringList({QStringLiteral("type of ") + c.chosen}));
        dialog.reset();
    }
}

// The cases run in order from wherever the previous one left the lists. A miss moves as far as the
// match went: a known maker with an unknown type moves to that maker's first type and product, and
// an unknown product moves the maker and type.
TEST_F(TwoMakers, LocateSheetMovesAsFarAsItFinds)
{
    Pick(Types(), "A2");
    const struct {
        const char* name;
        const char* maker;
        const char* type;
        const char* code;
        bool found;
        QStringList after;
    } cases[] = {
        {"unknown maker moves nothing", "Nobody", "B1", "B1-1", false, {"Kestrin", "A2", "A2-1"}},
        {"names compare with case", "kestrin", "A1", "A1-1", false, {"Kestrin", "A2", "A2-1"}},
        {"same maker, unknown type", "Kestrin", "Z", "A1-1", false, {"Kestrin", "A2", "A2-1"}},
        {"other maker, unknown type", "Other", "Z", "B2-2", false, {"Other", "B1", "B1-1"}},
        {"unknown product", "Kestrin", "A1", "A1-9", false, {"Kestrin", "A1", "A1-1"}},
        {"all three", "Other", "B2", "B2-2", true, {"Other", "B2", "B2-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dialog->LocateSheet(c.maker, c.type, c.code), c.found);
        EXPECT_EQ(Position(), c.after);
    }
    EXPECT_EQ(Preview().LabelName(), "B2-2");

    // A named sheet applies when found; otherwise the canvas loses its names
    // and its label.
    TmcDesigner designer;
    // On a miss, ApplyNamedSheet clears the canvas's catalogue names and hides its sheet rather
    // than keeping the previous ones.
    EXPECT_TRUE(dialog->ApplyNamedSheet(designer, "Kestrin", "A2", "A2-2"));
    EXPECT_EQ(designer.Sheet().ProductCode, "A2-2");
    EXPECT_EQ(designer.Design().SheetInfo.LabelName, "A2-2");
    EXPECT_TRUE(designer.Sheet().Visible());
    EXPECT_FALSE(dialog->ApplyNamedSheet(designer, "Kestrin", "A2", "nope"));
    EXPECT_EQ(designer.Sheet().MakerName, "");
    EXPECT_EQ(designer.Sheet().TypeName, "");
    EXPECT_EQ(designer.Sheet().ProductCode, "");
    EXPECT_FALSE(designer.Sheet().Visible());
}

TEST_F(TwoMakers, FindByCodeMovesAllThreeLists)
{
    // Return in the code box searches without closing the find dialog; OK then closes it. With a
    // single hit, no result-list modal follows, so only fmFindCode is recorded.
    modals.Scripts["fmFindCode"] = [](QDialog& find) {
        auto* code = find.findChild<QLineEdit*>("edCode");
        code->setText("B2-1");
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_TRUE(find.isVisible());  // Enter searches; it does not close
        find.findChild<QPushButton*>("btnOK")->click();
    };
    dialog->show();
    Child<QPushButton>("btFindCode")->click();
    EXPECT_EQ(modals.Shown, QStringList({"fmFindCode"}));  // one hit: no result list
    EXPECT_EQ(Position(), QStringList({"Other", "B2", "B2-1"}));
    // After a find, the keys go to the product table.
    EXPECT_EQ(dialog->focusWidget(), Products());

    // The find dialog opens on the current product; cancelling moves nothing.
    QString opened;
    // The find dialog opens with the dialog's current product current in its own table; cancelling
    // leaves the three lists where they were.
    modals.Scripts["fmFindCode"] = [&opened](QDialog& find) {
        opened = find.findChild<QTableView*>("dgFindCode")->currentIndex().data().toString();
        find.findChild<QPushButton*>("btnCancel")->click();
    };
    Pick(Products(), "B2-2");
    Child<QPushButton>("btFindCode")->click();
    EXPECT_EQ(opened, "B2-2");
    EXPECT_EQ(Position(), QStringList({"Other", "B2", "B2-2"}));
}

// Derived members are destroyed before the base's, so the document, which holds the dialog, goes
// before the dialog. It is also declared after the designer, so it goes first of these.
class StartupMode : public TwoMakers {
protected:
    TmcDesigner designer;
    RecentFiles recent{QuillMarkProfile().RecentSections};
    DataLink link;
    std::unique_ptr<MainDocument> document;

    void SetUp() override
    {
        TwoMakers::SetUp();
        document = std::make_unique<MainDocument>(designer, QuillMarkProfile(), recent, *dialog, link);
        document->DesignFolder = catalogue.BaseFolder();
    }
    // The name a new design gets in the design folder.
    QString Untitled() const { return catalogue.BaseFolder() + "새 디자인.dgn"; }
};

// In start-up mode, cancelling starts no design and leaves the sheet hidden; start-up mode is on
// only while the dialog is shown.
TEST_F(StartupMode, OkStartsANewDesignAndCancelLeavesNone)
{
    bool startupWhileShown = false;
    modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
        startupWhileShown = dialog->StartupMode();
        Pick(Types(), "A2");
        Child<QPushButton>("btnCancel")->click();
    };
    dialog->ShowAtStartup(*document);
    EXPECT_TRUE(startupWhileShown);
    EXPECT_EQ(document->DesignFileName, "");
    EXPECT_FALSE(designer.Sheet().Visible());
    EXPECT_FALSE(dialog->StartupMode());

    // A double click on a product is OK.
    modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
        Pick(Products(), "A2-2");
        emit Products()->doubleClicked(Products()->currentIndex());
    };
    dialog->ShowAtStartup(*document);
    EXPECT_EQ(document->DesignFileName, Untitled());
    EXPECT_EQ(document->Caption(), "Kestrin Quill Mark 6 [새 디자인.dgn]");
    EXPECT_TRUE(designer.Sheet().Visible());
    EXPECT_EQ(designer.Sheet().ProductCode, "A2-2");
    EXPECT_FALSE(dialog->StartupMode());

    // Outside start-up mode OK only answers; the caller applies the sheet.
    document->DesignFileName = "/d/kept.dgn";
    modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
        Pick(Products(), "A2-1");
        Child<QPushButton>("btnOK")->click();
    };
    EXPECT_TRUE(dialog->ShowForNewDesign());
    EXPECT_EQ(document->DesignFileName, "/d/kept.dgn");
    EXPECT_EQ(designer.Sheet().ProductCode, "A2-2");
    modals.Scripts.remove("fmSelectSheet");
    EXPECT_FALSE(dialog->ShowForNewDesign());
}

// A new design starts upright whatever the open one was turned to; the
// dialog's tick says which orientation OK gives, and ticking it still gives
// a landscape design. Changing the sheet of the open design keeps its turn.
TEST_F(StartupMode, ANewDesignStartsUprightUnlessTickedForIt)
{
    // Rebuilt with the designer as the main canvas, so the landscape box can take its orientation.
    dialog.reset();
    Create(&designer);
    document = std::make_unique<MainDocument>(designer, QuillMarkProfile(), recent, *dialog, link);
    document->DesignFolder = catalogue.BaseFolder();
    const struct {
        const char* name;
        bool tickInDialog;
        std::uint8_t expected;
    } cases[] = {{"left as shown", false, 0}, {"ticked by the user", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Turned again in each case, because the ticked case leaves the designer in landscape.
        designer.SetLandscape(1);  // the open design was turned
        bool shownTicked = true;
        modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
            shownTicked = Child<QCheckBox>("cbLandScape")->isChecked();
            if (c.tickInDialog)
                Child<QCheckBox>("cbLandScape")->setChecked(true);
            Pick(Types(), "A2");
            Pick(Products(), "A2-2");
            Child<QPushButton>("btnOK")->click();
        };
        document->FileNew();
        EXPECT_FALSE(shownTicked);
        EXPECT_EQ(designer.Sheet().ProductCode, "A2-2");
        EXPECT_EQ(designer.Landscape(), c.expected);
    }
    // After the loop the designer is turned, and choosing another sheet for the open design shows
    // the box already ticked.
    bool shownTicked = false;
    modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
        shownTicked = Child<QCheckBox>("cbLandScape")->isChecked();
        Child<QPushButton>("btnOK")->click();
    };
    EXPECT_TRUE(dialog->ShowForNewDesign());
    EXPECT_TRUE(shownTicked) << "another sheet for the open, turned design";
}

// A manufacturer or type without products (one the sheet editor just
// added, say) has no sheet: OK is refused with the reason and the dialog
// stays, so no design without a label comes of it, at start-up or later.
TEST_F(StartupMode, OkWithoutAProductIsRefused)
{
    // The dialog and document are rebuilt so that the lists include the type and maker added after
    // SetUp.
    catalogue.AddType(9, 1, "A3 empty", 3);
    catalogue.AddMaker(3, "New maker", 3);
    dialog.reset();
    Create();
    document = std::make_unique<MainDocument>(designer, QuillMarkProfile(), recent, *dialog, link);
    document->DesignFolder = catalogue.BaseFolder();
    const QString refusal =
        QStringLiteral("선택된 제품코드가 없습니다.  제품이 있는 용지 구분과 제품 구분을 고른 뒤 제품코드를 선택하세요.");
    const struct {
        const char* what;
        std::function<void()> choose;
        bool startup;
    } cases[] = {
        {"a type without products", [this] { Pick(Types(), "A3 empty"); }, true},
        {"a maker without types", [this] { PickMaker("New maker"); }, true},
        {"a maker without types, for a new design", [this] { PickMaker("New maker"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Shown.clear();
        designer.Sheet().SetVisible(true);
        document->DesignFileName.clear();
        bool stayed = false;
        // OK without a product shows a single warning and leaves the dialog visible, with the keys
        // on the maker combo box; the design file name and the sheet stay as they were.
        modals.Scripts["fmSelectSheet"] = [&](QDialog&) {
            c.choose();
            EXPECT_EQ(Line(), "");
            Child<QPushButton>("btnOK")->click();
            stayed = dialog->isVisible();
            EXPECT_EQ(dialog->focusWidget(), Makers()) << "the keys go where another maker is picked";
        };
        if (c.startup) {
            dialog->ShowAtStartup(*document);
        } else {
            EXPECT_FALSE(dialog->ShowForNewDesign());
        }
        EXPECT_TRUE(stayed) << "OK leaves the dialog open";
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Caption, kCaptionWarning);
        EXPECT_EQ(messages.Shown[0].Text, refusal);
        EXPECT_EQ(document->DesignFileName, "") << "no design was started";
        EXPECT_TRUE(designer.Sheet().Visible());
    }
}

// addDatabase registers the connection without opening it. Every list is then empty, lookups fail,
// ApplyNamedSheet hides the sheet, and a find shows exactly one message.
TEST_F(SheetDialogTest, ClosedCatalogueLeavesTheListsEmpty)
{
    {
        // Known but not connected.
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), TestCatalogue::Connection);
    }
    Create();
    EXPECT_EQ(Makers()->count(), 0);
    EXPECT_EQ(Types()->model()->rowCount(), 0);
    EXPECT_EQ(Products()->model()->rowCount(), 0);
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(dialog->LocateSheet("Kestrin", "주소 라벨", "KS-21"));
    TmcDesigner designer;
    designer.Sheet().SetVisible(true);
    EXPECT_FALSE(dialog->ApplyNamedSheet(designer, "Kestrin", "주소 라벨", "KS-21"));
    EXPECT_FALSE(designer.Sheet().Visible());
    modals.Scripts["fmFindCode"] = [](QDialog& find) {
        find.findChild<QLineEdit*>("edCode")->setText("KS");
        find.findChild<QPushButton*>("btSearch")->click();
        find.accept();
    };
    Child<QPushButton>("btFindCode")->click();
    ASSERT_EQ(messages.Shown.size(), 1u);  // nothing found on a closed catalogue
    EXPECT_EQ(Line(), "");
}

// The landscape box is set from the canvas when the dialog is shown, not when it is built; showing
// also puts the keys on the products.
TEST_F(TwoMakers, ShowingFocusesTheProductsAndTakesTheCanvasOrientation)
{
    TmcDesigner mainCanvas;
    dialog->ApplySheetToDesigner(mainCanvas);
    mainCanvas.SetLandscape(1);
    dialog.reset();
    Create(&mainCanvas);
    EXPECT_FALSE(Child<QCheckBox>("cbLandScape")->isChecked());
    dialog->show();
    EXPECT_TRUE(Child<QCheckBox>("cbLandScape")->isChecked());
    EXPECT_EQ(dialog->focusWidget(), Products());
}

// Only a double click where no child widget lies toggles the editor button; a double click inside
// the type table leaves it as it is. Running the editor callback does not move the lists.
TEST_F(TwoMakers, DoubleClickOnTheBackgroundTogglesTheEditorButton)
{
    int opened = 0;
    dialog->OpenSheetEditor = [&opened](TfmSelectSheet&) { ++opened; };
    dialog->show();
    auto* edit = Child<QPushButton>("btEdit");
    const QPoint background(2, 2);
    ASSERT_EQ(dialog->childAt(background), nullptr);
    QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, background);
    EXPECT_TRUE(edit->isVisible());
    QTest::mouseDClick(Types()->viewport(), Qt::LeftButton, {}, {2, 2});  // not the background
    EXPECT_TRUE(edit->isVisible());
    edit->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Position(), QStringList({"Kestrin", "A1", "A1-1"}));
    QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, background);
    EXPECT_FALSE(edit->isVisible());
}

// The main window is given its catalogue before the dialog exists.
TEST_F(TwoMakers, TheProxyPassesCallsOnOnceItHasTheDialog)
{
    // Before SetTarget, the proxy's calls return false, yet ApplyNamedSheet still clears the names
    // and hides the sheet. After SetTarget, calls reach the dialog, including its landscape box.
    SheetSelectionProxy proxy;
    TmcDesigner designer;
    designer.Sheet().SetCatalogNames("a", "b", "c");
    designer.Sheet().SetVisible(true);
    EXPECT_FALSE(proxy.ShowForNewDesign());
    EXPECT_FALSE(proxy.LocateSheet("Other", "B1", "B1-2"));
    EXPECT_FALSE(proxy.ApplyNamedSheet(designer, "Other", "B1", "B1-2"));
    EXPECT_EQ(designer.Sheet().MakerName, "");
    EXPECT_FALSE(designer.Sheet().Visible());

    proxy.SetTarget(dialog.get());
    proxy.SetLandscape(true);
    EXPECT_TRUE(Child<QCheckBox>("cbLandScape")->isChecked());
    EXPECT_TRUE(proxy.ApplyNamedSheet(designer, "Other", "B1", "B1-2"));
    EXPECT_EQ(designer.Sheet().ProductCode, "B1-2");
    EXPECT_EQ(designer.Landscape(), 1);
}

// The sheet editor opened from the dialog's button and closed after a
// change, its question answered 아니오, all for real: the keys come back to
// the dialog away from that button, so the user's Return means 확인 rather
// than opening the editor again.
TEST(SheetDialogKeys, ReturnAfterTheEditorPressesOk)
{
    // A real editor and a real question box are used here, with only the question's answer
    // scripted: No, clicked with the mouse.
    TestCatalogue catalogue;
    catalogue.OpenHandMade();
    catalogue.AddMaker(1, "Kestrin", 1);
    catalogue.AddType(1, 1, "A1", 1);
    catalogue.AddProduct({{"LABL_NOXX", 1}, {"TYPE_NOXX", 1}, {"LABL_NAME", "A1-1"}});
    TfmSelectSheet dialog(TestCatalogue::Connection, catalogue.BaseFolder());
    int opened = 0;
    dialog.OpenSheetEditor = [&opened](TfmSelectSheet& selection) {
        ++opened;
        TfmModifySheet editor(selection, ruMM, &selection);
        // A zero-delay timer fires once RunModal's event loop runs. It changes the row count and
        // then rejects, so that closing the editor raises the save question.
        QTimer::singleShot(0, &editor, [&editor] {
            editor.findChild<QSpinBox*>(QStringLiteral("seLabelRows"))->setValue(5);
            editor.reject();
        });
        RunModal(editor);
    };
    UserAtBoxes user({AnswerByMouse(QMessageBox::No)});
    dialog.show();
    ASSERT_NE(KeysGoTo(dialog), nullptr);
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
    auto* edit = dialog.findChild<QPushButton*>(QStringLiteral("btEdit"));
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(user.Texts, QStringList{QStringLiteral("수정된 값이 저장되지 않았습니다. 저장하시겠습니까?")});

    // After the editor closes, the keys land on the product table, not the editor button, so
    // Return accepts the dialog rather than opening the editor a second time.
    QWidget* keys = KeysGoTo(dialog);
    EXPECT_NE(keys, edit);
    EXPECT_EQ(keys, dialog.findChild<QTableView*>(QStringLiteral("dgLablName")));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(opened, 1) << "Return opened the editor again";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
