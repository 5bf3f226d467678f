#pragma once

#include <cstdint>

// The 32 linear symbologies; the ordinal is stored in design files.
enum TTypBarCode : std::uint8_t {
    bcEan8, bcEan13, bcCodabar, bcCode39Standard, bcCode39Full, bcCode93Standard, bcCode93Full, bcCode128,
    bcABCCodabar, bc25Datalogic, bc25Interleaved, bc25Matrix, bc25Industrial, bc25IATA, bc25Invert, bcITF,
    bcISBN, bcISSN, bcISMN, bcUPCA, bcUPCE0, bcUPCE1, bcUPCShipping, bcJAN8, bcJAN13, bcMSIPlessey, bcPostNet,
    bcOPC, bcEan128, bc25Coop, bcCode11, bcPZN
};

inline constexpr int SymbologyCount = 32;
