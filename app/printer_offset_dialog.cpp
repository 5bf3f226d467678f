/*
 * Lets the user keep two named printer offset profiles, each a left and top shift in millimetres.
 * The selected profile is shown on a small page preview, whose dotted red margin guide moves by
 * the offset. SetOffsets fills the controls and Offsets reads them back. As an offset is typed,
 * offsetEdited moves the guide from the preview's own margins, which were taken as the base when
 * the dialog was built. The test print button prints a test page with the selected profile's
 * values as the controls hold them, through PrintOutput. It tells the user only after the job went
 * through whole.
 */
#include "printer_offset_dialog.h"

#include "print_output.h"
#include "printer_test_page.h"

#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "platform/message_helpers.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// An offset in millimetres. Left empty, it reads 0 rather than going back
// to its last value.
class OffsetSpinBox : public QDoubleSpinBox {
public:
    // The range and the one-decimal precision bound every offset the dialog can hold: a value set
    // to 3.14 reads back as 3.1.
    explicit OffsetSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
    {
        setRange(-500, 500);
        setSingleStep(0.1);
        setDecimals(1);
        setAlignment(Qt::AlignRight);
        // Every text as typed, "" and "-" included, which the spin box's
        // own signals leave out.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
            // TextChanged stays empty until buildProfile sets it, so any text before then is
            // dropped.
            if (TextChanged)
                TextChanged(text);
        });
    }

    std::function<void(const QString&)> TextChanged;

protected:
    // setValue(0) runs before the base handler, so the base handler sees valid text. The new text
    // also reaches TextChanged, which sends the guide back to its base.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (cleanText().isEmpty())
            setValue(0);
        QDoubleSpinBox::focusOutEvent(event);
    }
};

// The dialog keeps its fixed size: its groups sit close.
void compact(QLayout& layout)
{
    layout.setContentsMargins(6, 2, 6, 4);
    layout.setSpacing(4);
}

QLabel* coloured(const QString& text, const char* colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(colour)));
    return label;
}

}  // namespace

// The printer and the cut-line width are used only by the test print.
TfmSetMargin::TfmSetMargin(const QPrinter& printer, long double cutLineWidth, QWidget* parent)
    : QDialog(parent), printer_(printer), cutLineWidth_(cutLineWidth)
{
    setObjectName(QStringLiteral("fmSetMargin"));
    setWindowTitle(QStringLiteral("프린터 여백 조정"));

    auto* profiles = new QGroupBox(QStringLiteral("단위(밀리미터)"), this);
    profiles->setObjectName(QStringLiteral("GroupBox4"));
    auto* profileColumn = new QVBoxLayout(profiles);
    compact(*profileColumn);
    profileColumn->addWidget(buildProfile(0, QStringLiteral("Printer 1")));
    profileColumn->addWidget(buildProfile(1, QStringLiteral("Printer 2")));

    auto* previewGroup = new QGroupBox(QStringLiteral("미리보기"), this);
    previewGroup->setObjectName(QStringLiteral("GroupBox2"));
    prvMgn_ = new TmcPreview(previewGroup);
    prvMgn_->setObjectName(QStringLiteral("prvMgn"));
    prvMgn_->setFixedSize(140, 181);
    prvMgn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prvMgn_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prvMgn_->Header().SetVisible(false);
    prvMgn_->Footer().SetVisible(false);
    prvMgn_->SetMinZoom(1);
    prvMgn_->SetZoom(12);
    prvMgn_->Margins().SetPen(TPen{clRed, psDot});
    auto* previewBox = new QVBoxLayout(previewGroup);
    compact(*previewBox);
    previewBox->addWidget(prvMgn_, 0, Qt::AlignCenter);
    // The preview's margins as first built are the zero-offset base. Every guide position is base
    // plus offset, so a left offset of -2 puts the guide 2 mm left of where it started.
    baseLeft_ = prvMgn_->Margins().Left.MM();
    baseTop_ = prvMgn_->Margins().Top.MM();

    auto* testPrint = new QPushButton(QStringLiteral("테스트 인쇄"), this);
    testPrint->setObjectName(QStringLiteral("btTestPrint"));
    testPrint->setAutoDefault(false);
    connect(testPrint, &QPushButton::clicked, this, &TfmSetMargin::btTestPrintClick);
    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("취소"), this);
    cancel->setObjectName(QStringLiteral("btCancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The two profiles' buttons lie in groups of their own.
    auto* choices = new QButtonGroup(this);
    choices->addButton(profiles_[0].Choice);
    choices->addButton(profiles_[1].Choice);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(profiles, 0, 0);
    grid->addWidget(previewGroup, 0, 1);
    grid->addWidget(buildTips(), 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(testPrint);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 1);
    grid->setColumnStretch(0, 1);

    // Profile 1 starts selected, and profileSelected then enables only profile 1's name and
    // margins.
    profiles_[0].Choice->setChecked(true);
    profileSelected();
    setFixedSize(453, 347);
}

TfmSetMargin::~TfmSetMargin() = default;

QGroupBox* TfmSetMargin::buildProfile(int index, const QString& caption)
{
    const QString number = QString::number(index + 1);
    ProfileControls& controls = profiles_[index];
    auto* group = new QGroupBox(this);
    group->setFlat(true);
    controls.Choice = new QRadioButton(caption, group);
    controls.Choice->setObjectName(QStringLiteral("rbPrinter") + number);
    controls.Name = new QLineEdit(caption, group);
    controls.Name->setObjectName(QStringLiteral("edPrinter") + number);
    controls.Margins = new QGroupBox(QStringLiteral("여백조정 (단위: mm)"), group);
    controls.Margins->setObjectName(QStringLiteral("gbMargin") + number);
    auto* left = new OffsetSpinBox(controls.Margins);
    auto* top = new OffsetSpinBox(controls.Margins);
    // Names end in the profile number, then 1 for left or 2 for top: profile 2's top box is
    // seMargin22.
    left->setObjectName(QStringLiteral("seMargin") + number + u'1');
    top->setObjectName(QStringLiteral("seMargin") + number + u'2');
    // The tags 10 and 20 tell offsetEdited which edge of the guide the box moves. Only 10 is
    // tested there, so any other tag moves the top.
    left->TextChanged = [this, left](const QString& text) { offsetEdited(*left, 10, text); };
    top->TextChanged = [this, top](const QString& text) { offsetEdited(*top, 20, text); };
    controls.Left = left;
    controls.Top = top;

    auto* marginRow = new QHBoxLayout(controls.Margins);
    compact(*marginRow);
    marginRow->addWidget(new QLabel(QStringLiteral("왼쪽:"), controls.Margins));
    marginRow->addWidget(controls.Left, 1);
    marginRow->addSpacing(8);
    marginRow->addWidget(new QLabel(QStringLiteral("위쪽:"), controls.Margins));
    marginRow->addWidget(controls.Top, 1);

    auto* column = new QGridLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(controls.Choice, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("설정구분:"), group));
    nameRow->addWidget(controls.Name, 1);
    column->addLayout(nameRow, 0, 1);
    column->addWidget(controls.Margins, 1, 0, 1, 2);

    connect(controls.Choice, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            profileSelected();
    });
    // The radio button's caption follows the name as it is typed.
    connect(controls.Name, &QLineEdit::textChanged, controls.Choice, &QRadioButton::setText);
    return group;
}

QGroupBox* TfmSetMargin::buildTips()
{
    auto* tips = new QGroupBox(QStringLiteral("여백 조정 Tip"), this);
    tips->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(tips);
    compact(*grid);
    grid->setVerticalSpacing(0);
    // A negative value moves the print left or up and is marked in red; a positive value moves it
    // right or down and is marked in blue.
    const struct {
        const char16_t* text;
        const char16_t* sign;
        const char* colour;
    } rows[] = {
        {u"출력 위치를 왼쪽으로 이동하려면", u"- 값", "red"},
        {u"출력 위치를 오른쪽으로 이동하려면", u"+ 값", "blue"},
        {u"출력 위치를 윗쪽으로 이동하려면", u"- 값", "red"},
        {u"출력 위치를 아랫쪽으로 이동하려면", u"+ 값", "blue"},
    };
    int row = 0;
    for (const auto& tip : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(tip.text), tips), row, 0);
        grid->addWidget(coloured(QString::fromUtf16(tip.sign), tip.colour, tips), row, 1);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    return tips;
}

// Only the selected profile's name and offsets can be edited; the other profile stays visible but
// disabled.
void TfmSetMargin::profileSelected()
{
    for (const ProfileControls& controls : profiles_) {
        const bool selected = controls.Choice->isChecked();
        controls.Name->setEnabled(selected);
        controls.Margins->setEnabled(selected);
    }
}

// Partial text such as "" or "-" while typing leaves the guide where it is. Any other text is
// parsed, clamped to the box's range of ±500, and added to the base.
void TfmSetMargin::offsetEdited(QDoubleSpinBox& edit, int tag, const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || value == QLatin1String("-"))
        return;
    const double offset = std::clamp(edit.valueFromText(value), edit.minimum(), edit.maximum());
    TmcMargins& guide = prvMgn_->Margins();
    if (tag == 10)
        guide.Left.SetMM(baseLeft_ + offset);
    else
        guide.Top.SetMM(baseTop_ + offset);
    // The page image is repainted so the guide shows in its new place.
    prvMgn_->PageImage().update();
}

void TfmSetMargin::SetOffsets(const PrinterOffsets& offsets)
{
    // The selected profile is checked before the values are filled in, so the enabled states
    // already follow it.
    profiles_[offsets.SecondActive ? 1 : 0].Choice->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        profiles_[i].Name->setText(offsets.Profiles[i].Caption);
        profiles_[i].Left->setValue(offsets.Profiles[i].Left);
        profiles_[i].Top->setValue(offsets.Profiles[i].Top);
    }
    // Filling moved the guide by each profile in turn; it shows the
    // selected one's.
    const PrinterOffsetProfile& selected = Offsets().Profiles[offsets.SecondActive ? 1 : 0];
    // The values are read back through Offsets(), so the guide shows them as the spins rounded and
    // bounded them.
    prvMgn_->Margins().Left.SetMM(baseLeft_ + selected.Left);
    prvMgn_->Margins().Top.SetMM(baseTop_ + selected.Top);
    prvMgn_->PageImage().update();
}

PrinterOffsets TfmSetMargin::Offsets() const
{
    PrinterOffsets offsets;
    // Profile 1 counts as active whenever profile 2's button is unchecked.
    offsets.SecondActive = profiles_[1].Choice->isChecked();
    for (int i = 0; i < 2; ++i)
        offsets.Profiles[i] = {profiles_[i].Name->text(), profiles_[i].Left->value(), profiles_[i].Top->value()};
    return offsets;
}

void TfmSetMargin::btTestPrintClick()
{
    // The values are read from the controls at the moment of the click, whether or not the dialog
    // is accepted later.
    const PrinterOffsets offsets = Offsets();
    const PrinterOffsetProfile& selected = offsets.Profiles[offsets.SecondActive ? 1 : 0];
    // Where the page goes is asked first; a cancelled choice prints nothing
    // and says nothing.
    const std::unique_ptr<PrintOutput> output = PrintOutput::Choose(
        this, printer_, PdfNamedAfter(printer_, windowTitle()));
    if (output == nullptr)
        return;
    // A fresh preview, not the dialog's own, carries the test page, drawn on the job's printer.
    TmcPreview page;
    RecordPrinterTestPage(page, selected.Left, selected.Top, cutLineWidth_);
    page.SetPrinter(&output->JobPrinter());
    page.Title = windowTitle();
    try {
        // If Print returns false, the test ends without a message. A TmcPrintError shows its text
        // in an error box.
        if (!page.Print())
            return;
    } catch (const TmcPrintError& error) {
        ShowErrorBox(this, QString::fromStdString(error.what()));
        return;
    }
    // An empty status means Finish has already told the user why, so the confirmation shows only
    // for a job written whole and handed over.
    if (output->Finish(this).Status.isEmpty())
        return;
    ShowInfoBox(this, QStringLiteral("테스트문서가 인쇄되었습니다. 인쇄된 테스트 문서를 참고하여 여백을 조정 하십시요."));
}
