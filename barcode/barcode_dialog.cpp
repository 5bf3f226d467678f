// What the 1-D barcode dialog does with its controls: each handler writes
// one choice into the preview control, and showing the dialog copies the
// control's state back into the controls.

#include "barcode/barcode_dialog.h"

#include "barcode/barcode_preview.h"
#include "barcode/data_notice.h"
#include "barcode/serial_number.h"
#include "drawing/member_columns.h"
#include "platform/application.h"
#include "platform/choice_dialogs.h"
#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "platform/field_value_text.h"
#include "platform/file_dialogs.h"
#include "platform/int64_spin_box.h"
#include "platform/message_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Description and pattern alternate between the bars; filterIndex_ counts the pairs from 1, so 1
// is bitmap and 2 is metafile, the same order as RadioGroup1's two buttons.
const QString kSaveFilter = QStringLiteral("Bitmap Files(*.bmp)|*.bmp|Windows Meta Files(*.wmf)|*.wmf");

// The name with its extension replaced, or the extension added when the
// name has none.
QString ChangeFileExt(const QString& name, const QString& extension)
{
    // The last separator of either kind, or -1 when there is none; a dot starts the extension only
    // after it. For "C:/out/label.bmp" and ".wmf" the dot at 12 follows the slash at 6, giving
    // "C:/out/label.wmf"; for "C:/my.dir/label" the dot at 5 precedes the slash at 9, so ".wmf" is
    // appended whole.
    const qsizetype folder = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > folder ? name.left(dot) : name) + extension;
}

// ISSN data as the edit shows it after a symbology change: without the
// issue digits the control appends, which it completes again when the
// edit's text comes back to it.
QString IssnEditText(const QString& data)
{
    // Seven characters are kept, or eight when the data holds a hyphen, and whatever follows the
    // first blank is joined back after one space: "1234-5678 05" becomes "1234-567 05", while
    // "12345678" with no blank is only cut to "1234567".
    const qsizetype length = data.contains(u'-') ? 8 : 7;
    const qsizetype blank = data.indexOf(u' ');
    if (blank < 0)
        return data.left(length);
    return data.left(length) + u' ' + data.mid(blank + 1);
}

// How the class library reports a refused conversion, shown the way its
// default handler shows any error.
void ReportError(QWidget* owner, const QString& message)
{
    Messages().Show(owner, platform::Application::title(), platform::exceptionMessageText(message),
                    MessageIcon::Error, MessageButtons::Ok);
}

}  // namespace

TfmBarCode::TfmBarCode(TBarCodePreview& preview, QWidget* parent)
    : QDialog(parent),
      rbFixed(new QRadioButton),
      rbField(new QRadioButton),
      rbSerial(new QRadioButton),
      cbFields(new QComboBox),
      edPrefix(new QLineEdit),
      edSuffix(new QLineEdit),
      seStartNo(new platform::Int64SpinBox),
      seStepNo(new platform::Int64SpinBox),
      seEndNo(new platform::Int64SpinBox),
      cbPaddingZero(new QCheckBox),
      seNumberWidth(new QSpinBox),
      preview_(preview)
{
    // The controls must exist before RadioClick sets their enabled states and before
    // FollowControlSize sizes the view. RadioClick runs while active_ is still false, so with
    // rbFixed checked it only enables the fixed edit and feeds nothing into the control.
    BuildControls();
    RadioClick();
    TCustomEAN& control = preview_.eaBarCode;
    // The control calls these itself: a resize, as from SetBounds on a symbology change, refits
    // the view, and a repaint request refreshes it; both refresh the notice, which ShowDataNotice
    // skips while the dialog is hidden.
    control.OnResize = [this] {
        FollowControlSize();
        ShowDataNotice();
    };
    control.OnRepaint = [this] {
        eaBarCodeView->update();
        ShowDataNotice();
    };
    FollowControlSize();
    ConnectHandlers();
}

// Both callbacks set in the constructor capture this; clearing them keeps the control from calling
// into a destroyed dialog.
TfmBarCode::~TfmBarCode()
{
    // The control outlives the dialog.
    preview_.eaBarCode.OnResize = nullptr;
    preview_.eaBarCode.OnRepaint = nullptr;
}

TCustomEAN& TfmBarCode::eaBarCode() const
{
    return preview_.eaBarCode;
}

void TfmBarCode::ConnectHandlers()
{
    TCustomEAN& control = preview_.eaBarCode;
    connect(edBarCode, &QLineEdit::textChanged, this, &TfmBarCode::edBarCodeChange);
    connect(cbBarCodeType, &QComboBox::currentIndexChanged, this, &TfmBarCode::cbBarCodeTypeChange);
    // These look handlers do not check active_: when FormShow copies the control's state into the
    // boxes, any toggle they fire writes back the value just read.
    connect(CheckBox1, &QCheckBox::toggled, this, [&control](bool on) { control.SetShowLabels(on); });
    connect(CheckBox2, &QCheckBox::toggled, this, [&control](bool on) { control.SetStartStopLines(on); });
    connect(CheckBox4, &QCheckBox::toggled, this, [&control](bool on) { control.SetTransparent(on); });
    connect(ColorComboBox1, &TColorComboBox::colorChanged, this,
            [&control](TColor color) { control.SetBackgroundColor(color); });
    connect(ColorComboBox2, &TColorComboBox::colorChanged, this,
            [&control](TColor color) { control.SetLinesColor(color); });
    // A typed angle counts once it is complete: the list's pick, Enter or
    // leaving the box. Taken on every key, a "-" on the way to "-90" would
    // already be refused.
    connect(cmbBarRot, &QComboBox::textActivated, this, &TfmBarCode::cmbBarRotChange);
    connect(cmbBarRot->lineEdit(), &QLineEdit::editingFinished, this, &TfmBarCode::cmbBarRotChange);
    // A switch also emits toggled from the button turned off; only the one turned on calls
    // RadioClick, so it runs once per switch.
    for (QRadioButton* radio : {rbFixed, rbField, rbSerial}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioClick();
        });
    }
    connect(cbFields, &QComboBox::currentIndexChanged, this, &TfmBarCode::cbFieldsChange);
    connect(edPrefix, &QLineEdit::textChanged, this, &TfmBarCode::edPrefixChange);
    connect(edSuffix, &QLineEdit::textChanged, this, &TfmBarCode::edPrefixChange);
    // Step and end are not connected: the preview shows only the first label's text, which the
    // start number alone decides.
    connect(seStartNo, &platform::Int64SpinBox::valueChanged, this, &TfmBarCode::edPrefixChange);
    connect(seNumberWidth, &QSpinBox::valueChanged, this, &TfmBarCode::edPrefixChange);
    connect(cbPaddingZero, &QCheckBox::toggled, this, &TfmBarCode::cbPaddingZeroClick);
    for (int i = 0; i < 2; ++i) {
        connect(RadioGroup1[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                RadioGroup1Click(i);
        });
        connect(RadioGroup2[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                RadioGroup2Click(i);
        });
    }
}

void TfmBarCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized dialog is restored;
    // reloading then would throw away what the user had entered.
    if (event->spontaneous())
        return;
    // FormShow runs before active_ is set, so the text it puts into the edit is not entered again
    // as data.
    FormShow();
    active_ = true;
    ShowDataNotice();
}

void TfmBarCode::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        active_ = false;
}

void TfmBarCode::FormShow()
{
    active_ = false;
    const TCustomEAN& control = preview_.eaBarCode;
    entered_ = control.BarCodeText();
    edBarCode->setText(control.BarCodeText());
    {
        // Unblocked, cbBarCodeTypeChange would resize the control and set its type and data again.
        const QSignalBlocker blocker(cbBarCodeType);
        cbBarCodeType->setCurrentIndex(control.TypBarCode());
    }
    CheckBox1->setChecked(control.ShowLabels());
    CheckBox4->setChecked(control.Transparent());
    ColorComboBox1->SetColorValue(control.BackgroundColor());
    ColorComboBox2->SetColorValue(control.LinesColor());
    CheckBox2->setChecked(control.StartStopLines());
    {
        // cmbBarRotChange hangs on both the combo and its line edit, so both are blocked while the
        // angle is shown.
        const QSignalBlocker blocker(cmbBarRot);
        const QSignalBlocker editBlocker(cmbBarRot->lineEdit());
        cmbBarRot->setEditText(QString::number(control.Angle()));
    }
}

void TfmBarCode::edBarCodeChange()
{
    if (active_)
        EnterData(edBarCode->text().trimmed());
}

void TfmBarCode::EnterData(const QString& text)
{
    // entered_ is set before the control's data, so a notice shown from the repaint callback while
    // SetBarCodeText runs already compares against the new text.
    entered_ = text;
    preview_.eaBarCode.SetBarCodeText(text);
    // The same data again repaints nothing, yet may have been typed
    // differently.
    ShowDataNotice();
}

void TfmBarCode::ShowDataNotice()
{
    // Objects render through the control while the dialog is hidden.
    if (!isVisible())
        return;
    const BarcodeDataNotice notice = DataNotice(preview_.eaBarCode, entered_);
    lbNotice->setText(notice.Text);
    QPalette palette = lbNotice->palette();
    // Dark red when the data is refused, a blue for a notice about changed input.
    palette.setColor(QPalette::WindowText, notice.Refused ? QColor(0xC0, 0, 0) : QColor(0, 0x50, 0xA0));
    lbNotice->setPalette(palette);
}

void TfmBarCode::cbBarCodeTypeChange(int index)
{
    if (index < 0)
        return;
    TCustomEAN& control = preview_.eaBarCode;
    // Symbologies whose name contains "128" get the 654-pixel width, every other one 268; the
    // height stays PreviewHeight, and the view follows through OnResize.
    control.SetBounds(cbBarCodeType->currentText().contains(QLatin1String("128")) ? 654 : 268,
                      TBarCodePreview::PreviewHeight);
    control.SetTypBarCode(static_cast<TTypBarCode>(index));
    const QString data = control.BarCodeText();
    // The edit takes the data as the control holds it after the type change; since active_ is
    // true, a changed text goes back into the control through edBarCodeChange.
    edBarCode->setText(control.TypBarCode() == bcISSN ? IssnEditText(data) : data);
}

void TfmBarCode::BitBtn3Click()
{
    TCustomEAN& control = preview_.eaBarCode;
    const std::optional<TFont> chosen = ChoiceDialogs().ChooseFont(this, control.Font);
    if (!chosen)
        return;
    control.Font = *chosen;
    eaBarCodeView->update();
}

void TfmBarCode::cmbBarRotChange()
{
    QString text = cmbBarRot->currentText();
    // An empty box means 0, and the box is made to show it; its line edit is blocked so this does
    // not run again.
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        const QSignalBlocker blocker(cmbBarRot->lineEdit());
        cmbBarRot->setEditText(text);
    }
    bool whole = false;
    // Any whole number passes, not only the listed ones: " 90 " gives 90 and "-45" gives -45,
    // while "-" or "9x" is refused with an error and the control keeps its previous angle.
    const int angle = text.trimmed().toInt(&whole);
    if (!whole) {
        ReportError(this, QStringLiteral("'%1' is not a valid integer value").arg(text));
        return;
    }
    preview_.eaBarCode.SetAngle(angle);
}

void TfmBarCode::RadioClick()
{
    const bool fixed = rbFixed->isChecked();
    const bool field = rbField->isChecked();
    const bool serial = rbSerial->isChecked();
    edBarCode->setEnabled(fixed);
    cbFields->setEnabled(field);
    for (QWidget* control : std::initializer_list<QWidget*>{edPrefix, seStartNo, seEndNo, seStepNo, edSuffix,
                                                             cbPaddingZero})
        control->setEnabled(serial);
    seNumberWidth->setEnabled(serial && cbPaddingZero->isChecked());
    // While active, leaving serial mode first enters the current field value, if any; a chosen
    // fixed or serial source then supplies the data, though edBarCodeChange does nothing before
    // the dialog is active while edPrefixChange always enters the serial text.
    if (!serial && active_)
        ShowFieldValue();
    if (fixed)
        edBarCodeChange();
    else if (serial)
        edPrefixChange();
}

void TfmBarCode::cbFieldsChange()
{
    if (active_)
        ShowFieldValue();
}

void TfmBarCode::ShowFieldValue()
{
    // Nothing changes without an open data set, including when the remembered one was deleted and
    // the QPointer is null.
    if (!dataSet_ || !dataSet_->Active())
        return;
    const QString field = cbFields->currentText();
    // The remembered set may have been reopened without the field.
    if (field.isEmpty() || !dataSet_->HasField(field))
        return;
    EnterData(platform::FieldValueText(dataSet_->FieldValue(field)));
}

void TfmBarCode::edPrefixChange()
{
    // The hidden end number is kept no lower than the start: start 5 with end 1 makes end 5.
    if (seEndNo->Value() < seStartNo->Value())
        seEndNo->SetValue(seStartNo->Value());
    // The text the first printed label carries.
    EnterData(SerialBarcodeData(edPrefix->text(), static_cast<long double>(seStartNo->Value()), edSuffix->text(),
                                cbPaddingZero->isChecked(), seNumberWidth->value()));
}

void TfmBarCode::cbPaddingZeroClick()
{
    seNumberWidth->setEnabled(cbPaddingZero->isChecked());
    edPrefixChange();
}

void TfmBarCode::SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun)
{
    // With the radios' signals blocked, checking one below does not run RadioClick; it runs once
    // at the end instead.
    const QSignalBlocker fixedBlocker(rbFixed);
    const QSignalBlocker fieldBlocker(rbField);
    const QSignalBlocker serialBlocker(rbSerial);
    cbFields->clear();
    QRadioButton* checked = rbFixed;
    // Without a data set the fixed radio is checked whatever dataGubun says.
    if (dataSet == nullptr) {
        rbField->setEnabled(false);
    } else if (dataSet->Active()) {
        dataSet_ = dataSet;
        cbFields->addItems(UserFieldNames(*dataSet));
        rbField->setEnabled(true);
        const int listed = cbFields->findText(dataField);
        // A field name not in the list selects the first field, and an empty list selects nothing
        // (-1); a dataGubun other than 1 or 2 leaves the fixed radio.
        cbFields->setCurrentIndex(listed >= 0 ? listed : (cbFields->count() > 0 ? 0 : -1));
        if (dataGubun == 1)
            checked = rbField;
        else if (dataGubun == 2)
            checked = rbSerial;
    } else if (dataGubun == 1) {
        checked = rbField;
        cbFields->setEnabled(false);
        if (!dataField.isEmpty()) {
            cbFields->addItem(dataField);
            cbFields->setCurrentIndex(0);
        }
    } else if (dataGubun == 2) {
        checked = rbSerial;
    } else {
        rbField->setEnabled(false);
    }
    checked->setChecked(true);
    // RadioClick sets the enabled states by hand; with serial checked it already enters the serial
    // text into the control, before the dialog is shown.
    RadioClick();
}

QString TfmBarCode::FileNameForFormat() const
{
    QString name = FilenameEdit1->text();
    // Quotes are dropped, as around a pasted path; an empty name stays empty so callers can tell
    // that no file was named.
    name.remove(u'"');
    if (name.isEmpty())
        return name;
    return ChangeFileExt(name, RadioGroup1[0]->isChecked() ? QStringLiteral(".bmp") : QStringLiteral(".wmf"));
}

void TfmBarCode::RadioGroup1Click(int index)
{
    // The save dialog's filter follows the format, 1 for bitmap and 2 for metafile, and the edit's
    // extension changes at once.
    filterIndex_ = index + 1;
    FilenameEdit1->setText(FileNameForFormat());
}

void TfmBarCode::RadioGroup2Click(int index)
{
    FilenameEdit1->setEnabled(index == 0);
}

void TfmBarCode::FilenameEdit1Browse()
{
    const FileDialogSpec spec{QStringLiteral("sdBarCodeFile"), QStringLiteral("바코드 저장"), kSaveFilter,
                              QStringLiteral("wmf"), filterIndex_};
    const QString name = FileDialogs().SaveFileName(this, spec, FilenameEdit1->text());
    if (!name.isEmpty())
        FilenameEdit1->setText(name);
}

void TfmBarCode::Button1Click()
{
    TCustomEAN& control = preview_.eaBarCode;
    if (RadioGroup2[1]->isChecked()) {
        // The user's own copy: here the system clipboard is meant.
        if (RadioGroup1[1]->isChecked())
            control.CopyMetafileToClipboard();
        else
            control.CopyBitmapToClipboard();
        return;
    }
    // With no name the save dialog comes first; the name is read again, since the user may cancel,
    // and forced to the chosen extension, so picking "x.wmf" while bitmap is checked saves
    // "x.bmp".
    if (FileNameForFormat().isEmpty())
        FilenameEdit1Browse();
    const QString name = FileNameForFormat();
    if (name.isEmpty())
        return;
    FilenameEdit1->setText(name);
    // A failed write names the file and why in Korean, in an error box like
    // every other; a file already there stays as it was.
    if (!control.SaveToFile(name))
        ShowErrorBox(this, !control.SaveError().isEmpty()
                               ? control.SaveError()
                               : QStringLiteral("'%1' 파일을 만들 수 없습니다.").arg(QFileInfo(name).absoluteFilePath()));
}
