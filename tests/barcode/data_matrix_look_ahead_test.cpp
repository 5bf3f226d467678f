// The automatic encodation's look-ahead against the plain scan it replaces,
// which restarts from every position. The encoder asks the look-ahead
// nothing else, so the same decision for every position and every current
// mode means the same codewords for every input.
//
// The scan once summed its weights (0.66, 1.33, ...) as floating-point
// numbers; where two counts are equal in exact arithmetic, the order of the
// additions then decided which one was smaller. The reference below counts
// in exact hundredths, and the floating-point scan is kept beside it to show
// that it differs only where the exact counts tie.

#include "barcode/data_matrix_look_ahead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using Mode = DataMatrixMode;
using Chars = std::vector<DataMatrixChar>;

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int C40Weight(int code, bool text)
{
    return DataMatrixC40Count(code, text) == 1 ? 66 : code < 128 ? 133 : 266;
}

int RoundHalfEven(int count)
{
    const int whole = count / 100;
    const int rest = count % 100;
    return (rest > 50 || (rest == 50 && whole % 2 != 0)) ? (whole + 1) * 100 : whole * 100;
}

// The slow reference: the scan from `pos` in exact hundredths. `tie` is set
// when a comparison the C40 or Text count takes part in met equal sides, or
// either ended on a half: there floating-point sums may fall either way.
Mode ScanLookAhead(const Chars& chars, size_t pos, Mode current, bool& tie)
{
    const int start = current == Mode::Ascii ? 0 : 100;
    int count[4] = {start, start + 100, start + 100, start + 125};
    count[static_cast<int>(current)] = 0;
    int& a = count[static_cast<int>(Mode::Ascii)];
    int& c = count[static_cast<int>(Mode::C40)];
    int& t = count[static_cast<int>(Mode::Text)];
    int& b = count[static_cast<int>(Mode::Base256)];
    tie = false;
    const auto above = [&tie](int x, int y) {
        tie = tie || x == y;
        return x > y;
    };
    for (size_t k = pos; k < chars.size(); ++k) {
        const DataMatrixChar& ch = chars[k];
        if (ch.special != 0)
            return Mode::Ascii;
        if (IsDigit(ch.code))
            a += 50;
        else
            a = RoundHalfEven(a) + (ch.code >= 128 ? 200 : 100);
        c += C40Weight(ch.code, false);
        t += C40Weight(ch.code, true);
        b += 100;
        if (k - pos + 1 < 5)
            continue;
        if (!above(a + 100, c) && !above(a + 100, t) && a + 100 <= b)
            continue;
        if (b + 100 <= a || (above(t, b + 100) && above(c, b + 100)))
            return Mode::Base256;
        if (above(a, t + 100) && above(c, t + 100) && above(b, t + 100))
            return Mode::Text;
        if (above(a, c + 100) && above(t, c + 100) && above(b, c + 100))
            return Mode::C40;
    }
    tie = tie || c % 100 == 50 || t % 100 == 50;
    for (int& v : count)
        v = RoundHalfEven(v);
    if (a <= c && a <= t && a <= b)
        return Mode::Ascii;
    if (t < a && t < c && t < b)
        return Mode::Text;
    if (b < a && b < c && b < t)
        return Mode::Base256;
    return Mode::C40;
}

// The scan as it once was, weights summed in doubles.
Mode FloatingScanLookAhead(const Chars& chars, size_t pos, Mode current)
{
    const double start = current == Mode::Ascii ? 0.0 : 1.0;
    double count[4] = {start, start + 1, start + 1, start + 1.25};
    count[static_cast<int>(current)] = 0;
    double& a = count[static_cast<int>(Mode::Ascii)];
    double& c = count[static_cast<int>(Mode::C40)];
    double& t = count[static_cast<int>(Mode::Text)];
    double& b = count[static_cast<int>(Mode::Base256)];
    for (size_t k = pos; k < chars.size(); ++k) {
        const DataMatrixChar& ch = chars[k];
        if (ch.special != 0)
            return Mode::Ascii;
        if (IsDigit(ch.code))
            a += 0.5;
        else
            a = std::nearbyint(a) + (ch.code >= 128 ? 2 : 1);
        c += DataMatrixC40Count(ch.code, false) == 1 ? 0.66 : ch.code < 128 ? 1.33 : 2.66;
        t += DataMatrixC40Count(ch.code, true) == 1 ? 0.66 : ch.code < 128 ? 1.33 : 2.66;
        b += 1;
        if (k - pos + 1 < 5)
            continue;
        if (a + 1 <= c && a + 1 <= t && a + 1 <= b)
            continue;
        if (b + 1 <= a || (t > b + 1 && c > b + 1))
            return Mode::Base256;
        if (a > t + 1 && c > t + 1 && b > t + 1)
            return Mode::Text;
        if (a > c + 1 && t > c + 1 && b > c + 1)
            return Mode::C40;
    }
    for (double& v : count)
        v = std::nearbyint(v);
    if (a <= c && a <= t && a <= b)
        return Mode::Ascii;
    if (t < a && t < c && t < b)
        return Mode::Text;
    if (b < a && b < c && b < t)
        return Mode::Base256;
    return Mode::C40;
}

// Every decision of the look-ahead on `chars` next to the scan's; the
// first difference is reported.
void ExpectSameDecisions(const Chars& chars, const std::string& name)
{
    const DataMatrixLookAhead lookAhead(chars);
    for (size_t pos = 0; pos <= chars.size(); ++pos) {
        for (const Mode current : {Mode::Ascii, Mode::C40, Mode::Text, Mode::Base256}) {
            bool tie = false;
            const Mode expected = ScanLookAhead(chars, pos, current, tie);
            const Mode chosen = lookAhead.Choose(pos, current);
            if (chosen != expected || (!tie && FloatingScanLookAhead(chars, pos, current) != expected)) {
                ADD_FAILURE() << name << ": position " << pos << " of " << chars.size() << ", mode "
                              << static_cast<int>(current) << ": chose " << static_cast<int>(chosen) << ", scan "
                              << static_cast<int>(expected) << (tie ? " (tied)" : "");
                return;
            }
        }
    }
}

// The characters a text draws from: each mix leans towards another mode
// or mixes them all.
struct Mix {
    const char* name;
    std::string alphabet;
};

std::string Range(char from, char to)
{
    std::string s;
    for (int c = from; c <= to; ++c)
        s += static_cast<char>(c);
    return s;
}

std::vector<Mix> Mixes()
{
    const std::string digits = Range('0', '9');
    const std::string upper = Range('A', 'Z');
    const std::string lower = Range('a', 'z');
    std::string high;
    for (int c = 128; c < 256; c += 7)
        high += static_cast<char>(c);
    return {
        {"printable ASCII", Range(' ', '~')},
        {"capitals, digits, blanks", upper + digits + "  "},
        {"small letters and blanks", lower + "   "},
        {"digits and a few letters", digits + digits + digits + "aZ-"},
        {"prose", lower + lower + upper + digits + " ,.;:-/"},
        {"bytes above 127", high + "aA0"},
        {"everything", Range(1, 127) + high},
    };
}

// A text of `length` characters from `alphabet`; runs of one kind keep
// the counts wandering rather than averaging out.
Chars RandomText(std::mt19937& random, const std::string& alphabet, size_t length)
{
    Chars chars;
    while (chars.size() < length) {
        const size_t run = 1 + random() % 12;
        const size_t from = random() % alphabet.size();
        const size_t span = 1 + random() % alphabet.size();
        for (size_t k = 0; k < run && chars.size() < length; ++k) {
            const size_t i = (from + random() % span) % alphabet.size();
            chars.push_back({static_cast<unsigned char>(alphabet[i]), 0, {}});
        }
    }
    // Now and then an FNC1, which ends every scan that reaches it.
    if (length > 0 && random() % 4 == 0)
        chars[random() % length] = {232, 232, {}};
    return chars;
}

TEST(DataMatrixLookAhead, DecidesAsTheScanOnEveryPositionOfRandomMixedText)
{
    std::mt19937 random(20240515);
    const size_t lengths[] = {0, 1, 4, 5, 6, 9, 17, 40, 100, 250, 600, 1500};
    for (const Mix& mix : Mixes()) {
        for (const size_t length : lengths) {
            // Short texts are cheap: many of them; long ones a few.
            const int texts = length <= 40 ? 30 : length <= 250 ? 4 : 1;
            for (int n = 0; n < texts; ++n)
                ExpectSameDecisions(RandomText(random, mix.alphabet, length),
                                    std::string(mix.name) + ", " + std::to_string(length) + " characters #" +
                                        std::to_string(n));
        }
    }
}

// Texts where the counts tie: equal stretches of one kind, and the ASCII
// count's rounding of half values after odd runs of digits.
TEST(DataMatrixLookAhead, DecidesAsTheScanWhereTheCountsTie)
{
    const char* texts[] = {
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
        "1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a",
        "123a12345b1234567c123d1e12345678901f1g1h123i",
        "AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,",
        "aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB aB ",
        "Lot 4711, best before 2025-12; keep dry. Lot 4711, best before 2025-12",
    };
    for (const char* text : texts) {
        Chars chars;
        for (const char* p = text; *p != '\0'; ++p)
            chars.push_back({static_cast<unsigned char>(*p), 0, {}});
        ExpectSameDecisions(chars, text);
    }
}

}  // namespace
