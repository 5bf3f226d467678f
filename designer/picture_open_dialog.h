#pragma once

#include "drawing/image_properties.h"

#include <QString>

class QWidget;

// The open-picture dialog, offering the five kinds of picture a label
// takes, starting in `folder`; without one, in the folder of the last
// picture chosen so, else in the user's pictures folder. The chosen file,
// or empty when cancelled.
QString ChoosePictureFile(QWidget* owner, const QString& folder);

// The same for a newly drawn picture; true when a file was chosen.
bool RunOpenPictureDialog(OpenPictureRequest& request);
