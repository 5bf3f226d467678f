#include "barcode/ean_upc_encoders.h"

#include <QByteArrayView>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Number set A (odd parity), seven modules per digit. Set C is its
// complement and set B set C read backwards, so only A is written out.
constexpr std::array<const char*, 10> kSetA{"0001101", "0011001", "0010011", "0111101", "0100011",
                                             "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr int kDigitWidth = 7;

// EAN 13: the first digit is not drawn; it is carried by the sets of digits
// 2 to 7.
constexpr std::array<const char*, 10> kEan13Parity{"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                   "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// UPC-E, number system 0: the check digit is carried by the sets of the six
// digits. Number system 1 uses the opposite set for every digit.
constexpr std::array<const char*, 10> kUpcEParity0{"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                   "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

// Five-digit add-on: the add-on checksum is carried by the sets.
constexpr std::array<const char*, 10> kAddOn5Parity{"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                                    "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
constexpr std::array<const char*, 4> kAddOn2Parity{"AA", "AB", "BA", "BB"};

// The modules of every digit in sets A, B and C, worked out once from set A.
using DigitModules = std::array<char, kDigitWidth>;
constexpr auto kDigitSets = [] {
    std::array<std::array<DigitModules, 10>, 3> sets{};
    for (std::size_t d = 0; d < 10; ++d) {
        for (std::size_t m = 0; m < kDigitWidth; ++m) {
            const char a = kSetA.at(d)[m];
            const char c = a == '0' ? '1' : '0';
            sets.at(0).at(d).at(m) = a;
            sets.at(2).at(d).at(m) = c;
            sets.at(1).at(d).at(kDigitWidth - 1 - m) = c;
        }
    }
    return sets;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return IsDigit(c) ? c - '0' : 0; }

bool AllDigits(QByteArrayView text, int count)
{
    if (text.size() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// `digit` is '0'..'9' and `set` 'A', 'B' or 'C'.
void PutDigit(ModuleWriter& out, char digit, char set)
{
    out.Put(kDigitSets[static_cast<std::size_t>(set - 'A')][static_cast<std::size_t>(digit - '0')].data(),
            kDigitWidth);
}

char WeightedCheck(QByteArrayView digits, int firstWeight, int secondWeight)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum = (sum + DigitValue(digits[i]) * (i % 2 == 0 ? firstWeight : secondWeight)) % 10;
    return static_cast<char>('0' + (10 - sum) % 10);
}

QByteArray WithoutHyphens(const QByteArray& data)
{
    QByteArray result = data;
    result.replace("-", "");
    return result;
}

// The add-on: seven blanks, the marker 'X', the add-on guard and 2 or 5
// digits (other lengths: no digits).
constexpr std::string_view kSupplementStart = "       X1011";

const char* SupplementParity(QByteArrayView digits)
{
    if (digits.size() == 2 && AllDigits(digits, 2))
        return kAddOn2Parity.at(static_cast<std::size_t>(((digits[0] - '0') * 10 + (digits[1] - '0')) % 4));
    if (digits.size() == 5 && AllDigits(digits, 5)) {
        const auto d = [&](int i) { return digits[i] - '0'; };
        const int sum = 3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3));
        return kAddOn5Parity.at(static_cast<std::size_t>(sum % 10));
    }
    return nullptr;
}

qsizetype SupplementLength(QByteArrayView digits)
{
    const qsizetype length = static_cast<qsizetype>(kSupplementStart.size());
    if (SupplementParity(digits) == nullptr)
        return length;
    return length + digits.size() * kDigitWidth + (digits.size() - 1) * 2;
}

// Digits separated by "01", each in the set its parity gives.
void WriteSupplement(ModuleWriter& out, QByteArrayView digits)
{
    out.Put(kSupplementStart);
    const char* parity = SupplementParity(digits);
    if (parity == nullptr)
        return;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0)
            out.Put("01", 2);
        PutDigit(out, digits[i], parity[i]);
    }
}

// The supplement digits of `data`: up to five from `from` (0-based) on.
QByteArrayView SupplementDigits(QByteArrayView data, qsizetype from)
{
    if (data.size() <= from)
        return {};
    return data.sliced(from, std::min<qsizetype>(5, data.size() - from));
}

// Leading room for the digit printed left of the symbol: eight blanks,
// and every set text position moves on by as many; unset ones stay 0 so the
// drawing still knows they are unused.
constexpr int kLeadingRoom = 8;

// After the main symbol: the supplement, with P5 on its marker, or
// `trailing` blanks; then every set position moves past the leading room.
void FinishMainSymbol(ModuleWriter& out, ModulePattern& pattern, int room, const QByteArrayView* supplement,
                      qsizetype trailing)
{
    if (supplement != nullptr) {
        pattern.SetP(5, out.Written() - room + 8);
        WriteSupplement(out, *supplement);
    } else {
        out.Put(' ', trailing);
    }
    for (int& position : pattern.Positions)
        if (position != 0)
            position += room;
}

char NumberSystemDigit(TTypBarCode typ) { return typ == bcUPCE1 ? '1' : '0'; }

// Short by one character: a blank that the next step replaces by the check
// digit; long enough: the check digit at `checkIndex` (0-based) recomputed.
QByteArray WithCheckDigit(QByteArray data, int checkIndex, char (*check)(const QByteArray&))
{
    if (data.size() == checkIndex)
        data.append(' ');
    if (data.size() > checkIndex)
        data[checkIndex] = check(data.left(checkIndex));
    return data;
}

char UpcECheck(const QByteArray& sevenDigits) { return EanCheckDigit8(ExpandUpcE(sevenDigits)); }

QByteArray NormalizeIsbnLike(QByteArray data, bool setAsidePrefix)
{
    QByteArray prefix;
    if (setAsidePrefix) {
        if (data.startsWith("978-"))
            prefix = "978-";
        else if (data.startsWith("978"))
            prefix = "978";
        data.remove(0, prefix.size());
    }
    if (data.size() == 11)
        data.append("- ");
    return prefix + WithCheckDigit(data, 12, IsbnCheckDigit);
}

QByteArray NormalizeIssn(const QByteArray& data)
{
    const int n = static_cast<int>(data.size());
    if (n <= 7)
        return data;
    const int p = static_cast<int>(data.indexOf(' ')) + 1;
    if (n >= 5 && data.at(4) == '-') {
        if (n == 8)
            return data + IssnCheckDigit(data) + "00";
        if (n == 9)
            return data + "00";
        if (n > 10 && p == 9)
            return data.left(8) + IssnCheckDigit(data.left(8)) + "00 " + data.mid(9);
        if (n > 10 && p == 10)
            return data.left(9) + "00 " + data.mid(10);
        return data;
    }
    if (n == 8)
        return data + "00";
    if (n > 9 && p == 8)
        return data.left(7) + IssnCheckDigit(data.left(7)) + "00 " + data.mid(8);
    if (n > 9 && p == 9)
        return data.left(8) + "00 " + data.mid(9);
    return data;
}

// The EAN 13 digits of ISBN, ISSN, ISMN and JAN13 data, on the stack for
// data of normal length: the prefix the kind implies, the digits without
// hyphens (ISSN without its own check character, a blank before the
// supplement) and the EAN check digit at the thirteenth place.
using Ean13Digits = QVarLengthArray<char, 32>;

Ean13Digits AsEan13(QByteArrayView data, TTypBarCode typ)
{
    qsizetype count = 0;
    for (const char c : data)
        count += c != '-' ? 1 : 0;
    Ean13Digits result;
    if ((typ == bcISBN && !data.startsWith("978")) || typ == bcISSN)
        result.append(typ == bcISBN ? "978" : "977", 3);
    else if (typ == bcISMN)
        result.append("979", 3);
    qsizetype index = 0;
    for (const char c : data) {
        if (c == '-')
            continue;
        // GS1 draws an ISSN as 977, the seven digits, the two issue digits
        // and the EAN check digit: the ISSN check character (maybe 'X')
        // never enters the symbol.
        const bool issnCheck = typ == bcISSN && count >= 8 && index == 7;
        ++index;
        if (!issnCheck)
            result.append(c);
    }
    if (typ == bcISSN && result.size() >= 12)
        result.insert(result.begin() + 12, ' ');
    if (result.size() == 12)
        result.append(' ');
    if (result.size() > 12)
        result[12] = WeightedCheck(QByteArrayView(result.data(), 12), 1, 3);
    return result;
}

}  // namespace

char EanCheckDigit13(const QByteArray& digits) { return WeightedCheck(digits, 1, 3); }

char EanCheckDigit8(const QByteArray& digits) { return WeightedCheck(digits, 3, 1); }

char IsbnCheckDigit(const QByteArray& data)
{
    const QByteArray digits = WithoutHyphens(data);
    int sum = 0;
    for (int j = 1; j <= 9 && j <= digits.size(); ++j)
        sum += DigitValue(digits.at(j - 1)) * j;
    const int remainder = sum % 11;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

char IssnCheckDigit(const QByteArray& data)
{
    const QByteArray digits = WithoutHyphens(data);
    int sum = 0;
    for (int j = 1; j <= 7 && j <= digits.size(); ++j) {
        if (!IsDigit(digits.at(j - 1)))
            break;
        sum += (digits.at(j - 1) - '0') * (9 - j);
    }
    const int remainder = sum % 11;
    if (remainder == 0)
        return '0';
    const int check = 11 - remainder;
    return check == 10 ? 'X' : static_cast<char>('0' + check);
}

QByteArray ExpandUpcE(const QByteArray& data)
{
    if (data.size() < 7)
        return {};
    const QByteArray d = data.mid(1, 6);
    QByteArray body;
    switch (d.at(5)) {
    case '0':
    case '1':
    case '2':
        body = d.left(2) + d.at(5) + "0000" + d.mid(2, 3);
        break;
    case '3':
        body = d.left(3) + "00000" + d.mid(3, 2);
        break;
    case '4':
        body = d.left(4) + "00000" + d.at(4);
        break;
    default:
        body = d.left(5) + "0000" + d.at(5);
        break;
    }
    return data.at(0) + body;
}

QByteArray NormalizeEanUpcData(const QByteArray& data, TTypBarCode typ)
{
    switch (typ) {
    case bcEan8:
        return WithCheckDigit(data, 7, EanCheckDigit8);
    case bcJAN8:
        return WithCheckDigit("49" + data.mid(2), 7, EanCheckDigit8);
    case bcEan13:
        return WithCheckDigit(data, 12, EanCheckDigit13);
    case bcJAN13:
        return WithCheckDigit("49" + data.mid(2), 12, EanCheckDigit13);
    case bcUPCA:
        return WithCheckDigit(data, 11, EanCheckDigit8);
    case bcUPCE0:
    case bcUPCE1: {
        QByteArray result = data;
        if (result.size() == 6)
            result.prepend(NumberSystemDigit(typ));
        // The parities say which number system the symbol has; the digit
        // and the check digit must agree with what a scanner reads.
        if (result.size() >= 7)
            result[0] = NumberSystemDigit(typ);
        return WithCheckDigit(result, 7, UpcECheck);
    }
    case bcISBN:
        return NormalizeIsbnLike(data, true);
    case bcISMN:
        return NormalizeIsbnLike(data, false);
    case bcISSN:
        return NormalizeIssn(data);
    default:
        return data;
    }
}

QByteArray ToEan13(const QByteArray& data, TTypBarCode typ)
{
    const Ean13Digits digits = AsEan13(data, typ);
    return {digits.data(), digits.size()};
}

ModulePattern EncodeSupplement(const QByteArray& digits, int offset)
{
    ModulePattern pattern;
    ModuleWriter out(pattern, SupplementLength(digits));
    WriteSupplement(out, digits);
    pattern.SetP(5, offset + 8);
    return pattern;
}

ModulePattern EncodeEan8(const QByteArray& data)
{
    if (!AllDigits(data, 8))
        return {};
    const bool supplement = data.size() > 8;
    const QByteArrayView supplementDigits = SupplementDigits(data, 9);
    ModulePattern pattern;
    ModuleWriter out(pattern, 67 + (supplement ? SupplementLength(supplementDigits) : 0));
    out.Put("202");
    pattern.SetP(1, 4);
    for (int i = 0; i < 4; ++i)
        PutDigit(out, data[i], 'A');
    pattern.SetP(2, out.Written() - 1);
    out.Put("02020");
    pattern.SetP(3, out.Written() + 1);
    for (int i = 4; i < 8; ++i)
        PutDigit(out, data[i], 'C');
    pattern.SetP(4, out.Written() - 1);
    out.Put("202");
    FinishMainSymbol(out, pattern, 0, supplement ? &supplementDigits : nullptr, 0);
    return pattern;
}

namespace {

ModulePattern Ean13Pattern(QByteArrayView data, bool showLabels)
{
    if (!AllDigits(data, 13))
        return {};
    const char* parity = kEan13Parity.at(static_cast<std::size_t>(data[0] - '0'));
    const bool supplement = data.size() > 13;
    const QByteArrayView supplementDigits = SupplementDigits(data, 14);
    const int room = showLabels ? kLeadingRoom : 0;
    ModulePattern pattern;
    ModuleWriter out(pattern, room + 95 + (supplement ? SupplementLength(supplementDigits) : 0));
    out.Put(' ', room);
    out.Put("202");
    pattern.SetP(1, 4);
    for (int i = 1; i < 7; ++i)
        PutDigit(out, data[i], parity[i - 1]);
    pattern.SetP(2, out.Written() - room - 1);
    out.Put("02020");
    pattern.SetP(3, out.Written() - room + 1);
    for (int i = 7; i < 13; ++i)
        PutDigit(out, data[i], 'C');
    pattern.SetP(4, out.Written() - room - 1);
    out.Put("202");
    FinishMainSymbol(out, pattern, room, supplement ? &supplementDigits : nullptr, 0);
    return pattern;
}

}  // namespace

ModulePattern EncodeEan13(const QByteArray& data, bool showLabels)
{
    return Ean13Pattern(data, showLabels);
}

ModulePattern EncodeUpcA(const QByteArray& data, bool showLabels)
{
    if (!AllDigits(data, 12))
        return {};
    const bool supplement = data.size() > 12;
    const QByteArrayView supplementDigits = SupplementDigits(data, 13);
    const int room = showLabels ? kLeadingRoom : 0;
    // Without a supplement, room for the last digit printed right of the
    // symbol.
    constexpr int trailingRoom = 9;
    const qsizetype after = supplement ? SupplementLength(supplementDigits) : showLabels ? trailingRoom : 0;
    ModulePattern pattern;
    ModuleWriter out(pattern, room + 95 + after);
    out.Put(' ', room);
    out.Put("202");
    // The first digit is printed outside the left guard.
    pattern.SetP(1, 11);
    for (int i = 0; i < 6; ++i)
        PutDigit(out, data[i], 'A');
    pattern.SetP(2, out.Written() - room - 1);
    out.Put("02020");
    pattern.SetP(3, out.Written() - room + 1);
    for (int i = 6; i < 12; ++i)
        PutDigit(out, data[i], 'C');
    pattern.SetP(4, out.Written() - room - 8);
    out.Put("202");
    pattern.SetP(6, out.Written() - room + 1);
    // The bars of the first and the last digit are drawn as long as the
    // guards: modules 4-11 and 86-93 of the 95, 1-based.
    for (const int first : {3, 85}) {
        for (int i = first; i < first + 8; ++i) {
            char* module = out.At(room + i);
            if (*module == '1')
                *module = '2';
        }
    }
    FinishMainSymbol(out, pattern, room, supplement ? &supplementDigits : nullptr, after);
    return pattern;
}

ModulePattern EncodeUpcE(const QByteArray& data, TTypBarCode typ, bool showLabels)
{
    if (!AllDigits(data, 8))
        return {};
    const char* parity = kUpcEParity0.at(static_cast<std::size_t>(data[7] - '0'));
    const bool flipped = typ == bcUPCE1;
    const bool supplement = data.size() > 8;
    const QByteArrayView supplementDigits = SupplementDigits(data, 9);
    const int room = showLabels ? kLeadingRoom : 0;
    // Without a supplement, room for the check digit printed right of the
    // symbol.
    constexpr int trailingRoom = 5;
    const qsizetype after = supplement ? SupplementLength(supplementDigits) : showLabels ? trailingRoom : 0;
    ModulePattern pattern;
    ModuleWriter out(pattern, room + 51 + after);
    out.Put(' ', room);
    out.Put("202");
    pattern.SetP(1, 4);
    for (int i = 1; i < 7; ++i) {
        const char set = parity[i - 1];
        PutDigit(out, data[i], flipped ? (set == 'A' ? 'B' : 'A') : set);
    }
    pattern.SetP(2, out.Written() - room - 1);
    out.Put("020202");
    pattern.SetP(6, out.Written() - room + 1);
    FinishMainSymbol(out, pattern, room, supplement ? &supplementDigits : nullptr, after);
    return pattern;
}

ModulePattern EncodeEanUpc(TTypBarCode typ, const QByteArray& data, bool showLabels)
{
    switch (typ) {
    case bcEan8:
    case bcJAN8:
        return EncodeEan8(data);
    case bcEan13:
        return EncodeEan13(data, showLabels);
    case bcISBN:
    case bcISSN:
    case bcISMN:
    case bcJAN13: {
        const Ean13Digits digits = AsEan13(data, typ);
        return Ean13Pattern(QByteArrayView(digits.data(), digits.size()), showLabels);
    }
    case bcUPCA:
        return EncodeUpcA(data, showLabels);
    case bcUPCE0:
    case bcUPCE1:
        return EncodeUpcE(data, typ, showLabels);
    default:
        return {};
    }
}
