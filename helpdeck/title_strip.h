#pragma once

#include <QString>

class QEvent;
class QWidget;

// The blue title strip of HelpDeck's frameless windows, holding `caption`.
QWidget* MakeTitleStrip(const QString& caption, QWidget* parent);

// A left press on a title strip hands the window to the window system to
// move (works on X11 and Wayland alike).
void MoveByTitleStrip(QWidget* window, QEvent* event);
