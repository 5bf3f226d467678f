#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringView>

// How text objects measure their text: how much of a text fits a width, and
// how tall a line is. Wrapping and the text block height go through the
// current measurer, so tests can pin widths that do not depend on the fonts
// installed on the machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Number of leading UTF-16 units of `text` whose drawn width in `font`
    // does not exceed `width` pixels. Never ends between the two halves of a
    // surrogate pair; 0 when not even the first character fits.
    virtual int FitLength(const QFont& font, QStringView text, int width) const = 0;

    // Height in pixels of a line of "M" in `font`: the step that a text block
    // advances by per line. A Korean Windows font keeps its own line, not
    // its stand-in's.
    virtual int TextHeight(const QFont& font) const = 0;

    // The measurer in use: the Qt one unless a test has put another in place.
    static const TextMeasurer& current();
    // Puts `measurer` in place (the caller keeps it alive); null restores the
    // Qt measurer.
    static void setCurrent(const TextMeasurer* measurer);
};

// Measures with the font's real metrics. Text shaping is the dear part of
// drawing a text, and the same texts are fitted again and again (a page
// drawn once more, the fixed texts of every label of a run), so each answer
// is kept: a text, font or width that changes is a new question.
class QtTextMeasurer : public TextMeasurer {
public:
    int FitLength(const QFont& font, QStringView text, int width) const override;
    int TextHeight(const QFont& font) const override;

private:
    struct FitKey {
        QString font;
        QString text;
        int width;
        bool operator==(const FitKey&) const = default;
    };
    friend size_t qHash(const FitKey& key, size_t seed) { return qHashMulti(seed, key.font, key.text, key.width); }
    int measureFit(const QFont& font, QStringView text, int width) const;

    // Measured on the user-interface thread only.
    mutable QHash<FitKey, int> fits_;
};

// Fits the lines of one text to one width in turn, handing the measurer only
// a stretch of the text somewhat longer than a line instead of all the rest:
// measuring the whole rest for every line would make the time to wrap a long
// text grow with the square of its length. A prefix's width grows with its
// length, so when the stretch does not fit whole, its longest fitting prefix
// is the whole rest's; when it does, the stretch doubles until it does not or
// reaches the end. Each stretch starts at twice the last line's length, which
// the next line seldom outgrows.
class LineFitter {
public:
    // The fitter keeps references to `measurer` and `font`.
    LineFitter(const TextMeasurer& measurer, const QFont& font, int width);

    // What measurer.FitLength(font, text, width) gives, from 0 to the length
    // of `text`.
    qsizetype FitLength(QStringView text);

private:
    const TextMeasurer& measurer_;
    const QFont& font_;
    int width_;
    qsizetype stretch_;
};
