/*
 * Builds the value dialog in code and keeps its line edit and scroll bar in step. Typing a number
 * inside the bar's range moves the bar, and moving the bar rewrites the text. Setup should run
 * before the dialog is shown: it sets the range, steps and position, then fills the text from the
 * bar. Value reads the bar, so after an accepted OK it equals the typed number. Accepted tells
 * whether OK ended the dialog with a number in range.
 */
#include "value_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

TfmLeadGetValue::TfmLeadGetValue(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmLeadGetValue"));
    setWindowTitle(QStringLiteral("값 설정"));
    GetValueType = new QLabel(this);
    GetValueType->setObjectName(QStringLiteral("GetValueType"));
    GetValueBox = new QLineEdit(this);
    GetValueBox->setObjectName(QStringLiteral("GetValueBox"));
    // A minus sign only as the first character, then digits; a pasted text
    // is held to the same rule.
    GetValueBox->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    GetValueBar = new QScrollBar(Qt::Horizontal, this);
    GetValueBar->setObjectName(QStringLiteral("GetValueBar"));
    GetValueBar->setMinimumWidth(240);
    Resize_Horz = new QCheckBox(QStringLiteral("Resize"), this);
    Resize_Horz->setObjectName(QStringLiteral("Resize_Horz"));
    // The resize box starts checked; Setup decides whether it is seen.
    Resize_Horz->setChecked(true);
    btnOK = new QPushButton(QStringLiteral("확인"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("취소"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(GetValueType, 0, 0);
    layout->addWidget(GetValueBox, 0, 1);
    layout->addWidget(GetValueBar, 1, 0, 1, 2);
    layout->addWidget(Resize_Horz, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, 3, 0, 1, 2);

    connect(GetValueBox, &QLineEdit::textChanged, this, &TfmLeadGetValue::ValueEdited);
    connect(GetValueBar, &QScrollBar::valueChanged, this, [this](int value) {
        // The text is rewritten only when it differs from the value. The textChanged round trip
        // through ValueEdited then sets the bar to the value it already has, and the exchange
        // stops.
        if (GetValueBox->text() != QString::number(value))
            GetValueBox->setText(QString::number(value));
    });
    connect(btnOK, &QPushButton::clicked, this, &TfmLeadGetValue::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmLeadGetValue::Setup(const ValueDialogSetup& setup)
{
    setWindowTitle(setup.Caption);
    GetValueType->setText(setup.Label);
    GetValueBar->setRange(setup.Minimum, setup.Maximum);
    GetValueBar->setPageStep(setup.LargeStep);
    GetValueBar->setSingleStep(setup.SmallStep);
    // The bar clamps Position to the range, and the text is taken from the bar. For example,
    // Position 150 with range 0..100 shows 100.
    GetValueBar->setValue(setup.Position);
    GetValueBox->setText(QString::number(GetValueBar->value()));
    Resize_Horz->setVisible(setup.ShowResize);
    adjustSize();
}

int TfmLeadGetValue::Value() const
{
    return GetValueBar->value();
}

void TfmLeadGetValue::ValueEdited(const QString& text)
{
    // An empty text and a lone minus sign are the partial texts the validator allows that are no
    // number. Numbers outside the range still enable OK; btnOKClick turns them away.
    btnOK->setEnabled(!text.isEmpty() && text != QLatin1String("-"));
    bool ok = false;
    const int value = text.toInt(&ok);
    // Out-of-range or overflowing text leaves the bar where it was. For example, with range
    // 0..100, typing 1, 5, 0 leaves the bar at 15 while the box shows 150.
    if (ok && value >= GetValueBar->minimum() && value <= GetValueBar->maximum())
        GetValueBar->setValue(value);
}

void TfmLeadGetValue::btnOKClick()
{
    bool ok = false;
    const int value = GetValueBox->text().toInt(&ok);
    // OK with a value outside the range closes the dialog as rejected instead of keeping it open,
    // and Accepted stays false.
    accepted_ = ok && value >= GetValueBar->minimum() && value <= GetValueBar->maximum();
    if (accepted_)
        accept();
    else
        reject();
}
