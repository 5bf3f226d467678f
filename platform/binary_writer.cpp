/*
 * Turns values into little-endian bytes and writes them to a QIODevice. Every write goes through
 * writeExactly, so a short or failed write throws StreamWriteError instead of going unnoticed.
 */
#include "binary_writer.h"

#include "cp949.h"
#include "extended_float.h"

#include <QIODevice>

#include <limits>

namespace platform {

BinaryWriter::BinaryWriter(QIODevice& device) : device_(device) {}

void BinaryWriter::writeExactly(const char* data, qint64 count)
{
    // QIODevice::write gives -1 on failure or a smaller count on a partial write; either one
    // differs from count.
    if (device_.write(data, count) != count)
        throw StreamWriteError();
}

void BinaryWriter::writeByte(std::uint8_t value)
{
    const char byte = static_cast<char>(value);
    writeExactly(&byte, 1);
}

void BinaryWriter::writeBoolean(bool value)
{
    writeByte(value ? 1 : 0);
}

void BinaryWriter::writeInt16(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    // Low byte first: 0x1234 goes out as 0x34, 0x12.
    const char b[2] = {static_cast<char>(bits), static_cast<char>(bits >> 8)};
    writeExactly(b, 2);
}

void BinaryWriter::writeUInt32(std::uint32_t value)
{
    const char b[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 24)};
    writeExactly(b, 4);
}

void BinaryWriter::writeInt32(std::int32_t value)
{
    writeUInt32(static_cast<std::uint32_t>(value));
}

void BinaryWriter::writeExtended(long double value)
{
    const ExtendedBytes bytes = encodeExtended(value);
    writeExactly(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void BinaryWriter::writeString(const QString& text)
{
    const QByteArray bytes = toCp949(text);
    // The length prefix is an Int32, so a longer encoding could not be read back with its count.
    if (bytes.size() > std::numeric_limits<std::int32_t>::max())
        throw StreamWriteError();
    writeInt32(static_cast<std::int32_t>(bytes.size()));
    writeBytes(bytes);
}

void BinaryWriter::writeBytes(const QByteArray& bytes)
{
    writeExactly(bytes.constData(), bytes.size());
}

}  // namespace platform
