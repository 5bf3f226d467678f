#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

// Little-endian fields of a byte string read at offsets, every read checked
// against the string's length: the headers and records of picture files
// come from outside and may say anything about themselves.
class ByteView {
public:
    ByteView() = default;
    ByteView(const char* data, qsizetype size) : data_(data), size_(size > 0 ? size : 0) {}
    explicit ByteView(const QByteArray& bytes) : ByteView(bytes.constData(), bytes.size()) {}

    qsizetype size() const { return size_; }
    const char* data() const { return data_; }

    // Whether `count` bytes from `offset` lie within the string.
    bool has(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= size_ && count <= size_ - offset;
    }

    // The value at `offset`; 0 when it does not lie within the string.
    template <class T>
    T at(qint64 offset) const
    {
        if (!has(offset, sizeof(T)))
            return T{};
        return qFromLittleEndian<T>(data_ + offset);
    }

    // The part from `offset`, `count` bytes long; empty when it does not
    // lie within the string.
    ByteView part(qint64 offset, qint64 count) const
    {
        return has(offset, count) ? ByteView(data_ + offset, static_cast<qsizetype>(count)) : ByteView();
    }

    QByteArray bytes() const { return QByteArray(data_, size_); }

private:
    const char* data_ = nullptr;
    qsizetype size_ = 0;
};
