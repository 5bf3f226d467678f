#include "font.h"

#include "rounding.h"

#include <algorithm>

namespace platform {

int fontPixelSize(int points, int pixelsPerInch)
{
    return mulDiv(points, pixelsPerInch, 72);
}

QFont toQFont(const TFont& font, int points, int pixelsPerInch)
{
    QFont result(font.Name);
    // Qt refuses a pixel size below 1; such a font draws nothing useful.
    result.setPixelSize(std::max(1, fontPixelSize(points, pixelsPerInch)));
    result.setBold((font.StyleBits & TFont::fsBold) != 0);
    result.setItalic((font.StyleBits & TFont::fsItalic) != 0);
    result.setUnderline((font.StyleBits & TFont::fsUnderline) != 0);
    result.setStrikeOut((font.StyleBits & TFont::fsStrikeOut) != 0);
    return result;
}

}  // namespace platform
