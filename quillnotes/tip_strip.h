#pragma once

#include "tip_file.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QToolButton;

// The tip strip across the bottom of the work area: a picture, the tip's
// title and text, and buttons for the previous and next tip. Its timer moves
// on to the next tip while the strip is shown.
class TipStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 45;

    // `intervalSeconds` is the TipInterval setting; `current` the stored
    // TipCount.
    TipStrip(const QString& tipFile, const QString& homePage, int intervalSeconds, int current,
             QWidget* parent = nullptr);

    // Moves the tip number by `step` (0 shows the current tip again) and
    // shows that tip.
    void LoadTip(int step);
    // What the tip view command does: the timer follows the check mark, the
    // current tip shows, and the strip takes its height or none.
    void SetShown(bool shown);

    int CurrentTip() const { return current_; }
    QLabel* lbTip1 = nullptr;
    QLabel* lbTip2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QTimer TimerTip;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TipFile file_;
    QString homePage_;
    int current_;
};
