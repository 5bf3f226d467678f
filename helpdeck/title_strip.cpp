/*
 * Builds the fixed-height blue caption strip for frameless windows and turns a left press on it
 * into a window-system move; the caller routes the strip's events to MoveByTitleStrip.
 */
#include "title_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

QWidget* MakeTitleStrip(const QString& caption, QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("background: #2b4f91;"));
    strip->setFixedHeight(28);
    auto* label = new QLabel(caption, strip);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(8, 0, 4, 0);
    layout->addWidget(label);
    layout->addStretch();
    return strip;
}

void MoveByTitleStrip(QWidget* window, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return;
    // windowHandle() is null until the window has a native handle, so a press before then does
    // nothing.
    if (QWindow* handle = window->windowHandle())
        handle->startSystemMove();
}
