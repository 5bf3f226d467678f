#pragma once

#include "drawing/word_art_properties.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class TColorSwatch;

// "워드아트 등록정보": a word art's text, shape, font, angles and shadow.
class TfmWordArtInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmWordArtInfo(QWidget* parent = nullptr);

    void SetProperties(const WordArtProperties& properties);
    WordArtProperties Properties() const;

    // Refused, the dialog open, while the text holds characters a design
    // cannot store.
    void accept() override;

private:
    // A spin and its slider show one value; the guard keeps each from
    // answering the change it made in the other.
    void pairSpinAndSlider(QSpinBox* spin, QSlider* slider);
    // The shape chooses the page: the straight text's angle, or the circle's
    // rotation, direction and guide.
    void shapeChanged();
    // The shadow's settings are offered while it is shown, the stepped
    // shadow's while that is ticked too.
    void shadowToggled();

    WordArtProperties start_;
    bool syncing_ = false;
    QLineEdit* edText_;
    QComboBox* cbWordartType_;
    QStackedWidget* pages_;
    QSpinBox* seAngle_;
    QSlider* angleSlider_;
    QSpinBox* seRotateAngle_;
    QSlider* rotateSlider_;
    QRadioButton* rbCW_;
    QRadioButton* rbCCW_;
    QCheckBox* cbGuide_;
    QCheckBox* cbShowShadow_;
    TColorSwatch* spShadowColor_;
    QSpinBox* seShadowAngle_;
    QDoubleSpinBox* seShadowDistance_;
    QCheckBox* cbShadow3D_;
    TColorSwatch* spShadow3DColor_;
    QSpinBox* seTotal3DStep_;
    QButtonGroup* rgAlignment_;
    QCheckBox* cbCenterPosition_;
};

// Runs the word-art dialog on the values, centred on the screen; true after
// OK.
bool RunWordArtDialog(WordArtProperties& properties);
