/*
 * Builds the preferences page as widgets only: a wrapped intro line, then a group holding the
 * interval spin box between its label and unit, a legend of the values and a note that the news
 * needs internet access. The spin box is handed back through the reference parameter so the caller
 * can set and read it. The page is made without a parent and belongs to whatever it is added to.
 */
#include "general_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

QWidget* NewGeneralPage(QSpinBox*& noticeInterval)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* intro = new QLabel(QStringLiteral("프로그램 시작시 공지사항 창의 출력 주기를 지정합니다. "), page);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* news = new QGroupBox(QStringLiteral("공지사항 (Kestrin News)"), page);
    auto* rows = new QVBoxLayout(news);
    auto* intervalRow = new QHBoxLayout;
    // Assigned through the reference first, so the caller holds the spin box as soon as this
    // returns.
    noticeInterval = new QSpinBox(news);
    noticeInterval->setObjectName(QStringLiteral("seNoticeInterval"));
    // The range matches the legend below it: -1 off, 0 at every start, 1 to 30 days. Typed values
    // outside are held to these bounds.
    noticeInterval->setRange(-1, 30);
    // Wide enough for two characters and the arrows.
    noticeInterval->setFixedWidth(noticeInterval->fontMetrics().horizontalAdvance(QStringLiteral("-0")) + 36);
    intervalRow->addWidget(new QLabel(QStringLiteral("공지사항 주기:"), news));
    intervalRow->addWidget(noticeInterval);
    intervalRow->addWidget(new QLabel(QStringLiteral("일(Days)"), news));
    intervalRow->addStretch();
    rows->addLayout(intervalRow);
    rows->addWidget(new QLabel(QStringLiteral("(-1: 보여주지 않음, 0: 매 시작시, 1~30: 해당일자 경과시마다.)"), news));
    auto* online = new QLabel(QStringLiteral("공지사항을 보기 위해서는 시스템이 인터넷에 접속가능한 상태여야 합니다."), news);
    online->setObjectName(QStringLiteral("lbOnlineNote"));
    online->setWordWrap(true);
    online->setStyleSheet(QStringLiteral("color: navy"));
    rows->addWidget(online);
    column->addWidget(news);
    column->addStretch();
    return page;
}
