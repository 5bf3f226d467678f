/*
 * Recognises a metafile from its leading bytes: first an enhanced header, then the placeable key,
 * and last a bare Windows header; anything else yields none. Each form fills only its own fields
 * and leaves the rest at their defaults. MetafileNaturalSize turns the enhanced frame or the
 * placeable box into pixels and gives a plain Windows metafile an empty size.
 */
#include "metafile_header.h"

#include "byte_view.h"

#include "platform/rounding.h"

namespace {

constexpr std::uint32_t EmrHeader = 1;
constexpr std::uint32_t EnhancedSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderSize = 22;
constexpr int WindowsHeaderWords = 9;

std::optional<MetafileHeader> enhancedHeader(const ByteView& view)
{
    // Enhanced needs record type 1 at offset 0 and the signature at offset 40.
    if (view.at<std::uint32_t>(0) != EmrHeader || view.at<std::uint32_t>(40) != EnhancedSignature)
        return std::nullopt;
    MetafileHeader header;
    header.Kind = MetafileHeader::Form::Enhanced;
    const auto rect = [&](int at) {
        return QRect(QPoint(view.at<std::int32_t>(at), view.at<std::int32_t>(at + 4)),
                     QPoint(view.at<std::int32_t>(at + 8), view.at<std::int32_t>(at + 12)));
    };
    header.Bounds = rect(8);
    header.Frame = rect(24);
    header.Handles = view.at<std::uint16_t>(56);
    header.DevicePixels = QSize(view.at<std::int32_t>(72), view.at<std::int32_t>(76));
    header.DeviceMillimetres = QSize(view.at<std::int32_t>(80), view.at<std::int32_t>(84));
    return header;
}

// The header of the records themselves: a file type of 1 (memory) or 2
// (disk), a header of nine words, the version 1.0 or 3.0 of the format.
bool windowsHeaderAt(const ByteView& view, int at, MetafileHeader& header)
{
    if (!view.has(at, 2 * WindowsHeaderWords))
        return false;
    const auto type = view.at<std::uint16_t>(at);
    const auto words = view.at<std::uint16_t>(at + 2);
    const auto version = view.at<std::uint16_t>(at + 4);
    // A header with the wrong type, a word count other than nine, or any other version is
    // rejected.
    if ((type != 1 && type != 2) || words != WindowsHeaderWords || (version != 0x0100 && version != 0x0300))
        return false;
    header.Objects = view.at<std::uint16_t>(at + 10);
    // The records follow the 18-byte header.
    header.RecordsAt = at + 2 * WindowsHeaderWords;
    return true;
}

}  // namespace

std::optional<MetafileHeader> ReadMetafileHeader(const QByteArray& bytes)
{
    const ByteView view(bytes);
    if (auto enhanced = enhancedHeader(view))
        return enhanced;
    MetafileHeader header;
    // Placeable: four Int16 coordinates from offset 6, the units per inch at 14, then the Windows
    // header after the 22 bytes.
    if (view.at<std::uint32_t>(0) == PlaceableKey) {
        header.Kind = MetafileHeader::Form::Placeable;
        const int left = view.at<std::int16_t>(6), top = view.at<std::int16_t>(8);
        const int right = view.at<std::int16_t>(10), bottom = view.at<std::int16_t>(12);
        // The box's size is the difference of the corners: (0, 0) to (1000, 500) gives 1000 by
        // 500.
        header.Box = QRect(left, top, right - left, bottom - top);
        header.UnitsPerInch = view.at<std::uint16_t>(14);
        if (!windowsHeaderAt(view, PlaceableHeaderSize, header))
            return std::nullopt;
        return header;
    }
    if (!windowsHeaderAt(view, 0, header))
        return std::nullopt;
    header.Kind = MetafileHeader::Form::Plain;
    return header;
}

QSize MetafileNaturalSize(const MetafileHeader& header, int pixelsPerInch)
{
    switch (header.Kind) {
    case MetafileHeader::Form::Enhanced: {
        // The frame in hundredths of a millimetre, 2540 to the inch.
        const qint64 width = qint64{header.Frame.right()} - header.Frame.left();
        const qint64 height = qint64{header.Frame.bottom()} - header.Frame.top();
        if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
            return {};
        // A frame 2540 wide at 96 ppi gives 96 pixels.
        return QSize(platform::mulDiv(static_cast<std::int32_t>(width), pixelsPerInch, 2540),
                     platform::mulDiv(static_cast<std::int32_t>(height), pixelsPerInch, 2540));
    }
    case MetafileHeader::Form::Placeable:
        if (header.UnitsPerInch <= 0 || header.Box.width() <= 0 || header.Box.height() <= 0)
            return {};
        // A box 1440 units wide at 1440 units per inch gives 96 pixels at 96 ppi.
        return QSize(platform::mulDiv(header.Box.width(), pixelsPerInch, header.UnitsPerInch),
                     platform::mulDiv(header.Box.height(), pixelsPerInch, header.UnitsPerInch));
    case MetafileHeader::Form::Plain:
        break;
    }
    return {};
}
