#pragma once

#include <QString>

// A step caption of a guide may hold a grave accent that splits it into two
// lines.
struct StepLines {
    QString First;
    QString Second;
    bool operator==(const StepLines&) const = default;
};

// The text before the first grave accent and the text after it, each
// trimmed; without a grave accent the first line is empty and the second is
// the whole trimmed text.
StepLines SplitStepText(const QString& text);

// A menu caption as the caption panel shows it: its first carriage return
// and its first line feed removed.
QString CurrentMenuText(const QString& caption);
