/*
 * A dialog that shows one maze and prints it or saves it. Each field, radio, check box or seed
 * change calls UpdateMaze, which reads the controls through Choices, draws into the bitmap kept in
 * picture_ and shows it in the scroll box. Saving writes that bitmap, while printing reads the
 * choices again and draws a fresh page with DrawMazePage at the printer's resolution. The event
 * filter turns scroll box resizes into pixel field values, screens typed keys and stands in for
 * clicks on the colour swatch.
 */
#include "maze_maker_window.h"

#include "app/print_output.h"

#include "platform/atomic_file.h"
#include "platform/choice_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace {

QSpinBox* SpinEdit(QWidget* parent, const char* name, int minimum, int maximum, int step, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    return spin;
}

// Two fields with "X" between them under a caption.
QWidget* FieldPair(QWidget* parent, const QString& caption, QSpinBox* first, QSpinBox* second)
{
    auto* box = new QWidget(parent);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box), 0, 0, 1, 3);
    layout->addWidget(first, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("X"), box), 1, 1);
    layout->addWidget(second, 1, 2);
    return box;
}

QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& caption, QRadioButton*& first,
                      QRadioButton*& second, const QString& firstCaption, const QString& secondCaption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    first = new QRadioButton(firstCaption, group);
    second = new QRadioButton(secondCaption, group);
    first->setChecked(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

// The seed as the program keeps it: an unsigned 32-bit decimal number.
std::optional<std::uint32_t> ParseSeed(const QString& text)
{
    bool ok = false;
    const uint seed = text.toUInt(&ok);
    // toUInt fails on empty text and on values above 4294967295; Choices then falls back to seed
    // 19937.
    return ok ? std::optional<std::uint32_t>(seed) : std::nullopt;
}

}  // namespace

int DrawMazePage(QPainter& painter, QSize pageSize, const MazeChoices& choices, const MazeFooter& footer)
{
    const int pageWidth = pageSize.width();
    const int pageHeight = pageSize.height();
    // Margins are 5 % on each side: a 4000 x 3000 page leaves a maze area of 3600 x 2700 at (200,
    // 150). ButtonPrintClick computes the same area to check that the maze fits.
    const int mx = platform::mulDiv(pageWidth, 5, 100);
    const int my = platform::mulDiv(pageHeight, 5, 100);
    const int length = DrawMaze(painter, pageWidth - 2 * mx, pageHeight - 2 * my, choices.XCells, choices.YCells,
                                mx, my, choices.Seed, choices.Look);

    painter.save();
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    // Text at (x, bottom - its height) as GDI places a line by its top.
    const auto textAt = [&](const QFont& font, const QColor& colour, const QString& text, int x) {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetrics metrics(font, painter.device());
        // The baseline sits at pageHeight - height + ascent, so the line's full height ends
        // exactly at the bottom of the page.
        painter.drawText(x, pageHeight - metrics.height() + metrics.ascent(), text);
    };
    QFont maker(QStringLiteral("Arial"));
    maker.setPixelSize(std::max(1, platform::mulDiv(pageHeight, 25, 1000)));
    maker.setBold(true);
    maker.setItalic(true);
    textAt(maker, Qt::blue, footer.CompanyLine, mx);
    const int addressWidth = QFontMetrics(maker, painter.device()).horizontalAdvance(footer.WebAddress);
    // The address is right-aligned so it ends at the right margin, mirroring the left line at mx.
    textAt(maker, Qt::blue, footer.WebAddress, pageWidth - mx - addressWidth);
    QFont cells(QStringLiteral("Arial"));
    cells.setPixelSize(std::max(1, platform::mulDiv(pageHeight, 15, 1000)));
    const QString line = QStringLiteral("Cells = %1 by %2     Seed = %3")
                             .arg(choices.XCells)
                             .arg(choices.YCells)
                             .arg(choices.Seed);
    const int lineWidth = QFontMetrics(cells, painter.device()).horizontalAdvance(line);
    textAt(cells, Qt::black, line, (pageWidth - lineWidth) / 2);
    painter.restore();
    return length;
}

TFormMazeMaker::TFormMazeMaker(const QPrinter& printer, const MazeFooter& footer, QWidget* parent)
    : QDialog(parent), printer_(printer), footer_(footer)
{
    setObjectName(QStringLiteral("FormMazeMaker"));
    setWindowTitle(QStringLiteral("미로게임"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ImageMaze = new QLabel;
    ImageMaze->setObjectName(QStringLiteral("ImageMaze"));
    ImageMaze->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(ImageMaze);
    // The label keeps the picture's own size, so a picture larger than the box scrolls instead of
    // shrinking.
    ScrollBox1->setWidgetResizable(false);
    // Resizes of the scroll box reach eventFilter, which sets the pixel fields from the box size.
    ScrollBox1->installEventFilter(this);

    auto* panel = new QWidget(this);
    // Cells run 10..2000 each way and pixels 100..3000. The defaults, 50 x 30 cells in 500 x 300
    // pixels, give 10-pixel cells.
    SpinEditXCells = SpinEdit(panel, "SpinEditXCells", 10, 2000, 10, 50);
    SpinEditYCells = SpinEdit(panel, "SpinEditYCells", 10, 2000, 10, 30);
    SpinEditXPixels = SpinEdit(panel, "SpinEditXPixels", 100, 3000, 50, 500);
    SpinEditYPixels = SpinEdit(panel, "SpinEditYPixels", 100, 3000, 50, 300);
    RadioGroupPathStyle = RadioGroup(panel, "RadioGroupPathStyle", QStringLiteral("경로형태"), PathStyleLine,
                                     PathStyleBlocks, QStringLiteral("선"), QStringLiteral("블록"));
    RadioGroupPathColor = RadioGroup(panel, "RadioGroupPathColor", QStringLiteral("경로색"), PathColorRainbow,
                                     PathColorSingle, QStringLiteral("무지개"), QStringLiteral("같은색"));
    ShapeColor = new QFrame(panel);
    ShapeColor->setObjectName(QStringLiteral("ShapeColor"));
    ShapeColor->setFixedSize(24, 24);
    ShapeColor->setAutoFillBackground(true);
    ShapeColor->setPalette(QPalette(pathColor_));
    ShapeColor->installEventFilter(this);
    // The colour swatch, the seed label and the seed field start hidden, but the seed field still
    // holds the seed that Choices reads.
    ShapeColor->hide();
    LabelRandSeed = new QLabel(QStringLiteral("Seed:"), panel);
    LabelRandSeed->setObjectName(QStringLiteral("LabelRandSeed"));
    LabelRandSeed->hide();
    EditRandSeed = new QLineEdit(QStringLiteral("0000000000"), panel);
    EditRandSeed->setObjectName(QStringLiteral("EditRandSeed"));
    EditRandSeed->hide();
    LabelLength = new QLabel(QStringLiteral("경로길이 = XXXX"), panel);
    LabelLength->setObjectName(QStringLiteral("LabelLength"));
    CheckBoxShowPath = new QCheckBox(QStringLiteral("경로보이기"), panel);
    CheckBoxShowPath->setObjectName(QStringLiteral("CheckBoxShowPath"));
    CheckBoxShowPath->setChecked(true);
    ButtonNewMaze = new QPushButton(QStringLiteral("새 미로 만들기"), panel);
    ButtonNewMaze->setObjectName(QStringLiteral("ButtonNewMaze"));
    ButtonPrint = new QPushButton(QStringLiteral("인쇄"), panel);
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    ButtonSave = new QPushButton(QStringLiteral("파일로 저장..."), panel);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    // Push buttons in a dialog are auto-default, so Enter in a field could press one of them.
    // Turning that off keeps Enter from starting a new maze or a print.
    for (QPushButton* button : {ButtonNewMaze, ButtonPrint, ButtonSave})
        button->setAutoDefault(false);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(FieldPair(panel, QStringLiteral("판 크기:"), SpinEditXCells, SpinEditYCells));
    column->addWidget(FieldPair(panel, QStringLiteral("픽셀 수:"), SpinEditXPixels, SpinEditYPixels));
    column->addWidget(RadioGroupPathStyle);
    column->addWidget(RadioGroupPathColor);
    column->addWidget(ShapeColor);
    column->addWidget(LabelRandSeed);
    column->addWidget(EditRandSeed);
    column->addWidget(LabelLength);
    column->addWidget(CheckBoxShowPath);
    column->addStretch();
    column->addWidget(ButtonNewMaze);
    column->addWidget(ButtonPrint);
    column->addWidget(ButtonSave);
    panel->setFixedWidth(170);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(panel);

    // Only digits and Backspace reach the seed and the size fields.
    for (QWidget* field : std::initializer_list<QWidget*>{EditRandSeed, SpinEditXCells, SpinEditYCells,
                                                           SpinEditXPixels, SpinEditYPixels})
        field->installEventFilter(this);

    const auto redraw = [this] { UpdateMaze(); };
    for (QSpinBox* spin : {SpinEditXCells, SpinEditYCells, SpinEditXPixels, SpinEditYPixels})
        connect(spin, &QSpinBox::valueChanged, this, redraw);
    // Each two-button group connects only one of its buttons. A switch toggles both sides, so this
    // gives one redraw per change.
    for (QRadioButton* radio : {PathStyleBlocks, PathColorSingle})
        connect(radio, &QRadioButton::toggled, this, redraw);
    connect(CheckBoxShowPath, &QCheckBox::toggled, this, redraw);
    // A new seed, whether typed or set by ButtonNewMazeClick, redraws through this signal.
    connect(EditRandSeed, &QLineEdit::textChanged, this, redraw);
    connect(ButtonNewMaze, &QPushButton::clicked, this, &TFormMazeMaker::ButtonNewMazeClick);
    connect(ButtonPrint, &QPushButton::clicked, this, &TFormMazeMaker::ButtonPrintClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormMazeMaker::ButtonSaveClick);

    setMinimumSize(694, 504);
    resize(742, 504);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Draws the first maze; until then the seed field holds only a placeholder text.
    ButtonNewMazeClick();
}

MazeChoices TFormMazeMaker::Choices() const
{
    MazeChoices choices;
    choices.XCells = SpinEditXCells->value();
    choices.YCells = SpinEditYCells->value();
    choices.Seed = ParseSeed(EditRandSeed->text()).value_or(19937u);
    choices.Look.ShowPath = CheckBoxShowPath->isChecked();
    choices.Look.PathStyle = PathStyleBlocks->isChecked() ? MazePathStyle::Blocks : MazePathStyle::Line;
    choices.Look.SingleColor = PathColorSingle->isChecked();
    choices.Look.Color = pathColor_;
    return choices;
}

void TFormMazeMaker::UpdateMaze()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The struct's destructor restores the cursor on every way out of this method, exceptions
    // included.
    struct CursorRestorer {
        ~CursorRestorer() { QApplication::restoreOverrideCursor(); }
    } restorer;
    const MazeChoices choices = Choices();
    // More cells than the pixel fields hold take a larger picture, which the
    // scroll box shows in part.
    const QSize size = MazePictureSize(SpinEditXPixels->value(), SpinEditYPixels->value(), choices.XCells,
                                       choices.YCells);
    // One extra pixel each way holds the frame's right and bottom lines, which DrawMaze puts one
    // pixel past the cells.
    QImage bitmap(size.width() + 1, size.height() + 1, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    const int length = DrawMaze(painter, size.width(), size.height(), choices.XCells, choices.YCells, 0, 0,
                                choices.Seed, choices.Look);
    painter.end();
    // picture_ keeps this bitmap for ButtonSaveClick, so the saved file holds exactly what is on
    // screen.
    picture_ = bitmap;
    ImageMaze->setPixmap(QPixmap::fromImage(picture_));
    ImageMaze->resize(picture_.size());
    LabelLength->setText(QStringLiteral("길이 = ") + QString::number(length));
}

void TFormMazeMaker::ButtonNewMazeClick()
{
    // The low 32 bits of the current time in milliseconds become the seed.
    const auto seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    const QString text = QString::number(seed);
    // When the text would stay the same, the maze is redrawn directly, so each click still draws.
    if (EditRandSeed->text() != text)
        EditRandSeed->setText(text);
    else
        UpdateMaze();
}

void TFormMazeMaker::ButtonPrintClick()
{
    // The maze is read once, so the paper shows the maze on the screen.
    const MazeChoices choices = Choices();
    // The printer is the labels' too: only the job's own paper is turned.
    // A maze too fine for the paper is refused before the user is asked
    // where it goes.
    const auto prepare = [&](QPrinter& job) {
        job.setPageOrientation(QPageLayout::Landscape);
        job.setDocName(windowTitle());
        const QSize maze(job.width() - 2 * platform::mulDiv(job.width(), 5, 100),
                         job.height() - 2 * platform::mulDiv(job.height(), 5, 100));
        // The maze area must come back unchanged from MazePictureSize, meaning at least two pixels
        // per cell each way. Example: a 4000-pixel-wide page leaves 3600 pixels, too few for 2000
        // cells that need 4000.
        if (MazePictureSize(maze.width(), maze.height(), choices.XCells, choices.YCells) == maze)
            return true;
        ShowErrorBox(this, QStringLiteral("판 크기가 용지에 비해 너무 커서 미로를 인쇄할 수 없습니다.\n"
                                          "판 크기를 줄이거나 해상도가 높은 프린터를 고르십시오."));
        return false;
    };
    const std::unique_ptr<PrintOutput> output =
        PrintOutput::Choose(this, printer_, PdfNamedAfter(printer_, windowTitle()), prepare);
    if (output == nullptr)
        return;
    QPrinter& job = output->JobPrinter();
    {
        // The painter lives in its own block, so its page is ended before Finish is called.
        QPainter painter;
        if (!painter.begin(&job)) {
            ShowErrorBox(this, QStringLiteral("인쇄를 시작할 수 없습니다."));
            return;
        }
        // The length answered here is unused; the page is drawn from the choices read at the
        // start, not from the screen bitmap.
        DrawMazePage(painter, QSize(job.width(), job.height()), choices, footer_);
    }
    // Only a non-empty status from Finish leads to the confirmation box; an empty one returns
    // quietly.
    if (output->Finish(this).Status.isEmpty())
        return;
    ShowInfoBox(this, QStringLiteral("미로게임판이 인쇄되었습니다."));
}

void TFormMazeMaker::ButtonSaveClick()
{
    // The filter is given as description|pattern, with bmp as the default extension.
    const QString fileName = FileDialogs().SaveFileName(
        this, {QStringLiteral("SaveDialog1"), QStringLiteral("파일로 저장"), QStringLiteral("Bitmaps (*.bmp)|*.bmp"),
               QStringLiteral("bmp")},
        QString());
    if (fileName.isEmpty())
        return;
    // Whole or not at all: a file already there stays as it was when the
    // save fails, and the box says why.
    const QString failure = platform::WriteWholeImage(fileName, picture_, "BMP");
    if (!failure.isEmpty())
        ShowErrorBox(this, failure);
}

void TFormMazeMaker::ShapeColorClick()
{
    // The colour goes out as a TColor and comes back the same way. A cancelled dialog leaves both
    // the colour and the maze as they were.
    const std::optional<TColor> chosen = ChoiceDialogs().ChooseColor(this, platform::fromQColor(pathColor_));
    if (!chosen)
        return;
    pathColor_ = platform::toQColor(*chosen);
    ShapeColor->setPalette(QPalette(pathColor_));
    UpdateMaze();
}

bool TFormMazeMaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1 && event->type() == QEvent::Resize) {
        // Both fields first, then one drawing: a large maze takes a while.
        const QSize before(SpinEditXPixels->value(), SpinEditYPixels->value());
        {
            const QSignalBlocker quietX(SpinEditXPixels), quietY(SpinEditYPixels);
            const QSize size = ScrollBox1->size();
            // The fields take the box size less one, rounded down to a multiple of 50: a 573 x 421
            // box gives 550 x 400. The spin ranges then hold them within 100..3000.
            SpinEditXPixels->setValue((size.width() - 1) / 50 * 50);
            SpinEditYPixels->setValue((size.height() - 1) / 50 * 50);
        }
        // Only a real change redraws, so resizes within the same 50-pixel step cost no drawing.
        if (QSize(SpinEditXPixels->value(), SpinEditYPixels->value()) != before)
            UpdateMaze();
    } else if (watched == ShapeColor && event->type() == QEvent::MouseButtonRelease) {
        ShapeColorClick();
        // Returning true consumes the release, so the swatch acts like a button.
        return true;
    } else if (event->type() == QEvent::KeyPress && watched != ScrollBox1 && watched != ShapeColor) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys with empty or non-printable text, such as arrows, Backspace, Enter and Tab, pass
        // through. Any printable text other than a single digit is swallowed, including
        // multi-character text.
        const bool typed = !text.isEmpty() && text.at(0).isPrint();
        const bool digit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
        if (typed && !digit)
            return true;
    }
    // Everything not swallowed, the scroll box resize included, continues to the dialog's normal
    // handling.
    return QDialog::eventFilter(watched, event);
}
