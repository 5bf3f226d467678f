#pragma once

#include "data_conversion.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

// "자료변환": copies the records of a conversion with two progress bars,
// the current table's and all tables'. The job runs when the window is
// shown; the window cannot be closed until it has ended, and then closes
// itself through its timer. A job that fails is told with its reason (a
// full disk named as such); success is told only once the target is in its
// place.
class TfmConvertDB : public QDialog, private ConversionProgress {
    Q_OBJECT
public:
    explicit TfmConvertDB(QWidget* parent = nullptr);

    // Prepares the window for the job into the target connection and shows
    // it modally; answers Succeeded.
    bool Execute(ConversionJob& job, const QString& targetConnection, const QString& targetFile,
                 const QString& sourceFile);

    bool Succeeded = false;
    // Run after the job and before the success box, when given: puts the
    // target in its place (TfmDM::FinishDataFileBuild), or throws why not.
    std::function<void()> Finish;

    QLabel* lbSource;
    QLabel* lbTarget;
    QLabel* Label1;  // the current group
    QProgressBar* pb1;
    QLabel* Label5;  // records of the current table
    QProgressBar* pb2;
    QLabel* Label6;  // all records
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void run();
    void StartTable(const QString& displayName, int records) override;
    void Step() override;
    // Shows the counts; held to a few times a second unless forced.
    void showCounts(bool force);

    ConversionJob* job_ = nullptr;
    QString targetConnection_;
    bool started_ = false;
    bool mayClose_ = false;
    QElapsedTimer sinceShown_;
};
