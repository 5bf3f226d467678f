#pragma once

#include "main_document.h"

#include "platform/dataset.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class TmcDesigner;
class TmcPvSheet;

// The sheet selection dialog: the catalogue's manufacturers, their product
// types and the types' products as three lists that follow each other, the
// chosen sheet drawn in a layout preview, and the copy of that sheet into a
// design canvas. One dialog lives for the whole run and keeps its catalogue
// queries open, so it is also the program's catalogue cursor: other windows
// read the current manufacturer, type and product from qrTA110, qrTA120 and
// qrTA130.
class TfmSelectSheet : public QDialog, public SheetSelection {
    Q_OBJECT
public:
    // `connection`: the named catalogue connection; `baseFolder`: the
    // installation (trailing "/"), whose "Image" folder holds the pictures of
    // picture labels; `mainCanvas`: the main window's canvas, whose
    // orientation the dialog takes when it shows (may be null).
    TfmSelectSheet(const QString& connection, const QString& baseFolder, const TmcDesigner* mainCanvas = nullptr,
                   QWidget* parent = nullptr);

    // The catalogue: paper sizes, manufacturers, the current manufacturer's
    // types and the current type's products.
    platform::DataSet* const qrTA100;
    platform::DataSet* const qrTA110;
    platform::DataSet* const qrTA120;
    platform::DataSet* const qrTA130;

    // ---- SheetSelection
    bool ShowForNewDesign() override;
    bool ShowForBlankDesign() override;
    void ShowAtStartup(MainDocument& document) override;
    void ApplySheetToDesigner(TmcDesigner& designer) override;
    bool ApplyNamedSheet(TmcDesigner& designer, const QString& maker, const QString& type,
                         const QString& productCode) override;
    bool LocateSheet(const QString& maker, const QString& type, const QString& productCode) override;
    void SetLandscape(bool landscape) override;

    // Draws the current product in the preview.
    void LoadSheetPreview();
    // The status line: the current product's description, paper and label
    // size; empty without a product.
    QString SheetLine() const;
    bool StartupMode() const { return document_ != nullptr; }
    // The installation folder (trailing "/"), whose "Image" folder holds the
    // pictures of picture labels.
    const QString& BaseFolder() const { return baseFolder_; }

    // Finds a product by part of its code and moves the three lists to it.
    void FindByCode();
    // OK: ends the dialog, or in start-up mode starts the new design first.
    void Confirm();

    // Opens the sheet editor; unset, the hidden edit button does nothing.
    std::function<void(TfmSelectSheet&)> OpenSheetEditor;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void LocateMaker();
    void MakerChanged();
    void TypeChanged();
    void ProductChanged();
    void EditSheets();
    bool HasProduct() const;
    QString DisplayUnit() const;

    QString connection_;
    QString baseFolder_;
    const TmcDesigner* mainCanvas_;
    // Showing for a design started afresh: the tick does not follow the canvas.
    bool blankDesign_ = false;
    MainDocument* document_ = nullptr;  // set in start-up mode

    QComboBox* DBLComp = nullptr;
    QTableView* dgTypeName = nullptr;
    QTableView* dgLablName = nullptr;
    TmcPvSheet* PreviewSheet = nullptr;
    QLabel* lbNotFound = nullptr;
    QLabel* lbImage = nullptr;
    QCheckBox* cbLandScape = nullptr;
    QPushButton* btFindCode = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QStatusBar* StatusBar = nullptr;
};
