/*
 * Shows a progress window that compacts FileName through CompactDataFile once it is on screen,
 * makes the copy in TemporaryFolder, and then reports the outcome in a message box. The window is
 * also the CompactionProgress listener for that call: Start resets the bar to thousandths, and
 * Copied moves the bar and the percentage label. Every way of closing is refused until Compact has
 * reported and the timer has fired. That timer tick is the only place mayClose_ is set, and it
 * then closes the window itself.
 */
#include "compact_db_window.h"

#include "platform/message_helpers.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

// The bar counts thousandths, so that any file size fits it.
constexpr int barSteps = 1000;

}  // namespace

TfmCompactDB::TfmCompactDB(QWidget* parent)
    : QDialog(parent), TemporaryFolder(QDir::tempPath()), lbFileName(new QLabel), pbCompact(new QProgressBar),
      lbProgress(new QLabel(QStringLiteral("0%"))), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TfmCompactDB"));
    setWindowTitle(QStringLiteral("자료파일 복구 및 압축 중..."));
    lbFileName->setObjectName(QStringLiteral("lbFileName"));
    pbCompact->setObjectName(QStringLiteral("pbCompact"));
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // This 0–100 range lasts only until Start switches the bar to barSteps.
    pbCompact->setRange(0, 100);
    pbCompact->setValue(0);
    pbCompact->setTextVisible(false);
    pbCompact->setMinimumWidth(320);
    lbProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbProgress->setMinimumWidth(lbProgress->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("파일:")), 0, 0);
    grid->addWidget(lbFileName, 0, 1, 1, 2);
    grid->addWidget(pbCompact, 1, 0, 1, 2);
    grid->addWidget(lbProgress, 1, 2);
    grid->setColumnStretch(1, 1);

    // Timer1 is started at the end of Compact. Its first tick is the only place mayClose_ becomes
    // true, so the window closes itself about 100 ms after the job has ended.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        mayClose_ = true;
        close();
    });
}

void TfmCompactDB::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // started_ keeps compaction to one run if the window is shown again. The zero-time single shot
    // lets the window finish appearing before the blocking copy begins.
    if (started_)
        return;
    started_ = true;
    QTimer::singleShot(0, this, &TfmCompactDB::Compact);
}

void TfmCompactDB::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window up during the copy and the result box, including when
    // the user clicks the title-bar close button.
    if (!mayClose_)
        return event->ignore();
    QDialog::closeEvent(event);
}

void TfmCompactDB::done(int result)
{
    // accept, reject and the Escape key all end the dialog through done. Dropping the call until
    // mayClose_ is set keeps them from ending the modal loop during the copy.
    if (mayClose_)
        QDialog::done(result);
}

void TfmCompactDB::Compact()
{
    // The compaction runs inside this call, so the window is drawn now; Copied then repaints only
    // the bar and the label.
    repaint();
    lbFileName->setText(QFileInfo(FileName).fileName());
    pbCompact->setValue(0);
    lbProgress->clear();
    QString reason;
    // CompactDataFile calls Start and Copied on this object while it runs, so the bar moves during
    // this single call.
    Result = CompactDataFile(FileName, TemporaryFolder, *this, &reason);
    // A failure says why; the data file is as it was.
    const auto withReason = [&reason](const QString& headline) {
        // Example: headline "H" with reason "disk full" gives "H\ndisk full", while an empty
        // reason leaves the headline as it is.
        return reason.isEmpty() ? headline : headline + u'\n' + reason;
    };
    switch (Result) {
    case CompactionResult::Done:
        ShowInfoBox(this, QStringLiteral("데이터 베이스 압축을 성공적으로 수행했습니다"));
        break;
    case CompactionResult::CopyFailed:
        ShowErrorBox(this, withReason(QStringLiteral("데이터 베이스 압축 수행중 에러가 발생했습니다. "
                                                     "자료파일은 압축하기 전 그대로입니다.")));
        break;
    case CompactionResult::NotCompacted:
        ShowErrorBox(this, withReason(QStringLiteral("데이터 베이스 압축 도중 에러가 발생했습니다. "
                                                     "자료파일은 압축하기 전 그대로입니다.")));
        break;
    }
    // Every result reaches this line, so the timer always gets the chance to close the window.
    Timer1->start();
}

void TfmCompactDB::Start(qint64 /*size*/, qint64 /*chunk*/)
{
    // The size and chunk are not needed here: the bar always runs from 0 to 1000, and Copied
    // scales each step to fit.
    pbCompact->setRange(0, barSteps);
    pbCompact->setValue(0);
}

void TfmCompactDB::Copied(qint64 written, qint64 size)
{
    // Example: 300 MB written of 1,200 MB gives 300*1000/1200 = 250 on the bar. A size of zero
    // fills the bar rather than dividing by it.
    pbCompact->setValue(int(size > 0 ? written * barSteps / size : barSteps));
    // The label takes its figure from CompactionPercent, not from the bar's value.
    lbProgress->setText(QString::number(CompactionPercent(written, size)) + u'%');
    // Only the bar is drawn: the data file is locked until the copy is back,
    // and a window of this program reading it now would wait for it.
    pbCompact->repaint();
    lbProgress->repaint();
}
