#pragma once

#include <QDialog>

class QRadioButton;

// "필드배치 적용": whether placed fields go onto a new design or the one
// being edited. The caller reads which button is on.
class TfmApplyGubun : public QDialog {
    Q_OBJECT
public:
    explicit TfmApplyGubun(QWidget* parent = nullptr);

    QRadioButton* rbNewDesign;  // on at first
    QRadioButton* rbCurrentDesign;
};
