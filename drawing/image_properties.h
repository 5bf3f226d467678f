#pragma once

#include "dialog_seam.h"
#include "mc_picture.h"

#include <QString>

// The open-picture dialog: the folder it starts in, and the file chosen.
struct OpenPictureRequest {
    QString InitialFolder;
    QString FileName;
};
using OpenPictureDialog = DialogSeam<OpenPictureRequest>;

// What the image dialog shows of a picture or clip art and gives back after
// OK: the picture (another file may have been loaded), how it is sized, and
// for a JPEG picture its five options.
struct ImageProperties {
    QString Caption;
    TmcPicture Picture;
    int SizingMode = 1;
    // Clip art changes its picture from the clip-art folder.
    QString PictureFolder;
    // The JPEG page, shown only for a JPEG picture; the progressive box is
    // enabled only for progressively encoded data. Items: pixel format 0
    // "24 bit", 1 "8 bit"; scale 0 "1:1" .. 3 "1:8"; colour space 0 "칼라",
    // 1 "흑백"; performance 0 "화질", 1 "속도".
    bool JpegPage = false;
    bool ProgressiveEnabled = false;
    int PixelFormat = 0, Scale = 0, ColorSpace = 0, Performance = 0;
    bool Progressive = false;
};
using ImageDialog = DialogSeam<ImageProperties>;
