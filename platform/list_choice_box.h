#pragma once

#include <QComboBox>

// A drop-down list whose choice changes only by a pick from its open list,
// with the mouse or with the keys there: keys typed into the closed box and
// the wheel over it change nothing, for a box whose choice does much (a
// stray key after a message, or a scroll, would make it). F4, Alt+Down and
// Space open the list as in any box; activated() tells of each pick.
class ListChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListChoiceBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
