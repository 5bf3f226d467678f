#include "cp949.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {

namespace {

// One iconv descriptor per call: conversions are short and this keeps the
// helpers free of shared state.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("code page 949 conversion is not available");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; returns false at an input sequence that
    // cannot be converted, leaving `in` pointing at it.
    bool convert(char*& in, size_t& inLeft, QByteArray& out)
    {
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
            if (result != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            return false;  // EILSEQ or EINVAL (truncated sequence)
        }
        return true;
    }

private:
    iconv_t handle_;
};

// Length of the UTF-8 sequence that starts with `lead`.
int utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

}  // namespace

QByteArray toCp949(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    Converter converter("CP949", "UTF-8");
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    while (!converter.convert(in, inLeft, out)) {
        out.append('?');
        const size_t skip = std::min<size_t>(utf8SequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        inLeft -= skip;
    }
    return out;
}

QString fromCp949(const QByteArray& bytes)
{
    QByteArray source = bytes;
    QByteArray utf8;
    utf8.reserve(source.size() * 3 / 2);
    Converter converter("UTF-8", "CP949");
    char* in = source.data();
    size_t inLeft = static_cast<size_t>(source.size());
    while (!converter.convert(in, inLeft, utf8)) {
        utf8.append("\xEF\xBF\xBD");
        ++in;
        --inLeft;
    }
    return QString::fromUtf8(utf8);
}

int Cp949Unrepresentable(const QString& text)
{
    const qsizetype size = text.size();
    qsizetype ascii = 0;
    while (ascii < size && text[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == size)
        return -1;
    // UTF-8 would turn a lone surrogate into a character the code page may
    // hold, so those are found first.
    for (qsizetype i = ascii; i < size; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return static_cast<int>(i);
    }
    QByteArray utf8 = text.toUtf8();
    QByteArray out;
    Converter converter("CP949", "UTF-8");
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    if (converter.convert(in, inLeft, out))
        return -1;
    return static_cast<int>(QString::fromUtf8(utf8.constData(), in - utf8.constData()).size());
}

}  // namespace platform
