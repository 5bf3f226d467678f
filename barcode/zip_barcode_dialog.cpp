/*
 * Builds the postal barcode property dialog: a tabbed page for the fixed code or a data field, a
 * page for colours and transparency, and OK/Cancel buttons, all at a fixed size. The two radios
 * decide which of the code edit and the field list is enabled. RadioClick applies that choice
 * after a radio becomes checked, at the end of construction and at the end of SetDataSource. The
 * caller fills the dialog through SetDataSource and SetZipCode and reads the public widgets and
 * ZipCode back.
 */
#include "barcode/zip_barcode_dialog.h"

#include "barcode/dialog_controls.h"
#include "drawing/member_columns.h"
#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "platform/dialog_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// The widgets are const pointers, so they are made here before the pages that place them are
// built.
TfmZipBarCode::TfmZipBarCode(QWidget* parent)
    : QDialog(parent),
      rbFixed(Named(new QRadioButton(QStringLiteral("직접입력")), QStringLiteral("rbFixed"))),
      rbField(Named(new QRadioButton(QStringLiteral("필드연결")), QStringLiteral("rbField"))),
      edBarCode(Named(new QLineEdit, QStringLiteral("edBarCode"))),
      cbFields(Named(new QComboBox, QStringLiteral("cbFields"))),
      cbBackColor(Named(new TColorComboBox, QStringLiteral("cbBackColor"))),
      cbBarColor(Named(new TColorComboBox, QStringLiteral("cbBarColor"))),
      cbTransparent(Named(new QCheckBox(QStringLiteral("배경화면 투명")), QStringLiteral("cbTransparent")))
{
    setObjectName(QStringLiteral("fmZipBarCode"));
    setWindowTitle(QStringLiteral("우편번호 바코드 등록정보"));
    setFont(QFont(QStringLiteral("굴림"), 9));

    pages_ = Named(new QTabWidget, QStringLiteral("PageControl1"));
    pages_->addTab(BuildGeneralPage(), QStringLiteral("일반"));
    pages_->addTab(BuildColourPage(), QStringLiteral("색"));

    QDialogButtonBox* buttons = AcceptRejectButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    setFixedSize(304, 212);

    // No signal is connected yet, so this check alone does not run RadioClick; the explicit call
    // at the end of the constructor sets the first enabled state.
    rbFixed->setChecked(true);
    for (QRadioButton* radio : {rbFixed, rbField}) {
        // A change of radio toggles both buttons; reacting only to the one that became checked
        // runs RadioClick once per change.
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioClick();
        });
    }
    // Choosing a background colour makes the background show.
    connect(cbBackColor, &TColorComboBox::colorChanged, this, [this] { cbTransparent->setChecked(false); });
    RadioClick();
}

QWidget* TfmZipBarCode::BuildGeneralPage()
{
    auto* page = Named(new QWidget, QStringLiteral("TabSheet1"));
    // Two groups of three digits with a hyphen between them; a place not
    // typed shows "_". Every digit is optional, so a partly typed code is
    // taken as it stands and completed by the object.
    edBarCode->setInputMask(QStringLiteral("000-000;_"));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(2, 1);
    grid->addWidget(rbFixed, 0, 0);
    AddLabelled(grid, 0, 1, QStringLiteral("내용:"), edBarCode);
    grid->addWidget(rbField, 1, 0);
    AddLabelled(grid, 1, 1, QStringLiteral("필드:"), cbFields);
    // The empty stretching row keeps the two rows at the top of the page.
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* TfmZipBarCode::BuildColourPage()
{
    auto* page = Named(new QWidget, QStringLiteral("TabSheet2"));
    cbBackColor->SetColorValue(clWhite);
    cbBarColor->SetColorValue(clBlack);
    cbTransparent->setChecked(false);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    AddLabelled(grid, 0, 0, QStringLiteral("배경색:"), cbBackColor);
    AddLabelled(grid, 1, 0, QStringLiteral("바코드 색:"), cbBarColor);
    grid->addWidget(cbTransparent, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

void TfmZipBarCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only a
    // show by the program returns to the first tab.
    if (!event->spontaneous())
        pages_->setCurrentIndex(0);
}

QString TfmZipBarCode::ZipCode() const
{
    // The mask's hyphen and blank places are not part of the code.
    QString digits = edBarCode->text();
    // For example, "123-45_" becomes "12345".
    digits.remove(u'-');
    digits.remove(u'_');
    return digits.trimmed();
}

void TfmZipBarCode::SetZipCode(const QString& digits)
{
    edBarCode->setText(digits);
}

void TfmZipBarCode::RadioClick()
{
    const bool fixed = rbFixed->isChecked();
    edBarCode->setEnabled(fixed);
    cbFields->setEnabled(!fixed);
}

void TfmZipBarCode::SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun)
{
    // The blockers stop RadioClick from running on each intermediate state; it runs once at the
    // end.
    const QSignalBlocker fixedBlocker(rbFixed);
    const QSignalBlocker fieldBlocker(rbField);
    cbFields->clear();
    QRadioButton* checked = rbFixed;
    if (dataSet == nullptr) {
        rbField->setEnabled(false);
    } else if (dataSet->Active()) {
        cbFields->addItems(UserFieldNames(*dataSet));
        rbField->setEnabled(true);
        const int listed = cbFields->findText(dataField);
        // A field name not in the list falls back to the first field, or to no selection when the
        // data set lists no fields.
        cbFields->setCurrentIndex(listed >= 0 ? listed : (cbFields->count() > 0 ? 0 : -1));
        if (dataGubun != 0)
            checked = rbField;
    } else if (dataGubun != 0) {
        // A closed data set cannot list its fields, so the object's own field name becomes the
        // only entry.
        checked = rbField;
        if (!dataField.isEmpty()) {
            cbFields->addItem(dataField);
            cbFields->setCurrentIndex(0);
        }
    } else {
        // A closed data set with a fixed code offers no field choice.
        rbField->setEnabled(false);
    }
    // Signals are still blocked here, so RadioClick is called directly to match the enabled state
    // to the checked radio.
    checked->setChecked(true);
    RadioClick();
}
