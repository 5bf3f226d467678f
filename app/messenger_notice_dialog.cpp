/*
 * Builds the fixed-size notice dialog: three labels stacked above the interval choice and an
 * OK/Cancel row, with a 12-pixel font set on the dialog so its children take it. OK accepts and
 * Cancel rejects, and the dialog reads none of its radio buttons itself. The caller presets one
 * before exec and reads which one is checked afterwards. The size is frozen only after every
 * widget is in the layout, and then the window is centred on the primary screen.
 */
#include "messenger_notice_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmDlg::TfrmDlg(const QString& providerPhone, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDlg"));
    setWindowTitle(QStringLiteral("Telquin Sendora 서비스 이용안내"));
    // Fixed, with only the system menu.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(12);
    setFont(font);

    // The notice's two line breaks leave an empty line between its halves.
    lblNotice = new QLabel(QStringLiteral("본 메뉴는 Kestrin과 Telquin의 제휴하에 제공되는 메시징 서비스로 문자 "
                                          "메시지, 팩스전송 등의\n\n유용한 기능을 이용하실 수 있으며, 이용시 요금이 "
                                          "부과되는 서비스 입니다."));
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblCenter = new QLabel(QStringLiteral("Telquin Sendora 고객센터 : %1").arg(providerPhone));
    lblCenter->setObjectName(QStringLiteral("lblCenter"));
    // Starts from the font the label took from the dialog, so the centre line differs only in
    // weight.
    QFont bold = lblCenter->font();
    bold.setBold(true);
    lblCenter->setFont(bold);
    lblProfit = new QLabel(QStringLiteral("상기된 서비스와 관련해 Kestrin은 수익과 무관합니다."));
    lblProfit->setObjectName(QStringLiteral("lblProfit"));

    auto* group = new QGroupBox(QStringLiteral("이용안내 표시주기"));
    group->setObjectName(QStringLiteral("grpInterval"));
    radDay = new QRadioButton(QStringLiteral("매일 보기"));
    radDay->setObjectName(QStringLiteral("radDay"));
    // Day starts checked. The layout below reparents all three buttons to the group box, and radio
    // buttons sharing a parent exclude one another, so exactly one stays checked.
    radDay->setChecked(true);
    radWeek = new QRadioButton(QStringLiteral("7일 간격으로 보기"));
    radWeek->setObjectName(QStringLiteral("radWeek"));
    radMonth = new QRadioButton(QStringLiteral("한달에 한번만 보기"));
    radMonth->setObjectName(QStringLiteral("radMonth"));
    auto* choices = new QHBoxLayout(group);
    for (QRadioButton* button : {radDay, radWeek, radMonth})
        choices->addWidget(button);

    btnOK = new QPushButton(QStringLiteral("확인"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter presses OK.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("취소"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 16, 16, 12);
    for (QWidget* widget : std::initializer_list<QWidget*>{lblNotice, lblCenter, lblProfit, group})
        layout->addWidget(widget);
    layout->addLayout(buttons);
    // Has to come after the last widget is added, since the size hint reflects the finished
    // layout; the fixed size keeps the user from resizing the dialog.
    setFixedSize(sizeHint());
    // Without a primary screen the dialog is left where the window system places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
