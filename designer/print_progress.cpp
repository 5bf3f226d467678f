#include "print_progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

TfmPrintProg::TfmPrintProg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      status_(new QStackedLayout), lbProgress_(new QLabel(QStringLiteral("페이지: 0, 라벨: 0/0 생성 완료"))),
      btAbort_(new QPushButton(QStringLiteral("중단"))), pbProgress_(new QProgressBar)
{
    setObjectName(QStringLiteral("fmPrintProg"));
    setWindowTitle(QStringLiteral("미리보기 자료 생성 중..."));
    // Pumping messages while generating must not let the user reach the
    // canvas or close the preview: only this window takes input.
    setWindowModality(Qt::ApplicationModal);
    lbProgress_->setObjectName(QStringLiteral("lbProgress"));
    lbProgress_->setAlignment(Qt::AlignCenter);
    btAbort_->setObjectName(QStringLiteral("btAbort"));
    btAbort_->setDefault(true);
    pbProgress_->setObjectName(QStringLiteral("pbProgress"));
    pbProgress_->setRange(0, 100);

    // The bar shows where the label text goes until the first step.
    status_->addWidget(lbProgress_);
    status_->addWidget(pbProgress_);
    status_->setCurrentWidget(pbProgress_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(status_);
    layout->addWidget(btAbort_, 0, Qt::AlignHCenter);
    setFixedSize(262, 94);

    connect(btAbort_, &QPushButton::clicked, this, [this] {
        Aborted = true;
        btAbort_->setEnabled(false);
    });
}

std::unique_ptr<ProgressWindow> TfmPrintProg::Open(QWidget* owner)
{
    auto window = std::make_unique<TfmPrintProg>(owner);
    window->show();
    return window;
}

void TfmPrintProg::ShowStep(int page, int label, int total)
{
    status_->setCurrentWidget(lbProgress_);
    lbProgress_->setText(total < 0 ? QStringLiteral("페이지: %1,  라벨: %2 작업중...").arg(page).arg(label)
                                   : QStringLiteral("페이지: %1,  라벨: %2/%3 작업중...").arg(page).arg(label).arg(total));
    repaint();
}

void TfmPrintProg::SetProgress(int position, int maximum)
{
    pbProgress_->setRange(0, maximum);
    pbProgress_->setValue(position);
}

bool TfmPrintProg::Pump()
{
    // A modal window shown while the job runs (the preview showing its first
    // page) would take the input, the abort button's among it; shown again,
    // this one is the modal window on top.
    if (isVisible() && QGuiApplication::modalWindow() != nullptr && QGuiApplication::modalWindow() != windowHandle()) {
        hide();
        show();
    }
    QApplication::processEvents();
    return Aborted;
}

void TfmPrintProg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
