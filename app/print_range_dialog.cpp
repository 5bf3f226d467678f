/*
 * Edits what a print run covers. The PrintRangeChoice struct copies its fields between a design
 * and the print settings, and TfmPrintRange shows one and reads one back. SetChoice fills the
 * dialog and Choice reads it after it closes. unitChanged keeps each control enabled only under
 * the unit and data options it belongs to. updateHints turns the label or sheet count into the
 * other unit, counting from the start label. The start label is held by the sheet drawing; the row
 * and column spins both follow it and move it.
 */
#include "print_range_dialog.h"

#include "preview_window.h"

#include "designer/pv_sheet.h"
#include "shell/number_format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The fixed width fits five digits plus 30 pixels for the arrows and frame, which suits the 99999
// upper bound most callers pass.
QSpinBox* spin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 30);
    return box;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* shown = new QLabel(text, parent);
    if (name)
        shown->setObjectName(QString::fromLatin1(name));
    return shown;
}

// One choice among `buttons`: a click on the chosen one keeps it chosen.
void exclusiveGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
}

// Two copies of a three-page run in the order they come out: collated
// (1 2 3 1 2 3) or not (1 1 2 2 3 3).
QPixmap copiesPicture(bool collated)
{
    const int pages[2][6] = {{1, 1, 2, 2, 3, 3}, {1, 2, 3, 1, 2, 3}};
    // Six sheets at a 10-pixel pitch, each 9 by 13 with one pixel above it, fill a 60 by 16
    // picture. Row 1 of `pages` is the collated order and row 0 the uncollated one.
    QPixmap picture(6 * 10, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    for (int i = 0; i < 6; ++i) {
        const QRect sheet(i * 10, 1, 9, 13);
        painter.drawRect(sheet);
        painter.drawText(sheet, Qt::AlignCenter, QString::number(pages[collated ? 1 : 0][i]));
    }
    return picture;
}

}  // namespace

// Copies every field the dialog edits from the design, the master choice included, and takes the
// two preview choices from the settings.
PrintRangeChoice PrintRangeChoice::From(const TmcDesign& design, const PrintSettings& settings)
{
    PrintRangeChoice choice;
    choice.PrintUnit = design.PrintUnit;
    choice.LabelCount = design.LabelCount;
    choice.SheetCount = design.SheetCount;
    choice.PrintAllRecords = design.PrintAllRecords;
    choice.FirstRecord = design.FirstRecord;
    choice.RecordCount = design.RecordCount;
    choice.RepeatRecords = design.RepeatRecords;
    choice.RepeatCount = design.RepeatCount;
    choice.Collate = design.Collate;
    choice.StartRow = design.StartRow;
    choice.StartCol = design.StartCol;
    choice.PreviewFirstPageOnly = settings.PreviewFirstPageOnly;
    choice.PrintCutLines = settings.PrintCutLines;
    choice.PrintMasterOnAllLabels = design.PrintMasterOnAllLabels;
    return choice;
}

// Writes back the fields From reads except PrintMasterOnAllLabels, which only WritePerLabelTo
// stores.
void PrintRangeChoice::WriteTo(TmcDesign& design, PrintSettings& settings) const
{
    design.PrintUnit = PrintUnit;
    design.LabelCount = LabelCount;
    design.SheetCount = SheetCount;
    design.PrintAllRecords = PrintAllRecords;
    design.FirstRecord = FirstRecord;
    design.RecordCount = RecordCount;
    design.RepeatRecords = RepeatRecords;
    design.RepeatCount = RepeatCount;
    design.Collate = Collate;
    design.StartRow = StartRow;
    design.StartCol = StartCol;
    settings.PreviewFirstPageOnly = PreviewFirstPageOnly;
    settings.PrintCutLines = PrintCutLines;
}

// The counts, the record range and the start position stay at the struct's defaults (one label,
// one sheet, start at 0,0).
PrintRangeChoice PrintRangeChoice::FromPerLabel(const TmcDesign& design, const PrintSettings& settings)
{
    PrintRangeChoice choice;
    choice.PrintUnit = design.PrintUnit;
    choice.PrintMasterOnAllLabels = design.PrintMasterOnAllLabels;
    choice.PreviewFirstPageOnly = settings.PreviewFirstPageOnly;
    choice.PrintCutLines = settings.PrintCutLines;
    return choice;
}

// The unit is set to sheets whatever the dialog showed, so SheetCount is the only count carried
// back. The design's label count, record range and start position are left as they were.
void PrintRangeChoice::WritePerLabelTo(TmcDesign& design, PrintSettings& settings) const
{
    design.PrintUnit = TPrintUnit::Sheets;
    design.SheetCount = SheetCount;
    design.PrintMasterOnAllLabels = PrintMasterOnAllLabels;
    settings.PreviewFirstPageOnly = PreviewFirstPageOnly;
    settings.PrintCutLines = PrintCutLines;
}

// The skipped positions and the printed labels fill the sheets in order, so this is the ceiling of
// (skipped + labels) / perSheet. With 12 to a sheet, 3 skipped and 10 labels: (3 + 10 - 1) / 12 +
// 1 = 2 sheets. With 9 labels: 11 / 12 + 1 = 1 sheet. perSheet must be positive, which updateHints
// checks before calling.
int SheetsForLabels(int labels, int perSheet, int skipped)
{
    return (skipped + labels - 1) / perSheet + 1;
}

// Every position on every sheet, less those before the start: 2 sheets of 12 with 3 skipped hold
// 21 labels.
int LabelsOnSheets(int sheets, int perSheet, int skipped)
{
    return sheets * perSheet - skipped;
}

// The sheet info and picture go to the drawing before any hint is computed, because updateHints
// reads the sheet from it. The closing unitChanged sets the first enabled states and hint texts.
TfmPrintRange::TfmPrintRange(const TmcSheetInfo& sheet, const QImage& sheetPicture, bool dataOpen, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPrintRange"));
    setWindowTitle(QStringLiteral("인쇄 범위 설정"));
    buildLayout();
    previewSheet_->SetSheetInfo(sheet);
    previewSheet_->SetPicture(sheetPicture);
    previewSheet_->update();
    rbData_->setEnabled(dataOpen);

    // The start spins reach as far as the sheet has labels; a way with one
    // label cannot be changed.
    seRow_->setMaximum(std::max(1, sheet.LabelCols));
    // seRow_ is bounded by LabelCols and seCol_ by LabelRows. updateHints likewise multiplies the
    // row index by LabelRows. So in this code LabelRows counts the labels across a row and
    // LabelCols the labels down.
    seCol_->setMaximum(std::max(1, sheet.LabelRows));
    seRow_->setEnabled(sheet.LabelCols > 1);
    seCol_->setEnabled(sheet.LabelRows > 1);

    // A click on the drawing comes back here as a 0-based row and column; the spins show them from
    // 1.
    previewSheet_->AfterPrintPositionChange = [this](TmcPvSheet&, int row, int col) { startPositionPicked(row, col); };
    connect(seRow_, &QSpinBox::valueChanged, this, &TfmPrintRange::startSpinChanged);
    connect(seCol_, &QSpinBox::valueChanged, this, &TfmPrintRange::startSpinChanged);
    // Each unit and data option reruns unitChanged on every toggle, off as well as on, so the
    // enabled states follow the latest click.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             rbLabels_, rbSheets_, rbData_, cbAllData_, cbRangeData_, cbMultiple_, cbMultiEach_})
        connect(button, &QAbstractButton::toggled, this, &TfmPrintRange::unitChanged);
    connect(seLabels_, &QSpinBox::valueChanged, this, &TfmPrintRange::updateHints);
    connect(seSheets_, &QSpinBox::valueChanged, this, &TfmPrintRange::updateHints);
    unitChanged();
}

void TfmPrintRange::buildLayout()
{
    setFixedSize(460, 360);
    groupBox1_ = new QGroupBox(QStringLiteral("반복인쇄"), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    auto* units = new QGridLayout(groupBox1_);
    rbLabels_ = new QRadioButton(QStringLiteral("라벨단위"), groupBox1_);
    rbLabels_->setObjectName(QStringLiteral("rbLabels"));
    rbLabels_->setChecked(true);
    seLabels_ = spin(groupBox1_, "seLabels", 1, 99999);
    lbLabels_ = label(groupBox1_, QStringLiteral("(개)"), "lbLabels");
    // The "999" texts only hold the hints' place until updateHints writes the real numbers.
    lbCnvSheets_ = label(groupBox1_, QStringLiteral("[ 999 장]"), "lbCnvSheets");
    rbSheets_ = new QRadioButton(QStringLiteral("용지단위"), groupBox1_);
    rbSheets_->setObjectName(QStringLiteral("rbSheets"));
    seSheets_ = spin(groupBox1_, "seSheets", 1, 99999);
    lbSheets_ = label(groupBox1_, QStringLiteral("(장)"), "lbSheets");
    lbCnvLabels_ = label(groupBox1_, QStringLiteral("[ 999 개]"), "lbCnvLabels");
    for (QLabel* hint : {lbCnvSheets_, lbCnvLabels_}) {
        hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hint->setStyleSheet(QStringLiteral("color: gray"));
    }
    rbData_ = new QRadioButton(QStringLiteral("데이터단위"), groupBox1_);
    rbData_->setObjectName(QStringLiteral("rbData"));
    units->addWidget(rbLabels_, 0, 0);
    units->addWidget(seLabels_, 0, 1);
    units->addWidget(lbLabels_, 0, 2);
    units->addWidget(lbCnvSheets_, 0, 3);
    units->addWidget(rbSheets_, 1, 0);
    units->addWidget(seSheets_, 1, 1);
    units->addWidget(lbSheets_, 1, 2);
    units->addWidget(lbCnvLabels_, 1, 3);
    units->addWidget(rbData_, 2, 0, 1, 4);
    // Qt makes sibling radio buttons exclusive among every radio button
    // below their parent, so the record choices of Panel2 would count with
    // the units: a click on the chosen unit then unchecked it. Each choice
    // is its own group.
    exclusiveGroup(this, {rbLabels_, rbSheets_, rbData_});

    panel2_ = new QWidget(groupBox1_);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    auto* data = new QGridLayout(panel2_);
    data->setContentsMargins(16, 0, 0, 0);
    cbAllData_ = new QRadioButton(QStringLiteral("모든 데이터 인쇄"), panel2_);
    cbAllData_->setObjectName(QStringLiteral("cbAllData"));
    cbAllData_->setChecked(true);
    cbRangeData_ = new QRadioButton(QStringLiteral("지정한 범위의 데이터 인쇄"), panel2_);
    cbRangeData_->setObjectName(QStringLiteral("cbRangeData"));
    exclusiveGroup(this, {cbAllData_, cbRangeData_});
    seStartRecNo_ = spin(panel2_, "seStartRecNo", 1, 99999);
    lbStartRecNo_ = label(panel2_, QStringLiteral("번째 데이터부터"), "lbStartRecNo");
    seDataCount_ = spin(panel2_, "seDataCount", 1, 99999);
    lbDataCount_ = label(panel2_, QStringLiteral("번째 데이터까지 인쇄"), "lbDataCount");
    cbMultiple_ = new QCheckBox(QStringLiteral("데이터 반복인쇄"), panel2_);
    cbMultiple_->setObjectName(QStringLiteral("cbMultiple"));
    lbMultiple_ = label(panel2_, QStringLiteral("반복횟수:"), "lbMultiple");
    // A repeat means at least two copies, so this spin starts at 2, as the struct's default does.
    seMultiple_ = spin(panel2_, "seMultiple", 2, 100);
    cbMultiEach_ = new QCheckBox(QStringLiteral("한 부씩 인쇄"), panel2_);
    cbMultiEach_->setObjectName(QStringLiteral("cbMultiEach"));
    image1_ = label(panel2_, QString(), "Image1");
    image1_->setPixmap(copiesPicture(true));
    image2_ = label(panel2_, QString(), "Image2");
    image2_->setPixmap(copiesPicture(false));
    // The collate box starts unchecked, so the uncollated picture shows first; unitChanged later
    // shows whichever picture matches the box.
    image1_->hide();
    for (QLabel* image : {image1_, image2_})
        image->setFixedSize(image->pixmap().size());
    // The two illustrations share one place.
    auto* images = new QGridLayout;
    images->addWidget(image1_, 0, 0);
    images->addWidget(image2_, 0, 0);
    data->addWidget(cbAllData_, 0, 0, 1, 3);
    data->addWidget(cbRangeData_, 1, 0, 1, 3);
    data->addWidget(seStartRecNo_, 2, 0);
    data->addWidget(lbStartRecNo_, 2, 1, 1, 2);
    data->addWidget(seDataCount_, 3, 0);
    data->addWidget(lbDataCount_, 3, 1, 1, 2);
    data->addWidget(cbMultiple_, 4, 0, 1, 3);
    data->addWidget(lbMultiple_, 5, 0, Qt::AlignRight);
    data->addWidget(seMultiple_, 5, 1);
    data->addWidget(cbMultiEach_, 6, 0, 1, 2);
    data->addLayout(images, 5, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    data->setColumnStretch(2, 1);
    units->addWidget(panel2_, 3, 0, 1, 4);
    units->setColumnStretch(3, 1);
    units->setRowStretch(4, 1);

    auto* groupBox2 = new QGroupBox(QStringLiteral("시작위치"), this);
    groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* start = new QGridLayout(groupBox2);
    seRow_ = spin(groupBox2, "seRow", 1, 100);
    seRow_->setToolTip(QStringLiteral("행"));
    seCol_ = spin(groupBox2, "seCol", 1, 100);
    seCol_->setToolTip(QStringLiteral("열"));
    for (QSpinBox* box : {seRow_, seCol_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 30);
    // Picked by the arrows or on the drawing, never typed.
    for (QSpinBox* box : {seRow_, seCol_})
        box->findChild<QLineEdit*>()->setReadOnly(true);
    start->addWidget(label(groupBox2, QStringLiteral("행:")), 0, 0);
    start->addWidget(seRow_, 0, 1);
    start->addWidget(label(groupBox2, QStringLiteral("열:")), 0, 2);
    start->addWidget(seCol_, 0, 3);
    previewSheet_ = new TmcPvSheet(groupBox2);
    previewSheet_->setObjectName(QStringLiteral("PreviewSheet"));
    previewSheet_->setFixedSize(160, 224);
    previewSheet_->SetAcceptFirstLabelPos(true);
    previewSheet_->setToolTip(QStringLiteral("해당위치에서 마우스를 클릭하시면 시작위치가 설정 됩니다."));
    start->addWidget(previewSheet_, 1, 0, 1, 4, Qt::AlignCenter);

    cbSinglePage_ = new QCheckBox(QStringLiteral("첫 페이지만 미리보기"), this);
    cbSinglePage_->setObjectName(QStringLiteral("cbSinglePage"));
    cbSinglePage_->setToolTip(QStringLiteral("인쇄할 양이 많을때 미리보기 속도가 향상됩니다."));
    cbSinglePage_->setChecked(true);
    cbLabelLayout_ = new QCheckBox(QStringLiteral("칼선 인쇄"), this);
    cbLabelLayout_->setObjectName(QStringLiteral("cbLabelLayout"));
    cbLabelLayout_->setToolTip(QStringLiteral("인쇄시 라벨형태(칼선)를 같이 인쇄합니다."));
    cbMaster_ = new QCheckBox(QStringLiteral("모든라벨에 마스터 출력"), this);
    cbMaster_->setObjectName(QStringLiteral("cbMaster"));
    cbMaster_->setChecked(true);
    // The box is hidden but still filled by SetChoice and read by Choice, so the master choice
    // passes through the dialog as it came in.
    cbMaster_->hide();
    auto* preview = new QPushButton(QStringLiteral("미리보기"), this);
    preview->setObjectName(QStringLiteral("Button1"));
    preview->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("취소"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    // Preview only accepts the dialog; the caller reads the result through Choice.
    connect(preview, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(groupBox1_, 1);
    top->addWidget(groupBox2);
    groupBox2->setFixedWidth(previewSheet_->width() + 24);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbSinglePage_);
    bottom->addWidget(cbLabelLayout_);
    bottom->addStretch(1);
    bottom->addWidget(preview);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

// Each setValue and setChecked below fires the connected slots, so the hints update part-way
// through the fill. The final unitChanged brings every control into line with the whole choice,
// including buttons whose state did not change and so sent no signal.
void TfmPrintRange::SetChoice(const PrintRangeChoice& choice)
{
    seLabels_->setValue(choice.LabelCount);
    seSheets_->setValue(choice.SheetCount);
    // A run by data records shows its unit even while no data can be chosen.
    QRadioButton* unit = choice.PrintUnit == TPrintUnit::Sheets        ? rbSheets_
                         : choice.PrintUnit == TPrintUnit::DataRecords ? rbData_
                                                                       : rbLabels_;
    unit->setChecked(true);
    (choice.PrintAllRecords ? cbAllData_ : cbRangeData_)->setChecked(true);
    seStartRecNo_->setValue(choice.FirstRecord);
    // This spin holds the last record number, not a count: first record 5 with 3 records shows 7.
    seDataCount_->setValue(choice.FirstRecord + choice.RecordCount - 1);
    cbMultiple_->setChecked(choice.RepeatRecords);
    seMultiple_->setValue(choice.RepeatCount);
    cbMultiEach_->setChecked(choice.Collate);
    // The drawing takes (column, row) as x and y, counting from 0. Each spin change below rewrites
    // its position from both spins, so after the second change it matches this point again.
    previewSheet_->SetPrintPosition(QPoint(choice.StartCol, choice.StartRow));
    seRow_->setValue(choice.StartRow + 1);
    seCol_->setValue(choice.StartCol + 1);
    cbSinglePage_->setChecked(choice.PreviewFirstPageOnly);
    cbLabelLayout_->setChecked(choice.PrintCutLines);
    cbMaster_->setChecked(choice.PrintMasterOnAllLabels);
    unitChanged();
}

PrintRangeChoice TfmPrintRange::Choice() const
{
    PrintRangeChoice choice;
    choice.LabelCount = seLabels_->value();
    choice.SheetCount = seSheets_->value();
    choice.PrintUnit = rbSheets_->isChecked() ? TPrintUnit::Sheets
                       : rbData_->isChecked() ? TPrintUnit::DataRecords
                                              : TPrintUnit::Labels;
    choice.PrintAllRecords = cbAllData_->isChecked();
    const int first = seStartRecNo_->value();
    // A last record below the first counts as the first: first 5 and last 3 give last 5 and one
    // record.
    const int last = std::max(first, seDataCount_->value());
    choice.FirstRecord = first;
    choice.RecordCount = last - first + 1;
    choice.RepeatRecords = cbMultiple_->isChecked();
    choice.RepeatCount = seMultiple_->value();
    choice.Collate = cbMultiEach_->isChecked();
    // The start is read from the drawing rather than the spins; the two agree because a change to
    // either one sets the other.
    const QPoint start = previewSheet_->PrintPosition();
    choice.StartRow = start.y();
    choice.StartCol = start.x();
    choice.PreviewFirstPageOnly = cbSinglePage_->isChecked();
    choice.PrintCutLines = cbLabelLayout_->isChecked();
    choice.PrintMasterOnAllLabels = cbMaster_->isChecked();
    return choice;
}

// The unit spins and their labels follow the unit buttons. The record options need the data unit,
// the range spins also need the range choice, and the repeat controls also need the repeat box.
// The illustration follows the collate box even while the box is disabled.
void TfmPrintRange::unitChanged()
{
    const bool labels = rbLabels_->isChecked();
    const bool sheets = rbSheets_->isChecked();
    const bool data = rbData_->isChecked();
    seLabels_->setEnabled(labels);
    lbLabels_->setEnabled(labels);
    lbCnvSheets_->setVisible(labels);
    seSheets_->setEnabled(sheets);
    lbSheets_->setEnabled(sheets);
    lbCnvLabels_->setVisible(sheets);

    for (QWidget* option : std::initializer_list<QWidget*>{cbAllData_, cbRangeData_, cbMultiple_})
        option->setEnabled(data);
    const bool range = data && cbRangeData_->isChecked();
    for (QWidget* option : std::initializer_list<QWidget*>{seStartRecNo_, lbStartRecNo_, seDataCount_, lbDataCount_})
        option->setEnabled(range);
    const bool repeat = data && cbMultiple_->isChecked();
    seMultiple_->setEnabled(repeat);
    lbMultiple_->setEnabled(repeat);
    cbMultiEach_->setEnabled(repeat);
    image1_->setVisible(cbMultiEach_->isChecked());
    image2_->setVisible(!cbMultiEach_->isChecked());
    updateHints();
}

// Only the hint that is showing matters; unitChanged hides the other one.
void TfmPrintRange::updateHints()
{
    const TmcSheetInfo& sheet = previewSheet_->SheetInfo();
    const int perSheet = sheet.LabelRows * sheet.LabelCols;
    // A sheet with no labels gives nothing to divide by, so the hints keep their old text.
    if (perSheet <= 0)
        return;
    const QPoint start = previewSheet_->PrintPosition();
    // Counts the labels before the start, reading across each row. A start at column 2, row 1 on a
    // sheet three across skips 2 + 3 × 1 = 5.
    const int skipped = start.x() + sheet.LabelRows * start.y();
    if (rbLabels_->isChecked())
        lbCnvSheets_->setText(QStringLiteral("[ %1 장]").arg(
            FormatNumber(SheetsForLabels(seLabels_->value(), perSheet, skipped), 0)));
    else if (rbSheets_->isChecked())
        lbCnvLabels_->setText(QStringLiteral("[ %1 개]").arg(
            FormatNumber(LabelsOnSheets(seSheets_->value(), perSheet, skipped), 0)));
}

void TfmPrintRange::startPositionPicked(int row, int col)
{
    // Setting the spins to what the drawing already holds moves nothing
    // back, so the two do not loop.
    seRow_->setValue(row + 1);
    seCol_->setValue(col + 1);
    updateHints();
}

// The spins count from 1 and the drawing from 0, with the column as x.
void TfmPrintRange::startSpinChanged()
{
    previewSheet_->SetPrintPosition(QPoint(seCol_->value() - 1, seRow_->value() - 1));
    updateHints();
}
