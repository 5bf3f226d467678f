#pragma once

#include "barcode/data_matrix.h"

#include <cstddef>
#include <span>
#include <vector>

// How many C40 (or, with text = true, Text) values the character `c` takes:
// one for the blank, the digits and the letters of the basic set (capitals
// in C40, small letters in Text), two for the rest, two more above 127.
int DataMatrixC40Count(int c, bool text);

// The encodation modes the automatic encodation switches between.
enum class DataMatrixMode { Ascii, C40, Text, Base256 };

// The look-ahead of the automatic encodation: from a position, the weighted
// counts of the four modes (ASCII, C40, Text, Base256) grow character by
// character until one mode is far enough ahead, or the data ends. The counts
// are kept in hundredths, so the weights 0.5, 0.66, 1.33, 2.66 and 1.25 are
// whole numbers and every comparison is exact.
//
// A scan from each position would cost the rest of the data each time: the
// scan runs on for as long as ASCII leads, which in mixed text is often to
// the end. The characters are therefore summarised once in a tree of
// stretches; a stretch where no decision can fall, judged from the least and
// greatest differences between the counts inside it, is passed in one step.
// The decisions are those of the plain scan, position for position.
class DataMatrixLookAhead {
public:
    explicit DataMatrixLookAhead(std::span<const DataMatrixChar> chars);

    // The mode the data from `pos` on is cheapest in, when `current` is the
    // mode in use there.
    DataMatrixMode Choose(std::size_t pos, DataMatrixMode current) const;

private:
    // The four counts of one scan, in hundredths.
    struct Counts {
        int ascii = 0, c40 = 0, text = 0, base256 = 0;
    };
    // What a stretch of characters does to the counts. The ASCII count
    // rounds half values at every character that is no digit, so its growth
    // depends on where it stands: the fields indexed [4] are per value of
    // (ASCII count / 50) mod 4 at the stretch's start.
    struct Stretch {
        int next[4];                   // that value after the stretch
        int ascii[4];                  // growth of the ASCII count
        int c40MinusAscii[4];          // least of C40 - ASCII after each character
        int textMinusAscii[4];         // least of Text - ASCII
        int base256MinusAscii[4];      // least of Base256 - ASCII
        int c40 = 0, text = 0, base256 = 0;
        int minTextMinusBase256 = 0, maxTextMinusBase256 = 0;
        int minC40MinusBase256 = 0, maxC40MinusBase256 = 0;
        int minC40MinusText = 0, maxC40MinusText = 0;
    };

    static Stretch Leaf(const DataMatrixChar& ch);
    static Stretch Join(const Stretch& left, const Stretch& right);
    void Build(std::size_t node, std::size_t from, std::size_t to);
    // Whether some character of the stretch may end the scan, from the
    // counts at its start.
    static bool MayDecide(const Stretch& stretch, const Counts& counts);
    static void Apply(const Stretch& stretch, Counts& counts);
    // One character added to the counts.
    static void Count(int code, Counts& counts);
    // Scans characters from..to of the tree below `node` (covering
    // nodeFrom..nodeTo); true with `mode` set when a decision falls.
    bool Scan(std::size_t node, std::size_t nodeFrom, std::size_t nodeTo, std::size_t from, std::size_t to,
              Counts& counts, DataMatrixMode& mode) const;

    std::span<const DataMatrixChar> chars_;
    std::vector<Stretch> tree_;
    // For each position, the first character with a special codeword from
    // there on (the size of the data when none).
    std::vector<std::size_t> nextSpecial_;
};
