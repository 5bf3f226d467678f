#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

class QIODevice;

namespace platform {

// A write the device did not take in full (disk full, closed file).
class StreamWriteError : public std::runtime_error {
public:
    StreamWriteError() : std::runtime_error("Stream write error") {}
};

// Little-endian writer with the primitive encodings of the stored formats.
class BinaryWriter {
public:
    explicit BinaryWriter(QIODevice& device);

    void writeByte(std::uint8_t value);
    void writeBoolean(bool value);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeExtended(long double value);
    // Int32 byte count, then the code page 949 bytes, no terminator.
    void writeString(const QString& text);
    void writeBytes(const QByteArray& bytes);

private:
    void writeExactly(const char* data, qint64 count);

    QIODevice& device_;
};

}  // namespace platform
