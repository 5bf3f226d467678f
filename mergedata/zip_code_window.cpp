/*
 * Builds the postal-code search dialog and wires its mode combo, keyword box and result grid to a
 * PostalCodeList model that runs the lookups. Open sets the mode and keyword and then either
 * searches or empties the list. Search fills the model and puts the grid on its first row, and
 * ZipCode and Address read the grid's current row back from the model. Ask opens with an empty
 * keyword, shows the dialog modally and packages the accepted row with the mode. An event filter
 * on the keyword box and the grid turns Enter into a search or an accept, which is why no button
 * is an auto-default.
 */
#include "zip_code_window.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// ZipCodeMode gets the postal-code caption; every other value gets the 동 caption.
QString keywordCaption(int mode)
{
    return mode == ZipCodeMode ? QStringLiteral("우편번호:") : QStringLiteral("읍/면/동:");
}

}  // namespace

TfmZipCode::TfmZipCode(const QString& connection, QWidget* parent)
    : QDialog(parent), cbGubun(new QComboBox), lbKeyword(new QLabel), edKeyword(new QLineEdit),
      SpeedButton1(new QToolButton), DBGrid1(new QTableView), rbCopyZipCode(new QRadioButton(QStringLiteral("우편번호"))),
      rbCopyAddress(new QRadioButton(QStringLiteral("주소"))), btCopy(new QPushButton(QStringLiteral("클립보드로 복사"))),
      btOK(new QPushButton(QStringLiteral("확인"))), btCancel(new QPushButton(QStringLiteral("취소"))),
      list_(connection)
{
    setObjectName(QStringLiteral("fmZipCode"));
    setWindowTitle(QStringLiteral("우편번호 검색"));

    cbGubun->setObjectName(QStringLiteral("cbGubun"));
    cbGubun->addItems({QStringLiteral("우편번호"), QStringLiteral("주소[동]")});
    // The combo's index is the mode value, so its item order must follow ZipSearchMode: item 0 is
    // the postal code and item 1 is the 동.
    cbGubun->setCurrentIndex(DongMode);
    connect(cbGubun, &QComboBox::currentIndexChanged, this, &TfmZipCode::ModeChosen);
    lbKeyword->setObjectName(QStringLiteral("lbKeyword"));
    lbKeyword->setText(keywordCaption(DongMode));
    lbKeyword->setBuddy(edKeyword);
    edKeyword->setObjectName(QStringLiteral("edKeyword"));
    edKeyword->installEventFilter(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("검색"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TfmZipCode::Search);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&list_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    // The row height is the font's line height plus 6 pixels.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
    // The columns are set once the list has them.
    connect(&list_, &QAbstractItemModel::modelReset, this, [this] {
        // The first column is as wide as a code in the "000-0000" form plus 12 pixels of padding.
        DBGrid1->setColumnWidth(0, DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("000-0000")) + 12);
        DBGrid1->setColumnWidth(1, 354);
    });

    rbCopyZipCode->setObjectName(QStringLiteral("rbCopyZipCode"));
    rbCopyZipCode->setChecked(true);
    rbCopyAddress->setObjectName(QStringLiteral("rbCopyAddress"));
    btCopy->setObjectName(QStringLiteral("btCopy"));
    connect(btCopy, &QPushButton::clicked, this, &TfmZipCode::CopyToClipboard);
    btOK->setObjectName(QStringLiteral("btOK"));
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter searches in the keyword box and chooses in the list, so no
    // button takes it.
    for (QPushButton* button : {btCopy, btOK, btCancel})
        button->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("검색구분:")));
    search->addWidget(cbGubun);
    search->addSpacing(8);
    search->addWidget(lbKeyword);
    search->addWidget(edKeyword, 1);
    search->addWidget(SpeedButton1);

    auto* copy = new QHBoxLayout;
    copy->addWidget(rbCopyZipCode);
    copy->addWidget(rbCopyAddress);
    copy->addWidget(btCopy);
    copy->addStretch();
    copy->addWidget(btOK);
    copy->addWidget(btCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(copy);
    resize(520, 420);
}

void TfmZipCode::OpenByZipCode(const QString& keyword)
{
    Open(ZipCodeMode, keyword);
}

void TfmZipCode::OpenByDong(const QString& keyword)
{
    Open(DongMode, keyword);
}

void TfmZipCode::Open(ZipSearchMode mode, const QString& keyword)
{
    // currentIndexChanged fires only when the index really changes, so the caption is also set
    // here for a mode that was already chosen.
    cbGubun->setCurrentIndex(mode);
    lbKeyword->setText(keywordCaption(mode));
    edKeyword->setText(keyword.trimmed());
    // This tests the box's text, not the argument, so a keyword of only spaces counts as empty and
    // closes the list.
    if (edKeyword->text().isEmpty())
        list_.Close();
    else
        Search();
}

void TfmZipCode::ModeChosen(int mode)
{
    lbKeyword->setText(keywordCaption(mode));
    edKeyword->setFocus();
}

void TfmZipCode::Search()
{
    // The keyword box and grid are disabled while the query runs, and they are enabled again after
    // it returns or throws a std::exception.
    edKeyword->setEnabled(false);
    DBGrid1->setEnabled(false);
    try {
        // Mode() maps any index other than ZipCodeMode to DongMode, so the cast always gives one
        // of the two modes.
        list_.Search(static_cast<ZipSearchMode>(Mode()), edKeyword->text());
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    edKeyword->setEnabled(true);
    DBGrid1->setEnabled(true);
    // After a search that finds rows, the first row is current. ZipCode and Address read that row
    // until the user moves.
    if (list_.rowCount() > 0)
        DBGrid1->setCurrentIndex(list_.index(0, 0));
}

int TfmZipCode::CurrentRow() const
{
    // -1 stands for no row: the list is closed or the search found nothing.
    if (!list_.IsOpen() || list_.rowCount() == 0)
        return -1;
    // A list that was just filled stands on its first row.
    const QModelIndex current = DBGrid1->currentIndex();
    return current.isValid() ? current.row() : 0;
}

int TfmZipCode::Mode() const
{
    // A combo with no item (index -1) or any index other than ZipCodeMode counts as DongMode.
    return cbGubun->currentIndex() == ZipCodeMode ? ZipCodeMode : DongMode;
}

QString TfmZipCode::ZipCode() const
{
    return list_.ZipCodeAt(CurrentRow());
}

QString TfmZipCode::Address() const
{
    return list_.AddressAt(CurrentRow(), static_cast<ZipSearchMode>(Mode()));
}

std::optional<ZipSearchResult> TfmZipCode::Ask(int mode)
{
    // An int mode other than ZipCodeMode opens in DongMode. The empty keyword closes the list, so
    // each use starts blank.
    Open(mode == ZipCodeMode ? ZipCodeMode : DongMode, {});
    if (RunModal(*this) != Accepted)
        return std::nullopt;
    // This is read after the dialog has closed. The grid's current row and the combo still hold
    // their state, so the result is the row that was current when OK, Enter or a double-click
    // accepted.
    return ZipSearchResult{ZipCode(), Address(), Mode()};
}

void TfmZipCode::CopyToClipboard()
{
    // What is copied depends on the radio buttons: the address in the current mode's form, or else
    // the postal code.
    QGuiApplication::clipboard()->setText(rbCopyAddress->isChecked() ? Address() : ZipCode());
}

void TfmZipCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred in its screen's available area on each show, after the base class has
    // shown it.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    edKeyword->setFocus();
}

bool TfmZipCode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Only Return and keypad Enter are taken. The filter is installed on edKeyword and DBGrid1
        // alone.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edKeyword) {
                // Enter in the keyword box searches and then moves focus to the grid, so a second
                // Enter accepts the first row. Returning true keeps the key from the dialog's own
                // Enter handling.
                Search();
                DBGrid1->setFocus();
                return true;
            }
            if (watched == DBGrid1) {
                accept();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
