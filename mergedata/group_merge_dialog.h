#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;

// "그룹관리": copy or move the selected members to a group. The caller
// fills the group names and, in parallel, their numbers.
class TfmGroupMerge : public QDialog {
    Q_OBJECT
public:
    explicit TfmGroupMerge(QWidget* parent = nullptr);

    // The groups in table order; the first is chosen.
    void SetGroups(const QStringList& names, const QList<int>& numbers);
    // 0 "복사", 1 "이동" (chosen at first).
    int Operation() const;
    // The number of the chosen group; -1 without one.
    int TargetGroupNo() const;
    bool Unselect() const;

    QComboBox* cbCopyMove;
    QComboBox* cbGroupName;
    QComboBox* cbGroupNo;  // hidden
    QCheckBox* cbUnselect;
};
