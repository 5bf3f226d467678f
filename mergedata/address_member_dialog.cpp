/*
 * Builds the member dialog's four tabs from a name-to-edit table and keeps the sending tab in step
 * with the others. Each named edit's textChanged goes through FieldTyped, which copies the text
 * into the sending edit paired with it under the current sending type, unless SetFieldValues is
 * filling. SyncSending and ChooseSendingAutomatically copy whole groups, and AutoSyncPending makes
 * that happen once per member. OkClicked hands the dialog to StoreMember, then accepts or resets
 * for the next member.
 */
#include "address_member_dialog.h"

#include "sending_fields.h"

#include "platform/abort.h"
#include "platform/message_helpers.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two values SendingType returns and SetFieldValues recognises under the sending-type key; any
// other stored value leaves the radio buttons as they are.
const QString homeAddress = QStringLiteral("집");
const QString companyAddress = QStringLiteral("회사");
const QString memoField = QStringLiteral("메모");
const QString honorificField = QStringLiteral("존칭");
// Index of the sending tab: the fourth page added, after personal (0), company (1) and memo (2).
constexpr int sendingPage = 3;

// Each edit and button gets an object name equal to its member name; widgets are created without a
// parent and owned by the dialog once laid out.
QLineEdit* lineEdit(const char* objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

QToolButton* searchButton(const char* objectName)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setText(QStringLiteral("검색"));
    button->setToolTip(QStringLiteral("우편번호"));
    return button;
}

// A postal-code box beside its search button.
QWidget* withButton(QLineEdit* edit, QToolButton* button)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(button);
    layout->addStretch();
    edit->setMaximumWidth(90);
    return row;
}

}  // namespace

TfmAddMember::TfmAddMember(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget), Edit11(lineEdit("Edit11")), Edit12(lineEdit("Edit12")),
      Edit13(lineEdit("Edit13")), Edit14(lineEdit("Edit14")), Edit15(lineEdit("Edit15")), Edit16(lineEdit("Edit16")),
      Edit17(lineEdit("Edit17")), Edit18(lineEdit("Edit18")), Edit21(lineEdit("Edit21")), Edit22(lineEdit("Edit22")),
      Edit23(lineEdit("Edit23")), Edit24(lineEdit("Edit24")), Edit25(lineEdit("Edit25")), Edit26(lineEdit("Edit26")),
      Edit27(lineEdit("Edit27")), Edit31(lineEdit("Edit31")), Edit32(lineEdit("Edit32")), Memo31(new QPlainTextEdit),
      Edit41(lineEdit("Edit41")), Edit42(lineEdit("Edit42")), Edit43(lineEdit("Edit43")), Edit44(lineEdit("Edit44")),
      Edit45(lineEdit("Edit45")), Edit46(lineEdit("Edit46")), SpeedButton11(searchButton("SpeedButton11")),
      SpeedButton21(searchButton("SpeedButton21")), SpeedButton41(searchButton("SpeedButton41")),
      InterLink11(new TInterLink), InterLink12(new TInterLink),
      RadioButton41(new QRadioButton(QStringLiteral("집주소"))),
      RadioButton42(new QRadioButton(QStringLiteral("회사주소"))), ComboBox41(new QComboBox),
      Button1(new QPushButton(QStringLiteral("동기"))), btOK(new QPushButton(QStringLiteral("확인"))),
      btCancel(new QPushButton(QStringLiteral("취소"))), cbMultipleAdd(new QCheckBox(QStringLiteral("연속입력")))
{
    setObjectName(QStringLiteral("fmAddMember"));
    setWindowTitle(QStringLiteral("구성원 등록정보"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Every typed field's name paired with its edit; EditOf, FieldValues, SetFieldValues and
    // ClearFields all walk this list, so an edit missing here is neither saved nor loaded.
    fieldEdits_ = {
        {QStringLiteral("이름"), Edit11},       {QStringLiteral("집우편번호"), Edit12},
        {QStringLiteral("집주소"), Edit13},     {QStringLiteral("집전화번호"), Edit14},
        {QStringLiteral("집팩스"), Edit15},     {QStringLiteral("휴대폰"), Edit16},
        {QStringLiteral("홈페이지"), Edit17},   {QStringLiteral("전자우편"), Edit18},
        {QStringLiteral("회사명"), Edit21},     {QStringLiteral("부서"), Edit22},
        {QStringLiteral("직위"), Edit23},       {QStringLiteral("회사전화"), Edit24},
        {QStringLiteral("회사팩스"), Edit25},   {QStringLiteral("회사우편번호"), Edit26},
        {QStringLiteral("회사주소"), Edit27},   {QStringLiteral("생일"), Edit31},
        {QStringLiteral("결혼기념일"), Edit32}, {QStringLiteral("발송이름"), Edit41},
        {QStringLiteral("발송회사"), Edit42},   {QStringLiteral("발송부서"), Edit43},
        {QStringLiteral("발송직위"), Edit44},   {QStringLiteral("발송우편번호"), Edit45},
        {QStringLiteral("발송주소"), Edit46},
    };
    // The field name is copied into each lambda so FieldTyped knows which field changed; this also
    // fires for programmatic setText, which filling_ guards.
    for (const auto& [field, edit] : fieldEdits_)
        connect(edit, &QLineEdit::textChanged, this,
                [this, field = field](const QString& text) { FieldTyped(field, text); });

    Memo31->setObjectName(QStringLiteral("Memo31"));
    InterLink11->setObjectName(QStringLiteral("InterLink11"));
    InterLink12->setObjectName(QStringLiteral("InterLink12"));
    // The homepage and e-mail edits drive the two link widgets on the personal tab; the e-mail
    // link also shows its mailto: target as a tooltip.
    connect(Edit17, &QLineEdit::textChanged, InterLink11, &TInterLink::SetLinkAddress);
    connect(Edit18, &QLineEdit::textChanged, InterLink12, [this](const QString& text) {
        InterLink12->SetLinkAddress(text);
        InterLink12->setToolTip(QStringLiteral("mailto:") + text);
    });

    // The three postal-code boxes: their tab's search button, and F2 on a
    // menu of their own.
    for (const auto& [zipCode, address, button] :
         {std::tuple{Edit12, Edit13, SpeedButton11}, std::tuple{Edit26, Edit27, SpeedButton21},
          std::tuple{Edit45, Edit46, SpeedButton41}}) {
        // One search lambda serves both the button and the F2 action, each bound to its own
        // postal-code and address pair.
        const auto search = [this, zipCode = zipCode, address = address] { SearchZip(zipCode, address); };
        connect(button, &QToolButton::clicked, this, search);
        auto* item = new QAction(QStringLiteral("우편번호"), zipCode);
        item->setShortcut(Qt::Key_F2);
        // WidgetShortcut limits F2 to the focused postal-code box, and ActionsContextMenu makes
        // its right-click menu list just this action.
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, this, search);
        zipCode->addAction(item);
        zipCode->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    RadioButton41->setObjectName(QStringLiteral("RadioButton41"));
    // Home is the starting sending type.
    RadioButton41->setChecked(true);
    RadioButton42->setObjectName(QStringLiteral("RadioButton42"));
    // clicked is emitted only by a user click, so setChecked elsewhere does not run SyncSending by
    // itself.
    for (QRadioButton* button : {RadioButton41, RadioButton42})
        connect(button, &QRadioButton::clicked, this, &TfmAddMember::SyncSending);
    ComboBox41->setObjectName(QStringLiteral("ComboBox41"));
    ComboBox41->addItems({QStringLiteral("귀하"), QStringLiteral("귀우"), QStringLiteral("님 귀하"),
                          QStringLiteral("귀중"), QStringLiteral("님께")});
    // No honorific until the first show, which picks the first entry unless SetFieldValues chose
    // one before that.
    ComboBox41->setCurrentIndex(-1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("발송구분에 따라 발송정보의 값들을 업데이트 합니다."));
    connect(Button1, &QPushButton::clicked, this, &TfmAddMember::SyncSending);

    auto* links = new QWidget;
    auto* linkRow = new QHBoxLayout(links);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->addWidget(InterLink11);
    linkRow->addWidget(InterLink12);
    linkRow->addStretch();
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BuildPage({{QStringLiteral("이름:"), Edit11},
                                    {QStringLiteral("우편번호:"), withButton(Edit12, SpeedButton11)},
                                    {QStringLiteral("집주소:"), Edit13},
                                    {QStringLiteral("전화번호:"), Edit14},
                                    {QStringLiteral("팩스번호:"), Edit15},
                                    {QStringLiteral("휴대폰:"), Edit16},
                                    {QStringLiteral("홈페이지:"), Edit17},
                                    {QStringLiteral("전자우편:"), Edit18},
                                    {QString(), links}}),
                         QStringLiteral("개인정보"));
    PageControl1->addTab(BuildPage({{QStringLiteral("회사:"), Edit21},
                                    {QStringLiteral("부서:"), Edit22},
                                    {QStringLiteral("직위:"), Edit23},
                                    {QStringLiteral("전화번호:"), Edit24},
                                    {QStringLiteral("팩스번호:"), Edit25},
                                    {QStringLiteral("우편번호:"), withButton(Edit26, SpeedButton21)},
                                    {QStringLiteral("회사주소:"), Edit27}}),
                         QStringLiteral("회사정보"));
    PageControl1->addTab(BuildPage({{QStringLiteral("생년월일:"), Edit31},
                                    {QStringLiteral("결혼기념일:"), Edit32},
                                    {QStringLiteral("메 모:"), Memo31}}),
                         QStringLiteral("메모"));
    auto* sendingChoice = new QWidget;
    auto* sendingRow = new QHBoxLayout(sendingChoice);
    sendingRow->setContentsMargins(0, 0, 0, 0);
    sendingRow->addWidget(RadioButton41);
    sendingRow->addWidget(RadioButton42);
    sendingRow->addWidget(ComboBox41);
    sendingRow->addStretch();
    sendingRow->addWidget(Button1);
    PageControl1->addTab(BuildPage({{QStringLiteral("이름:"), Edit41},
                                    {QStringLiteral("회사:"), Edit42},
                                    {QStringLiteral("부서:"), Edit43},
                                    {QStringLiteral("직위:"), Edit44},
                                    {QStringLiteral("우편번호:"), withButton(Edit45, SpeedButton41)},
                                    {QStringLiteral("주소:"), Edit46},
                                    {QStringLiteral("발송구분:"), sendingChoice}}),
                         QStringLiteral("발송정보"));
    // The flag is cleared before choosing so the automatic choice runs once per member, not on
    // every return to the sending tab.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == sendingPage && AutoSyncPending) {
            AutoSyncPending = false;
            ChooseSendingAutomatically();
        }
    });

    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    cbMultipleAdd->setObjectName(QStringLiteral("cbMultipleAdd"));
    connect(btOK, &QPushButton::clicked, this, &TfmAddMember::OkClicked);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbMultipleAdd);
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    // Width is 460 and height whatever the layout asks for; the dialog then cannot be resized.
    resize(460, sizeHint().height());
    setFixedSize(size());
}

QWidget* TfmAddMember::BuildPage(const QList<std::pair<QString, QWidget*>>& rows)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const auto& [label, widget] : rows)
        form->addRow(label, widget);
    return page;
}

// A linear search over fieldEdits_; nullptr when no edit holds the name, which FieldTyped treats
// as nothing to copy.
QLineEdit* TfmAddMember::EditOf(const QString& field) const
{
    for (const auto& [name, edit] : fieldEdits_) {
        if (name == field)
            return edit;
    }
    return nullptr;
}

QString TfmAddMember::SendingType() const
{
    return RadioButton41->isChecked() ? homeAddress : companyAddress;
}

void TfmAddMember::FieldTyped(const QString& field, const QString& text)
{
    // While SetFieldValues loads a member, the stored sending fields must stay as stored rather
    // than be overwritten by the home or company fields.
    if (filling_)
        return;
    // SendingTarget picks the sending field this field feeds under the current type; the text is
    // written there as typed.
    if (QLineEdit* target = EditOf(SendingTarget(SendingType(), field)))
        target->setText(text);
}

void TfmAddMember::SyncSending()
{
    const QString type = SendingType();
    // Copies first, then the fields SendingBlanks names for the type are emptied.
    for (const SendingCopy& copy : SendingCopies(type))
        EditOf(copy.target)->setText(EditOf(copy.source)->text());
    for (const QString& blank : SendingBlanks(type))
        EditOf(blank)->clear();
}

void TfmAddMember::ChooseSendingAutomatically()
{
    // Home wins when both are typed; with neither filled, the current choice stays and is synced
    // anyway.
    if (!Edit12->text().isEmpty() || !Edit13->text().isEmpty())
        RadioButton41->setChecked(true);
    else if (!Edit26->text().isEmpty() || !Edit27->text().isEmpty())
        RadioButton42->setChecked(true);
    SyncSending();
}

void TfmAddMember::SearchZip(QLineEdit* zipCode, QLineEdit* address)
{
    // Without a search callback the boxes are left untouched.
    if (!SearchZipCode)
        return;
    // A last confirmed mode of 0 is asked for again; any other, including -1 before any search,
    // asks for mode 1.
    const std::optional<ZipSearchResult> found = SearchZipCode(this, ZipSearchMode == 0 ? 0 : 1);
    if (!found)
        return;
    // The returned mode is remembered for the next search, which may be in a different box pair.
    ZipSearchMode = found->Mode;
    zipCode->setText(found->ZipCode);
    address->setText(found->Address);
    // Focus moves to the address with the cursor at its end, unselected, so the rest of the
    // address can be typed on.
    address->setFocus();
    address->end(false);
}

MemberValues TfmAddMember::FieldValues() const
{
    MemberValues values;
    for (const auto& [field, edit] : fieldEdits_)
        values.insert(field, edit->text());
    values.insert(memoField, Memo31->toPlainText());
    values.insert(honorificField, ComboBox41->currentText());
    values.insert(kSendingType, SendingType());
    return values;
}

void TfmAddMember::SetFieldValues(const MemberValues& values)
{
    // filling_ covers only the line edits, since only they feed FieldTyped.
    filling_ = true;
    for (const auto& [field, edit] : fieldEdits_)
        edit->setText(values.value(field).toString());
    filling_ = false;
    Memo31->setPlainText(values.value(memoField).toString());
    // An honorific not in the list gives index -1, an empty choice.
    ComboBox41->setCurrentIndex(ComboBox41->findText(values.value(honorificField).toString()));
    const QString type = values.value(kSendingType).toString();
    if (type == homeAddress)
        RadioButton41->setChecked(true);
    else if (type == companyAddress)
        RadioButton42->setChecked(true);
}

void TfmAddMember::ClearFields()
{
    for (const auto& [field, edit] : fieldEdits_)
        edit->clear();
    Memo31->clear();
}

void TfmAddMember::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sets the default honorific, empties the link widgets and puts focus on
    // the name.
    if (activated_)
        return;
    activated_ = true;
    if (ComboBox41->currentIndex() < 0)
        ComboBox41->setCurrentIndex(0);
    InterLink11->clear();
    InterLink12->clear();
    Edit11->setFocus();
}

void TfmAddMember::OkClicked()
{
    // Chooses sending data before storing so a member entered without opening the sending tab
    // still has them.
    if (AutoSyncPending)
        ChooseSendingAutomatically();
    try {
        // Without StoreMember nothing is stored, yet OK still closes or resets.
        if (StoreMember)
            StoreMember(*this);
    } catch (const platform::Abort&) {
        // Refused after telling why; what was typed stays.
        return;
    } catch (const std::exception& error) {
        // Nothing typed is lost: the member stays in the dialog.
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        return;
    }
    // Without continuous input, accept ends the dialog, which frees itself as WA_DeleteOnClose is
    // set.
    if (!cbMultipleAdd->isChecked())
        return accept();
    // For the next member: emptied edits, automatic sending choice armed again, first tab and name
    // focused; honorific and sending type carry over.
    ClearFields();
    AutoSyncPending = true;
    PageControl1->setCurrentIndex(0);
    Edit11->setFocus();
}
