#pragma once

#include "designer/design_document.h"
#include "designer/sheet_info.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TmcPvSheet;
struct PrintSettings;

// What a print run covers, as the dialog edits it: the design's print
// settings and the main window's two preview choices.
struct PrintRangeChoice {
    TPrintUnit PrintUnit = TPrintUnit::Labels;
    int LabelCount = 1, SheetCount = 1;
    bool PrintAllRecords = true;
    int FirstRecord = 1, RecordCount = 1;
    bool RepeatRecords = false;
    int RepeatCount = 2;
    bool Collate = false;
    int StartRow = 0, StartCol = 0;  // index down and across, from 0
    bool PreviewFirstPageOnly = true;
    bool PrintCutLines = false;
    // Per-label designs: the common objects print on every label.
    bool PrintMasterOnAllLabels = true;

    // Read from, and written to, a design and the window's print settings.
    static PrintRangeChoice From(const TmcDesign& design, const PrintSettings& settings);
    void WriteTo(TmcDesign& design, PrintSettings& settings) const;

    // A per-label design prints its one page a number of times: the dialog
    // starts from the design's unit, the master choice and the two preview
    // choices only, and OK always makes the run one of sheets.
    static PrintRangeChoice FromPerLabel(const TmcDesign& design, const PrintSettings& settings);
    void WritePerLabelTo(TmcDesign& design, PrintSettings& settings) const;
};

// The sheets a number of labels needs and the labels a number of sheets
// holds, counted from the start position (labels before it are skipped);
// `perSheet` labels to a sheet, `skipped` before the start.
int SheetsForLabels(int labels, int perSheet, int skipped);
int LabelsOnSheets(int sheets, int perSheet, int skipped);

// "인쇄 범위 설정": a number of labels or sheets, or the records of the open
// data file with a record range and repeated copies, and the label on the
// sheet where printing starts, picked on a drawing of the sheet.
class TfmPrintRange : public QDialog {
    Q_OBJECT
public:
    // `dataOpen`: the data unit can be chosen (the member table is open).
    TfmPrintRange(const TmcSheetInfo& sheet, const QImage& sheetPicture, bool dataOpen, QWidget* parent = nullptr);

    // Fills the controls; the window shows them as they are.
    void SetChoice(const PrintRangeChoice& choice);
    // What the controls say; a first record above the last counts as one.
    PrintRangeChoice Choice() const;

    TmcPvSheet& PreviewSheet() const { return *previewSheet_; }

private:
    void buildLayout();
    // The unit buttons and the data options enable what belongs to them.
    void unitChanged();
    void updateHints();
    void startPositionPicked(int row, int col);
    void startSpinChanged();

    QGroupBox* groupBox1_;
    QRadioButton* rbLabels_;
    QSpinBox* seLabels_;
    QLabel* lbLabels_;
    QLabel* lbCnvSheets_;
    QRadioButton* rbSheets_;
    QSpinBox* seSheets_;
    QLabel* lbSheets_;
    QLabel* lbCnvLabels_;
    QRadioButton* rbData_;
    QWidget* panel2_;
    QRadioButton* cbAllData_;
    QRadioButton* cbRangeData_;
    QSpinBox* seStartRecNo_;
    QLabel* lbStartRecNo_;
    QSpinBox* seDataCount_;
    QLabel* lbDataCount_;
    QCheckBox* cbMultiple_;
    QSpinBox* seMultiple_;
    QLabel* lbMultiple_;
    QCheckBox* cbMultiEach_;
    QLabel* image1_;
    QLabel* image2_;
    QSpinBox* seRow_;
    QSpinBox* seCol_;
    TmcPvSheet* previewSheet_;
    QCheckBox* cbSinglePage_;
    QCheckBox* cbLabelLayout_;
    // Never shown: nothing offers to keep the common objects off the labels.
    QCheckBox* cbMaster_;
};
