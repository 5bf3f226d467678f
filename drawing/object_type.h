#pragma once

#include <cstdint>

// Kind of a drawing object. The ordinal is the record tag of design and clip
// files and selects the class in the canvas's object factory.
enum TObjectType : std::uint8_t {
    otLabel, otMemo, otLine, otArrow, otRect, otEllipse, otData, otBarcode, otZipBarcode, otImage,
    otWordArt, otFxLabel, otClipArt, otRoundRect, otGradRect, otTable, ot2DBarcode, otSheet,
    otDesigner, otGroupInfo, otNone
};
