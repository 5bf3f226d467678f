#pragma once

#include <QString>

// The tip file: code page 949 text in which an entry is a line beginning
// with "#" (the title after it) followed by one line (the text after its
// first character). Other lines between entries are skipped.

struct TipShown {
    int Number = 1;  // the tip number after the move
    QString Title;
    QString Text;
};

class TipFile {
public:
    explicit TipFile(QString path) : path_(std::move(path)) {}

    // The notice shown when the file is missing; it ends with `homePage`.
    static TipShown MissingNotice(const QString& homePage);

    // Moves from tip `current` by `step` (0: the same tip again; numbers
    // below 1 become 1) and gives the tip to show. Past the last entry it
    // starts over at the first. A missing file gives the notice with
    // number 1.
    TipShown Load(int current, int step, const QString& homePage) const;

private:
    QString path_;
};
