// The field placement: where fields land, how large they are, which fields
// are offered and which buttons work, and the window that moves the member
// table's fields onto its canvas.

#include "tests/qt_printers.h"
#include "tests/support/address_book_fixture.h"

#include "tests/support/round_label_probe.h"

#include "mergedata/field_placement.h"
#include "mergedata/field_placement_window.h"
#include "designer/designer_view.h"
#include "drawing/mc_data.h"
#include "platform/dataset.h"

#include <QApplication>

#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// NextPlacementPoint stacks each field 1 mm under the last field of the chain. The first field
// goes at (1, 1), and the second at 1 + 3.5 + 1 = 5.5. The third goes at 5.5 + 3.5 + 1 = 10, which
// equals the label's height and is still allowed. The fourth would start at 14.5, past 10, so it
// gets (0, 0). Only the new top-left corner is compared with the label's width and height, never
// the field's far edge.
TEST(FieldPlacementRules, NextPointWalksTheChainInCanvasOrder)
{
    struct Case {
        const char* what;
        std::vector<PlacedBox> objects;
        long double labelWidth, labelHeight;
        long double left, top;  // (0, 0): no room
    };
    const Case cases[] = {
        {"the first field", {}, 50, 10, 1, 1},
        {"1 mm under the first", {{1, 1, 3.5L}}, 50, 10, 1, 5.5L},
        {"the third starts at the label's height", {{1, 1, 3.5L}, {1, 5.5L, 3.5L}}, 50, 10, 1, 10},
        {"the fourth would start below it", {{1, 1, 3.5L}, {1, 5.5L, 3.5L}, {1, 10, 3.5L}}, 50, 10, 0, 0},
        {"at the left edge of the chain's last", {{1, 1, 3.5L}, {12, 5.5L, 7}}, 50, 40, 12, 13.5L},
        // A field dragged above the running bottom is passed over, so the
        // next one goes under the chain's last rather than the lowest.
        {"a dragged field passed over", {{1, 1, 3.5L}, {5, 30, 3.5L}, {2, 10, 40}}, 50, 100, 5, 34.5L},
        {"only the corner is tested", {{48, 1, 3.5L}}, 50, 10, 48, 5.5L},
        {"past the label's width", {{51, 1, 3.5L}}, 50, 10, 0, 0},
    };
    for (const Case& c : cases) {
        // In the dragged case, the field at top 30 extends the chain, so the running bottom
        // becomes 34.5. The field at top 10 lies above that and is skipped, even though its bottom
        // at 50 is the lowest, so the result is 30 + 3.5 + 1.
        const PlacementPoint point = NextPlacementPoint(c.objects, c.labelWidth, c.labelHeight);
        EXPECT_EQ(point.Left, c.left) << c.what;
        EXPECT_EQ(point.Top, c.top) << c.what;
        // HasRoom is true exactly when either coordinate is nonzero. That matches (0, 0) as the
        // no-room mark.
        EXPECT_EQ(point.HasRoom(), c.left != 0 || c.top != 0) << c.what;
    }
}

// A data field is 30 x 3.5 mm. Any name containing 주소, even in the middle as in 회사주소지번, is tripled
// in width and doubled in height to 90 x 7. A name like 우편번호 does not contain that text and keeps
// the base size. A label object with the same name comes out 3 mm wider, at 93.
TEST(FieldPlacementRules, AddressFieldsAreThreeTimesAsWideAndTwiceAsHigh)
{
    struct Case {
        TObjectType kind;
        const char* field;
        long double width, height;
    };
    const Case cases[] = {
        {otData, "발송이름", 30, 3.5L},     {otData, "발송주소", 90, 7},
        {otData, "주소", 90, 7},            {otData, "회사주소지번", 90, 7},
        {otData, "우편번호", 30, 3.5L},     {otLabel, "주소", 93, 7},
    };
    for (const Case& c : cases) {
        const MMSize size = PlacedFieldSize(c.kind, QString::fromUtf8(c.field));
        EXPECT_EQ(size.Width, c.width) << c.field;
        EXPECT_EQ(size.Height, c.height) << c.field;
    }
}

// The expected lists show the two kinds. DM_ADDRESS offers 존칭 and the names that begin with 발송, in
// column order, so 재발송 is left out. DM_DATA drops only the leading selection and serial-number
// columns. No columns yield no fields.
TEST(FieldPlacementRules, AnAddressBookOffersItsSendingFieldsAndHonorific)
{
    const QStringList columns{"선택", "구성원일련번호", "그룹일련번호", "이름", "존칭", "발송이름", "재발송",
                              "발송주소", "메모"};
    EXPECT_EQ(PlaceableFields(columns, QStringLiteral("DM_ADDRESS")), (QStringList{"존칭", "발송이름", "발송주소"}));
    EXPECT_EQ(PlaceableFields(columns, QStringLiteral("DM_DATA")),
              (QStringList{"이름", "존칭", "발송이름", "재발송", "발송주소", "메모"}));
    EXPECT_TRUE(PlaceableFields({}, QStringLiteral("DM_DATA")).isEmpty());
}

// Going by the cases, ">" needs a selected entry and ">>" needs any entry. "<" needs a selected
// canvas object, while "<<" and OK need any object at all.
TEST(FieldPlacementRules, Buttons)
{
    struct Case {
        int entries;
        bool entrySelected;
        int objects, selected;
        PlacementButtons buttons;  // > >> < << 확인
    };
    const Case cases[] = {
        {0, false, 0, 0, {false, false, false, false, false}},
        {3, false, 0, 0, {false, true, false, false, false}},
        {3, true, 0, 0, {true, true, false, false, false}},
        {2, true, 1, 0, {true, true, false, true, true}},
        {0, false, 3, 2, {false, false, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementButtonState(c.entries, c.entrySelected, c.objects, c.selected), c.buttons)
            << c.entries << c.entrySelected << c.objects << c.selected;
}

// A sheet of 2 x 5 labels, each 50 mm wide and `labelHeight` high.
TmcSheetInfo SmallSheet(long double labelHeight)
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("T-10");
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 100;
    sheet.SheetHeight = labelHeight * 5;
    sheet.LabelRows = 2;
    sheet.LabelCols = 5;
    sheet.LabelColor = 0x00E0FF;
    return sheet;
}

// A sheet of round labels of `diameter` mm, two across and two down, each
// with the spindle hole of a disc label when `hole` is given.
TmcSheetInfo RoundSheet(long double diameter, long double hole = 0)
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("R-%1").arg(static_cast<double>(diameter));
    sheet.SheetCode = QStringLiteral("A4");
    sheet.LabelStyle = stEllipse;
    // Two labels across and two down, with 10 mm margins on each side and a 10 mm gap: 10 + d + 10
    // + d + 10 = 2d + 30.
    sheet.SheetWidth = sheet.SheetHeight = 2 * diameter + 30;
    sheet.LabelRows = sheet.LabelCols = 2;
    sheet.LeftMargin = sheet.RightMargin = sheet.TopMargin = sheet.BottomMargin = 10;
    sheet.DistRows = sheet.DistCols = 10;
    sheet.LabelColor = 0xFFFFFF;
    if (hole > 0) {
        sheet.HoleStyle = hsEllipse;
        // This centres the hole in the label. For a 117 mm disc with a 41 mm hole, it sits (117 -
        // 41) / 2 = 38 mm from the label's left and top.
        sheet.HoleLeft = sheet.HoleTop = (diameter - hole) / 2;
        sheet.HoleWidth = sheet.HoleHeight = hole;
    }
    return sheet;
}

// The placement window over the members of the full address book, with the
// main canvas on a sheet of 10 mm high labels.
class PlacementWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The placement window's canvas is expected to share this clipboard stream, which
        // ShowsTheFieldsAndTheMainSheet checks.
        main.ClipboardStream = &clipboard;
        main.PutSheet(SmallSheet(10), 0, QStringLiteral("Kestrin"), QStringLiteral("주소 라벨"),
                      QStringLiteral("T-10"));
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
        members.Open();
    }
    void TearDown() override
    {
        window.reset();
        members.Close();
        QSqlDatabase::removeDatabase(connection);
    }

    // Each call makes a new host and a new window, destroying any earlier one. Calling it twice in
    // one test therefore reopens the window on the main canvas as it stands at that moment.
    TfmSetFieldPos& open(const QString& dataKind = QStringLiteral("DM_ADDRESS"))
    {
        FieldPlacementHost host;
        host.Designer = &main;
        host.DataKind = dataKind;
        // The counter records each time the main window takes the canvas back as replaced. The
        // cancel test reads it.
        host.AfterDesignReplaced = [this] { ++replaced; };
        window = std::make_unique<TfmSetFieldPos>(host);
        window->MemberTable = &members;
        window->show();
        return *window;
    }
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < window->lbAllField->count(); ++row)
            names << window->lbAllField->item(row)->text();
        return names;
    }
    // The reference dynamic_cast throws std::bad_cast when the object is not a TMCData, which
    // fails the test instead of reading the wrong type.
    TMCData& placed(int index) const { return dynamic_cast<TMCData&>(window->Designer.Object(index)); }
    // The ASSERT_EQ here only returns from this helper. A failed lookup leaves the selection
    // unchanged and marks the test as failed.
    void pick(const char* field) const
    {
        const auto items = window->lbAllField->findItems(QString::fromUtf8(field), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << field;
        window->lbAllField->setCurrentItem(items.front());
    }

    const QString connection = QStringLiteral("placementMembers");
    // The copy must be declared after connection, because it uses connection and members are
    // initialised in declaration order.
    AddressBookCopy book{connection, QStringLiteral("주소록.mdb"), kFullAddressBook};
    platform::DataSet members;
    TmcDesigner main;
    QByteArray clipboard;
    int replaced = 0;
    std::unique_ptr<TfmSetFieldPos> window;
};

TEST_F(PlacementWindow, ShowsTheFieldsAndTheMainSheet)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("필드배치"));
    // With DM_ADDRESS, only the honorific and the sending fields are listed, in the member table's
    // column order.
    EXPECT_EQ(listed(), (QStringList{"존칭", "발송이름", "발송회사", "발송부서", "발송직위", "발송주소", "발송우편번호",
                                     "발송구분"}));
    EXPECT_TRUE(window->Designer.Sheet().Visible());
    EXPECT_EQ(window->Designer.Design().SheetInfo, main.Design().SheetInfo);
    EXPECT_EQ(window->Designer.Sheet().Brush().Color, 0x00E0FFu);
    EXPECT_EQ(window->Designer.Sheet().ProductCode, QStringLiteral("T-10"));
    EXPECT_EQ(window->Designer.ClipboardStream, &clipboard);
    // Until OK or Cancel is pressed, no way of applying the placement to the main design is
    // chosen.
    EXPECT_EQ(window->ApplyMode, DesignApply::NotChosen);
    // Nothing chosen and nothing placed: only ">>".
    EXPECT_FALSE(window->sbField1->isEnabled());
    EXPECT_TRUE(window->sbField2->isEnabled());
    EXPECT_FALSE(window->sbField3->isEnabled());
    EXPECT_FALSE(window->sbField4->isEnabled());
    EXPECT_FALSE(window->btOK->isEnabled());
}

TEST_F(PlacementWindow, UserDataOffersEveryFieldButTheBookkeepingOnes)
{
    open(QStringLiteral("DM_DATA"));
    // The member table has 29 columns. Dropping the three bookkeeping ones leaves 26, starting
    // with 이름.
    EXPECT_EQ(listed().size(), 26);
    EXPECT_EQ(listed().first(), QStringLiteral("이름"));
    EXPECT_FALSE(listed().contains(QStringLiteral("선택")));
}

TEST_F(PlacementWindow, FieldsLandOneUnderAnotherUntilTheLabelIsFull)
{
    open();
    pick("발송이름");
    window->sbField1->click();
    ASSERT_EQ(window->Designer.GetObjectCount(), 1);
    TMCData& name = placed(0);
    EXPECT_EQ(name.GetDataField(), QStringLiteral("발송이름"));
    // The field shows its own name in brackets, because no data row is ever read from the canvas's
    // source.
    EXPECT_EQ(name.Caption(), QStringLiteral("[발송이름]")) << "the canvas's data source is never opened";
    EXPECT_EQ(name.LeftMM(), 1);
    EXPECT_EQ(name.TopMM(), 1);
    EXPECT_EQ(name.WidthMM(), 30);
    EXPECT_EQ(name.HeightMM(), 3.5L);
    EXPECT_FALSE(name.AutoSize());
    EXPECT_TRUE(name.Visible());
    // The placed name leaves the list, and the entry that followed it takes over the selection.
    EXPECT_EQ(window->lbAllField->currentItem()->text(), QStringLiteral("발송회사")) << "the selection keeps its place";

    pick("발송주소");
    window->sbField1->click();
    TMCData& address = placed(1);
    // The address field goes 1 mm under the name: 1 + 3.5 + 1 = 5.5.
    EXPECT_EQ(address.TopMM(), 5.5L);
    EXPECT_EQ(address.WidthMM(), 90) << "wider than the 50 mm label";
    EXPECT_EQ(address.HeightMM(), 7);

    // The next would start at 13.5 mm: ">>" places nothing and keeps them all.
    const QStringList before = listed();
    // The address ends at 12.5 mm, so the next field would start at 13.5 mm, beyond the 10 mm
    // label. ">>" therefore stops before placing anything.
    window->sbField2->click();
    EXPECT_EQ(window->Designer.GetObjectCount(), 2);
    EXPECT_EQ(listed(), before);
    EXPECT_TRUE(window->btOK->isEnabled());
}

TEST_F(PlacementWindow, AllFieldsStopAtTheFirstThatFindsNoRoom)
{
    open();
    window->sbField2->click();
    // The fields land at tops 1, 5.5 and 10. A fourth would start at 14.5 mm, so the remaining
    // five stay listed.
    ASSERT_EQ(window->Designer.GetObjectCount(), 3);
    EXPECT_EQ(placed(2).TopMM(), 10) << "a start at the label's height is placed";
    EXPECT_EQ(listed(), (QStringList{"발송부서", "발송직위", "발송주소", "발송우편번호", "발송구분"}));
    // The last entry placed by ">" leaves the selection on the new last one.
    window->lbAllField->setCurrentRow(4);
    window->Designer.DeleteObject(placed(2));
    window->sbField1->click();
    EXPECT_EQ(window->lbAllField->currentRow(), 3);
}

TEST_F(PlacementWindow, RemovedFieldsGoBackToTheEndOfTheList)
{
    open();
    window->sbField2->click();
    EXPECT_FALSE(window->sbField3->isEnabled()) << "nothing chosen on the canvas";
    window->Designer.SelectObject(placed(0));
    EXPECT_TRUE(window->sbField3->isEnabled()) << "follows the canvas's selection";
    // The removed name is appended to the end of the list, not returned to its old position.
    window->sbField3->click();
    EXPECT_EQ(window->Designer.GetObjectCount(), 2);
    EXPECT_EQ(listed().last(), QStringLiteral("존칭"));

    // Nothing goes back while a text is edited in place.
    window->Designer.SelectObject(placed(0));
    // While a text is being edited in place, "<" does nothing even though an object is selected.
    window->Designer.TextEditing = true;
    window->sbField3->click();
    EXPECT_EQ(window->Designer.GetObjectCount(), 2);
    window->Designer.TextEditing = false;

    window->sbField4->click();
    EXPECT_EQ(window->Designer.GetObjectCount(), 0);
    // All eight names come back, leaving no objects. OK and "<<" then have nothing to act on.
    EXPECT_EQ(listed().size(), 8) << "\"<<\" returns every name";
    EXPECT_FALSE(window->btOK->isEnabled());
    EXPECT_FALSE(window->sbField4->isEnabled());
}

// On a round label the corner of the label's square lies outside the
// circle, where a field neither shows nor prints: every field goes inside
// the circle and clear of the hole, and shows there on the canvas.
TEST_F(PlacementWindow, FieldsOnARoundLabelLieInsideItsCircle)
{
    // The counts are what fit inside the circle and clear of the hole. That is six fields on a 40
    // mm label and eight on a 117 mm disc, instead of the corner-first stacking used on square
    // labels.
    const struct {
        const char* what;
        TmcSheetInfo sheet;
        int placed;
    } cases[] = {
        {"a 40 mm round label", RoundSheet(40), 6},
        {"a disc label with its spindle hole", RoundSheet(117, 41), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        main.PutSheet(c.sheet, 0, QStringLiteral("Kestrin"), QStringLiteral("원형 라벨"), c.sheet.LabelName);
        open();
        // The window is enlarged so that every placed field falls inside the grabbed viewport.
        window->resize(1000, 720);
        window->sbField2->click();
        const TmcDesigner& canvas = window->Designer;
        ASSERT_EQ(canvas.GetObjectCount(), c.placed) << "the fields that find room inside";

        auto* view = window->findChild<DesignerView*>();
        ASSERT_NE(view, nullptr);
        // Pending paint events are processed first, so the grab shows the placed fields rather
        // than an unpainted view.
        QApplication::processEvents();
        const QImage picture = view->viewport()->grab().toImage();
        const LabelShape label = canvas.Sheet().Shape();
        for (int i = 0; i < canvas.GetObjectCount(); ++i) {
            const TMCData& field = placed(i);
            SCOPED_TRACE(field.GetDataField().toStdString());
            EXPECT_TRUE(LiesInsideRoundLabel(label, {field.LeftMM(), field.TopMM(), field.WidthMM(), field.HeightMM()}))
                << static_cast<double>(field.LeftMM()) << ", " << static_cast<double>(field.TopMM());
            const QRect shown(canvas.PixelsFromLength(field.LeftMM()), canvas.PixelsFromLength(field.TopMM()),
                              canvas.PixelsFromLength(field.WidthMM()), canvas.PixelsFromLength(field.HeightMM()));
            ASSERT_TRUE(picture.rect().contains(shown));
            // A field that was drawn leaves more than 20 dark pixels inside its rectangle on the
            // label's colour.
            EXPECT_GT(DarkPixels(picture, shown), 20) << "the field's name shows on the label";
        }
    }
}

TEST_F(PlacementWindow, NoSheetNoPlacement)
{
    // With the main canvas showing no sheet, ">>" has no label to place onto, and all eight names
    // stay listed.
    main.Sheet().SetVisible(false);
    open();
    window->sbField2->click();
    EXPECT_EQ(window->Designer.GetObjectCount(), 0);
    EXPECT_EQ(listed().size(), 8);
}

TEST_F(PlacementWindow, AClosedMemberTableOffersNothing)
{
    // The table is closed before the window opens, so no columns are offered and ">>" stays
    // disabled.
    members.Close();
    open();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(window->sbField2->isEnabled());
}

// Cancel pastes nothing; with a sheet on the main canvas the main window
// still takes the canvas back as replaced.
TEST_F(PlacementWindow, CancelPastesNothing)
{
    open();
    window->sbField2->click();
    window->btCancel->click();
    EXPECT_EQ(main.GetObjectCount(), 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(window->result(), QDialog::Rejected);

    // With the sheet hidden, rejecting the window leaves the counter at 1. The main window takes
    // the canvas back only when a sheet was shown.
    main.Sheet().SetVisible(false);
    open();
    window->reject();
    EXPECT_EQ(replaced, 1);
}

}  // namespace
