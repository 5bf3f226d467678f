#pragma once

#include <cstdint>
#include <span>

// MaxiCode (ISO/IEC 16023) facts the encoder builds on: the five code sets
// with their special codewords and the module map of the 33 x 30 grid.

inline constexpr int MaxicodeRows = 33;
inline constexpr int MaxicodeColumns = 30;

// Code sets in the order the encoder prefers them when a byte is in several.
enum MaxicodeCodeSet { MaxicodeSetA = 0, MaxicodeSetB, MaxicodeSetC, MaxicodeSetD, MaxicodeSetE };
inline constexpr int MaxicodeSetCount = 5;

// Codewords with a meaning of their own. Most depend on the set they are
// read in; the names say which.
inline constexpr int MaxicodeNumericShift = 31;  // every set: five codewords of nine digits follow
inline constexpr int MaxicodePad = 33;           // sets A and B
inline constexpr int MaxicodeTwoShiftA = 56;     // set B
inline constexpr int MaxicodeThreeShiftA = 57;   // set B
inline constexpr int MaxicodeLatchAFromCDE = 58; // sets C, D and E
inline constexpr int MaxicodeShiftAB = 59;       // set A: shift B; set B: shift A
inline constexpr int MaxicodeShiftC = 60;        // sets A, B, D, E; in set C: lock in C
inline constexpr int MaxicodeShiftD = 61;        // sets A, B, C, E; in set D: lock in D
inline constexpr int MaxicodeShiftE = 62;        // sets A, B, C, D; in set E: lock in E
inline constexpr int MaxicodeLatch = 63;         // set B: latch A; every other set: latch B

// The byte that `value` (0..63) stands for in `set`, or -1 for a codeword
// that is a function (shift, latch, pad, ECI) rather than a character.
int MaxicodeSetCharacter(int set, int value);

// The value of `byte` in `set`, or -1 when the set does not hold it.
int MaxicodeCharacterValue(int set, unsigned char byte);

// The first set, in the order A to E, that holds `byte`; every byte is in
// at least one.
int MaxicodePrimarySet(unsigned char byte);

// What the module at (row, column) carries: -1 always dark (orientation
// patterns and the two top right modules), 0 always light (bull's-eye area,
// light orientation modules, the missing last module of odd rows), else
// n > 0 for bit (n - 1) mod 6 of codeword (n - 1) div 6, bit 0 being the
// codeword's most significant of six. Outside the grid: 0.
int MaxicodeModule(int row, int column);

// Every module of the grid, row by row (MaxicodeColumns a row), for the 144
// codewords: 1 dark, 0 light, as MaxicodeModule places them.
void MaxicodeLayModules(std::span<const int, 144> codewords,
                        std::span<std::uint8_t, MaxicodeRows * MaxicodeColumns> modules);
