#pragma once

#include "data_file_compaction.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

// "자료파일 복구 및 압축 중...": compacts a data file when shown, with the
// copy's progress; it cannot be closed until the job has ended, and then
// closes itself through its timer.
class TfmCompactDB : public QDialog, private CompactionProgress {
    Q_OBJECT
public:
    explicit TfmCompactDB(QWidget* parent = nullptr);

    QString FileName;
    // Where the compacted copy is made.
    QString TemporaryFolder;

    CompactionResult Result = CompactionResult::NotCompacted;

    QLabel* lbFileName;
    QProgressBar* pbCompact;
    QLabel* lbProgress;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Compact();
    void Start(qint64 size, qint64 chunk) override;
    void Copied(qint64 written, qint64 size) override;

    bool started_ = false;
    bool mayClose_ = false;
};
