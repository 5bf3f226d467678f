#include "barcode/ean_upc_encoders.h"

#include <algorithm>
#include <array>

namespace {

// Number set A (odd parity) of ISO/IEC 15420, seven modules per digit. Set C
// is its complement and set B set C read backwards, so only A is written out.
constexpr std::array<const char*, 10> kSetA{"0001101", "0011001", "0010011", "0111101", "0100011",
                                             "0110001", "0101111", "0111011", "0110111", "0001011"};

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return IsDigit(c) ? c - '0' : 0; }

bool AllDigits(const QByteArray& text, int count)
{
    if (text.size() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!IsDigit(text.at(i)))
            return false;
    return true;
}

void AppendDigit(QByteArray& modules, char digit, char set)
{
    const QByteArray a(kSetA.at(static_cast<std::size_t>(digit - '0')));
    if (set == 'A') {
        modules += a;
        return;
    }
    QByteArray c = a;
    for (char& m : c)
        m = m == '0' ? '1' : '0';
    if (set == 'B')
        std::reverse(c.begin(), c.end());
    modules += c;
}

char WeightedCheck(const QByteArray& digits, int firstWeight, int secondWeight)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += DigitValue(digits.at(i)) * (i % 2 == 0 ? firstWeight : secondWeight);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

QByteArray WithoutHyphens(const QByteArray& data)
{
    QByteArray result = data;
    result.replace("-", "");
    return result;
}

void AppendSupplement(ModulePattern& pattern, const QByteArray& digits)
{
    const ModulePattern supplement = EncodeSupplement(digits, pattern.Length());
    pattern.Modules += supplement.Modules;
    pattern.SetP(5, supplement.P(5));
}

// Room for the leading digit printed left of the symbol; unset positions
// stay 0 so the drawing still knows they are unused.
void MakeRoomForLeadingDigit(ModulePattern& pattern)
{
    pattern.Modules.prepend(QByteArray(8, ' '));
    for (int& position : pattern.Positions)
        if (position != 0)
            position += 8;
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
    const QByteArray digits = WithoutHyphens(data);
    QByteArray result;
    switch (typ) {
    case bcISBN:
        result = data.startsWith("978") ? digits : "978" + digits;
        break;
    case bcISMN:
        result = "979" + digits;
        break;
    case bcISSN:
        // GS1 draws an ISSN as 977, the seven digits, the two issue digits
        // and the EAN check digit: the ISSN check character (maybe 'X')
        // never enters the symbol.
        result = "977" + (digits.size() >= 8 ? digits.left(7) + digits.mid(8) : digits);
        if (result.size() >= 12)
            result.insert(12, ' ');
        break;
    default:
        result = digits;
        break;
    }
    return WithCheckDigit(result, 12, EanCheckDigit13);
}

ModulePattern EncodeSupplement(const QByteArray& digits, int offset)
{
    ModulePattern pattern;
    pattern.Modules = QByteArray(7, ' ') + "X1011";
    pattern.SetP(5, offset + 8);
    const char* parity = nullptr;
    if (digits.size() == 2 && AllDigits(digits, 2)) {
        parity = kAddOn2Parity.at(static_cast<std::size_t>(digits.toInt() % 4));
    } else if (digits.size() == 5 && AllDigits(digits, 5)) {
        const auto d = [&](int i) { return digits.at(i) - '0'; };
        const int sum = 3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3));
        parity = kAddOn5Parity.at(static_cast<std::size_t>(sum % 10));
    }
    if (parity == nullptr)
        return pattern;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0)
            pattern.Modules += "01";
        AppendDigit(pattern.Modules, digits.at(i), parity[i]);
    }
    return pattern;
}

ModulePattern EncodeEan8(const QByteArray& data)
{
    if (!AllDigits(data, 8))
        return {};
    ModulePattern pattern;
    pattern.Modules = "202";
    pattern.SetP(1, 4);
    for (int i = 0; i < 4; ++i)
        AppendDigit(pattern.Modules, data.at(i), 'A');
    pattern.SetP(2, pattern.Length() - 1);
    pattern.Modules += "02020";
    pattern.SetP(3, pattern.Length() + 1);
    for (int i = 4; i < 8; ++i)
        AppendDigit(pattern.Modules, data.at(i), 'C');
    pattern.SetP(4, pattern.Length() - 1);
    pattern.Modules += "202";
    if (data.size() > 8)
        AppendSupplement(pattern, data.mid(9, 5));
    return pattern;
}

ModulePattern EncodeEan13(const QByteArray& data, bool showLabels)
{
    if (!AllDigits(data, 13))
        return {};
    const char* parity = kEan13Parity.at(static_cast<std::size_t>(data.at(0) - '0'));
    ModulePattern pattern;
    pattern.Modules = "202";
    pattern.SetP(1, 4);
    for (int i = 1; i < 7; ++i)
        AppendDigit(pattern.Modules, data.at(i), parity[i - 1]);
    pattern.SetP(2, pattern.Length() - 1);
    pattern.Modules += "02020";
    pattern.SetP(3, pattern.Length() + 1);
    for (int i = 7; i < 13; ++i)
        AppendDigit(pattern.Modules, data.at(i), 'C');
    pattern.SetP(4, pattern.Length() - 1);
    pattern.Modules += "202";
    if (data.size() > 13)
        AppendSupplement(pattern, data.mid(14, 5));
    if (showLabels)
        MakeRoomForLeadingDigit(pattern);
    return pattern;
}

ModulePattern EncodeUpcA(const QByteArray& data, bool showLabels)
{
    if (!AllDigits(data, 12))
        return {};
    ModulePattern pattern;
    pattern.Modules = "202";
    // The first digit is printed outside the left guard.
    pattern.SetP(1, 11);
    for (int i = 0; i < 6; ++i)
        AppendDigit(pattern.Modules, data.at(i), 'A');
    pattern.SetP(2, pattern.Length() - 1);
    pattern.Modules += "02020";
    pattern.SetP(3, pattern.Length() + 1);
    for (int i = 6; i < 12; ++i)
        AppendDigit(pattern.Modules, data.at(i), 'C');
    pattern.SetP(4, pattern.Length() - 8);
    pattern.Modules += "202";
    pattern.SetP(6, pattern.Length() + 1);
    // The bars of the first and the last digit are drawn as long as the
    // guards: modules 4-11 and (length - 9)..(length - 2), 1-based.
    const int length = pattern.Length();
    for (int i = 3; i <= 10; ++i)
        if (pattern.Modules[i] == '1')
            pattern.Modules[i] = '2';
    for (int i = length - 10; i <= length - 3; ++i)
        if (pattern.Modules[i] == '1')
            pattern.Modules[i] = '2';
    if (data.size() > 12)
        AppendSupplement(pattern, data.mid(13, 5));
    else if (showLabels)
        pattern.Modules += QByteArray(9, ' ');
    if (showLabels)
        MakeRoomForLeadingDigit(pattern);
    return pattern;
}

ModulePattern EncodeUpcE(const QByteArray& data, TTypBarCode typ, bool showLabels)
{
    if (!AllDigits(data, 8))
        return {};
    QByteArray parity(kUpcEParity0.at(static_cast<std::size_t>(data.at(7) - '0')));
    if (typ == bcUPCE1)
        for (char& set : parity)
            set = set == 'A' ? 'B' : 'A';
    ModulePattern pattern;
    pattern.Modules = "202";
    pattern.SetP(1, 4);
    for (int i = 1; i < 7; ++i)
        AppendDigit(pattern.Modules, data.at(i), parity.at(i - 1));
    pattern.SetP(2, pattern.Length() - 1);
    pattern.Modules += "020202";
    pattern.SetP(6, pattern.Length() + 1);
    if (data.size() > 8)
        AppendSupplement(pattern, data.mid(9, 5));
    else if (showLabels)
        pattern.Modules += QByteArray(5, ' ');
    if (showLabels)
        MakeRoomForLeadingDigit(pattern);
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
    case bcJAN13:
        return EncodeEan13(ToEan13(data, typ), showLabels);
    case bcUPCA:
        return EncodeUpcA(data, showLabels);
    case bcUPCE0:
    case bcUPCE1:
        return EncodeUpcE(data, typ, showLabels);
    default:
        return {};
    }
}
