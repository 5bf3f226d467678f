/*
 * Shows progress in a small window that the renderer polls. ShowStep rewrites the label, Pump runs
 * pending events so a click on "중단" can land, and that click sets Aborted, which Pump then
 * returns.
 */
#include "data_print_progress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmDataPrintProg::TfmDataPrintProg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDataPrintProg"));
    setWindowTitle(QStringLiteral("미리보기"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    lbProgress = new QLabel(QStringLiteral("페이지: 0, 레코드: 0/0 작업중..."), this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    // The minimum width is measured on a wide sample, so the label does not grow as the numbers
    // get longer.
    lbProgress->setMinimumWidth(lbProgress->fontMetrics().horizontalAdvance(
        QStringLiteral("페이지: 0000,  레코드: 000000/000000 작업중...")));
    layout->addWidget(lbProgress);
    btAbort = new QPushButton(QStringLiteral("중단"), this);
    btAbort->setObjectName(QStringLiteral("btAbort"));
    layout->addWidget(btAbort, 0, Qt::AlignHCenter);
    // Aborted is only ever set to true; disabling the button makes later clicks do nothing.
    connect(btAbort, &QPushButton::clicked, this, [this] {
        Aborted = true;
        btAbort->setEnabled(false);
    });
}

void TfmDataPrintProg::ShowStep(int page, int record, int total)
{
    lbProgress->setText(QStringLiteral("페이지: %1,  레코드: %2/%3 작업중...").arg(page).arg(record).arg(total));
}

// Position and maximum are ignored; only ShowStep's text shows progress.
void TfmDataPrintProg::SetProgress(int /*position*/, int /*maximum*/) {}

bool TfmDataPrintProg::Pump()
{
    QCoreApplication::processEvents();
    return Aborted;
}

void TfmDataPrintProg::closeEvent(QCloseEvent* event)
{
    // Ignoring the close request, together with the empty reject, keeps the window open until its
    // owner frees it.
    event->ignore();
}
