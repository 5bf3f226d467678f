#include "tests/qt_printers.h"
#include "platform/binary_reader.h"
#include "platform/binary_writer.h"
#include "platform/tcolor.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TEST(TColor, ConvertsToPaintableColours)
{
    struct Case {
        TColor stored;
        QColor expected;
    };
    const Case cases[] = {
        {clBlack, QColor(0, 0, 0)},
        {clRed, QColor(255, 0, 0)},
        {clBlue, QColor(0, 0, 255)},
        {clNavy, QColor(0, 0, 128)},
        {0x00336699, QColor(0x99, 0x66, 0x33)},
        {clWindow, QColor(255, 255, 255)},
        {clWindowText, QColor(0, 0, 0)},
        {clBtnFace, QColor(0xD4, 0xD0, 0xC8)},
        {clInfoBk, QColor(0xFF, 0xFF, 0xE1)},
        {static_cast<TColor>(0x80000005u), QColor(255, 255, 255)},  // older system-colour form
        {clNone, QColor(Qt::transparent)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::toQColor(c.stored), c.expected) << std::hex << c.stored;
}

TEST(TColor, PlainColoursRoundTripThroughQColor)
{
    for (const TColor color : {clBlack, clWhite, clMaroon, clTeal, TColor{0x00123456}})
        EXPECT_EQ(platform::fromQColor(platform::toQColor(color)), color);
    EXPECT_TRUE(platform::isSystemColor(clWindow));
    EXPECT_FALSE(platform::isSystemColor(clWhite));
}

// A stored system colour keeps its exact value through a write and a read.
TEST(TColor, SystemColoursAreKeptAsStored)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    platform::BinaryWriter writer(buffer);
    writer.writeInt32(clBtnFace);
    writer.writeInt32(static_cast<TColor>(0x8000000Fu));
    EXPECT_EQ(bytes.toHex(), QByteArray("0f0000ff0f000080"));
    buffer.seek(0);
    platform::BinaryReader reader(buffer);
    EXPECT_EQ(reader.readInt32(), clBtnFace);
    EXPECT_EQ(reader.readInt32(), static_cast<TColor>(0x8000000Fu));
}

}  // namespace
