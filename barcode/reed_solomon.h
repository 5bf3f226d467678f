#pragma once

#include <span>

// Reed-Solomon check words of the 2-D symbols: GF(64) for MaxiCode
// (ISO/IEC 16023) and GF(256) for Data Matrix ECC 200 (ISO/IEC 16022).
// PDF417 works over the prime field of 929 and keeps its own arithmetic
// with its encoder.
//
// Field tables and generator coefficients are compile-time constants, so no
// encoder needs any set-up before its first use.

// GF(64) with the field polynomial x^6 + x + 1 (67); exponents modulo 63.
// Only the low six bits of each argument count.
int GFMul64(int a, int b);
// 2 to the power e (e taken modulo 63, negative allowed).
int GFAntilog64(int e);
// The exponent 0..62 of a non-zero element; 0 for the element 0, which has
// no logarithm.
int GFLog64(int value);

// GF(256) with the field polynomial x^8 + x^5 + x^3 + x^2 + 1 (301);
// exponents modulo 255. Only the low eight bits of each argument count.
int GFMul256(int a, int b);
int GFAntilog256(int e);
int GFLog256(int value);

// The generator coefficients used for checkCount check words, highest-order
// coefficient first and the leading 1 left out: the product of (x - 2^i) for
// i = 1..n, n being the table's own count. GF(64) has tables for 10, 20 and
// 28; any other count uses the one for 10. GF(256) has tables for 5, 7, 10,
// 11, 12, 14, 18, 20, 24, 28, 36, 42, 48, 56, 62 and 68; any other count
// uses the one for 68.
std::span<const int> RSGenerator64(int checkCount);
std::span<const int> RSGenerator256(int checkCount);

// words holds dataCount data words followed by room for checkCount check
// words; the check words are written into words[dataCount ..
// dataCount + checkCount - 1]. Only the low six (GF(64)) or eight (GF(256))
// bits of a data word count. A fallback table shorter than checkCount
// contributes 0 for its missing coefficients (callers never ask for such
// counts). A negative count or too small an array writes nothing.
void RSEncode64(std::span<int> words, int dataCount, int checkCount);
void RSEncode256(std::span<int> words, int dataCount, int checkCount);
