/*
 * Lets the user lay out a printed report of member data and preview it. The user picks fields as
 * columns and sets each column's title, width, spacing, alignment and font, plus the page margins,
 * title, header and footer, or loads all of these from a .dgp file or a catalogue template.
 * Settings and Columns hold the report, and widget signals write into them through write() or the
 * column lambda; both do nothing while showing_ is set, so ShowSettings and showColumn can fill
 * the widgets without the widgets writing back. Each showEvent rereads the member table's fields
 * and resets the report to defaults. PreviewCmd opens the member table for the chosen range,
 * renders into a TfmDataPreview with a progress window and runs the preview modally.
 */
#include "print_data_range_window.h"

#include "data_preview_window.h"
#include "data_print_progress.h"

#include "drawing/mc_preview.h"
#include "mergedata/data_manager_window.h"
#include "mergedata/data_module.h"
#include "mergedata/report_renderer.h"
#include "mergedata/report_template.h"
#include "platform/choice_dialogs.h"
#include "platform/dataset.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Filter in the label|pattern form that FileDialogs takes. Both OpenCmd and SaveCmd use it, with
// dgp as the default suffix.
const QString kTemplateFilter = QStringLiteral("Report Template File(*.dgp)|*.dgp");

// Alignment codes (0 left, 1 right, 2 centre) by the position of their
// button (left, centre, right).
constexpr std::uint8_t kAlignmentOfButton[3] = {0, 2, 1};

// Inverse of kAlignmentOfButton: code 2 gives button 1 (centre) and code 1 gives button 2 (right).
// Code 0 and any unknown code give button 0, so an unknown alignment shows as left.
int ButtonOfAlignment(std::uint8_t alignment)
{
    return alignment == 2 ? 1 : alignment == 1 ? 2 : 0;
}

// Lengths step by 0.5 and show one decimal, from 0 up to `maximum`. setRange makes the box clamp
// any value set outside that range.
QDoubleSpinBox* LengthBox(QWidget* parent, const char* name, double maximum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setRange(0, maximum);
    return box;
}

// Sets the object name and hands the widget back, so construction and naming fit in one
// assignment.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Three buttons "왼쪽", "중간", "오른쪽" in a group "정렬".
QGroupBox* AlignmentGroup(QWidget* parent, const char* prefix, QRadioButton* (&buttons)[3])
{
    auto* group = new QGroupBox(QStringLiteral("정렬"), parent);
    auto* row = new QHBoxLayout(group);
    const char* suffixes[3] = {"Left", "Center", "Right"};
    const QString captions[3] = {QStringLiteral("왼쪽"), QStringLiteral("중간"), QStringLiteral("오른쪽")};
    // Each button is named prefix plus Left, Center or Right (for example rbAlignCenter) and
    // stored into the caller's array in that order.
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QRadioButton(captions[i], group);
        buttons[i]->setObjectName(QString::fromLatin1(prefix) + QString::fromLatin1(suffixes[i]));
        row->addWidget(buttons[i]);
    }
    return group;
}

}  // namespace

// members_ is built on the data window's table connection, and the dialog is parented to the data
// window.
TfmPrintDataRange::TfmPrintDataRange(DataManagerWindow& dataWindow, const QString& templateFolder, QPrinter* printer)
    : QDialog(&dataWindow), dataWindow_(dataWindow), templateFolder_(templateFolder), printer_(printer),
      members_(dataWindow.Tables().Connection())
{
    setObjectName(QStringLiteral("fmPrintDataRange"));
    setWindowTitle(QStringLiteral("자료인쇄"));
    // The default progress window is shown at once and destroyed when RenderReport's pointer goes
    // out of scope. OpenProgress can be replaced before a preview.
    OpenProgress = [](QWidget* owner) -> std::unique_ptr<ProgressWindow> {
        auto window = std::make_unique<TfmDataPrintProg>(owner);
        window->show();
        return window;
    };

    auto* layout = new QVBoxLayout(this);
    pcMain = Named(new QTabWidget(this), "pcMain");
    layout->addWidget(pcMain, 1);

    auto* design = new QWidget(pcMain);
    auto* designLayout = new QVBoxLayout(design);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(new QLabel(QStringLiteral("용지종류:"), design));
    cbPaperSize = Named(new QComboBox(design), "cbPaperSize");
    cbPaperSize->addItems(ReportPaperNames());
    paperRow->addWidget(cbPaperSize);
    auto* orientation = Named(new QGroupBox(QStringLiteral("방향"), design), "rgOrientation");
    auto* orientationRow = new QHBoxLayout(orientation);
    rbPortrait = Named(new QRadioButton(QStringLiteral("세로"), orientation), "rbPortrait");
    rbLandscape = Named(new QRadioButton(QStringLiteral("가로"), orientation), "rbLandscape");
    orientationRow->addWidget(rbPortrait);
    orientationRow->addWidget(rbLandscape);
    paperRow->addWidget(orientation);
    paperRow->addStretch(1);
    btOpen = Named(new QPushButton(QStringLiteral("열기..."), design), "btOpen");
    btSave = Named(new QPushButton(QStringLiteral("저장..."), design), "btSave");
    paperRow->addWidget(btOpen);
    paperRow->addWidget(btSave);
    designLayout->addLayout(paperRow);
    pcDesign = Named(new QTabWidget(design), "pcDesign");
    pcDesign->addTab(makeFieldPage(), QStringLiteral("필드선택"));
    pcDesign->addTab(makeColumnPage(), QStringLiteral("필드속성"));
    pcDesign->addTab(makeOtherPage(), QStringLiteral("기타"));
    // One builder makes both the header and the footer page; only the header page gets the
    // distance box.
    pcDesign->addTab(makeHeaderPage(false), QStringLiteral("머리말"));
    pcDesign->addTab(makeHeaderPage(true), QStringLiteral("꼬리말"));
    designLayout->addWidget(pcDesign, 1);
    pcMain->addTab(design, QStringLiteral("보고서디자인"));
    pcMain->addTab(makeTemplatePage(), QStringLiteral("보고서템플릿"));

    auto* bottom = new QHBoxLayout;
    auto* range = Named(new QGroupBox(QStringLiteral("인쇄범위"), this), "gbRange");
    auto* rangeRow = new QHBoxLayout(range);
    rbAll = Named(new QRadioButton(QStringLiteral("전체그룹,전체구성원"), range), "rbAll");
    rbGroup = Named(new QRadioButton(QStringLiteral("현재그룹 구성원"), range), "rbGroup");
    rbSelect = Named(new QRadioButton(QStringLiteral("선택된 구성원"), range), "rbSelect");
    for (QRadioButton* button : {rbAll, rbGroup, rbSelect})
        rangeRow->addWidget(button);
    bottom->addWidget(range);
    auto* buttons = new QVBoxLayout;
    cbSinglePage = Named(new QCheckBox(QStringLiteral("첫 페이지만 미리보기"), this), "cbSinglePage");
    cbSinglePage->setChecked(true);
    cbSinglePage->setToolTip(QStringLiteral("인쇄할 양이 많을때 미리보기 속도가 향상됩니다."));
    buttons->addWidget(cbSinglePage);
    auto* buttonRow = new QHBoxLayout;
    btPreview = Named(new QPushButton(QStringLiteral("미리보기"), this), "btPreview");
    btPreview->setDefault(true);
    btCancel = Named(new QPushButton(QStringLiteral("취소"), this), "btCancel");
    buttonRow->addWidget(btPreview);
    buttonRow->addWidget(btCancel);
    buttons->addLayout(buttonRow);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    connect(btPreview, &QPushButton::clicked, this, &TfmPrintDataRange::PreviewCmd);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOpen, &QPushButton::clicked, this, &TfmPrintDataRange::OpenCmd);
    connect(btSave, &QPushButton::clicked, this, &TfmPrintDataRange::SaveCmd);
    // An index of -1 (no entry) is stored as 0 rather than as a negative paper size.
    connect(cbPaperSize, &QComboBox::currentIndexChanged, this,
            [this](int index) { write([&] { Settings.PaperSize = static_cast<TmcPaperSize>(std::max(0, index)); }); });
    // Only the landscape button is watched: checking portrait unchecks it, which stores 0.
    connect(rbLandscape, &QRadioButton::toggled, this,
            [this](bool on) { write([&] { Settings.Orientation = on ? 1 : 0; }); });

    // Templates are read once, when the dialog is built, not on each show.
    readCatalogueTemplates();
    resize(620, 500);
}

TfmPrintDataRange::~TfmPrintDataRange() = default;

// Every settings write from a widget goes through here. While ShowSettings fills the widgets
// (showing_ true), Settings stays as it is.
template <typename Change>
void TfmPrintDataRange::write(Change change)
{
    if (!showing_)
        change();
}

QWidget* TfmPrintDataRange::makeFieldPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("전체필드"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("선택된 필드"), page), 0, 2);
    lbAllField = Named(new QListWidget(page), "lbAllField");
    lbSelectedField1 = Named(new QListWidget(page), "lbSelectedField1");
    grid->addWidget(lbAllField, 1, 0);
    grid->addWidget(lbSelectedField1, 1, 2);
    auto* arrows = new QVBoxLayout;
    const auto arrow = [&](const char* name, const QString& caption, const QString& hint) {
        auto* button = Named(new QToolButton(page), name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setMinimumWidth(40);
        arrows->addWidget(button);
        return button;
    };
    arrows->addStretch(1);
    sbAddField = arrow("sbAddField", QStringLiteral(">"), QStringLiteral("필드추가"));
    sbRemoveField = arrow("sbRemoveField", QStringLiteral("<"), QStringLiteral("필드삭제"));
    sbRemoveFieldAll = arrow("sbRemoveFieldAll", QStringLiteral("<<"), QStringLiteral("모든필드 삭제"));
    arrows->addStretch(1);
    grid->addLayout(arrows, 1, 1);

    // Without a selected field nothing happens. After adding, the selection moves to the next
    // field, so repeated clicks add fields in list order; at the last field it stays put.
    const auto add = [this] {
        const int row = lbAllField->currentRow();
        if (row < 0)
            return;
        AddColumn(lbAllField->item(row)->text());
        if (row + 1 < lbAllField->count())
            lbAllField->setCurrentRow(row + 1);
        updateButtons();
    };
    // RemoveColumn refills both lists, and then the row is clamped to the new count. Example:
    // removing row 3 of four leaves three items and selects row 2; removing the only column gives
    // -1, which clears the selection.
    const auto remove = [this] {
        const int row = lbSelectedField1->currentRow();
        if (row < 0)
            return;
        RemoveColumn(lbSelectedField1->item(row)->text());
        lbSelectedField1->setCurrentRow(std::min(row, lbSelectedField1->count() - 1));
        updateButtons();
    };
    connect(sbAddField, &QToolButton::clicked, this, add);
    connect(lbAllField, &QListWidget::itemDoubleClicked, this, add);
    connect(sbRemoveField, &QToolButton::clicked, this, remove);
    connect(lbSelectedField1, &QListWidget::itemDoubleClicked, this, remove);
    // Clears every column; the lists empty, and updateButtons disables preview, save and removal.
    connect(sbRemoveFieldAll, &QToolButton::clicked, this, [this] {
        Columns.clear();
        refillSelectedFields();
        updateButtons();
    });
    connect(lbAllField, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(lbSelectedField1, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    return page;
}

QWidget* TfmPrintDataRange::makeColumnPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    lbSelectedField2 = Named(new QListWidget(page), "lbSelectedField2");
    row->addWidget(lbSelectedField2, 1);
    auto* form = new QFormLayout;
    edHeaderName = Named(new QLineEdit(page), "edHeaderName");
    seColumnWidth = LengthBox(page, "seColumnWidth", kMaxReportColumnWidth);
    seColumnMargin = LengthBox(page, "seColumnMargin", kMaxReportColumnWidth);
    form->addRow(QStringLiteral("필드 제목:"), edHeaderName);
    form->addRow(QStringLiteral("필드 폭:"), seColumnWidth);
    form->addRow(QStringLiteral("필드 간격:"), seColumnMargin);
    QRadioButton* align[3];
    form->addRow(AlignmentGroup(page, "rbAlign", align));
    rbAlignLeft = align[0];
    rbAlignCenter = align[1];
    rbAlignRight = align[2];
    btColumnFont = Named(new QPushButton(QStringLiteral("필드내용 글꼴..."), page), "btColumnFont");
    form->addRow(btColumnFont);
    row->addLayout(form, 1);

    // Null while showing_ or without a selected column, so the editors below change a column only
    // on user edits. The column is looked up by its field name at each change.
    const auto column = [this]() -> TmcColumnInfo* {
        QListWidgetItem* item = lbSelectedField2->currentItem();
        return showing_ || item == nullptr ? nullptr : FindColumn(item->text());
    };
    // Changing the selected column fills the editors from it, then enables or disables them.
    connect(lbSelectedField2, &QListWidget::currentRowChanged, this, [this] {
        showColumn();
        updateButtons();
    });
    connect(edHeaderName, &QLineEdit::textEdited, this, [column](const QString& text) {
        if (TmcColumnInfo* c = column())
            c->ColumnHeaderName = text;
    });
    connect(seColumnWidth, &QDoubleSpinBox::valueChanged, this, [column](double value) {
        if (TmcColumnInfo* c = column())
            c->ColumnWidth = value;
    });
    connect(seColumnMargin, &QDoubleSpinBox::valueChanged, this, [column](double value) {
        if (TmcColumnInfo* c = column())
            c->ColumnMargin = value;
    });
    // Sets the column's content alignment and header alignment to the same code. A button turning
    // off (on false) writes nothing.
    for (int i = 0; i < 3; ++i)
        connect(align[i], &QRadioButton::toggled, this, [column, i](bool on) {
            TmcColumnInfo* c = column();
            if (on && c != nullptr)
                c->Alignment = c->ColumnHeaderAlignment = kAlignmentOfButton[i];
        });
    connect(btColumnFont, &QPushButton::clicked, this, [this, column] {
        if (TmcColumnInfo* c = column())
            chooseFont(c->Font);
    });
    return page;
}

QWidget* TfmPrintDataRange::makeOtherPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("제목:"), page));
    edTitle = Named(new QLineEdit(page), "edTitle");
    titleRow->addWidget(edTitle, 1);
    layout->addLayout(titleRow);
    auto* margins = Named(new QGroupBox(QStringLiteral("여백"), page), "gbMargins");
    auto* grid = new QGridLayout(margins);
    seLeftMargin = LengthBox(margins, "seLeftMargin", kMaxReportMargin);
    seTopMargin = LengthBox(margins, "seTopMargin", kMaxReportMargin);
    seBottomMargin = LengthBox(margins, "seBottomMargin", kMaxReportMargin);
    seRightMargin = LengthBox(margins, "seRightMargin", kMaxReportMargin);
    grid->addWidget(new QLabel(QStringLiteral("왼쪽:"), margins), 0, 0);
    grid->addWidget(seLeftMargin, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("위쪽:"), margins), 0, 2);
    grid->addWidget(seTopMargin, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("아래쪽:"), margins), 1, 0);
    grid->addWidget(seBottomMargin, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("오른쪽:"), margins), 1, 2);
    grid->addWidget(seRightMargin, 1, 3);
    layout->addWidget(margins);
    cbOddEven = Named(new QCheckBox(QStringLiteral("레코드 간선 인쇄"), page), "cbOddEven");
    layout->addWidget(cbOddEven);
    btColumnHeaderFont = Named(new QPushButton(QStringLiteral("필드제목 글꼴..."), page), "btColumnHeaderFont");
    layout->addWidget(btColumnHeaderFont, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(edTitle, &QLineEdit::textChanged, this,
            [this](const QString& text) { write([&] { Settings.Title = text; }); });
    // Each margin box is paired with a pointer to its TmcPreviewInfo member, so one connect loop
    // covers all four.
    const std::pair<QDoubleSpinBox*, double TmcPreviewInfo::*> lengths[] = {
        {seLeftMargin, &TmcPreviewInfo::LeftMargin},
        {seTopMargin, &TmcPreviewInfo::TopMargin},
        {seBottomMargin, &TmcPreviewInfo::BottomMargin},
        {seRightMargin, &TmcPreviewInfo::RightMargin}};
    for (const auto& [box, field] : lengths)
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, field](double value) { write([&] { Settings.*field = value; }); });
    connect(cbOddEven, &QCheckBox::toggled, this, [this](bool on) { write([&] { Settings.OddEvenBackColor = on; }); });
    // The chosen font goes straight into Settings without passing through write(); it only runs on
    // a click.
    connect(btColumnHeaderFont, &QPushButton::clicked, this, [this] { chooseFont(Settings.ColumnHeaderFont); });
    return page;
}

QWidget* TfmPrintDataRange::makeHeaderPage(bool footer)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* visible = new QCheckBox(footer ? QStringLiteral("꼬리말 인쇄") : QStringLiteral("머리말 인쇄"), page);
    visible->setObjectName(footer ? QStringLiteral("cbFooterVisible") : QStringLiteral("cbHeaderVisible"));
    auto* caption = new QLineEdit(page);
    caption->setObjectName(footer ? QStringLiteral("edFooterCaption") : QStringLiteral("edHeaderCaption"));
    auto* showLine = new QCheckBox(QStringLiteral("구분선"), page);
    showLine->setObjectName(footer ? QStringLiteral("cbFooterShowLine") : QStringLiteral("cbHeaderShowLine"));
    auto* font = new QPushButton(QStringLiteral("글꼴..."), page);
    font->setObjectName(footer ? QStringLiteral("btFooterFont") : QStringLiteral("btHeaderFont"));
    // align refers to the member array of the page being built, so AlignmentGroup fills
    // rbHeaderAlign or rbFooterAlign directly.
    QRadioButton* (&align)[3] = footer ? rbFooterAlign : rbHeaderAlign;
    QGroupBox* alignment = AlignmentGroup(page, footer ? "rbFooterAlign" : "rbHeaderAlign", align);
    layout->addWidget(visible);
    layout->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->addWidget(alignment);
    row->addWidget(showLine);
    row->addWidget(font);
    row->addStretch(1);
    layout->addLayout(row);
    // The widgets that the visibility box enables; on the header page the distance label and box
    // join them.
    QList<QWidget*> editors{caption, alignment, showLine, font};
    if (footer) {
        cbFooterVisible = visible;
        edFooterCaption = caption;
        cbFooterShowLine = showLine;
        btFooterFont = font;
    } else {
        cbHeaderVisible = visible;
        edHeaderCaption = caption;
        cbHeaderShowLine = showLine;
        btHeaderFont = font;
        auto* distanceRow = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("필드제목과의 간격:"), page);
        seHeaderDistance = LengthBox(page, "seHeaderDistance", kMaxReportMargin);
        distanceRow->addWidget(label);
        distanceRow->addWidget(seHeaderDistance);
        distanceRow->addStretch(1);
        layout->addLayout(distanceRow);
        editors << label << seHeaderDistance;
        connect(seHeaderDistance, &QDoubleSpinBox::valueChanged, this,
                [this](double value) { write([&] { Settings.HeaderDistance = value; }); });
    }
    layout->addStretch(1);

    // Returns a reference to the header or the footer member of Settings, chosen by the page's
    // footer flag. For example, it gives HeaderCaption on the header page and FooterCaption on the
    // footer page.
    const auto field = [this, footer](auto headerField, auto footerField) -> auto& {
        return footer ? Settings.*footerField : Settings.*headerField;
    };
    // The editors' enabled state follows the box even while showing_; only the Settings write is
    // skipped then.
    connect(visible, &QCheckBox::toggled, this, [this, editors, field](bool on) {
        for (QWidget* editor : editors)
            editor->setEnabled(on);
        write([&] { field(&TmcPreviewInfo::HeaderVisible, &TmcPreviewInfo::FooterVisible) = on; });
    });
    connect(caption, &QLineEdit::textChanged, this, [this, field](const QString& text) {
        write([&] { field(&TmcPreviewInfo::HeaderCaption, &TmcPreviewInfo::FooterCaption) = text; });
    });
    connect(showLine, &QCheckBox::toggled, this, [this, field](bool on) {
        write([&] { field(&TmcPreviewInfo::HeaderShowLine, &TmcPreviewInfo::FooterShowLine) = on; });
    });
    for (int i = 0; i < 3; ++i)
        connect(align[i], &QRadioButton::toggled, this, [this, field, i](bool on) {
            // Only the button turning on writes, so one change is written once rather than also
            // for the button turning off.
            if (on)
                write([&] {
                    field(&TmcPreviewInfo::HeaderAlignment, &TmcPreviewInfo::FooterAlignment) = kAlignmentOfButton[i];
                });
        });
    connect(font, &QPushButton::clicked, this,
            [this, field] { chooseFont(field(&TmcPreviewInfo::HeaderFont, &TmcPreviewInfo::FooterFont)); });
    return page;
}

QWidget* TfmPrintDataRange::makeTemplatePage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    lbTemplates = Named(new QListWidget(page), "lbTemplates");
    row->addWidget(lbTemplates, 1);
    auto* side = new QVBoxLayout;
    imgTemplate = Named(new QLabel(page), "imgTemplate");
    imgTemplate->setScaledContents(true);
    imgTemplate->setFixedSize(240, 170);
    imgTemplate->setFrameShape(QFrame::StyledPanel);
    lbTemplateDesc = Named(new QLabel(page), "lbTemplateDesc");
    lbTemplateDesc->setWordWrap(true);
    lbTemplateDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btApplyTemplate = Named(new QPushButton(QStringLiteral("적용"), page), "btApplyTemplate");
    btApplyTemplate->setEnabled(false);
    side->addWidget(imgTemplate);
    side->addWidget(lbTemplateDesc, 1);
    side->addWidget(btApplyTemplate, 0, Qt::AlignRight);
    row->addLayout(side);
    connect(lbTemplates, &QListWidget::currentRowChanged, this, &TfmPrintDataRange::showTemplate);
    connect(btApplyTemplate, &QPushButton::clicked, this, &TfmPrintDataRange::ApplyTemplateCmd);
    // A double-click applies the template only when its file exists, as the apply button does.
    connect(lbTemplates, &QListWidget::itemDoubleClicked, this, [this] {
        if (btApplyTemplate->isEnabled())
            ApplyTemplateCmd();
    });
    return page;
}

// Rows come ordered by sort_ordr, and each gives a name, description, picture and file; the last
// two are appended to templateFolder_ when used. Rows read before a DataSetError stay and are
// listed.
void TfmPrintDataRange::readCatalogueTemplates()
{
    platform::DataSet query;
    query.SetConnection(TfmDM::connKestrin);
    query.SetQuery(QStringLiteral("select * from ta340\norder by sort_ordr"));
    try {
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            const auto text = [&](const char* field) { return query.FieldValue(QString::fromLatin1(field)).toString(); };
            templates_.push_back({text("TMPL_NAME"), text("TMPL_DESC"), text("TMPL_IMGX"), text("TMPL_FILE")});
        }
    } catch (const platform::DataSetError&) {
        // A catalogue without report templates offers none.
    }
    for (const CatalogueReportTemplate& entry : templates_)
        lbTemplates->addItem(entry.Name);
}

void TfmPrintDataRange::showTemplate(int row)
{
    // An out-of-range row, including -1 when the list empties, clears the picture and description
    // and disables apply.
    if (row < 0 || row >= static_cast<int>(templates_.size())) {
        imgTemplate->clear();
        lbTemplateDesc->clear();
        btApplyTemplate->setEnabled(false);
        return;
    }
    const CatalogueReportTemplate& entry = templates_[static_cast<std::size_t>(row)];
    // A missing picture shows an empty one.
    imgTemplate->setPixmap(QPixmap(templateFolder_ + entry.Picture));
    lbTemplateDesc->setText(entry.Description);
    // Apply is enabled only when the template file exists as a regular file.
    btApplyTemplate->setEnabled(QFileInfo(templateFolder_ + entry.File).isFile());
}

// Runs on every show. The field list is reread, and is empty when the member table is not active.
// The range button follows the data window's range mode, with Group for any other mode.
// SetDefaults then discards the report of an earlier showing before ShowSettings fills the
// widgets.
void TfmPrintDataRange::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fields_ = dataWindow_.Tables().tbMember.Active() ? dataWindow_.Tables().DataFields() : QStringList();
    lbAllField->clear();
    lbAllField->addItems(fields_);
    if (!fields_.isEmpty())
        lbAllField->setCurrentRow(0);
    switch (dataWindow_.RangeMode) {
    case MemberRange::Selected:
        rbSelect->setChecked(true);
        break;
    case MemberRange::All:
        rbAll->setChecked(true);
        break;
    default:
        rbGroup->setChecked(true);
    }
    SetDefaults();
    ShowSettings();
    if (!templates_.empty())
        lbTemplates->setCurrentRow(0);
}

// Settings take TmcPreviewInfo's defaults and every column goes.
void TfmPrintDataRange::SetDefaults()
{
    Settings = TmcPreviewInfo();
    Columns.clear();
}

// Fills the widgets from Settings with showing_ set, so their signals don't write back. The field
// lists and column editors are refilled after showing_ is cleared, since showColumn and the column
// lambda guard themselves.
void TfmPrintDataRange::ShowSettings()
{
    showing_ = true;
    const TmcPreviewInfo& s = Settings;
    edTitle->setText(s.Title);
    seLeftMargin->setValue(s.LeftMargin);
    seTopMargin->setValue(s.TopMargin);
    seBottomMargin->setValue(s.BottomMargin);
    seRightMargin->setValue(s.RightMargin);
    cbOddEven->setChecked(s.OddEvenBackColor);
    // A paper size past the end of the combo's list selects index 1 instead.
    cbPaperSize->setCurrentIndex(static_cast<int>(s.PaperSize) < cbPaperSize->count() ? static_cast<int>(s.PaperSize)
                                                                                       : 1);
    (s.Orientation == 1 ? rbLandscape : rbPortrait)->setChecked(true);
    // The check boxes go last: they enable their editors even when their
    // state stays.
    edHeaderCaption->setText(s.HeaderCaption);
    cbHeaderShowLine->setChecked(s.HeaderShowLine);
    rbHeaderAlign[ButtonOfAlignment(s.HeaderAlignment)]->setChecked(true);
    seHeaderDistance->setValue(s.HeaderDistance);
    edFooterCaption->setText(s.FooterCaption);
    cbFooterShowLine->setChecked(s.FooterShowLine);
    rbFooterAlign[ButtonOfAlignment(s.FooterAlignment)]->setChecked(true);
    // Setting the opposite state first makes toggled fire even when the box already matches, so
    // the editors' enabled state is refreshed. The Settings write inside the handler is skipped
    // while showing_ is set.
    for (QCheckBox* visible : {cbHeaderVisible, cbFooterVisible}) {
        visible->setChecked(!(visible == cbHeaderVisible ? s.HeaderVisible : s.FooterVisible));
        visible->setChecked(visible == cbHeaderVisible ? s.HeaderVisible : s.FooterVisible);
    }
    showing_ = false;
    refillSelectedFields();
    if (!Columns.empty()) {
        lbSelectedField1->setCurrentRow(0);
        lbSelectedField2->setCurrentRow(0);
    }
    updateButtons();
}

// Both lists are rebuilt from Columns and keep their selected row, clamped to the new count; a
// list with no selection stays without one. The column editors then show the selected column.
void TfmPrintDataRange::refillSelectedFields()
{
    for (QListWidget* list : {lbSelectedField1, lbSelectedField2}) {
        const int row = list->currentRow();
        list->clear();
        for (const TmcColumnInfo& column : Columns)
            list->addItem(column.FieldName);
        if (row >= 0 && list->count() > 0)
            list->setCurrentRow(std::min(row, list->count() - 1));
    }
    showColumn();
}

// With no selected column, the editors keep what they showed. The alignment code is mapped to its
// button; code 1, for example, checks the right button.
void TfmPrintDataRange::showColumn()
{
    QListWidgetItem* item = lbSelectedField2->currentItem();
    const TmcColumnInfo* column = item == nullptr ? nullptr : FindColumn(item->text());
    if (column == nullptr)
        return;
    showing_ = true;
    edHeaderName->setText(column->ColumnHeaderName);
    seColumnWidth->setValue(column->ColumnWidth);
    seColumnMargin->setValue(column->ColumnMargin);
    QRadioButton* align[3] = {rbAlignLeft, rbAlignCenter, rbAlignRight};
    align[ButtonOfAlignment(column->Alignment)]->setChecked(true);
    showing_ = false;
}

// Preview, save and remove-all need at least one column. Add and remove need a selection in their
// list, and the column editors need a selected column on the property page.
void TfmPrintDataRange::updateButtons()
{
    const bool any = !Columns.empty();
    btPreview->setEnabled(any);
    btSave->setEnabled(any);
    sbAddField->setEnabled(lbAllField->currentRow() >= 0);
    sbRemoveField->setEnabled(lbSelectedField1->currentRow() >= 0);
    sbRemoveFieldAll->setEnabled(any);
    const bool column = lbSelectedField2->currentRow() >= 0;
    for (QWidget* editor : std::initializer_list<QWidget*>{edHeaderName, seColumnWidth, seColumnMargin, rbAlignLeft,
                                                           rbAlignCenter, rbAlignRight, btColumnFont})
        editor->setEnabled(column);
}

// At kMaxReportColumns columns, further adds are ignored without a message. The new column is
// appended to both lists without changing their selection.
void TfmPrintDataRange::AddColumn(const QString& field)
{
    if (Columns.size() >= static_cast<std::size_t>(kMaxReportColumns))
        return;
    Columns.push_back(NewReportColumn(field));
    lbSelectedField1->addItem(field);
    lbSelectedField2->addItem(field);
}

// Removes the first column with that field name; an unknown name changes nothing.
void TfmPrintDataRange::RemoveColumn(const QString& field)
{
    const auto found = std::find_if(Columns.begin(), Columns.end(),
                                    [&](const TmcColumnInfo& column) { return column.FieldName == field; });
    if (found == Columns.end())
        return;
    Columns.erase(found);
    refillSelectedFields();
}

// The pointer points into Columns and holds only until Columns changes.
TmcColumnInfo* TfmPrintDataRange::FindColumn(const QString& field)
{
    for (TmcColumnInfo& column : Columns)
        if (column.FieldName == field)
            return &column;
    return nullptr;
}

// On cancel, returns false and leaves the font as it was. A chosen size outside
// kMinReportFontSize..kMaxReportFontSize is clamped to the nearer bound.
bool TfmPrintDataRange::chooseFont(TFont& font)
{
    const std::optional<TFont> chosen = ChoiceDialogs().ChooseFont(this, font);
    if (!chosen)
        return false;
    font = *chosen;
    font.Size = std::clamp(font.Size, kMinReportFontSize, kMaxReportFontSize);
    return true;
}

// The read settings and columns replace the current ones even when the reading reports an error;
// that error is shown afterwards.
void TfmPrintDataRange::LoadTemplate(const QString& fileName)
{
    ReportTemplateReading reading = LoadReportTemplate(fileName);
    Settings = reading.Template.Settings;
    Columns = std::move(reading.Template.Columns);
    if (!reading.Error.isEmpty())
        ShowErrorBox(this, reading.Error);
}

void TfmPrintDataRange::SaveTemplate(const QString& fileName)
{
    const QString error = SaveReportTemplate(fileName, Settings, Columns);
    if (!error.isEmpty())
        ShowErrorBox(this, error);
}

// An empty name means the dialog was cancelled. After loading, the widgets are refilled from the
// loaded report.
void TfmPrintDataRange::OpenCmd()
{
    const QString fileName = FileDialogs().OpenFileName(
        this, FileDialogSpec{QStringLiteral("OpenDialog1"), QStringLiteral("열기"), kTemplateFilter, QStringLiteral("dgp")},
        QString());
    if (fileName.isEmpty())
        return;
    LoadTemplate(fileName);
    ShowSettings();
}

// With no columns nothing is saved, and a cancelled dialog gives an empty name, so nothing is
// written.
void TfmPrintDataRange::SaveCmd()
{
    if (Columns.empty())
        return;
    const QString fileName = FileDialogs().SaveFileName(
        this, FileDialogSpec{QStringLiteral("SaveDialog1"), QStringLiteral("저장"), kTemplateFilter, QStringLiteral("dgp")},
        QString());
    if (!fileName.isEmpty())
        SaveTemplate(fileName);
}

void TfmPrintDataRange::ApplyTemplateCmd()
{
    const int row = lbTemplates->currentRow();
    // Checked again here, since a double-click on the list also calls this.
    if (row < 0 || row >= static_cast<int>(templates_.size()) || !btApplyTemplate->isEnabled())
        return;
    LoadTemplate(templateFolder_ + templates_[static_cast<std::size_t>(row)].File);
    ShowSettings();
}

// The checked range button picks the member range, with All when neither Select nor Group is
// checked. The data window's current group number and index order go with it, and PreviewCmd
// catches a DataSetError from Open.
void TfmPrintDataRange::OpenMemberTable()
{
    const MemberRange range = rbSelect->isChecked() ? MemberRange::Selected
                              : rbGroup->isChecked() ? MemberRange::Group
                                                     : MemberRange::All;
    members_.Open(range, dataWindow_.Tables().CurrentGroupNo(), dataWindow_.IndexFieldNames());
}

// A progress window opens for each rendering and is destroyed when it returns. The report uses the
// fields read at the last show.
bool TfmPrintDataRange::RenderReport(TmcPreview& preview, bool firstPageOnly)
{
    const std::unique_ptr<ProgressWindow> progress = OpenProgress(this);
    return RenderDataReport(preview, Settings, Columns, fields_, members_, firstPageOnly, *progress);
}

void TfmPrintDataRange::PreviewCmd()
{
    // No columns, no preview.
    if (Columns.empty())
        return;
    try {
        OpenMemberTable();
    } catch (const platform::DataSetError& error) {
        ShowErrorBox(this, QString::fromStdString(error.what()));
        return;
    }
    TfmDataPreview preview(printer_, this);
    preview.ReportTitle = Settings.Title;
    // RenderAll holds a reference to the local preview, so it can be used only while RunModal
    // runs. It renders every page, where the first rendering may have made only the first.
    preview.RenderAll = [this, &preview] { return RenderReport(preview.Preview(), false); };
    // This first rendering covers only the first page when the check box is set.
    RenderReport(preview.Preview(), cbSinglePage->isChecked());
    RunModal(preview);
}
