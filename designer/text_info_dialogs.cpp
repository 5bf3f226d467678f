/*
 * Builds the property dialogs for a plain text string, a user-defined template string and a merge
 * field. Each dialog owns one TextStyleControls object, which holds the font, background,
 * transparency, alignment, layout, word-wrap and line-spacing widgets, and places that object's
 * Look and Arrangement widgets itself. The caller fills the controls with Set before showing and
 * reads Get after OK. Get starts from the stored copy, so values without a control, and the font
 * and colour picked through the buttons, come back too. The template dialog adds a token list
 * whose order matches Tokens, a serial counter and a live example read from the injected clock,
 * and it refuses OK through KeepStorableText. The field dialog offers a filtered list of column
 * names.
 */
#include "text_info_dialogs.h"

#include "drawing/mc_fx_label.h"
#include "drawing/member_columns.h"
#include "drawing/stored_text.h"
#include "platform/choice_dialogs.h"
#include "platform/dialog_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A radio group of three items side by side, numbered 0 to 2.
QButtonGroup* radioRow(QWidget& parent, const QString& title, const char* name, const QStringList& items,
                       QGroupBox** box)
{
    *box = new QGroupBox(title, &parent);
    (*box)->setObjectName(QString::fromLatin1(name));
    // The button group is parented to the box, so it is deleted with it; each radio button's id is
    // its index in items, which is what checkedId later reports.
    auto* row = new QHBoxLayout(*box);
    auto* group = new QButtonGroup(*box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), *box);
        row->addWidget(button);
        group->addButton(button, i);
    }
    return group;
}

}  // namespace

// Right maps to 2 and centre to 1, and every other value, left included, maps to 0.
int AlignmentToRadio(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return 2;
    case taCenter: return 1;
    default: return 0;
    }
}

TAlignment RadioToAlignment(int item)
{
    // Any index but 1 or 2 reads as left, including the -1 that checkedId gives when no button is
    // checked.
    return item == 2 ? taRightJustify : item == 1 ? taCenter : taLeftJustify;
}

// ---- the shared text controls -----------------------------------------------

TextStyleControls::TextStyleControls(QWidget& parent, bool withLayout, const QString& alignmentTitle,
                                     const QString& centreText)
    : QObject(&parent)
{
    // Both container widgets are children of the parent but are not put into any layout here; the
    // dialog adds them where it wants.
    look_ = new QWidget(&parent);
    auto* lookRow = new QHBoxLayout(look_);
    lookRow->setContentsMargins(0, 0, 0, 0);
    auto* font = new QPushButton(QStringLiteral("글꼴..."), look_);
    font->setObjectName(QStringLiteral("Button3"));
    // The button keeps the keys after the font dialog; Return is still the
    // dialog's OK.
    font->setAutoDefault(false);
    auto* background = new QPushButton(QStringLiteral("배경색..."), look_);
    background->setObjectName(QStringLiteral("Button4"));
    cbTransparency_ = new QCheckBox(QStringLiteral("투명배경"), look_);
    cbTransparency_->setObjectName(QStringLiteral("cbTransparency"));
    // The auto size box belongs to the look widget but is never added to its row and stays hidden;
    // its state still goes in through Set and comes out through Get.
    cbAutoSize_ = new QCheckBox(QStringLiteral("자동맞춤"), look_);
    cbAutoSize_->setObjectName(QStringLiteral("cbAutoSize"));
    cbAutoSize_->hide();
    lookRow->addWidget(font);
    lookRow->addWidget(background);
    lookRow->addWidget(cbTransparency_);
    lookRow->addStretch(1);
    // A cancelled font dialog leaves the font the dialog held.
    connect(font, &QPushButton::clicked, this, [this, font] {
        // The chooser starts from the held font and writes only into values_, so the new font
        // reaches the caller through Get.
        if (const std::optional<TFont> chosen = ChoiceDialogs().ChooseFont(font, values_.Font))
            values_.Font = *chosen;
    });
    connect(background, &QPushButton::clicked, this, [this, background] {
        // Choosing a colour unchecks transparency so the chosen background shows; a cancelled
        // chooser changes neither.
        if (const std::optional<TColor> chosen = ChoiceDialogs().ChooseColor(background, values_.Color)) {
            values_.Color = *chosen;
            cbTransparency_->setChecked(false);
        }
    });

    arrangement_ = new QWidget(&parent);
    auto* column = new QVBoxLayout(arrangement_);
    column->setContentsMargins(0, 0, 0, 0);
    QGroupBox* alignmentBox = nullptr;
    rgAlignment_ = radioRow(*arrangement_, alignmentTitle, "rgAlignment",
                            {QStringLiteral("왼쪽맞춤"), centreText, QStringLiteral("오른쪽맞춤")}, &alignmentBox);
    column->addWidget(alignmentBox);
    // Without the layout group rgLayout_ stays null, and every later use checks it first.
    if (withLayout) {
        QGroupBox* layoutBox = nullptr;
        rgLayout_ = radioRow(*arrangement_, QStringLiteral("상하정렬"), "rgLayout",
                             {QStringLiteral("위로맞춤"), QStringLiteral("중간맞춤"), QStringLiteral("아래맞춤")},
                             &layoutBox);
        column->addWidget(layoutBox);
    }
    // A text aligned other than left cannot size itself.
    const auto alignmentClicked = [this] {
        if (rgAlignment_->checkedId() != 0)
            cbAutoSize_->setChecked(false);
    };
    // A click in either group tests only the alignment group's id, so a layout click clears auto
    // size only while the alignment is already centre or right.
    connect(rgAlignment_, &QButtonGroup::idClicked, this, alignmentClicked);
    if (rgLayout_)
        connect(rgLayout_, &QButtonGroup::idClicked, this, alignmentClicked);

    auto* wrapBox = new QGroupBox(arrangement_);
    auto* wrap = new QGridLayout(wrapBox);
    cbWordWrapGubun_ = new QComboBox(wrapBox);
    cbWordWrapGubun_->setObjectName(QStringLiteral("cbWordWrapGubun"));
    cbWordWrapGubun_->addItems({QStringLiteral("글자단위"), QStringLiteral("단어단위")});
    cbWordWrapBase_ = new QComboBox(wrapBox);
    cbWordWrapBase_->setObjectName(QStringLiteral("cbWordWrapBase"));
    cbWordWrapBase_->addItems({QStringLiteral("최소"), QStringLiteral("고정")});
    seRowDist_ = new QDoubleSpinBox(wrapBox);
    seRowDist_->setObjectName(QStringLiteral("seRowDist"));
    // Line spacing in millimetres, from -100 to 100 in steps of a tenth.
    seRowDist_->setRange(-100, 100);
    seRowDist_->setSingleStep(0.1);
    seRowDist_->setDecimals(1);
    wrap->addWidget(new QLabel(QStringLiteral("워드랩"), wrapBox), 0, 0);
    wrap->addWidget(cbWordWrapGubun_, 0, 1);
    wrap->addWidget(cbWordWrapBase_, 0, 2);
    wrap->addWidget(new QLabel(QStringLiteral("줄간간격 (단위: mm)"), wrapBox), 1, 0);
    wrap->addWidget(seRowDist_, 1, 1);
    column->addWidget(wrapBox);
}

void TextStyleControls::Set(const TextProperties& properties)
{
    // The whole copy is kept so that fields with no control of their own, such as Caption, Font
    // and Color, pass through to Get unchanged.
    values_ = properties;
    cbTransparency_->setChecked(properties.Transparent);
    cbAutoSize_->setChecked(properties.AutoSize);
    rgAlignment_->button(AlignmentToRadio(properties.Alignment))->setChecked(true);
    if (rgLayout_)
        rgLayout_->button(std::clamp<int>(properties.Layout, 0, 2))->setChecked(true);
    cbWordWrapGubun_->setCurrentIndex(properties.WordWrapGubun ? 1 : 0);
    // The combo index is the base minus one: base 1 shows item 0 and base 2 item 1; other values
    // are clamped, so 0 shows item 0 and 5 shows item 1.
    cbWordWrapBase_->setCurrentIndex(std::clamp(properties.WordWrapBase - 1, 0, 1));
    seRowDist_->setValue(static_cast<double>(properties.RowDist));
}

TextProperties TextStyleControls::Get() const
{
    TextProperties chosen = values_;
    chosen.Transparent = cbTransparency_->isChecked();
    chosen.AutoSize = cbAutoSize_->isChecked();
    chosen.Alignment = RadioToAlignment(rgAlignment_->checkedId());
    if (rgLayout_)
        chosen.Layout = static_cast<TTextLayout>(std::max(0, rgLayout_->checkedId()));
    chosen.WordWrapGubun = cbWordWrapGubun_->currentIndex() == 1;
    // Item 0 gives base 1, item 1 gives base 2.
    chosen.WordWrapBase = cbWordWrapBase_->currentIndex() + 1;
    chosen.RowDist = seRowDist_->value();
    return chosen;
}

// ---- the text string ---------------------------------------------------------

TfmLabelInfo::TfmLabelInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmLabelInfo"));
    setWindowTitle(QStringLiteral("라벨 등록정보"));
    style_ = new TextStyleControls(*this, true, QStringLiteral("좌우정렬"), QStringLiteral("중간맞춤"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(style_->Look());
    layout->addWidget(style_->Arrangement());
    layout->addWidget(AcceptRejectButtons(*this));
}

// ---- the user-defined string ----------------------------------------------------

const QStringList& TfmFxLabelInfo::Tokens()
{
    // Built on first call; entry i is the token of item i in the function combo, so the combo's
    // index looks it up directly.
    static const QStringList tokens{
        QStringLiteral("{SERIALNO}"), QStringLiteral("{DATE:1}"), QStringLiteral("{DATE:2}"),
        QStringLiteral("{DATE:3}"),   QStringLiteral("{TIME:1}"), QStringLiteral("{TIME:2}"),
        QStringLiteral("{TIME:3}"),
    };
    return tokens;
}

QString TfmFxLabelInfo::Description(int function, int digitWidth, const QDateTime& now)
{
    // Index 0, and any negative index, describes the serial number with the counters 1, 2 and 3
    // expanded at the given digit width.
    if (function <= 0) {
        QStringList numbers;
        for (int n = 1; n <= 3; ++n)
            numbers << ExpandTemplateTokens(QStringLiteral("{SERIALNO}"), n, digitWidth, now);
        return QStringLiteral("일련번호, 예) ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(", ...");
    }
    // Indexes 1 to 3 are dates and any higher index a time; the example expands the one token with
    // counter 1 and width 1. An index past the list's end gets an empty token from value().
    const QString kind = function <= 3 ? QStringLiteral("날짜, 예) ") : QStringLiteral("시간, 예) ");
    return kind + ExpandTemplateTokens(Tokens().value(function), 1, 1, now);
}

TfmFxLabelInfo::TfmFxLabelInfo(std::function<QDateTime()> now, QWidget* parent) : QDialog(parent), now_(std::move(now))
{
    setObjectName(QStringLiteral("fmFxLabelInfo"));
    setWindowTitle(QStringLiteral("사용자정의 문자열 등록정보"));
    auto* pages = new QTabWidget(this);
    auto* general = new QWidget(pages);
    auto* generalLayout = new QVBoxLayout(general);

    auto* contents = new QGroupBox(QStringLiteral("내용"), general);
    auto* contentsLayout = new QVBoxLayout(contents);
    edTokenStr_ = new QLineEdit(contents);
    edTokenStr_->setObjectName(QStringLiteral("edTokenStr"));
    contentsLayout->addWidget(edTokenStr_);
    generalLayout->addWidget(contents);

    auto* functions = new QGroupBox(QStringLiteral("함수"), general);
    auto* functionGrid = new QGridLayout(functions);
    cbFunctions_ = new QComboBox(functions);
    cbFunctions_->setObjectName(QStringLiteral("cbFunctions"));
    cbFunctions_->addItems({QStringLiteral("일련번호 {SERIALNO} : 1, 2, 3, ..."),
                            QStringLiteral("날짜1    {DATE:1} : YY-MM-DD"), QStringLiteral("날짜2    {DATE:2} : YYYY-MM-DD"),
                            QStringLiteral("날짜3    {DATE:3} : YYYY-MM-DD WEEK"),
                            QStringLiteral("시간1    {TIME:1} : HH:MM"), QStringLiteral("시간2    {TIME:2} : AM/PM HH:MM"),
                            QStringLiteral("시간3    {TIME:3} : HH:MM:SS")});
    auto* add = new QPushButton(QStringLiteral("추가"), functions);
    add->setObjectName(QStringLiteral("btAdd"));
    lbFuncDesc_ = new QLabel(functions);
    lbFuncDesc_->setObjectName(QStringLiteral("lbFuncDesc"));
    lbFuncDesc_->setWordWrap(true);
    digitsLabel_ = new QLabel(QStringLiteral("자릿수:"), functions);
    txtW_ = new QSpinBox(functions);
    txtW_->setObjectName(QStringLiteral("txtW"));
    txtW_->setRange(1, 9);
    // The description keeps two lines' room and the digit width sits at the
    // row's end, so that neither the description's width nor its text moves
    // anything else when another function is chosen.
    lbFuncDesc_->setFixedHeight(2 * lbFuncDesc_->fontMetrics().lineSpacing());
    lbFuncDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(lbFuncDesc_, 0, Qt::AlignTop);
    descriptionRow->addStretch(1);
    descriptionRow->addWidget(digitsLabel_, 0, Qt::AlignTop);
    descriptionRow->addWidget(txtW_, 0, Qt::AlignTop);
    functionGrid->addWidget(cbFunctions_, 0, 0);
    functionGrid->addWidget(add, 0, 1);
    functionGrid->setColumnStretch(0, 1);
    functionGrid->addLayout(descriptionRow, 1, 0, 1, 2);
    generalLayout->addWidget(functions);

    auto* counter = new QGridLayout;
    seStartNo_ = new QSpinBox(general);
    seStartNo_->setObjectName(QStringLiteral("seStartNo"));
    seStepNo_ = new QSpinBox(general);
    seStepNo_->setObjectName(QStringLiteral("seStepNo"));
    seStepNo_->setToolTip(QStringLiteral("증가값"));
    seEndNo_ = new QSpinBox(general);
    seEndNo_->setObjectName(QStringLiteral("seEndNo"));
    seEndNo_->hide();
    // The end number spin is hidden, yet SetSerial loads it and Serial returns it.
    for (QSpinBox* spin : {seStartNo_, seStepNo_, seEndNo_})
        spin->setRange(1, 2147483647);
    counter->addWidget(new QLabel(QStringLiteral("초기값:"), general), 0, 0);
    counter->addWidget(seStartNo_, 0, 1);
    counter->addWidget(new QLabel(QStringLiteral("증가값:"), general), 0, 2);
    counter->addWidget(seStepNo_, 0, 3);
    generalLayout->addLayout(counter);

    // The look row goes on the general tab while the arrangement widget is reparented to a second
    // tab, so one style object spans both pages.
    style_ = new TextStyleControls(*this, true, QStringLiteral("좌우정렬"), QStringLiteral("중간맞춤"));
    generalLayout->addWidget(style_->Look());
    generalLayout->addStretch(1);
    pages->addTab(general, QStringLiteral("일반"));
    auto* arrangement = new QWidget(pages);
    auto* arrangementLayout = new QVBoxLayout(arrangement);
    style_->Arrangement()->setParent(arrangement);
    arrangementLayout->addWidget(style_->Arrangement());
    arrangementLayout->addStretch(1);
    pages->addTab(arrangement, QStringLiteral("정렬"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(AcceptRejectButtons(*this));

    connect(cbFunctions_, &QComboBox::currentIndexChanged, this, &TfmFxLabelInfo::functionChanged);
    // Only the serial description uses the digit width, so a width change refreshes the text only
    // while the serial function is selected.
    connect(txtW_, &QSpinBox::valueChanged, this, [this] {
        if (cbFunctions_->currentIndex() == 0)
            lbFuncDesc_->setText(Description(0, txtW_->value(), now_()));
    });
    // The token goes at the end of the template, wherever the caret is.
    connect(add, &QPushButton::clicked, this,
            [this] { edTokenStr_->setText(edTokenStr_->text() + Tokens().value(cbFunctions_->currentIndex())); });
    // Fills the description before the first show; showEvent does it again on every show.
    functionChanged(0);
}

void TfmFxLabelInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // setCurrentIndex emits nothing when the index is already 0, so functionChanged is also called
    // directly; this re-reads the clock for the examples and picks up a digit width set by
    // SetSerial.
    cbFunctions_->setCurrentIndex(0);
    functionChanged(0);
    edTokenStr_->setFocus();
}

void TfmFxLabelInfo::functionChanged(int function)
{
    lbFuncDesc_->setText(Description(function, txtW_->value(), now_()));
    // The serial number has a digit width to choose; the others take its room.
    const bool serial = function == 0;
    lbFuncDesc_->setFixedWidth(serial ? 248 : 306);
    digitsLabel_->setVisible(serial);
    txtW_->setVisible(serial);
}

void TfmFxLabelInfo::SetSerial(const SerialProperties& serial)
{
    // The template as loaded is kept for accept, which hands it to KeepStorableText along with the
    // edit.
    startTemplate_ = serial.Template;
    edTokenStr_->setText(serial.Template);
    seStartNo_->setValue(serial.StartNo);
    seStepNo_->setValue(serial.StepNo);
    seEndNo_->setValue(serial.EndNo);
    txtW_->setValue(serial.DigitWidth);
}

void TfmFxLabelInfo::accept()
{
    // When KeepStorableText returns false, the dialog stays open.
    if (!KeepStorableText(*edTokenStr_, startTemplate_))
        return;
    QDialog::accept();
}

SerialProperties TfmFxLabelInfo::Serial() const
{
    // Values come back in the struct's member order: template, start, step, end, digit width.
    return {edTokenStr_->text(), seStartNo_->value(), seStepNo_->value(), seEndNo_->value(), txtW_->value()};
}

// ---- the merge field -------------------------------------------------------------

TfmFieldInfo::TfmFieldInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmFieldInfo"));
    setWindowTitle(QStringLiteral("필드 등록정보"));
    cbFields_ = new QComboBox(this);
    cbFields_->setObjectName(QStringLiteral("cbFields"));
    // The field dialog has no layout group, and its alignment group carries its own title and
    // centre label.
    style_ = new TextStyleControls(*this, false, QStringLiteral("문자정렬"), QStringLiteral("가운데맞춤"));
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("필드:"), this));
    field->addWidget(cbFields_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(style_->Look());
    layout->addWidget(style_->Arrangement());
    layout->addWidget(AcceptRejectButtons(*this));
}

void TfmFieldInfo::SetFields(const QStringList& fields, const QString& preselected)
{
    cbFields_->clear();
    for (const QString& field : fields) {
        // Bookkeeping columns are left out, so the combo may hold fewer names than fields.
        if (!IsBookkeepingColumn(field))
            cbFields_->addItem(field);
    }
    // findText gives -1 for a name not offered, which falls back to item 0; with no names at all
    // the combo has no current item and DataField returns an empty string.
    const int index = cbFields_->findText(preselected);
    cbFields_->setCurrentIndex(index >= 0 ? index : 0);
}

QString TfmFieldInfo::DataField() const
{
    return cbFields_->currentText();
}
