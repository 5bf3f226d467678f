#include "splash_window.h"

#include "system_info.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

TfmSplash::TfmSplash(const QString& caption, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), title_(title)
{
    setObjectName(QStringLiteral("fmSplash"));
    setWindowTitle(caption);
    setFixedSize(480, 343);
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(12);
    setFont(font);

    lbVersion = new QLabel(this);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setGeometry(336, 323, 134, 12);
    lbVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbVersion->setText(QStringLiteral("Build: ") + GetFileVersionString(QCoreApplication::applicationFilePath()));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 316, 239, 11);
    QFont small(QStringLiteral("굴림"));
    small.setPixelSize(11);
    Label1->setFont(small);
    Label1->setText(kCopyrightLine);

    for (QLabel* label : {lbVersion, Label1}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfmSplash::ShowNow()
{
    show();
    raise();
    repaint();
    QCoreApplication::processEvents();
}

void TfmSplash::paintEvent(QPaintEvent*)
{
    // The picture: a quiet gradient with the program's name.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    gradient.setColorAt(1, QColor(0x0b, 0x1f, 0x33));
    painter.fillRect(rect(), gradient);
    QFont font(QStringLiteral("돋움"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 110, width(), 60), Qt::AlignCenter, title_);
    if (Framed) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
