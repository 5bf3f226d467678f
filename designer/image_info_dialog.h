#pragma once

#include "drawing/image_properties.h"

#include <QDialog>
#include <QRect>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QWidget;

// Where the sample shows a picture of `picture` pixels inside the preview
// panel's client area of `client` pixels, for a sizing mode: 0 at its own
// size from the top-left corner; 2 over the whole area; 1 the largest box
// of the picture's proportions inside the area less 12 px each way,
// anchored at the top-left corner. A picture without pixels keeps
// `previous`.
QRect SamplePreviewBox(int sizingMode, QSize picture, QSize client, const QRect& previous);

// "이미지 등록정보": a picture's sizing mode, its file, and a JPEG's
// decoding options, shown on a copy of the picture.
class TfmImageInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmImageInfo(QWidget* parent = nullptr);

    void SetProperties(const ImageProperties& properties);
    ImageProperties Properties() const;

private:
    // The sample shows the picture as the chosen sizing mode would.
    void sizingChanged();
    // Another picture file; one that is not a picture is refused and the
    // sample keeps its own.
    void changeImage();
    // The JPEG page's choices go to the sample's picture; the page and its
    // controls are offered only for a JPEG, the progressive box only for
    // progressive data.
    void applyJpegOptions();
    void offerJpegPage(bool jpeg, bool progressive);

    ImageProperties start_;
    TmcPicture picture_;
    QTabWidget* pages_;
    QWidget* tsJPEG_;
    QButtonGroup* rgAlign_;
    QComboBox* cbScale_;
    QComboBox* cbPixelFormat_;
    QComboBox* cbColorSpace_;
    QComboBox* cbPerformance_;
    QCheckBox* cbProgressive_;
    QWidget* client_;
    QWidget* image_;
};

// Runs the image dialog on the values; true after OK.
bool RunImageDialog(ImageProperties& properties);
