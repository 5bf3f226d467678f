#pragma once

#include <QDialog>

class QLineEdit;

// "환경설정": the slide show's interval in whole seconds, at most three
// digits. Frameless, moved by its title strip.
class TfrmEnv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEnv(QWidget* parent = nullptr);

    QLineEdit* txtInterval() const { return txtInterval_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* titleStrip_;
    QLineEdit* txtInterval_;
};
