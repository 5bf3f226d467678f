#include "platform/color_combo_box.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The names are the Korean ones the rest of the program uses (빨강, 초록,
// 파랑 in the image editor).
TEST(ColorComboBox, ListsTheSixteenStandardColoursByTheirKoreanNames)
{
    TColorComboBox box;
    const std::vector<std::pair<TColor, const char*>> expected = {
        {clBlack, "검정"}, {clMaroon, "밤색"},   {clGreen, "초록"},  {clOlive, "올리브색"},
        {clNavy, "남색"},  {clPurple, "보라"},   {clTeal, "청록"},   {clGray, "회색"},
        {clSilver, "은색"}, {clRed, "빨강"},     {clLime, "연두"},   {clYellow, "노랑"},
        {clBlue, "파랑"},  {clFuchsia, "자홍"},  {clAqua, "하늘색"}, {clWhite, "흰색"},
    };
    ASSERT_EQ(box.count(), 16);
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_EQ(box.itemData(i).value<TColor>(), expected[i].first) << i;
        EXPECT_EQ(box.itemText(i), QString::fromUtf8(expected[i].second)) << i;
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
