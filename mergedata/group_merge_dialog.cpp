#include "group_merge_dialog.h"

#include "platform/dialog_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmGroupMerge::TfmGroupMerge(QWidget* parent)
    : QDialog(parent), cbCopyMove(new QComboBox), cbGroupName(new QComboBox), cbGroupNo(new QComboBox),
      cbUnselect(new QCheckBox(QStringLiteral("이동 후 선택해제")))
{
    setObjectName(QStringLiteral("fmGroupMerge"));
    setWindowTitle(QStringLiteral("그룹관리"));
    cbCopyMove->setObjectName(QStringLiteral("cbCopyMove"));
    cbCopyMove->addItems({QStringLiteral("복사"), QStringLiteral("이동")});
    cbCopyMove->setCurrentIndex(1);
    cbGroupName->setObjectName(QStringLiteral("cbGroupName"));
    cbGroupNo->setObjectName(QStringLiteral("cbGroupNo"));
    cbGroupNo->hide();
    cbUnselect->setObjectName(QStringLiteral("cbUnselect"));
    // Only a move can clear the marks of what it moved.
    connect(cbCopyMove, &QComboBox::currentIndexChanged, this,
            [this](int operation) { cbUnselect->setEnabled(operation == 1); });

    auto* choice = new QHBoxLayout;
    choice->addWidget(cbGroupName, 1);
    choice->addWidget(cbCopyMove);
    QDialogButtonBox* buttons = AcceptRejectButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("선택한 모든 항목을 다음의 그룹으로 이동")));
    layout->addLayout(choice);
    layout->addWidget(cbUnselect);
    layout->addWidget(cbGroupNo);
    layout->addWidget(buttons);
    setMinimumWidth(320);
    cbGroupName->setFocus();
}

void TfmGroupMerge::SetGroups(const QStringList& names, const QList<int>& numbers)
{
    cbGroupName->clear();
    cbGroupName->addItems(names);
    cbGroupNo->clear();
    for (int number : numbers)
        cbGroupNo->addItem(QString::number(number));
    cbGroupName->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

int TfmGroupMerge::Operation() const
{
    return cbCopyMove->currentIndex();
}

int TfmGroupMerge::TargetGroupNo() const
{
    const int index = cbGroupName->currentIndex();
    return index >= 0 && index < cbGroupNo->count() ? cbGroupNo->itemText(index).toInt() : -1;
}

bool TfmGroupMerge::Unselect() const
{
    return cbUnselect->isEnabled() && cbUnselect->isChecked();
}
