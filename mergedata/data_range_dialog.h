#pragma once

#include "shell/data_link.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QRadioButton;

// "인쇄범위 설정": which members go on to label work, and a way to the
// sheet selection.
class TfmDataRange : public QDialog {
    Q_OBJECT
public:
    explicit TfmDataRange(QWidget* parent = nullptr);

    // 1 the selected members, 2 the current group, 3 all; any other value
    // chooses the current group.
    void SetRangeMode(MemberRange range);
    MemberRange RangeMode() const;

    // What "용지설정..." runs: the sheet selection, whose choice goes onto
    // the main window's canvas.
    std::function<void()> ChooseSheet;

    QRadioButton* rbSelect;
    QRadioButton* rbGroup;
    QRadioButton* rbAll;
    QPushButton* Button1;
};
