#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// The small window shown while pages are generated: page and label count,
// and an abort button that takes effect at the next page break. The user
// cannot close it.
class TfmPrintProg : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrintProg(QWidget* parent = nullptr);

    bool Aborted = false;

    // Total below 0 shows no total.
    void ShowStep(int page, int label, int total);
    void SetProgress(int position, int maximum);
    // Lets pending window messages run (the abort button among them).
    void Pump();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    QStackedLayout* status_;
    QLabel* lbProgress_;
    QPushButton* btAbort_;
    QProgressBar* pbProgress_;
};
