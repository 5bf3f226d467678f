/*
 * Builds the frameless slide-show interval dialog: a title strip, a short edit of digits with a
 * seconds label, and confirm and cancel buttons wired to accept and reject. The dialog does no
 * parsing; its caller reads txtInterval() after an accepted run.
 */
#include "interval_dialog.h"

#include "helpdeck/title_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Without the system title bar the dialog cannot be dragged by it, which is why the title strip is
// watched in eventFilter.
TfrmEnv::TfrmEnv(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmEnv"));
    setWindowTitle(QStringLiteral("환경설정"));

    titleStrip_ = MakeTitleStrip(QStringLiteral("슬라이드쇼 간격"), this);

    // "3" matches the player's default of 3000 ms, and EditInterval overwrites it with the current
    // value before showing the dialog.
    txtInterval_ = new QLineEdit(QStringLiteral("3"), this);
    txtInterval_->setObjectName(QStringLiteral("txtInterval"));
    txtInterval_->setMaxLength(3);
    // Only the digits; backspace works as in any edit.
    txtInterval_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    txtInterval_->setFixedWidth(48);

    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    // As the default button it is pressed by Enter while the edit has focus.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("취소"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* entry = new QHBoxLayout;
    entry->addStretch();
    entry->addWidget(txtInterval_);
    entry->addWidget(new QLabel(QStringLiteral("초"), this));
    entry->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 8);
    layout->addWidget(titleStrip_);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    // Each event of the strip reaches eventFilter, which hands it to MoveByTitleStrip and still
    // passes it on to the base class.
    titleStrip_->installEventFilter(this);
    resize(220, 110);
}

bool TfrmEnv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleStrip_)
        MoveByTitleStrip(this, event);
    return QDialog::eventFilter(watched, event);
}
