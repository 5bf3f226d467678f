#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the postal-code search hands back: the code and address of the row
// chosen, and the search mode it ended in (0 postal code, 1 dong).
struct ZipSearchResult {
    QString ZipCode;
    QString Address;
    int Mode = 1;
};

// Runs the postal-code search in a mode (0 postal code, 1 dong) with an
// empty keyword; nothing when cancelled.
using ZipCodeSearch = std::function<std::optional<ZipSearchResult>(QWidget* owner, int mode)>;
