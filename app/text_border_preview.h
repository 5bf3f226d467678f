#pragma once

#include "platform/tcolor.h"

#include <QLine>
#include <QWidget>

#include <vector>

// The corner marks that show where a text's box lies on the canvas, in a
// box of `width` by `height` pixels: from each corner a line across and a
// line down, `length` pixels long, the ends being the pixels a line joins.
// A length of 999, or one not shorter than the side, runs the whole side.
// Not `shown`, there are none.
std::vector<QLine> TextBorderSegments(int width, int height, int length, bool shown);

// The marks drawn around the word "입력 문자열" on white, as the canvas
// would draw them around a text.
class TextBorderSample : public QWidget {
    Q_OBJECT
public:
    explicit TextBorderSample(QWidget* parent = nullptr);

    void SetBorder(bool shown, int length, TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shown_ = true;
    int length_ = 4;
    TColor color_ = 0xE8E8E8;
};
