/*
 * Builds the grey tip strip: a bulb picture, a bold title label and a plain text label at fixed
 * places, and previous and next arrow buttons kept at the right edge. Each button press and timer
 * tick calls LoadTip, which asks the TipFile for the tip a step away from current_. The number it
 * returns is stored, so a wrap to the first entry or the missing-file notice decides where the
 * next step starts. SetShown starts or stops the timer, shows the current tip again and collapses
 * the strip to no height when hidden.
 */
#include "tip_strip.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// A small light bulb, the strip's picture.
QPixmap BulbPicture()
{
    QPixmap picture(31, 33);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xE0, 0x40));
    painter.drawEllipse(QRectF(6.5, 2.5, 18, 18));
    painter.setBrush(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(QRectF(11.5, 21.5, 8, 8));
    painter.drawLine(QPointF(11.5, 25.5), QPointF(19.5, 25.5));
    return picture;
}

QToolButton* FlatButton(Qt::ArrowType arrow, const char* name, const QString& hint, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->resize(23, 22);
    return button;
}

QLabel* TipLabel(const char* name, bool bold, QPoint place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The tip's text as it stands: no "&" turns into an accelerator.
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("굴림"));
    font.setPointSize(9);
    font.setBold(bold);
    label->setFont(font);
    label->move(place);
    return label;
}

}  // namespace

TipStrip::TipStrip(const QString& tipFile, const QString& homePage, int intervalSeconds, int current,
                   QWidget* parent)
    : QFrame(parent), file_(tipFile), homePage_(homePage), current_(current)
{
    setObjectName(QStringLiteral("pnTip"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(colours);
    setFixedHeight(kHeight);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(BulbPicture());
    image->setGeometry(4, 6, 31, 33);
    lbTip1 = TipLabel("lbTip1", true, {46, 9}, this);
    lbTip2 = TipLabel("lbTip2", false, {46, 26}, this);
    SpeedButton1 = FlatButton(Qt::LeftArrow, "SpeedButton1", QStringLiteral("이전 팁"), this);
    SpeedButton2 = FlatButton(Qt::RightArrow, "SpeedButton2", QStringLiteral("다음 팁"), this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { LoadTip(-1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { LoadTip(1); });

    TimerTip.setObjectName(QStringLiteral("TimerTip"));
    // The setting is in seconds and QTimer counts milliseconds, so 30 becomes 30000. The timer
    // runs only after SetShown(true).
    TimerTip.setInterval(intervalSeconds * 1000);
    connect(&TimerTip, &QTimer::timeout, this, [this] { LoadTip(1); });
}

void TipStrip::LoadTip(int step)
{
    const TipShown tip = file_.Load(current_, step, homePage_);
    // current_ takes the number actually shown, so after a wrap or a missing file the count goes
    // on from there.
    current_ = tip.Number;
    lbTip1->setText(tip.Title);
    lbTip2->setText(tip.Text);
    // The labels sit outside any layout, so each is resized to fit its new text.
    lbTip1->adjustSize();
    lbTip2->adjustSize();
}

void TipStrip::SetShown(bool shown)
{
    if (shown)
        TimerTip.start();
    else
        TimerTip.stop();
    LoadTip(0);
    // A height of 0 while hidden keeps the fixed height from reserving space.
    setFixedHeight(shown ? kHeight : 0);
    setVisible(shown);
}

void TipStrip::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Anchored to the right edge.
    SpeedButton2->move(width() - 4 - 23, (kHeight - 22) / 2);
    SpeedButton1->move(width() - 4 - 2 * 23, (kHeight - 22) / 2);
}
