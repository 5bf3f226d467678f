#include "font.h"

#include "rounding.h"

#include <algorithm>

int StorableFontSize(int points)
{
    return std::clamp(points, TFont::SmallestSize, TFont::LargestSize);
}

namespace platform {

int fontPixelSize(int points, int pixelsPerInch)
{
    return mulDiv(points, pixelsPerInch, 72);
}

QFont toQFont(const TFont& font, int points, int pixelsPerInch)
{
    QFont result(font.Name);
    // A name Qt reads as no family at all (empty, blanks, commas alone)
    // leaves a font that Qt cannot record into a picture; it takes the
    // program's default face instead, as Windows takes its default.
    if (result.families().isEmpty())
        result.setFamilies({TFont{}.Name});
    // Qt refuses a pixel size below 1; such a font draws nothing useful.
    result.setPixelSize(std::max(1, fontPixelSize(points, pixelsPerInch)));
    result.setBold((font.StyleBits & TFont::fsBold) != 0);
    result.setItalic((font.StyleBits & TFont::fsItalic) != 0);
    result.setUnderline((font.StyleBits & TFont::fsUnderline) != 0);
    result.setStrikeOut((font.StyleBits & TFont::fsStrikeOut) != 0);
    return result;
}

}  // namespace platform
