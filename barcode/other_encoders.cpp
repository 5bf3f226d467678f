#include "barcode/other_encoders.h"

#include <array>
#include <cstring>

namespace {

// Elements alternate bar, space, bar ... starting with a bar; in Code 39,
// Codabar, Code 11 and the 2 of 5 digit widths '1' marks a wide element
// (two modules) and '0' a narrow one (one module).
QByteArray WideNarrowModules(const char* wideFlags)
{
    QByteArray modules;
    for (int i = 0; wideFlags[i] != '\0'; ++i) {
        const char module = i % 2 == 0 ? '1' : '0';
        modules.append(wideFlags[i] == '1' ? 2 : 1, module);
    }
    return modules;
}

// Start and stop characters are drawn as guard bars so the renderer can
// make them longer.
QByteArray Guarded(QByteArray modules)
{
    modules.replace('1', '2');
    return modules;
}

// Starts a pattern with its start characters and sets P1 after them.
ModulePattern StartPattern(const QByteArray& start)
{
    ModulePattern pattern;
    pattern.Modules = start;
    pattern.SetP(1, pattern.Length() + 1);
    return pattern;
}

// Sets P2 on the last data module and appends the stop characters.
void FinishPattern(ModulePattern& pattern, const QByteArray& stop)
{
    pattern.SetP(2, pattern.Length());
    pattern.Modules.append(stop);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(const QByteArray& data)
{
    for (const char c : data)
        if (!IsDigit(c))
            return false;
    return true;
}

// ---------------------------------------------------------------- Codabar

constexpr char CodabarSet[] = "0123456789-$:/.+ABCD";
constexpr std::array<const char*, 20> CodabarWidths = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100", "0110000", "1001000",
    "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010", "0101001", "0001011", "0001110",
};

int CodabarIndex(char c)
{
    const char* found = c == '\0' ? nullptr : std::strchr(CodabarSet, c);
    return found ? static_cast<int>(found - CodabarSet) : -1;
}

bool IsCodabarStartStop(char c)
{
    return CodabarIndex(c) >= 16;
}

// A character's bars without the inter-character gap.
QByteArray CodabarBars(int index)
{
    return WideNarrowModules(CodabarWidths.at(static_cast<std::size_t>(index)));
}

// ---------------------------------------------------------------- Code 39

constexpr char Code39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::array<const char*, 43> Code39Widths = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010",
};
constexpr char Code39StartStopWidths[] = "010010100";

// Full-ASCII sequence of a byte 0-127 with the four shift characters given
// (Code 39 "$%/+", Code 93 its four shift symbols). Characters that are
// themselves in the basic set are written directly by the caller.
QByteArray FullAsciiSequence(unsigned char c, char dollar, char percent, char slash, char plus)
{
    const auto pair = [](char shift, int letter) { return QByteArray(1, shift) + QByteArray(1, static_cast<char>(letter)); };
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
    return QByteArray(1, static_cast<char>(c));
}

// ---------------------------------------------------------------- Code 93

// The last four carry the shift symbols ($), (%), (/) and (+).
constexpr char Code93Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%&\"()";
constexpr std::array<const char*, 47> Code93Modules = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000",
    "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010",
    "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110",
    "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010",
    "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010",
    "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010",
};

int SetIndex(const char* set, char c)
{
    const char* found = c == '\0' ? nullptr : std::strchr(set, c);
    return found ? static_cast<int>(found - set) : -1;
}

ModulePattern Code93Pattern(QByteArray symbols)
{
    for (const char c : symbols)
        if (SetIndex(Code93Set, c) < 0)
            return {};
    // Both check characters are mandatory in Code 93; K covers C.
    symbols.append(Code93CheckChar(symbols, 20));
    symbols.append(Code93CheckChar(symbols, 15));
    ModulePattern pattern = StartPattern("202022220");
    for (const char c : symbols)
        pattern.Modules.append(Code93Modules.at(static_cast<std::size_t>(SetIndex(Code93Set, c))));
    FinishPattern(pattern, "2020222202");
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

QByteArray Code128Modules(int value)
{
    const char* widths = Code128Widths.at(static_cast<std::size_t>(value));
    QByteArray modules;
    for (int i = 0; widths[i] != '\0'; ++i)
        modules.append(widths[i] - '0', i % 2 == 0 ? '1' : '0');
    return modules;
}

// The value a data byte stands for: printable characters by their place,
// then the code-page bytes the program uses for the function characters.
int Code128Value(unsigned char c)
{
    if (c >= 32 && c <= 126)
        return c - 32;
    constexpr std::array<unsigned char, 8> functionBytes = {154, 232, 157, 158, 253, 225, 237, 233};
    for (std::size_t i = 0; i < functionBytes.size(); ++i)
        if (functionBytes[i] == c)
            return 95 + static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- 2 of 5

struct TwoOfFiveTable {
    std::array<const char*, 10> digits;
    const char* start;
    const char* stop;
};

constexpr std::array<const char*, 10> DatalogicDigits = {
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

// Weights 3 and 1 from the right, as the GTIN family (ITF, UPC-Shipping).
char Modulo10Weight3(const QByteArray& digits)
{
    int sum = 0;
    int weight = 3;
    for (auto i = digits.size(); i-- > 0;) {
        if (!IsDigit(digits.at(i)))
            return 0;
        sum += (digits.at(i) - '0') * weight;
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// ---------------------------------------------------------------- Code 11

constexpr char Code11Set[] = "0123456789-";
constexpr std::array<const char*, 11> Code11Widths = {
    "00001", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "10000", "00100",
};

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

}  // namespace

// ---------------------------------------------------------------- Codabar

char CodabarCheckChar(const QByteArray& data)
{
    int sum = 0;
    for (const char c : data) {
        const int index = CodabarIndex(c);
        if (index < 0)
            return 0;
        sum += index;
    }
    return CodabarSet[(16 - sum % 16) % 16];
}

ModulePattern EncodeCodabar(const QByteArray& data, bool autoCheckDigit)
{
    // Exactly one start and one stop: the data's own where it has them.
    const bool ownStart = !data.isEmpty() && IsCodabarStartStop(data.front());
    const bool ownStop = data.size() >= 2 && IsCodabarStartStop(data.back());
    const char start = ownStart ? data.front() : 'A';
    const char stop = ownStop ? data.back() : 'A';
    QByteArray body = data.mid(ownStart ? 1 : 0);
    if (ownStop)
        body.chop(1);
    for (const char c : body) {
        const int index = CodabarIndex(c);
        if (index < 0 || index >= 16)
            return {};
    }
    if (autoCheckDigit)
        body.append(CodabarCheckChar(start + body + stop));

    ModulePattern pattern = StartPattern(Guarded(CodabarBars(CodabarIndex(start)) + '0'));
    for (const char c : body)
        pattern.Modules.append(CodabarBars(CodabarIndex(c)) + '0');
    FinishPattern(pattern, Guarded(CodabarBars(CodabarIndex(stop))));
    return pattern;
}

ModulePattern EncodeAbcCodabar(const QByteArray& data)
{
    ModulePattern pattern;
    for (const char c : data) {
        if (c == ' ') {
            pattern.Modules.append(12, '0');
            continue;
        }
        const int index = CodabarIndex(c);
        if (index < 0)
            return {};
        pattern.Modules.append(CodabarBars(index) + '0');
    }
    if (pattern.Modules.isEmpty())
        return {};
    pattern.SetP(1, 1);
    pattern.SetP(2, pattern.Length() - 1);
    return pattern;
}

// ---------------------------------------------------------------- Code 39

ModulePattern EncodeCode39(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    const QByteArray startStop = WideNarrowModules(Code39StartStopWidths);
    ModulePattern pattern = StartPattern(Guarded(startStop + '0'));
    for (const char c : data) {
        const int index = SetIndex(Code39Set, c);
        if (index < 0)
            return {};
        pattern.Modules.append(WideNarrowModules(Code39Widths.at(static_cast<std::size_t>(index))) + '0');
    }
    FinishPattern(pattern, Guarded(startStop));
    return pattern;
}

ModulePattern EncodeCode39Full(const QByteArray& data)
{
    QByteArray translated;
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127)
            return {};
        // '$', '%', '/' and '+' are the shift characters, so they are
        // themselves written as sequences.
        translated.append(FullAsciiSequence(byte, '$', '%', '/', '+'));
    }
    return EncodeCode39(translated);
}

// ---------------------------------------------------------------- Code 93

char Code93CheckChar(const QByteArray& symbols, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto i = symbols.size(); i-- > 0;) {
        const int index = SetIndex(Code93Set, symbols.at(i));
        if (index < 0)
            return 0;
        sum += index * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return Code93Set[sum % 47];
}

ModulePattern EncodeCode93(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    return Code93Pattern(data);
}

ModulePattern EncodeCode93Full(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QByteArray symbols;
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127)
            return {};
        // Code 93 has separate shift symbols, so "$%/+" stay single
        // characters of the basic set.
        if (c == '$' || c == '%' || c == '/' || c == '+')
            symbols.append(c);
        else
            symbols.append(FullAsciiSequence(byte, '&', '"', '(', ')'));
    }
    return Code93Pattern(symbols);
}

// ---------------------------------------------------------------- Code 128

int Code128CheckValue(int startValue, const QList<int>& values)
{
    int sum = startValue;
    for (qsizetype i = 0; i < values.size(); ++i)
        sum += static_cast<int>(i + 1) * values.at(i);
    return sum % 103;
}

ModulePattern EncodeCode128(const QByteArray& data, TTypBarCode symbology)
{
    if (data.isEmpty())
        return {};
    int start = Code128StartB;
    QList<int> values;
    if (symbology == bcEan128) {
        // Start A with FNC1 marks the GS1 form. Set A has no lower-case
        // letters and no "`{|}~", so the first of them switches to set B,
        // where every printable character keeps its value.
        start = Code128StartA;
        values.append(Code128Fnc1);
        bool inSetB = false;
        for (const char c : data) {
            const int value = Code128Value(static_cast<unsigned char>(c));
            if (value < 0)
                return {};
            if (!inSetB && value >= 64 && value <= 94) {
                values.append(Code128CodeB);
                inSetB = true;
            }
            values.append(value);
        }
    } else if (data.size() % 2 == 0 && AllDigits(data)) {
        start = Code128StartC;
        for (qsizetype i = 0; i < data.size(); i += 2)
            values.append((data.at(i) - '0') * 10 + (data.at(i + 1) - '0'));
    } else {
        for (const char c : data) {
            const int value = Code128Value(static_cast<unsigned char>(c));
            if (value < 0)
                return {};
            values.append(value);
        }
    }
    values.append(Code128CheckValue(start, values));

    ModulePattern pattern = StartPattern(Guarded(Code128Modules(start)));
    for (const int value : values)
        pattern.Modules.append(Code128Modules(value));
    FinishPattern(pattern, "2200022202022");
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
    ModulePattern pattern = StartPattern(table->start);
    for (const char c : data)
        pattern.Modules.append(table->digits.at(static_cast<std::size_t>(c - '0')));
    FinishPattern(pattern, table->stop);
    return pattern;
}

ModulePattern EncodeInterleaved(const QByteArray& data)
{
    if (data.size() < 2 || !AllDigits(data.left(data.size() / 2 * 2)))
        return {};
    ModulePattern pattern = StartPattern(QByteArray(10, ' ') + "1010");
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char* bars = TwoOfFiveWidths.at(static_cast<std::size_t>(data.at(i) - '0'));
        const char* spaces = TwoOfFiveWidths.at(static_cast<std::size_t>(data.at(i + 1) - '0'));
        for (int e = 0; e < 5; ++e) {
            pattern.Modules.append(bars[e] == '1' ? "11" : "1");
            pattern.Modules.append(spaces[e] == '1' ? "00" : "0");
        }
    }
    FinishPattern(pattern, "1101" + QByteArray(10, ' '));
    return pattern;
}

ModulePattern EncodeUpcShipping(const QByteArray& data)
{
    ModulePattern pattern = EncodeInterleaved(data.left(14));
    const QByteArray supplementDigits = data.mid(15, 6).trimmed();
    if (pattern.Modules.isEmpty() || supplementDigits.isEmpty())
        return pattern;
    ModulePattern supplement = EncodeInterleaved(supplementDigits);
    if (supplement.Modules.isEmpty())
        return {};
    supplement.Modules[0] = 'X';
    pattern.SetP(5, pattern.Length() + 29);
    pattern.Modules.append(QByteArray(9, ' ') + supplement.Modules);
    return pattern;
}

// ---------------------------------------------------------------- MSI

char MsiCheckDigit(const QByteArray& data)
{
    int sum = 0;
    bool doubled = true;  // the rightmost character is doubled
    for (auto i = data.size(); i-- > 0;) {
        const int value = HexValue(data.at(i));
        if (value < 0)
            return 0;
        sum += DigitSum(doubled ? 2 * value : value);
        doubled = !doubled;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

ModulePattern EncodeMsi(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QByteArray text = data;
    if (text.size() > 1) {
        const char check = MsiCheckDigit(text);
        if (check == 0)
            return {};
        text.append(check);
        if (text.size() == 14)
            text.append(MsiCheckDigit(text));
    }
    QByteArray bits = "1";
    for (const char c : text) {
        const int value = HexValue(c);
        if (value < 0)
            return {};
        for (int bit = 3; bit >= 0; --bit)
            bits.append((value >> bit) & 1 ? '1' : '0');
    }
    bits.append("00");
    ModulePattern pattern;
    for (const char bit : bits)
        pattern.Modules.append(bit == '1' ? "11100" : "10000");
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
    QByteArray bits = "1";
    int sum = 0;
    for (const char c : data) {
        bits.append(digitBits.at(static_cast<std::size_t>(c - '0')));
        sum += c - '0';
    }
    bits.append(digitBits.at(static_cast<std::size_t>((10 - sum % 10) % 10)));
    bits.append('1');
    ModulePattern pattern;
    for (const char bit : bits)
        pattern.Modules.append(bit == '1' ? "10" : "M0");
    pattern.Modules.chop(1);
    return pattern;
}

// ---------------------------------------------------------------- Code 11

char Code11CheckChar(const QByteArray& data, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto i = data.size(); i-- > 0;) {
        const int index = SetIndex(Code11Set, data.at(i));
        if (index < 0)
            return 0;
        sum += index * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return Code11Set[sum % 11];
}

ModulePattern EncodeCode11(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QByteArray text = data;
    const char c = Code11CheckChar(text, 10);
    if (c == 0)
        return {};
    text.append(c);
    text.append(Code11CheckChar(text, 9));
    const QByteArray startStop = WideNarrowModules("00110");
    ModulePattern pattern = StartPattern(Guarded(startStop + '0'));
    for (const char ch : text)
        pattern.Modules.append(
            WideNarrowModules(Code11Widths.at(static_cast<std::size_t>(SetIndex(Code11Set, ch)))) + '0');
    FinishPattern(pattern, Guarded(startStop));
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
        sum += value;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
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
    return EncodeCode39("-" + data);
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
