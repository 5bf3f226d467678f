// Draws QuillSuite's pictures and makes its two click sounds at build time:
// everything the launcher shows or plays is made here, by this program.
// Usage: make_launcher_art <output folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

const QColor kDeepBlue(0x1d, 0x3f, 0x7f);
const QColor kBlue(0x2f, 0x6b, 0xc4);
const QColor kPaper(0xf3, 0xf6, 0xfb);

// Sizes are set in pixels, not points, so text has the same height on these fixed-size images on
// any screen.
QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The path's suffix picks the file format, and a failed write is also reported on stderr with the
// path.
bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage header()
{
    QImage image = canvas(412, 53, kDeepBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 412, 0);
    shade.setColorAt(0, kDeepBlue);
    shade.setColorAt(1, kBlue);
    p.fillRect(image.rect(), shade);
    // A quill: a slanted feather over a short line of ink.
    QPainterPath feather;
    // Two cubic curves join (14,44) and (46,6) and bow to opposite sides, so the closed path is a
    // leaf shape leaning up to the right.
    feather.moveTo(14, 44);
    feather.cubicTo(22, 22, 34, 10, 46, 6);
    feather.cubicTo(40, 20, 30, 34, 14, 44);
    p.fillPath(feather, QColor(255, 255, 255, 230));
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawLine(10, 47, 40, 47);
    p.setPen(Qt::white);
    p.setFont(font(20, true));
    p.drawText(QRect(58, 4, 340, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrin Quill Suite 6"));
    p.setFont(font(12, false));
    p.drawText(QRect(60, 30, 340, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("라벨 디자인 프로그램을 골라 시작하세요"));
    return image;
}

QImage background()
{
    QImage image = canvas(412, 205, kPaper);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 205);
    shade.setColorAt(0, QColor(0xff, 0xff, 0xff));
    shade.setColorAt(1, QColor(0xdc, 0xe6, 0xf5));
    p.fillRect(image.rect(), shade);
    p.setPen(QColor(0xb7, 0xc8, 0xe4));
    // The divider at x 210 falls between the description cards, which end at x 187 in the
    // launcher, and the buttons, which start at x 237.
    p.drawLine(210, 20, 210, 185);
    return image;
}

// A description card: a title and a few lines under it.
QImage description(const QString& title, const QStringList& lines)
{
    QImage image = canvas(166, 147, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xb7, 0xc8, 0xe4), 1));
    // Shrinking the rectangle by one pixel keeps the one-pixel outline inside the image; a
    // drawRect of the full 166 by 147 would lose its right and bottom edges.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(1, 1, 164, 28), kBlue);
    p.setPen(Qt::white);
    p.setFont(font(13, true));
    p.drawText(QRect(8, 1, 154, 28), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(font(12, false));
    // Lines start at y 38 and step 21 pixels, so four lines sit at 38, 59, 80 and 101 and the last
    // ends at 119. A sixth line would pass the card's 147-pixel bottom.
    int top = 38;
    for (const QString& line : lines) {
        p.drawText(QRect(10, top, 150, 18), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += 21;
    }
    return image;
}

enum class ButtonLook { Normal, Over, Pressed };

QImage button(const QString& caption, ButtonLook look)
{
    QImage image = canvas(146, 23, QColor(0xdc, 0xe6, 0xf5));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Normal shades from kBlue down to kDeepBlue, Over starts from a lighter blue, and Pressed
    // turns the gradient upside down.
    const QColor top = look == ButtonLook::Pressed ? kDeepBlue : look == ButtonLook::Over ? QColor(0x4f, 0x8c, 0xe0) : kBlue;
    const QColor bottom = look == ButtonLook::Pressed ? kBlue : kDeepBlue;
    QLinearGradient shade(0, 0, 0, 23);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    QPainterPath shape;
    // The half-pixel offsets put the one-pixel outline on pixel centres, so the antialiased edge
    // stays one pixel wide.
    shape.addRoundedRect(QRectF(0.5, 0.5, 145, 22), 5, 5);
    p.fillPath(shape, shade);
    p.setPen(look == ButtonLook::Over ? QPen(QColor(0xff, 0xd2, 0x4a), 1.5) : QPen(kDeepBlue, 1));
    p.drawPath(shape);
    p.setPen(Qt::white);
    p.setFont(font(12, true));
    const int shift = look == ButtonLook::Pressed ? 1 : 0;
    p.drawText(QRect(shift, shift, 146, 23), Qt::AlignCenter, caption);
    return image;
}

QImage homePageSmall()
{
    QImage image = canvas(126, 17, QColor(0xf0, 0xf4, 0xfa));
    QPainter p(&image);
    QFont f = font(11, false);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("www.kestrin.example"));
    return image;
}

// A short mono 16-bit click: a decaying tone with a touch of noise.
bool writeClick(const QString& path, double frequency, double seconds, double noise)
{
    const int rate = 22050;
    // At 22050 samples a second, 0.04 seconds gives 882 samples (1764 bytes), and 0.05 seconds
    // gives 1102 samples after truncation.
    const int count = int(rate * seconds);
    QByteArray samples;
    // A fixed seed makes the noise, and so both files, come out the same on every build.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // By the end of the sound the envelope has fallen to e to the minus 9, about 0.0001 of its
        // start, whatever the length.
        const double envelope = std::exp(-t * 9.0 / seconds);
        const double value = envelope * (0.55 * std::sin(2 * M_PI * frequency * t) + noise * jitter(random));
        // The peak is at most 0.55 plus the noise weight, so the click's peak is 0.8 times 12000,
        // which gives 9600 and stays well inside qint16's range.
        const qint16 sample = qint16(std::lround(value * 12000));
        char bytes[2];
        qToLittleEndian(sample, bytes);
        samples.append(bytes, 2);
    }
    QByteArray wave;
    const auto put32 = [&wave](quint32 v) { char b[4]; qToLittleEndian(v, b); wave.append(b, 4); };
    const auto put16 = [&wave](quint16 v) { char b[2]; qToLittleEndian(v, b); wave.append(b, 2); };
    wave.append("RIFF");
    // The RIFF size counts everything after its own field. The 4 bytes of "WAVE", 24 bytes of
    // format chunk and 8 bytes of data header make 36, so 882 samples give 1800.
    put32(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // The byte rate is the sample rate times 2 bytes per mono sample, and the block align that
    // follows is those same 2 bytes.
    put32(rate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(quint32(samples.size()));
    wave.append(samples);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
}

}  // namespace

int main(int argc, char** argv)
{
    // A GUI application object must exist before QPainter can render text with fonts.
    QGuiApplication application(argc, argv);
    // Exit code 2 marks wrong usage; exit code 1 marks a failed folder or file.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_launcher_art <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("sounds")))
        return 1;
    // These picture names match the resource names the launcher loads from ":/pictures/".
    const auto picture = [&out](const QString& name) { return out.filePath(QStringLiteral("pictures/%1.png").arg(name)); };

    // The && chain stops at the first failed save, so later files are not written and the program
    // exits with 1.
    bool ok = save(header(), picture(QStringLiteral("header"))) &&
              save(background(), picture(QStringLiteral("background"))) &&
              save(homePageSmall(), picture(QStringLiteral("homepage_small")));
    ok = ok && save(description(QStringLiteral("Quill Suite 6"),
                                {QStringLiteral("라벨을 만드는 두 가지"), QStringLiteral("프로그램이 있습니다."),
                                 QStringLiteral("오른쪽 단추에 마우스를"), QStringLiteral("올리면 설명이 나옵니다.")}),
                    picture(QStringLiteral("desc_general")));
    ok = ok && save(description(QStringLiteral("Quill Mark 6"),
                                {QStringLiteral("라벨 한 장을 디자인해"), QStringLiteral("용지 전체에 인쇄합니다."),
                                 QStringLiteral("주소록과 자료를 연결해"), QStringLiteral("한 번에 출력합니다.")}),
                    picture(QStringLiteral("desc_quillmark")));
    ok = ok && save(description(QStringLiteral("Quill Notes"),
                                {QStringLiteral("용지의 라벨마다"), QStringLiteral("서로 다른 내용을"),
                                 QStringLiteral("넣어 디자인합니다."), QStringLiteral("명함, 스티커에 좋아요.")}),
                    picture(QStringLiteral("desc_quillnotes")));
    ok = ok && save(description(QStringLiteral("홈페이지"),
                                {QStringLiteral("새 소식과 라벨 용지,"), QStringLiteral("사용 팁을 웹 브라우저로"),
                                 QStringLiteral("확인합니다.")}),
                    picture(QStringLiteral("desc_homepage")));
    const struct {
        const char* name;
        QString caption;
    } buttons[] = {{"quillmark", QStringLiteral("Quill Mark 6 시작")},
                   {"quillnotes", QStringLiteral("Quill Notes 시작")},
                   {"homepage", QStringLiteral("홈페이지 방문")}};
    for (const auto& b : buttons) {
        const QString name = QString::fromLatin1(b.name);
        ok = ok && save(button(b.caption, ButtonLook::Normal), picture(name + QStringLiteral("_normal"))) &&
             save(button(b.caption, ButtonLook::Over), picture(name + QStringLiteral("_over"))) &&
             save(button(b.caption, ButtonLook::Pressed), picture(name + QStringLiteral("_pressed")));
    }
    // The click sound is higher, shorter and noisier than the hover sound.
    ok = ok && writeClick(out.filePath(QStringLiteral("sounds/snd_mouseclick.wav")), 1800, 0.04, 0.25) &&
         writeClick(out.filePath(QStringLiteral("sounds/snd_mouseover.wav")), 1100, 0.05, 0.05);
    return ok ? 0 : 1;
}
