#pragma once

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QRadioButton;
class TmcPreview;

// One printer's correction: how far its output is moved right and down, in
// millimetres, under a name of the user's.
struct PrinterOffsetProfile {
    QString Caption;
    double Left = 0, Top = 0;
};

// The two profiles and which one the canvas prints with.
struct PrinterOffsets {
    PrinterOffsetProfile Profiles[2];
    bool SecondActive = false;
};

// "프린터 여백 조정": edits the two offset profiles, shows the selected
// profile's offsets as a margin guide moved on a small page, and prints a
// test page with them that shows how far the printer is off.
class TfmSetMargin : public QDialog {
    Q_OBJECT
public:
    // Test pages go to `printer`, their lines `cutLineWidth` mm wide.
    TfmSetMargin(const QPrinter& printer, long double cutLineWidth, QWidget* parent = nullptr);
    ~TfmSetMargin() override;

    void SetOffsets(const PrinterOffsets& offsets);
    // The profiles as the controls hold them.
    PrinterOffsets Offsets() const;

    TmcPreview& MarginPreview() const { return *prvMgn_; }
    // Prints the test page with the selected profile's offsets as they
    // stand; tells the user when it was printed.
    void btTestPrintClick();

private:
    struct ProfileControls {
        QRadioButton* Choice;
        QLineEdit* Name;
        QGroupBox* Margins;
        QDoubleSpinBox* Left;
        QDoubleSpinBox* Top;
    };
    QGroupBox* buildProfile(int index, const QString& caption);
    QGroupBox* buildTips();
    // Enables the selected profile's controls, disables the other's.
    void profileSelected();
    // A Tag 10 (left) or 20 (top) edit moves the guide, unless its text is
    // empty or "-".
    void offsetEdited(QDoubleSpinBox& edit, int tag, const QString& text);

    const QPrinter& printer_;
    long double cutLineWidth_;
    ProfileControls profiles_[2]{};
    TmcPreview* prvMgn_ = nullptr;
    // Where the guide stands with no offset.
    long double baseLeft_ = 0, baseTop_ = 0;
};
