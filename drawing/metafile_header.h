#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

// What the header of a Windows metafile says: which of the two forms it is
// and how large the picture is meant to be.
struct MetafileHeader {
    enum class Form { Enhanced, Placeable, Plain };
    Form Kind = Form::Plain;
    // Enhanced: the frame in hundredths of a millimetre, and the reference
    // device's size in pixels and millimetres.
    QRect Frame;
    QRect Bounds;  // device pixels, inclusive
    QSize DevicePixels, DeviceMillimetres;
    std::uint32_t Handles = 0;
    // Placeable: the bounding box in logical units and the units per inch.
    QRect Box;
    int UnitsPerInch = 0;
    // Windows metafiles (placeable or not): where the records start and the
    // size of their object table.
    int RecordsAt = 0;
    int Objects = 0;
};

// The header of an enhanced metafile (EMF) or a Windows metafile (WMF,
// with or without the placeable header); none when the bytes are neither.
std::optional<MetafileHeader> ReadMetafileHeader(const QByteArray& bytes);

// The picture's natural size in pixels at `pixelsPerInch`: the enhanced
// frame, or the placeable box at its units per inch. A metafile without
// either has no size.
QSize MetafileNaturalSize(const MetafileHeader& header, int pixelsPerInch);
