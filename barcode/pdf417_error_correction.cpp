#include "barcode/pdf417_error_correction.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>

namespace {

constexpr int kPrime = 929;
constexpr int kMaxCheckWords = 512;

int Mod929(long long value)
{
    const long long r = value % kPrime;
    return static_cast<int>(r < 0 ? r + kPrime : r);
}

// The product of (x - 3^i) for i = 1..count, lowest-order coefficient first
// with the leading 1 dropped.
std::vector<int> BuildGenerator(int count)
{
    std::vector<int> g{1}; // highest-order coefficient last
    int root = 1;
    for (int i = 1; i <= count; ++i) {
        root = Mod929(static_cast<long long>(root) * 3);
        std::vector<int> next(g.size() + 1, 0);
        for (size_t j = 0; j < g.size(); ++j) {
            next[j + 1] = Mod929(next[j + 1] + g[j]);
            next[j] = Mod929(next[j] - static_cast<long long>(g[j]) * root);
        }
        g = std::move(next);
    }
    g.pop_back();
    return g;
}

// Each count is built on first use only: a label uses one or two levels,
// and the largest generator alone is 512 coefficients.
struct GeneratorCache {
    std::array<std::once_flag, kMaxCheckWords + 1> once;
    std::array<std::vector<int>, kMaxCheckWords + 1> tables;
};

GeneratorCache& Cache()
{
    static GeneratorCache cache;
    return cache;
}

} // namespace

std::span<const int> PDF417Coefficients(int checkCount)
{
    if (checkCount < 1 || checkCount > kMaxCheckWords)
        return {};
    GeneratorCache& cache = Cache();
    const auto index = static_cast<size_t>(checkCount);
    std::call_once(cache.once[index], [&] { cache.tables[index] = BuildGenerator(checkCount); });
    return cache.tables[index];
}

std::vector<int> PDF417CheckWords(std::span<const int> data, int checkCount)
{
    const std::span<const int> coefficients = PDF417Coefficients(checkCount);
    if (coefficients.empty())
        return {};
    // A division by the generator in a shift register; the remainder, negated,
    // follows the data highest order first. The register subtracts t x c,
    // so it adds t x (929 - c) instead, and reduces only the cell the next
    // step reads: a cell is at most 512 products of two numbers below 929
    // when it reaches the top, well inside 32 bits.
    const size_t count = coefficients.size();
    std::vector<std::uint32_t> buffer(3 * count, 0);
    std::uint32_t* negated = buffer.data();
    std::uint32_t* cells = negated + count;
    std::uint32_t* next = cells + count;
    for (size_t k = 0; k < count; ++k)
        negated[k] = static_cast<std::uint32_t>(coefficients[k] == 0 ? 0 : kPrime - coefficients[k]);
    const size_t top = count - 1;
    for (const int word : data) {
        const std::uint32_t t = (static_cast<std::uint32_t>(Mod929(word)) + cells[top]) % kPrime;
        next[0] = t * negated[0];
        for (size_t k = 1; k < count; ++k)
            next[k] = cells[k - 1] + t * negated[k];
        std::swap(cells, next);
    }
    std::vector<int> check;
    check.reserve(count);
    for (size_t k = count; k-- > 0;) {
        const int cell = static_cast<int>(cells[k] % kPrime);
        check.push_back(cell == 0 ? 0 : kPrime - cell);
    }
    return check;
}
