/*
 * Gives GoogleTest readable printers for QRect, QPoint and QLine, so failed geometry expectations
 * show coordinates; a rectangle prints as its top-left corner and its size, not its far edges.
 */
#pragma once

// Lets GoogleTest print pixel geometry readably in failure messages.

#include <QLine>
#include <QPoint>
#include <QRect>

#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QLine& line, std::ostream* out)
{
    *out << '(' << line.x1() << ", " << line.y1() << ")-(" << line.x2() << ", " << line.y2() << ')';
}
