#include "about_dialog.h"

#include "shell/inter_link.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QLabel* pictureLabel(QWidget* parent, const char* name, const QRect& place, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setPixmap(picture);
    return label;
}

}  // namespace

TfmAbout::TfmAbout(const AboutContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(440, 300);
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(12);
    setFont(font);

    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(8, 8, 144, 204);
    pictureLabel(this, "Image1", QRect(10, 10, 140, 200), content.Picture(140, 200, content.PageCaption));

    lbVersion = new QLabel(QStringLiteral("Build: ") + content.Version, this);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setGeometry(8, 220, 144, 16);
    lbDBVersion = new QLabel(QStringLiteral(" - ") + content.DBVersion, this);
    lbDBVersion->setObjectName(QStringLiteral("lbDBVersion"));
    lbDBVersion->setGeometry(8, 238, 144, 16);
    QPalette grey = lbDBVersion->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    lbDBVersion->setPalette(grey);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(162, 8, 270, 246);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(page, content.PageCaption);
    PageControl1->setCurrentIndex(0);

    pictureLabel(page, "Image2", QRect(10, 10, 60, 60), content.Picture(60, 60, QString()));
    auto* tagline = new QLabel(QStringLiteral("라벨 디자인에서 인쇄까지\n한 번에 끝내는 라벨 디자이너"), page);
    tagline->setObjectName(QStringLiteral("lbTagline"));
    tagline->setGeometry(80, 14, 176, 52);
    tagline->setWordWrap(true);

    InterLink1 = new TInterLink(page);
    InterLink1->setObjectName(QStringLiteral("InterLink1"));
    InterLink1->SetLinkAddress(content.HomePageAddress);
    InterLink1->setToolTip(QStringLiteral("Home Page"));
    InterLink1->setGeometry(10, 92, 246, 18);
    InterLink2 = new TInterLink(page);
    InterLink2->setObjectName(QStringLiteral("InterLink2"));
    InterLink2->SetLinkAddress(content.MailAddress);
    InterLink2->setToolTip(QStringLiteral("E-Mail"));
    InterLink2->setGeometry(10, 116, 246, 18);

    auto* copyright = new QLabel(content.Copyright, page);
    copyright->setObjectName(QStringLiteral("lbCopyright"));
    copyright->setGeometry(10, 180, 246, 16);

    btnClose = new QPushButton(QStringLiteral("닫기"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(352, 264, 80, 26);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}
