#include "record_fields.h"

#include <cmath>

namespace record_fields {

void fail(const QString& detail)
{
    throw RecordFormatError(detail);
}

long double readNumber(platform::BinaryReader& reader, const char* name)
{
    const long double value = field(name, [&] { return reader.readExtended(); });
    if (!std::isfinite(value))
        fail(QStringLiteral("%1 is not a finite number").arg(QLatin1String(name)));
    return value;
}

std::uint8_t readChoice(platform::BinaryReader& reader, std::uint8_t max, const char* name)
{
    const std::uint8_t value = field(name, [&] { return reader.readByte(); });
    if (value > max)
        fail(QStringLiteral("%1 %2 is out of range 0..%3").arg(QLatin1String(name)).arg(int{value}).arg(int{max}));
    return value;
}

// A design's lengths, in millimetres, are within the farthest a design
// reaches, so that no pixel or hundredth made of them overflows. Zero and
// negative positions, corners and arrows stay: painting handles them; sizes
// are held by checkSize.
void checkLength(long double mm, const char* name)
{
    if (std::fabs(mm) > FarthestLengthMM)
        fail(QStringLiteral("%1 %2 mm is beyond %3 mm")
                 .arg(QLatin1String(name))
                 .arg(static_cast<double>(mm), 0, 'g', 6)
                 .arg(static_cast<double>(FarthestLengthMM), 0, 'f', 0));
}

void checkSize(long double mm, const char* name, bool zeroAllowed)
{
    if (mm < 0 || (mm == 0 && !zeroAllowed))
        fail(QStringLiteral("%1 %2 mm is not a size").arg(QLatin1String(name)).arg(static_cast<double>(mm), 0, 'g', 6));
}

// Text is drawn at one point or more; a size of 0 has no glyphs to measure,
// and the byte holds no more than 255.
void checkPoints(int points, const char* name)
{
    if (points < TFont::SmallestSize)
        fail(QStringLiteral("%1 %2 is not a size").arg(QLatin1String(name)).arg(points));
    if (points > TFont::LargestSize)
        fail(QStringLiteral("%1 %2 is beyond %3").arg(QLatin1String(name)).arg(points).arg(TFont::LargestSize));
}

}  // namespace record_fields
