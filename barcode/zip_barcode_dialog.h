#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TColorComboBox;

namespace platform {
class DataSet;
}

// "우편번호 바코드 등록정보": the property dialog of postal barcodes. It
// draws nothing; the object fills it before showing it and reads it back
// after an OK: the fixed postal code or the data field, the colours and the
// transparency.
class TfmZipBarCode : public QDialog {
    Q_OBJECT
public:
    explicit TfmZipBarCode(QWidget* parent = nullptr);

    // Lists the fields of `dataSet` (the bookkeeping columns left out) and
    // checks the radio of `dataGubun` (0 fixed, otherwise field). Without a
    // data set only the fixed code is offered; a closed one offers the
    // object's field name alone.
    void SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun);

    // The six digits in the code edit, without the hyphen it shows.
    QString ZipCode() const;
    void SetZipCode(const QString& digits);

    QRadioButton* const rbFixed;
    QRadioButton* const rbField;
    QLineEdit* const edBarCode;
    QComboBox* const cbFields;
    TColorComboBox* const cbBackColor;
    TColorComboBox* const cbBarColor;
    QCheckBox* const cbTransparent;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildColourPage();
    void RadioClick();

    QTabWidget* pages_ = nullptr;
};
