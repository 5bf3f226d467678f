// Lays out HelpDeck's content beside the programs: the guide file in code
// page 949 with CR LF line ends, the tip and FAQ pages, and the pictures,
// drawn here and written as GIF files through ImageMagick's convert.
// Usage: make_helpdeck_content <source folder> <program folder> <convert>

#include "platform/cp949.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <vector>

namespace {

const QColor kDeepBlue(0x1d, 0x3f, 0x7f);
const QColor kBlue(0x2f, 0x6b, 0xc4);
// Every picture has this size, but the drawing code also uses 720 and 470 as literals, so these
// values must change together.
const QSize kPictureSize(720, 470);

using Section = std::map<QString, QString>;

// Sizes are set in pixels, so the pictures come out the same at any screen DPI.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Our own guide source: plain sections of key=value lines, UTF-8.
std::map<QString, Section> readGuideSource(const QString& text)
{
    // Lines are trimmed, so the CR of CR LF files drops off. Blank lines and lines starting with
    // ';' are skipped, and '[name]' starts a section. Key=value lines split at the first '=', and
    // a later duplicate key overwrites the earlier one. A line such as "=x" is ignored because
    // `equals` must be above 0.
    std::map<QString, Section> sections;
    QString current;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            current = line.mid(1, line.indexOf(u']') - 1);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            sections[current][line.left(equals)] = line.mid(equals + 1);
    }
    return sections;
}

// A drawing of QuillMark's main window with one menu picked out and the
// step's caption in a call-out.
QImage stepPicture(const QString& guide, int step, const QString& caption)
{
    // Layout from the top: title bar 0–26, menu bar 26–50, grey canvas 50–470, with the label
    // sheet on the left and the call-out on the right.
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(0xee, 0xee, 0xee));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 720, 26), kDeepBlue);
    p.setPen(Qt::white);
    p.setFont(font(13, true));
    p.drawText(QRect(10, 0, 700, 26), Qt::AlignVCenter, QStringLiteral("Kestrin Quill Mark 6 [새 디자인.dgn]"));

    // QuillMark's own menus; the one the step names ("파일 메뉴") is picked out.
    const QStringList menus{QStringLiteral("파일"), QStringLiteral("편집"), QStringLiteral("보기"),
                            QStringLiteral("삽입"), QStringLiteral("서식"), QStringLiteral("자료"),
                            QStringLiteral("이미지"), QStringLiteral("도움말")};
    p.fillRect(QRect(0, 26, 720, 24), QColor(0xf7, 0xf7, 0xf7));
    p.setFont(font(13));
    int left = 10;
    for (const QString& menu : menus) {
        const QRect box(left, 28, 56, 20);
        // A menu is picked out when the caption contains its name followed by " 메뉴", so several
        // can light up at once. Boxes step 60 pixels from x = 10, so the eighth starts at 430.
        if (caption.contains(menu + QStringLiteral(" 메뉴"))) {
            p.fillRect(box, QColor(0xc9, 0xd9, 0xf2));
            p.setPen(kBlue);
            p.drawRect(box);
        }
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, menu);
        left += 60;
    }

    // The design canvas: a label sheet of 2 x 5 labels with an address.
    p.fillRect(QRect(0, 50, 720, 420), QColor(0x9a, 0xa3, 0xad));
    p.fillRect(QRect(40, 70, 300, 380), Qt::white);
    // Ten dashed outlines of 134 x 64 at 142- and 72-pixel steps. The last row ends at 82 + 4·72 +
    // 64 = 434, inside the sheet's bottom edge at 450. Only the top-left label gets the sample
    // address.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect label(52 + column * 142, 82 + row * 72, 134, 64);
            p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1, Qt::DashLine));
            p.drawRoundedRect(label, 6, 6);
            if (row == 0 && column == 0) {
                p.setPen(Qt::black);
                p.setFont(font(11));
                p.drawText(label.adjusted(8, 6, -4, -4), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("04524\n서울 중구 세종대로 1\n홍길동 님"));
            }
        }
    }

    // The call-out with the step.
    const QRect callout(370, 90, 320, 250);
    QPainterPath shape;
    shape.addRoundedRect(callout, 12, 12);
    p.fillPath(shape, QColor(0xff, 0xf6, 0xc8));
    p.setPen(QPen(QColor(0xd9, 0xa4, 0x1a), 2));
    p.drawPath(shape);
    p.setBrush(kBlue);
    p.setPen(Qt::NoPen);
    // The step number sits in a 44-pixel disc at the call-out's top left, with the guide title
    // wrapped beside it.
    p.drawEllipse(QRect(callout.left() + 16, callout.top() + 16, 44, 44));
    p.setPen(Qt::white);
    p.setFont(font(22, true));
    p.drawText(QRect(callout.left() + 16, callout.top() + 16, 44, 44), Qt::AlignCenter, QString::number(step));
    p.setPen(kDeepBlue);
    p.setFont(font(15, true));
    p.drawText(QRect(callout.left() + 72, callout.top() + 16, 236, 44), Qt::AlignVCenter | Qt::TextWordWrap, guide);
    p.setPen(Qt::black);
    p.setFont(font(14));
    QString text = caption;
    // A backtick in the caption stands for a line break, since each guide value fits on one
    // key=value line.
    text.replace(u'`', u'\n');
    p.drawText(callout.adjusted(18, 76, -18, -14), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return image;
}

// A titled picture with numbered boxes of text.
QImage boardPicture(const QString& title, const std::vector<std::pair<QString, QString>>& boxes, int columns)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 720, 64), kDeepBlue);
    p.setPen(Qt::white);
    p.setFont(font(26, true));
    p.drawText(QRect(24, 0, 680, 64), Qt::AlignVCenter, title);
    // Rows round up. Four boxes in two columns give rows = 2, width (720 − 40 − 20) / 2 = 330 and
    // height (470 − 84 − 20 − 20) / 2 = 173. Six boxes in three columns give width 640 / 3 = 213
    // and the same height.
    const int rows = int((boxes.size() + columns - 1) / columns);
    const int width = (720 - 40 - (columns - 1) * 20) / columns;
    const int height = (470 - 84 - 20 - (rows - 1) * 20) / rows;
    for (int i = 0; i < int(boxes.size()); ++i) {
        // Boxes fill row by row: index 3 in two columns lands at x = 20 + 1·350 = 370 and y = 84 +
        // 1·193 = 277.
        const QRect box(20 + (i % columns) * (width + 20), 84 + (i / columns) * (height + 20), width, height);
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        p.fillPath(shape, QColor(0xf0, 0xf4, 0xfa));
        p.setPen(QPen(kBlue, 2));
        p.drawPath(shape);
        p.setPen(kDeepBlue);
        p.setFont(font(17, true));
        // The bold heading sits at the box top; the body text starts 40 pixels lower and wraps to
        // the box width.
        p.drawText(box.adjusted(14, 10, -14, 0), Qt::AlignLeft | Qt::AlignTop, boxes[i].first);
        p.setPen(Qt::black);
        p.setFont(font(14));
        p.drawText(box.adjusted(14, 40, -14, -10), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, boxes[i].second);
    }
    return image;
}

bool writeGif(const QImage& image, const QString& gifPath, const QString& convert, const QTemporaryDir& scratch)
{
    // The image is first saved as a PNG under the GIF's base name in the scratch folder. The
    // converter then turns it into the GIF. The PNG goes away with the temporary folder when main
    // ends.
    const QString png = scratch.filePath(QFileInfo(gifPath).completeBaseName() + QStringLiteral(".png"));
    if (!image.save(png))
        return false;
    // QProcess::execute returns the exit code, or a negative value when the program cannot start
    // or crashes, so any non-zero result counts as failure.
    if (QProcess::execute(convert, {png, gifPath}) != 0) {
        std::fprintf(stderr, "convert failed for %s\n", qPrintable(gifPath));
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Fails if the file cannot be opened or if fewer bytes than given are written; the file closes
    // when `file` leaves scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    // Created before anything else because QFont and QPainter text drawing need a GUI application.
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_helpdeck_content <source folder> <program folder> <convert>\n");
        // A wrong argument count exits with 2; every other failure below exits with 1.
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir program(QString::fromLocal8Bit(argv[2]));
    const QString convert = QString::fromLocal8Bit(argv[3]);
    QTemporaryDir scratch;
    // mkpath also creates Data, where the pages are copied later.
    if (!scratch.isValid() || !program.mkpath(QStringLiteral("Data/Images")))
        return 1;

    QFile guideSource(source.filePath(QStringLiteral("HelpQuillMarkSimul.ini")));
    if (!guideSource.open(QIODevice::ReadOnly))
        return 1;
    // guideText keeps the source as read, for parsing. `shipped` gets exactly one CR LF per line
    // whether the source used LF or CR LF: "a\r\nb" becomes "a\nb", then "a\r\nb".
    const QString guideText = QString::fromUtf8(guideSource.readAll());
    QString shipped = guideText;
    shipped.remove(u'\r');
    shipped.replace(u'\n', QStringLiteral("\r\n"));
    // The text is encoded in code page 949 before it is written.
    if (!writeFile(program.filePath(QStringLiteral("HelpQuillMarkSimul.ini")), platform::toCp949(shipped)))
        return 1;

    const QDir pages(source.filePath(QStringLiteral("pages")));
    for (const QString& page : pages.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
        const QString target = program.filePath(QStringLiteral("Data/") + page);
        // QFile::copy does not overwrite an existing file, so the old page is removed first.
        QFile::remove(target);
        if (!QFile::copy(pages.filePath(page), target))
            return 1;
    }

    // Ends with a slash so that file names taken from the guide can be appended directly.
    const QString images = program.filePath(QStringLiteral("Data/Images/"));
    const QStringList guideNames{QStringLiteral("엑셀파일로 만들기"),      QStringLiteral("새 자료로 만들기"),
                                 QStringLiteral("같은 라벨 여러장 만들기"), QStringLiteral("인쇄범위 설정2"),
                                 QStringLiteral("인쇄범위 설정1"),        QStringLiteral("프린터 여백조정하기")};
    const std::map<QString, Section> guide = readGuideSource(guideText);
    // Tag N is looked up under key "N" of section HOW_PROG to get that guide's section name.
    // There, Step_Cnt gives the step count, StepK the caption and StepK_Image the GIF name.
    // guideNames[N−1] is the title drawn for tag N, so the list order must match HOW_PROG's
    // numbering. std::map::at throws std::out_of_range if any of these keys is missing.
    for (int tag = 1; tag <= guideNames.size(); ++tag) {
        const Section& steps = guide.at(guide.at(QStringLiteral("HOW_PROG")).at(QString::number(tag)));
        // A non-numeric Step_Cnt converts to 0, and that guide then gets no pictures.
        const int count = steps.at(QStringLiteral("Step_Cnt")).toInt();
        for (int step = 1; step <= count; ++step) {
            const QString key = QStringLiteral("Step%1").arg(step);
            const QImage picture = stepPicture(guideNames[tag - 1], step, steps.at(key));
            if (!writeGif(picture, images + steps.at(key + QStringLiteral("_Image")), convert, scratch))
                return 1;
        }
    }

    // Three fixed pictures that do not come from the guide file, each laid out as a board of
    // boxes.
    const QImage intro = boardPicture(
        QStringLiteral("Quill Mark 6 이란?"),
        {{QStringLiteral("라벨 디자인"), QStringLiteral("글자, 도형, 표, 그림, 바코드를 라벨 위에 놓아 꾸밉니다.")},
         {QStringLiteral("라벨 용지"), QStringLiteral("용지 구분과 제품 코드로 용지를 고르면 칸이 그대로 잡힙니다.")},
         {QStringLiteral("주소록과 자료"), QStringLiteral("주소록, 자료 파일의 필드를 놓아 레코드마다 라벨을 채웁니다.")},
         {QStringLiteral("미리보기와 인쇄"), QStringLiteral("용지단위, 라벨단위, 데이터단위로 인쇄하고 여백을 맞춥니다.")}},
        2);
    const QImage fileMap = boardPicture(
        QStringLiteral("Quill Mark 6 파일 개념도"),
        {{QStringLiteral("디자인 (.dgn)"), QStringLiteral("라벨의 모양과 용지, 연결한 자료 파일의 이름을 담습니다.")},
         {QStringLiteral("서식 (.dgt)"), QStringLiteral("자주 쓰는 디자인을 틀로 저장해 새 디자인의 시작으로 씁니다.")},
         {QStringLiteral("주소록 / 자료 (.mdb)"), QStringLiteral("구성원과 그룹을 담는 자료 파일입니다. 디자인과 따로 저장됩니다.")},
         {QStringLiteral("용지 목록 (Kestrin.mdb)"), QStringLiteral("라벨 용지의 크기와 칸, 서식 목록이 들어 있습니다.")},
         {QStringLiteral("인쇄"), QStringLiteral("디자인 + 자료 = 레코드마다 채워진 라벨, 프린터나 PDF 파일로.")},
         {QStringLiteral("문서 폴더"), QStringLiteral("문서/Kestrin 아래 Address, Data, Design 폴더가 기본 위치입니다.")}},
        3);
    const QImage usage = boardPicture(
        QStringLiteral("도우미 사용설명"),
        {{QStringLiteral("왼쪽 메뉴"), QStringLiteral("묶음 제목을 누르면 열리고 닫힙니다. 항목을 누르면 오른쪽에 나옵니다.")},
         {QStringLiteral("◀  ▶"), QStringLiteral("따라하기 안내의 이전 단계, 다음 단계로 갑니다.")},
         {QStringLiteral("자동 / 수동"), QStringLiteral("자동은 정한 간격마다 다음 단계를 보여 주는 슬라이드쇼입니다.")},
         {QStringLiteral("간격 / 중지"), QStringLiteral("간격에서 슬라이드쇼 시간을 초 단위로 정하고, 중지로 멈춥니다.")}},
        2);
    // The || chain stops at the first failing write and leaves the later pictures unwritten.
    if (!writeGif(intro, images + QStringLiteral("MarkHelp01.gif"), convert, scratch) ||
        !writeGif(fileMap, images + QStringLiteral("qm6_file_map.gif"), convert, scratch) ||
        !writeGif(usage, images + QStringLiteral("help_6.gif"), convert, scratch))
        return 1;
    return 0;
}
