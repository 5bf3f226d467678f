#include "cp949.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <optional>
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

// Converts one character (a UTF-16 unit or a surrogate pair) alone; none
// when the code page has no bytes for it. Some characters (tags) have no
// bytes and are no fault.
std::optional<QByteArray> convertCharacter(QStringView character)
{
    QByteArray utf8 = character.toUtf8();
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    QByteArray out;
    if (!Converter::toCp949().convert(in, inLeft, out))
        return std::nullopt;
    return out;
}

// A character's bytes in code page 949; size -1 when it has none.
struct Cp949Character {
    std::array<char, 2> bytes{};
    int size = -1;
};

// The characters of the basic plane in code page 949, in blocks of 256 that
// the converter fills the first time one of their characters comes, once
// per thread: a look-up costs a fraction of a conversion, and whole address
// books are written out. They are the converter's own answers, so the two
// never differ.
class Cp949Table {
public:
    static Cp949Table& instance()
    {
        thread_local Cp949Table table;
        return table;
    }

    const Cp949Character& at(char16_t c)
    {
        std::unique_ptr<Block>& block = blocks_[c >> 8];
        if (!block)
            block = fill(static_cast<char16_t>(c & 0xFF00));
        return (*block)[c & 0xFF];
    }

private:
    using Block = std::array<Cp949Character, 256>;

    static std::unique_ptr<Block> fill(char16_t first)
    {
        auto block = std::make_unique<Block>();
        for (std::size_t i = 0; i < block->size(); ++i) {
            const auto c = static_cast<char16_t>(first + i);
            const std::optional<QByteArray> bytes =
                QChar::isSurrogate(c) ? std::nullopt : convertCharacter(QStringView(&c, 1));
            Cp949Character& character = (*block)[i];
            if (bytes && bytes->size() <= qsizetype(character.bytes.size())) {
                std::copy(bytes->begin(), bytes->end(), character.bytes.begin());
                character.size = static_cast<int>(bytes->size());
            }
        }
        return block;
    }

    std::array<std::unique_ptr<Block>, 256> blocks_;
};

}  // namespace

QByteArray toCp949(const QString& text, qsizetype* replaced)
{
    if (replaced)
        *replaced = 0;
    // ASCII is the same in both.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    // Code page 949 takes at most two bytes a character, which is at least
    // one UTF-16 unit.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char* end = out.data();
    const auto put = [&end](const char* bytes, qsizetype size) { end = std::copy_n(bytes, size, end); };
    const auto unrepresentable = [&end, replaced] {
        *end++ = '?';
        if (replaced)
            ++*replaced;
    };
    Cp949Table& table = Cp949Table::instance();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            *end++ = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Beyond the plane: rare enough for the converter itself.
            const std::optional<QByteArray> bytes = convertCharacter(QStringView(text).sliced(i++, 2));
            if (bytes && bytes->size() <= 4)
                put(bytes->constData(), bytes->size());
            else
                unrepresentable();
        } else if (const Cp949Character& character = table.at(c); character.size >= 0) {
            put(character.bytes.data(), character.size);
        } else {
            unrepresentable();
        }
    }
    out.truncate(end - out.constData());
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
