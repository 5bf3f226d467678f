#include "barcode/pdf417_compaction.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Six bytes as a base 256 number fit in five base 900 digits (256^6 < 900^5).
void SixBytesToFive(const char* bytes, std::vector<int>& out)
{
    unsigned long long value = 0;
    for (int i = 0; i < 6; ++i)
        value = value * 256 + static_cast<unsigned char>(bytes[i]);
    int digits[5];
    for (int i = 4; i >= 0; --i) {
        digits[i] = static_cast<int>(value % 900);
        value /= 900;
    }
    out.insert(out.end(), digits, digits + 5);
}

// The decimal digits (most significant first) rewritten in base 900, most
// significant first, by repeated long division.
std::vector<int> DecimalToBase900(std::vector<int> decimal)
{
    std::vector<int> result;
    while (!decimal.empty()) {
        std::vector<int> quotient;
        quotient.reserve(decimal.size());
        int remainder = 0;
        for (const int digit : decimal) {
            const int current = remainder * 10 + digit;
            const int q = current / 900;
            remainder = current % 900;
            if (!quotient.empty() || q != 0)
                quotient.push_back(q);
        }
        result.push_back(remainder);
        decimal = std::move(quotient);
    }
    std::reverse(result.begin(), result.end());
    return result;
}

// ---- text compaction

constexpr int kModes = 4;
constexpr int kAlpha = static_cast<int>(PDF417TextSubMode::Alpha);
constexpr int kLower = static_cast<int>(PDF417TextSubMode::Lower);
constexpr int kMixed = static_cast<int>(PDF417TextSubMode::Mixed);
constexpr int kPunctuation = static_cast<int>(PDF417TextSubMode::Punctuation);

constexpr int kShiftPunctuation = 29; // from alpha, lower or mixed, one character
constexpr int kShiftAlpha = 27;       // from lower, one character

// The value of each byte in each sub-mode, -1 where the sub-mode lacks it.
// Values 0..25 of Alpha and Lower are the letters, 26 the blank in both;
// Mixed has the digits at 0..9, then the signs below from 10 (value 25 is
// the punctuation latch, so the blank is 26); Punctuation the signs below
// from 0. CR and tab are in both of the last two.
struct TextTable {
    signed char value[256][kModes];

    constexpr TextTable() : value{}
    {
        for (auto& entry : value)
            for (signed char& v : entry)
                v = -1;
        for (int c = 0; c < 26; ++c) {
            value['A' + c][kAlpha] = static_cast<signed char>(c);
            value['a' + c][kLower] = static_cast<signed char>(c);
        }
        for (int d = 0; d < 10; ++d)
            value['0' + d][kMixed] = static_cast<signed char>(d);
        value[' '][kAlpha] = value[' '][kLower] = value[' '][kMixed] = 26;
        constexpr char mixed[] = "&\r\t,:#-.$/+%*=^";
        for (int i = 0; mixed[i] != '\0'; ++i)
            value[static_cast<unsigned char>(mixed[i])][kMixed] = static_cast<signed char>(10 + i);
        constexpr char punctuation[] = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";
        for (int i = 0; punctuation[i] != '\0'; ++i)
            value[static_cast<unsigned char>(punctuation[i])][kPunctuation] = static_cast<signed char>(i);
    }
};
constexpr TextTable kText;

// The latches from one sub-mode to another, the shortest way: a direct
// latch where there is one, else through Mixed (from Lower to Alpha) or
// Alpha (from Punctuation to Lower or Mixed).
struct Latch {
    signed char count;
    signed char values[2];
};
constexpr Latch kLatch[kModes][kModes] = {
    // to Alpha, Lower, Mixed, Punctuation
    {{0, {}}, {1, {27}}, {1, {28}}, {2, {28, 25}}},     // from Alpha
    {{2, {28, 28}}, {0, {}}, {1, {28}}, {2, {28, 25}}}, // from Lower
    {{1, {28}}, {1, {27}}, {0, {}}, {1, {25}}},         // from Mixed
    {{1, {29}}, {2, {29, 27}}, {2, {29, 28}}, {0, {}}}, // from Punctuation
};

// How a character was reached in a sub-mode: from which sub-mode, and by a
// shift (which leaves the sub-mode as it was) or by latching.
constexpr std::uint8_t kShifted = 4;

// Which sub-modes hold each byte, one bit each; 0 for a byte none holds.
constexpr auto kHolders = [] {
    std::array<std::uint8_t, 256> holders{};
    for (int c = 0; c < 256; ++c)
        for (int mode = 0; mode < kModes; ++mode)
            holders[static_cast<size_t>(c)] |= static_cast<std::uint8_t>(kText.value[c][mode] >= 0 ? 1 << mode : 0);
    return holders;
}();

// The fewest values come from a walk over the characters that keeps, for
// each sub-mode, the cost of the cheapest way to have written the
// characters so far ending in that sub-mode. One step of it: `cost` before
// a character the sub-modes in `holders` hold, `next` after it, and `how`
// each was reached (the first of equal ways).
constexpr int kFar = 1 << 20;

constexpr void Advance(const int (&cost)[kModes], unsigned holders, int (&next)[kModes], std::uint8_t (&how)[kModes])
{
    for (int to = 0; to < kModes; ++to) {
        next[to] = kFar;
        how[to] = 0;
        if (((holders >> to) & 1u) == 0)
            continue;
        for (int from = 0; from < kModes; ++from) {
            const int c = cost[from] + kLatch[from][to].count + 1;
            if (c < next[to]) {
                next[to] = c;
                how[to] = static_cast<std::uint8_t>(from);
            }
        }
    }
    const bool punctuation = ((holders >> kPunctuation) & 1u) != 0;
    const bool alpha = ((holders >> kAlpha) & 1u) != 0;
    for (int mode = 0; mode < kModes; ++mode) {
        const bool shift = (punctuation && mode != kPunctuation) || (alpha && mode == kLower);
        if (shift && cost[mode] + 2 < next[mode]) {
            next[mode] = cost[mode] + 2;
            how[mode] = static_cast<std::uint8_t>(mode | kShifted);
        }
    }
}

// Only the costs above the cheapest matter to the walk, and a sub-mode more
// than kSlack above it never takes part in the cheapest way nor wins a tie
// (from the cheapest, every sub-mode is at most two latches away). So the
// walk has few states, and each state and set of holders has one step,
// worked out here once: a text character then costs one table look-up.
constexpr int kSlack = 3;
constexpr int kMaxStates = 160;

struct TextMachine {
    struct Step {
        std::uint8_t next = 0;
        std::uint8_t increment = 0; // added to the cheapest cost
        std::uint8_t how[kModes]{};
    };
    // Each state's costs above its cheapest; kFar for a sub-mode out of reach.
    int costs[kMaxStates][kModes]{};
    Step steps[kMaxStates][16]{};
    int states = 0;
};

constexpr TextMachine BuildTextMachine()
{
    TextMachine machine;
    constexpr int kBase = kSlack + 2; // a cost digit, kSlack + 1 standing for out of reach
    int stateOf[kBase * kBase * kBase * kBase]{};
    for (int& state : stateOf)
        state = -1;
    const auto key = [](const int (&cost)[kModes]) {
        int k = 0;
        for (int mode = kModes - 1; mode >= 0; --mode)
            k = k * kBase + (cost[mode] >= kFar ? kSlack + 1 : cost[mode]);
        return k;
    };
    const auto add = [&](const int (&cost)[kModes]) {
        const int k = key(cost);
        if (stateOf[k] < 0) {
            stateOf[k] = machine.states;
            for (int mode = 0; mode < kModes; ++mode)
                machine.costs[machine.states][mode] = cost[mode];
            ++machine.states;
        }
        return stateOf[k];
    };
    const int start[kModes] = {0, kFar, kFar, kFar};
    add(start);
    bool used[16]{};
    for (const std::uint8_t holders : kHolders)
        used[holders] = holders != 0;
    for (int state = 0; state < machine.states; ++state) {
        for (unsigned holders = 1; holders < 16; ++holders) {
            if (!used[holders])
                continue;
            int next[kModes]{};
            TextMachine::Step& step = machine.steps[state][holders];
            Advance(machine.costs[state], holders, next, step.how);
            int cheapest = kFar;
            for (const int c : next)
                cheapest = c < cheapest ? c : cheapest;
            for (int& c : next)
                c = c - cheapest > kSlack ? kFar : c - cheapest;
            step.increment = static_cast<std::uint8_t>(cheapest);
            step.next = static_cast<std::uint8_t>(add(next));
        }
    }
    return machine;
}

constexpr TextMachine kTextMachine = BuildTextMachine();

} // namespace

bool PDF417IsTextCharacter(unsigned char character)
{
    const signed char* v = kText.value[character];
    return v[0] >= 0 || v[1] >= 0 || v[2] >= 0 || v[3] >= 0;
}

// The walk runs on the table: the state before each character is kept, and
// reading the steps back from the cheapest end gives the values.
PDF417TextValues PDF417CompactText(const QByteArray& data, int start, int maxValues)
{
    PDF417TextValues result;
    const int size = static_cast<int>(data.size());
    start = std::clamp(start, 0, size);
    // Every character costs at least one value, so no more than maxValues
    // of them can be taken.
    const int most = std::min(size - start, std::max(maxValues, 0));
    const auto* const bytes = reinterpret_cast<const unsigned char*>(data.constData()) + start;

    std::vector<std::uint8_t> before(static_cast<size_t>(most));
    unsigned state = 0;
    int total = 0;
    int taken = 0;
    for (; taken < most; ++taken) {
        const unsigned holders = kHolders[bytes[taken]];
        if (holders == 0)
            break; // a character no sub-mode holds
        const TextMachine::Step& step = kTextMachine.steps[state][holders];
        if (total + step.increment > maxValues)
            break;
        before[static_cast<size_t>(taken)] = static_cast<std::uint8_t>(state);
        total += step.increment;
        state = step.next;
    }

    result.consumed = taken;
    int mode = 0;
    while (kTextMachine.costs[state][mode] != 0)
        ++mode;
    result.end = static_cast<PDF417TextSubMode>(mode);
    result.values.resize(static_cast<size_t>(total));
    int at = total;
    for (int i = taken - 1; i >= 0; --i) {
        const std::uint8_t choice =
            kTextMachine.steps[before[static_cast<size_t>(i)]][kHolders[bytes[i]]].how[mode];
        const signed char* v = kText.value[bytes[i]];
        if (choice & kShifted) {
            // Punctuation first: a character Alpha also holds is reached from
            // Lower by either shift, and both cost two.
            const bool punctuation = v[kPunctuation] >= 0;
            result.values[static_cast<size_t>(--at)] = punctuation ? v[kPunctuation] : v[kAlpha];
            result.values[static_cast<size_t>(--at)] = punctuation ? kShiftPunctuation : kShiftAlpha;
            continue;
        }
        const int from = choice;
        result.values[static_cast<size_t>(--at)] = v[mode];
        const Latch& latch = kLatch[from][mode];
        for (int k = latch.count - 1; k >= 0; --k)
            result.values[static_cast<size_t>(--at)] = latch.values[k];
        mode = from;
    }
    return result;
}

PDF417ByteCompaction PDF417CompactBytes(const QByteArray& data, int start, int room)
{
    PDF417ByteCompaction result;
    const int size = static_cast<int>(data.size());
    int at = std::clamp(start, 0, size);
    const int begin = at;
    int left = std::max(room, 0);
    bool singles = false;
    while (size - at >= 6 && left >= 5) {
        SixBytesToFive(data.constData() + at, result.codewords);
        at += 6;
        left -= 5;
    }
    while (at < size && left > 0) {
        result.codewords.push_back(static_cast<unsigned char>(data[at]));
        ++at;
        --left;
        singles = true;
    }
    result.consumed = at - begin;
    result.latch = result.consumed > 0 && !singles ? PDF417ByteLatch6 : PDF417ByteLatch;
    return result;
}

std::vector<int> PDF417CompactDigits(const QByteArray& digits)
{
    std::vector<int> result;
    for (qsizetype from = 0; from < digits.size(); from += 44) {
        const qsizetype to = std::min(digits.size(), from + 44);
        std::vector<int> decimal{1};
        for (qsizetype i = from; i < to; ++i)
            decimal.push_back(static_cast<unsigned char>(digits[i]) - '0');
        const std::vector<int> group = DecimalToBase900(std::move(decimal));
        result.insert(result.end(), group.begin(), group.end());
    }
    return result;
}

std::vector<int> PDF417PackTextValues(std::span<const int> values)
{
    std::vector<int> codewords;
    codewords.reserve(values.size() / 2 + 1);
    for (size_t i = 0; i < values.size(); i += 2) {
        const int second = i + 1 < values.size() ? values[i + 1] : kShiftPunctuation;
        codewords.push_back(30 * values[i] + second);
    }
    return codewords;
}

std::vector<int> PDF417MacroControlBlock(const PDF417MacroFields& fields)
{
    if (fields.segment < 0)
        return {};
    const auto fiveDigits = [](int value) {
        return QByteArray::number(value).rightJustified(5, '0');
    };
    const auto text = [](const QByteArray& bytes) {
        QByteArray kept;
        for (const char c : bytes) {
            if (PDF417IsTextCharacter(static_cast<unsigned char>(c)))
                kept += c;
        }
        const PDF417TextValues text = PDF417CompactText(kept, 0, 2 * static_cast<int>(kept.size()));
        return PDF417PackTextValues(text.values);
    };
    std::vector<int> block{PDF417MacroMarker};
    const auto append = [&block](const std::vector<int>& words) {
        block.insert(block.end(), words.begin(), words.end());
    };
    const auto field = [&](int designator, const std::vector<int>& words) {
        block.push_back(PDF417MacroOptionalField);
        block.push_back(designator);
        append(words);
    };
    append(PDF417CompactDigits(fiveDigits(fields.segment)));
    for (const char c : fields.fileId)
        block.push_back(static_cast<unsigned char>(c));
    if (!fields.fileName.isEmpty())
        field(0, text(fields.fileName));
    if (fields.segmentCount >= 0)
        field(1, PDF417CompactDigits(fiveDigits(fields.segmentCount)));
    if (fields.segment == 0) {
        if (!fields.timeStamp.isEmpty())
            field(2, PDF417CompactDigits(fields.timeStamp));
        if (!fields.sender.isEmpty())
            field(3, text(fields.sender));
        if (!fields.addressee.isEmpty())
            field(4, text(fields.addressee));
        if (fields.fileSize > 0)
            field(5, PDF417CompactDigits(QByteArray::number(fields.fileSize)));
    }
    if (fields.segment + 1 == fields.segmentCount)
        block.push_back(PDF417MacroTerminator);
    return block;
}
