// What the 2-D barcode dialog does with its controls: "적용" writes the
// active page into its symbol control, the radios switch a page between
// fixed data and a data field, and an object's page is filled from the
// symbol control the object has just set.

#include "barcode/barcode_2d_dialog.h"

#include "barcode/barcode_2d_preview.h"
#include "drawing/member_columns.h"
#include "platform/application.h"
#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "platform/message_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

#include <optional>
#include <utility>
#include <vector>

namespace {

// The list choices every instance of the dialog shares: the MicroPDF417
// format, the Data Matrix encodation and the Data Matrix size.
int microFormatIndex = 1;
int dmEncodingIndex = 5;
int dmSizeIndex = 0;

const QString kGuides[Symbology2DCount] = {QStringLiteral("PDF417"), QStringLiteral("Macro PDF417"),
                                           QStringLiteral("Datamatrix"), QStringLiteral("Maxicode")};

// How the class library reports a refused conversion, shown the way its
// default handler shows any error.
void ReportError(QWidget* owner, const QString& message)
{
    Messages().Show(owner, platform::Application::title(), platform::exceptionMessageText(message),
                    MessageIcon::Error, MessageButtons::Ok);
}

// The values of number edits, each the fallback given with it when the edit
// is empty. The edits take digits only, so only a number too large for an
// Integer fails: it is refused with the class library's message, and
// nothing is read.
std::optional<std::vector<int>> ReadNumbers(QWidget* owner, const std::vector<std::pair<QString, int>>& edits)
{
    std::vector<int> values;
    for (const auto& [text, fallback] : edits) {
        bool whole = true;
        values.push_back(text.isEmpty() ? fallback : text.toInt(&whole));
        if (!whole) {
            ReportError(owner, QStringLiteral("'%1' is not a valid integer value").arg(text));
            return std::nullopt;
        }
    }
    return values;
}

// The compaction a list names; another text keeps `current`.
int ModeFromText(const QString& text, int current)
{
    if (text == QLatin1String("BINARY"))
        return 0;
    if (text == QLatin1String("TEXT"))
        return 1;
    if (text == QLatin1String("NUMERIC"))
        return 2;
    return current;
}

void SetText(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

void SelectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
}

}  // namespace

Tfm2DBarCode::Tfm2DBarCode(T2DBarCodePreview& preview, QWidget* parent) : QDialog(parent), preview_(preview)
{
    BuildControls();
    connect(pg2DBcr, &QTabWidget::currentChanged, this, &Tfm2DBarCode::pg2DBcrChange);
    for (int page = 0; page < Symbology2DCount; ++page) {
        const auto symbology = static_cast<T2DSymbology>(page);
        for (QRadioButton* radio : {source_[page].Fixed, source_[page].Field}) {
            connect(radio, &QRadioButton::toggled, this, [this, symbology](bool checked) {
                if (checked)
                    ApplySourceState(symbology);
            });
        }
        FillPage(symbology);
    }
    connect(cFormat, &QComboBox::currentIndexChanged, this, [](int index) { microFormatIndex = index; });
    connect(cEncoding, &QComboBox::currentIndexChanged, this, [](int index) { dmEncodingIndex = index; });
    connect(cmbDMFmt, &QComboBox::currentIndexChanged, this, [](int index) { dmSizeIndex = index; });
    // The lists open on the choices the dialog last had, wherever it was.
    cFormat->setCurrentIndex(microFormatIndex);
    cEncoding->setCurrentIndex(dmEncodingIndex);
    cmbDMFmt->setCurrentIndex(dmSizeIndex);
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    pg2DBcr->setCurrentIndex(sy2DPdf417);
    pg2DBcrChange(sy2DPdf417);
}

Tfm2DBarCode::~Tfm2DBarCode() = default;

void Tfm2DBarCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        btnOK->setEnabled(false);
}

int Tfm2DBarCode::ActivePage() const
{
    return pg2DBcr->currentIndex();
}

int Tfm2DBarCode::GuideSymbology() const
{
    for (int symbology = 0; symbology < Symbology2DCount; ++symbology)
        if (lblGuide->text() == kGuides[symbology])
            return symbology;
    return -1;
}

void Tfm2DBarCode::pg2DBcrChange(int index)
{
    if (index < 0 || index >= Symbology2DCount)
        return;
    lblGuide->setText(kGuides[index]);
    ApplySourceState(static_cast<T2DSymbology>(index));
}

void Tfm2DBarCode::ApplySourceState(T2DSymbology symbology)
{
    const SourceControls& source = source_[symbology];
    const bool fixed = source.Fixed->isChecked();
    source.Memo->setEnabled(fixed);
    source.Fields->setEnabled(!fixed);
}

void Tfm2DBarCode::ShowSymbology(T2DSymbology symbology)
{
    FillPage(symbology);
    pg2DBcr->setCurrentIndex(symbology);
    pg2DBcrChange(symbology);
}

void Tfm2DBarCode::SetDataSource(platform::DataSet* dataSet, const QString& dataField, int dataGubun)
{
    const bool open = dataSet != nullptr && dataSet->Active();
    const QStringList names = open ? UserFieldNames(*dataSet) : QStringList();
    for (int page = 0; page < Symbology2DCount; ++page) {
        const SourceControls& source = source_[page];
        const QSignalBlocker fixedBlocker(source.Fixed);
        const QSignalBlocker fieldBlocker(source.Field);
        source.Fields->clear();
        const bool field = dataSet != nullptr && dataGubun == 1;
        if (open) {
            source.Fields->addItems(names);
            const int listed = source.Fields->findText(dataField);
            source.Fields->setCurrentIndex(listed >= 0 ? listed : (names.isEmpty() ? -1 : 0));
        } else if (field && !dataField.isEmpty()) {
            source.Fields->addItem(dataField);
            source.Fields->setCurrentIndex(0);
        }
        source.Field->setEnabled(open || field);
        (field ? source.Field : source.Fixed)->setChecked(true);
        ApplySourceState(static_cast<T2DSymbology>(page));
        // A closed data set offers the object's field name but no choice.
        if (!open && field)
            source.Fields->setEnabled(false);
    }
}

bool Tfm2DBarCode::btnApplyClick()
{
    bool applied = false;
    switch (pg2DBcr->currentIndex()) {
    case sy2DPdf417: applied = ApplyPdf417(); break;
    case sy2DMicroPdf417: applied = ApplyMicroPdf417(); break;
    case sy2DDataMatrix: applied = ApplyDataMatrix(); break;
    default: applied = ApplyMaxicode(); break;
    }
    if (applied)
        btnOK->setEnabled(true);
    return applied;
}

bool Tfm2DBarCode::ReadMemo(T2DSymbology symbology, QString& data)
{
    QPlainTextEdit* memo = source_[symbology].Memo;
    if (memo->toPlainText().isEmpty()) {
        Messages().Show(this, platform::Application::title(), QStringLiteral("Data Set"), MessageIcon::Information,
                        MessageButtons::Ok);
        memo->setFocus();
        return false;
    }
    data = memo->toPlainText().split(u'\n').join(QString());
    return true;
}

bool Tfm2DBarCode::ApplyPdf417()
{
    QString data;
    if (!ReadMemo(sy2DPdf417, data))
        return false;
    // Every number is read before the control changes, so a refused one
    // leaves the control as it was.
    const auto n = ReadNumbers(this, {{cbECMode->currentText(), 0},
                                      {txtRows->text(), 0},
                                      {txtColumns->text(), 10},
                                      {txtWidth->text(), 1},
                                      {txtHeight->text(), 7},
                                      {txtP417LM->text(), 10},
                                      {txtP417TM->text(), 10}});
    if (!n)
        return false;
    TPDF417& control = preview_.pdf417;
    Pdf417Settings settings = SettingsOf(control);
    settings.Code = data;
    settings.PDFMode = static_cast<TPDFEncoding>(ModeFromText(cbPDFType->currentText(), settings.PDFMode));
    settings.PDFECLevel = (*n)[0];
    settings.PDFTruncated = chkCompact->isChecked();
    settings.PDFRows = (*n)[1];
    settings.PDFColumns = (*n)[2];
    settings.BarWidthPixels = (*n)[3];
    settings.BarHeightPixels = (*n)[4];
    settings.LeftMargin = (*n)[5];
    settings.TopMargin = (*n)[6];
    settings.BackColor = ccmbBkPDF417->ColorValue();
    settings.BarColor = ccmbBrPDF417->ColorValue();
    ApplySettings(settings, control);
    control.Display.AutoFit = chkPDF417Auto->isChecked();
    preview_.SetAutoSize(sy2DPdf417, chkPDF417Auto->isChecked());
    RepaintSymbol(sy2DPdf417);
    return true;
}

bool Tfm2DBarCode::ApplyMicroPdf417()
{
    QString data;
    if (!ReadMemo(sy2DMicroPdf417, data))
        return false;
    const auto n = ReadNumbers(this, {{txtMPWidth->text(), 1},
                                      {txtMPHeight->text(), 7},
                                      {txtMP417LM->text(), 10},
                                      {txtMP417TM->text(), 10}});
    if (!n)
        return false;
    TMicroPDF417& control = preview_.MicroPDF417;
    MicroPdf417Settings settings = SettingsOf(control);
    settings.Code = data;
    settings.PDFMode = static_cast<TMPDFEncoding>(ModeFromText(cbMPDFType->currentText(), settings.PDFMode));
    if (microFormatIndex >= 0)
        settings.preferredFormat = static_cast<TMicroPDF417Formats>(microFormatIndex);
    settings.BarWidthPixels = (*n)[0];
    settings.BarHeightPixels = (*n)[1];
    settings.LeftMargin = (*n)[2];
    settings.TopMargin = (*n)[3];
    settings.BackColor = ccmbBkMPDF417->ColorValue();
    settings.BarColor = ccmbBrMPDF417->ColorValue();
    ApplySettings(settings, control);
    control.Display.AutoFit = chkMPDF417Auto->isChecked();
    preview_.SetAutoSize(sy2DMicroPdf417, chkMPDF417Auto->isChecked());
    RepaintSymbol(sy2DMicroPdf417);
    return true;
}

bool Tfm2DBarCode::ApplyDataMatrix()
{
    QString data;
    if (!ReadMemo(sy2DDataMatrix, data))
        return false;
    const auto n = ReadNumbers(this, {{txtSize->text(), 4}, {txtMargin->text(), 4}});
    if (!n)
        return false;
    TDatamatrix& control = preview_.Datamatrix;
    DataMatrixSettings settings = SettingsOf(control);
    settings.Code = data;
    settings.ProcessTilde = true;
    settings.Encoding = static_cast<TEncoding>(dmEncodingIndex < 0 ? 5 : dmEncodingIndex);
    settings.PreferredFormat = static_cast<TFormat>(dmSizeIndex < 0 ? 0 : dmSizeIndex);
    settings.PixelsDot = (*n)[0];
    settings.Margin = (*n)[1];
    settings.BackColor = ccmbBkDM->ColorValue();
    settings.BarColor = ccmbBrDM->ColorValue();
    // Marks the symbol for rebuilding.
    ApplySettings(settings, control);
    control.Display.AutoFit = chkDMAuto->isChecked();
    preview_.SetAutoSize(sy2DDataMatrix, chkDMAuto->isChecked());
    RepaintSymbol(sy2DDataMatrix);
    return true;
}

bool Tfm2DBarCode::ApplyMaxicode()
{
    QString data;
    if (!ReadMemo(sy2DMaxicode, data))
        return false;
    const auto n = ReadNumbers(this, {{cbMaxiMode->currentText(), 2},
                                      {cResolution->currentText(), 200},
                                      {txtSymbols->text(), 1},
                                      {txtSymbol->text(), 1},
                                      {txtMXLM->text(), 10},
                                      {txtMXTM->text(), 10}});
    if (!n)
        return false;
    MaxicodeSettings settings = SettingsOf(preview_.Maxicode);
    settings.data = data;
    settings.country = txtCountry->text();
    settings.zipCode = txtPostalCode->text();
    settings.serviceClass = txtServiceClass->text();
    settings.mode = (*n)[0];
    settings.resolution = (*n)[1];
    settings.numberOfCodes = (*n)[2];
    settings.positionOfCode = (*n)[3];
    settings.LeftMargin = (*n)[4];
    settings.TopMargin = (*n)[5];
    settings.processTilde = true;
    settings.BackColor = ccmbBkMX->ColorValue();
    settings.BarColor = ccmbBrMX->ColorValue();
    ApplySettings(settings, preview_.Maxicode);
    RepaintSymbol(sy2DMaxicode);
    return true;
}

void Tfm2DBarCode::RepaintSymbol(T2DSymbology symbology)
{
    symbolViews_[symbology]->update();
}

void Tfm2DBarCode::FillPage(T2DSymbology symbology)
{
    QPlainTextEdit* memo = source_[symbology].Memo;
    switch (symbology) {
    case sy2DPdf417: {
        const Pdf417Settings s = SettingsOf(preview_.pdf417);
        memo->setPlainText(s.Code);
        cbPDFType->setCurrentIndex(s.PDFMode);
        SelectText(cbECMode, QString::number(s.PDFECLevel));
        SetText(txtColumns, s.PDFColumns);
        SetText(txtRows, s.PDFRows);
        SetText(txtHeight, s.BarHeightPixels);
        SetText(txtWidth, s.BarWidthPixels);
        chkCompact->setChecked(s.PDFTruncated);
        ccmbBkPDF417->SetColorValue(s.BackColor);
        ccmbBrPDF417->SetColorValue(s.BarColor);
        chkPDF417Auto->setChecked(preview_.AutoSize(symbology));
        SetText(txtP417LM, s.LeftMargin);
        SetText(txtP417TM, s.TopMargin);
        break;
    }
    case sy2DMicroPdf417: {
        const MicroPdf417Settings s = SettingsOf(preview_.MicroPDF417);
        memo->setPlainText(s.Code);
        cbMPDFType->setCurrentIndex(s.PDFMode);
        cFormat->setCurrentIndex(s.preferredFormat);
        SetText(txtMPHeight, s.BarHeightPixels);
        SetText(txtMPWidth, s.BarWidthPixels);
        ccmbBkMPDF417->SetColorValue(s.BackColor);
        ccmbBrMPDF417->SetColorValue(s.BarColor);
        chkMPDF417Auto->setChecked(preview_.AutoSize(symbology));
        SetText(txtMP417LM, s.LeftMargin);
        SetText(txtMP417TM, s.TopMargin);
        break;
    }
    case sy2DDataMatrix: {
        const DataMatrixSettings s = SettingsOf(preview_.Datamatrix);
        memo->setPlainText(s.Code);
        cEncoding->setCurrentIndex(static_cast<int>(s.Encoding));
        cmbDMFmt->setCurrentIndex(static_cast<int>(s.PreferredFormat));
        SetText(txtSize, s.PixelsDot);
        SetText(txtMargin, s.Margin);
        chkDMAuto->setChecked(preview_.AutoSize(symbology));
        ccmbBkDM->SetColorValue(s.BackColor);
        ccmbBrDM->SetColorValue(s.BarColor);
        break;
    }
    default: {
        const MaxicodeSettings s = SettingsOf(preview_.Maxicode);
        memo->setPlainText(s.data);
        SelectText(cbMaxiMode, QString::number(s.mode));
        SelectText(cResolution, QString::number(s.resolution));
        SetText(txtSymbols, s.numberOfCodes);
        SetText(txtSymbol, s.positionOfCode);
        txtServiceClass->setText(s.serviceClass);
        txtPostalCode->setText(s.zipCode);
        txtCountry->setText(s.country);
        ccmbBkMX->SetColorValue(s.BackColor);
        ccmbBrMX->SetColorValue(s.BarColor);
        SetText(txtMXLM, s.LeftMargin);
        SetText(txtMXTM, s.TopMargin);
        break;
    }
    }
    RepaintSymbol(symbology);
}
