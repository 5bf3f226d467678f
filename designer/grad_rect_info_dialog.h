#pragma once

#include "drawing/shape_properties.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class TColorSwatch;

// "그라데이션 등록정보": the two colours, direction and number of bands of a
// gradient rectangle, and its frame.
class TfmGradRectInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmGradRectInfo(QWidget* parent = nullptr);

    void SetProperties(const GradientProperties& properties);
    GradientProperties Properties() const;

private:
    // The frame's colour and width are offered while it is shown.
    void frameToggled();

    GradientProperties start_;
    TColorSwatch* spStartColor_;
    TColorSwatch* spEndColor_;
    QComboBox* cbDirection_;
    QSpinBox* sePrecision_;
    QCheckBox* cbShowFrame_;
    TColorSwatch* spFrameColor_;
    QDoubleSpinBox* seFrameWidth_;
    QLabel* frameColorLabel_;
    QLabel* frameWidthLabel_;
    QLabel* millimetreLabel_;
};

// Runs the gradient dialog on the values; true after OK.
bool RunGradientDialog(GradientProperties& properties);
