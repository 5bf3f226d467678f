// Draws the wizard's tip pictures into the installation's "Image" folder: one
// picture per work type, a sheet of labels in the work type's colour under
// its name, so that every TIPX_IMGX of the catalogue has its file.
//
// Usage: make_wizard_pictures <Image folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

struct TipPicture {
    const char* File;
    const char* Title;
    QRgb Color;
    int Across;
    int Down;
};

// The work types of the catalogue's wizard tables, by their code.
const TipPicture kTipPictures[] = {
    {"wizard_tip_1.png", "주소 라벨", 0xff3a6ea5, 2, 7},
    {"wizard_tip_2.png", "회원 카드", 0xff2e8b57, 2, 5},
    {"wizard_tip_3.png", "가격표", 0xffc0504d, 4, 10},
    {"wizard_tip_4.png", "명찰", 0xff8064a2, 2, 4},
    {"wizard_tip_5.png", "자산 관리표", 0xffd08a1c, 3, 8},
};

QImage Draw(const TipPicture& tip)
{
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 300);
    background.setColorAt(0, QColor(tip.Color).lighter(185));
    background.setColorAt(1, Qt::white);
    painter.fillRect(image.rect(), background);

    // A sheet of labels, tilted a little, in the upper part.
    painter.save();
    painter.translate(150, 110);
    painter.rotate(-6);
    const QRectF sheet(-60, -85, 120, 170);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    const qreal margin = 8;
    const qreal width = (sheet.width() - 2 * margin) / tip.Across;
    const qreal height = (sheet.height() - 2 * margin) / tip.Down;
    painter.setPen(QPen(QColor(tip.Color).darker(120), 1));
    painter.setBrush(QColor(tip.Color).lighter(160));
    for (int down = 0; down < tip.Down; ++down) {
        for (int across = 0; across < tip.Across; ++across)
            painter.drawRoundedRect(QRectF(sheet.left() + margin + across * width + 1,
                                           sheet.top() + margin + down * height + 1, width - 2, height - 2),
                                    2, 2);
    }
    painter.restore();

    QFont title = painter.font();
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(tip.Color).darker(150));
    painter.drawText(QRectF(0, 200, 300, 30), Qt::AlignCenter, QString::fromUtf8(tip.Title));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_wizard_pictures <Image folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot make " << folder.path() << '\n';
        return 1;
    }
    for (const TipPicture& tip : kTipPictures) {
        const QString file = folder.filePath(QString::fromLatin1(tip.File));
        if (!Draw(tip).save(file)) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
