#include "select_sheet_dialog.h"

#include "catalogue_grid.h"
#include "find_code_dialog.h"
#include "platform/modal_dialog.h"
#include "shell/number_format.h"

#include "designer/mc_designer.h"
#include "designer/pv_sheet.h"
#include "platform/dataset_model.h"
#include "platform/message_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtDebug>

using platform::DataSet;
using platform::DataSetModel;
using platform::FieldMatch;

namespace {

// The maker whose own sheets the dialog opens on.
const QString kMakerName = QStringLiteral("Kestrin");

DataSet* NewQuery(const QString& connection, const QString& statement, QObject* parent)
{
    auto* query = new DataSet(parent);
    query->SetConnection(connection);
    query->SetQuery(statement);
    return query;
}

// The records of a detail list that belong to the master's current record.
// Without a master record, or with a master whose key is null, the list keeps
// no record at all: no value equals both 0 and 1, so a real key never slips in
// the way a made-up "no such key" number could.
QList<FieldMatch> DetailFilter(const QString& field, const QVariant& masterKey)
{
    if (masterKey.isNull())
        return {{field, 0}, {field, 1}};
    return {{field, masterKey}};
}

// The key of a set's current record; null when it has none.
QVariant CurrentValue(const DataSet& set, const QString& field)
{
    return set.Active() ? set.FieldValue(field) : QVariant();
}

long double Millimetres(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toDouble();
}

int Whole(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toInt();
}

QString Text(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toString();
}

TmcSheetStyle LabelStyleOf(int labelType)
{
    switch (labelType) {
    case 2:
        return stEllipse;
    case 3:
        return stImage;
    default:
        return stRectangle;
    }
}

TmcHoleStyle HoleStyleOf(int holeType)
{
    switch (holeType) {
    case 1:
        return hsRectangle;
    case 2:
        return hsEllipse;
    default:
        return hsNone;
    }
}

QLabel* NewCaption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

void SetTextColor(QLabel* label, Qt::GlobalColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

TfmSelectSheet::TfmSelectSheet(const QString& connection, const QString& baseFolder, const TmcDesigner* mainCanvas,
                               QWidget* parent)
    : QDialog(parent),
      qrTA100(NewQuery(connection, QStringLiteral("SELECT * FROM TA100"), this)),
      qrTA110(NewQuery(connection, QStringLiteral("SELECT COMP_NOXX, COMP_NAME FROM TA110 ORDER BY SORT_ORDR"), this)),
      qrTA120(NewQuery(connection, QStringLiteral("SELECT * FROM TA120 ORDER BY SORT_ORDR"), this)),
      qrTA130(NewQuery(connection, QStringLiteral("SELECT * FROM TA130 ORDER BY SORT_ORDR"), this)),
      connection_(connection),
      baseFolder_(baseFolder),
      mainCanvas_(mainCanvas)
{
    setObjectName(QStringLiteral("fmSelectSheet"));
    setWindowTitle(QStringLiteral("제품선택"));
    BuildControls();

    // The cascade: each list follows the current record of the one above.
    connect(qrTA110, &DataSet::dataChanged, this, &TfmSelectSheet::MakerChanged);
    connect(qrTA120, &DataSet::dataChanged, this, &TfmSelectSheet::TypeChanged);
    connect(qrTA130, &DataSet::dataChanged, this, &TfmSelectSheet::ProductChanged);
    FormCreate();
    ProductChanged();
}

void TfmSelectSheet::BuildControls()
{
    DBLComp = new QComboBox(this);
    DBLComp->setObjectName(QStringLiteral("DBLComp"));
    DBLComp->setMaxVisibleItems(8);
    (new DataSetModel(*qrTA110, {{QStringLiteral("COMP_NAME"), QString()}}, this))->BindComboBox(*DBLComp);

    dgTypeName = NewCatalogueGrid(QStringLiteral("dgTypeName"), this);
    (new DataSetModel(*qrTA120, {{QStringLiteral("TYPE_NAME"), QStringLiteral("제품유형")}}, this))
        ->BindView(*dgTypeName);
    dgTypeName->setFixedHeight(130);

    dgLablName = NewCatalogueGrid(QStringLiteral("dgLablName"), this);
    (new DataSetModel(*qrTA130, {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")}}, this))
        ->BindView(*dgLablName);
    connect(dgLablName, &QAbstractItemView::doubleClicked, this, &TfmSelectSheet::Confirm);

    auto* lists = new QVBoxLayout;
    lists->addWidget(NewCaption(QStringLiteral("용지 구분"), DBLComp, this));
    lists->addWidget(DBLComp);
    lists->addWidget(NewCaption(QStringLiteral("제품 구분"), dgTypeName, this));
    lists->addWidget(dgTypeName);
    lists->addWidget(NewCaption(QStringLiteral("제품 코드"), dgLablName, this));
    lists->addWidget(dgLablName, 1);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PreviewSheet = new TmcPvSheet(panel);
    PreviewSheet->setObjectName(QStringLiteral("PreviewSheet"));
    PreviewSheet->setFixedSize(300, 360);
    lbNotFound = new QLabel(QStringLiteral("이미지 파일 못 찾음."), panel);
    lbNotFound->setObjectName(QStringLiteral("lbNotFound"));
    SetTextColor(lbNotFound, Qt::red);
    lbNotFound->hide();
    lbImage = new QLabel(panel);
    lbImage->setObjectName(QStringLiteral("lbImage"));
    SetTextColor(lbImage, Qt::darkBlue);
    lbImage->hide();
    auto* notes = new QVBoxLayout;
    notes->addWidget(lbNotFound);
    notes->addWidget(lbImage);
    auto* preview = new QGridLayout(panel);
    preview->addWidget(PreviewSheet, 0, 0);
    preview->addLayout(notes, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* body = new QHBoxLayout;
    body->addLayout(lists);
    body->addWidget(panel);

    cbLandScape = new QCheckBox(QStringLiteral("가로용지"), this);
    cbLandScape->setObjectName(QStringLiteral("cbLandScape"));
    btFindCode = new QPushButton(QStringLiteral("제품코드로 찾기..."), this);
    btFindCode->setObjectName(QStringLiteral("btFindCode"));
    connect(btFindCode, &QPushButton::clicked, this, &TfmSelectSheet::FindByCode);
    btEdit = new QPushButton(QStringLiteral("라벨 편집"), this);
    btEdit->setObjectName(QStringLiteral("btEdit"));
    btEdit->hide();
    connect(btEdit, &QPushButton::clicked, this, &TfmSelectSheet::EditSheets);
    btnOK = new QPushButton(QStringLiteral("확인"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfmSelectSheet::Confirm);
    btnCancel = new QPushButton(QStringLiteral("취소"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbLandScape);
    buttons->addWidget(btFindCode);
    buttons->addWidget(btEdit);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    auto* root = new QVBoxLayout(this);
    root->addLayout(body);
    root->addLayout(buttons);
    root->addWidget(StatusBar);
    root->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog is longer than it is wide: the lists need their width.
    dgLablName->setMinimumWidth(220);
}

void TfmSelectSheet::FormCreate()
{
    document_ = nullptr;
    if (!QSqlDatabase::database(connection_, false).isOpen())
        return;
    try {
        for (DataSet* query : {qrTA100, qrTA110, qrTA120, qrTA130})
            query->Open();
    } catch (const platform::DataSetError& error) {
        // A catalogue without its tables shows empty lists, as a closed one does.
        qWarning("Sheet catalogue: %s", error.what());
        for (DataSet* query : {qrTA130, qrTA120, qrTA110, qrTA100})
            query->Close();
        return;
    }
    LocateMaker();
}

void TfmSelectSheet::LocateMaker()
{
    if (qrTA110->Locate({QStringLiteral("COMP_NAME")}, {kMakerName}))
        return;
    const QString prefix = kMakerName.left(4);
    for (int recNo = 0; recNo < qrTA110->RecordCount(); ++recNo) {
        if (qrTA110->RecordValue(recNo, QStringLiteral("COMP_NAME")).toString().startsWith(prefix)) {
            qrTA110->SetRecNo(recNo);
            return;
        }
    }
}

void TfmSelectSheet::MakerChanged()
{
    qrTA120->SetFilter(DetailFilter(QStringLiteral("COMP_NOXX"), CurrentValue(*qrTA110, QStringLiteral("COMP_NOXX"))));
}

void TfmSelectSheet::TypeChanged()
{
    qrTA130->SetFilter(DetailFilter(QStringLiteral("TYPE_NOXX"), CurrentValue(*qrTA120, QStringLiteral("TYPE_NOXX"))));
}

void TfmSelectSheet::ProductChanged()
{
    LoadSheetPreview();
    StatusBar->showMessage(SheetLine());
}

bool TfmSelectSheet::HasProduct() const
{
    return qrTA130->Active() && qrTA130->RecNo() >= 0;
}

void TfmSelectSheet::LoadSheetPreview()
{
    PreviewSheet->SetAutoRepaint(false);
    const auto repaint = qScopeGuard([this] { PreviewSheet->SetAutoRepaint(true); });
    lbImage->hide();
    lbNotFound->hide();
    if (!HasProduct()) {
        PreviewSheet->Clear();
        return;
    }
    const DataSet& row = *qrTA130;
    TmcPvSheet& preview = *PreviewSheet;
    preview.SetSheetCode(Text(row, "SHET_CODE"));
    preview.SetSheetWidth(Millimetres(row, "SHET_WIDT"));
    preview.SetSheetHeight(Millimetres(row, "SHET_HIGT"));
    preview.SetSheetColor(Whole(row, "SHET_COLR"));
    const int labelType = Whole(row, "LABL_TYPE");
    preview.SetLabelStyle(LabelStyleOf(labelType));
    if (labelType == 3 && Whole(row, "IMAG_GUBN") == 1) {
        const QString file = Text(row, "IMAG_PATH");
        const QString path = baseFolder_ + QStringLiteral("Image/") + file;
        preview.SetImagePath(path);
        QImage picture;
        if (QFileInfo(path).isFile())
            picture.load(path);
        preview.SetPicture(picture);
        if (picture.isNull()) {
            lbImage->setText(file);
            lbImage->show();
            lbNotFound->show();
        }
    } else {
        // No picture of an earlier product may reach a canvas or a design file.
        preview.SetImagePath(QString());
        preview.SetPicture(QImage());
    }
    preview.SetLabelGubun(Whole(row, "LABL_CARD") == 2 ? QStringLiteral("Cards") : QStringLiteral("Labels"));
    preview.SetLabelName(Text(row, "LABL_NAME"));
    preview.SetLabelDescription(Text(row, "LABL_DESC"));
    preview.SetLabelColor(Whole(row, "LABL_COLR"));
    preview.SetLabelRows(Whole(row, "LABL_ROWS"));
    preview.SetLabelCols(Whole(row, "LABL_COLS"));
    preview.SetLeftMargin(Millimetres(row, "MAGN_LEFT"));
    preview.SetRightMargin(Millimetres(row, "MAGN_RIGT"));
    preview.SetTopMargin(Millimetres(row, "MAGN_TOPX"));
    preview.SetBottomMargin(Millimetres(row, "MAGN_BOTM"));
    preview.SetDistRows(Millimetres(row, "DIST_ROWS"));
    preview.SetDistCols(Millimetres(row, "DIST_COLS"));
    preview.SetRoundWidth(Millimetres(row, "ROND_WIDT"));
    preview.SetRoundHeight(Millimetres(row, "ROND_HIGT"));
    preview.SetHoleStyle(HoleStyleOf(Whole(row, "HOLE_TYPE")));
    preview.SetHoleLeft(Millimetres(row, "HOLE_LEFT"));
    preview.SetHoleTop(Millimetres(row, "HOLE_TOPX"));
    preview.SetHoleWidth(Millimetres(row, "HOLE_WIDT"));
    preview.SetHoleHeight(Millimetres(row, "HOLE_HIGT"));
    preview.SetHoleRoundWidth(Millimetres(row, "HORO_WIDT"));
    preview.SetHoleRoundHeight(Millimetres(row, "HORO_HIGT"));
    preview.SetClipAdjustX(Millimetres(row, "CLIP_ADJX"));
    preview.SetClipAdjustY(Millimetres(row, "CLIP_ADJY"));
    preview.SetProtectCode(Text(row, "SYNC_CODE"));
}

QString TfmSelectSheet::DisplayUnit() const
{
    if (!qrTA100->Active())
        return QStringLiteral("mm");
    for (int recNo = 0; recNo < qrTA100->RecordCount(); ++recNo) {
        if (qrTA100->RecordValue(recNo, QStringLiteral("SHET_CODE")).toString() != PreviewSheet->SheetCode())
            continue;
        const QString unit = qrTA100->RecordValue(recNo, QStringLiteral("DISP_UNIT")).toString();
        return unit == QLatin1String("INCH") ? QStringLiteral("Inch") : QStringLiteral("mm");
    }
    return QStringLiteral("mm");
}

QString TfmSelectSheet::SheetLine() const
{
    if (!HasProduct())
        return {};
    const TmcPvSheet& sheet = *PreviewSheet;
    const QString unit = DisplayUnit();
    const double perUnit = unit == QLatin1String("Inch") ? 25.4 : 1.0;
    const auto length = [perUnit](long double mm, int decimals) {
        return FormatNumber(static_cast<double>(mm) / perUnit, decimals);
    };
    // One pass of arg(): a description holding "%1" stays as it is.
    return QStringLiteral("%1 (%2 [%3 x %4 %5], Size: %6 x %7 %5,  %8: %9)")
        .arg(sheet.LabelDescription(), sheet.SheetCode(), length(sheet.SheetWidth(), 1),
             length(sheet.SheetHeight(), 1), unit, length(sheet.LabelWidth(), 2), length(sheet.LabelHeight(), 2),
             sheet.LabelGubun(), QString::number(sheet.LabelRows() * sheet.LabelCols()));
}

bool TfmSelectSheet::LocateSheet(const QString& maker, const QString& type, const QString& productCode)
{
    // Each failed step leaves its list where it was; the steps before stay done.
    if (!qrTA110->Active())
        return false;
    return qrTA110->Locate({QStringLiteral("COMP_NAME")}, {maker}) &&
           qrTA120->Locate({QStringLiteral("TYPE_NAME")}, {type}) &&
           qrTA130->Locate({QStringLiteral("LABL_NAME")}, {productCode});
}

void TfmSelectSheet::ApplySheetToDesigner(TmcDesigner& designer)
{
    if (!HasProduct()) {
        designer.Sheet().SetVisible(false);
        return;
    }
    designer.PutSheet(PreviewSheet->SheetInfo(), cbLandScape->isChecked() ? 1 : 0,
                      CurrentValue(*qrTA110, QStringLiteral("COMP_NAME")).toString(),
                      CurrentValue(*qrTA120, QStringLiteral("TYPE_NAME")).toString(),
                      CurrentValue(*qrTA130, QStringLiteral("LABL_NAME")).toString());
}

bool TfmSelectSheet::ApplyNamedSheet(TmcDesigner& designer, const QString& maker, const QString& type,
                                     const QString& productCode)
{
    if (!LocateSheet(maker, type, productCode)) {
        designer.Design().SetCatalogNames(QString(), QString(), QString());
        designer.Sheet().SetVisible(false);
        return false;
    }
    ApplySheetToDesigner(designer);
    return true;
}

void TfmSelectSheet::SetLandscape(bool landscape)
{
    cbLandScape->setChecked(landscape);
}

bool TfmSelectSheet::ShowForNewDesign()
{
    document_ = nullptr;
    return RunModal(*this) == QDialog::Accepted;
}

bool TfmSelectSheet::ShowForBlankDesign()
{
    blankDesign_ = true;
    cbLandScape->setChecked(false);
    const bool chosen = ShowForNewDesign();
    blankDesign_ = false;
    return chosen;
}

void TfmSelectSheet::ShowAtStartup(MainDocument& document)
{
    document_ = &document;
    RunModal(*this);
    document_ = nullptr;
}

void TfmSelectSheet::Confirm()
{
    // A manufacturer or type without products has no sheet to give: the
    // design would have no label at all.
    if (!HasProduct()) {
        ShowWarningBox(this, QStringLiteral("선택된 제품코드가 없습니다.  제품이 있는 용지 구분과 제품 구분을 고른 뒤 "
                                            "제품코드를 선택하세요."));
        DBLComp->setFocus();
        return;
    }
    if (document_)
        document_->StartNewDesign();
    accept();
}

void TfmSelectSheet::done(int result)
{
    document_ = nullptr;
    QDialog::done(result);
}

void TfmSelectSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    dgLablName->setFocus();
    if (!blankDesign_ && mainCanvas_ && mainCanvas_->Landscape() == 1)
        cbLandScape->setChecked(true);
}

void TfmSelectSheet::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the dialog's own background hides or shows the editor's button.
    if (childAt(event->position().toPoint()) == nullptr)
        btEdit->setVisible(!btEdit->isVisible());
    QDialog::mouseDoubleClickEvent(event);
}

void TfmSelectSheet::EditSheets()
{
    if (!OpenSheetEditor)
        return;
    OpenSheetEditor(*this);
    // The keys go back to the products, not to the button that opened the
    // editor: Return then means 확인, as it did before.
    dgLablName->setFocus();
}

void TfmSelectSheet::FindByCode()
{
    TfmFindCode find(connection_, this);
    find.LocateProduct(CurrentValue(*qrTA130, QStringLiteral("LABL_NOXX")));
    if (RunModal(find) != QDialog::Accepted || !find.HasProduct() || !qrTA110->Active())
        return;
    const QVariant product = find.ProductKey();
    const QVariant type = find.TypeKey();
    const QVariant maker = find.MakerOfType(type);
    // Each step's cascade runs before the next looks in its list; a key that
    // is null or missing stops the walk.
    const auto locate = [](DataSet& set, const QString& field, const QVariant& key) {
        return !key.isNull() && set.Locate({field}, {key});
    };
    if (locate(*qrTA110, QStringLiteral("COMP_NOXX"), maker) && locate(*qrTA120, QStringLiteral("TYPE_NOXX"), type))
        locate(*qrTA130, QStringLiteral("LABL_NOXX"), product);
    dgLablName->setFocus();
}
