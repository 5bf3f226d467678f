/*
 * Builds the start-up wizard, which has two tabs: one for designs and one for data. Each tab lists
 * categories from TA310 above the work types from TA320 that belong to the current category,
 * beside a picture and tip for the current work type. Each tab has its own pair of queries, so
 * moving in one tab leaves the other where it is, and WIZD_GUBN splits the categories between the
 * tabs. Execute runs the dialog in a loop: the design side's Next hands the chosen work type to
 * the template window and reopens the wizard when that window returns true, while the data side's
 * Next posts a new-data or open-data command and ends. NewWorkWizard wires these callbacks to the
 * main window and the data module.
 */
#include "select_work_dialog.h"

#include "catalogue_grid.h"
#include "main_window.h"

#include "mergedata/data_module.h"

#include "platform/dataset.h"
#include "platform/dataset_model.h"
#include "platform/modal_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::DataSet;
using platform::DataSetModel;
using platform::FieldMatch;

namespace {

// Each query reads a whole table in SORT_ORDR order, and filters applied later narrow the rows it
// shows. The table name is pasted into the SQL text, so callers pass only fixed names.
DataSet* NewQuery(const QString& connection, const QString& table, QObject* parent)
{
    auto* query = new DataSet(parent);
    query->SetConnection(connection);
    query->SetQuery(QStringLiteral("SELECT * FROM %1 ORDER BY SORT_ORDR").arg(table));
    return query;
}

// The work types of the current category, chosen by its key; a category
// without a key, or no category, lists none (no key equals both 0 and 1).
void FollowCategory(const DataSet& categories, DataSet& workTypes)
{
    // A RecNo below 0 means there is no current row, which counts as no category, as does an
    // inactive query.
    const QVariant key = categories.Active() && categories.RecNo() >= 0
                             ? categories.FieldValue(QStringLiteral("POOM_NOXX"))
                             : QVariant();
    // An inactive work type query is left alone; the constructor opens the work types before the
    // categories, so later category changes find them active.
    if (!workTypes.Active())
        return;
    if (key.isNull())
        workTypes.SetFilter({{QStringLiteral("POOM_NOXX"), 0}, {QStringLiteral("POOM_NOXX"), 1}});
    else
        workTypes.SetFilter({{QStringLiteral("POOM_NOXX"), key}});
}

}  // namespace

TfmSelectWork::TfmSelectWork(const QString& connection, const QString& baseFolder, bool dataPage, QWidget* parent)
    : QDialog(parent),
      qrTA310_1(NewQuery(connection, QStringLiteral("TA310"), this)),
      qrTA320_1(NewQuery(connection, QStringLiteral("TA320"), this)),
      qrTA310_2(NewQuery(connection, QStringLiteral("TA310"), this)),
      qrTA320_2(NewQuery(connection, QStringLiteral("TA320"), this)),
      baseFolder_(baseFolder)
{
    setObjectName(QStringLiteral("fmSelectWork"));
    setWindowTitle(QStringLiteral("마법사"));

    btNext1 = new QPushButton(QStringLiteral("다음(&N)"), this);
    btNext1->setObjectName(QStringLiteral("btNext1"));
    connect(btNext1, &QPushButton::clicked, this, &TfmSelectWork::NextDesign);
    btNext2 = new QPushButton(QStringLiteral("다음(&N)"), this);
    btNext2->setObjectName(QStringLiteral("btNext2"));
    connect(btNext2, &QPushButton::clicked, this, &TfmSelectWork::NextData);

    auto* choices = new QWidget(this);
    rbNewData = new QRadioButton(QStringLiteral("새로운 자료 생성"), choices);
    rbNewData->setObjectName(QStringLiteral("rbNewData"));
    rbNewData->setChecked(true);
    rbOpenData = new QRadioButton(QStringLiteral("기존 자료 열기 (*.MDB, *.DBF, *.XLS 등)"), choices);
    rbOpenData->setObjectName(QStringLiteral("rbOpenData"));
    auto* choiceLayout = new QVBoxLayout(choices);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(rbNewData);
    choiceLayout->addWidget(rbOpenData);
    connect(rbNewData, &QRadioButton::toggled, this, &TfmSelectWork::DataChoiceChanged);

    pages_ = new QTabWidget(this);
    pages_->addTab(NewPage(QStringLiteral("designPage"), *qrTA310_1, *qrTA320_1, "dgTypeName", "dgLablName", "Image1",
                           "lbDesignTip", design_, nullptr, btNext1),
                   QStringLiteral("디자인 마법사"));
    // dataPage_ is kept so that showEvent can tell which tab is current.
    dataPage_ = NewPage(QStringLiteral("dataPage"), *qrTA310_2, *qrTA320_2, "dgTypeName2", "dgLablName2", "Image2",
                        "lbDataTip", data_, choices, btNext2);
    // An edition without a data side keeps the page but shows no tab for it.
    pages_->setTabVisible(pages_->addTab(dataPage_, QStringLiteral("데이터 마법사")), dataPage);

    // Double-clicking either list on a page acts as that page's Next button.
    for (QTableView* grid : {design_.Categories, design_.WorkTypes})
        connect(grid, &QAbstractItemView::doubleClicked, this, &TfmSelectWork::NextDesign);
    for (QTableView* grid : {data_.Categories, data_.WorkTypes})
        connect(grid, &QAbstractItemView::doubleClicked, this, &TfmSelectWork::NextData);

    cbShowWizard = new QCheckBox(QStringLiteral("시작할 때마다 이 화면 표시"), this);
    cbShowWizard->setObjectName(QStringLiteral("cbShowWizard"));
    cbShowWizard->hide();
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    close->setObjectName(QStringLiteral("btClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbShowWizard);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* root = new QVBoxLayout(this);
    root->addWidget(pages_);
    root->addLayout(bottom);

    // The work types follow their category; the filters come from the
    // category rows, never from typed text.
    const std::pair<DataSet*, DataSet*> levels[] = {{qrTA310_1, qrTA320_1}, {qrTA310_2, qrTA320_2}};
    for (const auto& [categories, workTypes] : levels)
        connect(categories, &DataSet::dataChanged, this,
                [categories, workTypes] { FollowCategory(*categories, *workTypes); });
    connect(qrTA320_1, &DataSet::dataChanged, this, [this] { ShowTip(*qrTA320_1, design_); });
    connect(qrTA320_2, &DataSet::dataChanged, this, [this] { ShowTip(*qrTA320_2, data_); });

    // Passing false means the lookup does not open the connection; with a closed connection the
    // queries stay closed and the two ShowTip calls below clear both panels.
    if (QSqlDatabase::database(connection, false).isOpen()) {
        try {
            // The work types open before the categories because FollowCategory returns early while
            // its work type query is inactive.
            for (DataSet* query : {qrTA320_1, qrTA320_2, qrTA310_1, qrTA310_2})
                query->Open();
            // WIZD_GUBN 1 gives the design page's categories and 2 gives the data page's, all from
            // the same table.
            qrTA310_1->SetFilter({{QStringLiteral("WIZD_GUBN"), 1}});
            qrTA310_2->SetFilter({{QStringLiteral("WIZD_GUBN"), 2}});
        } catch (const platform::DataSetError& error) {
            // A catalogue without the wizard's tables leaves the lists empty.
            qWarning("Wizard catalogue: %s", error.what());
            // Closing all four queries keeps either page from showing rows from a query that did
            // open before the failure.
            for (DataSet* query : {qrTA310_1, qrTA310_2, qrTA320_1, qrTA320_2})
                query->Close();
        }
    }
    // ShowTip is run by hand once, so each panel matches the state after opening, or is cleared
    // when nothing opened.
    ShowTip(*qrTA320_1, design_);
    ShowTip(*qrTA320_2, data_);
}

QWidget* TfmSelectWork::NewPage(const QString& name, DataSet& categories, DataSet& workTypes,
                                const char* categoryGrid, const char* workTypeGrid, const char* picture,
                                const char* tip, Page& page, QWidget* extra, QPushButton* next)
{
    auto* widget = new QWidget(this);
    widget->setObjectName(name);
    page.Categories = NewCatalogueGrid(QLatin1String(categoryGrid), widget);
    (new DataSetModel(categories, {{QStringLiteral("POOM_NAME"), QStringLiteral("제품구분")}}, this))
        ->BindView(*page.Categories);
    page.WorkTypes = NewCatalogueGrid(QLatin1String(workTypeGrid), widget);
    (new DataSetModel(workTypes, {{QStringLiteral("TYPE_NAME"), QStringLiteral("제품유형")}}, this))
        ->BindView(*page.WorkTypes);

    // Picture and tip share one grid cell, so the translucent, bottom-aligned tip text lies over
    // the picture inside the fixed 300 by 300 panel.
    auto* panel = new QFrame(widget);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedSize(300, 300);
    page.Picture = new QLabel(panel);
    page.Picture->setObjectName(QLatin1String(picture));
    page.Picture->setScaledContents(true);
    page.Tip = new QLabel(panel);
    page.Tip->setObjectName(QLatin1String(tip));
    page.Tip->setAttribute(Qt::WA_TranslucentBackground);
    page.Tip->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    page.Tip->setWordWrap(true);
    page.Tip->setContentsMargins(8, 8, 8, 8);
    auto* stack = new QGridLayout(panel);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->addWidget(page.Picture, 0, 0);
    stack->addWidget(page.Tip, 0, 0);

    auto* lists = new QVBoxLayout;
    // The stretch factors give the work type list twice the height of the category list.
    lists->addWidget(page.Categories, 1);
    lists->addWidget(page.WorkTypes, 2);
    if (extra)
        lists->addWidget(extra);
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch();
    nextRow->addWidget(next);
    lists->addLayout(nextRow);
    auto* layout = new QHBoxLayout(widget);
    layout->addLayout(lists, 1);
    layout->addWidget(panel);
    page.Categories->setMinimumWidth(220);
    return widget;
}

void TfmSelectWork::ShowTip(const DataSet& workTypes, const Page& page)
{
    const bool current = workTypes.Active() && workTypes.RecNo() >= 0;
    const QString file =
        current ? baseFolder_ + QStringLiteral("Image/") + workTypes.FieldValue(QStringLiteral("TIPX_IMGX")).toString()
                : QString();
    // A file that does not exist gives an empty picture. An empty TIPX_IMGX names the Image folder
    // itself, which isFile rejects.
    page.Picture->setPixmap(current && QFileInfo(file).isFile() ? QPixmap(file) : QPixmap());
    QString text;
    if (current) {
        // Carriage returns are dropped and every line gets a newline, so "A\r\nB" becomes
        // "A\nB\n".
        for (const QString& line : workTypes.FieldValue(QStringLiteral("TIPX_TEXT")).toString().split(u'\n'))
            text += QString(line).remove(u'\r') + u'\n';
    }
    page.Tip->setText(text);
}

void TfmSelectWork::DataChoiceChanged()
{
    // Opening an existing file needs no work type, so the two lists are greyed out while that
    // choice is ticked.
    const bool grids = rbNewData->isChecked();
    data_.Categories->setEnabled(grids);
    data_.WorkTypes->setEnabled(grids);
}

int TfmSelectWork::CurrentWorkType(const DataSet& workTypes) const
{
    if (!workTypes.Active() || workTypes.RecNo() < 0)
        return -1;
    const QVariant code = workTypes.FieldValue(QStringLiteral("TYPE_CODE"));
    // A row with a null TYPE_CODE gives -1, the same value as having no row at all.
    return code.isNull() ? -1 : code.toInt();
}

void TfmSelectWork::NextDesign()
{
    // Double-clicks still reach this method when btNext1 is disabled, so without a template window
    // the dialog simply stays open.
    if (!RunTemplateWindow)
        return;
    // designChosen_ tells Execute, once the modal run returns, that the design side ended it
    // rather than Close or the data side.
    designChosen_ = true;
    accept();
}

void TfmSelectWork::NextData()
{
    // The current work type counts even while the grids are disabled.
    if (SetWizardWorkType)
        SetWizardWorkType(CurrentWorkType(*qrTA320_2));
    // The callback is picked by the radio choice; an unset callback is skipped and the dialog
    // still closes.
    const auto& post = rbNewData->isChecked() ? PostNewData : PostOpenData;
    if (post)
        post();
    accept();
}

void TfmSelectWork::Execute(bool showWizard)
{
    cbShowWizard->setChecked(showWizard);
    btNext1->setEnabled(static_cast<bool>(RunTemplateWindow));
    for (;;) {
        // The flag is reset on every pass, so a Close or a data-side finish on a reopened wizard
        // ends the loop.
        designChosen_ = false;
        RunModal(*this);
        if (!designChosen_)
            return;
        if (SetWizardWorkType)
            SetWizardWorkType(CurrentWorkType(*qrTA320_1));
        bool back = false;
        {
            // The work type is the template window's only while it is open.
            const auto reset = qScopeGuard([this] {
                if (SetWizardWorkType)
                    SetWizardWorkType(-1);
            });
            // A true result reopens the wizard with its queries still on the same rows; false ends
            // Execute.
            back = RunTemplateWindow && RunTemplateWindow();
        }
        if (!back)
            return;
    }
}

void TfmSelectWork::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On the data tab, focus goes to the categories only while they are enabled, that is while new
    // data is chosen.
    if (pages_->currentWidget() == dataPage_) {
        if (data_.Categories->isEnabled())
            data_.Categories->setFocus();
    } else {
        design_.Categories->setFocus();
    }
}

TfmSelectWork* NewWorkWizard(TfmMain& main, TfmDM& dm, const QString& connection, const QString& baseFolder,
                             bool dataPage)
{
    auto* entry = new TfmSelectWork(connection, baseFolder, dataPage, &main);
    // The lambdas hold main and dm by reference, so both must outlive the wizard, which main owns
    // as its parent.
    entry->SetWizardWorkType = [&dm](int workType) { dm.Link.WizardWorkType = workType; };
    entry->PostNewData = [&main] { main.PostNewDataCommand(); };
    entry->PostOpenData = [&main, &dm] {
        main.PostOpenDataCommand();
        // Opening a file reads no work type; left set, it would narrow the
        // templates of the next new data file started from the menu.
        QMetaObject::invokeMethod(&main, [&dm] { dm.Link.WizardWorkType = -1; }, Qt::QueuedConnection);
    };
    // The setting is read at each call, so the hidden tick matches ShowWizardAtStart at the moment
    // the wizard opens.
    main.ShowWorkWizard = [&main, entry] { entry->Execute(main.Settings.ShowWizardAtStart); };
    return entry;
}
