#pragma once

#include <cstdint>

// Ends of a line: the ordinals are those of the records and the style picker.
enum TArrowStyle : std::uint8_t { asNone, asArrow, asSolidArrow, asSolidArrow2, asDiamond, asEllipse };

// Which corners of its box a line runs between, start first: left-top to
// right-bottom, left-bottom to right-top, and the reverse of each; ldNone
// for a line not yet drawn.
enum TLineDirection : std::uint8_t { ldLTRB, ldLBRT, ldRBLT, ldRTLB, ldNone };

// Where a gradient starts with its start colour.
enum TGradDirection : std::uint8_t { gdLeftToRight, gdRightToLeft, gdTopToBottom, gdBottomToTop };

// Word art along a straight line or round a circle (for round CD labels).
enum TWordArtType : std::uint8_t { wtLine, wtArc };

// Arc text clockwise on the outer edge of its band, or counter-clockwise on
// the inner edge.
enum TArcDirection : std::uint8_t { adCW, adCCW };
