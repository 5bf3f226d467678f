#pragma once

#include <QDialog>

class QRadioButton;

// Where placed fields go: not asked yet, a new design, or the design being
// edited.
enum class DesignApply { NotChosen = -1, NewDesign = 1, CurrentDesign = 2 };

// "필드배치 적용": whether placed fields go onto a new design or the one
// being edited. The caller reads which button is on.
class TfmApplyGubun : public QDialog {
    Q_OBJECT
public:
    explicit TfmApplyGubun(QWidget* parent = nullptr);

    // The choice the buttons show.
    DesignApply Choice() const;

    QRadioButton* rbNewDesign;  // on at first
    QRadioButton* rbCurrentDesign;
};
