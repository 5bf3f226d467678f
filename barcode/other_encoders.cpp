#include "barcode/other_encoders.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

// One character's modules, the gap after it included where the symbology
// has one. Built at compile time so that encoding only copies them.
struct Glyph {
    std::array<char, 16> modules{};
    int length = 0;
};

void Put(ModuleWriter& out, const Glyph& glyph)
{
    out.Put(glyph.modules.data(), glyph.length);
}

// The glyph without its trailing gap: a stop character ends the symbol.
void PutWithoutGap(ModuleWriter& out, const Glyph& glyph)
{
    out.Put(glyph.modules.data(), glyph.length - 1);
}

// Elements alternate bar, space, bar ... starting with a bar; in Code 39,
// Codabar and Code 11 '1' marks a wide element (two modules) and '0' a
// narrow one (one module). The glyph ends with the one-module gap that
// follows every character. Start and stop characters are drawn with guard
// bars ('2') so the renderer can make them longer.
constexpr Glyph WideNarrow(const char* wideFlags, bool guard = false)
{
    Glyph glyph;
    for (int i = 0; wideFlags[i] != '\0'; ++i) {
        const char module = i % 2 == 0 ? (guard ? '2' : '1') : '0';
        for (int w = wideFlags[i] == '1' ? 2 : 1; w > 0; --w)
            glyph.modules.at(static_cast<std::size_t>(glyph.length++)) = module;
    }
    glyph.modules.at(static_cast<std::size_t>(glyph.length++)) = '0';
    return glyph;
}

template <std::size_t N>
constexpr std::array<Glyph, N> WideNarrowTable(const std::array<const char*, N>& wideFlags, bool guard = false)
{
    std::array<Glyph, N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table.at(i) = WideNarrow(wideFlags.at(i), guard);
    return table;
}

// The place of every byte in a symbology's character set, -1 outside it.
constexpr std::array<std::int8_t, 256> IndexTable(const char* set)
{
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; set[i] != '\0'; ++i)
        table.at(static_cast<unsigned char>(set[i])) = static_cast<std::int8_t>(i);
    return table;
}

int IndexIn(const std::array<std::int8_t, 256>& table, char c)
{
    return table[static_cast<unsigned char>(c)];
}

// Calls visit(place) for each byte of `data` by its place in `table`; false,
// with nothing more visited, at a byte outside it.
template <typename Visit>
bool SetCharacters(const std::array<std::int8_t, 256>& table, QByteArrayView data, Visit&& visit)
{
    for (const char c : data) {
        const int index = IndexIn(table, c);
        if (index < 0)
            return false;
        visit(index);
    }
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(QByteArrayView data)
{
    for (const char c : data)
        if (!IsDigit(c))
            return false;
    return true;
}

// ---------------------------------------------------------------- Codabar

constexpr char CodabarSet[] = "0123456789-$:/.+ABCD";
constexpr auto CodabarIndex = IndexTable(CodabarSet);
constexpr std::array<const char*, 20> CodabarWidths = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100", "0110000", "1001000",
    "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010", "0101001", "0001011", "0001110",
};
constexpr auto CodabarGlyphs = WideNarrowTable(CodabarWidths);
constexpr auto CodabarGuardGlyphs = WideNarrowTable(CodabarWidths, true);
constexpr int CodabarFirstStartStop = 16;  // A; B, C and D follow

bool IsCodabarStartStop(char c)
{
    return IndexIn(CodabarIndex, c) >= CodabarFirstStartStop;
}

// ---------------------------------------------------------------- Code 39

constexpr char Code39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr auto Code39Index = IndexTable(Code39Set);
constexpr std::array<const char*, 43> Code39Widths = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010",
};
constexpr auto Code39Glyphs = WideNarrowTable(Code39Widths);
constexpr Glyph Code39StartStop = WideNarrow("010010100", true);

// Full-ASCII sequence of a byte 0-127 with the four shift characters given
// (Code 39 "$%/+", Code 93 its four shift symbols): one character where
// the byte is itself in the basic set, else a shift and a letter.
struct Sequence {
    char first = 0;
    char second = 0;
    int count = 0;
};

constexpr Sequence FullAsciiSequence(int c, char dollar, char percent, char slash, char plus)
{
    const auto pair = [](char shift, int letter) { return Sequence{shift, static_cast<char>(letter), 2}; };
    if (c == 0)
        return pair(percent, 'U');
    if (c <= 26)
        return pair(dollar, 'A' + c - 1);
    if (c <= 31)
        return pair(percent, 'A' + c - 27);
    if (c >= 33 && c <= 44)
        return pair(slash, 'A' + c - 33);
    if (c == 47)
        return pair(slash, 'O');
    if (c == 58)
        return pair(slash, 'Z');
    if (c >= 59 && c <= 63)
        return pair(percent, 'F' + c - 59);
    if (c == 64)
        return pair(percent, 'V');
    if (c >= 91 && c <= 95)
        return pair(percent, 'K' + c - 91);
    if (c == 96)
        return pair(percent, 'W');
    if (c >= 97 && c <= 122)
        return pair(plus, c - 32);
    if (c >= 123 && c <= 127)
        return pair(percent, 'P' + c - 123);
    return Sequence{static_cast<char>(c), 0, 1};
}

// A byte's full-ASCII sequence as places in a symbology's set.
struct SymbolSequence {
    std::int8_t first = -1;
    std::int8_t second = -1;
};

constexpr std::array<SymbolSequence, 128> FullAsciiTable(const std::array<std::int8_t, 256>& index,
                                                         const char* directly, char dollar, char percent,
                                                         char slash, char plus)
{
    std::array<SymbolSequence, 128> table{};
    for (int c = 0; c < 128; ++c) {
        const bool direct = std::string_view(directly).find(static_cast<char>(c)) != std::string_view::npos;
        const Sequence s = direct ? Sequence{static_cast<char>(c), 0, 1}
                                  : FullAsciiSequence(c, dollar, percent, slash, plus);
        SymbolSequence& entry = table.at(static_cast<std::size_t>(c));
        entry.first = index.at(static_cast<unsigned char>(s.first));
        if (s.count == 2)
            entry.second = index.at(static_cast<unsigned char>(s.second));
    }
    return table;
}

// '$', '%', '/' and '+' are Code 39's shift characters, so they are
// themselves written as sequences.
constexpr auto Code39FullAscii = FullAsciiTable(Code39Index, "", '$', '%', '/', '+');

// Calls visit(place) for each symbol of the full-ASCII sequences of `data`
// in `table`; false at a byte beyond ASCII.
template <typename Visit>
bool FullAsciiCharacters(const std::array<SymbolSequence, 128>& table, QByteArrayView data, Visit&& visit)
{
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127)
            return false;
        const SymbolSequence& sequence = table[byte];
        visit(sequence.first);
        if (sequence.second >= 0)
            visit(sequence.second);
    }
    return true;
}

// The number of symbols `forEach` gives (it calls its argument with each
// one's place), or -1 when it refuses the data. Counted first, a pattern is
// written in one go by a second pass.
template <typename ForEach>
qsizetype CountSymbols(ForEach& forEach)
{
    qsizetype count = 0;
    return forEach([&count](int) { ++count; }) ? count : -1;
}

// Start, the characters `forEach` gives, stop.
template <typename ForEach>
ModulePattern Code39Pattern(ForEach&& forEach)
{
    const qsizetype count = CountSymbols(forEach);
    if (count <= 0)
        return {};
    ModulePattern pattern;
    ModuleWriter out(pattern, Code39StartStop.length + count * Code39Glyphs[0].length + Code39StartStop.length - 1);
    Put(out, Code39StartStop);
    pattern.SetP(1, out.Written() + 1);
    forEach([&out](int index) { Put(out, Code39Glyphs[static_cast<std::size_t>(index)]); });
    pattern.SetP(2, out.Written());
    PutWithoutGap(out, Code39StartStop);
    return pattern;
}

// ---------------------------------------------------------------- Code 93

// The last four carry the shift symbols ($), (%), (/) and (+).
constexpr char Code93Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%&\"()";
constexpr auto Code93Index = IndexTable(Code93Set);
constexpr int Code93Width = 9;
constexpr std::array<const char*, 47> Code93Modules = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000",
    "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010",
    "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110",
    "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010",
    "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010",
    "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010",
};
constexpr std::string_view Code93Start = "202022220";
constexpr std::string_view Code93Stop = "2020222202";

// Code 93 has separate shift symbols, so "$%/+" stay single characters of
// the basic set.
constexpr auto Code93FullAscii = FullAsciiTable(Code93Index, "$%/+", '&', '"', '(', ')');

// Both check characters are mandatory in Code 93; K covers C. Weights run
// from the right, which the symbol count tells before the first is written.
template <typename ForEach>
ModulePattern Code93Pattern(ForEach&& forEach)
{
    const qsizetype count = CountSymbols(forEach);
    if (count <= 0)
        return {};
    ModulePattern pattern;
    ModuleWriter out(pattern, static_cast<qsizetype>(Code93Start.size() + Code93Stop.size()) +
                                  (count + 2) * Code93Width);
    out.Put(Code93Start);
    pattern.SetP(1, out.Written() + 1);
    qsizetype fromRight = count - 1;
    int c = 0;
    int k = 0;
    forEach([&](int index) {
        out.Put(Code93Modules.at(static_cast<std::size_t>(index)), Code93Width);
        c = (c + index * static_cast<int>(fromRight % 20 + 1)) % 47;
        k = (k + index * static_cast<int>((fromRight + 1) % 15 + 1)) % 47;
        --fromRight;
    });
    k = (k + c) % 47;
    out.Put(Code93Modules.at(static_cast<std::size_t>(c)), Code93Width);
    out.Put(Code93Modules.at(static_cast<std::size_t>(k)), Code93Width);
    pattern.SetP(2, out.Written());
    out.Put(Code93Stop);
    return pattern;
}

// ---------------------------------------------------------------- Code 128

// Element widths (bar, space, ...) of the symbol values 0-105.
constexpr std::array<const char*, 106> Code128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
constexpr int Code128StartA = 103;
constexpr int Code128StartB = 104;
constexpr int Code128StartC = 105;
constexpr int Code128CodeB = 100;  // in code set A
constexpr int Code128Fnc1 = 102;
constexpr int Code128Width = 11;
constexpr std::string_view Code128Stop = "2200022202022";

constexpr Glyph Code128Glyph(const char* widths, char bar)
{
    Glyph glyph;
    for (int i = 0; widths[i] != '\0'; ++i)
        for (int w = widths[i] - '0'; w > 0; --w)
            glyph.modules.at(static_cast<std::size_t>(glyph.length++)) = i % 2 == 0 ? bar : '0';
    return glyph;
}

constexpr auto Code128Glyphs = [] {
    std::array<Glyph, 106> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table.at(i) = Code128Glyph(Code128Widths.at(i), '1');
    return table;
}();
// Start A, B and C with guard bars.
constexpr std::array<Glyph, 3> Code128StartGlyphs = {
    Code128Glyph(Code128Widths.at(Code128StartA), '2'),
    Code128Glyph(Code128Widths.at(Code128StartB), '2'),
    Code128Glyph(Code128Widths.at(Code128StartC), '2'),
};

// The value a data byte stands for, -1 for none: printable characters by
// their place, then the code-page bytes the program uses for the function
// characters.
constexpr auto Code128Values = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int c = 32; c <= 126; ++c)
        table.at(static_cast<std::size_t>(c)) = static_cast<std::int8_t>(c - 32);
    constexpr std::array<unsigned char, 8> functionBytes = {154, 232, 157, 158, 253, 225, 237, 233};
    for (std::size_t i = 0; i < functionBytes.size(); ++i)
        table.at(functionBytes.at(i)) = static_cast<std::int8_t>(95 + i);
    return table;
}();

// Start A with FNC1 marks the GS1 form. Set A has no lower-case letters and
// no "`{|}~", so the first of them switches to set B, where every printable
// character keeps its value.
bool SwitchesToSetB(int value)
{
    return value >= 64 && value <= 94;
}

// ---------------------------------------------------------------- 2 of 5

struct TwoOfFiveTable {
    std::array<std::string_view, 10> digits;
    std::string_view start;
    std::string_view stop;
};

constexpr std::array<std::string_view, 10> DatalogicDigits = {
    "10110010", "11010110", "10010110", "11001010", "10110110",
    "11011010", "10011010", "10100110", "11010010", "10010010",
};
constexpr TwoOfFiveTable Datalogic{DatalogicDigits, "2020", "2202"};
constexpr TwoOfFiveTable Matrix{DatalogicDigits, "22202020", "2220202"};
constexpr TwoOfFiveTable Coop{{"11001010", "10100110", "10110110", "10110010", "10010110", "10010010", "10011010",
                               "11010110", "11010010", "11011010"},
                              "220220", "20022"};
constexpr TwoOfFiveTable Industrial{{"101011011010", "110101010110", "101101010110", "110110101010", "101011010110",
                                     "110101101010", "101101101010", "101010110110", "110101011010", "101101011010"},
                                    "22022020", "2202022"};
constexpr TwoOfFiveTable Iata{{"10101110111010", "11101010101110", "10111010101110", "11101110101010",
                               "10101110101110", "11101011101010", "10111011101010", "10101011101110",
                               "11101010111010", "10111010111010"},
                              "2020", "22202"};
constexpr TwoOfFiveTable Invert{{"01010001000101", "00010101010001", "01000101010001", "00010001010101",
                                 "01010001010001", "00010100010101", "01000100010101", "01010100010001",
                                 "00010101000101", "01000101000101"},
                                "20002000202", "0002020002"};

// Narrow/wide of the five elements of each digit (ITF and friends).
constexpr std::array<const char*, 10> TwoOfFiveWidths = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010",
};

// A digit pair interleaved: the first digit's elements are the bars, the
// second's the spaces between them; two of each five are wide, so every
// pair takes 14 modules.
constexpr int InterleavedPairWidth = 14;
constexpr auto InterleavedPairs = [] {
    std::array<std::array<char, InterleavedPairWidth>, 100> table{};
    for (std::size_t pair = 0; pair < table.size(); ++pair) {
        const char* bars = TwoOfFiveWidths.at(pair / 10);
        const char* spaces = TwoOfFiveWidths.at(pair % 10);
        std::size_t m = 0;
        for (int e = 0; e < 5; ++e) {
            for (int w = bars[e] == '1' ? 2 : 1; w > 0; --w)
                table.at(pair).at(m++) = '1';
            for (int w = spaces[e] == '1' ? 2 : 1; w > 0; --w)
                table.at(pair).at(m++) = '0';
        }
    }
    return table;
}();
constexpr std::string_view InterleavedStart = "          1010";
constexpr std::string_view InterleavedStop = "1101          ";

// Digits in pairs; an unpaired last character is left out. False for fewer
// than two digits or a non-digit in a pair.
bool InterleavedEncodable(QByteArrayView data)
{
    return data.size() >= 2 && AllDigits(data.first(data.size() / 2 * 2));
}

qsizetype InterleavedLength(QByteArrayView data)
{
    return static_cast<qsizetype>(InterleavedStart.size() + InterleavedStop.size()) +
           data.size() / 2 * InterleavedPairWidth;
}

// Writes an encodable symbol; P1 and P2 relative to its first module.
void WriteInterleaved(ModuleWriter& out, QByteArrayView data, ModulePattern& pattern)
{
    out.Put(InterleavedStart);
    pattern.SetP(1, out.Written() + 1);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const auto pair = static_cast<std::size_t>((data[i] - '0') * 10 + (data[i + 1] - '0'));
        out.Put(InterleavedPairs[pair].data(), InterleavedPairWidth);
    }
    pattern.SetP(2, out.Written());
    out.Put(InterleavedStop);
}

// Weights 3 and 1 from the right, as the GTIN family (ITF, UPC-Shipping).
char Modulo10Weight3(const QByteArray& digits)
{
    int sum = 0;
    int weight = 3;
    for (auto i = digits.size(); i-- > 0;) {
        if (!IsDigit(digits.at(i)))
            return 0;
        sum = (sum + (digits.at(i) - '0') * weight) % 10;
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum) % 10);
}

// ---------------------------------------------------------------- Code 11

constexpr char Code11Set[] = "0123456789-";
constexpr auto Code11Index = IndexTable(Code11Set);
constexpr std::array<const char*, 11> Code11Widths = {
    "00001", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "10000", "00100",
};
constexpr auto Code11Glyphs = WideNarrowTable(Code11Widths);
constexpr Glyph Code11StartStop = WideNarrow("00110", true);

// ---------------------------------------------------------------- MSI

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int DigitSum(int value)
{
    int sum = 0;
    for (; value > 0; value /= 10)
        sum += value % 10;
    return sum;
}

char MsiCheck(QByteArrayView data)
{
    int sum = 0;
    bool doubled = true;  // the rightmost character is doubled
    for (auto i = data.size(); i-- > 0;) {
        const int value = HexValue(data[i]);
        if (value < 0)
            return 0;
        sum = (sum + DigitSum(doubled ? 2 * value : value)) % 10;
        doubled = !doubled;
    }
    return static_cast<char>('0' + (10 - sum) % 10);
}

}  // namespace

// ---------------------------------------------------------------- Codabar

char CodabarCheckChar(const QByteArray& data)
{
    int sum = 0;
    for (const char c : data) {
        const int index = IndexIn(CodabarIndex, c);
        if (index < 0)
            return 0;
        sum = (sum + index) % 16;
    }
    return CodabarSet[(16 - sum) % 16];
}

ModulePattern EncodeCodabar(const QByteArray& data, bool autoCheckDigit)
{
    // Exactly one start and one stop: the data's own where it has them.
    const bool ownStart = !data.isEmpty() && IsCodabarStartStop(data.front());
    const bool ownStop = data.size() >= 2 && IsCodabarStartStop(data.back());
    const int start = ownStart ? IndexIn(CodabarIndex, data.front()) : CodabarFirstStartStop;
    const int stop = ownStop ? IndexIn(CodabarIndex, data.back()) : CodabarFirstStartStop;
    const QByteArrayView body = QByteArrayView(data).sliced(ownStart ? 1 : 0, data.size() - ownStart - ownStop);

    qsizetype length = CodabarGuardGlyphs.at(static_cast<std::size_t>(start)).length +
                       CodabarGuardGlyphs.at(static_cast<std::size_t>(stop)).length - 1;
    int sum = start + stop;
    for (const char c : body) {
        const int index = IndexIn(CodabarIndex, c);
        if (index < 0 || index >= CodabarFirstStartStop)
            return {};
        length += CodabarGlyphs[static_cast<std::size_t>(index)].length;
        sum = (sum + index) % 16;
    }
    const int check = (16 - sum % 16) % 16;
    if (autoCheckDigit)
        length += CodabarGlyphs[static_cast<std::size_t>(check)].length;

    ModulePattern pattern;
    ModuleWriter out(pattern, length);
    Put(out, CodabarGuardGlyphs.at(static_cast<std::size_t>(start)));
    pattern.SetP(1, out.Written() + 1);
    for (const char c : body)
        Put(out, CodabarGlyphs[static_cast<std::size_t>(IndexIn(CodabarIndex, c))]);
    if (autoCheckDigit)
        Put(out, CodabarGlyphs[static_cast<std::size_t>(check)]);
    pattern.SetP(2, out.Written());
    PutWithoutGap(out, CodabarGuardGlyphs.at(static_cast<std::size_t>(stop)));
    return pattern;
}

ModulePattern EncodeAbcCodabar(const QByteArray& data)
{
    // A blank is a twelve-module gap.
    constexpr int blank = 12;
    qsizetype length = 0;
    for (const char c : data) {
        const int index = c == ' ' ? -1 : IndexIn(CodabarIndex, c);
        if (c != ' ' && index < 0)
            return {};
        length += index < 0 ? blank : CodabarGlyphs[static_cast<std::size_t>(index)].length;
    }
    if (length == 0)
        return {};
    ModulePattern pattern;
    ModuleWriter out(pattern, length);
    for (const char c : data) {
        if (c == ' ')
            out.Put('0', blank);
        else
            Put(out, CodabarGlyphs[static_cast<std::size_t>(IndexIn(CodabarIndex, c))]);
    }
    pattern.SetP(1, 1);
    pattern.SetP(2, pattern.Length() - 1);
    return pattern;
}

// ---------------------------------------------------------------- Code 39

ModulePattern EncodeCode39(const QByteArray& data)
{
    return Code39Pattern([&data](auto&& visit) { return SetCharacters(Code39Index, data, visit); });
}

ModulePattern EncodeCode39Full(const QByteArray& data)
{
    return Code39Pattern([&data](auto&& visit) { return FullAsciiCharacters(Code39FullAscii, data, visit); });
}

// ---------------------------------------------------------------- Code 93

char Code93CheckChar(const QByteArray& symbols, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto i = symbols.size(); i-- > 0;) {
        const int index = IndexIn(Code93Index, symbols.at(i));
        if (index < 0)
            return 0;
        sum = (sum + index * weight) % 47;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return Code93Set[sum];
}

ModulePattern EncodeCode93(const QByteArray& data)
{
    return Code93Pattern([&data](auto&& visit) { return SetCharacters(Code93Index, data, visit); });
}

ModulePattern EncodeCode93Full(const QByteArray& data)
{
    return Code93Pattern([&data](auto&& visit) { return FullAsciiCharacters(Code93FullAscii, data, visit); });
}

// ---------------------------------------------------------------- Code 128

int Code128CheckValue(int startValue, const QList<int>& values)
{
    // Reduced at every step: the weights grow with the data, and long data
    // must not overflow the sum.
    std::int64_t sum = startValue % 103;
    for (qsizetype i = 0; i < values.size(); ++i)
        sum = (sum + (i + 1) % 103 * static_cast<std::int64_t>(values.at(i))) % 103;
    return static_cast<int>((sum + 103) % 103);
}

ModulePattern EncodeCode128(const QByteArray& data, TTypBarCode symbology)
{
    if (data.isEmpty())
        return {};
    const bool gs1 = symbology == bcEan128;
    const bool setC = !gs1 && data.size() % 2 == 0 && AllDigits(data);
    const int start = gs1 ? Code128StartA : setC ? Code128StartC : Code128StartB;
    // Symbol values between start and check: counted first, so that the
    // pattern is written in one go.
    qsizetype count = 0;
    if (setC) {
        count = data.size() / 2;
    } else {
        bool inSetB = false;
        for (const char c : data) {
            const int value = Code128Values[static_cast<unsigned char>(c)];
            if (value < 0)
                return {};
            if (gs1 && !inSetB && SwitchesToSetB(value)) {
                ++count;
                inSetB = true;
            }
            ++count;
        }
        if (gs1)
            ++count;  // FNC1
    }

    ModulePattern pattern;
    ModuleWriter out(pattern, (count + 2) * Code128Width + static_cast<qsizetype>(Code128Stop.size()));
    Put(out, Code128StartGlyphs.at(static_cast<std::size_t>(start - Code128StartA)));
    pattern.SetP(1, out.Written() + 1);
    // The check value sums position x value; reduced at every step so that
    // no length of data overflows it.
    int check = start % 103;
    qsizetype position = 0;
    const auto put = [&](int value) {
        ++position;
        check = (check + static_cast<int>(position % 103) * value) % 103;
        Put(out, Code128Glyphs[static_cast<std::size_t>(value)]);
    };
    if (setC) {
        for (qsizetype i = 0; i < data.size(); i += 2)
            put((data[i] - '0') * 10 + (data[i + 1] - '0'));
    } else {
        if (gs1)
            put(Code128Fnc1);
        bool inSetB = false;
        for (const char c : data) {
            const int value = Code128Values[static_cast<unsigned char>(c)];
            if (gs1 && !inSetB && SwitchesToSetB(value)) {
                put(Code128CodeB);
                inSetB = true;
            }
            put(value);
        }
    }
    Put(out, Code128Glyphs[static_cast<std::size_t>(check)]);
    pattern.SetP(2, out.Written());
    out.Put(Code128Stop);
    return pattern;
}

// ---------------------------------------------------------------- 2 of 5

ModulePattern Encode2of5(const QByteArray& data, TTypBarCode symbology)
{
    const TwoOfFiveTable* table = nullptr;
    switch (symbology) {
    case bc25Datalogic: table = &Datalogic; break;
    case bc25Matrix: table = &Matrix; break;
    case bc25Industrial: table = &Industrial; break;
    case bc25IATA: table = &Iata; break;
    case bc25Invert: table = &Invert; break;
    case bc25Coop: table = &Coop; break;
    default: return {};
    }
    if (data.isEmpty() || !AllDigits(data))
        return {};
    qsizetype length = static_cast<qsizetype>(table->start.size() + table->stop.size());
    for (const char c : data)
        length += static_cast<qsizetype>(table->digits[static_cast<std::size_t>(c - '0')].size());
    ModulePattern pattern;
    ModuleWriter out(pattern, length);
    out.Put(table->start);
    pattern.SetP(1, out.Written() + 1);
    for (const char c : data)
        out.Put(table->digits[static_cast<std::size_t>(c - '0')]);
    pattern.SetP(2, out.Written());
    out.Put(table->stop);
    return pattern;
}

ModulePattern EncodeInterleaved(const QByteArray& data)
{
    if (!InterleavedEncodable(data))
        return {};
    ModulePattern pattern;
    ModuleWriter out(pattern, InterleavedLength(data));
    WriteInterleaved(out, data, pattern);
    return pattern;
}

ModulePattern EncodeUpcShipping(const QByteArray& data)
{
    const QByteArrayView main = QByteArrayView(data).first(std::min<qsizetype>(data.size(), 14));
    if (!InterleavedEncodable(main))
        return {};
    QByteArrayView supplement = data.size() > 15 ? QByteArrayView(data).sliced(15) : QByteArrayView();
    supplement = supplement.first(std::min<qsizetype>(supplement.size(), 6)).trimmed();
    if (!supplement.isEmpty() && !InterleavedEncodable(supplement))
        return {};

    // The supplement is a symbol of its own after nine blanks; its first
    // quiet-zone module marks where it starts.
    constexpr int gap = 9;
    const qsizetype mainLength = InterleavedLength(main);
    ModulePattern pattern;
    ModuleWriter out(pattern, mainLength + (supplement.isEmpty() ? 0 : gap + InterleavedLength(supplement)));
    WriteInterleaved(out, main, pattern);
    if (supplement.isEmpty())
        return pattern;
    const std::array<int, 6> mainPositions = pattern.Positions;
    out.Put(' ', gap);
    WriteInterleaved(out, supplement, pattern);
    *out.At(mainLength + gap) = 'X';
    pattern.Positions = mainPositions;
    pattern.SetP(5, static_cast<int>(mainLength) + 29);
    return pattern;
}

// ---------------------------------------------------------------- MSI

char MsiCheckDigit(const QByteArray& data)
{
    return MsiCheck(data);
}

ModulePattern EncodeMsi(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    // Data of more than one character gets a check digit, and a second one
    // when the first makes fourteen.
    std::array<char, 2> checks{};
    int checkCount = 0;
    if (data.size() > 1) {
        checks[0] = MsiCheck(data);
        if (checks[0] == 0)
            return {};
        checkCount = 1;
        if (data.size() == 13) {
            std::array<char, 14> withCheck{};
            std::copy(data.begin(), data.end(), withCheck.begin());
            withCheck[13] = checks[0];
            checks[1] = MsiCheck(QByteArrayView(withCheck.data(), 14));
            checkCount = 2;
        }
    } else if (HexValue(data.at(0)) < 0) {
        return {};
    }

    // Every bit is five modules: a start bit 1, four bits per character and
    // the closing bits 00.
    const auto putBit = [](ModuleWriter& out, bool one) { out.Put(one ? "11100" : "10000", 5); };
    const auto putCharacter = [&putBit](ModuleWriter& out, char c) {
        const int value = HexValue(c);
        for (int bit = 3; bit >= 0; --bit)
            putBit(out, (value >> bit) & 1);
    };
    ModulePattern pattern;
    ModuleWriter out(pattern, 5 * (1 + 4 * (data.size() + checkCount) + 2));
    putBit(out, true);
    for (const char c : data)
        putCharacter(out, c);
    for (int i = 0; i < checkCount; ++i)
        putCharacter(out, checks.at(static_cast<std::size_t>(i)));
    putBit(out, false);
    putBit(out, false);
    pattern.SetP(1, pattern.Length() / 4);
    pattern.SetP(2, pattern.Length() - pattern.P(1));
    return pattern;
}

// ---------------------------------------------------------------- PostNet

ModulePattern EncodePostNet(const QByteArray& data)
{
    static constexpr std::array<const char*, 10> digitBits = {
        "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
    };
    if (data.isEmpty() || !AllDigits(data))
        return {};
    // A tall bar and a space per 1, a short bar and a space per 0: frame
    // bit, five bits per digit and the check digit, and the closing frame
    // bar without its space.
    ModulePattern pattern;
    ModuleWriter out(pattern, 2 + 10 * (data.size() + 1) + 1);
    const auto putDigit = [&out](int digit) {
        for (const char* bit = digitBits.at(static_cast<std::size_t>(digit)); *bit != '\0'; ++bit)
            out.Put(*bit == '1' ? "10" : "M0", 2);
    };
    out.Put("10", 2);
    int sum = 0;
    for (const char c : data) {
        putDigit(c - '0');
        sum = (sum + c - '0') % 10;
    }
    putDigit((10 - sum) % 10);
    out.Put('1');
    return pattern;
}

// ---------------------------------------------------------------- Code 11

char Code11CheckChar(const QByteArray& data, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto i = data.size(); i-- > 0;) {
        const int index = IndexIn(Code11Index, data.at(i));
        if (index < 0)
            return 0;
        sum = (sum + index * weight) % 11;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return Code11Set[sum];
}

ModulePattern EncodeCode11(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    // Check C weighs the data 1..10 from the right, check K weighs the data
    // and C 1..9 from the right; both are known after one pass.
    qsizetype length = 2 * Code11StartStop.length - 1;
    int c = 0;
    int k = 0;
    qsizetype fromRight = data.size() - 1;
    for (const char ch : data) {
        const int index = IndexIn(Code11Index, ch);
        if (index < 0)
            return {};
        length += Code11Glyphs[static_cast<std::size_t>(index)].length;
        c = (c + index * static_cast<int>(fromRight % 10 + 1)) % 11;
        k = (k + index * static_cast<int>((fromRight + 1) % 9 + 1)) % 11;
        --fromRight;
    }
    k = (k + c) % 11;
    length += Code11Glyphs[static_cast<std::size_t>(c)].length + Code11Glyphs[static_cast<std::size_t>(k)].length;

    ModulePattern pattern;
    ModuleWriter out(pattern, length);
    Put(out, Code11StartStop);
    pattern.SetP(1, out.Written() + 1);
    for (const char ch : data)
        Put(out, Code11Glyphs[static_cast<std::size_t>(IndexIn(Code11Index, ch))]);
    Put(out, Code11Glyphs[static_cast<std::size_t>(c)]);
    Put(out, Code11Glyphs[static_cast<std::size_t>(k)]);
    pattern.SetP(2, out.Written());
    PutWithoutGap(out, Code11StartStop);
    return pattern;
}

// ---------------------------------------------------------------- OPC, PZN

char OpcCheckDigit(const QByteArray& data)
{
    int sum = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (!IsDigit(data.at(i)))
            return 0;
        int value = data.at(i) - '0';
        if (i % 2 == 0) {  // odd position counted from 1
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum = (sum + value) % 10;
    }
    return static_cast<char>('0' + (10 - sum) % 10);
}

char PznCheckDigit(const QByteArray& data)
{
    if (data.size() < 6)
        return 0;
    int sum = 0;
    for (int i = 1; i <= 6; ++i) {
        const char c = data.at(i - 1);
        if (!IsDigit(c))
            return 0;
        sum += (c - '0') * (i + 1);
    }
    return static_cast<char>('0' + sum % 11);
}

ModulePattern EncodePzn(const QByteArray& data)
{
    // Code 39 of "-" and the data.
    return Code39Pattern([&data](auto&& visit) {
        visit(IndexIn(Code39Index, '-'));
        return SetCharacters(Code39Index, data, visit);
    });
}

// ---------------------------------------------------------------- Normalisation

namespace {

// A check digit of 0 means the data is not all digits; the character is
// left for the set check to refuse.
void PutCheckDigit(QByteArray& data, qsizetype index, char check)
{
    if (check != 0)
        data[index] = check;
}

}  // namespace

QByteArray NormalizeItf(QByteArray data)
{
    if (data.size() == 5 || data.size() == 13 || data.size() == 15)
        data.append(' ');
    if (data.size() == 6 || data.size() == 14 || data.size() == 16)
        PutCheckDigit(data, data.size() - 1, Modulo10Weight3(data.left(data.size() - 1)));
    return data;
}

QByteArray NormalizeUpcShipping(QByteArray data)
{
    if (data.size() == 13)
        data.append(' ');
    if (data.size() >= 14)
        PutCheckDigit(data, 13, Modulo10Weight3(data.left(13)));
    return data;
}

QByteArray NormalizeOpc(QByteArray data)
{
    if (data.size() == 9)
        data.append(' ');
    if (data.size() >= 10)
        PutCheckDigit(data, 9, OpcCheckDigit(data.left(9)));
    return data;
}

QByteArray NormalizePzn(QByteArray data)
{
    if (data.size() != 6 && data.size() != 7)
        return data;
    if (data.size() == 6)
        data.append(' ');
    PutCheckDigit(data, 6, PznCheckDigit(data.left(6)));
    return data;
}
