/*
 * Implements the automatic encodation's look-ahead: from a position, four weighted counts grow
 * until one mode leads far enough, a special character stops the scan, or the data ends. The
 * constructor summarises the characters once in a binary tree whose leaves hold one character's
 * effect on the counts and whose inner nodes join two halves. Choose counts up to five characters
 * one by one, then Scan passes whole stretches where MayDecide rules out a decision and descends
 * only where one may fall. The ASCII effects depend on the count's phase, so each stretch keeps
 * four variants, chained through `next`.
 */
#include "barcode/data_matrix_look_ahead.h"

#include <algorithm>
#include <climits>

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Far beyond any count of 3,116 characters, yet safe to add to one.
constexpr int kFar = INT_MAX / 4;

// The weight of a character in C40 or Text, in hundredths.
int C40Weight(int code, bool text)
{
    // A character of one value costs 66 hundredths; any other below 128 costs 133, and any from
    // 128 on costs 266, whether it takes three or four values.
    if (DataMatrixC40Count(code, text) == 1)
        return 66;
    return code < 128 ? 133 : 266;
}

// The ASCII count's growth for one character, from the count's value in
// fifties modulo 4: a digit adds a half; any other character first rounds a
// half value to the even whole number, then adds 1 (2 above 127).
int AsciiGrowth(int code, int phase)
{
    if (IsDigit(code))
        return 50;
    // From 150 (phase 3) a letter adds 50 + 100, reaching 300: 1.5 rounds up to 2, then 1 is
    // added. From 250 (phase 1) it adds -50 + 100, also reaching 300, as 2.5 rounds down to 2.
    const int rounding = phase == 1 ? -50 : phase == 3 ? 50 : 0;
    return rounding + (code >= 128 ? 200 : 100);
}

// The ASCII count only moves in steps of 50, so phases 0 and 2 are whole counts and 1 and 3 are
// halves over an even and an odd whole; 250 gives 5 % 4 = 1.
int Phase(int ascii) { return (ascii / 50) % 4; }

// Rounded to whole hundreds, halves to the even one.
int RoundHalfEven(int count)
{
    // 250 rounds to 200 and 350 to 400, the halves going to the even whole; 264 rounds to 300.
    const int whole = count / 100;
    const int rest = count % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        return (whole + 1) * 100;
    return whole * 100;
}

} // namespace

// A character from 128 on starts at three and is judged as its value less 128, so 'A' + 128 takes
// 3 values in C40 and 4 in Text.
int DataMatrixC40Count(int c, bool text)
{
    int count = 1;
    if (c >= 128) {
        count = 3;
        c -= 128;
    }
    const char first = text ? 'a' : 'A';
    const bool basic = c == ' ' || IsDigit(c) || (c >= first && c <= first + 25);
    return basic ? count : count + 1;
}

DataMatrixLookAhead::DataMatrixLookAhead(std::span<const DataMatrixChar> chars)
    : chars_(chars), nextSpecial_(chars.size() + 1, chars.size())
{
    // nextSpecial_ has one entry past the end, holding the data's size, so the last character can
    // read i + 1 and Choose can look up a position equal to the size.
    for (std::size_t i = chars.size(); i-- > 0;)
        nextSpecial_[i] = chars[i].special != 0 ? i : nextSpecial_[i + 1];
    // Build needs at least one character: an empty range would keep splitting at the same point
    // without end.
    if (chars.empty())
        return;
    // Four times the size is enough slots for the nodes numbered from root 1 with children 2n and
    // 2n + 1, whatever the size.
    tree_.resize(4 * chars.size());
    Build(1, 0, chars.size());
}

DataMatrixLookAhead::Stretch DataMatrixLookAhead::Leaf(const DataMatrixChar& ch)
{
    Stretch s;
    s.c40 = C40Weight(ch.code, false);
    s.text = C40Weight(ch.code, true);
    s.base256 = 100;
    for (int phase = 0; phase < 4; ++phase) {
        const int ascii = AsciiGrowth(ch.code, phase);
        s.ascii[phase] = ascii;
        // From phase 3 a letter grows the count by 150, so the next phase is (3 + 3) % 4 = 2: 150
        // + 150 = 300.
        s.next[phase] = (phase + ascii / 50) % 4;
        s.c40MinusAscii[phase] = s.c40 - ascii;
        s.textMinusAscii[phase] = s.text - ascii;
        s.base256MinusAscii[phase] = s.base256 - ascii;
    }
    // For a single character the least and greatest differences are the same value.
    s.minTextMinusBase256 = s.maxTextMinusBase256 = s.text - s.base256;
    s.minC40MinusBase256 = s.maxC40MinusBase256 = s.c40 - s.base256;
    s.minC40MinusText = s.maxC40MinusText = s.c40 - s.text;
    return s;
}

DataMatrixLookAhead::Stretch DataMatrixLookAhead::Join(const Stretch& l, const Stretch& r)
{
    Stretch s;
    s.c40 = l.c40 + r.c40;
    s.text = l.text + r.text;
    s.base256 = l.base256 + r.base256;
    for (int phase = 0; phase < 4; ++phase) {
        // The right half starts in the phase the left half leaves, so its ASCII growth and
        // differences are read at `mid`.
        const int mid = l.next[phase];
        s.next[phase] = r.next[mid];
        s.ascii[phase] = l.ascii[phase] + r.ascii[mid];
        // The right half's least difference is shifted by the left half's whole difference before
        // it competes with the left half's own least.
        s.c40MinusAscii[phase] = std::min(l.c40MinusAscii[phase], l.c40 - l.ascii[phase] + r.c40MinusAscii[mid]);
        s.textMinusAscii[phase] = std::min(l.textMinusAscii[phase], l.text - l.ascii[phase] + r.textMinusAscii[mid]);
        s.base256MinusAscii[phase] =
            std::min(l.base256MinusAscii[phase], l.base256 - l.ascii[phase] + r.base256MinusAscii[mid]);
    }
    // The differences between C40, Text and Base256 do not involve the ASCII count, so they need
    // no phase.
    const int textMinusBase256 = l.text - l.base256;
    s.minTextMinusBase256 = std::min(l.minTextMinusBase256, textMinusBase256 + r.minTextMinusBase256);
    s.maxTextMinusBase256 = std::max(l.maxTextMinusBase256, textMinusBase256 + r.maxTextMinusBase256);
    const int c40MinusBase256 = l.c40 - l.base256;
    s.minC40MinusBase256 = std::min(l.minC40MinusBase256, c40MinusBase256 + r.minC40MinusBase256);
    s.maxC40MinusBase256 = std::max(l.maxC40MinusBase256, c40MinusBase256 + r.maxC40MinusBase256);
    const int c40MinusText = l.c40 - l.text;
    s.minC40MinusText = std::min(l.minC40MinusText, c40MinusText + r.minC40MinusText);
    s.maxC40MinusText = std::max(l.maxC40MinusText, c40MinusText + r.maxC40MinusText);
    return s;
}

void DataMatrixLookAhead::Build(std::size_t node, std::size_t from, std::size_t to)
{
    if (to - from == 1) {
        tree_[node] = Leaf(chars_[from]);
        return;
    }
    const std::size_t mid = from + (to - from) / 2;
    Build(2 * node, from, mid);
    Build(2 * node + 1, mid, to);
    tree_[node] = Join(tree_[2 * node], tree_[2 * node + 1]);
}

namespace {

// The decision after a character, once five have been counted: none while
// ASCII leads by one or more, or while no mode is far enough ahead.
bool Decide(int a, int c, int t, int b, DataMatrixMode& mode)
{
    // No switch while ASCII is at least one codeword below every other mode.
    if (a + 100 <= c && a + 100 <= t && a + 100 <= b)
        return false;
    // Base256 wins when it is a codeword below ASCII, or when both C40 and Text exceed it by more
    // than one. Otherwise Text, then C40, must be more than one below each other mode.
    if (b + 100 <= a || (t > b + 100 && c > b + 100))
        mode = DataMatrixMode::Base256;
    else if (a > t + 100 && c > t + 100 && b > t + 100)
        mode = DataMatrixMode::Text;
    else if (a > c + 100 && t > c + 100 && b > c + 100)
        mode = DataMatrixMode::C40;
    else
        return false;
    return true;
}

} // namespace

bool DataMatrixLookAhead::MayDecide(const Stretch& s, const Counts& n)
{
    // Each test is one of Decide's conditions with the counts at the stretch's start plus the
    // least or greatest difference reached inside it. A false answer means no single character can
    // meet Decide; a true one only sends Scan deeper.
    const int phase = Phase(n.ascii);
    // The least differences to ASCII any character of the stretch leaves.
    const int c40MinusAscii = n.c40 - n.ascii + s.c40MinusAscii[phase];
    const int textMinusAscii = n.text - n.ascii + s.textMinusAscii[phase];
    const int base256MinusAscii = n.base256 - n.ascii + s.base256MinusAscii[phase];
    if (c40MinusAscii >= 100 && textMinusAscii >= 100 && base256MinusAscii >= 100)
        return false; // ASCII leads by one or more throughout
    const int textMinusBase256 = n.text - n.base256;
    const int c40MinusBase256 = n.c40 - n.base256;
    const int c40MinusText = n.c40 - n.text;
    const bool base256 = base256MinusAscii <= -100 || (textMinusBase256 + s.maxTextMinusBase256 > 100 &&
                                                       c40MinusBase256 + s.maxC40MinusBase256 > 100);
    const bool text = textMinusAscii < -100 && c40MinusText + s.maxC40MinusText > 100 &&
                      textMinusBase256 + s.minTextMinusBase256 < -100;
    const bool c40 = c40MinusAscii < -100 && c40MinusText + s.minC40MinusText < -100 &&
                     c40MinusBase256 + s.minC40MinusBase256 < -100;
    return base256 || text || c40;
}

void DataMatrixLookAhead::Count(int code, Counts& n)
{
    n.ascii += AsciiGrowth(code, Phase(n.ascii));
    n.c40 += C40Weight(code, false);
    n.text += C40Weight(code, true);
    n.base256 += 100;
}

void DataMatrixLookAhead::Apply(const Stretch& s, Counts& n)
{
    // The ASCII growth is read at the phase the count has where the stretch starts.
    n.ascii += s.ascii[Phase(n.ascii)];
    n.c40 += s.c40;
    n.text += s.text;
    n.base256 += s.base256;
}

bool DataMatrixLookAhead::Scan(std::size_t node, std::size_t nodeFrom, std::size_t nodeTo, std::size_t from,
                               std::size_t to, Counts& counts, DataMatrixMode& mode) const
{
    // Stretches wholly outside from..to add nothing to the counts.
    if (nodeTo <= from || nodeFrom >= to)
        return false;
    const Stretch& stretch = tree_[node];
    if (from <= nodeFrom && nodeTo <= to) {
        if (!MayDecide(stretch, counts)) {
            Apply(stretch, counts);
            return false;
        }
        // At a single character the bounds are exact, so the count is applied and Decide gives the
        // real answer.
        if (nodeTo - nodeFrom == 1) {
            Apply(stretch, counts);
            return Decide(counts.ascii, counts.c40, counts.text, counts.base256, mode);
        }
    }
    // Partial overlaps and stretches that may decide are split; the left child goes first, so
    // characters are counted in order and the first deciding one ends the scan.
    const std::size_t mid = nodeFrom + (nodeTo - nodeFrom) / 2;
    return Scan(2 * node, nodeFrom, mid, from, to, counts, mode) ||
           Scan(2 * node + 1, mid, nodeTo, from, to, counts, mode);
}

DataMatrixMode DataMatrixLookAhead::Choose(std::size_t pos, DataMatrixMode current) const
{
    // From ASCII the counts start at 0, 100, 100 and 125. From another mode every count starts one
    // codeword higher, and the current mode's count is then zeroed: from C40 they are 100, 0, 200
    // and 225.
    const int start = current == DataMatrixMode::Ascii ? 0 : 100;
    Counts counts{start, start + 100, start + 100, start + 125};
    switch (current) {
    case DataMatrixMode::Ascii: counts.ascii = 0; break;
    case DataMatrixMode::C40: counts.c40 = 0; break;
    case DataMatrixMode::Text: counts.text = 0; break;
    case DataMatrixMode::Base256: counts.base256 = 0; break;
    }
    // The scan stops before the next special character; a position past the data reads the
    // sentinel entry.
    const std::size_t end = nextSpecial_[std::min(pos, chars_.size())];
    // The first five characters are counted before any decision.
    const std::size_t counted = std::min(pos + 5, end);
    for (std::size_t k = pos; k < counted; ++k)
        Count(chars_[k].code, counts);
    DataMatrixMode mode = DataMatrixMode::Ascii;
    // Decisions are only taken once five characters have been counted, so fewer than five before a
    // special or the end never decide here.
    if (counted == pos + 5 && Decide(counts.ascii, counts.c40, counts.text, counts.base256, mode))
        return mode;
    if (counted < end && Scan(1, 0, chars_.size(), counted, end, counts, mode))
        return mode;
    // A character with a special codeword ends the look-ahead with ASCII.
    if (end < chars_.size())
        return DataMatrixMode::Ascii;
    // Only reached at the data's end: the rounded counts choose, so an ASCII count of 250 (200)
    // beats a C40 count of 264 (300).
    const int a = RoundHalfEven(counts.ascii);
    const int c = RoundHalfEven(counts.c40);
    const int t = RoundHalfEven(counts.text);
    const int b = RoundHalfEven(counts.base256);
    // ASCII wins ties with any mode; Text and Base256 must be strictly least, and every other
    // outcome gives C40.
    if (a <= c && a <= t && a <= b)
        return DataMatrixMode::Ascii;
    if (t < a && t < c && t < b)
        return DataMatrixMode::Text;
    if (b < a && b < c && b < t)
        return DataMatrixMode::Base256;
    return DataMatrixMode::C40;
}
