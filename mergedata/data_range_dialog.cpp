/*
 * Builds the print-range dialog. Three exclusive radio buttons choose which members go on, and the
 * current-group button is ticked at start. A sheet button runs whatever ChooseSheet holds.
 * SetRangeMode and RangeMode translate between a MemberRange value and the ticked button.
 */
#include "data_range_dialog.h"

#include "platform/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfmDataRange::TfmDataRange(QWidget* parent)
    : QDialog(parent), rbSelect(new QRadioButton(QStringLiteral("선택된 구성원"))),
      rbGroup(new QRadioButton(QStringLiteral("현재그룹 구성원"))),
      rbAll(new QRadioButton(QStringLiteral("전체그룹,전체구성원"))),
      Button1(new QPushButton(QStringLiteral("용지설정...")))
{
    setObjectName(QStringLiteral("fmDataRange"));
    setWindowTitle(QStringLiteral("인쇄범위 설정"));
    rbSelect->setObjectName(QStringLiteral("rbSelect"));
    rbGroup->setObjectName(QStringLiteral("rbGroup"));
    rbAll->setObjectName(QStringLiteral("rbAll"));
    // The group button starts ticked, so RangeMode gives Group until the caller sets another mode.
    rbGroup->setChecked(true);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] {
        // ChooseSheet may be left empty, and the button then does nothing; the dialog stays open
        // in either case.
        if (ChooseSheet)
            ChooseSheet();
    });

    auto* group = new QGroupBox(QStringLiteral("인쇄범위 설정"));
    auto* choices = new QVBoxLayout(group);
    // All three buttons end up with the group box as parent, so Qt's auto-exclusive radio buttons
    // allow only one to be ticked.
    for (QRadioButton* button : {rbSelect, rbGroup, rbAll})
        choices->addWidget(button);
    QDialogButtonBox* buttons = AcceptRejectButtons(*this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(bottom);
}

void TfmDataRange::SetRangeMode(MemberRange range)
{
    (range == MemberRange::Selected ? rbSelect : range == MemberRange::All ? rbAll : rbGroup)->setChecked(true);
}

MemberRange TfmDataRange::RangeMode() const
{
    // The buttons are tested in this order, and if neither of the first two is ticked the result
    // is Group.
    return rbSelect->isChecked() ? MemberRange::Selected : rbAll->isChecked() ? MemberRange::All : MemberRange::Group;
}
