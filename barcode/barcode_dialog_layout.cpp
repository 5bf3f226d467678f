// The controls of the 1-D barcode dialog and where they stand. The form is
// 685 wide with a fixed border: the preview below spans the whole width,
// since the widest symbol the control shows is 654 pixels. It is 526 high
// and a line more for the notice of two lines under the preview.

#include "barcode/barcode_dialog.h"

#include "barcode/barcode_preview.h"
#include "barcode/dialog_controls.h"
#include "barcode/symbology_catalogue.h"
#include "platform/color_combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/int64_spin_box.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Upper bound of the three serial spin boxes, 10^18, well within qint64's range.
constexpr qint64 kMaxSerial = 1'000'000'000'000'000'000;

// The preview control on screen: eaBarCode drawn at its own size, with the
// red hatch when its data does not make a symbol.
class BarCodeView : public QWidget {
public:
    BarCodeView(TCustomEAN& control, QWidget* parent) : QWidget(parent), control_(control)
    {
        setObjectName(QStringLiteral("eaBarCode"));
        FollowSize();
    }

    // A fixed size keeps the layout from stretching or shrinking the symbol; FollowControlSize
    // calls this again whenever the control reports a resize.
    void FollowSize() { setFixedSize(control_.Width(), control_.Height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The paint event's rectangle is ignored: the whole control is redrawn into a rectangle of
        // its own size at the origin, which FollowSize makes the whole widget.
        control_.Paint(painter, QRect(QPoint(0, 0), QSize(control_.Width(), control_.Height())));
    }

private:
    // Owned by the preview; the view only draws it.
    TCustomEAN& control_;
};

// The check boxes of the look group carry their caption before the box, the
// way the captions ending in a colon read.
QCheckBox* CaptionFirst(const QString& objectName, const QString& text)
{
    auto* box = Named(new QCheckBox(text), objectName);
    // Right to left puts the indicator after the caption.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

void SetUpSerialSpin(platform::Int64SpinBox* spin, const QString& objectName, qint64 minimum)
{
    spin->setObjectName(objectName);
    // Each serial box starts at 1, which lies inside every range: start and step begin at 1, the
    // end at 0.
    spin->SetRange(minimum, kMaxSerial);
    spin->SetValue(1);
}

}  // namespace

void TfmBarCode::BuildControls()
{
    setObjectName(QStringLiteral("fmBarCode"));
    setWindowTitle(QStringLiteral("바코드 등록정보"));
    // The whole form uses this 9-point font unless a child sets another.
    setFont(QFont(QStringLiteral("굴림"), 9));

    // The look and save groups stack at the right of the general group; the preview and the
    // buttons run below both across the whole width.
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(BuildLookGroup());
    side->addWidget(BuildSaveGroup());

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // Stretch 1 gives the general group whatever width the right column does not take.
    top->addWidget(BuildGeneralGroup(), 1);
    top->addLayout(side);

    QDialogButtonBox* buttons = AcceptRejectButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(BuildPreviewGroup());
    layout->addWidget(buttons);
    // With a line spacing of 15, as an example, the form is 685 by 541.
    setFixedSize(685, 526 + fontMetrics().lineSpacing());
}

QWidget* TfmBarCode::BuildGeneralGroup()
{
    QGroupBox* group = Group(QStringLiteral("GroupBox3"), QStringLiteral("일반"));
    cbBarCodeType = Named(new QComboBox, QStringLiteral("cbBarCodeType"));
    // The catalogue's order, so a list index is the symbology's number.
    cbBarCodeType->addItems(SymbologyNames(true));
    // bcEan13 serves directly as an index, which the catalogue order allows.
    cbBarCodeType->setCurrentIndex(bcEan13);
    cbBarCodeType->setMaxVisibleItems(16);

    rbFixed->setObjectName(QStringLiteral("rbFixed"));
    rbFixed->setText(QStringLiteral("직접입력"));
    // Checked before any handler is connected; the constructor's RadioClick then sets the enabled
    // states to match.
    rbFixed->setChecked(true);
    edBarCode = Named(new QLineEdit, QStringLiteral("edBarCode"));
    rbField->setObjectName(QStringLiteral("rbField"));
    rbField->setText(QStringLiteral("필드연결"));
    cbFields->setObjectName(QStringLiteral("cbFields"));
    rbSerial->setObjectName(QStringLiteral("rbSerial"));
    rbSerial->setText(QStringLiteral("일련번호"));
    edPrefix->setObjectName(QStringLiteral("edPrefix"));
    edSuffix->setObjectName(QStringLiteral("edSuffix"));
    // Start and step may not go below 1; the end may reach 0.
    SetUpSerialSpin(seStartNo, QStringLiteral("seStartNo"), 1);
    SetUpSerialSpin(seStepNo, QStringLiteral("seStepNo"), 1);
    seStepNo->setToolTip(QStringLiteral("증가값"));
    SetUpSerialSpin(seEndNo, QStringLiteral("seEndNo"), 0);
    // The end number and its "~" label stay hidden; edPrefixChange still keeps the value at or
    // above the start.
    seEndNo->hide();
    cbPaddingZero->setObjectName(QStringLiteral("cbPaddingZero"));
    cbPaddingZero->setText(QStringLiteral("숫자앞 공백을 자릿수 만큼 '0'으로 채움"));
    seNumberWidth->setObjectName(QStringLiteral("seNumberWidth"));
    // The padding width ranges from 1 to 8.
    seNumberWidth->setRange(1, 8);
    seNumberWidth->setValue(1);
    seNumberWidth->setMinimumWidth(60);

    QLabel* endLabel = CaptionLabel(QStringLiteral("~"), seEndNo);
    endLabel->hide();

    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    // Column 2 holds the inputs and takes the spare width; columns 0 and 1 hold the radios and
    // captions.
    grid->setColumnStretch(2, 1);
    // The type caption spans the radio and caption columns.
    grid->addWidget(CaptionLabel(QStringLiteral("바코드 종류:"), cbBarCodeType), 0, 0, 1, 2);
    grid->addWidget(cbBarCodeType, 0, 2);
    grid->addWidget(rbFixed, 1, 0);
    AddLabelled(grid, 1, 1, QStringLiteral("내용:"), edBarCode);
    grid->addWidget(rbField, 2, 0);
    AddLabelled(grid, 2, 1, QStringLiteral("필드:"), cbFields);
    grid->addWidget(rbSerial, 3, 0);
    AddLabelled(grid, 3, 1, QStringLiteral("머리말:"), edPrefix);
    AddLabelled(grid, 4, 1, QStringLiteral("초기값:"), seStartNo);
    AddLabelled(grid, 5, 1, QStringLiteral("증가값:"), seStepNo);
    grid->addWidget(endLabel, 6, 1);
    grid->addWidget(seEndNo, 6, 2);
    AddLabelled(grid, 7, 1, QStringLiteral("꼬리말:"), edSuffix);
    grid->addWidget(cbPaddingZero, 8, 1, 1, 2);
    auto* width = new QHBoxLayout;
    width->addWidget(CaptionLabel(QStringLiteral("일련번호 자리수:"), seNumberWidth));
    width->addWidget(seNumberWidth);
    width->addStretch(1);
    grid->addLayout(width, 9, 1, 1, 2);
    // An empty stretching row keeps the rows packed at the top of the group.
    grid->setRowStretch(10, 1);
    return group;
}

QWidget* TfmBarCode::BuildLookGroup()
{
    QGroupBox* group = Group(QStringLiteral("GroupBox1"), QStringLiteral("글꼴/색"));
    auto* font = Named(new QPushButton(QStringLiteral("글꼴")), QStringLiteral("BitBtn3"));
    // The button keeps the keys after the font dialog; Return is still the
    // dialog's OK.
    font->setAutoDefault(false);
    connect(font, &QPushButton::clicked, this, &TfmBarCode::BitBtn3Click);
    ColorComboBox1 = Named(new TColorComboBox, QStringLiteral("ColorComboBox1"));
    // The background starts white; the line colour is left as the combo box starts.
    ColorComboBox1->SetColorValue(clWhite);
    ColorComboBox2 = Named(new TColorComboBox, QStringLiteral("ColorComboBox2"));
    CheckBox1 = CaptionFirst(QStringLiteral("CheckBox1"), QStringLiteral("내용표시:"));
    CheckBox2 = CaptionFirst(QStringLiteral("CheckBox2"), QStringLiteral("시작,끝 선 표시:"));
    CheckBox4 = CaptionFirst(QStringLiteral("CheckBox4"), QStringLiteral("배경화면 투명:"));
    cmbBarRot = Named(new QComboBox, QStringLiteral("cmbBarRot"));
    // Editable so any whole angle can be typed; cmbBarRotChange checks it.
    cmbBarRot->setEditable(true);
    // Typed angles are not added to the list, which keeps its four presets.
    cmbBarRot->setInsertPolicy(QComboBox::NoInsert);
    cmbBarRot->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    cmbBarRot->setCurrentText(QStringLiteral("0"));

    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    AddLabelled(grid, 0, 0, QStringLiteral("내용글꼴:"), font);
    AddLabelled(grid, 1, 0, QStringLiteral("배경색:"), ColorComboBox1);
    AddLabelled(grid, 2, 0, QStringLiteral("바코드 색:"), ColorComboBox2);
    auto* checks = new QHBoxLayout;
    checks->addWidget(CheckBox1);
    checks->addStretch(1);
    checks->addWidget(CheckBox2);
    grid->addLayout(checks, 3, 0, 1, 2);
    auto* transparent = new QHBoxLayout;
    transparent->addWidget(CheckBox4);
    transparent->addStretch(1);
    grid->addLayout(transparent, 4, 0, 1, 2);
    AddLabelled(grid, 5, 0, QStringLiteral("바코드 회전:"), cmbBarRot);
    return group;
}

QWidget* TfmBarCode::BuildSaveGroup()
{
    QGroupBox* group = Group(QStringLiteral("GroupBox2"), QStringLiteral("저장"));

    // Each box gets two radio buttons; its layout makes them the box's children, which makes them
    // mutually exclusive, and the second is checked.
    const auto radioGroup = [](const QString& objectName, const QString& title, QRadioButton* (&items)[2],
                               const QString& first, const QString& second) {
        QGroupBox* box = Group(objectName, title);
        auto* column = new QVBoxLayout(box);
        column->setSpacing(2);
        column->setContentsMargins(6, 2, 6, 4);
        items[0] = new QRadioButton(first);
        items[1] = new QRadioButton(second);
        column->addWidget(items[0]);
        column->addWidget(items[1]);
        // Checked before any handler is connected, so the defaults, metafile and clipboard, match
        // filterIndex_ = 2, the ".wmf" file name and the disabled file edit below.
        items[1]->setChecked(true);
        return box;
    };
    // RadioGroup1Click and FileNameForFormat read index 0 as bitmap and 1 as metafile.
    QGroupBox* format = radioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("형식구분"), RadioGroup1,
                                   QStringLiteral("Bitmap파일(*.bmp)"), QStringLiteral("MetaFile파일(*.wmf)"));
    // Index 0 targets a file and 1 the clipboard, as Button1Click and RadioGroup2Click read them.
    QGroupBox* target = radioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("저장구분"), RadioGroup2,
                                   QStringLiteral("파일로 저장"), QStringLiteral("클립보드로 복사"));

    FilenameEdit1 = Named(new QLineEdit, QStringLiteral("FilenameEdit1"));
    // Saved beside the user's documents rather than in the root of a drive.
    FilenameEdit1->setText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/barcode.wmf"));
    // The trailing folder icon opens the save dialog.
    QAction* browse = FilenameEdit1->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                               QLineEdit::TrailingPosition);
    connect(browse, &QAction::triggered, this, &TfmBarCode::FilenameEdit1Browse);
    FilenameEdit1->setEnabled(false);
    auto* save = Named(new QPushButton(QStringLiteral("저장")), QStringLiteral("Button1"));
    connect(save, &QPushButton::clicked, this, &TfmBarCode::Button1Click);

    auto* choices = new QHBoxLayout;
    choices->addWidget(format);
    choices->addWidget(target);
    auto* file = new QHBoxLayout;
    file->addWidget(FilenameEdit1, 1);
    file->addWidget(save);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(3);
    column->addLayout(choices);
    column->addLayout(file);
    return group;
}

QWidget* TfmBarCode::BuildPreviewGroup()
{
    QGroupBox* group = Group(QStringLiteral("GroupBox4"), QStringLiteral("미리보기"));
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnPreview"));
    // The panel paints white behind the view, also where the view leaves width to spare.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    // Room for a control PreviewHeight high inside the row's one-pixel margins above and below.
    panel->setFixedHeight(TBarCodePreview::PreviewHeight + 2);

    eaBarCodeView = new BarCodeView(preview_.eaBarCode, panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(1, 1, 1, 1);
    // Aligned left with a stretch after it, so the view keeps the control's exact size.
    row->addWidget(eaBarCodeView, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch(1);

    lbNotice = Named(new QLabel, QStringLiteral("lbNotice"));
    // Long notices wrap onto a second line.
    lbNotice->setWordWrap(true);
    // Room for two lines whether or not there is a notice, so that the
    // form does not move as one comes and goes.
    lbNotice->setMinimumHeight(2 * lbNotice->fontMetrics().lineSpacing());
    lbNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(3, 2, 3, 3);
    column->addWidget(panel);
    column->addWidget(lbNotice);
    return group;
}

void TfmBarCode::FollowControlSize()
{
    // eaBarCodeView is only ever the BarCodeView made in BuildPreviewGroup, so this must run after
    // BuildControls.
    static_cast<BarCodeView*>(eaBarCodeView)->FollowSize();
}
