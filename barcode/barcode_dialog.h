#pragma once

#include "barcode/barcode_control.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TBarCodePreview;
class TColorComboBox;

namespace platform {
class DataSet;
class Int64SpinBox;
}  // namespace platform

// "바코드 등록정보": the property dialog of 1-D barcode objects. It edits the
// symbology, the content (fixed, a data field or a serial number) and the
// look of its preview control, which belongs to the canvas (see
// barcode_preview.h) and so keeps what the user chose between two uses.
// The object fills the serial controls and calls SetDataSource before it
// shows the dialog, and reads the checked radio, the field, the serial
// controls and the control's look after an OK.
class TfmBarCode : public QDialog {
    Q_OBJECT
public:
    explicit TfmBarCode(TBarCodePreview& preview, QWidget* parent = nullptr);
    ~TfmBarCode() override;

    TCustomEAN& eaBarCode() const;

    // Lists the fields of `dataSet` (the bookkeeping columns left out) and
    // checks the radio of `dataGubun` (0 fixed, 1 field, 2 serial). Without
    // a data set only the fixed content is offered; a closed one offers the
    // object's field name alone.
    void SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun);

    QRadioButton* const rbFixed;
    QRadioButton* const rbField;
    QRadioButton* const rbSerial;
    QComboBox* const cbFields;
    QLineEdit* const edPrefix;
    QLineEdit* const edSuffix;
    platform::Int64SpinBox* const seStartNo;
    platform::Int64SpinBox* const seStepNo;
    platform::Int64SpinBox* const seEndNo;
    QCheckBox* const cbPaddingZero;
    QSpinBox* const seNumberWidth;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildGeneralGroup();
    QWidget* BuildLookGroup();
    QWidget* BuildSaveGroup();
    QWidget* BuildPreviewGroup();
    void ConnectHandlers();
    // The preview widget takes the control's size.
    void FollowControlSize();

    void FormShow();
    void edBarCodeChange();
    void cbBarCodeTypeChange(int index);
    void BitBtn3Click();
    void cmbBarRotChange();
    void RadioClick();
    void cbFieldsChange();
    // The serial preview: prefix, start number and suffix as the data.
    void edPrefixChange();
    void cbPaddingZeroClick();
    void RadioGroup1Click(int index);
    void RadioGroup2Click(int index);
    void Button1Click();
    void FilenameEdit1Browse();
    // The current field's value in the remembered data set, as the data.
    void ShowFieldValue();
    // `text` as the control's data, with the notice about it.
    void EnterData(const QString& text);
    // Under the preview: why the data cannot be encoded, or what was
    // changed in what was entered to encode it.
    void ShowDataNotice();
    // The file name without double quotes and with the extension of the
    // chosen format.
    QString FileNameForFormat() const;

    TBarCodePreview& preview_;
    // From the first show until the dialog closes; before that, filling the
    // controls must not feed back into the control.
    bool active_ = false;
    // The last open data set given to SetDataSource; it may go away first.
    QPointer<platform::DataSet> dataSet_;
    int filterIndex_ = 2;
    // What the data last came from: the edit, a field or the serial text.
    QString entered_;

    QComboBox* cbBarCodeType = nullptr;
    QLineEdit* edBarCode = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    TColorComboBox* ColorComboBox1 = nullptr;
    TColorComboBox* ColorComboBox2 = nullptr;
    QComboBox* cmbBarRot = nullptr;
    QRadioButton* RadioGroup1[2] = {};
    QRadioButton* RadioGroup2[2] = {};
    QLineEdit* FilenameEdit1 = nullptr;
    QWidget* eaBarCodeView = nullptr;
    QLabel* lbNotice = nullptr;
};
