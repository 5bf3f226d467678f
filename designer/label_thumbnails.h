#pragma once

#include "sheet_info.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <array>

// The pictures of the label positions of a per-label design, as the
// label-sheet window shows them: made from the design, never stored, and
// drawn at the scale that fits the whole sheet into the window's view.
class TLabelThumbnails : public QObject {
    Q_OBJECT
public:
    QSize ViewSize{210, 297};
    long double Scale = 1.0;  // pixels per millimetre

    // The picture of a position (0 the common layer); null until made.
    const QImage& Image(int position) const { return images_.at(static_cast<std::size_t>(position)); }
    void SetImage(int position, const QImage& image);
    void Clear();

signals:
    // A picture changed: whatever shows them repaints.
    void Updated();

private:
    std::array<QImage, MostLabelsOnASheet + 1> images_;
};

// The sheet's width in pixels when the whole sheet fits a view of
// `view` pixels: the smaller of the view width and what the view height
// allows, truncated.
int FittedSheetWidth(QSize view, long double sheetWidth, long double sheetHeight);

// Turns a picture a quarter clockwise: target pixel (x, y) takes source
// column y, row (source height - 1 - x).
QImage TurnBitmap(const QImage& source);
