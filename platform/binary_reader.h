#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

class QIODevice;

namespace platform {

// A read past the end of a stream: the caller sees it as this exception,
// never as a crash or an allocation sized by a corrupt count.
class StreamReadError : public std::runtime_error {
public:
    StreamReadError() : std::runtime_error("파일이 잘렸거나 손상되었습니다") {}
    // With what could not be read, for the message (in Korean, as users
    // read it).
    explicit StreamReadError(const QString& detail)
        : std::runtime_error("파일이 잘렸거나 손상되었습니다: " + detail.toStdString())
    {
    }
};

// Little-endian reader over a byte buffer or an open file, with the primitive
// encodings of the stored formats. Every read checks what remains first.
// Over a QBuffer it reads the bytes in place, and leaves the buffer's
// position where reading stopped when it goes.
class BinaryReader {
public:
    explicit BinaryReader(QIODevice& device);
    ~BinaryReader();
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    std::uint8_t readByte();
    bool readBoolean();  // any non-zero byte is true
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    long double readExtended();
    // Int32 byte count, then that many code page 949 bytes.
    QString readString();
    QByteArray readBytes(qint64 count);
    void skip(qint64 count);

    qint64 position() const;
    void seek(qint64 position);
    qint64 remaining() const;
    bool atEnd() const { return remaining() <= 0; }

private:
    void readExactly(char* into, qint64 count);

    QIODevice& device_;
    // The buffer's bytes when reading in place, else null.
    const char* bytes_ = nullptr;
    qint64 size_ = 0;
    qint64 position_ = 0;
};

}  // namespace platform
