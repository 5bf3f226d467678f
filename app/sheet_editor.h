#pragma once

#include "drawing/screen_units.h"

#include <QDialog>
#include <QString>
#include <QVariant>

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class TfmSelectSheet;
class TmcPvSheet;
struct CatalogueTableSpec;
namespace platform {
class DataSet;
}

// The sheet editor: changes the layout and look of one catalogue product
// and stores it. It works on the selection dialog's catalogue queries, so
// choosing a manufacturer, type or product here moves that dialog too.
// Lengths show in millimetres or inches; the catalogue keeps millimetres.
class TfmModifySheet : public QDialog {
    Q_OBJECT
public:
    // `unit`: the main canvas's ruler unit, which the editor starts in.
    TfmModifySheet(TfmSelectSheet& selection, TRulerUnit unit, QWidget* parent = nullptr);

    // The editor's own status line: the edited product in millimetres.
    QString SheetLine() const;
    // Stores the controls into the edited product. False, with the warning
    // shown and Save left on, when the catalogue refused it.
    bool Save();
    // Opens the grid editor of one catalogue level and follows its choice.
    void ModifyLevel(const CatalogueTableSpec& spec);
    // Esc closes the grid editors (their "닫기" is the cancel button).
    bool GridEditorsCloseOnEsc = false;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct LengthField {
        QDoubleSpinBox* Edit;
        long double (TmcPvSheet::*Get)() const;
        void (TmcPvSheet::*Set)(long double);
    };

    void BuildControls();
    QDoubleSpinBox* NewLength(const char* name, int decimals, long double (TmcPvSheet::*get)() const,
                              void (TmcPvSheet::*set)(long double));
    QVariant CurrentKey() const;
    void LoadControls();
    void FillPreview();
    void RefreshLine();
    void EnableShapeFields();
    void EnableHoleFields();
    void UnitChanged();
    void PaperCodeChanged();
    void LabelColorClicked();
    void SheetColorClicked();
    void ChoosePicture();
    void PictureChanged();
    void ShowColors();
    void AskToSave();
    void RowChanged();
    void RefreshProducts();
    QString PictureFile() const;

    TfmSelectSheet& selection_;
    platform::DataSet* qrTA100 = nullptr;
    QVariant key_;
    double factor_ = 1.0;
    bool shown_ = false;
    bool loading_ = false;  // controls being filled: no change handler runs
    bool refreshing_ = false;
    int labelColor_ = 0xFFFFFF;
    int sheetColor_ = 0xFFFFFF;
    std::vector<LengthField> lengths_;

    QComboBox* dblCompName = nullptr;
    QComboBox* dblTypeName = nullptr;
    QComboBox* dblLablName = nullptr;
    QLineEdit* edLabelDesc = nullptr;
    QSpinBox* seLabelRows = nullptr;
    QSpinBox* seLabelCols = nullptr;
    QPushButton* LabelColorPanel = nullptr;
    QCheckBox* cbColorEqual = nullptr;
    QComboBox* cbLabelStyle = nullptr;
    QCheckBox* cbImageGubun = nullptr;
    QLineEdit* feImagePath = nullptr;
    QPushButton* btImagePath = nullptr;
    QDoubleSpinBox* seLeftMargin = nullptr;
    QDoubleSpinBox* seRightMargin = nullptr;
    QDoubleSpinBox* seTopMargin = nullptr;
    QDoubleSpinBox* seBottomMargin = nullptr;
    QDoubleSpinBox* seDistRows = nullptr;
    QDoubleSpinBox* seDistCols = nullptr;
    QDoubleSpinBox* seRoundWidth = nullptr;
    QDoubleSpinBox* seRoundHeight = nullptr;
    QComboBox* dblShetCode = nullptr;
    QPushButton* SheetColorPanel = nullptr;
    QDoubleSpinBox* seSheetWidth = nullptr;
    QDoubleSpinBox* seSheetHeight = nullptr;
    QComboBox* cbHoleStyle = nullptr;
    QDoubleSpinBox* seHoleLeft = nullptr;
    QDoubleSpinBox* seHoleTop = nullptr;
    QDoubleSpinBox* seHoleWidth = nullptr;
    QDoubleSpinBox* seHoleHeight = nullptr;
    QComboBox* cbUnit = nullptr;
    TmcPvSheet* PreviewSheet = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;
    QStatusBar* StatusBar = nullptr;
};

// Where a chosen picture is kept: its name relative to the "Image" folder of
// `baseFolder`. A file elsewhere is copied in first; a different file of the
// same name there makes the copy take a number before the extension. Empty
// when the copy failed.
QString PictureInImageFolder(const QString& baseFolder, const QString& chosenFile);
