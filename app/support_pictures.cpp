#include "support_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

const QColor kInk(0x33, 0x33, 0x33);
const QColor kTitleBar(0x2f, 0x5f, 0x9e);
const QColor kFace(0xf0, 0xf0, 0xf0);

QFont pictureFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// What one step's window holds, top to bottom.
enum class Part { Field, Button, Buttons, InfoBar, Progress, Option, Note, Screens };

struct Element {
    Part Kind;
    QString Text;
    QString Second = {};  // the second button's caption
};

struct StepScene {
    QString Title;
    std::vector<Element> Elements;
};

const StepScene& stepScene(int step)
{
    static const std::vector<StepScene> scenes{
        {QStringLiteral("HelpReach Pro - 고객 로그인"),
         {{Part::Field, QStringLiteral("이름")}, {Part::Field, QStringLiteral("전화번호")},
          {Part::Button, QStringLiteral("연결")}}},
        {QStringLiteral("보안 경고"),
         {{Part::Note, QStringLiteral("게시자: HelpReach")}, {Part::Note, QStringLiteral("이 프로그램을 실행하시겠습니까?")},
          {Part::Buttons, QStringLiteral("예"), QStringLiteral("아니요")}}},
        {QStringLiteral("웹 브라우저"),
         {{Part::InfoBar, QStringLiteral("ActiveX 컨트롤을 설치하려면 여기를 누르십시오.")},
          {Part::Option, QStringLiteral("ActiveX 컨트롤 설치...")}}},
        {QStringLiteral("인터넷 옵션 - 보안"),
         {{Part::Note, QStringLiteral("ActiveX 컨트롤 및 플러그 인")}, {Part::Option, QStringLiteral("확인")},
          {Part::Option, QStringLiteral("사용")}, {Part::Buttons, QStringLiteral("확인"), QStringLiteral("취소")}}},
        {QStringLiteral("보안 인증"),
         {{Part::Note, QStringLiteral("연결을 암호화하는 중입니다...")}, {Part::Progress, QString()}}},
        {QStringLiteral("HelpReach Pro - 환경설정"),
         {{Part::Option, QStringLiteral("화면 품질: 보통")}, {Part::Option, QStringLiteral("자동 연결")},
          {Part::Button, QStringLiteral("확인")}}},
        {QStringLiteral("에이전트 대기"),
         {{Part::Note, QStringLiteral("상담원의 연결을 기다리고 있습니다.")}, {Part::Progress, QString()}}},
        {QStringLiteral("제어 수락"),
         {{Part::Note, QStringLiteral("상담원이 화면 제어를 요청합니다.")},
          {Part::Buttons, QStringLiteral("수락"), QStringLiteral("거절")}}},
        {QStringLiteral("원격지원 중"), {{Part::Screens, QString()}, {Part::Button, QStringLiteral("연결 끊기")}}},
    };
    return scenes[step - 1];
}

void drawButton(QPainter& painter, const QRect& box, const QString& caption)
{
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(kFace);
    painter.drawRoundedRect(box, 2, 2);
    painter.setPen(kInk);
    painter.drawText(box, Qt::AlignCenter, caption);
}

// Draws one element in the row starting at `y`; returns the next row.
int drawElement(QPainter& painter, const Element& element, int width, int y)
{
    const int left = 12;
    const int inner = width - 2 * left;
    painter.setFont(pictureFont(11));
    switch (element.Kind) {
    case Part::Field:
        painter.setPen(kInk);
        painter.drawText(QRect(left, y, 60, 18), Qt::AlignVCenter, element.Text);
        painter.setPen(QColor(0x7a, 0x7a, 0x7a));
        painter.setBrush(Qt::white);
        painter.drawRect(left + 64, y, inner - 64, 18);
        return y + 26;
    case Part::Button:
        drawButton(painter, QRect(width - left - 70, y, 70, 22), element.Text);
        return y + 30;
    case Part::Buttons:
        drawButton(painter, QRect(width - left - 148, y, 70, 22), element.Text);
        drawButton(painter, QRect(width - left - 70, y, 70, 22), element.Second);
        return y + 30;
    case Part::InfoBar:
        painter.setPen(QColor(0xc8, 0xb0, 0x40));
        painter.setBrush(QColor(0xff, 0xf3, 0xb0));
        painter.drawRect(left - 8, y, inner + 16, 22);
        painter.setPen(kInk);
        painter.drawText(QRect(left, y, inner, 22), Qt::AlignVCenter, element.Text);
        return y + 30;
    case Part::Progress:
        painter.setPen(QColor(0x7a, 0x7a, 0x7a));
        painter.setBrush(Qt::white);
        painter.drawRect(left, y, inner, 14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3c, 0xa0, 0x50));
        painter.drawRect(left + 2, y + 2, inner * 3 / 5, 11);
        return y + 24;
    case Part::Option:
        painter.setPen(kInk);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(left, y + 4, 10, 10));
        painter.drawText(QRect(left + 16, y, inner - 16, 18), Qt::AlignVCenter, element.Text);
        return y + 22;
    case Part::Note:
        painter.setPen(kInk);
        painter.drawText(QRect(left, y, inner, 18), Qt::AlignVCenter, element.Text);
        return y + 22;
    case Part::Screens: {
        // The customer's screen and the agent's, joined by the connection.
        painter.setPen(kInk);
        const int screenWidth = 70;
        for (const int x : {left, width - left - screenWidth}) {
            painter.setBrush(QColor(0xdd, 0xea, 0xf7));
            painter.drawRect(x, y, screenWidth, 46);
            painter.drawLine(x + screenWidth / 2, y + 46, x + screenWidth / 2, y + 54);
            painter.drawLine(x + screenWidth / 2 - 14, y + 54, x + screenWidth / 2 + 14, y + 54);
        }
        painter.setPen(QPen(QColor(0x3c, 0xa0, 0x50), 2, Qt::DashLine));
        painter.drawLine(left + screenWidth + 6, y + 23, width - left - screenWidth - 6, y + 23);
        return y + 62;
    }
    }
    return y;
}

}  // namespace

QPixmap AboutPicture(int width, int height, const QString& title)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    sky.setColorAt(1, QColor(0x0b, 0x1f, 0x33));
    painter.fillRect(picture.rect(), sky);

    // A sheet of labels, two across, slightly turned.
    painter.save();
    painter.translate(width * 0.5, height * 0.42);
    painter.rotate(-8);
    const qreal sheetWidth = width * 0.52, sheetHeight = height * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-sheetWidth / 2, -sheetHeight / 2, sheetWidth, sheetHeight));
    painter.setPen(QPen(QColor(0x9f, 0xb6, 0xcd), 1));
    painter.setBrush(QColor(0xee, 0xf4, 0xfa));
    const qreal cellWidth = (sheetWidth - 12) / 2, cellHeight = (sheetHeight - 16) / 3;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            painter.drawRoundedRect(QRectF(-sheetWidth / 2 + 4 + column * (cellWidth + 4),
                                           -sheetHeight / 2 + 4 + row * (cellHeight + 4), cellWidth, cellHeight),
                                    3, 3);
    // The quill across the sheet.
    QPainterPath quill;
    quill.moveTo(-sheetWidth * 0.1, sheetHeight * 0.45);
    quill.quadTo(sheetWidth * 0.2, -sheetHeight * 0.1, sheetWidth * 0.55, -sheetHeight * 0.7);
    quill.quadTo(sheetWidth * 0.3, -sheetHeight * 0.05, -sheetHeight * 0.02, sheetHeight * 0.45);
    painter.setPen(QPen(QColor(0x8a, 0x6d, 0x1e), 1));
    painter.setBrush(QColor(0xf2, 0xc9, 0x4c));
    painter.drawPath(quill);
    painter.restore();

    painter.setPen(Qt::white);
    painter.setFont(pictureFont(qMax(10, height / 9), true));
    painter.drawText(QRect(0, height * 3 / 4, width, height / 4), Qt::AlignCenter, title);
    return picture;
}

QPixmap RemoteStepPicture(int step)
{
    if (step < 1 || step > 9)
        return {};
    const StepScene& scene = stepScene(step);
    const int width = 260, height = 170;
    QPixmap picture(width, height);
    picture.fill(QColor(0x6d, 0x8f, 0xb3));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The window with its title bar, then its contents row by row.
    const QRect frame(4, 4, width - 8, height - 8);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.fillRect(QRect(frame.left() + 1, frame.top() + 1, frame.width() - 1, 22), kTitleBar);
    painter.setPen(Qt::white);
    painter.setFont(pictureFont(12, true));
    painter.drawText(QRect(12, 5, width - 24, 22), Qt::AlignVCenter, scene.Title);
    int y = 38;
    for (const Element& element : scene.Elements)
        y = drawElement(painter, element, width, y);
    // The step's number in the corner, as the guide counts them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x6c, 0x2a));
    painter.drawEllipse(QRect(width - 34, height - 34, 24, 24));
    painter.setPen(Qt::white);
    painter.setFont(pictureFont(14, true));
    painter.drawText(QRect(width - 34, height - 34, 24, 24), Qt::AlignCenter, QString::number(step));
    return picture;
}
