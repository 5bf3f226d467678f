/*
 * Builds and runs the table properties dialog. It has a table page with the row and column counts
 * and a button that opens the shape dialog for pen and brush, plus one page for rows and one for
 * columns. The line pages edit lines_, a copy of the table's lines, which is resized to the spin
 * box counts whenever a line page is opened. Each page shows the line at its 1-based current index
 * and writes every edit straight back to that line. filling_ stops the edit signals from writing
 * while showLine fills the controls.
 */
#include "table_info_dialog.h"

#include "platform/dialog_buttons.h"

#include "color_swatch.h"
#include "run_property_dialog.h"
#include "shape_info_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfmTableInfo::TfmTableInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTableInfo"));
    setWindowTitle(QStringLiteral("표 등록정보"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));

    auto* table = new QWidget(pages_);
    auto* tableGrid = new QGridLayout(table);
    seRows_ = new QSpinBox(table);
    seRows_->setObjectName(QStringLiteral("seRows"));
    seCols_ = new QSpinBox(table);
    seCols_->setObjectName(QStringLiteral("seCols"));
    for (QSpinBox* spin : {seRows_, seCols_})
        spin->setRange(1, 100);
    auto* fillAndLine = new QPushButton(QStringLiteral("채우기 및 선 ..."), table);
    fillAndLine->setObjectName(QStringLiteral("btFillAndLine"));
    tableGrid->addWidget(new QLabel(QStringLiteral("행:"), table), 0, 0);
    tableGrid->addWidget(seRows_, 0, 1);
    tableGrid->addWidget(new QLabel(QStringLiteral("열:"), table), 1, 0);
    tableGrid->addWidget(seCols_, 1, 1);
    tableGrid->addWidget(fillAndLine, 2, 0, 1, 2, Qt::AlignLeft);
    tableGrid->setRowStretch(3, 1);
    tableGrid->setColumnStretch(2, 1);
    pages_->addTab(table, QStringLiteral("표"));
    // The row and column pages become tabs 1 and 2, which are the indices pageChanged checks.
    pages_->addTab(buildLinePage(rowPage_, true), QStringLiteral("행"));
    pages_->addTab(buildLinePage(colPage_, false), QStringLiteral("열"));
    connect(pages_, &QTabWidget::currentChanged, this, &TfmTableInfo::pageChanged);
    connect(fillAndLine, &QPushButton::clicked, this, &TfmTableInfo::fillAndLine);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(AcceptRejectButtons(*this));
}

QWidget* TfmTableInfo::buildLinePage(LinePage& page, bool rows)
{
    page.rows = rows;
    const QString which = rows ? QStringLiteral("Row") : QStringLiteral("Col");
    auto* widget = new QWidget(pages_);
    auto* grid = new QGridLayout(widget);
    page.title = new QLabel(widget);
    page.title->setObjectName(QStringLiteral("lb") + which);
    page.fixed = new QCheckBox(rows ? QStringLiteral("높이 지정:") : QStringLiteral("너비 지정:"), widget);
    page.fixed->setObjectName(rows ? QStringLiteral("cbRowHeight") : QStringLiteral("cbColWidth"));
    page.size = new QDoubleSpinBox(widget);
    page.size->setObjectName(rows ? QStringLiteral("seRowHeight") : QStringLiteral("seColWidth"));
    // Size in millimetres, from 0 to 300 in steps of a tenth.
    page.size->setRange(0, 300);
    page.size->setDecimals(1);
    page.size->setSingleStep(0.1);
    page.transparent = new QCheckBox(QStringLiteral("투명배경"), widget);
    page.transparent->setObjectName(QStringLiteral("cb") + which + QStringLiteral("Tran"));
    page.color = new TColorSwatch(widget);
    page.color->setObjectName(QStringLiteral("sp") + which + QStringLiteral("Color"));
    auto* previous = new QPushButton(rows ? QStringLiteral("이전 행") : QStringLiteral("이전 열"), widget);
    previous->setObjectName(QStringLiteral("btPrev") + which);
    auto* next = new QPushButton(rows ? QStringLiteral("다음 행") : QStringLiteral("다음 열"), widget);
    next->setObjectName(QStringLiteral("btNext") + which);
    auto* all = new QPushButton(rows ? QStringLiteral("모든 행을 현재값으로 설정") : QStringLiteral("모든 열을 현재값으로 설정"),
                                widget);
    all->setObjectName(QStringLiteral("btAll") + which);
    grid->addWidget(page.title, 0, 0, 1, 2);
    grid->addWidget(page.fixed, 1, 0);
    auto* size = new QHBoxLayout;
    size->addWidget(page.size);
    size->addWidget(new QLabel(QStringLiteral("밀리미터"), widget));
    size->addStretch(1);
    grid->addLayout(size, 1, 1);
    grid->addWidget(page.transparent, 2, 0);
    auto* color = new QHBoxLayout;
    color->addWidget(new QLabel(QStringLiteral("배경색:"), widget));
    color->addWidget(page.color);
    color->addStretch(1);
    grid->addLayout(color, 2, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(previous);
    moves->addWidget(next);
    moves->addStretch(1);
    grid->addLayout(moves, 3, 0, 1, 2);
    grid->addWidget(all, 4, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(5, 1);

    // The lambdas keep a pointer to the page, which is a member of the dialog and lives as long as
    // it does.
    LinePage* target = &page;
    const auto write = [this, target] {
        // Changes made while showLine fills the page are not written back.
        if (!filling_)
            writeLine(*target);
    };
    connect(page.fixed, &QCheckBox::toggled, this, write);
    connect(page.size, &QDoubleSpinBox::valueChanged, this, write);
    connect(page.transparent, &QCheckBox::toggled, this, write);
    // A colour picked is a colour shown: the background is no longer clear.
    connect(page.color, &TColorSwatch::ColorChosen, this, [this, target] {
        {
            // The guard stops unchecking transparent from writing on its own. The writeLine after
            // it stores the colour and the cleared flag together.
            const QScopedValueRollback guard(filling_, true);
            target->transparent->setChecked(false);
        }
        writeLine(*target);
    });
    connect(previous, &QPushButton::clicked, this, [this, target] { moveLine(*target, -1); });
    connect(next, &QPushButton::clicked, this, [this, target] { moveLine(*target, 1); });
    connect(all, &QPushButton::clicked, this, [this, target] { writeAllLines(*target); });
    return widget;
}

void TfmTableInfo::SetProperties(const TableProperties& properties)
{
    values_ = properties;
    // lines_ is the copy the line pages edit; values_ keeps everything else.
    lines_ = properties.Lines;
    if (!properties.Caption.isEmpty())
        setWindowTitle(properties.Caption);
    seRows_->setValue(static_cast<int>(properties.Rows));
    seCols_->setValue(static_cast<int>(properties.Cols));
    // Both line pages start at their first line.
    currentRow_ = currentCol_ = 1;
}

TableProperties TfmTableInfo::Properties() const
{
    TableProperties chosen = values_;
    chosen.Lines = lines_;
    // The counts come from the spin boxes. lines_ is resized to them only when a line page is
    // opened.
    chosen.Rows = seRows_->value();
    chosen.Cols = seCols_->value();
    return chosen;
}

void TfmTableInfo::pageChanged(int index)
{
    // Opening a line page first applies the count from the table page, so the page never shows a
    // line past that count.
    if (index == 1)
        takeCount(rowPage_);
    else if (index == 2)
        takeCount(colPage_);
}

void TfmTableInfo::takeCount(LinePage& page)
{
    if (page.rows)
        lines_.SetRowCount(seRows_->value());
    else
        lines_.SetColCount(seCols_->value());
    // std::max(1, ...) keeps the upper bound at least 1, so clamp still has a valid range when the
    // count is 0.
    current(page) = std::clamp(current(page), 1, std::max(1, count(page)));
    showLine(page);
}

TmcTableLine& TfmTableInfo::line(const LinePage& page)
{
    // The current indices count from 1, while Row and Col count from 0.
    const int index = (page.rows ? currentRow_ : currentCol_) - 1;
    return page.rows ? lines_.Row(index) : lines_.Col(index);
}

void TfmTableInfo::showLine(LinePage& page)
{
    if (count(page) < 1)
        return;
    // While the controls are being filled, their signals do not write back into the line.
    const QScopedValueRollback guard(filling_, true);
    const TmcTableLine& shown = line(page);
    page.title->setText((page.rows ? QStringLiteral("행 ") : QStringLiteral("열 ")) + QString::number(current(page)) +
                        u':');
    page.fixed->setChecked(shown.Fixed);
    page.size->setValue(static_cast<double>(shown.Size));
    // The size can be edited only for a line with a fixed size.
    page.size->setEnabled(shown.Fixed);
    page.transparent->setChecked(shown.Transparent);
    page.color->SetColor(shown.Color);
}

void TfmTableInfo::writeLine(LinePage& page)
{
    if (count(page) < 1)
        return;
    TmcTableLine& written = line(page);
    written.Fixed = page.fixed->isChecked();
    written.Size = page.size->value();
    written.Transparent = page.transparent->isChecked();
    written.Color = page.color->Color();
    page.size->setEnabled(written.Fixed);
}

void TfmTableInfo::moveLine(LinePage& page, int step)
{
    const int lines = count(page);
    if (lines < 1)
        return;
    // Past either end the walk comes round to the other.
    current(page) = (current(page) - 1 + step + lines) % lines + 1;
    showLine(page);
}

void TfmTableInfo::writeAllLines(LinePage& page)
{
    if (count(page) < 1)
        return;
    // Taken as a copy, because the current line is itself among the lines the loop overwrites.
    const TmcTableLine values = line(page);
    for (int i = 0; i < count(page); ++i)
        (page.rows ? lines_.Row(i) : lines_.Col(i)) = values;
}

void TfmTableInfo::fillAndLine()
{
    // The shape dialog under the table's caption offers colours only.
    ShapeProperties shape;
    shape.Caption = windowTitle();
    shape.PenWidthMM = values_.PenWidthMM;
    shape.Pen = values_.Pen;
    shape.Brush = values_.Brush;
    shape.MatchBrushColor = values_.MatchBrushColor;
    // Cancelling leaves the table's pen, brush and width as they were.
    if (!RunShapeDialog(shape))
        return;
    values_.PenWidthMM = shape.PenWidthMM;
    values_.Pen = shape.Pen;
    values_.Brush = shape.Brush;
    values_.MatchBrushColor = shape.MatchBrushColor;
}

bool RunTableDialog(TableProperties& properties)
{
    return RunPropertyDialog<TfmTableInfo>(properties);
}
