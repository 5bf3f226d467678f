/*
 * Round-trips values through BinaryWriter and BinaryReader over any QIODevice. written() runs a
 * writer over an in-memory buffer and returns its bytes, which the tests compare byte for byte or
 * reopen for reading. Integers are little-endian, a boolean is one byte, an extended value takes
 * ten bytes, and a string is a four-byte count followed by that many encoded bytes. Short input,
 * impossible string counts and writes to a device not open for writing throw instead of yielding
 * partial data.
 */
#include "tests/qt_printers.h"
#include "platform/binary_reader.h"
#include "platform/binary_writer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::BinaryReader;
using platform::BinaryWriter;
using platform::StreamReadError;

namespace {

QByteArray written(const std::function<void(BinaryWriter&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter writer(buffer);
    write(writer);
    return bytes;
}

TEST(BinaryStream, WritesLittleEndianPrimitivesByteForByte)
{
    const QByteArray bytes = written([](BinaryWriter& w) {
        w.writeByte(0xAB);
        w.writeBoolean(true);
        w.writeInt16(220);
        w.writeInt16(-2);
        w.writeInt32(0x12345678);
        w.writeInt32(-1);
        w.writeUInt32(0xFF000005u);
        w.writeExtended(1.0L);
        w.writeString(QStringLiteral("이미지"));
        w.writeString(QString());
    });
    // 220 becomes "dc00" and -2 "feff", low byte first. The three-character string gets a count of
    // 6, so the count is of encoded bytes, not characters, and an empty string is a bare zero
    // count.
    const QByteArray expected = QByteArray::fromHex(
        "ab01"
        "dc00" "feff"
        "78563412" "ffffffff" "050000ff"
        "0000000000000080ff3f"
        "06000000" "c0ccb9ccc1f6"
        "00000000");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(BinaryStream, ReadsBackWhatWasWritten)
{
    QByteArray bytes = written([](BinaryWriter& w) {
        w.writeByte(7);
        w.writeBoolean(false);
        w.writeInt16(-32768);
        w.writeInt32(-123456789);
        w.writeUInt32(0xFFFFFFFFu);
        w.writeExtended(210.0L / 3);
        w.writeString(QStringLiteral("라벨 Label"));
    });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryReader r(buffer);
    EXPECT_EQ(r.readByte(), 7);
    EXPECT_FALSE(r.readBoolean());
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readInt32(), -123456789);
    EXPECT_EQ(r.readUInt32(), 0xFFFFFFFFu);
    // Exact equality holds because the full extended value is stored, not one rounded to double.
    EXPECT_EQ(r.readExtended(), 210.0L / 3);
    EXPECT_EQ(r.readString(), QStringLiteral("라벨 Label"));
    EXPECT_TRUE(r.atEnd());
}

// Each case is a buffer that ends too early for the read that follows.
TEST(BinaryStream, ShortInputIsAReadErrorNotACrash)
{
    // Each case names the read that should fail, so a missing throw reports which one.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(BinaryReader&)> read;
    };
    const Case cases[] = {
        {"byte from nothing", QByteArray(), [](BinaryReader& r) { r.readByte(); }},
        {"int16 from one byte", QByteArray(1, '\0'), [](BinaryReader& r) { r.readInt16(); }},
        {"int32 from three bytes", QByteArray(3, '\0'), [](BinaryReader& r) { r.readInt32(); }},
        {"extended from nine bytes", QByteArray(9, '\0'), [](BinaryReader& r) { r.readExtended(); }},
        {"string longer than the rest", QByteArray::fromHex("05000000414243"), [](BinaryReader& r) { r.readString(); }},
        {"string with a huge count", QByteArray::fromHex("ffffff7f41"), [](BinaryReader& r) { r.readString(); }},
        {"string with a negative count", QByteArray::fromHex("feffffff41"), [](BinaryReader& r) { r.readString(); }},
        {"skip past the end", QByteArray(4, '\0'), [](BinaryReader& r) { r.skip(5); }},
        {"seek past the end", QByteArray(4, '\0'), [](BinaryReader& r) { r.seek(5); }},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        BinaryReader reader(buffer);
        EXPECT_THROW(c.read(reader), StreamReadError) << c.name;
    }
}

TEST(BinaryStream, WorksOverFilesAndReportsAFailedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stream.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        BinaryWriter writer(file);
        writer.writeString(QStringLiteral("굴림"));
        writer.writeExtended(0.2L);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    BinaryReader reader(file);
    EXPECT_EQ(reader.readString(), QStringLiteral("굴림"));
    // After the string the position is 8: the four-byte count plus four bytes for two characters,
    // as the three-character string took six.
    EXPECT_EQ(reader.position(), 8);
    EXPECT_EQ(reader.readExtended(), 0.2L);
    // The file holds nothing after the extended value, so one more byte is a read error, as in a
    // buffer.
    EXPECT_THROW(reader.readByte(), StreamReadError);

    QFile readOnly(path);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    BinaryWriter writer(readOnly);
    // The file is open only for reading, so the write fails and BinaryWriter throws instead of
    // dropping the value.
    EXPECT_THROW(writer.writeInt32(1), platform::StreamWriteError);
}

}  // namespace
