/*
 * A small dialog that stays on top and counts a bulk command's progress. Start sets the title, the
 * range and a "0/maximum" counter, and each Step advances the bar and the counter by one, so Start
 * must run before the Steps of each run.
 */
#include "select_progress_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfmSelectProgress::TfmSelectProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), lbGroup(new QLabel),
      pbSelect(new QProgressBar), lbProgress(new QLabel)
{
    setObjectName(QStringLiteral("fmSelectProgress"));
    setWindowTitle(QStringLiteral("자료선택"));
    lbGroup->setObjectName(QStringLiteral("lbGroup"));
    pbSelect->setObjectName(QStringLiteral("pbSelect"));
    pbSelect->setTextVisible(false);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    lbProgress->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbGroup);
    layout->addWidget(pbSelect);
    layout->addWidget(lbProgress);
    // The width is fixed at 320 and the height at what the three stacked widgets ask for, so the
    // dialog cannot be resized.
    setFixedSize(320, sizeHint().height());
}

void TfmSelectProgress::Start(const QString& title, int maximum, const QString& caption, bool selecting)
{
    // A non-empty caption always wins. Without one, the title depends only on `selecting`.
    setWindowTitle(!caption.isEmpty() ? caption
                       : selecting    ? QStringLiteral("자료선택")
                                      : QStringLiteral("자료선택 해제"));
    lbGroup->setText(title);
    pbSelect->setRange(0, maximum);
    pbSelect->setValue(0);
    lbProgress->setText(QStringLiteral("0/%1").arg(maximum));
}

void TfmSelectProgress::Step()
{
    pbSelect->setValue(pbSelect->value() + 1);
    // The counter is read back from the bar, so a Step past the maximum still shows the bar's own
    // value.
    lbProgress->setText(QStringLiteral("%1/%2").arg(pbSelect->value()).arg(pbSelect->maximum()));
    // The loop does not return to the event loop, so the counter is painted now.
    lbProgress->repaint();
}
