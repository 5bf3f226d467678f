/*
 * Reads little-endian integers, extended floats and CP949 strings from a QIODevice, throwing
 * StreamReadError when a read would pass the end. For a readable QBuffer, the constructor takes
 * the buffer's bytes and position, and every read then moves a private cursor over that memory.
 * The destructor seeks the buffer to where the cursor stopped, so the device's position is current
 * only once the reader is gone. Every typed read goes through readExactly, and position, seek and
 * remaining choose between the cursor and the device by the same bytes_ test.
 */
#include "binary_reader.h"

#include "cp949.h"
#include "extended_float.h"

#include <QBuffer>

#include <cstring>

namespace platform {

BinaryReader::BinaryReader(QIODevice& device) : device_(device)
{
    // Designs are read from memory: reading the bytes in place spares a
    // device call per field.
    if (auto* buffer = qobject_cast<QBuffer*>(&device); buffer != nullptr && buffer->isReadable()) {
        bytes_ = buffer->data().constData();
        size_ = buffer->data().size();
        position_ = buffer->pos();
    }
}

BinaryReader::~BinaryReader()
{
    if (bytes_ != nullptr)
        device_.seek(position_);
}

namespace {

[[noreturn]] void shortOf(qint64 wanted, qint64 at, qint64 left)
{
    // A negative count gets its own message. Otherwise the message gives the count wanted, the
    // offset and the bytes left.
    throw StreamReadError(wanted < 0
                              ? QStringLiteral("%2번째 바이트에서 %1바이트를 읽으라고 합니다").arg(wanted).arg(at)
                              : QStringLiteral("%2번째 바이트에서 %1바이트가 필요한데 %3바이트가 남았습니다")
                                    .arg(wanted)
                                    .arg(at)
                                    .arg(left));
}

}  // namespace

void BinaryReader::readExactly(char* into, qint64 count)
{
    // The check comes before any read, so a read that fails consumes nothing.
    if (count < 0 || count > remaining())
        shortOf(count, position(), remaining());
    if (bytes_ != nullptr) {
        std::memcpy(into, bytes_ + position_, static_cast<std::size_t>(count));
        position_ += count;
        return;
    }
    if (device_.read(into, count) != count)
        throw StreamReadError(QStringLiteral("%1바이트를 다 읽지 못했습니다").arg(count));
}

std::uint8_t BinaryReader::readByte()
{
    char byte = 0;
    readExactly(&byte, 1);
    return static_cast<std::uint8_t>(byte);
}

bool BinaryReader::readBoolean()
{
    return readByte() != 0;
}

std::int16_t BinaryReader::readInt16()
{
    unsigned char b[2];
    readExactly(reinterpret_cast<char*>(b), 2);
    // The low byte comes first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::uint32_t BinaryReader::readUInt32()
{
    unsigned char b[4];
    readExactly(reinterpret_cast<char*>(b), 4);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
}

std::int32_t BinaryReader::readInt32()
{
    return static_cast<std::int32_t>(readUInt32());
}

long double BinaryReader::readExtended()
{
    ExtendedBytes bytes{};
    readExactly(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return decodeExtended(bytes);
}

QString BinaryReader::readString()
{
    // A string is a 32-bit byte count followed by that many CP949 bytes. A negative count throws
    // in readBytes.
    return fromCp949(readBytes(readInt32()));
}

QByteArray BinaryReader::readBytes(qint64 count)
{
    if (count < 0 || count > remaining())
        shortOf(count, position(), remaining());
    QByteArray bytes(count, Qt::Uninitialized);
    readExactly(bytes.data(), count);
    return bytes;
}

void BinaryReader::skip(qint64 count)
{
    if (count < 0 || count > remaining())
        shortOf(count, position(), remaining());
    seek(position() + count);
}

qint64 BinaryReader::position() const
{
    return bytes_ != nullptr ? position_ : device_.pos();
}

void BinaryReader::seek(qint64 position)
{
    // A seek to the size itself is allowed, which leaves the reader just past the last byte with
    // nothing remaining.
    const qint64 size = bytes_ != nullptr ? size_ : device_.size();
    if (position < 0 || position > size)
        throw StreamReadError(QStringLiteral("%1번째 바이트: 0에서 %2 사이가 아닙니다").arg(position).arg(size));
    if (bytes_ != nullptr)
        position_ = position;
    else if (!device_.seek(position))
        throw StreamReadError(QStringLiteral("%1번째 바이트로 갈 수 없습니다").arg(position));
}

qint64 BinaryReader::remaining() const
{
    return bytes_ != nullptr ? size_ - position_ : device_.size() - device_.pos();
}

}  // namespace platform
