#pragma once

#include "member_commands.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// "자료선택": how far a bulk selection or copy has got, shown beside its
// owner while the command runs.
class TfmSelectProgress : public QDialog, public SelectProgress {
    Q_OBJECT
public:
    explicit TfmSelectProgress(QWidget* parent = nullptr);

    void Start(const QString& title, int maximum, const QString& caption, bool selecting) override;
    void Step() override;

    QLabel* lbGroup;
    QProgressBar* pbSelect;
    QLabel* lbProgress;  // "position/maximum"
};
