#pragma once

#include <QDate>

#include <functional>

class NewsTimer;
class TfmMain;
class TipStrip;

// What QuillNotes adds to the shared main window: thumbnails of every label
// position, the tip strip under the work area with its view command, and the
// news timer with the help menu's "Kestrin News".
struct QuillNotesParts {
    TipStrip* Tips = nullptr;
    NewsTimer* News = nullptr;
};

// Adds the parts to `main` (they live as long as it does). `online` is the
// connectivity probe and `today` the date, both replaced by tests.
QuillNotesParts AddQuillNotesParts(TfmMain& main, std::function<bool()> online,
                                   std::function<QDate()> today = [] { return QDate::currentDate(); });
