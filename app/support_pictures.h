#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the about box and the remote-support guide, drawn here
// rather than stored, so that they scale to whatever place they fill.

// The about box's picture: a sheet of labels with the program's title.
QPixmap AboutPicture(int width, int height, const QString& title);

// The guide's picture of one remote-support step (1 to 9): a small drawing
// of the window the customer meets at that step; a null picture for any
// other number.
QPixmap RemoteStepPicture(int step);
