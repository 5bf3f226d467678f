/*
 * Edits one label product of the sheet catalogue. The product rows, types and makers come from the
 * sheet selection dialog's data sets, and the paper sizes come from a paper table opened here on
 * the connection of that dialog's paper table. The current product's columns are loaded into the
 * controls and into a preview sheet. The preview holds millimetres and is what Save reads, while
 * the length fields show those values divided by the unit factor. loading_ keeps control signals
 * from writing back while fields are filled, refreshing_ keeps reopened data sets from counting as
 * a new product, and the enabled Save button is the unsaved-edits flag that AskToSave checks
 * before any row change or close.
 */
#include "sheet_editor.h"

#include "catalogue_table_editor.h"
#include "select_sheet_dialog.h"

#include "designer/pv_sheet.h"
#include "platform/choice_dialogs.h"
#include "platform/dataset_model.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "platform/tcolor.h"
#include "shell/number_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

using platform::DataSet;
using platform::DataSetModel;

namespace {

// The paper code whose width and height the user types; every other code takes them from the paper
// table.
const QString kUserPaper = QStringLiteral("사용자 정의");

// Field readers for the current record; a null value reads as empty text or zero.
QString Text(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toString();
}

double Number(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toDouble();
}

int Whole(const DataSet& set, const char* field)
{
    return set.FieldValue(QLatin1String(field)).toInt();
}

void ShowColor(QPushButton* panel, int color)
{
    panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                             .arg(platform::toQColor(color).name()));
}

// SHA-256 of the whole file, or an empty array when the file cannot be opened.
QByteArray FileHash(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&input);
    return hash.result();
}

}  // namespace

// Returns the picture's name relative to the Image folder, or empty when it cannot be copied
// there. A file already inside the folder is used in place. Any other file is copied under its own
// name or, when that name holds different content, under the first free name with a number before
// the suffix. For example, choosing an outside logo.bmp while Image holds a different logo.bmp and
// a logo1.bmp with the same bytes returns logo1.bmp without copying.
QString PictureInImageFolder(const QString& baseFolder, const QString& chosenFile)
{
    const QDir images(baseFolder + QStringLiteral("Image"));
    const QFileInfo chosen(chosenFile);
    const QString relative = images.relativeFilePath(chosen.absoluteFilePath());
    // A path that climbs out of the folder, or comes back absolute, is not inside it.
    if (!relative.startsWith(QLatin1String("..")) && !QFileInfo(relative).isAbsolute())
        return relative;
    const QString base = chosen.completeBaseName();
    const QString suffix = chosen.suffix().isEmpty() ? QString() : u'.' + chosen.suffix();
    const QByteArray hash = FileHash(chosen.absoluteFilePath());
    for (int number = 0;; ++number) {
        const QString name = number == 0 ? base + suffix : QStringLiteral("%1%2%3").arg(base).arg(number).arg(suffix);
        const QString target = images.filePath(name);
        // The first free name is taken: the folder is created if needed and the file copied, and a
        // failed copy yields an empty result rather than trying the next number.
        if (!QFileInfo::exists(target))
            return images.mkpath(QStringLiteral(".")) && QFile::copy(chosen.absoluteFilePath(), target) ? name
                                                                                                      : QString();
        // With no hash of the source, no existing file counts as the same, so the loop ends at a
        // free name.
        if (!hash.isEmpty() && FileHash(target) == hash)
            return name;
    }
}

// Builds the controls, loads the selection's current product and fills the preview before
// connecting the paper table's moves and the product table's changes, so this setup triggers
// neither handler.
TfmModifySheet::TfmModifySheet(TfmSelectSheet& selection, TRulerUnit unit, QWidget* parent)
    : QDialog(parent), selection_(selection)
{
    setObjectName(QStringLiteral("fmModifySheet"));
    setWindowTitle(QStringLiteral("라벨편집"));
    qrTA100 = new DataSet(this);
    qrTA100->SetConnection(selection.qrTA100->ConnectionName());
    qrTA100->SetQuery(QStringLiteral("SELECT * FROM TA100 ORDER BY SHET_CODE"));
    BuildControls();

    // Kept on through the unit choice and the paper positioning, so UnitChanged and the field
    // handlers return early.
    loading_ = true;
    cbUnit->setCurrentIndex(unit == ruInch ? 1 : 0);
    // Shown lengths are millimetres divided by this factor: 25.4 for inches, 1 for millimetres.
    factor_ = unit == ruInch ? 25.4 : 1.0;
    key_ = CurrentKey();
    // The connection is only looked up, not opened. A closed one leaves the paper table inactive,
    // and the preview then falls back to the product's own paper code.
    if (QSqlDatabase::database(qrTA100->ConnectionName(), false).isOpen()) {
        try {
            qrTA100->Open();
        } catch (const platform::DataSetError& error) {
            qWarning("Paper sizes: %s", error.what());
        }
    }
    if (qrTA100->Active()) {
        // Starts on the first code beginning with "A4"; LoadControls then moves to the product's
        // own code when it is found.
        for (int recNo = 0; recNo < qrTA100->RecordCount(); ++recNo) {
            if (qrTA100->RecordValue(recNo, QStringLiteral("SHET_CODE")).toString().startsWith(QLatin1String("A4"))) {
                qrTA100->SetRecNo(recNo);
                break;
            }
        }
    }
    loading_ = false;
    LoadControls();
    FillPreview();
    RefreshLine();
    // Filling the fields ran RefreshLine, which turns Save on, although nothing has been edited
    // yet.
    btSave->setEnabled(false);

    connect(qrTA100, &DataSet::currentMoved, this, &TfmModifySheet::PaperCodeChanged);
    // Any change to the products' data set that leaves a different current key counts as a row
    // change, except while this dialog reopens that data set.
    connect(selection.qrTA130, &DataSet::dataChanged, this, [this] {
        if (!refreshing_ && CurrentKey() != key_)
            RowChanged();
    });
}

// Makes a length field whose edits reach the preview in millimetres; for example, 1.5 shown in
// inches sets 38.1 mm. The getter and setter are kept in lengths_ so UnitChanged can reshow every
// field. The range 0 to 1000 applies to the shown unit.
QDoubleSpinBox* TfmModifySheet::NewLength(const char* name, int decimals, long double (TmcPvSheet::*get)() const,
                                          void (TmcPvSheet::*set)(long double))
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QLatin1String(name));
    // The C locale keeps a dot as the decimal separator whatever the system locale is.
    edit->setLocale(QLocale::c());
    edit->setDecimals(decimals);
    edit->setRange(0, 1000);
    edit->setMinimumWidth(110);
    lengths_.push_back({edit, get, set});
    connect(edit, &QDoubleSpinBox::valueChanged, this, [this, edit, set](double value) {
        if (loading_)
            return;
        (PreviewSheet->*set)(value * factor_);
        RefreshLine();
    });
    return edit;
}

void TfmModifySheet::BuildControls()
{
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    dblCompName = combo("dblCompName");
    dblTypeName = combo("dblTypeName");
    dblLablName = combo("dblLablName");
    (new DataSetModel(*selection_.qrTA110, {{QStringLiteral("COMP_NAME"), QString()}}, this))
        ->BindComboBox(*dblCompName);
    (new DataSetModel(*selection_.qrTA120, {{QStringLiteral("TYPE_NAME"), QString()}}, this))
        ->BindComboBox(*dblTypeName);
    (new DataSetModel(*selection_.qrTA130, {{QStringLiteral("LABL_NAME"), QString()}}, this))
        ->BindComboBox(*dblLablName);

    const auto levelButton = [this](const char* name, const CatalogueTableSpec& spec) {
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setFixedWidth(32);
        connect(button, &QPushButton::clicked, this, [this, &spec] { ModifyLevel(spec); });
        return button;
    };
    auto* rows = new QGridLayout;
    const auto addRow = [&](int row, const QString& caption, QComboBox* box, QPushButton* button) {
        rows->addWidget(new QLabel(caption, this), row, 0);
        rows->addWidget(box, row, 1);
        rows->addWidget(button, row, 2);
    };
    // Each catalogue row holds a combo box bound to the selection dialog's data set and a button
    // that edits that level of the catalogue.
    addRow(0, QStringLiteral("제품 구분"), dblCompName, levelButton("sbModifyTA110", MakerTableSpec()));
    addRow(1, QStringLiteral("제품 유형"), dblTypeName, levelButton("sbModifyTA120", TypeTableSpec()));
    addRow(2, QStringLiteral("제품 코드"), dblLablName, levelButton("sbModifyTA130", ProductTableSpec()));
    rows->setColumnStretch(1, 1);

    edLabelDesc = new QLineEdit(this);
    edLabelDesc->setObjectName(QStringLiteral("edLabelDesc"));
    connect(edLabelDesc, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            RefreshLine();
    });
    const auto count = [this](const char* name, void (TmcPvSheet::*set)(int)) {
        auto* edit = new QSpinBox(this);
        edit->setObjectName(QLatin1String(name));
        // Label counts per row and per column run from 1 to 100.
        edit->setRange(1, 100);
        connect(edit, &QSpinBox::valueChanged, this, [this, set](int value) {
            if (loading_)
                return;
            (PreviewSheet->*set)(value);
            RefreshLine();
        });
        return edit;
    };
    seLabelRows = count("seLabelRows", &TmcPvSheet::SetLabelRows);
    seLabelCols = count("seLabelCols", &TmcPvSheet::SetLabelCols);

    LabelColorPanel = new QPushButton(this);
    LabelColorPanel->setObjectName(QStringLiteral("LabelColorPanel"));
    LabelColorPanel->setAutoDefault(false);
    connect(LabelColorPanel, &QPushButton::clicked, this, &TfmModifySheet::LabelColorClicked);
    cbColorEqual = new QCheckBox(QStringLiteral("라벨색과 용지색이 동일"), this);
    cbColorEqual->setObjectName(QStringLiteral("cbColorEqual"));
    cbColorEqual->setChecked(true);
    // Ticking the box copies the label colour onto the paper; clearing it changes nothing until a
    // colour is picked.
    connect(cbColorEqual, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_ || !on)
            return;
        sheetColor_ = labelColor_;
        ShowColors();
        PreviewSheet->SetSheetColor(sheetColor_);
        RefreshLine();
    });

    cbLabelStyle = combo("cbLabelStyle");
    cbLabelStyle->addItems({QStringLiteral("사각형"), QStringLiteral("원"), QStringLiteral("그림파일")});
    // Combo index 0 is rectangle, 1 ellipse and 2 picture; LoadControls maps the stored types 1 to
    // 3 onto these indexes.
    connect(cbLabelStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_)
            return;
        PreviewSheet->SetLabelStyle(index == 1 ? stEllipse : index == 2 ? stImage : stRectangle);
        EnableShapeFields();
        RefreshLine();
    });
    cbImageGubun = new QCheckBox(QStringLiteral("외부파일로 존재"), this);
    cbImageGubun->setObjectName(QStringLiteral("cbImageGubun"));
    // Only shows the stored flag; the user cannot change whether the picture is external.
    cbImageGubun->setEnabled(false);
    feImagePath = new QLineEdit(this);
    feImagePath->setObjectName(QStringLiteral("feImagePath"));
    connect(feImagePath, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            PictureChanged();
    });
    btImagePath = new QPushButton(QStringLiteral("..."), this);
    btImagePath->setObjectName(QStringLiteral("btImagePath"));
    btImagePath->setAutoDefault(false);
    btImagePath->setFixedWidth(32);
    connect(btImagePath, &QPushButton::clicked, this, &TfmModifySheet::ChoosePicture);

    seLeftMargin = NewLength("seLeftMargin", 6, &TmcPvSheet::LeftMargin, &TmcPvSheet::SetLeftMargin);
    seRightMargin = NewLength("seRightMargin", 6, &TmcPvSheet::RightMargin, &TmcPvSheet::SetRightMargin);
    seTopMargin = NewLength("seTopMargin", 6, &TmcPvSheet::TopMargin, &TmcPvSheet::SetTopMargin);
    seBottomMargin = NewLength("seBottomMargin", 6, &TmcPvSheet::BottomMargin, &TmcPvSheet::SetBottomMargin);
    seDistRows = NewLength("seDistRows", 6, &TmcPvSheet::DistRows, &TmcPvSheet::SetDistRows);
    seDistCols = NewLength("seDistCols", 6, &TmcPvSheet::DistCols, &TmcPvSheet::SetDistCols);
    seRoundWidth = NewLength("seRoundWidth", 6, &TmcPvSheet::RoundWidth, &TmcPvSheet::SetRoundWidth);
    seRoundHeight = NewLength("seRoundHeight", 6, &TmcPvSheet::RoundHeight, &TmcPvSheet::SetRoundHeight);
    seSheetWidth = NewLength("seSheetWidth", 6, &TmcPvSheet::SheetWidth, &TmcPvSheet::SetSheetWidth);
    seSheetHeight = NewLength("seSheetHeight", 6, &TmcPvSheet::SheetHeight, &TmcPvSheet::SetSheetHeight);
    seHoleLeft = NewLength("seHoleLeft", 4, &TmcPvSheet::HoleLeft, &TmcPvSheet::SetHoleLeft);
    seHoleTop = NewLength("seHoleTop", 4, &TmcPvSheet::HoleTop, &TmcPvSheet::SetHoleTop);
    seHoleWidth = NewLength("seHoleWidth", 4, &TmcPvSheet::HoleWidth, &TmcPvSheet::SetHoleWidth);
    seHoleHeight = NewLength("seHoleHeight", 4, &TmcPvSheet::HoleHeight, &TmcPvSheet::SetHoleHeight);

    dblShetCode = combo("dblShetCode");
    (new DataSetModel(*qrTA100, {{QStringLiteral("SHET_CODE"), QString()}}, this))->BindComboBox(*dblShetCode);
    SheetColorPanel = new QPushButton(this);
    SheetColorPanel->setObjectName(QStringLiteral("SheetColorPanel"));
    SheetColorPanel->setAutoDefault(false);
    connect(SheetColorPanel, &QPushButton::clicked, this, &TfmModifySheet::SheetColorClicked);

    cbHoleStyle = combo("cbHoleStyle");
    cbHoleStyle->addItems({QStringLiteral("없슴"), QStringLiteral("사각형"), QStringLiteral("원")});
    // Index 0 is no hole, 1 rectangle and 2 ellipse, the same numbers the HOLE_TYPE column holds.
    connect(cbHoleStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_)
            return;
        PreviewSheet->SetHoleStyle(index == 1 ? hsRectangle : index == 2 ? hsEllipse : hsNone);
        EnableHoleFields();
        RefreshLine();
    });
    cbUnit = combo("cbUnit");
    cbUnit->addItems({QStringLiteral("밀리미터(MM)"), QStringLiteral("인치(Inch)")});
    connect(cbUnit, &QComboBox::currentIndexChanged, this, &TfmModifySheet::UnitChanged);

    PreviewSheet = new TmcPvSheet(this);
    PreviewSheet->setObjectName(QStringLiteral("PreviewSheet"));
    PreviewSheet->setFixedSize(260, 320);

    btSave = new QPushButton(QStringLiteral("저장"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btSave->setAutoDefault(false);
    connect(btSave, &QPushButton::clicked, this, &TfmModifySheet::Save);
    btClose = new QPushButton(QStringLiteral("닫기"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    // Label group.
    auto* label = new QGroupBox(QStringLiteral("라벨"), this);
    auto* labelForm = new QGridLayout(label);
    int row = 0;
    // Places a caption and its field in the current row. The row counter is shared, so callers
    // advance it after the last pair of a row.
    const auto pair = [&](int column, const QString& caption, QWidget* field) {
        labelForm->addWidget(new QLabel(caption, label), row, column);
        labelForm->addWidget(field, row, column + 1);
    };
    pair(0, QStringLiteral("제품 설명"), edLabelDesc);
    // The description is given columns 1 to 3 of its row, and the row advances.
    labelForm->addWidget(edLabelDesc, row++, 1, 1, 3);
    pair(0, QStringLiteral("가로 개수"), seLabelRows);
    pair(2, QStringLiteral("세로 개수"), seLabelCols);
    ++row;
    pair(0, QStringLiteral("라벨 색상"), LabelColorPanel);
    labelForm->addWidget(cbColorEqual, row++, 2, 1, 2);
    pair(0, QStringLiteral("라벨 모양"), cbLabelStyle);
    labelForm->addWidget(cbImageGubun, row++, 2, 1, 2);
    auto* picture = new QHBoxLayout;
    picture->addWidget(feImagePath);
    picture->addWidget(btImagePath);
    labelForm->addWidget(new QLabel(QStringLiteral("그림파일"), label), row, 0);
    labelForm->addLayout(picture, row++, 1, 1, 3);
    pair(0, QStringLiteral("왼쪽여백"), seLeftMargin);
    pair(2, QStringLiteral("오른쪽여백"), seRightMargin);
    ++row;
    pair(0, QStringLiteral("상단여백"), seTopMargin);
    pair(2, QStringLiteral("하단여백"), seBottomMargin);
    ++row;
    pair(0, QStringLiteral("가로간격"), seDistRows);
    pair(2, QStringLiteral("세로간격"), seDistCols);
    ++row;
    pair(0, QStringLiteral("모서리폭"), seRoundWidth);
    pair(2, QStringLiteral("모서리높이"), seRoundHeight);

    auto* paper = new QGroupBox(QStringLiteral("용지"), this);
    auto* paperForm = new QGridLayout(paper);
    paperForm->addWidget(new QLabel(QStringLiteral("용지구분"), paper), 0, 0);
    paperForm->addWidget(dblShetCode, 0, 1);
    paperForm->addWidget(new QLabel(QStringLiteral("용지 색상"), paper), 0, 2);
    paperForm->addWidget(SheetColorPanel, 0, 3);
    paperForm->addWidget(new QLabel(QStringLiteral("너비"), paper), 1, 0);
    paperForm->addWidget(seSheetWidth, 1, 1);
    paperForm->addWidget(new QLabel(QStringLiteral("높이"), paper), 1, 2);
    paperForm->addWidget(seSheetHeight, 1, 3);

    auto* hole = new QGroupBox(QStringLiteral("라벨구멍"), this);
    auto* holeForm = new QGridLayout(hole);
    holeForm->addWidget(new QLabel(QStringLiteral("모양:"), hole), 0, 0);
    holeForm->addWidget(cbHoleStyle, 0, 1);
    holeForm->addWidget(new QLabel(QStringLiteral("왼쪽:"), hole), 1, 0);
    holeForm->addWidget(seHoleLeft, 1, 1);
    holeForm->addWidget(new QLabel(QStringLiteral("상단:"), hole), 1, 2);
    holeForm->addWidget(seHoleTop, 1, 3);
    holeForm->addWidget(new QLabel(QStringLiteral("폭:"), hole), 2, 0);
    holeForm->addWidget(seHoleWidth, 2, 1);
    holeForm->addWidget(new QLabel(QStringLiteral("높이:"), hole), 2, 2);
    holeForm->addWidget(seHoleHeight, 2, 3);

    auto* left = new QVBoxLayout;
    left->addLayout(rows);
    left->addWidget(label);
    left->addWidget(paper);
    left->addWidget(hole);

    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(QStringLiteral("단위"), this));
    unit->addWidget(cbUnit, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(unit);
    right->addWidget(PreviewSheet);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btSave);
    buttons->addWidget(btClose);
    right->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* root = new QVBoxLayout(this);
    root->addLayout(body);
    root->addWidget(StatusBar);
    // The dialog keeps the size its layout needs.
    root->setSizeConstraint(QLayout::SetFixedSize);
}

// Null when the products are closed or have no current record; a null key_ means that no product
// is being edited.
QVariant TfmModifySheet::CurrentKey() const
{
    const DataSet& products = *selection_.qrTA130;
    if (!products.Active() || products.RecNo() < 0)
        return {};
    return products.FieldValue(QStringLiteral("LABL_NOXX"));
}

// Relative picture names are resolved against the catalogue's Image folder, in the form
// PictureInImageFolder stores them.
QString TfmModifySheet::PictureFile() const
{
    const QString name = feImagePath->text();
    if (name.isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    return selection_.BaseFolder() + QStringLiteral("Image/") + name;
}

void TfmModifySheet::ShowColors()
{
    ShowColor(LabelColorPanel, labelColor_);
    ShowColor(SheetColorPanel, sheetColor_);
}

// Corner rounding applies only to rectangles, and the picture fields apply only to the picture
// shape.
void TfmModifySheet::EnableShapeFields()
{
    const int shape = cbLabelStyle->currentIndex();
    seRoundWidth->setEnabled(shape == 0);
    seRoundHeight->setEnabled(shape == 0);
    feImagePath->setEnabled(shape == 2);
    btImagePath->setEnabled(shape == 2);
}

void TfmModifySheet::EnableHoleFields()
{
    const bool hole = cbHoleStyle->currentIndex() != 0;
    for (QWidget* field : {seHoleLeft, seHoleTop, seHoleWidth, seHoleHeight})
        field->setEnabled(hole);
}

// Fills every control from the current product row with loading_ on, so the fields' handlers
// neither touch the preview nor turn Save on; the guard resets loading_ on every way out.
void TfmModifySheet::LoadControls()
{
    loading_ = true;
    const auto done = qScopeGuard([this] { loading_ = false; });
    const bool product = !key_.isNull();
    // Without a product the fields are disabled and keep whatever they showed before.
    for (QWidget* field : std::initializer_list<QWidget*>{
             edLabelDesc, seLabelRows, seLabelCols, cbLabelStyle, feImagePath, btImagePath, seLeftMargin,
             seRightMargin, seTopMargin, seBottomMargin, seDistRows, seDistCols, seRoundWidth, seRoundHeight,
             dblShetCode, seSheetWidth, seSheetHeight})
        field->setEnabled(product);
    if (!product)
        return;
    const DataSet& row = *selection_.qrTA130;
    edLabelDesc->setText(Text(row, "LABL_DESC"));
    const QString paperCode = Text(row, "SHET_CODE");
    if (qrTA100->Active())
        qrTA100->Locate({QStringLiteral("SHET_CODE")}, {paperCode});
    seSheetWidth->setValue(Number(row, "SHET_WIDT") / factor_);
    seSheetHeight->setValue(Number(row, "SHET_HIGT") / factor_);
    // Width and height stay editable only for the user-defined paper.
    seSheetWidth->setEnabled(paperCode == kUserPaper);
    seSheetHeight->setEnabled(paperCode == kUserPaper);
    sheetColor_ = Whole(row, "SHET_COLR");
    seLabelRows->setValue(Whole(row, "LABL_ROWS"));
    seLabelCols->setValue(Whole(row, "LABL_COLS"));
    labelColor_ = Whole(row, "LABL_COLR");
    cbImageGubun->setChecked(Whole(row, "IMAG_GUBN") == 1);
    // The stored label type is 1-based and is clamped into the three shapes, so 0 becomes
    // rectangle and 7 becomes picture; the hole type below is already 0-based.
    cbLabelStyle->setCurrentIndex(std::clamp(Whole(row, "LABL_TYPE") - 1, 0, 2));
    // The picture name is loaded only for the picture shape; other shapes show an empty field, and
    // Save writes null for them.
    feImagePath->setText(cbLabelStyle->currentIndex() == 2 ? Text(row, "IMAG_PATH") : QString());
    EnableShapeFields();
    cbHoleStyle->setCurrentIndex(std::clamp(Whole(row, "HOLE_TYPE"), 0, 2));
    EnableHoleFields();
    const std::pair<QDoubleSpinBox*, const char*> columns[] = {
        {seHoleLeft, "HOLE_LEFT"},     {seHoleTop, "HOLE_TOPX"},     {seHoleWidth, "HOLE_WIDT"},
        {seHoleHeight, "HOLE_HIGT"},   {seLeftMargin, "MAGN_LEFT"},  {seRightMargin, "MAGN_RIGT"},
        {seTopMargin, "MAGN_TOPX"},    {seBottomMargin, "MAGN_BOTM"}, {seDistRows, "DIST_ROWS"},
        {seDistCols, "DIST_COLS"},     {seRoundWidth, "ROND_WIDT"},  {seRoundHeight, "ROND_HIGT"},
    };
    for (const auto& [edit, column] : columns)
        edit->setValue(Number(row, column) / factor_);
    // The link box is ticked exactly when both stored colours are equal.
    cbColorEqual->setChecked(labelColor_ == sheetColor_);
    ShowColors();
}

// Sets every preview property in one batch with repainting off; the guard turns repainting back
// on.
void TfmModifySheet::FillPreview()
{
    TmcPvSheet& preview = *PreviewSheet;
    preview.SetAutoRepaint(false);
    const auto repaint = qScopeGuard([this] { PreviewSheet->SetAutoRepaint(true); });
    // With no product the preview is cleared and shows nothing.
    if (key_.isNull()) {
        preview.Clear();
        return;
    }
    // The stored millimetres, not the shown values: inches with six
    // decimals would round what is kept.
    const DataSet& row = *selection_.qrTA130;
    // The paper code follows the paper table's current row when that table is open, and otherwise
    // the product's stored code.
    preview.SetSheetCode(qrTA100->Active() ? Text(*qrTA100, "SHET_CODE") : Text(row, "SHET_CODE"));
    preview.SetLabelRows(seLabelRows->value());
    preview.SetLabelCols(seLabelCols->value());
    preview.SetLabelColor(labelColor_);
    const int shape = cbLabelStyle->currentIndex();
    preview.SetLabelStyle(shape == 1 ? stEllipse : shape == 2 ? stImage : stRectangle);
    QImage picture;
    // A picture is shown only for the picture shape, and only when it is marked external and the
    // file exists; otherwise an empty image clears it.
    if (shape == 2 && cbImageGubun->isChecked() && QFileInfo(PictureFile()).isFile())
        picture.load(PictureFile());
    preview.SetPicture(picture);
    const int hole = cbHoleStyle->currentIndex();
    preview.SetHoleStyle(hole == 1 ? hsRectangle : hole == 2 ? hsEllipse : hsNone);
    const std::pair<void (TmcPvSheet::*)(long double), const char*> columns[] = {
        {&TmcPvSheet::SetHoleLeft, "HOLE_LEFT"},    {&TmcPvSheet::SetHoleTop, "HOLE_TOPX"},
        {&TmcPvSheet::SetHoleWidth, "HOLE_WIDT"},   {&TmcPvSheet::SetHoleHeight, "HOLE_HIGT"},
        {&TmcPvSheet::SetLeftMargin, "MAGN_LEFT"},  {&TmcPvSheet::SetRightMargin, "MAGN_RIGT"},
        {&TmcPvSheet::SetTopMargin, "MAGN_TOPX"},   {&TmcPvSheet::SetBottomMargin, "MAGN_BOTM"},
        {&TmcPvSheet::SetDistRows, "DIST_ROWS"},    {&TmcPvSheet::SetDistCols, "DIST_COLS"},
        {&TmcPvSheet::SetRoundWidth, "ROND_WIDT"},  {&TmcPvSheet::SetRoundHeight, "ROND_HIGT"},
        {&TmcPvSheet::SetSheetWidth, "SHET_WIDT"},  {&TmcPvSheet::SetSheetHeight, "SHET_HIGT"},
    };
    for (const auto& [set, column] : columns)
        (preview.*set)(Number(row, column));
    preview.SetSheetColor(sheetColor_);
}

QString TfmModifySheet::SheetLine() const
{
    // Empty when there is no product. Sizes come from the preview in millimetres, papers to one
    // decimal and labels to two, and the label count is rows times columns.
    if (key_.isNull())
        return {};
    const TmcPvSheet& sheet = *PreviewSheet;
    const auto length = [](long double mm, int decimals) { return FormatNumber(static_cast<double>(mm), decimals); };
    // One pass of arg(): a description holding "%1" stays as it is.
    return QStringLiteral("%1 (용지: %2 [%3 x %4 ㎜], 라벨: %5 x %6 ㎜,  라벨수: %7개)")
        .arg(edLabelDesc->text(), sheet.SheetCode(), length(sheet.SheetWidth(), 1), length(sheet.SheetHeight(), 1),
             length(sheet.LabelWidth(), 2), length(sheet.LabelHeight(), 2),
             QString::number(sheet.LabelRows() * sheet.LabelCols()));
}

// Every edit path ends here, so an enabled Save button is what marks unsaved edits.
void TfmModifySheet::RefreshLine()
{
    StatusBar->showMessage(SheetLine());
    btSave->setEnabled(true);
}

// Reshows every length from the preview's millimetres in the new unit with loading_ on, so the
// preview keeps its exact values; for example, 210 mm shows as 8.267717 inches.
void TfmModifySheet::UnitChanged()
{
    if (loading_)
        return;
    factor_ = cbUnit->currentIndex() == 1 ? 25.4 : 1.0;
    loading_ = true;
    for (const LengthField& field : lengths_)
        field.Edit->setValue(static_cast<double>((PreviewSheet->*field.Get)()) / factor_);
    loading_ = false;
}

void TfmModifySheet::PaperCodeChanged()
{
    // Ignored while loading or when there is no current paper row.
    if (loading_ || !qrTA100->Active() || qrTA100->RecNo() < 0)
        return;
    const bool user = Text(*qrTA100, "SHET_CODE") == kUserPaper;
    seSheetWidth->setEnabled(user);
    seSheetHeight->setEnabled(user);
    PreviewSheet->SetSheetCode(Text(*qrTA100, "SHET_CODE"));
    // A fixed paper size overwrites both fields and sets the preview from the table's millimetres
    // directly; user paper keeps the last size.
    if (!user) {
        loading_ = true;
        seSheetWidth->setValue(Number(*qrTA100, "SHET_WIDT") / factor_);
        seSheetHeight->setValue(Number(*qrTA100, "SHET_HIGT") / factor_);
        loading_ = false;
        PreviewSheet->SetSheetWidth(Number(*qrTA100, "SHET_WIDT"));
        PreviewSheet->SetSheetHeight(Number(*qrTA100, "SHET_HIGT"));
    }
    RefreshLine();
}

void TfmModifySheet::LabelColorClicked()
{
    const std::optional<TColor> color = ChoiceDialogs().ChooseColor(this, labelColor_);
    if (!color)
        return;
    labelColor_ = *color;
    PreviewSheet->SetLabelColor(labelColor_);
    // With the colours linked the paper follows the label, and SheetColorClicked does the reverse.
    if (cbColorEqual->isChecked()) {
        sheetColor_ = labelColor_;
        PreviewSheet->SetSheetColor(sheetColor_);
    }
    ShowColors();
    RefreshLine();
}

void TfmModifySheet::SheetColorClicked()
{
    const std::optional<TColor> color = ChoiceDialogs().ChooseColor(this, sheetColor_);
    if (!color)
        return;
    sheetColor_ = *color;
    PreviewSheet->SetSheetColor(sheetColor_);
    if (cbColorEqual->isChecked()) {
        labelColor_ = sheetColor_;
        PreviewSheet->SetLabelColor(labelColor_);
    }
    ShowColors();
    RefreshLine();
}

void TfmModifySheet::ChoosePicture()
{
    const FileDialogSpec spec{QStringLiteral("feImagePath"), QStringLiteral("그림파일 선택"),
                              QStringLiteral("Image File(*.bmp,*.emf,*.wmf)|*.bmp;*.emf;*.wmf|All Files(*.*)|*.*"),
                              QString()};
    const QString chosen = FileDialogs().OpenFileName(this, spec, QCoreApplication::applicationDirPath());
    if (chosen.isEmpty())
        return;
    // The chosen file goes through PictureInImageFolder, so the field only receives a name inside
    // the Image folder, or nothing if the copy fails.
    const QString stored = PictureInImageFolder(selection_.BaseFolder(), chosen);
    if (stored.isEmpty()) {
        ShowWarningBox(this, QStringLiteral("그림파일을 Image 폴더에 복사할 수 없습니다."));
        return;
    }
    feImagePath->setText(stored);
}

// Save is turned on only when the new name loads as a picture, so typing a partial path does not
// mark the product as edited.
void TfmModifySheet::PictureChanged()
{
    QImage picture;
    if (QFileInfo(PictureFile()).isFile())
        picture.load(PictureFile());
    PreviewSheet->SetPicture(picture);
    if (!picture.isNull())
        RefreshLine();
}

// Asks only when edits are pending and the dialog has been shown. A declined question, a
// successful save or the absence of edits all turn the Save button off; only a failed save leaves
// it on.
void TfmModifySheet::AskToSave()
{
    if (btSave->isEnabled() && shown_ &&
        AskYesNo(this, QStringLiteral("수정된 값이 저장되지 않았습니다. 저장하시겠습니까?")) && !Save())
        return;
    btSave->setEnabled(false);
}

// Writes every column of the current product from the preview, in millimetres, and from the other
// controls. Empty texts and an inactive paper table are written as null strings, the label type is
// stored 1-based and the external flag as 1 or 2.
bool TfmModifySheet::Save()
{
    const TmcPvSheet& sheet = *PreviewSheet;
    const bool pictureShape = cbLabelStyle->currentIndex() == 2;
    const QVariant noText(QMetaType::fromType<QString>());
    const QVariantMap values{
        {QStringLiteral(":P_LABL_DESC"), edLabelDesc->text().isEmpty() ? noText : edLabelDesc->text()},
        {QStringLiteral(":P_SHET_CODE"), qrTA100->Active() ? qrTA100->FieldValue(QStringLiteral("SHET_CODE")) : noText},
        {QStringLiteral(":P_SHET_COLR"), sheetColor_},
        {QStringLiteral(":P_SHET_WIDT"), static_cast<double>(sheet.SheetWidth())},
        {QStringLiteral(":P_SHET_HIGT"), static_cast<double>(sheet.SheetHeight())},
        {QStringLiteral(":P_LABL_TYPE"), cbLabelStyle->currentIndex() + 1},
        {QStringLiteral(":P_LABL_COLR"), labelColor_},
        {QStringLiteral(":P_LABL_ROWS"), sheet.LabelRows()},
        {QStringLiteral(":P_LABL_COLS"), sheet.LabelCols()},
        {QStringLiteral(":P_MAGN_LEFT"), static_cast<double>(sheet.LeftMargin())},
        {QStringLiteral(":P_MAGN_RIGT"), static_cast<double>(sheet.RightMargin())},
        {QStringLiteral(":P_MAGN_TOPX"), static_cast<double>(sheet.TopMargin())},
        {QStringLiteral(":P_MAGN_BOTM"), static_cast<double>(sheet.BottomMargin())},
        {QStringLiteral(":P_DIST_ROWS"), static_cast<double>(sheet.DistRows())},
        {QStringLiteral(":P_DIST_COLS"), static_cast<double>(sheet.DistCols())},
        {QStringLiteral(":P_ROND_WIDT"), static_cast<double>(sheet.RoundWidth())},
        {QStringLiteral(":P_ROND_HIGT"), static_cast<double>(sheet.RoundHeight())},
        {QStringLiteral(":P_IMAG_GUBN"), cbImageGubun->isChecked() ? 1 : 2},
        {QStringLiteral(":P_IMAG_PATH"), pictureShape ? QVariant(feImagePath->text()) : noText},
        {QStringLiteral(":P_LABL_WIDT"), static_cast<double>(sheet.LabelWidth())},
        {QStringLiteral(":P_LABL_HIGT"), static_cast<double>(sheet.LabelHeight())},
        {QStringLiteral(":P_LABL_NUMS"), sheet.LabelRows() * sheet.LabelCols()},
        {QStringLiteral(":P_HOLE_TYPE"), cbHoleStyle->currentIndex()},
        {QStringLiteral(":P_HOLE_LEFT"), static_cast<double>(sheet.HoleLeft())},
        {QStringLiteral(":P_HOLE_TOPX"), static_cast<double>(sheet.HoleTop())},
        {QStringLiteral(":P_HOLE_WIDT"), static_cast<double>(sheet.HoleWidth())},
        {QStringLiteral(":P_HOLE_HIGT"), static_cast<double>(sheet.HoleHeight())},
        {QStringLiteral(":P_LABL_NOXX"), key_},
    };
    // Each SET clause is the parameter name without its ":P_" prefix, so ":P_SHET_COLR" gives
    // "SHET_COLR = :P_SHET_COLR". The map's sorted key order fixes the clause order, and the key
    // parameter is left for the WHERE clause.
    QStringList assignments;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key() != QLatin1String(":P_LABL_NOXX"))
            assignments << it.key().mid(3) + QStringLiteral(" = ") + it.key();
    }
    QSqlQuery uqTA130(QSqlDatabase::database(qrTA100->ConnectionName(), false));
    // A layout without label cells would break every reader of the product.
    bool saved = !key_.isNull() && sheet.LabelWidth() > 0 && sheet.LabelHeight() > 0 &&
                 uqTA130.prepare(QStringLiteral("UPDATE TA130 SET %1 WHERE LABL_NOXX = :P_LABL_NOXX")
                                     .arg(assignments.join(QStringLiteral(", "))));
    if (saved) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            uqTA130.bindValue(it.key(), it.value());
        // Exactly one row must change; a product that no longer exists counts as a failure.
        saved = uqTA130.exec() && uqTA130.numRowsAffected() == 1;
    }
    if (!saved) {
        ShowWarningBox(this, QStringLiteral("수정된 내용을 저장중에 에러!!"));
        // Save stays on: closing asks again, and the edits are not lost unasked.
        btSave->setEnabled(true);
        return false;
    }
    // The products are reopened so the selection dialog shows the saved values, and the current
    // product is kept.
    RefreshProducts();
    StatusBar->showMessage(SheetLine());
    btSave->setEnabled(false);
    return true;
}

// refreshing_ stops the reopen from counting as a row change. The controls are held off meanwhile,
// and the previous key is located again. A failed reopen is only logged.
void TfmModifySheet::RefreshProducts()
{
    DataSet& products = *selection_.qrTA130;
    if (!products.Active())
        return;
    refreshing_ = true;
    const QVariant current = CurrentKey();
    products.DisableControls();
    products.Close();
    try {
        products.Open();
        if (!current.isNull())
            products.Locate({QStringLiteral("LABL_NOXX")}, {current});
    } catch (const platform::DataSetError& error) {
        qWarning("Sheet catalogue: %s", error.what());
    }
    products.EnableControls();
    refreshing_ = false;
}

// The pending edits belong to the previous key_, so the question comes before key_ moves on; then
// everything reloads from the new row and Save starts off.
void TfmModifySheet::RowChanged()
{
    AskToSave();
    key_ = CurrentKey();
    LoadControls();
    FillPreview();
    RefreshLine();
    btSave->setEnabled(false);
}

void TfmModifySheet::ModifyLevel(const CatalogueTableSpec& spec)
{
    AskToSave();
    // The spec's table picks its level; any table other than TA110 or TA120 is taken as TA130.
    DataSet* level = spec.Table == QLatin1String("TA110")   ? selection_.qrTA110
                     : spec.Table == QLatin1String("TA120") ? selection_.qrTA120
                                                            : selection_.qrTA130;
    DataSet* parentLevel = spec.Table == QLatin1String("TA120")   ? selection_.qrTA110
                           : spec.Table == QLatin1String("TA130") ? selection_.qrTA120
                                                                  : nullptr;
    const auto value = [](const DataSet* set, const QString& field) {
        return set && set->Active() && set->RecNo() >= 0 ? set->FieldValue(field) : QVariant();
    };
    // The top level has no parent and is given key 0; a lower level passes its parent's current
    // key, or null when the parent has no current record.
    const QVariant parentKey = parentLevel ? value(parentLevel, spec.ParentColumn) : QVariant(0);
    TfmModifyCatalogueTable editor(spec, qrTA100->ConnectionName(), parentKey, value(level, spec.NameColumn).toString(),
                                   this);
    editor.CloseIsCancel = GridEditorsCloseOnEsc;
    RunModal(editor);
    // If the level's data set is closed there is nothing to reload, and the product fields are
    // left as they were.
    if (!level->Active())
        return;
    refreshing_ = true;
    level->DisableControls();
    level->Close();
    try {
        level->Open();
        // The level is reopened and moved to the name the editor ended on, and RowChanged then
        // reloads the product even when its key did not change.
        level->Locate({spec.NameColumn}, {editor.CurrentName()});
    } catch (const platform::DataSetError& error) {
        qWarning("Sheet catalogue: %s", error.what());
    }
    level->EnableControls();
    refreshing_ = false;
    RowChanged();
}

// shown_ keeps AskToSave quiet until the dialog has been on screen.
void TfmModifySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    shown_ = true;
}

// Every way the dialog closes, the Close button and Esc included, goes through here and asks about
// unsaved edits first.
void TfmModifySheet::done(int result)
{
    AskToSave();
    QDialog::done(result);
}
