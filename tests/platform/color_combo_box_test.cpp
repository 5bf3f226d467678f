#include "platform/color_combo_box.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ColorComboBox, ListsTheSixteenStandardColoursByName)
{
    TColorComboBox box;
    const std::vector<std::pair<TColor, const char*>> expected = {
        {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"},     {clOlive, "Olive"},
        {clNavy, "Navy"},   {clPurple, "Purple"}, {clTeal, "Teal"},       {clGray, "Gray"},
        {clSilver, "Silver"}, {clRed, "Red"},     {clLime, "Lime"},       {clYellow, "Yellow"},
        {clBlue, "Blue"},   {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},     {clWhite, "White"},
    };
    ASSERT_EQ(box.count(), 16);
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_EQ(box.itemData(i).value<TColor>(), expected[i].first) << i;
        EXPECT_EQ(box.itemText(i), QLatin1String(expected[i].second)) << i;
        EXPECT_FALSE(box.itemIcon(i).isNull()) << i;
    }
    EXPECT_EQ(box.ColorValue(), clBlack);
}

// A design's colour outside the sixteen is shown and kept, so confirming a
// dialog never turns it into another colour; one extra item serves.
TEST(ColorComboBox, AnotherColourIsListedAndKept)
{
    TColorComboBox box;
    QSignalSpy changed(&box, &TColorComboBox::colorChanged);
    box.SetColorValue(0x123456);
    EXPECT_EQ(box.ColorValue(), 0x123456);
    EXPECT_EQ(box.count(), 17);
    EXPECT_EQ(box.currentText(), "$00123456");
    box.SetColorValue(0x654321);
    EXPECT_EQ(box.ColorValue(), 0x654321);
    EXPECT_EQ(box.count(), 17);
    box.SetColorValue(clRed);
    EXPECT_EQ(box.ColorValue(), clRed);
    box.SetColorValue(clWindowText);
    EXPECT_EQ(box.ColorValue(), clWindowText);
    EXPECT_EQ(box.count(), 17);
    ASSERT_EQ(changed.size(), 4);
    EXPECT_EQ(changed.at(1).at(0).value<TColor>(), 0x654321);

    box.SetColorValue(clWindowText);
    EXPECT_EQ(changed.size(), 4) << "no signal without a change";
}

TEST(ColorComboBox, PickingAnItemIsTheColourChosen)
{
    TColorComboBox box;
    QSignalSpy changed(&box, &TColorComboBox::colorChanged);
    box.setCurrentIndex(9);
    EXPECT_EQ(box.ColorValue(), clRed);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<TColor>(), clRed);
}

}  // namespace
