#include "barcode/data_matrix.h"

#include "barcode/data_matrix_look_ahead.h"
#include "barcode/reed_solomon.h"

#include <QPainter>

#include <algorithm>
#include <mutex>
#include <span>

namespace {

using F = DataMatrixFormat;

// ISO/IEC 16022 symbol attributes, indexed by format - 1.
constexpr std::array<DataMatrixAttributes, DataMatrixFormatCount> kAttributes{{
    {10, 10, 8, 8, 1, 8, 8, 3, 5, 3, 5, 1},
    {12, 12, 10, 10, 1, 10, 10, 5, 7, 5, 7, 1},
    {14, 14, 12, 12, 1, 12, 12, 8, 10, 8, 10, 1},
    {16, 16, 14, 14, 1, 14, 14, 12, 12, 12, 12, 1},
    {18, 18, 16, 16, 1, 16, 16, 18, 14, 18, 14, 1},
    {20, 20, 18, 18, 1, 18, 18, 22, 18, 22, 18, 1},
    {22, 22, 20, 20, 1, 20, 20, 30, 20, 30, 20, 1},
    {24, 24, 22, 22, 1, 22, 22, 36, 24, 36, 24, 1},
    {26, 26, 24, 24, 1, 24, 24, 44, 28, 44, 28, 1},
    {32, 32, 14, 14, 4, 28, 28, 62, 36, 62, 36, 1},
    {36, 36, 16, 16, 4, 32, 32, 86, 42, 86, 42, 1},
    {40, 40, 18, 18, 4, 36, 36, 114, 48, 114, 48, 1},
    {44, 44, 20, 20, 4, 40, 40, 144, 56, 144, 56, 1},
    {48, 48, 22, 22, 4, 44, 44, 174, 68, 174, 68, 1},
    {52, 52, 24, 24, 4, 48, 48, 204, 84, 102, 42, 2},
    {64, 64, 14, 14, 16, 56, 56, 280, 112, 140, 56, 2},
    {72, 72, 16, 16, 16, 64, 64, 368, 144, 92, 36, 4},
    {80, 80, 18, 18, 16, 72, 72, 456, 192, 114, 48, 4},
    {88, 88, 20, 20, 16, 80, 80, 576, 224, 144, 56, 4},
    {96, 96, 22, 22, 16, 88, 88, 696, 272, 174, 68, 4},
    {104, 104, 24, 24, 16, 96, 96, 816, 336, 136, 56, 6},
    {120, 120, 18, 18, 36, 108, 108, 1050, 408, 175, 68, 6},
    {132, 132, 20, 20, 36, 120, 120, 1304, 496, 163, 62, 8},
    {144, 144, 22, 22, 36, 132, 132, 1558, 620, 156, 62, 10},
    {8, 18, 6, 16, 1, 6, 16, 5, 7, 5, 7, 1},
    {8, 32, 6, 14, 2, 6, 28, 10, 11, 10, 11, 1},
    {12, 26, 10, 24, 1, 10, 24, 16, 14, 16, 14, 1},
    {12, 36, 10, 16, 2, 10, 32, 22, 18, 22, 18, 1},
    {16, 36, 14, 16, 2, 14, 32, 32, 24, 32, 24, 1},
    {16, 48, 14, 22, 2, 14, 44, 49, 28, 49, 28, 1},
}};

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

using Chars = std::vector<DataMatrixChar>;

Chars Plain(const QByteArray& data)
{
    Chars chars;
    chars.reserve(static_cast<size_t>(data.size()));
    for (const char byte : data)
        chars.push_back({static_cast<unsigned char>(byte), 0, {}});
    return chars;
}

bool DigitAt(const Chars& chars, size_t i)
{
    return i < chars.size() && chars[i].special == 0 && IsDigit(chars[i].code);
}

// One character (or a digit pair from i) in ASCII; returns the characters used.
size_t AsciiAt(const Chars& chars, size_t i, std::vector<int>& out)
{
    const DataMatrixChar& ch = chars[i];
    if (ch.special != 0) {
        out.push_back(ch.special);
        out.insert(out.end(), ch.attached.begin(), ch.attached.end());
        return 1;
    }
    if (DigitAt(chars, i) && DigitAt(chars, i + 1)) {
        out.push_back(130 + (ch.code - '0') * 10 + (chars[i + 1].code - '0'));
        return 2;
    }
    if (ch.code >= 128) {
        out.push_back(235); // upper shift: the next codeword carries code - 128
        out.push_back(ch.code - 127);
    } else {
        out.push_back(ch.code + 1);
    }
    return 1;
}

void EncodeAscii(const Chars& chars, size_t from, size_t to, std::vector<int>& out)
{
    for (size_t i = from; i < to;)
        i += AsciiAt(chars, i, out);
}

// The C40 (or, with text = true, Text) values of one character.
void C40Values(int c, bool text, std::vector<int>& values)
{
    if (c >= 128) {
        values.push_back(1); // shift 2, upper shift
        values.push_back(30);
        c -= 128;
    }
    if (text && c >= 'A' && c <= 'Z')
        c += 'a' - 'A';
    else if (text && c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    if (c == ' ')
        values.push_back(3);
    else if (IsDigit(c))
        values.push_back(c - '0' + 4);
    else if (c >= 'A' && c <= 'Z')
        values.push_back(c - 'A' + 14);
    else if (c < 32) {
        values.push_back(0);
        values.push_back(c);
    } else if (c <= 47) {
        values.push_back(1);
        values.push_back(c - 33);
    } else if (c <= 64) {
        values.push_back(1);
        values.push_back(c - 58 + 15);
    } else if (c <= 95) {
        values.push_back(1);
        values.push_back(c - 91 + 22);
    } else {
        values.push_back(2);
        values.push_back(c - 96);
    }
}

// Where the data's closing C40/Text unlatch sits, for the size choice that
// may drop or replace it.
struct Ending {
    int unlatch = -1;  // index of the final segment's 254, -1 when none
    int leftOver = 0;  // values the final segment left over (0, 1 or 2)
};

void PackC40(const std::vector<int>& values, std::vector<int>& out)
{
    for (size_t i = 0; i < values.size(); i += 3) {
        const int c2 = i + 1 < values.size() ? values[i + 1] : 0;
        const int c3 = i + 2 < values.size() ? values[i + 2] : 0;
        const int v = 1600 * values[i] + 40 * c2 + c3 + 1;
        out.push_back(v / 256);
        out.push_back(v % 256);
    }
}

// Characters from..to in C40/Text, closed by the unlatch (no latch here).
// A single value left over cannot be completed (a value 0 pad would read as
// a shift), so the longest head that leaves none or two goes out in C40 and
// the tail in ASCII after the unlatch.
void CloseC40(const Chars& chars, size_t from, size_t to, bool text, std::vector<int>& out, Ending& ending)
{
    size_t head = to;
    int left = -1;
    std::vector<int> values;
    while (head > from) {
        values.clear();
        for (size_t i = from; i < head; ++i)
            C40Values(chars[i].code, text, values);
        if (left < 0)
            left = static_cast<int>(values.size() % 3);
        if (values.size() % 3 != 1)
            break;
        --head;
    }
    if (head == from)
        values.clear();
    PackC40(values, out);
    if (to == chars.size()) {
        ending.unlatch = static_cast<int>(out.size());
        ending.leftOver = std::max(left, 0);
    }
    out.push_back(254);
    EncodeAscii(chars, head, to, out);
}

// Base256 segment of chars from..to, latch included. The 255-state
// randomising keeps runs of equal bytes from forming uniform areas;
// positions count from 1 in the whole stream.
void EncodeBase256(const Chars& chars, size_t from, size_t to, std::vector<int>& out)
{
    out.push_back(231);
    const size_t start = out.size();
    const int length = static_cast<int>(to - from);
    if (length <= 249) {
        out.push_back(length);
    } else {
        out.push_back(length / 250 + 249);
        out.push_back(length % 250);
    }
    for (size_t i = from; i < to; ++i)
        out.push_back(chars[i].code & 0xFF);
    for (size_t i = start; i < out.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        int v = out[i] + (149 * position) % 255 + 1;
        if (v >= 256)
            v -= 256;
        out[i] = v;
    }
}

// The automatic encodation: the look-ahead chooses the mode at every
// ASCII character, every Base256 byte and after every C40/Text triple.
void EncodeAuto(const Chars& chars, std::vector<int>& out, Ending& ending)
{
    using Mode = DataMatrixMode;
    const DataMatrixLookAhead lookAhead(chars);
    Mode mode = Mode::Ascii;
    size_t i = 0;
    const size_t n = chars.size();
    std::vector<int> packed; // one C40/Text stretch, kept for the next
    while (i < n) {
        if (mode == Mode::Ascii) {
            if (n - i == 2 && (DigitAt(chars, i) || DigitAt(chars, i + 1))) {
                EncodeAscii(chars, i, n, out);
                i = n;
                continue;
            }
            if (DigitAt(chars, i) && DigitAt(chars, i + 1)) {
                i += AsciiAt(chars, i, out);
                continue;
            }
            mode = lookAhead.Choose(i, Mode::Ascii);
            if (mode == Mode::Ascii)
                i += AsciiAt(chars, i, out);
            else if (mode != Mode::Base256)
                out.push_back(mode == Mode::C40 ? 230 : 239);
            continue;
        }
        if (mode == Mode::Base256) {
            size_t j = i;
            while (j < n && chars[j].special == 0 && (j == i || lookAhead.Choose(j, Mode::Base256) == Mode::Base256))
                ++j;
            EncodeBase256(chars, i, j, out);
            i = j;
            mode = Mode::Ascii; // a Base256 segment ends by its length
            continue;
        }
        // C40 or Text: whole triples, up to the end or a special character.
        const bool text = mode == Mode::Text;
        size_t j = i;
        int values = 0;
        do {
            values += DataMatrixC40Count(chars[j].code, text);
            ++j;
        } while (values % 3 != 0 && j < n && chars[j].special == 0);
        if (values % 3 != 0 || j == n) {
            CloseC40(chars, i, j, text, out, ending);
            i = j;
            mode = Mode::Ascii;
            continue;
        }
        packed.clear();
        for (size_t k = i; k < j; ++k)
            C40Values(chars[k].code, text, packed);
        PackC40(packed, out);
        i = j;
        const Mode next = lookAhead.Choose(i, mode);
        if (next != mode) {
            out.push_back(254);
            if (next == Mode::C40 || next == Mode::Text)
                out.push_back(next == Mode::C40 ? 230 : 239);
            mode = next;
        }
    }
}

} // namespace

std::vector<DataMatrixChar> DataMatrixProcessTilde(const QByteArray& data)
{
    Chars out;
    const qsizetype n = data.size();
    auto at = [&data](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    auto digits = [&](qsizetype from, int count) {
        for (int k = 0; k < count; ++k) {
            if (from + k >= n || !IsDigit(at(from + k)))
                return -1;
        }
        return data.mid(from, count).toInt();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const int c = at(i);
        if (c != '~') {
            out.push_back({c, 0, {}});
            continue;
        }
        if (i + 1 >= n)
            break; // a closing lone tilde is dropped
        const int e = at(i + 1);
        if (e >= 64 && e <= 90) {
            out.push_back({e - 64, 0, {}});
            ++i;
        } else if (e == '~') {
            out.push_back({'~', 0, {}});
            ++i;
        } else if (e == '1') {
            const size_t pos = out.size();
            if (pos == 0 || pos == 1 || pos == 4 || pos == 5)
                out.push_back({232, 232, {}});
            else
                out.push_back({29, 0, {}});
            ++i;
        } else if (e == '2' && i + 4 < n) {
            out.push_back({233, 233, {at(i + 2), at(i + 3), at(i + 4)}});
            i += 4;
        } else if (i == 0 && (e == '3' || e == '5' || e == '6')) {
            const int word = e == '3' ? 234 : e == '5' ? 236 : 237;
            out.push_back({word, word, {}});
            ++i;
        } else if (e == '7' && digits(i + 2, 6) >= 0) {
            const int value = digits(i + 2, 6);
            std::vector<int> words;
            if (value <= 126) {
                words = {value + 1};
            } else if (value <= 16382) {
                words = {(value - 127) / 254 + 128, (value - 127) % 254 + 1};
            } else {
                const int m = value - 16383;
                words = {m / 64516 + 192, (m / 254) % 254 + 1, m % 254 + 1};
            }
            out.push_back({241, 241, words});
            i += 7;
        } else if (e == 'd' && digits(i + 2, 3) >= 0) {
            // A byte has no value above 255: such data is refused whole
            // rather than built with some other byte in its place.
            const int value = digits(i + 2, 3);
            if (value > 255)
                return {};
            out.push_back({value, 0, {}});
            i += 4;
        }
        // any other character after the tilde: the tilde is dropped and the
        // character is read normally on the next round
    }
    return out;
}

namespace {

std::vector<int> Encode(const std::vector<DataMatrixChar>& chars, DataMatrixEncoding encoding, Ending& ending)
{
    std::vector<int> out;
    // Seldom more than a codeword a character; the stream grows to the
    // symbol's full length later.
    out.reserve(chars.size() + 8);
    switch (encoding) {
    case DataMatrixEncoding::C40:
    case DataMatrixEncoding::Text:
        out.push_back(encoding == DataMatrixEncoding::C40 ? 230 : 239);
        CloseC40(chars, 0, chars.size(), encoding == DataMatrixEncoding::Text, out, ending);
        break;
    case DataMatrixEncoding::Base256:
        EncodeBase256(chars, 0, chars.size(), out);
        break;
    case DataMatrixEncoding::None:
        for (const DataMatrixChar& ch : chars)
            out.push_back(ch.code);
        break;
    case DataMatrixEncoding::Ascii:
        EncodeAscii(chars, 0, chars.size(), out);
        break;
    case DataMatrixEncoding::Auto:
        EncodeAuto(chars, out, ending);
        break;
    }
    return out;
}

} // namespace

std::vector<int> DataMatrixEncode(const std::vector<DataMatrixChar>& chars, DataMatrixEncoding encoding)
{
    Ending ending;
    return Encode(chars, encoding, ending);
}

std::vector<int> DataMatrixEncode(const QByteArray& data, DataMatrixEncoding encoding)
{
    return DataMatrixEncode(Plain(data), encoding);
}

const DataMatrixAttributes& DataMatrixSymbolAttributes(DataMatrixFormat format)
{
    const int index = static_cast<int>(format);
    return kAttributes[index >= 1 && index <= DataMatrixFormatCount ? index - 1 : 0];
}

DataMatrixFormat DataMatrixChooseFormat(int dataCount, DataMatrixFormat preferred)
{
    if (preferred != F::Auto && static_cast<int>(preferred) >= 1 && static_cast<int>(preferred) <= DataMatrixFormatCount &&
        DataMatrixSymbolAttributes(preferred).dataWords >= dataCount)
        return preferred;
    for (int i = 1; i <= DataMatrixFormatCount; ++i) {
        if (kAttributes[i - 1].dataWords >= dataCount)
            return static_cast<F>(i);
    }
    return F::Auto;
}

std::vector<int> DataMatrixCodewordStream(std::vector<int> data, DataMatrixFormat format)
{
    if (format == F::Auto)
        return {};
    const DataMatrixAttributes& a = DataMatrixSymbolAttributes(format);
    const int dataCount = a.dataWords;
    if (static_cast<int>(data.size()) > dataCount)
        return {};
    data.reserve(static_cast<size_t>(dataCount + a.checkWords));
    // Pads after the first are randomised so that a short message does not
    // leave a regular pattern over the rest of the symbol.
    if (static_cast<int>(data.size()) < dataCount)
        data.push_back(129);
    while (static_cast<int>(data.size()) < dataCount) {
        const int position = static_cast<int>(data.size()) + 1;
        int v = 129 + (149 * position) % 253 + 1;
        if (v > 254)
            v -= 254;
        data.push_back(v);
    }
    // The stream is the data followed by room for the check words; each
    // block is gathered into one scratch buffer and its check words go to a
    // flat table, block after block.
    data.resize(static_cast<size_t>(dataCount + a.checkWords));
    const int longest = (dataCount + a.blocks - 1) / a.blocks;
    std::vector<int> scratch(static_cast<size_t>(longest + a.checkPerBlock + a.blocks * a.checkPerBlock));
    int* const checks = scratch.data() + longest + a.checkPerBlock;
    // Round-robin blocks: a damaged area then spreads its errors over all
    // blocks. Blocks beyond dataCount % blocks are one word shorter (C144X144).
    for (int b = 0; b < a.blocks; ++b) {
        int n = 0;
        for (int i = b; i < dataCount; i += a.blocks)
            scratch[static_cast<size_t>(n++)] = data[static_cast<size_t>(i)];
        RSEncode256(std::span<int>(scratch.data(), static_cast<size_t>(n + a.checkPerBlock)), n, a.checkPerBlock);
        std::copy_n(scratch.data() + n, a.checkPerBlock, checks + b * a.checkPerBlock);
    }
    // The round robin runs on through the check words: with C144X144's
    // 1558 data words the first check word belongs to the ninth block.
    for (int m = 0; m < a.checkWords; ++m) {
        const int b = (dataCount + m) % a.blocks;
        data[static_cast<size_t>(dataCount + m)] = checks[b * a.checkPerBlock + m / a.blocks];
    }
    return data;
}

namespace {

// The bit placement of the mapping matrix (ISO/IEC 16022 Annex F). Each
// cell records which codeword bit lands there: 0 unset, else
// codeword * 8 + bit + 1 (bit 0 the most significant), or a fixed value.
class Placement {
public:
    static constexpr int kFixedDark = -1;
    static constexpr int kFixedLight = -2;

    Placement(int rows, int columns)
        : nrow(rows), ncol(columns), cells(static_cast<size_t>(rows * columns), 0)
    {
        int chr = 0;
        int row = 4;
        int col = 0;
        do {
            if (row == nrow && col == 0)
                Corner1(chr++);
            if (row == nrow - 2 && col == 0 && ncol % 4 != 0)
                Corner2(chr++);
            if (row == nrow - 2 && col == 0 && ncol % 8 == 4)
                Corner3(chr++);
            if (row == nrow + 4 && col == 2 && ncol % 8 == 0)
                Corner4(chr++);
            do {
                if (row < nrow && col >= 0 && At(row, col) == 0)
                    Utah(row, col, chr++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < ncol);
            row += 1;
            col += 3;
            do {
                if (row >= 0 && col < ncol && At(row, col) == 0)
                    Utah(row, col, chr++);
                row += 2;
                col -= 2;
            } while (row < nrow && col >= 0);
            row += 3;
            col += 1;
        } while (row < nrow || col < ncol);
        // Sizes whose mapping matrix leaves the lower right 2 x 2 corner
        // empty get a fixed checker pattern there.
        if (At(nrow - 1, ncol - 1) == 0) {
            At(nrow - 1, ncol - 1) = kFixedDark;
            At(nrow - 2, ncol - 2) = kFixedDark;
            At(nrow - 1, ncol - 2) = kFixedLight;
            At(nrow - 2, ncol - 1) = kFixedLight;
        }
    }

    int& At(int row, int col) { return cells[static_cast<size_t>(row * ncol + col)]; }

private:
    void Module(int row, int col, int chr, int bit)
    {
        if (row < 0) {
            row += nrow;
            col += 4 - ((nrow + 4) % 8);
        }
        if (col < 0) {
            col += ncol;
            row += 4 - ((ncol + 4) % 8);
        }
        At(row, col) = chr * 8 + bit + 1;
    }
    void Utah(int row, int col, int chr)
    {
        Module(row - 2, col - 2, chr, 0);
        Module(row - 2, col - 1, chr, 1);
        Module(row - 1, col - 2, chr, 2);
        Module(row - 1, col - 1, chr, 3);
        Module(row - 1, col, chr, 4);
        Module(row, col - 2, chr, 5);
        Module(row, col - 1, chr, 6);
        Module(row, col, chr, 7);
    }
    void Corner1(int chr)
    {
        Module(nrow - 1, 0, chr, 0);
        Module(nrow - 1, 1, chr, 1);
        Module(nrow - 1, 2, chr, 2);
        Module(0, ncol - 2, chr, 3);
        Module(0, ncol - 1, chr, 4);
        Module(1, ncol - 1, chr, 5);
        Module(2, ncol - 1, chr, 6);
        Module(3, ncol - 1, chr, 7);
    }
    void Corner2(int chr)
    {
        Module(nrow - 3, 0, chr, 0);
        Module(nrow - 2, 0, chr, 1);
        Module(nrow - 1, 0, chr, 2);
        Module(0, ncol - 4, chr, 3);
        Module(0, ncol - 3, chr, 4);
        Module(0, ncol - 2, chr, 5);
        Module(0, ncol - 1, chr, 6);
        Module(1, ncol - 1, chr, 7);
    }
    void Corner3(int chr)
    {
        Module(nrow - 3, 0, chr, 0);
        Module(nrow - 2, 0, chr, 1);
        Module(nrow - 1, 0, chr, 2);
        Module(0, ncol - 2, chr, 3);
        Module(0, ncol - 1, chr, 4);
        Module(1, ncol - 1, chr, 5);
        Module(2, ncol - 1, chr, 6);
        Module(3, ncol - 1, chr, 7);
    }
    void Corner4(int chr)
    {
        Module(nrow - 1, 0, chr, 0);
        Module(nrow - 1, ncol - 1, chr, 1);
        Module(0, ncol - 3, chr, 2);
        Module(0, ncol - 2, chr, 3);
        Module(0, ncol - 1, chr, 4);
        Module(1, ncol - 3, chr, 5);
        Module(1, ncol - 2, chr, 6);
        Module(1, ncol - 1, chr, 7);
    }

    int nrow;
    int ncol;
    std::vector<int> cells;
};

} // namespace

namespace {

// What each module of a size shows, row by row: -1 dark and 0 light for the
// finder, the clock and the fixed corner, else codeword * 8 + bit + 1 as in
// Placement. It depends on the size alone, so each is worked out once.
std::vector<int> BuildLayout(DataMatrixFormat format)
{
    const DataMatrixAttributes& a = DataMatrixSymbolAttributes(format);
    std::vector<int> layout(static_cast<size_t>(a.rows * a.columns), 0);
    auto set = [&](int r, int c, int value) { layout[static_cast<size_t>(r * a.columns + c)] = value; };

    // Finder (solid left and bottom edge) and clock (alternating top and
    // right edge) of every region; regions are as tall and wide as their
    // data plus two.
    const int blockRows = a.regionRows + 2;
    const int blockCols = a.regionColumns + 2;
    for (int top = 0; top < a.rows; top += blockRows) {
        for (int left = 0; left < a.columns; left += blockCols) {
            for (int r = 0; r < blockRows; ++r) {
                set(top + r, left, -1);
                set(top + r, left + blockCols - 1, r % 2 == 1 ? -1 : 0);
            }
            for (int c = 0; c < blockCols; ++c) {
                set(top, left + c, c % 2 == 0 ? -1 : 0);
                set(top + blockRows - 1, left + c, -1);
            }
        }
    }

    Placement placement(a.mappingRows, a.mappingColumns);
    for (int r = 0; r < a.mappingRows; ++r) {
        for (int c = 0; c < a.mappingColumns; ++c) {
            const int cell = placement.At(r, c);
            const int row = r / a.regionRows * blockRows + 1 + r % a.regionRows;
            const int col = c / a.regionColumns * blockCols + 1 + c % a.regionColumns;
            set(row, col, cell > 0 ? cell : cell == Placement::kFixedDark ? -1 : 0);
        }
    }
    return layout;
}

const std::vector<int>& Layout(DataMatrixFormat format)
{
    static std::array<std::once_flag, DataMatrixFormatCount> once;
    static std::array<std::vector<int>, DataMatrixFormatCount> layouts;
    const auto index = static_cast<size_t>(static_cast<int>(format) - 1);
    std::call_once(once[index], [&] { layouts[index] = BuildLayout(format); });
    return layouts[index];
}

} // namespace

DataMatrixSymbol DataMatrixPlace(const std::vector<int>& codewords, DataMatrixFormat format)
{
    DataMatrixSymbol symbol;
    if (format == F::Auto)
        return symbol;
    const DataMatrixAttributes& a = DataMatrixSymbolAttributes(format);
    symbol.format = format;
    symbol.rows = a.rows;
    symbol.columns = a.columns;
    // A value outside the sizes is laid out as the attributes take it: C10X10.
    const int index = static_cast<int>(format);
    const std::vector<int>& layout = Layout(index >= 1 && index <= DataMatrixFormatCount ? format : F::C10X10);
    symbol.modules.resize(layout.size());
    const size_t words = codewords.size();
    std::uint8_t* const out = symbol.modules.data();
    for (size_t i = 0; i < layout.size(); ++i) {
        const int cell = layout[i];
        // Computed without branching on the data: codeword bits are as good
        // as random, and a branch on each would be mispredicted half the time.
        const size_t word = static_cast<size_t>(std::max(cell - 1, 0) >> 3);
        const int bit = word < words ? (codewords[word] >> (7 - ((cell - 1) & 7))) & 1 : 0;
        out[i] = static_cast<std::uint8_t>(cell > 0 ? bit : cell < 0);
    }
    return symbol;
}

DataMatrixFittedData DataMatrixFitData(const std::vector<DataMatrixChar>& chars, DataMatrixEncoding encoding,
                                       DataMatrixFormat preferred)
{
    Ending ending;
    DataMatrixFittedData result;
    result.words = Encode(chars, encoding, ending);
    // Raw codewords go into the symbol as they are; 0 is no codeword at all
    // and would make the symbol unreadable.
    if (encoding == DataMatrixEncoding::None &&
        std::any_of(result.words.begin(), result.words.end(), [](int w) { return w < 1 || w > 255; })) {
        result.words.clear();
        return result;
    }
    const int size = static_cast<int>(result.words.size());
    // A closing unlatch that is last, or followed by one ASCII codeword, may
    // be left out when that saves a size: the symbol's end tells the reader
    // the C40/Text segment is over.
    const bool droppable = ending.unlatch >= 0 && ending.unlatch >= size - 2;
    auto fits = [&](F f) {
        const int capacity = DataMatrixSymbolAttributes(f).dataWords;
        return size <= capacity || (droppable && size == capacity + 1);
    };
    const int p = static_cast<int>(preferred);
    if (p >= 1 && p <= DataMatrixFormatCount && fits(preferred)) {
        result.format = preferred;
    } else {
        for (int i = 1; i <= DataMatrixFormatCount && result.format == F::Auto; ++i) {
            if (fits(static_cast<F>(i)))
                result.format = static_cast<F>(i);
        }
    }
    if (result.format == F::Auto) {
        result.words.clear();
        return result;
    }
    const int capacity = DataMatrixSymbolAttributes(result.format).dataWords;
    if (size == capacity + 1) {
        result.words.erase(result.words.begin() + ending.unlatch);
    } else if (size == capacity && ending.unlatch == size - 1 && ending.leftOver == 0) {
        result.words.back() = 129; // a full symbol needs no unlatch
    }
    return result;
}

DataMatrixSymbol BuildDataMatrix(const QByteArray& data, DataMatrixEncoding encoding, DataMatrixFormat preferred,
                                 bool processTilde)
{
    const std::vector<DataMatrixChar> chars = processTilde ? DataMatrixProcessTilde(data) : Plain(data);
    if (chars.empty())
        return {};
    // No symbol holds more than 1558 data codewords; longer data is refused
    // before encoding rather than cut.
    if (chars.size() > 3116)
        return {};
    DataMatrixFittedData fitted = DataMatrixFitData(chars, encoding, preferred);
    if (fitted.format == F::Auto)
        return {};
    return DataMatrixPlace(DataMatrixCodewordStream(std::move(fitted.words), fitted.format), fitted.format);
}

QPoint PaintDataMatrix(QPainter& painter, const DataMatrixSymbol& symbol, const DataMatrixLook& look, QSize area)
{
    painter.fillRect(look.offsetX, look.offsetY, area.width() + 1, area.height() + 1, look.backColor);
    const int x0 = look.margin + look.offsetX;
    const int y0 = look.margin + look.offsetY;
    const int side = look.pixelsDot + 1;
    for (int r = 0; r < symbol.rows; ++r) {
        for (int c = 0; c < symbol.columns; ++c) {
            painter.fillRect(x0 + c * look.pixelsDot, y0 + r * look.pixelsDot, side, side,
                             symbol.dark(r, c) ? look.barColor : look.backColor);
        }
    }
    return {look.pixelsDot * symbol.columns + x0, look.pixelsDot * symbol.rows + y0};
}
