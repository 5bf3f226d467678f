#pragma once

#include <QString>

#include <cstdint>

// What the page image and the page objects ask of the preview that owns
// them. The preview implements it; tests use a small fake.
class TmcPreviewHost {
public:
    virtual ~TmcPreviewHost() = default;

    // Zoom percentage the page is shown at.
    virtual int Zoom() const = 0;
    // `text` with the date, time and page macros filled in for page
    // `pageNumber` (1-based).
    virtual QString ExpandPageMacros(const QString& text, int pageNumber) const = 0;
    // 2 while a print job runs, 0 otherwise.
    virtual std::uint8_t PrintingState() const = 0;
    // Not 0: bitmaps go to the printer as device-independent bits.
    virtual int ImagePrintMode() const = 0;
};
