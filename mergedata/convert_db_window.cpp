/*
 * Runs a ConversionJob inside a modal progress window. Execute stores the job and the target, then
 * calls RunModal. showEvent schedules run once, and run loads the job, sizes the bars and calls
 * the job's Run with this window as its ConversionProgress. StartTable and Step then advance pb1
 * for the current table and pb2 for all records. Closing is refused until run has reported and the
 * timer has set mayClose_, and Succeeded carries the outcome back to Execute.
 */
#include "convert_db_window.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

constexpr int repaintInterval = 100;  // milliseconds

QString counts(const QProgressBar* bar)
{
    // Example: a bar at 37 with maximum 120 gives "37/120".
    return QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
}

}  // namespace

TfmConvertDB::TfmConvertDB(QWidget* parent)
    : QDialog(parent), lbSource(new QLabel), lbTarget(new QLabel), Label1(new QLabel(QStringLiteral("그룹"))),
      pb1(new QProgressBar), Label5(new QLabel(QStringLiteral("0/0"))), pb2(new QProgressBar),
      Label6(new QLabel(QStringLiteral("0/0"))), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TfmConvertDB"));
    setWindowTitle(QStringLiteral("자료변환"));
    lbSource->setObjectName(QStringLiteral("lbSource"));
    lbTarget->setObjectName(QStringLiteral("lbTarget"));
    Label1->setObjectName(QStringLiteral("Label1"));
    pb1->setObjectName(QStringLiteral("pb1"));
    Label5->setObjectName(QStringLiteral("Label5"));
    pb2->setObjectName(QStringLiteral("pb2"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    for (QProgressBar* bar : {pb1, pb2}) {
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMinimumWidth(300);
    }
    // This maximum of 1 replaces the 0..0 range, so both bars start empty until the job's counts
    // arrive.
    pb1->setMaximum(1);
    pb2->setMaximum(1);
    pb1->setValue(0);
    pb2->setValue(0);
    for (QLabel* label : {Label5, Label6})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("원본파일:")), 0, 0);
    grid->addWidget(lbSource, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("변환파일:")), 1, 0);
    grid->addWidget(lbTarget, 1, 1, 1, 2);
    grid->addWidget(Label1, 2, 0, 1, 2);
    grid->addWidget(Label5, 2, 2);
    grid->addWidget(pb1, 3, 0, 1, 3);
    auto* all = new QLabel(QStringLiteral("전체"));
    all->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(all, 4, 0, 1, 2);
    grid->addWidget(Label6, 4, 2);
    grid->addWidget(pb2, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        mayClose_ = true;
        close();
    });
}

bool TfmConvertDB::Execute(ConversionJob& job, const QString& targetConnection, const QString& targetFile,
                           const QString& sourceFile)
{
    job_ = &job;
    targetConnection_ = targetConnection;
    lbSource->setText(QFileInfo(sourceFile).fileName());
    lbTarget->setText(QFileInfo(targetFile).fileName());
    // RunModal returns only once the window has closed, and that needs run to have finished, so
    // Succeeded holds the final outcome here.
    RunModal(*this);
    return Succeeded;
}

void TfmConvertDB::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The job is run only when Execute has given one, and started_ keeps it to a single run if the
    // window is shown again.
    if (started_ || !job_)
        return;
    started_ = true;
    // The job runs once the window is on the screen.
    QTimer::singleShot(0, this, &TfmConvertDB::run);
}

void TfmConvertDB::closeEvent(QCloseEvent* event)
{
    if (!mayClose_)
        return event->ignore();
    QDialog::closeEvent(event);
}

void TfmConvertDB::done(int result)
{
    if (mayClose_)
        QDialog::done(result);
}

void TfmConvertDB::run()
{
    // The job blocks the event loop from here on, so the window is drawn now.
    repaint();
    // Starting the clock means the throttle in showCounts applies from the first Step.
    sinceShown_.start();
    // With no tables there is only a warning, and Succeeded stays false.
    if (job_->Tables().isEmpty()) {
        ShowWarningBox(this, QStringLiteral("변환할 테이블이 없습니다."));
    } else {
        QString reason;
        try {
            job_->Load();
            // First gives the first table's name and record count so pb1 is set before Run starts,
            // and Total sizes pb2.
            const auto [name, records] = job_->First();
            StartTable(name, records);
            pb2->setMaximum(job_->Total());
            pb2->setValue(0);
            showCounts(true);
            job_->Run(targetConnection_, *this);
            // Finish runs inside the try, so a throw from it counts as a failure, with its message
            // shown as the reason.
            if (Finish)
                Finish();
            Succeeded = true;
        } catch (const std::exception& error) {
            Succeeded = false;
            // A what() that is empty leaves reason empty, which chooses the unknown-cause box
            // below.
            reason = QString::fromUtf8(error.what());
        }
        // This is forced so the final counts appear even if the last Step was held back by the
        // throttle.
        showCounts(true);
        if (Succeeded)
            ShowInfoBox(this, QStringLiteral("자료변환작업이 성공적으로 완료되었습니다."));
        else if (reason.isEmpty())
            ShowErrorBox(this, QStringLiteral("알수없는 원인으로 인해서 자료변환작업이 실패하였습니다."));
        else
            ShowErrorBox(this, QStringLiteral("자료변환작업이 실패하였습니다.\n") + reason);
    }
    // Every path reaches this line, including the one with no tables, so the window always ends by
    // closing itself.
    Timer1->start();
}

void TfmConvertDB::StartTable(const QString& displayName, int records)
{
    Label1->setText(QStringLiteral("그룹[%1]").arg(displayName));
    pb1->setMaximum(records);
    pb1->setValue(0);
    showCounts(true);
}

void TfmConvertDB::Step()
{
    // Each Step is one record for both the table bar and the overall bar.
    pb1->setValue(pb1->value() + 1);
    pb2->setValue(pb2->value() + 1);
    // The last record always forces a display, so the totals never lag behind the end of the job.
    showCounts(pb2->value() == pb2->maximum());
}

void TfmConvertDB::showCounts(bool force)
{
    // Example: with Steps 10 ms apart, the counts are drawn about every tenth record. A clock that
    // was never started never holds a display back.
    if (!force && sinceShown_.isValid() && sinceShown_.elapsed() < repaintInterval)
        return;
    sinceShown_.restart();
    Label5->setText(counts(pb1));
    Label6->setText(counts(pb2));
    // Repaint is called directly because the job keeps the event loop from painting.
    Label5->repaint();
    Label6->repaint();
    pb1->repaint();
    pb2->repaint();
}
