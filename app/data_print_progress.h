#pragma once

#include "platform/progress_window.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "미리보기": the small window shown while a data list report is rendered,
// with the page and records done and a button that stops the rendering
// after the record being drawn. It stays on top and the user cannot close
// it; the renderer's owner frees it.
class TfmDataPrintProg : public QDialog, public ProgressWindow {
    Q_OBJECT
public:
    explicit TfmDataPrintProg(QWidget* parent = nullptr);

    bool Aborted = false;

    // "페이지: page,  레코드: record/total 작업중...".
    void ShowStep(int page, int record, int total) override;
    void SetProgress(int position, int maximum) override;
    // Lets pending events run ("중단" among them); true once it was pressed.
    bool Pump() override;

    QLabel* lbProgress;
    QPushButton* btAbort;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
};
