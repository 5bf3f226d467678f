#include "barcode/reed_solomon.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

template <int Bits, int Poly>
struct Field {
    static constexpr int kOrder = (1 << Bits) - 1; // multiplicative group
    static constexpr int kMask = kOrder;
    // Stands for the logarithm of 0: a sum with it, whatever the other
    // logarithm, lands in the zero tail of `antilog`.
    static constexpr int kLogZero = 2 * kOrder;
    // The powers twice over, so that a sum of two logarithms needs no
    // reduction, then zeros up to the sum of two kLogZero.
    std::array<int, 2 * kLogZero + 1> antilog{};
    std::array<int, kOrder + 1> log{};

    constexpr Field()
    {
        int x = 1;
        for (int i = 0; i < kOrder; ++i) {
            antilog[i] = x;
            antilog[i + kOrder] = x;
            log[x] = i;
            x <<= 1;
            if (x >> Bits)
                x ^= Poly;
        }
        log[0] = kLogZero;
    }

    constexpr int Mul(int a, int b) const
    {
        a &= kMask;
        b &= kMask;
        if (a == 0 || b == 0)
            return 0;
        return antilog[log[a] + log[b]];
    }
};

constexpr Field<6, 67> kGf64;
constexpr Field<8, 301> kGf256;

constexpr int kMaxDegree = 68;

struct Generator {
    int count = 0;
    std::array<int, kMaxDegree> coefficients{}; // highest order first
    // Their logarithms, kLogZero past `count`, so that the encoder
    // multiplies by one look-up and a fallback table's missing
    // coefficients count as 0.
    std::array<int, kMaxDegree> logs{};
};

// Multiplies out (x - 2^1)(x - 2^2)...(x - 2^n); in characteristic 2 minus
// is plus.
template <typename F>
constexpr Generator MakeGenerator(const F& field, int n)
{
    std::array<int, kMaxDegree + 1> g{}; // g[0] is the leading 1
    g[0] = 1;
    for (int i = 1; i <= n; ++i) {
        const int root = field.antilog[i % F::kOrder];
        for (int j = i; j >= 1; --j)
            g[j] ^= field.Mul(g[j - 1], root);
    }
    Generator result;
    result.count = n;
    for (int j = 0; j < n; ++j)
        result.coefficients[j] = g[j + 1];
    for (int j = 0; j < kMaxDegree; ++j)
        result.logs[j] = j < n ? field.log[g[j + 1]] : F::kLogZero;
    return result;
}

template <typename F, std::size_t N>
constexpr std::array<Generator, N> MakeGenerators(const F& field,
                                                  const std::array<int, N>& counts)
{
    std::array<Generator, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = MakeGenerator(field, counts[i]);
    return result;
}

// The first entry is the fallback for counts without a table of their own.
constexpr std::array<int, 3> kCounts64{10, 20, 28};
constexpr std::array<int, 16> kCounts256{
    68, 5, 7, 10, 11, 12, 14, 18, 20, 24, 28, 36, 42, 48, 56, 62};

constexpr auto kGenerators64 = MakeGenerators(kGf64, kCounts64);
constexpr auto kGenerators256 = MakeGenerators(kGf256, kCounts256);

// The published tables quoted for MaxiCode (10 words) and Data Matrix
// (5 words) pin the root convention down.
constexpr bool Matches(const Generator& g, const std::array<int, 10>& expected, int n)
{
    for (int i = 0; i < n; ++i)
        if (g.coefficients[i] != expected[i])
            return false;
    return g.count == n;
}
static_assert(kGf64.antilog[6] == 3 && kGf64.antilog[11] == 35);
static_assert(Matches(kGenerators64[0], {31, 28, 39, 42, 57, 2, 3, 49, 44, 46}, 10));
static_assert(Matches(kGenerators256[1], {62, 111, 15, 48, 228}, 5));

template <std::size_t N>
const Generator& Find(const std::array<Generator, N>& tables, int count)
{
    for (const Generator& g : tables)
        if (g.count == count)
            return g;
    return tables[0];
}

template <typename F, std::size_t N>
void Encode(const F& field, const std::array<Generator, N>& tables,
            std::span<int> words, int dataCount, int checkCount)
{
    if (dataCount < 0 || checkCount <= 0
        || static_cast<std::size_t>(dataCount) + static_cast<std::size_t>(checkCount)
               > words.size())
        return;
    const Generator& g = Find(tables, checkCount);
    // A count beyond the largest table (never asked for) gets 0 for the
    // coefficients it lacks: those cells only shift.
    const int multiplied = std::min(checkCount, kMaxDegree);
    const int* const logs = g.logs.data();

    int* const r = words.data() + dataCount;
    std::fill(r, r + checkCount, 0);
    const int last = checkCount - 1;
    for (int k = 0; k < dataCount; ++k) {
        const int feedback = field.log[r[0] ^ (words[static_cast<std::size_t>(k)] & F::kMask)];
        int i = 0;
        for (; i < multiplied && i < last; ++i)
            r[i] = r[i + 1] ^ field.antilog[feedback + logs[i]];
        for (; i < last; ++i)
            r[i] = r[i + 1];
        r[last] = last < multiplied ? field.antilog[feedback + logs[last]] : 0;
    }
}

template <typename F>
int Antilog(const F& field, int e)
{
    int m = e % F::kOrder;
    if (m < 0)
        m += F::kOrder;
    return field.antilog[m];
}

} // namespace

int GFMul64(int a, int b) { return kGf64.Mul(a, b); }
int GFAntilog64(int e) { return Antilog(kGf64, e); }
int GFLog64(int value) { return (value & kGf64.kMask) == 0 ? 0 : kGf64.log[value & kGf64.kMask]; }

int GFMul256(int a, int b) { return kGf256.Mul(a, b); }
int GFAntilog256(int e) { return Antilog(kGf256, e); }
int GFLog256(int value) { return (value & kGf256.kMask) == 0 ? 0 : kGf256.log[value & kGf256.kMask]; }

std::span<const int> RSGenerator64(int checkCount)
{
    const Generator& g = Find(kGenerators64, checkCount);
    return std::span<const int>(g.coefficients.data(), g.count);
}

std::span<const int> RSGenerator256(int checkCount)
{
    const Generator& g = Find(kGenerators256, checkCount);
    return std::span<const int>(g.coefficients.data(), g.count);
}

void RSEncode64(std::span<int> words, int dataCount, int checkCount)
{
    Encode(kGf64, kGenerators64, words, dataCount, checkCount);
}

void RSEncode256(std::span<int> words, int dataCount, int checkCount)
{
    Encode(kGf256, kGenerators256, words, dataCount, checkCount);
}
