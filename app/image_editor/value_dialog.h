#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// What the value dialog asks: its caption, the label before the value, the
// range, the starting value, the scroll bar's steps and whether the resize
// box shows.
struct ValueDialogSetup {
    QString Caption;
    QString Label;
    int Maximum = 100;
    int Minimum = 0;
    int Position = 0;
    int LargeStep = 10;
    int SmallStep = 1;
    bool ShowResize = false;
};

// The value dialog "값 설정": a whole number typed or set with the scroll
// bar, which follow each other while the typed value lies in the range.
class TfmLeadGetValue : public QDialog {
    Q_OBJECT
public:
    explicit TfmLeadGetValue(QWidget* parent = nullptr);

    QLabel* GetValueType = nullptr;
    QLineEdit* GetValueBox = nullptr;
    QScrollBar* GetValueBar = nullptr;
    QCheckBox* Resize_Horz = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void Setup(const ValueDialogSetup& setup);
    // OK ended the dialog with a typed value inside the range.
    bool Accepted() const { return accepted_; }
    // The scroll bar's position.
    int Value() const;

    // Closes the dialog; it accepts only a value inside the range.
    void btnOKClick();

private:
    void ValueEdited(const QString& text);

    bool accepted_ = false;
};
