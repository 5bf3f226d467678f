#include "record_fields.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <iterator>

namespace record_fields {

void fail(const QString& detail)
{
    throw RecordFormatError(detail);
}

void failToFit(const QString& what, qint64 left)
{
    fail(QStringLiteral("%1: 남은 %2바이트에 들지 않습니다").arg(what).arg(left));
}

// The shortest digits of the double nearest the value, which are the digits
// a length was written with. A value beyond a double's range (or too close
// to zero for one) is shown as the extended value it is, with an exponent.
QString numberAsRead(long double value)
{
    const double nearest = static_cast<double>(value);
    if (std::isfinite(nearest) && (nearest != 0 || value == 0))
        return QString::number(nearest, 'f', QLocale::FloatingPointShortest);
    char text[64];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return QString::fromLatin1(text, written.ptr - text);
}

long double readNumber(platform::BinaryReader& reader, const char* name)
{
    const long double value = field(name, [&] { return reader.readExtended(); });
    if (!std::isfinite(value))
        fail(QStringLiteral("%1 값이 수가 아닙니다").arg(QString::fromUtf8(name)));
    return value;
}

std::uint8_t readChoice(platform::BinaryReader& reader, std::uint8_t max, const char* name)
{
    const std::uint8_t value = field(name, [&] { return reader.readByte(); });
    if (value > max)
        fail(QStringLiteral("%1 %2: 0에서 %3 사이가 아닙니다").arg(QString::fromUtf8(name)).arg(int{value}).arg(int{max}));
    return value;
}

// A design's lengths, in millimetres, are within the farthest a design
// reaches, so that no pixel or hundredth made of them overflows. Zero and
// negative positions, corners and arrows stay: painting handles them; sizes
// are held by checkSize.
void checkLength(long double mm, const char* name)
{
    if (std::fabs(mm) > FarthestLengthMM)
        fail(QStringLiteral("%1 %2 mm: %3 mm를 넘습니다")
                 .arg(QString::fromUtf8(name), numberAsRead(mm), numberAsRead(FarthestLengthMM)));
}

void checkSize(long double mm, const char* name, bool zeroAllowed)
{
    if (mm < 0 || (mm == 0 && !zeroAllowed))
        fail(QStringLiteral("%1 %2 mm: 크기가 될 수 없습니다").arg(QString::fromUtf8(name), numberAsRead(mm)));
}

// Text is drawn at one point or more; a size of 0 has no glyphs to measure,
// and the byte holds no more than 255.
void checkPoints(int points, const char* name)
{
    if (points < TFont::SmallestSize)
        fail(QStringLiteral("%1 %2포인트: 크기가 될 수 없습니다").arg(QString::fromUtf8(name)).arg(points));
    if (points > TFont::LargestSize)
        fail(QStringLiteral("%1 %2포인트: %3포인트를 넘습니다").arg(QString::fromUtf8(name)).arg(points).arg(TFont::LargestSize));
}

}  // namespace record_fields
