/*
 * Builds a small choice dialog whose two radio buttons sit in one group box, so Qt lets only one
 * of them be on at a time; the caller runs the dialog and then reads Choice.
 */
#include "apply_gubun_dialog.h"

#include "platform/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfmApplyGubun::TfmApplyGubun(QWidget* parent)
    : QDialog(parent), rbNewDesign(new QRadioButton(QStringLiteral("새 디자인파일을 만든 후 적용"))),
      rbCurrentDesign(new QRadioButton(QStringLiteral("현재 편집중인 디자인파일에 적용")))
{
    setObjectName(QStringLiteral("fmApplyGubun"));
    setWindowTitle(QStringLiteral("필드배치 적용"));
    rbNewDesign->setObjectName(QStringLiteral("rbNewDesign"));
    // Starting with the first button on means Choice already has an answer if the user accepts at
    // once.
    rbNewDesign->setChecked(true);
    rbCurrentDesign->setObjectName(QStringLiteral("rbCurrentDesign"));
    auto* group = new QGroupBox(QStringLiteral("필드배치 적용"));
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(rbNewDesign);
    choices->addWidget(rbCurrentDesign);

    QDialogButtonBox* buttons = AcceptRejectButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

DesignApply TfmApplyGubun::Choice() const
{
    // There are only two buttons, so any state other than the first being on means the current
    // design.
    return rbNewDesign->isChecked() ? DesignApply::NewDesign : DesignApply::CurrentDesign;
}
