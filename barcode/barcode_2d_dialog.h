#pragma once

#include "barcode/symbol_2d_settings.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class T2DBarCodePreview;
class TColorComboBox;

namespace platform {
class DataSet;
}

// "2D 바코드 등록정보": the property dialog of 2-D barcode objects, one page
// per symbology over the canvas's four symbol controls (see
// barcode_2d_preview.h). "적용" writes the active page into its control and
// only then "확인" is offered; the object reads the control back after an
// OK, so OK takes what the last "적용" put there.
class Tfm2DBarCode : public QDialog {
    Q_OBJECT
public:
    explicit Tfm2DBarCode(T2DBarCodePreview& preview, QWidget* parent = nullptr);
    ~Tfm2DBarCode() override;

    // The data-source controls of one page.
    struct SourceControls {
        QRadioButton* Fixed = nullptr;
        QRadioButton* Field = nullptr;
        QPlainTextEdit* Memo = nullptr;
        QComboBox* Fields = nullptr;
    };

    // Lists the fields of `dataSet` (the bookkeeping columns left out) on
    // all four pages and checks their radios by `dataGubun` (0 fixed, 1
    // field). Without a data set only fixed data is offered; a closed one
    // offers the object's field name alone.
    void SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun);

    // Shows the page of `symbology` filled from its symbol control.
    void ShowSymbology(T2DSymbology symbology);
    // The page shown.
    int ActivePage() const;
    // The symbology the guide label names ("PDF417", "Macro PDF417",
    // "Datamatrix", "Maxicode"), or -1 for any other text.
    int GuideSymbology() const;
    const SourceControls& Source(T2DSymbology symbology) const { return source_[symbology]; }

    // Writes the active page into its control and offers "확인". Refused
    // (false, with a message, the control unchanged) when the page's data
    // is empty or a number cannot be read.
    bool btnApplyClick();

    QTabWidget* pg2DBcr = nullptr;
    QLabel* lblGuide = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // PDF417 page.
    QComboBox* cbPDFType = nullptr;
    QComboBox* cbECMode = nullptr;
    QLineEdit* txtColumns = nullptr;
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtWidth = nullptr;
    QCheckBox* chkCompact = nullptr;
    TColorComboBox* ccmbBkPDF417 = nullptr;
    TColorComboBox* ccmbBrPDF417 = nullptr;
    QCheckBox* chkPDF417Auto = nullptr;
    QLineEdit* txtP417LM = nullptr;
    QLineEdit* txtP417TM = nullptr;
    // Micro PDF417 page.
    QComboBox* cbMPDFType = nullptr;
    QComboBox* cFormat = nullptr;
    QLineEdit* txtMPHeight = nullptr;
    QLineEdit* txtMPWidth = nullptr;
    TColorComboBox* ccmbBkMPDF417 = nullptr;
    TColorComboBox* ccmbBrMPDF417 = nullptr;
    QCheckBox* chkMPDF417Auto = nullptr;
    QLineEdit* txtMP417LM = nullptr;
    QLineEdit* txtMP417TM = nullptr;
    // Datamatrix page.
    QComboBox* cEncoding = nullptr;
    QComboBox* cmbDMFmt = nullptr;
    QLineEdit* txtSize = nullptr;
    QLineEdit* txtMargin = nullptr;
    QCheckBox* chkDMAuto = nullptr;
    TColorComboBox* ccmbBkDM = nullptr;
    TColorComboBox* ccmbBrDM = nullptr;
    // Maxicode page.
    QComboBox* cbMaxiMode = nullptr;
    QComboBox* cResolution = nullptr;
    QLineEdit* txtSymbols = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtServiceClass = nullptr;
    QLineEdit* txtPostalCode = nullptr;
    QLineEdit* txtCountry = nullptr;
    TColorComboBox* ccmbBkMX = nullptr;
    TColorComboBox* ccmbBrMX = nullptr;
    QLineEdit* txtMXLM = nullptr;
    QLineEdit* txtMXTM = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Layout (barcode_2d_dialog_layout.cpp).
    void BuildControls();
    QWidget* BuildPdf417Page();
    QWidget* BuildMicroPdf417Page();
    QWidget* BuildDataMatrixPage();
    QWidget* BuildMaxicodePage();
    // The data-source controls, the settings group, the preview and the
    // save group every page has, around the page's own settings.
    QWidget* BuildPage(T2DSymbology symbology, const QString& prefix, QWidget* settings);
    QLineEdit* NumberEdit(const QString& objectName);

    void pg2DBcrChange(int index);
    // Memo and field list follow the page's checked radio.
    void ApplySourceState(T2DSymbology symbology);
    // The page's controls show what its symbol control holds.
    void FillPage(T2DSymbology symbology);
    bool ApplyPdf417();
    bool ApplyMicroPdf417();
    bool ApplyDataMatrix();
    bool ApplyMaxicode();
    // The page's memo lines joined without separators; empty refuses.
    bool ReadMemo(T2DSymbology symbology, QString& data);
    void RepaintSymbol(T2DSymbology symbology);

    T2DBarCodePreview& preview_;
    std::array<SourceControls, Symbology2DCount> source_;
    std::array<QWidget*, Symbology2DCount> symbolViews_{};
};
