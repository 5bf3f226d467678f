#include "find_code_dialog.h"

#include "catalogue_grid.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include "platform/dataset_model.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableView>
#include <QVBoxLayout>

using platform::DataSet;
using platform::DataSetModel;

namespace {

// Every product with its label count, the column both product lists show.
const QString kProductRows = QStringLiteral("SELECT *, LABL_ROWS * LABL_COLS AS C_LABL_NUMS FROM TA130");

bool CatalogueOpen(const QString& connection)
{
    return QSqlDatabase::database(connection, false).isOpen();
}

DataSet* NewQuery(const QString& connection, const QString& statement, QObject* parent)
{
    auto* query = new DataSet(parent);
    query->SetConnection(connection);
    query->SetQuery(statement);
    return query;
}

// The product list of both dialogs: code, description and label count.
QTableView* NewProductGrid(const QString& objectName, DataSet& products, QWidget* parent)
{
    QTableView* grid = NewCatalogueGrid(objectName, parent);
    auto* model = new DataSetModel(products,
                                   {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")},
                                    {QStringLiteral("LABL_DESC"), QStringLiteral("제품설명")},
                                    {QStringLiteral("C_LABL_NUMS"), QStringLiteral("라벨수")}},
                                   grid);
    model->BindView(*grid);
    grid->setColumnWidth(0, 130);
    grid->setColumnWidth(1, 250);
    grid->setMinimumSize(460, 260);
    return grid;
}

QPushButton* NewButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

bool IsEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TfmFindCodeResult::TfmFindCodeResult(const QString& connection, QWidget* parent)
    : QDialog(parent), qrFind(new DataSet(this)), connection_(connection)
{
    setObjectName(QStringLiteral("fmFindCodeResult"));
    setWindowTitle(QStringLiteral("제품코드 검색결과"));
    qrFind->SetConnection(connection);

    dgResult = NewProductGrid(QStringLiteral("dgResult"), *qrFind, this);
    connect(dgResult, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    QPushButton* ok = NewButton(QStringLiteral("btnOK"), QStringLiteral("확인"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = NewButton(QStringLiteral("btnCancel"), QStringLiteral("취소"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(dgResult);
    root->addLayout(buttons);
}

int TfmFindCodeResult::Search(const QString& text)
{
    qrFind->Close();
    if (!CatalogueOpen(connection_))
        return 0;
    // The typed text is only ever the bound value of the LIKE pattern; "%"
    // and "_" in it still act as the pattern's wildcards.
    qrFind->SetQuery(kProductRows + QStringLiteral(" WHERE LABL_NAME LIKE ? ORDER BY LABL_NAME"),
                     {u'%' + text + u'%'});
    qrFind->Open();
    return qrFind->RecordCount();
}

TfmFindCode::TfmFindCode(const QString& connection, QWidget* parent)
    : QDialog(parent),
      qrTA130(NewQuery(connection, kProductRows + QStringLiteral(" ORDER BY LABL_NAME"), this)),
      tbTA120(NewQuery(connection, QStringLiteral("SELECT * FROM TA120"), this)),
      connection_(connection)
{
    setObjectName(QStringLiteral("fmFindCode"));
    setWindowTitle(QStringLiteral("제품코드 검색"));

    edCode = new QLineEdit(this);
    edCode->setObjectName(QStringLiteral("edCode"));
    edCode->installEventFilter(this);
    auto* caption = new QLabel(QStringLiteral("제품코드:"), this);
    caption->setBuddy(edCode);
    QPushButton* search = NewButton(QStringLiteral("btSearch"), QStringLiteral("검색"), this);
    search->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, &TfmFindCode::Search);
    auto* hint = new QLabel(QStringLiteral("제품코드의 일부분만 입력하셔도 됩니다."), this);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    hint->setPalette(palette);

    dgFindCode = NewProductGrid(QStringLiteral("dgFindCode"), *qrTA130, this);
    dgFindCode->installEventFilter(this);
    connect(dgFindCode, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    QPushButton* ok = NewButton(QStringLiteral("btnOK"), QStringLiteral("확인"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = NewButton(QStringLiteral("btnCancel"), QStringLiteral("취소"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(caption);
    searchRow->addWidget(edCode, 1);
    searchRow->addWidget(search);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* root = new QVBoxLayout(this);
    root->addLayout(searchRow);
    root->addWidget(hint);
    root->addWidget(dgFindCode);
    root->addLayout(buttons);

    if (CatalogueOpen(connection)) {
        qrTA130->Open();
        tbTA120->Open();
    }
}

bool TfmFindCode::LocateProduct(const QVariant& productKey)
{
    return qrTA130->Active() && !productKey.isNull() && qrTA130->Locate({QStringLiteral("LABL_NOXX")}, {productKey});
}

bool TfmFindCode::HasProduct() const
{
    return qrTA130->Active() && qrTA130->RecNo() >= 0;
}

QVariant TfmFindCode::ProductKey() const
{
    return HasProduct() ? qrTA130->FieldValue(QStringLiteral("LABL_NOXX")) : QVariant();
}

QVariant TfmFindCode::TypeKey() const
{
    return HasProduct() ? qrTA130->FieldValue(QStringLiteral("TYPE_NOXX")) : QVariant();
}

QVariant TfmFindCode::MakerOfType(const QVariant& typeKey)
{
    if (!tbTA120->Active() || typeKey.isNull() || !tbTA120->Locate({QStringLiteral("TYPE_NOXX")}, {typeKey}))
        return {};
    return tbTA120->FieldValue(QStringLiteral("COMP_NOXX"));
}

void TfmFindCode::Search()
{
    TfmFindCodeResult result(connection_, this);
    const int found = result.Search(edCode->text());
    if (found == 0) {
        ShowWarningBox(this, QStringLiteral("존재하지 않는 제품코드입니다.  다시 입력하세요."));
        edCode->selectAll();
        return;
    }
    if (found > 1 && RunModal(result) != QDialog::Accepted) {
        edCode->selectAll();
        return;
    }
    LocateProduct(result.qrFind->FieldValue(QStringLiteral("LABL_NOXX")));
    dgFindCode->setFocus();
}

bool TfmFindCode::eventFilter(QObject* watched, QEvent* event)
{
    // Enter searches in the code box and confirms in the list; neither
    // reaches the dialog's buttons.
    if (watched == edCode && IsEnter(event)) {
        Search();
        return true;
    }
    if (watched == dgFindCode && IsEnter(event)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
