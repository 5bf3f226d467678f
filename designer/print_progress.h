#pragma once

#include "platform/progress_window.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// The small window shown while pages are generated: page and label count,
// and an abort button that takes effect at the next page break. The user
// cannot close it.
class TfmPrintProg : public QDialog, public ProgressWindow {
    Q_OBJECT
public:
    explicit TfmPrintProg(QWidget* parent = nullptr);

    // The window shown over `owner`: the program's progress window factory.
    static std::unique_ptr<ProgressWindow> Open(QWidget* owner);

    bool Aborted = false;

    // Total below 0 shows no total.
    void ShowStep(int page, int label, int total) override;
    void SetProgress(int position, int maximum) override;
    // Lets pending window messages run (the abort button among them).
    bool Pump() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    QStackedLayout* status_;
    QLabel* lbProgress_;
    QPushButton* btAbort_;
    QProgressBar* pbProgress_;
};
