#include "cp949.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {

namespace {

// An iconv descriptor of one direction, opened once per thread: opening
// one costs far more than converting a short text, and design files hold
// thousands of them.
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

    // The descriptor back in its initial state, for a new text.
    static Converter& toCp949()
    {
        thread_local Converter converter("CP949", "UTF-8");
        converter.reset();
        return converter;
    }
    static Converter& fromCp949()
    {
        thread_local Converter converter("UTF-8", "CP949");
        converter.reset();
        return converter;
    }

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
    void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

    iconv_t handle_;
};

bool isAscii(const char* bytes, qsizetype size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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
    // ASCII is the same in both.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    Converter& converter = Converter::toCp949();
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

qsizetype Cp949Unrepresentable(QStringView text)
{
    // ASCII is always representable; the converter is opened only when a
    // character beyond it comes, so plain data costs no conversion.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).unicode() < 0x80)
        ++i;
    if (i == text.size())
        return -1;
    Converter& converter = Converter::toCp949();
    while (i < text.size()) {
        const QChar c = text.at(i);
        qsizetype units = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            units = 2;
        else if (c.isSurrogate())
            return i;
        if (c.unicode() >= 0x80) {
            QByteArray utf8 = text.mid(i, units).toUtf8();
            char* in = utf8.data();
            size_t inLeft = static_cast<size_t>(utf8.size());
            QByteArray out;
            if (!converter.convert(in, inLeft, out))
                return i;
        }
        i += units;
    }
    return -1;
}

QStringList Cp949UnrepresentableCharacters(const QString& text)
{
    QStringList found;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = Cp949Unrepresentable(QStringView(text).mid(from));
        if (at < 0)
            break;
        const qsizetype i = from + at;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        found.append(text.mid(i, pair ? 2 : 1));
        from = i + (pair ? 2 : 1);
    }
    return found;
}

QString fromCp949(const QByteArray& bytes)
{
    if (isAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    QByteArray source = bytes;
    QByteArray utf8;
    utf8.reserve(source.size() * 3 / 2);
    Converter& converter = Converter::fromCp949();
    char* in = source.data();
    size_t inLeft = static_cast<size_t>(source.size());
    while (!converter.convert(in, inLeft, utf8)) {
        utf8.append("\xEF\xBF\xBD");
        ++in;
        --inLeft;
    }
    return QString::fromUtf8(utf8);
}

}  // namespace platform
