/*
 * Builds the preferences dialog as three tabs (editing, preview/print, folders) and carries a
 * PreferenceValues through it. SetValues fills the controls and keeps a full copy of what it was
 * given. Values starts from that copy and overwrites only what the controls show, so settings the
 * dialog does not offer come back unchanged. The default label sheet is held in defaultSheet_
 * rather than in a control and is changed by two buttons; the text-border controls drive a live
 * preview through textBorderChanged. The address and data folder rows exist only when the form
 * asks for them, and every use tests for them.
 */
#include "preferences_dialog.h"

#include "folder_edit.h"
#include "text_border_preview.h"

#include "designer/color_swatch.h"
#include "shell/working_folders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDefaultBorderLength = 4;

// A spin box for a count from 1 to maximum, sized for its longest value.
QSpinBox* wholeNumber(const char* name, int maximum, int characters, QWidget* parent)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QLatin1String(name));
    // The floor of 1 keeps zero and negative counts out, and values outside the range are clamped
    // to it.
    edit->setRange(1, maximum);
    // Wide enough for `characters` digits and the arrows.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 36);
    return edit;
}

// Wrapped grey explanatory text beneath a setting.
QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #505050"));
    return label;
}

// With auto-default off, Enter goes to the dialog's OK button rather than to whichever of these
// buttons has focus.
QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

TfmConfig::TfmConfig(const std::optional<SheetNames>& currentSheet, const PreferencesForm& form, QWidget* parent)
    : QDialog(parent), currentSheet_(currentSheet), form_(form)
{
    setObjectName(QStringLiteral("fmConfig"));
    setWindowTitle(QStringLiteral("환경설정"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The pages are built first, because the lines after the button box use widgets they create,
    // such as btCurrentSheet_ and the border controls.
    pages_->addTab(buildEditPage(), QStringLiteral("편집"));
    pages_->addTab(buildPrintPage(), QStringLiteral("미리보기/인쇄"));
    pages_->addTab(buildFolderPage(), QStringLiteral("파일경로"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(pages_);
    column->addWidget(buttons);

    // With no sheet being edited, the button is disabled and its tooltip says why.
    btCurrentSheet_->setEnabled(currentSheet_.has_value());
    if (!currentSheet_)
        btCurrentSheet_->setToolTip(QStringLiteral("편집중인 용지가 없습니다.  먼저 라벨용지를 선택하세요"));
    // Brings the sheet label and the border controls in line with their state before any SetValues
    // call; SetValues refreshes both again.
    showDefaultSheet();
    textBorderChanged();
    resize(480, sizeHint().height());
}

QWidget* TfmConfig::buildEditPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* undo = new QGroupBox(QStringLiteral("최대 되돌리기(Undo) 단계"), page);
    auto* undoRows = new QHBoxLayout(undo);
    // Design undo allows up to 10000 steps (five digits wide), image undo up to 999.
    seMaxUndoLevel_ = wholeNumber("seMaxUndoLevel", 10000, 5, undo);
    seMaxImageUndoLevel_ = wholeNumber("seMaxImageUndoLevel", 999, 3, undo);
    undoRows->addWidget(new QLabel(QStringLiteral("디자인 편집화면:"), undo));
    undoRows->addWidget(seMaxUndoLevel_);
    undoRows->addSpacing(16);
    undoRows->addWidget(new QLabel(QStringLiteral("이미지 편집화면:"), undo));
    undoRows->addWidget(seMaxImageUndoLevel_);
    undoRows->addStretch();
    column->addWidget(undo);

    auto* sheet = new QGroupBox(QStringLiteral("기본 라벨용지"), page);
    auto* sheetRows = new QGridLayout(sheet);
    stDefaultSheet_ = new QLabel(sheet);
    stDefaultSheet_->setObjectName(QStringLiteral("stDefaultSheet"));
    stDefaultSheet_->setFrameShape(QFrame::StyledPanel);
    QPushButton* clearSheet = button(QStringLiteral("지정안함"), "btClearSheet", sheet);
    btCurrentSheet_ = button(QStringLiteral("현재 편집중인 용지를 기본용지로 지정"), "btCurrentSheet", sheet);
    sheetRows->addWidget(new QLabel(QStringLiteral("기본 라벨:"), sheet), 0, 0);
    sheetRows->addWidget(stDefaultSheet_, 0, 1);
    sheetRows->addWidget(clearSheet, 0, 2);
    sheetRows->addWidget(btCurrentSheet_, 1, 1, 1, 2);
    sheetRows->addWidget(note(QStringLiteral("자주 사용하는 라벨용지를 기본 라벨용지로 지정하게 되면 프로그램 실행시 "
                                             "매번 라벨용지를 선택하지 않아도 됩니다."),
                              sheet),
                         2, 0, 1, 3);
    sheetRows->setColumnStretch(1, 1);
    connect(clearSheet, &QPushButton::clicked, this, [this] {
        // An empty sheet has an empty Comp, which showDefaultSheet shows as not set.
        defaultSheet_ = {};
        showDefaultSheet();
    });
    connect(btCurrentSheet_, &QPushButton::clicked, this, [this] {
        // Tested again even though the button is disabled when there is no current sheet.
        if (currentSheet_)
            defaultSheet_ = *currentSheet_;
        showDefaultSheet();
    });
    column->addWidget(sheet);

    auto* border = new QGroupBox(page);
    auto* borderGrid = new QGridLayout(border);
    cbTextBorder_ = new QCheckBox(QStringLiteral("문자열 영역 표시"), border);
    cbTextBorder_->setObjectName(QStringLiteral("cbTextBorder"));
    seBorderLength_ = wholeNumber("seBorderLength", 999, 3, border);
    seBorderLength_->setAlignment(Qt::AlignCenter);
    borderColorPanel_ = new TColorSwatch(border);
    borderColorPanel_->setObjectName(QStringLiteral("BorderColorPanel"));
    pbPreviewBorder_ = new TextBorderSample(border);
    pbPreviewBorder_->setObjectName(QStringLiteral("pbPreviewBorder"));
    btReset_ = button(QStringLiteral("기본설정값으로..."), "btReset", border);
    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(new QLabel(QStringLiteral("크기:"), border));
    settingsRow->addWidget(seBorderLength_);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(new QLabel(QStringLiteral("색상:"), border));
    settingsRow->addWidget(borderColorPanel_);
    settingsRow->addStretch();
    borderGrid->addWidget(cbTextBorder_, 0, 0);
    borderGrid->addLayout(settingsRow, 1, 0);
    borderGrid->addWidget(btReset_, 2, 0, Qt::AlignLeft);
    borderGrid->addWidget(new QLabel(QStringLiteral("미리보기"), border), 0, 1);
    borderGrid->addWidget(pbPreviewBorder_, 1, 1, 2, 1);
    borderGrid->setColumnStretch(0, 1);
    // Any change to the tick, length or colour reruns textBorderChanged, which also refreshes the
    // preview and the reset button.
    connect(cbTextBorder_, &QCheckBox::toggled, this, &TfmConfig::textBorderChanged);
    connect(seBorderLength_, &QSpinBox::valueChanged, this, &TfmConfig::textBorderChanged);
    connect(borderColorPanel_, &TColorSwatch::ColorChosen, this, &TfmConfig::textBorderChanged);
    // Reset restores ticked, the form's default colour and length 4. The closing call refreshes
    // everything even when none of the setters changed a value and so emitted nothing.
    connect(btReset_, &QPushButton::clicked, this, [this] {
        cbTextBorder_->setChecked(true);
        borderColorPanel_->SetColor(form_.DefaultBorderColor);
        seBorderLength_->setValue(kDefaultBorderLength);
        textBorderChanged();
    });
    column->addWidget(border);

    // Screen clipping, stored separately from the print clipping on the next page.
    cbClippingScreen_ = new QCheckBox(QStringLiteral("클리핑 처리 (라벨영역을 벗어나는 객체 표시하지 않음)"), page);
    cbClippingScreen_->setObjectName(QStringLiteral("cbClippingScreen"));
    column->addWidget(cbClippingScreen_);
    column->addStretch();
    return page;
}

QWidget* TfmConfig::buildPrintPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* clipping = new QGroupBox(QStringLiteral("클리핑(Clipping) 처리"), page);
    auto* clippingRows = new QVBoxLayout(clipping);
    cbClipping_ = new QCheckBox(QStringLiteral("클리핑(Clipping) 처리"), clipping);
    cbClipping_->setObjectName(QStringLiteral("cbClipping"));
    cbClipping_->setToolTip(QStringLiteral("인쇄속도가 비정상적으로 오래 걸린다면 클리핑처리를 해제하신 후 인쇄하여 보세요"));
    cbClipInner_ = new QCheckBox(QStringLiteral("안쪽영역"), clipping);
    cbClipInner_->setObjectName(QStringLiteral("cbClipInner"));
    cbClipOuter_ = new QCheckBox(QStringLiteral("바깥영역"), clipping);
    cbClipOuter_->setObjectName(QStringLiteral("cbClipOuter"));
    clippingRows->addWidget(cbClipping_);
    clippingRows->addWidget(note(QStringLiteral("라벨 영역을 벗어나는 객체(문자열,도형,그림 등) 의 경우, 벗어나는 부분을 "
                                                "인쇄에서 제외할지 여부를 지정합니다. (잉크절약)"),
                                 clipping));
    auto* areas = new QHBoxLayout;
    areas->addSpacing(20);
    areas->addWidget(cbClipInner_);
    areas->addWidget(cbClipOuter_);
    areas->addStretch();
    clippingRows->addLayout(areas);
    // Unticked, the areas keep their ticks; they are only not offered.
    connect(cbClipping_, &QCheckBox::toggled, cbClipInner_, &QWidget::setEnabled);
    connect(cbClipping_, &QCheckBox::toggled, cbClipOuter_, &QWidget::setEnabled);
    column->addWidget(clipping);

    auto* image = new QGroupBox(QStringLiteral("그림(Image) 인쇄"), page);
    auto* imageRows = new QVBoxLayout(image);
    rbImageMode1_ = new QRadioButton(QStringLiteral("직접출력모드"), image);
    rbImageMode1_->setObjectName(QStringLiteral("rbImageMode1"));
    rbImageMode2_ = new QRadioButton(QStringLiteral("호환성모드"), image);
    rbImageMode2_->setObjectName(QStringLiteral("rbImageMode2"));
    // An explicit group, so SetValues can switch exclusivity off while it sets both buttons.
    imageModes_ = new QButtonGroup(this);
    imageModes_->addButton(rbImageMode1_);
    imageModes_->addButton(rbImageMode2_);
    imageRows->addWidget(rbImageMode1_);
    imageRows->addWidget(note(QStringLiteral("그림 인쇄시 출력물에 특별한 문제점이 없을때 사용하며 호환성모드보다 "
                                             "출력시간과 화질에서 다소 유리할 수 있습니다."),
                              image));
    imageRows->addWidget(rbImageMode2_);
    imageRows->addWidget(
        note(QStringLiteral("직접출력모드로 그림 인쇄시 출력물에 이상이 있을경우 이 항목을 선택합니다."), image));
    column->addWidget(image);

    auto* cutLines = new QGroupBox(QStringLiteral("칼선"), page);
    auto* cutLineRow = new QHBoxLayout(cutLines);
    seLineWidth_ = new QDoubleSpinBox(cutLines);
    seLineWidth_->setObjectName(QStringLiteral("seLineWidth"));
    // Width in millimetres, 0 to 10, stepping by 0.1 and shown to two decimals.
    seLineWidth_->setRange(0, 10);
    seLineWidth_->setSingleStep(0.1);
    seLineWidth_->setDecimals(2);
    lineColorPanel_ = new TColorSwatch(cutLines);
    lineColorPanel_->setObjectName(QStringLiteral("LineColorPanel"));
    cutLineRow->addWidget(new QLabel(QStringLiteral("선 폭:"), cutLines));
    cutLineRow->addWidget(seLineWidth_);
    cutLineRow->addWidget(new QLabel(QStringLiteral("(밀리미터)"), cutLines));
    cutLineRow->addSpacing(16);
    cutLineRow->addWidget(new QLabel(QStringLiteral("선 색상:"), cutLines));
    cutLineRow->addWidget(lineColorPanel_);
    cutLineRow->addStretch();
    column->addWidget(cutLines);
    column->addStretch();
    return page;
}

QWidget* TfmConfig::buildFolderPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* folders = new QGroupBox(QStringLiteral("문서 경로지정"), page);
    auto* rows = new QFormLayout(folders);
    // Captures the form layout and group box by reference; it is used only while this function
    // runs.
    const auto folderRow = [&](const char* name, const QString& label, const QString& title) {
        auto* edit = new FolderEdit(title, folders);
        edit->setObjectName(QLatin1String(name));
        rows->addRow(label, edit);
        return edit;
    };
    // Without DataFolders the address and data rows are not created; every later use tests those
    // pointers first.
    if (form_.DataFolders) {
        deAddressPath_ = folderRow("deAddressPath", QStringLiteral("주소록 파일 (*.mdb):"),
                                   QStringLiteral("주소록 파일 경로:"));
        deDataPath_ = folderRow("deDataPath", QStringLiteral("일반자료 파일 (*.mdb):"),
                                QStringLiteral("일반자료 파일 경로:"));
    }
    // The design folder row is always created, with a caption the form supplies.
    deDesignPath_ = folderRow("deDesignPath", form_.DesignFolderCaption, QStringLiteral("디자인 파일 경로:"));
    if (!form_.FolderNote.isEmpty())
        rows->addRow(note(form_.FolderNote, folders));
    column->addWidget(folders);

    QPushButton* defaults = button(QStringLiteral("내 문서 폴더에 저장 (기본설정)"), "btInitDefaultPath", page);
    // Sets each present folder row to its default path; the rows not created are skipped.
    connect(defaults, &QPushButton::clicked, this, [this] {
        if (deAddressPath_)
            deAddressPath_->SetText(kDefaultAddressPath);
        if (deDataPath_)
            deDataPath_->SetText(kDefaultDataPath);
        deDesignPath_->SetText(kDefaultDesignPath);
    });
    column->addWidget(defaults, 0, Qt::AlignRight);

    // Only carried through: what the installation recorded as its base.
    deBaseDir_ = new FolderEdit(QStringLiteral("기본 경로:"), page);
    deBaseDir_->setObjectName(QStringLiteral("deBaseDir"));
    // Hidden, yet SetValues and Values read and write it like any shown field.
    deBaseDir_->hide();
    column->addStretch();
    return page;
}

void TfmConfig::showDefaultSheet()
{
    // Type A4 with Code 123 shows "A4 (123)"; an empty Comp shows the not-set text whatever Type
    // and Code hold.
    stDefaultSheet_->setText(defaultSheet_.Comp.isEmpty()
                                 ? QStringLiteral("지정 안함")
                                 : defaultSheet_.Type + QStringLiteral(" (") + defaultSheet_.Code + u')');
}

void TfmConfig::textBorderChanged()
{
    const bool shown = cbTextBorder_->isChecked();
    // Unticked, the length and colour cannot be edited but keep their values, and the preview is
    // told the border is off.
    seBorderLength_->setEnabled(shown);
    borderColorPanel_->setEnabled(shown);
    pbPreviewBorder_->SetBorder(shown, seBorderLength_->value(), borderColorPanel_->Color());
    // Reset is offered only when the state differs from the defaults: ticked, length 4 and the
    // default colour disable it, and unticking alone enables it.
    btReset_->setEnabled(!(shown && seBorderLength_->value() == kDefaultBorderLength &&
                           borderColorPanel_->Color() == form_.DefaultBorderColor));
}

void TfmConfig::SetValues(const PreferenceValues& values)
{
    seMaxUndoLevel_->setValue(values.MaxUndoLevel);
    seMaxImageUndoLevel_->setValue(values.ImageUndoLevel);
    defaultSheet_ = values.DefaultSheet;
    // The label does not follow defaultSheet_ by itself, so it is refreshed after every
    // assignment.
    showDefaultSheet();
    cbTextBorder_->setChecked(values.ShowTextBorder);
    seBorderLength_->setValue(values.TextBorderLength);
    borderColorPanel_->SetColor(values.TextBorderColor);
    // Run once all three border values are set, since each setter's signal saw the state only
    // part-way.
    textBorderChanged();
    cbClippingScreen_->setChecked(values.ClippingScreenEnabled);
    cbClipping_->setChecked(values.ClippingEnabled);
    cbClipInner_->setChecked(values.ClippingInner);
    cbClipOuter_->setChecked(values.ClippingOuter);
    // setChecked emits toggled only when the tick changes, so the enabling is set here directly
    // rather than left to the connections.
    cbClipInner_->setEnabled(values.ClippingEnabled);
    cbClipOuter_->setEnabled(values.ClippingEnabled);
    // Another stored mode ticks neither, which exclusive buttons refuse.
    imageModes_->setExclusive(false);
    // Stored mode 2, for instance, leaves both buttons unticked; Values then reports mode 1.
    rbImageMode1_->setChecked(values.ImagePrintMode == 0);
    rbImageMode2_->setChecked(values.ImagePrintMode == 1);
    imageModes_->setExclusive(true);
    seLineWidth_->setValue(values.OutlineWidth);
    lineColorPanel_->SetColor(values.OutlineColor);
    if (deAddressPath_)
        deAddressPath_->SetText(values.AddressPathSetting);
    if (deDataPath_)
        deDataPath_->SetText(values.DataPathSetting);
    deDesignPath_->SetText(values.DesignPathSetting);
    deBaseDir_->SetText(values.BaseDirectory);
    // What is not offered is given back as it came.
    hidden_ = values;
}

PreferenceValues TfmConfig::Values() const
{
    // Fields not shown in the dialog keep the values SetValues received.
    PreferenceValues values = hidden_;
    values.MaxUndoLevel = seMaxUndoLevel_->value();
    values.ImageUndoLevel = seMaxImageUndoLevel_->value();
    values.DefaultSheet = defaultSheet_;
    values.ShowTextBorder = cbTextBorder_->isChecked();
    values.TextBorderLength = seBorderLength_->value();
    values.TextBorderColor = borderColorPanel_->Color();
    values.ClippingScreenEnabled = cbClippingScreen_->isChecked();
    values.ClippingEnabled = cbClipping_->isChecked();
    values.ClippingInner = cbClipInner_->isChecked();
    values.ClippingOuter = cbClipOuter_->isChecked();
    // Anything other than the first button ticked, including neither, reads as mode 1.
    values.ImagePrintMode = rbImageMode1_->isChecked() ? 0 : 1;
    values.OutlineWidth = seLineWidth_->value();
    values.OutlineColor = lineColorPanel_->Color();
    // When the row is absent, the path kept from SetValues goes back unchanged.
    if (deAddressPath_)
        values.AddressPathSetting = deAddressPath_->Text();
    if (deDataPath_)
        values.DataPathSetting = deDataPath_->Text();
    values.DesignPathSetting = deDesignPath_->Text();
    values.BaseDirectory = deBaseDir_->Text();
    return values;
}
