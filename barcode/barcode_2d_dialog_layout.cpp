// The controls of the 2-D barcode dialog and where they stand. The form is
// 698 x 423 with a fixed border; each page has its data source above the
// save group on the left, its symbol control (325 x 202) on the right, and
// the symbology's settings across the page below them.

#include "barcode/barcode_2d_dialog.h"

#include "barcode/barcode_2d_preview.h"
#include "barcode/dialog_controls.h"
#include "platform/color_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A symbol control on its page: the control paints itself at its size.
class SymbolView : public QWidget {
public:
    // The view keeps no symbol state of its own. Each paint calls back into the dialog, so
    // whatever the symbol control holds at paint time is what appears.
    SymbolView(const QString& objectName, std::function<void(QPainter&)> paint) : paint_(std::move(paint))
    {
        setObjectName(objectName);
        // The size is fixed, so the preview group and the layout around it can neither stretch nor
        // shrink the symbol. The control draws in the view's own coordinates from its top-left.
        setFixedSize(T2DBarCodePreview::PreviewSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The painter is opened on this widget and handed to the page's callback. Only the control
        // chosen in BuildPage is drawn.
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// The combo's width follows its longest item, so short lists such as the Maxicode modes stay
// narrow in the settings grid.
QComboBox* List(const QString& objectName, const QStringList& items)
{
    auto* box = Named(new QComboBox, objectName);
    box->addItems(items);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// The settings of a page three to a row across the page, each a caption
// and its control at its own width, so that the captions keep their room;
// an item without a caption spans both places, one without a control
// leaves them empty.
using Setting = std::pair<QString, QWidget*>;
// Each setting takes three grid columns: caption, control, then a gap. A setting's place is its
// index in the list: row i / 3, first column (i % 3) * 3. Controls and captions keep their own
// widths because only the last column stretches.
QWidget* SettingsPanel(const std::vector<Setting>& settings)
{
    constexpr int perRow = 3;
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // With three settings per row, the loop runs for gap 1 and 2 and sets columns 2 and 5 to at
    // least 12 pixels. These separate the first setting from the second and the second from the
    // third.
    for (int gap = 1; gap < perRow; ++gap)
        grid->setColumnMinimumWidth(3 * gap - 1, 12);
    // 3 * 3 - 1 = 8 is the gap column after the third control. Any spare width goes there, so the
    // grid stays packed to the left.
    grid->setColumnStretch(3 * perRow - 1, 1);
    for (size_t i = 0; i < settings.size(); ++i) {
        const auto& [caption, control] = settings[i];
        // A worked case: index 7 gives row 7 / 3 = 2 and column (7 % 3) * 3 = 3, the caption of
        // the second place on the third row.
        const int row = static_cast<int>(i / perRow), column = static_cast<int>(i % perRow) * 3;
        // A null control still uses up its index, because i advances anyway. Items after it keep
        // their positions, and its place is left empty.
        if (control == nullptr)
            continue;
        // A caption-less item spans the caption and control columns. PDF417's compact check box at
        // index 2 therefore fills columns 6 and 7 of row 0.
        if (caption.isEmpty())
            grid->addWidget(control, row, column, 1, 2);
        else
            AddLabelled(grid, row, column, caption, control);
    }
    return panel;
}

// Names follow format numbers 0 to MicroPDF417FormatCount - 1 in order, so a combo index is the
// format number MicroPDF417FormatInfo was asked for. Columns come first here: a format with 2
// columns and 8 rows reads "2 X 8".
QStringList MicroPdf417FormatNames()
{
    QStringList names;
    for (int format = 0; format < MicroPDF417FormatCount; ++format) {
        const MicroPDF417Format* info = MicroPDF417FormatInfo(format);
        names << QStringLiteral("%1 X %2").arg(info->columns).arg(info->rows);
    }
    return names;
}

// Entry 0 is the automatic choice. Entry k from 1 on names DataMatrixFormat k, so the combo index
// and the format value agree.
QStringList DataMatrixFormatNames()
{
    QStringList names{QStringLiteral("AUTO")};
    for (int format = 1; format <= DataMatrixFormatCount; ++format) {
        const DataMatrixAttributes& size = DataMatrixSymbolAttributes(static_cast<DataMatrixFormat>(format));
        // Rows come first here, the opposite of the Micro PDF417 names: a format with 12 rows and
        // 36 columns reads "C12X36".
        names << QStringLiteral("C%1X%2").arg(size.rows).arg(size.columns);
    }
    return names;
}

}  // namespace

// The tabs are added in the order the name arrays below index the symbologies, so a tab index and
// a T2DSymbology value mean the same page. Reordering the addTab calls would break that match.
void Tfm2DBarCode::BuildControls()
{
    setObjectName(QStringLiteral("fm2DBarCode"));
    setWindowTitle(QStringLiteral("2D 바코드 등록정보"));
    setFont(QFont(QStringLiteral("굴림"), 9));

    pg2DBcr = Named(new QTabWidget, QStringLiteral("pg2DBcr"));
    // The minimum tab size keeps the four tab captions at equal widths along the bar.
    pg2DBcr->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 89px; min-height: 20px; }"));
    pg2DBcr->addTab(BuildPdf417Page(), QStringLiteral("PDF417"));
    pg2DBcr->addTab(BuildMicroPdf417Page(), QStringLiteral("Micro PDF417"));
    pg2DBcr->addTab(BuildDataMatrixPage(), QStringLiteral("Datamatrix"));
    pg2DBcr->addTab(BuildMaxicodePage(), QStringLiteral("Maxicode"));
    // BuildPage returns a nameless page widget, so the pages get their object names here, by tab
    // index, once all four exist.
    const QString pageNames[Symbology2DCount] = {QStringLiteral("tsPDF417"), QStringLiteral("tsMPDF417"),
                                                 QStringLiteral("tsDatamatrix"), QStringLiteral("tsMaxicode")};
    for (int page = 0; page < Symbology2DCount; ++page)
        pg2DBcr->widget(page)->setObjectName(pageNames[page]);

    lblGuide = Named(new QLabel, QStringLiteral("lblGuide"));
    lblGuide->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont guideFont = lblGuide->font();
    guideFont.setBold(true);
    lblGuide->setFont(guideFont);
    lblGuide->setStyleSheet(QStringLiteral("color: blue; padding-right: 4px;"));
    // The guide label sits in the tab bar row, right of the tabs. GuideSymbology reads its text
    // from here.
    pg2DBcr->setCornerWidget(lblGuide, Qt::TopRightCorner);

    // Made without a parent; the button layout installed on the dialog below gives it one.
    btnApply = Named(new QPushButton(QStringLiteral("적용")), QStringLiteral("btnApply"));
    // Made in the dialog, so that it stays the dialog's default button when
    // the dialog shows: Return in any field but the multi-line contents
    // presses it (once a symbol is applied).
    btnOK = Named(new QPushButton(QStringLiteral("확인"), this), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = Named(new QPushButton(QStringLiteral("취소")), QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The stretch before the three buttons pushes them to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    // Installing this layout on the dialog reparents the tab widget, the buttons and, through
    // them, every page control to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(pg2DBcr);
    layout->addLayout(buttons);
    setFixedSize(698, 423);
}

// The pattern accepts the empty string, so clearing an edit is allowed. It has no sign and no
// length limit, so only non-negative digit runs can be typed, however long.
QLineEdit* Tfm2DBarCode::NumberEdit(const QString& objectName)
{
    auto* edit = Named(new QLineEdit, objectName);
    // Digits only, as typed: an empty edit takes the page's fallback.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    // Every number edit gets the same 44-pixel width, so the settings grid columns line up from
    // page to page.
    edit->setFixedWidth(44);
    return edit;
}

// The page's source controls go into source_[symbology], and its symbol view into
// symbolViews_[symbology]. Building one symbology twice would replace those pointers while the
// first page's widgets stay alive.
QWidget* Tfm2DBarCode::BuildPage(T2DSymbology symbology, const QString& prefix, QWidget* settings)
{
    SourceControls& source = source_[symbology];
    source.Fixed = Named(new QRadioButton(QStringLiteral("직접입력")), QStringLiteral("rb%1Fixed").arg(prefix));
    // Fixed and Field are the page's only direct radio children; the save radios sit inside their
    // own widgets. Qt's auto-exclusivity therefore pairs these two, and checking Fixed first makes
    // fixed data the default.
    source.Fixed->setChecked(true);
    source.Field = Named(new QRadioButton(QStringLiteral("필드연결")), QStringLiteral("rb%1Field").arg(prefix));
    // Indexed by symbology, like the other name arrays here, so their order must follow
    // T2DSymbology.
    const QString memoNames[Symbology2DCount] = {QStringLiteral("memPDF417"), QStringLiteral("memMPDF417"),
                                                 QStringLiteral("memDatamatrix"), QStringLiteral("memMaxicode")};
    source.Memo = Named(new QPlainTextEdit, memoNames[symbology]);
    source.Memo->setFixedHeight(44);
    const QString fieldNames[Symbology2DCount] = {QStringLiteral("cmbP417Field"), QStringLiteral("cmbMP417Field"),
                                                  QStringLiteral("cmbDMField"), QStringLiteral("cmbMXField")};
    source.Fields = Named(new QComboBox, fieldNames[symbology]);

    auto* data = new QGridLayout;
    data->setVerticalSpacing(3);
    data->setColumnStretch(1, 1);
    auto* radios = new QHBoxLayout;
    radios->addWidget(source.Fixed);
    radios->addWidget(source.Field);
    radios->addStretch(1);
    data->addLayout(radios, 0, 0, 1, 2);
    // The caption is aligned to the top so it stays level with the first line of the multi-line
    // memo rather than its middle.
    data->addWidget(CaptionLabel(QStringLiteral("내용:"), source.Memo), 1, 0, Qt::AlignTop);
    data->addWidget(source.Memo, 1, 1);
    AddLabelled(data, 2, 0, QStringLiteral("필드:"), source.Fields);

    QGroupBox* options = Group(QStringLiteral("gbOptions%1").arg(prefix), QStringLiteral("바코드 옵션설정"));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(6, 2, 6, 4);
    optionsLayout->addWidget(settings);
    optionsLayout->addStretch(1);

    QGroupBox* previewGroup = Group(QStringLiteral("gbPreview%1").arg(prefix), QStringLiteral("미리보기"));
    const QString controlNames[Symbology2DCount] = {QStringLiteral("pdf417"), QStringLiteral("MicroPDF417"),
                                                    QStringLiteral("Datamatrix"), QStringLiteral("Maxicode")};
    std::function<void(QPainter&)> paint;
    // Each lambda captures the dialog and reads preview_ when it paints, not when it is made. The
    // default branch serves Maxicode and any other value.
    switch (symbology) {
    case sy2DPdf417: paint = [this](QPainter& painter) { preview_.pdf417.Paint(painter); }; break;
    case sy2DMicroPdf417: paint = [this](QPainter& painter) { preview_.MicroPDF417.Paint(painter); }; break;
    case sy2DDataMatrix: paint = [this](QPainter& painter) { preview_.Datamatrix.Paint(painter); }; break;
    default: paint = [this](QPainter& painter) { preview_.Maxicode.Paint(painter); }; break;
    }
    // The view's object name is the symbol control's name, not the page prefix. The page widget
    // owns the view once the layouts are installed.
    symbolViews_[symbology] = new SymbolView(controlNames[symbology], paint);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->setContentsMargins(4, 2, 4, 4);
    previewLayout->addWidget(symbolViews_[symbology]);

    // Kept as the form has it: nothing acts on these controls.
    QGroupBox* save = Group(QStringLiteral("gbSave%1").arg(prefix), QStringLiteral("저장"));
    auto* bitmap = new QRadioButton(QStringLiteral("Bitmap(*.bmp)"));
    auto* metafile = new QRadioButton(QStringLiteral("MetaFile(*.wmf)"));
    bitmap->setChecked(true);
    auto* toFile = new QRadioButton(QStringLiteral("파일로 저장"));
    auto* toClipboard = new QRadioButton(QStringLiteral("클립보드로 복사"));
    toFile->setChecked(true);
    auto* fileName = new QLineEdit;
    fileName->setEnabled(false);
    auto* saveButton = new QPushButton(QStringLiteral("저장"));
    // The format pair and the target pair each live in their own widget. That keeps them two
    // separate exclusive groups: choosing a target does not uncheck a format.
    auto* formats = new QWidget;
    auto* formatRow = new QHBoxLayout(formats);
    formatRow->setContentsMargins(0, 0, 0, 0);
    formatRow->addWidget(bitmap);
    formatRow->addWidget(metafile);
    formatRow->addStretch(1);
    auto* targets = new QWidget;
    auto* targetRow = new QHBoxLayout(targets);
    targetRow->setContentsMargins(0, 0, 0, 0);
    targetRow->addWidget(toFile);
    targetRow->addWidget(toClipboard);
    targetRow->addStretch(1);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName, 1);
    fileRow->addWidget(saveButton);
    auto* saveLayout = new QVBoxLayout(save);
    saveLayout->setContentsMargins(6, 2, 6, 4);
    saveLayout->setSpacing(1);
    saveLayout->addWidget(formats);
    saveLayout->addWidget(targets);
    saveLayout->addLayout(fileRow);

    // The stretch between the data controls and the save group pins the save group to the bottom
    // of the left column, level with the foot of the preview.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(data);
    left->addStretch(1);
    left->addWidget(save);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // The left column takes all spare width. The preview group keeps the width its fixed-size view
    // gives it.
    top->addLayout(left, 1);
    top->addWidget(previewGroup);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addLayout(top);
    // The options group takes whatever height is left under the data source and preview row.
    column->addWidget(options, 1);
    return page;
}

QWidget* Tfm2DBarCode::BuildPdf417Page()
{
    // Modes are listed BINARY, TEXT, NUMERIC; a combo index stands for one of these in that order.
    const QStringList modes{QStringLiteral("BINARY"), QStringLiteral("TEXT"), QStringLiteral("NUMERIC")};
    cbPDFType = List(QStringLiteral("cbPDFType"), modes);
    QStringList levels;
    // Levels 0 to 8 inclusive make nine entries whose index equals the level: index 5 reads "5".
    for (int level = 0; level <= 8; ++level)
        levels << QString::number(level);
    cbECMode = List(QStringLiteral("cbECMode"), levels);
    txtColumns = NumberEdit(QStringLiteral("txtColumns"));
    txtRows = NumberEdit(QStringLiteral("txtRows"));
    txtHeight = NumberEdit(QStringLiteral("txtHeight"));
    txtWidth = NumberEdit(QStringLiteral("txtWidth"));
    chkCompact = Named(new QCheckBox(QStringLiteral("축약형")), QStringLiteral("chkCompact"));
    ccmbBkPDF417 = Named(new TColorComboBox, QStringLiteral("ccmbBkPDF417"));
    ccmbBrPDF417 = Named(new TColorComboBox, QStringLiteral("ccmbBrPDF417"));
    chkPDF417Auto = Named(new QCheckBox, QStringLiteral("chkPDF417Auto"));
    txtP417LM = NumberEdit(QStringLiteral("txtP417LM"));
    txtP417TM = NumberEdit(QStringLiteral("txtP417TM"));

    // Twelve items make four full rows. Compact spans its place on row 0, and automatic sizing
    // ends row 1.
    QWidget* settings = SettingsPanel({{QStringLiteral("데이터 형식:"), cbPDFType},
                                       {QStringLiteral("에러 검출:"), cbECMode},
                                       {QString(), chkCompact},
                                       {QStringLiteral("열 수:"), txtColumns},
                                       {QStringLiteral("행 수(0 : 자동계산):"), txtRows},
                                       {QStringLiteral("크기 자동맞춤:"), chkPDF417Auto},
                                       {QStringLiteral("막대 높이:"), txtHeight},
                                       {QStringLiteral("막대 넓이:"), txtWidth},
                                       {QStringLiteral("배경색:"), ccmbBkPDF417},
                                       {QStringLiteral("왼쪽여백:"), txtP417LM},
                                       {QStringLiteral("상단여백:"), txtP417TM},
                                       {QStringLiteral("바코드 색:"), ccmbBrPDF417}});
    return BuildPage(sy2DPdf417, QStringLiteral("P417"), settings);
}

QWidget* Tfm2DBarCode::BuildMicroPdf417Page()
{
    cbMPDFType = List(QStringLiteral("cbMPDFType"),
                      {QStringLiteral("BINARY"), QStringLiteral("TEXT"), QStringLiteral("NUMERIC")});
    // The list holds every Micro PDF417 format, one per format number; setMaxVisibleItems only
    // limits how many show before the list scrolls.
    cFormat = List(QStringLiteral("cFormat"), MicroPdf417FormatNames());
    cFormat->setMaxVisibleItems(17);
    txtMPHeight = NumberEdit(QStringLiteral("txtMPHeight"));
    txtMPWidth = NumberEdit(QStringLiteral("txtMPWidth"));
    ccmbBkMPDF417 = Named(new TColorComboBox, QStringLiteral("ccmbBkMPDF417"));
    ccmbBrMPDF417 = Named(new TColorComboBox, QStringLiteral("ccmbBrMPDF417"));
    chkMPDF417Auto = Named(new QCheckBox, QStringLiteral("chkMPDF417Auto"));
    txtMP417LM = NumberEdit(QStringLiteral("txtMP417LM"));
    txtMP417TM = NumberEdit(QStringLiteral("txtMP417TM"));

    // Nine items make three full rows, with data type, format and automatic sizing on the first.
    QWidget* settings = SettingsPanel({{QStringLiteral("데이터 형식:"), cbMPDFType},
                                       {QStringLiteral("형식:"), cFormat},
                                       {QStringLiteral("크기 자동맞춤:"), chkMPDF417Auto},
                                       {QStringLiteral("막대 높이:"), txtMPHeight},
                                       {QStringLiteral("막대 넓이:"), txtMPWidth},
                                       {QStringLiteral("배경색:"), ccmbBkMPDF417},
                                       {QStringLiteral("왼쪽여백:"), txtMP417LM},
                                       {QStringLiteral("상단여백:"), txtMP417TM},
                                       {QStringLiteral("바코드 색:"), ccmbBrMPDF417}});
    return BuildPage(sy2DMicroPdf417, QStringLiteral("MP417"), settings);
}

QWidget* Tfm2DBarCode::BuildDataMatrixPage()
{
    // Six encodings in a fixed order; the combo index, not the text, identifies one.
    cEncoding = List(QStringLiteral("cEncoding"), {QStringLiteral("ASCII"), QStringLiteral("C40"),
                                                   QStringLiteral("TEXT"), QStringLiteral("BINARY"),
                                                   QStringLiteral("NONE"), QStringLiteral("AUTO")});
    cmbDMFmt = List(QStringLiteral("cmbDMFmt"), DataMatrixFormatNames());
    cmbDMFmt->setMaxVisibleItems(16);
    txtSize = NumberEdit(QStringLiteral("txtSize"));
    txtMargin = NumberEdit(QStringLiteral("txtMargin"));
    chkDMAuto = Named(new QCheckBox, QStringLiteral("chkDMAuto"));
    ccmbBkDM = Named(new TColorComboBox, QStringLiteral("ccmbBkDM"));
    ccmbBrDM = Named(new TColorComboBox, QStringLiteral("ccmbBrDM"));

    // Indexes 6 and 7 are empty, so the bar colour at index 8 lands at row 2, column 6, directly
    // under the background colour at index 5.
    QWidget* settings = SettingsPanel({{QStringLiteral("데이터 형식:"), cEncoding},
                                       {QStringLiteral("형식:"), cmbDMFmt},
                                       {QStringLiteral("크기 자동맞춤:"), chkDMAuto},
                                       {QStringLiteral("점 크기:"), txtSize},
                                       {QStringLiteral("여백:"), txtMargin},
                                       {QStringLiteral("배경색:"), ccmbBkDM},
                                       {QString(), nullptr},
                                       {QString(), nullptr},
                                       {QStringLiteral("바코드 색:"), ccmbBrDM}});
    return BuildPage(sy2DDataMatrix, QStringLiteral("DM"), settings);
}

QWidget* Tfm2DBarCode::BuildMaxicodePage()
{
    // Modes 2 to 6 appear in order, so index 0 is mode 2 and a mode is its index plus 2.
    cbMaxiMode = List(QStringLiteral("cbMaxiMode"), {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                                     QStringLiteral("5"), QStringLiteral("6")});
    // Resolutions run from 200 to 600 in steps of 100, so index 2 reads "400".
    cResolution = List(QStringLiteral("cResolution"), {QStringLiteral("200"), QStringLiteral("300"),
                                                       QStringLiteral("400"), QStringLiteral("500"),
                                                       QStringLiteral("600")});
    txtSymbols = NumberEdit(QStringLiteral("txtSymbols"));
    txtSymbol = NumberEdit(QStringLiteral("txtSymbol"));
    // These three edits get no digit validator, so any text can be typed into them.
    txtServiceClass = Named(new QLineEdit, QStringLiteral("txtServiceClass"));
    txtPostalCode = Named(new QLineEdit, QStringLiteral("txtPostalCode"));
    txtCountry = Named(new QLineEdit, QStringLiteral("txtCountry"));
    for (QLineEdit* edit : {txtServiceClass, txtPostalCode, txtCountry})
        edit->setFixedWidth(64);
    ccmbBkMX = Named(new TColorComboBox, QStringLiteral("ccmbBkMX"));
    ccmbBrMX = Named(new TColorComboBox, QStringLiteral("ccmbBrMX"));
    txtMXLM = NumberEdit(QStringLiteral("txtMXLM"));
    txtMXTM = NumberEdit(QStringLiteral("txtMXTM"));

    // Eleven items fill three rows and two places of a fourth. The left and top margins sit on row
    // 3, and its third place stays empty.
    QWidget* settings = SettingsPanel({{QStringLiteral("모드:"), cbMaxiMode},
                                       {QStringLiteral("프린터 해상도:"), cResolution},
                                       {QStringLiteral("배경색:"), ccmbBkMX},
                                       {QStringLiteral("연결 기호 수:"), txtSymbols},
                                       {QStringLiteral("연결 순서:"), txtSymbol},
                                       {QStringLiteral("바코드 색:"), ccmbBrMX},
                                       {QStringLiteral("서비스 등급:"), txtServiceClass},
                                       {QStringLiteral("우편번호:"), txtPostalCode},
                                       {QStringLiteral("국가코드:"), txtCountry},
                                       {QStringLiteral("왼쪽여백:"), txtMXLM},
                                       {QStringLiteral("상단여백:"), txtMXTM}});
    return BuildPage(sy2DMaxicode, QStringLiteral("MX"), settings);
}
