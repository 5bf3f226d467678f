#include "group_name_dialogs.h"

#include "platform/message_helpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GroupNameCheck CheckGroupName(const QStringList& existingNames, const QString& typed)
{
    if (existingNames.isEmpty())
        return typed.isEmpty() ? GroupNameCheck::Empty : GroupNameCheck::Accepted;
    return existingNames.contains(typed.trimmed(), Qt::CaseSensitive) ? GroupNameCheck::Duplicate
                                                                      : GroupNameCheck::Accepted;
}

GroupNameDialog::GroupNameDialog(QWidget* parent) : QDialog(parent)
{
}

void GroupNameDialog::Build(QLineEdit* nameEdit, const QList<std::pair<QString, QWidget*>>& rows)
{
    name_ = nameEdit;
    auto* fields = new QFormLayout;
    for (const auto& [label, widget] : rows)
        fields->addRow(label, widget);

    btOK = new QPushButton(QStringLiteral("확인"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("취소"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(btOK, &QPushButton::clicked, this, &GroupNameDialog::OkClicked);
    connect(btCancel, &QPushButton::clicked, this, [this] {
        MayClose = true;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(300);
}

void GroupNameDialog::OkClicked()
{
    switch (CheckGroupName(GroupNames, name_->text())) {
    case GroupNameCheck::Empty:
        return;
    case GroupNameCheck::Duplicate:
        ShowInfo(QStringLiteral("기존에 동일한 그룹명칭이 존재합니다.\r\n그룹명이 중복되어서는 안됩니다."));
        name_->clear();
        name_->setFocus();
        return;
    case GroupNameCheck::Accepted:
        MayClose = true;
        accept();
        return;
    }
}

void GroupNameDialog::reject()
{
    if (MayClose)
        QDialog::reject();
}

void GroupNameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    name_->setFocus();
}

void GroupNameDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is the cancel button's key, so it does nothing while that is off.
    if (event->key() == Qt::Key_Escape) {
        if (btCancel->isEnabled())
            btCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

TfmAddGroup::TfmAddGroup(QWidget* parent) : GroupNameDialog(parent), edGroup(new QLineEdit(QStringLiteral("새그룹")))
{
    setObjectName(QStringLiteral("fmAddGroup"));
    setWindowTitle(QStringLiteral("그룹추가"));
    edGroup->setObjectName(QStringLiteral("edGroup"));
    Build(edGroup, {{QStringLiteral("그룹이름"), edGroup}});
}

TfrmChangeGR::TfrmChangeGR(QWidget* parent)
    : GroupNameDialog(parent), txtCurrGRN(new QLineEdit), txtNewGRN(new QLineEdit)
{
    setObjectName(QStringLiteral("frmChangeGR"));
    setWindowTitle(QStringLiteral("그룹명 수정"));
    txtCurrGRN->setObjectName(QStringLiteral("txtCurrGRN"));
    txtCurrGRN->setReadOnly(true);
    txtNewGRN->setObjectName(QStringLiteral("txtNewGRN"));
    Build(txtNewGRN, {{QStringLiteral("현재 그룹명 : "), txtCurrGRN}, {QStringLiteral("새 그룹명 :"), txtNewGRN}});
}
