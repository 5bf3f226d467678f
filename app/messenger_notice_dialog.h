#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

// The notice shown before the outside messaging client starts: what the
// service is, who answers for it, and how often to show the notice. It
// holds no logic; its opener presets and reads the interval.
class TfrmDlg : public QDialog {
    Q_OBJECT
public:
    // `providerPhone`: the messaging provider's customer centre.
    explicit TfrmDlg(const QString& providerPhone, QWidget* parent = nullptr);

    QLabel* lblNotice = nullptr;
    QLabel* lblCenter = nullptr;
    QLabel* lblProfit = nullptr;
    QRadioButton* radDay = nullptr;
    QRadioButton* radWeek = nullptr;
    QRadioButton* radMonth = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
