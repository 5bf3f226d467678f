// Writes the design wizard's sample designs into the installation's
// "Template" folder through the program's own design-file writer, and draws
// each sample's picture from the design it holds, so that every sample opens
// with the current reader and looks like what it holds.
//
// Usage: make_wizard_samples <Template folder>

#include "designer/design_document.h"
#include "designer/object_factory.h"

#include "drawing/mc_custom_label.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// A sheet of the catalogue (TA130), with the names the design keeps.
struct SampleSheet {
    // Type and Code go to SetSheet as catalogue type and product code, and Code also becomes the
    // sheet record's LabelName. Sizes are in millimetres, and Round sets both corner radii.
    const char* Type;
    const char* Code;
    const char* Description;
    int Across, Down;
    double Left, Right, Top, Bottom, GapAcross, GapDown, Round;
};

// The margins and gaps add up to the described cell: (210 − 4.65 − 4.65 − 2.5) / 2 = 99.1 mm
// across and (297 − 15.15 − 15.15) / 7 = 38.1 mm down.
const SampleSheet kAddress14{"주소 라벨", "KS-14", "A4 14칸 (99.1 x 38.1 mm)", 2, 7, 4.65, 4.65, 15.15, 15.15, 2.5, 0, 2};
const SampleSheet kAddress21{"주소 라벨", "KS-21", "A4 21칸 (63.5 x 38.1 mm)", 3, 7, 7.21, 7.21, 15.15, 15.15, 2.54, 0, 2};
const SampleSheet kCard10{"명함", "KS-BC10", "A4 명함 10칸 (90 x 50 mm)", 2, 5, 15, 15, 23.5, 23.5, 0, 0, 0};
// Likewise (210 − 10 − 3·2) / 4 = 48.5 mm across and (297 − 43) / 10 = 25.4 mm down.
const SampleSheet kSmall40{"주소 라벨", "KS-40", "A4 40칸 (48.5 x 25.4 mm)", 4, 10, 5, 5, 21.5, 21.5, 2, 0, 1.5};

// One object of a sample: a text (with its size in points) or, with no
// text, a frame. Places in millimetres on the label.
struct SampleObject {
    // A null Text makes the object a frame; Points and Bold are then not used.
    const char* Text;
    int Points;
    bool Bold;
    double Left, Top, Width, Height;
};

struct Sample {
    int WorkType;
    // File is the base name of both outputs, the .dgn design and its .png picture.
    const char* File;
    const SampleSheet* Sheet;
    std::vector<SampleObject> Objects;
};

const std::vector<Sample>& Samples()
{
    // Built once on first call. The list order is the order in which the files are written.
    static const std::vector<Sample> samples{
        {1, "address_plain", &kAddress14,
         {{"12345", 9, false, 4, 3, 20, 5},
          {"서울특별시 중구 세종대로 100", 10, false, 4, 10, 90, 6},
          {"홍길동 귀하", 14, true, 40, 22, 55, 8}}},
        {1, "address_small", &kAddress21,
         {{"서울시 중구 세종대로 100", 8, false, 3, 4, 58, 5},
          {"홍길동 님", 12, true, 3, 14, 58, 7},
          {"12345", 8, false, 3, 28, 20, 5}}},
        {2, "member_card", &kCard10,
         {{nullptr, 0, false, 2, 2, 86, 46},
          {"회원증", 16, true, 6, 5, 40, 9},
          {"회원번호 0001", 9, false, 6, 22, 60, 5},
          {"홍길동", 14, true, 6, 32, 60, 8}}},
        {2, "member_simple", &kCard10,
         {{"MEMBERSHIP", 12, true, 6, 6, 60, 7},
          {"홍길동", 16, true, 6, 22, 60, 9},
          {"No. 0001", 9, false, 6, 38, 40, 5}}},
        {4, "name_badge", &kCard10,
         {{"2026 연례 회의", 10, false, 5, 4, 80, 6},
          {"홍길동", 22, true, 15, 16, 60, 12},
          {"기획팀", 11, false, 15, 35, 60, 7}}},
        {4, "name_badge_framed", &kCard10,
         {{nullptr, 0, false, 3, 3, 84, 44},
          {"홍길동", 20, true, 10, 12, 70, 11},
          {"주식회사 케스트린", 10, false, 10, 30, 70, 6}}},
        {5, "asset_tag", &kSmall40,
         {{"자산 관리표", 8, true, 2, 2, 44, 5},
          {"관리번호 A-0001", 8, false, 2, 9, 44, 5},
          {"총무팀", 7, false, 2, 17, 44, 5}}},
        {5, "asset_tag_framed", &kSmall40,
         {{nullptr, 0, false, 1, 1, 46.5, 23.4},
          {"A-0001", 12, true, 4, 5, 40, 7},
          {"비품", 8, false, 4, 15, 40, 5}}},
        {3, "price_tag", &kSmall40,
         {{"유기농 사과", 9, false, 2, 2, 44, 6},
          {"3,500원", 16, true, 2, 10, 44, 10}}},
        {3, "price_tag_sale", &kAddress21,
         {{"특가", 12, true, 3, 3, 20, 7},
          {"유기농 사과 1kg", 10, false, 3, 13, 58, 6},
          {"9,900원", 18, true, 3, 22, 58, 11}}},
    };
    return samples;
}

// Every sample uses an A4 sheet of 210 x 297 with rectangular labels.
TmcSheetInfo SheetInfoOf(const SampleSheet& sheet)
{
    TmcSheetInfo info;
    info.LabelName = QString::fromUtf8(sheet.Code);
    info.LabelDescription = QString::fromUtf8(sheet.Description);
    info.LabelStyle = stRectangle;
    info.LabelGubun = QStringLiteral("Labels");
    info.SheetCode = QStringLiteral("A4");
    info.SheetWidth = 210;
    info.SheetHeight = 297;
    info.RoundWidth = info.RoundHeight = sheet.Round;
    info.LabelRows = sheet.Across;
    info.LabelCols = sheet.Down;
    info.LeftMargin = sheet.Left;
    info.RightMargin = sheet.Right;
    info.TopMargin = sheet.Top;
    info.BottomMargin = sheet.Bottom;
    info.DistRows = sheet.GapAcross;
    info.DistCols = sheet.GapDown;
    return info;
}

void AddObjects(TmcDesign& design, const Sample& sample)
{
    for (const SampleObject& item : sample.Objects) {
        // A label object is made when there is text, and a rectangle otherwise.
        auto object = design.Factory().CreateObject(item.Text != nullptr ? otLabel : otRect);
        // The text breaks its lines by the width, so the place comes first.
        object->SetObjectBounds(item.Left, item.Top, item.Width, item.Height);
        if (item.Text != nullptr) {
            // A dynamic_cast to a reference throws std::bad_cast if the label object is not a
            // TMCCustomLabel; main catches this as a std::exception.
            auto& label = dynamic_cast<TMCCustomLabel&>(*object);
            label.SetCaption(QString::fromUtf8(item.Text));
            label.SetFontSize(item.Points);
            label.SetFontStyle(item.Bold ? TFont::fsBold : 0);
        }
        // Add gives the object the next instance id and shows it.
        design.Add(std::move(object));
    }
}

// The label with the design's objects on it, on a light background, at
// most 200 x 92 pixels: whole and unstretched in the wizard's list, whose
// items are 100 pixels high.
QImage Picture(const TmcDesign& design)
{
    // The scale fits the label into 180 x 72 pixels, and a 10-pixel margin on every side gives at
    // most 200 x 92. For KS-14 (99.1 x 38.1 mm): min(1.816, 1.890) = 1.816, so 180 x 69.2 pixels
    // and an image of 200 x 90.
    const LabelShape label = LabelShapeOf(design.SheetInfo, design.Landscape != 0);
    const double scale =
        std::min(180.0 / static_cast<double>(label.Width), 72.0 / static_cast<double>(label.Height));
    const QSizeF size(static_cast<double>(label.Width) * scale, static_cast<double>(label.Height) * scale);
    QImage image(static_cast<int>(std::ceil(size.width())) + 20, static_cast<int>(std::ceil(size.height())) + 20,
                 QImage::Format_RGB32);
    image.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(10, 10);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.setBrush(Qt::white);
    // The catalogue radius in millimetres becomes pixels and is halved for drawRoundedRect.
    const double round = static_cast<double>(label.RoundWidth) * scale / 2;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), round, round);
    // Clipping keeps objects that reach past the label from painting over the grey border.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    // Objects draw in the order they were added, so later ones lie on top.
    for (int i = 0; i < design.ObjectCount(); ++i)
        design.Object(i).DrawTo(painter, scale);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: make_wizard_samples <Template folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        errors << "cannot make " << folder.path() << '\n';
        return 1;
    }
    // Catches what the design code or the cast in AddObjects throws, and turns it into exit code 1
    // with a message.
    try {
        for (const Sample& sample : Samples()) {
            TmcDesign design;
            // The sheet is set in portrait (0), and SetSheet resets the print start row and
            // column.
            design.SetSheet(SheetInfoOf(*sample.Sheet), 0, QStringLiteral("Kestrin"),
                            QString::fromUtf8(sample.Sheet->Type), QString::fromUtf8(sample.Sheet->Code));
            AddObjects(design, sample);
            const QString name = QString::fromLatin1(sample.File);
            // The design is written before its picture. A failure stops the run and leaves the
            // files already written in place.
            if (!design.SaveDesignFile(folder.filePath(name + QStringLiteral(".dgn"))) ||
                !Picture(design).save(folder.filePath(name + QStringLiteral(".png")))) {
                errors << "cannot write " << name << '\n';
                return 1;
            }
        }
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
    return 0;
}
