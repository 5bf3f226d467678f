#pragma once

#include <QByteArray>

#include <span>
#include <vector>

// The compaction modes shared by PDF417 and MicroPDF417: how bytes, digits
// and text become codewords, and the Macro PDF417 control block. Each
// symbology applies its own room and length rules around them.

inline constexpr int PDF417TextLatch = 900;
inline constexpr int PDF417ByteLatch = 901;
inline constexpr int PDF417ByteLatch6 = 924; // byte count a multiple of six
inline constexpr int PDF417NumericLatch = 902;
inline constexpr int PDF417MacroMarker = 928;
inline constexpr int PDF417MacroOptionalField = 923;
inline constexpr int PDF417MacroTerminator = 922;
inline constexpr int PDF417Pad = 900;

// ---- byte compaction
// The codewords of data[start..] after the latch: while at least six bytes
// remain and five more codewords fit in `room`, six bytes become five base
// 900 codewords; then, while room is left, one codeword per byte. `latch`
// is 924 when at least one group and no single bytes were taken, else 901;
// `consumed` counts the bytes taken.
struct PDF417ByteCompaction {
    int latch = PDF417ByteLatch;
    std::vector<int> codewords;
    int consumed = 0;
};
PDF417ByteCompaction PDF417CompactBytes(const QByteArray& data, int start, int room);

// ---- numeric compaction
// `digits` cut into groups of 44 (the last may be shorter); each group with
// "1" in front, read as a decimal number and written in base 900, most
// significant codeword first. Callers pass digits only: any other character
// is taken as its value minus '0', which gives meaningless (possibly
// negative) codewords but never fails.
std::vector<int> PDF417CompactDigits(const QByteArray& digits);

// ---- text compaction
// Four sub-modes of 30 values: Alpha (capitals, blank), Lower (small
// letters, blank), Mixed (digits, blank, CR, tab and some signs) and
// Punctuation (the other signs, CR, tab and LF), with latches and shifts
// between them. Text compaction starts in Alpha.
enum class PDF417TextSubMode { Alpha, Lower, Mixed, Punctuation };

// Whether some sub-mode holds `character`: the printable ASCII characters,
// CR, LF and tab.
bool PDF417IsTextCharacter(unsigned char character);

// The values (0..29) text compaction writes for data[start..], latches and
// shifts included: the fewest the sub-modes allow, each character reached by
// its shortest switch. Takes the longest run of characters whose values
// number at most maxValues, and stops before a character no sub-mode holds.
struct PDF417TextValues {
    std::vector<int> values;
    int consumed = 0; // characters taken
    PDF417TextSubMode end = PDF417TextSubMode::Alpha; // the sub-mode after them
};
PDF417TextValues PDF417CompactText(const QByteArray& data, int start, int maxValues);

// Pairs of values become codewords 30 x first + second; an odd count is
// completed with 29.
std::vector<int> PDF417PackTextValues(std::span<const int> values);

// ---- Macro PDF417 control block
struct PDF417MacroFields {
    int segment = -1;      // -1: no control block
    int segmentCount = -1; // -1: not sent
    QByteArray fileId;
    QByteArray fileName;
    QByteArray timeStamp;
    QByteArray sender;
    QByteArray addressee;
    int fileSize = 0; // 0: not sent
};

// 928, the segment index as five digits in numeric compaction, the file ID
// one codeword per byte, then the optional fields each introduced by 923
// and its designator (0 file name, 1 segment count, and in segment 0 only 2
// time stamp, 3 sender, 4 addressee, 5 file size), and 922 on the last
// segment. Empty when fields.segment < 0. Text fields start in the alpha
// sub-mode; characters no sub-mode holds are left out, so callers that must
// not lose them check the fields first.
std::vector<int> PDF417MacroControlBlock(const PDF417MacroFields& fields);
