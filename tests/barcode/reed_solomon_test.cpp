/*
 * Checks the Reed-Solomon encoder's two Galois fields, its generator tables and its check-word
 * encoding against slow reference arithmetic written here. Each FieldCase bundles a field's width
 * and reduction value with the encoder's functions for that field. Every test loops over or picks
 * a field and compares the encoder's answers with SlowMul, SlowPow2 and SlowGenerator. Encoded
 * appends check slots to a message and calls the field's encode. NonZeroSyndromes then evaluates
 * the code word at each root 2^1..2^n by Horner's rule, and an empty result means the code word
 * vanishes at all of them.
 */
#include "barcode/reed_solomon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// The fields as the test sees them: its own shift-and-reduce product, so the
// encoder's log/antilog tables are checked against arithmetic that never
// touches them.
struct FieldCase {
    const char* name;
    // Bits per symbol: 6 for the 64-word field, 8 for the 256-word one. A product that reaches bit
    // `bits` is reduced.
    int bits;
    // Value XORed into a shifted operand in SlowMul once it reaches bit `bits`, which brings it
    // back below 2^bits.
    int poly;
    // The encoder's own field functions under test. As the wraparound test shows, antilog takes
    // any integer exponent, including negative ones and ones past the group order.
    int (*mul)(int, int);
    int (*antilog)(int);
    int (*log)(int);
    // Returns the generator table for a requested check-word count, highest order first and
    // without the leading 1. Counts with no table of their own get a fallback table.
    std::span<const int> (*generator)(int);
    // Called as encode(words, dataCount, checkCount): it reads the first dataCount words and
    // writes checkCount check words right after them.
    void (*encode)(std::span<int>, int, int);
};

const FieldCase kGf64{"GF64", 6, 67, GFMul64, GFAntilog64, GFLog64, RSGenerator64, RSEncode64};
const FieldCase kGf256{"GF256", 8, 301, GFMul256, GFAntilog256, GFLog256, RSGenerator256,
                       RSEncode256};
const FieldCase kFields[] = {kGf64, kGf256};

// Number of non-zero field elements, 63 or 255, which is also the period of the powers of 2, so
// exponents repeat modulo this value.
int Order(const FieldCase& f) { return (1 << f.bits) - 1; }

// Multiplies by shifting: for each set bit of b it XORs in the current a, then doubles a and
// reduces it on overflow. In GF64, 32 x 2 runs as follows: b's low bit is 0, a becomes 64, and 64
// >> 6 is 1, so a becomes 64 ^ 67 = 3. The next bit adds 3 to the product, giving 3, which matches
// 2^6 = 3 in the antilog test.
int SlowMul(const FieldCase& f, int a, int b)
{
    int product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        b >>= 1;
        a <<= 1;
        if (a >> f.bits)
            a ^= f.poly;
    }
    return product;
}

// Computes 2^e by e repeated doublings, so e must be non-negative. In GF64, 2^11 runs 3, 6, 12,
// 24, 48 and then 96 ^ 67 = 35, counting from 2^6.
int SlowPow2(const FieldCase& f, int e)
{
    int x = 1;
    for (int i = 0; i < e; ++i)
        x = SlowMul(f, x, 2);
    return x;
}

// (x + 2^1)...(x + 2^n), highest order first, leading 1 dropped.
std::vector<int> SlowGenerator(const FieldCase& f, int n)
{
    // Starts from the constant polynomial 1 and multiplies in one factor (x + 2^i) per pass,
    // keeping coefficients highest order first.
    std::vector<int> g{1};
    for (int i = 1; i <= n; ++i) {
        const int root = SlowPow2(f, i);
        std::vector<int> next(g.size() + 1, 0);
        for (std::size_t j = 0; j < g.size(); ++j) {
            // Multiplying by x keeps each coefficient's index in this highest-first layout, and
            // the root term adds g[j]*root one place lower. Subtraction is XOR in these fields, so
            // (x - r) and (x + r) are the same factor.
            next[j] ^= g[j];
            next[j + 1] ^= SlowMul(f, g[j], root);
        }
        g = next;
    }
    // The leading coefficient is always 1 and the encoder's tables leave it out, so only the
    // remaining n coefficients are compared.
    return std::vector<int>(g.begin() + 1, g.end());
}

// The code word as a polynomial, first word highest order, at x.
int Evaluate(const FieldCase& f, const std::vector<int>& words, int x)
{
    // Horner's rule: each step multiplies the running value by x and adds the next word, so the
    // first word ends up with the highest power.
    int value = 0;
    for (int w : words)
        value = SlowMul(f, value, x) ^ w;
    return value;
}

// Returns the exponents i in 1..n at which the code word does not vanish at 2^i. An empty vector
// means all n syndromes are zero.
std::vector<int> NonZeroSyndromes(const FieldCase& f, const std::vector<int>& words, int n)
{
    std::vector<int> roots;
    for (int i = 1; i <= n; ++i)
        if (Evaluate(f, words, SlowPow2(f, i)) != 0)
            roots.push_back(i);
    return roots;
}

// Repeatable pseudo-random words from a linear congruential update of seed. The bits from 16 up
// are masked with 2^bits - 1, so every word lies in 0..Order.
std::vector<int> Message(const FieldCase& f, int count, unsigned seed)
{
    std::vector<int> words;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        words.push_back(static_cast<int>((seed >> 16) & static_cast<unsigned>(Order(f))));
    }
    return words;
}

std::vector<int> Encoded(const FieldCase& f, std::vector<int> data, int checkCount)
{
    const int dataCount = static_cast<int>(data.size());
    // Check slots start at -1, which lies outside every field, so a slot the encoder skips cannot
    // pass as a valid check word.
    data.resize(data.size() + checkCount, -1);
    f.encode(data, dataCount, checkCount);
    return data;
}

// Checks three things: antilog lists 2^e exactly as repeated doubling does, log undoes it, and the
// values for e below Order are distinct and non-zero. Together these mean 2 runs through every
// non-zero element, so log is defined for each v in 1..Order.
TEST(ReedSolomonField, LogAndAntilogAreInverse)
{
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.name);
        std::set<int> seen;
        for (int e = 0; e < Order(f); ++e) {
            const int v = f.antilog(e);
            EXPECT_EQ(v, SlowPow2(f, e)) << e;
            EXPECT_EQ(f.log(v), e);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), Order(f)) << "antilog repeats";
        // Zero is never a power of 2, so log(0) is never asked for.
        EXPECT_EQ(seen.count(0), 0u);
        for (int v = 1; v <= Order(f); ++v)
            EXPECT_EQ(f.antilog(f.log(v)), v);
    }
}

// Exponents are reduced modulo Order before lookup: 63 and 255 give 1, one past them gives 2, and
// -1 gives 2^(Order-1). In GF256, 2^8 is 256 ^ 301 = 45 by the same reduction SlowMul uses.
TEST(ReedSolomonField, AntilogWrapsAroundTheGroupOrder)
{
    struct Case {
        const FieldCase* field;
        int exponent;
        int expected;
    };
    const Case cases[] = {
        {&kGf64, 6, 3},     {&kGf64, 11, 35},   {&kGf64, 63, 1},   {&kGf64, 64, 2},
        {&kGf64, -1, SlowPow2(kGf64, 62)},      {&kGf256, 8, 45},  {&kGf256, 255, 1},
        {&kGf256, 256, 2},  {&kGf256, -1, SlowPow2(kGf256, 254)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.field->antilog(c.exponent), c.expected)
            << c.field->name << " 2^" << c.exponent;
}

// Compares every product in both fields with SlowMul, which is 2^16 pairs in GF256. ASSERT stops a
// field at its first mismatch instead of flooding the output.
TEST(ReedSolomonField, ProductMatchesShiftAndReduce)
{
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.name);
        for (int a = 0; a <= Order(f); ++a) {
            EXPECT_EQ(f.mul(a, 0), 0);
            EXPECT_EQ(f.mul(0, a), 0);
            EXPECT_EQ(f.mul(a, 1), a);
            for (int b = 0; b <= Order(f); ++b) {
                ASSERT_EQ(f.mul(a, b), SlowMul(f, a, b)) << a << " x " << b;
                ASSERT_EQ(f.mul(a, b), f.mul(b, a));
            }
            if (a != 0) {
                // The inverse of a is 2^(-log a), so its product with a must be 2^0 = 1. This
                // relies on antilog accepting negative exponents.
                EXPECT_EQ(f.mul(a, f.antilog(-f.log(a))), 1) << "inverse of " << a;
            }
        }
    }
}

TEST(ReedSolomonGenerator, TablesAreTheProductOfTheirRoots)
{
    struct Case {
        const FieldCase* field;
        int count;
    };
    const Case cases[] = {
        {&kGf64, 10},   {&kGf64, 20},   {&kGf64, 28},   {&kGf256, 5},   {&kGf256, 7},
        {&kGf256, 10},  {&kGf256, 11},  {&kGf256, 12},  {&kGf256, 14},  {&kGf256, 18},
        {&kGf256, 20},  {&kGf256, 24},  {&kGf256, 28},  {&kGf256, 36},  {&kGf256, 42},
        {&kGf256, 48},  {&kGf256, 56},  {&kGf256, 62},  {&kGf256, 68},
    };
    for (const Case& c : cases) {
        const std::span<const int> table = c.field->generator(c.count);
        const std::vector<int> got(table.begin(), table.end());
        EXPECT_EQ(got, SlowGenerator(*c.field, c.count)) << c.field->name << " " << c.count;
    }
}

// Counts with no table fall back: the 64-word field to its 10-word table, the 256-word field to
// its 68-word table. This holds whether the count lies below, between or above the tabled counts.
TEST(ReedSolomonGenerator, PublishedTablesAndFallbacks)
{
    struct Case {
        const FieldCase* field;
        int requested;
        std::vector<int> expectedPrefix;
        std::size_t expectedSize;
    };
    const Case cases[] = {
        {&kGf64, 10, {31, 28, 39, 42, 57, 2, 3, 49, 44, 46}, 10},
        {&kGf256, 5, {62, 111, 15, 48, 228}, 5},
        // Counts without a table of their own.
        {&kGf64, 6, {31, 28, 39}, 10},
        {&kGf64, 0, {31, 28, 39}, 10},
        {&kGf64, 30, {31, 28, 39}, 10},
        {&kGf256, 6, SlowGenerator(kGf256, 68), 68},
        {&kGf256, 100, SlowGenerator(kGf256, 68), 68},
    };
    for (const Case& c : cases) {
        const std::span<const int> table = c.field->generator(c.requested);
        // ASSERT comes first because the prefix below is cut from the table and would read past
        // the end of a shorter one.
        ASSERT_EQ(table.size(), c.expectedSize) << c.field->name << " " << c.requested;
        const std::vector<int> prefix(table.begin(),
                                      table.begin() + static_cast<long>(c.expectedPrefix.size()));
        EXPECT_EQ(prefix, c.expectedPrefix) << c.field->name << " " << c.requested;
    }
}

TEST(ReedSolomonEncode, CodeWordVanishesAtEveryRoot)
{
    struct Case {
        const FieldCase* field;
        int dataCount;
        int checkCount;
    };
    const Case cases[] = {
        // MaxiCode: primary message, and the halves of the secondary message.
        {&kGf64, 10, 10}, {&kGf64, 42, 20}, {&kGf64, 34, 28}, {&kGf64, 1, 10},
        // Data Matrix blocks.
        {&kGf256, 3, 5},   {&kGf256, 5, 7},   {&kGf256, 8, 10},  {&kGf256, 12, 12},
        {&kGf256, 18, 14}, {&kGf256, 22, 18}, {&kGf256, 30, 20}, {&kGf256, 36, 24},
        {&kGf256, 44, 28}, {&kGf256, 62, 36}, {&kGf256, 86, 42}, {&kGf256, 114, 48},
        {&kGf256, 144, 56}, {&kGf256, 174, 68}, {&kGf256, 156, 62}, {&kGf256, 1, 11},
    };
    // Incremented per case, so each block gets different data while every run repeats the same
    // data.
    unsigned seed = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field->name) + " " + std::to_string(c.dataCount) + "+"
                     + std::to_string(c.checkCount));
        const std::vector<int> data = Message(*c.field, c.dataCount, seed++);
        std::vector<int> words = Encoded(*c.field, data, c.checkCount);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), words.begin())) << "data changed";
        EXPECT_EQ(NonZeroSyndromes(*c.field, words, c.checkCount), std::vector<int>{});

        // A single changed word must show: otherwise the check proves nothing.
        words[static_cast<std::size_t>(c.dataCount / 2)] ^= 1;
        EXPECT_NE(NonZeroSyndromes(*c.field, words, c.checkCount), std::vector<int>{});
    }
}

// The code is linear, so all-zero data gives all-zero check words. A lone 1 as the data gives x^n
// modulo the generator, which is the generator's tail.
TEST(ReedSolomonEncode, KnownCheckWords)
{
    struct Case {
        const FieldCase* field;
        std::vector<int> data;
        int checkCount;
        std::vector<int> expectedCheck;
    };
    const Case cases[] = {
        // "123456" as a 10 x 10 Data Matrix: data 142 164 186 (digit pairs
        // plus 130), the worked example of ISO/IEC 16022.
        {&kGf256, {142, 164, 186}, 5, {114, 25, 5, 88, 102}},
        {&kGf256, {0, 0, 0}, 5, {0, 0, 0, 0, 0}},
        {&kGf256, std::vector<int>(30, 0), 20, std::vector<int>(20, 0)},
        {&kGf64, std::vector<int>(10, 0), 10, std::vector<int>(10, 0)},
        {&kGf64, std::vector<int>(34, 0), 28, std::vector<int>(28, 0)},
        // A lone data word 1 stands for x^n, whose remainder is the
        // generator without its leading term.
        {&kGf64, {1}, 10, {31, 28, 39, 42, 57, 2, 3, 49, 44, 46}},
        {&kGf256, {1}, 5, {62, 111, 15, 48, 228}},
    };
    for (const Case& c : cases) {
        const std::vector<int> words = Encoded(*c.field, c.data, c.checkCount);
        const std::vector<int> check(words.begin() + static_cast<long>(c.data.size()), words.end());
        EXPECT_EQ(check, c.expectedCheck) << c.field->name;
    }
}

// The buffer is filled with 9, and words outside the check area must keep that value. The cases
// expect no write at all when dataCount + checkCount exceeds the size, when the data count is
// negative or when there are no check words.
TEST(ReedSolomonEncode, WritesOnlyTheCheckArea)
{
    struct Case {
        const FieldCase* field;
        int size;
        int dataCount;
        int checkCount;
        bool writes;
    };
    const Case cases[] = {
        {&kGf256, 12, 3, 5, true},   // room to spare after the check words
        {&kGf256, 7, 3, 5, false},   // one word short
        {&kGf64, 15, 5, 10, true},   // exactly enough
        {&kGf64, 15, -1, 10, false},
        {&kGf64, 15, 5, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<int> words(static_cast<std::size_t>(c.size), 9);
        c.field->encode(words, c.dataCount, c.checkCount);
        for (int i = 0; i < c.size; ++i) {
            // 3 + 5 in a buffer of 12 must leave the spare words 8..11 untouched, and 3 + 5 in a
            // buffer of 7 must leave every word untouched.
            const bool inCheckArea = c.writes && i >= c.dataCount && i < c.dataCount + c.checkCount;
            if (!inCheckArea) {
                EXPECT_EQ(words[static_cast<std::size_t>(i)], 9)
                    << c.field->name << " size " << c.size << " word " << i;
            }
        }
        if (c.writes) {
            // Drops the spare 9s after the check words, which Evaluate would otherwise treat as
            // the lowest-order coefficients.
            words.resize(static_cast<std::size_t>(c.dataCount + c.checkCount));
            EXPECT_EQ(NonZeroSyndromes(*c.field, words, c.checkCount), std::vector<int>{});
        }
    }
}

} // namespace
