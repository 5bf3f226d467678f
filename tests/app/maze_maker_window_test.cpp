// The maze game window: its controls, redrawing on every change, the fields
// that take digits only, the resize rule, saving a bitmap and printing the
// same maze on paper; and the main window's command that opens it.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "maze_probes.h"
#include "tests/support/dialog_children.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "app/maze/maze_maker_window.h"
#include "platform/rounding.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const MazeFooter kFooter{QStringLiteral("Kestrin Co., Ltd."), QStringLiteral("https://www.kestrin.example/")};

// A window on a PDF printer, on a seed of the test's choice.
struct MazeWindow {
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<TFormMazeMaker> form;
    explicit MazeWindow(const char* seed = "19937")
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        form = std::make_unique<TFormMazeMaker>(printer, kFooter);
        form->EditRandSeed->setText(QString::fromLatin1(seed));
    }
};

TEST(MazeMakerWindow, StartsWithTheControlsDefaults)
{
    MazeWindow window;
    TFormMazeMaker& form = *window.form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("미로게임"));
    EXPECT_EQ(form.width(), 742);
    EXPECT_EQ(form.minimumSize(), QSize(694, 504));
    const struct {
        const char* name;
        int minimum, maximum, step, value;
    } spins[] = {
        {"SpinEditXCells", 10, 2000, 10, 50},
        {"SpinEditYCells", 10, 2000, 10, 30},
        {"SpinEditXPixels", 100, 3000, 50, 500},
        {"SpinEditYPixels", 100, 3000, 50, 300},
    };
    for (const auto& s : spins) {
        const auto& spin = child<QSpinBox>(form, s.name);
        EXPECT_EQ(QList<int>({spin.minimum(), spin.maximum(), spin.singleStep(), spin.value()}),
                  QList<int>({s.minimum, s.maximum, s.step, s.value}))
            << s.name;
    }
    EXPECT_TRUE(form.PathStyleLine->isChecked());
    EXPECT_TRUE(form.PathColorRainbow->isChecked());
    EXPECT_EQ(child<QGroupBox>(form, "RadioGroupPathStyle").title(), QStringLiteral("경로형태"));
    EXPECT_EQ(child<QGroupBox>(form, "RadioGroupPathColor").title(), QStringLiteral("경로색"));
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBoxShowPath").isChecked());
    EXPECT_TRUE(form.EditRandSeed->isHidden());
    EXPECT_TRUE(form.ShapeColor->isHidden());
    EXPECT_EQ(form.PathColor(), QColor(Qt::red));
    EXPECT_EQ(child<QPushButton>(form, "ButtonNewMaze").text(), QStringLiteral("새 미로 만들기"));

    // A new maze takes its seed from the clock and draws it at once.
    window.form->ButtonNewMazeClick();
    bool ok = false;
    const uint seed = form.EditRandSeed->text().toUInt(&ok);
    EXPECT_TRUE(ok) << form.EditRandSeed->text().toStdString();
    EXPECT_EQ(form.LabelLength->text(),
              QStringLiteral("길이 = ") + QString::number(GenerateMaze(50, 30, seed).Length()));
}

TEST(MazeMakerWindow, RedrawsOnEveryChange)
{
    MazeWindow window;
    TFormMazeMaker& form = *window.form;
    EXPECT_EQ(form.LabelLength->text(), QStringLiteral("길이 = 515"));
    EXPECT_EQ(form.Picture().size(), QSize(501, 301));
    ExpectWallsOf(form.Picture(), GenerateMaze(50, 30, 19937), 10, 10, 0, 0);

    const struct {
        const char* step;
        std::function<void()> change;
        QString length;
        QSize picture;
    } steps[] = {
        {"cells", [&] { form.SpinEditXCells->setValue(20); form.SpinEditYCells->setValue(15); }, "길이 = 148", {501, 301}},
        {"pixels", [&] { form.SpinEditXPixels->setValue(200); }, "길이 = 148", {201, 301}},
        {"unreadable seed", [&] { form.EditRandSeed->setText(QStringLiteral("12a")); }, "길이 = 148", {201, 301}},
        {"seed", [&] { form.EditRandSeed->setText(QStringLiteral("0")); form.SpinEditXCells->setValue(10);
                       form.SpinEditYCells->setValue(10); }, "길이 = 47", {201, 301}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        EXPECT_EQ(form.LabelLength->text(), s.length);
        EXPECT_EQ(form.Picture().size(), s.picture);
        EXPECT_EQ(form.ImageMaze->pixmap().toImage().convertToFormat(QImage::Format_RGB32), form.Picture());
    }

    // The path as blocks in one colour chosen in the colour dialog; a
    // cancelled dialog keeps it.
    ScriptedChoices choices;
    choices.Colors = {platform::fromQColor(QColor(0, 128, 255))};
    form.PathStyleBlocks->setChecked(true);
    form.PathColorSingle->setChecked(true);
    EXPECT_EQ(form.Picture().pixelColor(10, 10), QColor(Qt::red));
    form.ShapeColorClick();
    EXPECT_EQ(form.Picture().pixelColor(10, 10), QColor(0, 128, 255));
    form.ShapeColorClick();
    EXPECT_EQ(form.PathColor(), QColor(0, 128, 255));
    EXPECT_EQ(choices.ColorStarts.size(), 2u);

    form.CheckBoxShowPath->setChecked(false);
    EXPECT_EQ(form.Picture().pixelColor(10, 10), QColor(Qt::red)) << "the start's dot";
    EXPECT_EQ(form.Picture().pixelColor(3, 10), QColor(Qt::white));
}

// However many cells are asked for, the picture shows a maze: cells of two
// pixels or more, a wall and a passage, in a picture larger than the pixel
// fields where they are too small.
TEST(MazeMakerWindow, ShowsAMazeOfEverySizeInCellsOfTwoPixelsOrMore)
{
    MazeWindow window;
    TFormMazeMaker& form = *window.form;
    const struct {
        const char* name;
        int xCells, yCells, xPixels, yPixels;
        QSize picture;
        int cw, ch;
    } cases[] = {
        {"the fields hold the cells", 50, 30, 500, 300, {501, 301}, 10, 10},
        {"two pixels a cell, just", 250, 150, 500, 300, {501, 301}, 2, 2},
        {"too many across", 300, 10, 500, 300, {601, 301}, 2, 30},
        {"the largest maze in the default picture", 2000, 2000, 500, 450, {4001, 4001}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.SpinEditXPixels->setValue(c.xPixels);
        form.SpinEditYPixels->setValue(c.yPixels);
        form.SpinEditXCells->setValue(c.xCells);
        form.SpinEditYCells->setValue(c.yCells);
        EXPECT_EQ(form.Picture().size(), c.picture);
        ExpectWallsOf(form.Picture(), GenerateMaze(c.xCells, c.yCells, 19937), c.cw, c.ch, 0, 0);
        EXPECT_EQ(form.ImageMaze->size(), c.picture) << "shown whole in the scroll box";
    }
}

TEST(MazeMakerWindow, FieldsTakeDigitsOnly)
{
    MazeWindow window;
    TFormMazeMaker& form = *window.form;
    for (QSpinBox* spin : {form.SpinEditXCells, form.SpinEditYPixels}) {
        SCOPED_TRACE(spin->objectName().toStdString());
        const int before = spin->value();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("x-"));
        EXPECT_EQ(spin->value(), before);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("2a00"));
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, QStringLiteral("50"));
        EXPECT_EQ(spin->value(), 250);
    }
    form.EditRandSeed->clear();
    QTest::keyClicks(form.EditRandSeed, QStringLiteral("1a2 3"));
    EXPECT_EQ(form.EditRandSeed->text(), QStringLiteral("123"));
}

TEST(MazeMakerWindow, ScrollBoxSizeSetsThePixelFields)
{
    MazeWindow window;
    TFormMazeMaker& form = *window.form;
    form.show();
    const struct {
        QSize box;
        int xPixels, yPixels;
    } cases[] = {{{523, 311}, 500, 300}, {{551, 351}, 550, 350}, {{120, 80}, 100, 100}};
    for (const auto& c : cases) {
        form.ScrollBox1->resize(c.box);
        EXPECT_EQ(form.SpinEditXPixels->value(), c.xPixels) << c.box.width();
        EXPECT_EQ(form.SpinEditYPixels->value(), c.yPixels) << c.box.height();
        EXPECT_EQ(form.Picture().size(), QSize(c.xPixels + 1, c.yPixels + 1)) << "drawn again";
    }
}

TEST(MazeMakerWindow, SavesThePictureAsABitmap)
{
    ScriptedMessages messages;
    ScriptedDialogs files;
    QTemporaryDir folder;
    MazeWindow window;
    const QString bmp = folder.filePath("maze.bmp");
    files.Answers = {bmp, QString(), folder.filePath("missing/maze.bmp")};
    for (int i = 0; i < 3; ++i)
        window.form->ButtonSaveClick();
    ASSERT_EQ(files.Specs.size(), 3u);
    EXPECT_EQ(files.Specs[0].Filter, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    EXPECT_EQ(files.Specs[0].DefaultSuffix, QStringLiteral("bmp"));
    QImage saved;
    ASSERT_TRUE(saved.load(bmp, "BMP"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.form->Picture());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.")
                                                .arg(folder.filePath("missing/maze.bmp"))});
}

// Saved over a bitmap already there, a maze that does not fit under the
// file-size limit, or in a folder the user may not write to, leaves that
// bitmap whole and nothing beside it, and the box says why in Korean; one
// that fits replaces it. The maze of 101 x 101 pixels takes 30,758 bytes.
TEST(MazeMakerWindow, ASaveThatCannotBeWrittenLeavesTheOldBitmapWhole)
{
    struct Row {
        const char* what;
        qint64 limit;
        bool readOnly;
        QString why;  // empty when saved
    };
    const Row rows[] = {
        {"under a 48 KB limit", 48 * 1024, false, {}},
        {"under a 16 KB limit", 16 * 1024, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {"in a read-only folder", -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir folder;
        const QString bmp = folder.filePath(QStringLiteral("maze.bmp"));
        QImage old(40, 30, QImage::Format_RGB32);
        old.fill(Qt::green);
        ASSERT_TRUE(old.save(bmp, "BMP"));
        MazeWindow window;
        window.form->SpinEditXPixels->setValue(100);
        window.form->SpinEditYPixels->setValue(100);
        ASSERT_EQ(window.form->Picture().size(), QSize(101, 101));
        const ChildResult result =
            RunInChild(ChildLimits::For(row.limit, row.readOnly, folder.path()), [&] {
                ScriptedMessages messages;
                ScriptedDialogs files;
                files.Answers = {bmp};
                window.form->ButtonSaveClick();
                return messages.Texts().join(u'|');
            });
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(result.Text,
                  row.why.isEmpty() ? QString() : QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(bmp, row.why));
        QImage saved;
        ASSERT_TRUE(saved.load(bmp, "BMP"));
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), row.why.isEmpty() ? window.form->Picture() : old);
        EXPECT_EQ(FolderFiles(folder.path()), QStringList{QStringLiteral("maze.bmp")});
    }
}

// The paper shows the maze on the screen, at the page's proportions. The
// printer is the labels' too: the maze proposes a PDF of its own beside
// theirs and leaves the printer as it found it, whichever way it stood.
TEST(MazeMakerWindow, PrintsTheSameMazeOnALandscapePage)
{
    QTemporaryDir folder;
    const QString labels = folder.filePath(QStringLiteral("주소 라벨.pdf"));
    for (const QPageLayout::Orientation before : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        ScriptedDialogs files;
        ScriptedMessages messages;
        MazeWindow window;
        window.printer.setOutputFileName(labels);
        window.printer.setPageOrientation(before);
        const QString turned = folder.filePath(QStringLiteral("turned %1.pdf").arg(before));
        files.Answers = {turned};
        window.form->ButtonPrintClick();
        EXPECT_EQ(messages.Texts(), QStringList{"미로게임판이 인쇄되었습니다."}) << before;
        EXPECT_EQ(files.Starts, QStringList{folder.filePath(QStringLiteral("미로게임.pdf"))}) << before;
        EXPECT_EQ(window.printer.pageLayout().orientation(), before);
        EXPECT_EQ(window.printer.outputFileName(), labels);
        const QImage page = RasterisedFirstPage(turned);
        EXPECT_GT(page.width(), page.height()) << before;
    }

    ScriptedMessages messages;
    ScriptedDialogs files;
    MazeWindow window("12345");
    const QString pdf = folder.filePath("maze.pdf");
    files.Answers = {pdf, QString()};
    window.form->ButtonPrintClick();
    EXPECT_EQ(messages.Texts(), QStringList{"미로게임판이 인쇄되었습니다."});
    const QString text = PdfText(pdf);
    // pdftotext parts the footer's line at its wide gap.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Cells = 50 by 30\\s+Seed = 12345"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(kFooter.CompanyLine)) << text.toStdString();
    EXPECT_TRUE(text.contains(kFooter.WebAddress)) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
    const QImage page = RasterisedFirstPage(pdf);
    EXPECT_GT(page.width(), page.height());

    // A cancelled choice prints nothing and says nothing.
    messages.Shown.clear();
    window.form->ButtonPrintClick();
    EXPECT_TRUE(messages.Shown.empty());

    // The page's drawing at a size where the walls can be read.
    const QSize size(1123, 794);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    const int length = DrawMazePage(painter, size, window.form->Choices(), kFooter);
    painter.end();
    EXPECT_EQ(QStringLiteral("길이 = ") + QString::number(length), window.form->LabelLength->text());
    const int mx = platform::mulDiv(1123, 5, 100), my = platform::mulDiv(794, 5, 100);
    ExpectWallsOf(paper, GenerateMaze(50, 30, 12345), (1123 - 2 * mx) / 50, (794 - 2 * my) / 30, mx, my);
}

// A maze whose cells the page cannot give two pixels is not printed: the
// user is told before being asked for a file, and no file is left.
TEST(MazeMakerWindow, RefusesToPrintAMazeTooFineForThePaper)
{
    const QString tooFine = QStringLiteral("판 크기가 용지에 비해 너무 커서 미로를 인쇄할 수 없습니다.\n"
                                           "판 크기를 줄이거나 해상도가 높은 프린터를 고르십시오.");
    // A PDF is laid out at 300 dpi: A4 across holds 3,508 pixels, fewer
    // inside the margins, and 2,000 cells need 4,000; 1,000 take two
    // pixels or more each.
    const struct {
        int xCells;
        bool asked;  // for the PDF file's name
        QString told;
    } cases[] = {
        {2000, false, tooFine},
        {1000, true, QStringLiteral("미로게임판이 인쇄되었습니다.")},
    };
    for (const auto& c : cases) {
        ScriptedMessages messages;
        ScriptedDialogs files;
        QTemporaryDir folder;
        MazeWindow window;
        window.form->SpinEditXCells->setValue(c.xCells);
        const QString pdf = folder.filePath("maze.pdf");
        files.Answers = {pdf};
        window.form->ButtonPrintClick();
        EXPECT_EQ(messages.Texts(), QStringList{c.told}) << c.xCells;
        EXPECT_EQ(files.Shown.size(), c.asked ? 1 : 0) << c.xCells;
        EXPECT_EQ(QFile::exists(pdf), c.asked) << c.xCells;
        EXPECT_EQ(FolderFiles(folder.path()).size(), c.asked ? 1 : 0) << c.xCells;
    }
}

TEST(MazeMakerWindow, OpensFromItsCommand)
{
    ScriptedMessages messages;
    Account account;
    auto window = account.Start();
    ScriptedModals modals;
    QString title, length;
    modals.Scripts[QStringLiteral("FormMazeMaker")] = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        length = child<QLabel>(dialog, "LabelLength").text();
    };
    NamedCommand(*window, "N110")->trigger();
    EXPECT_EQ(modals.Shown, QStringList{"FormMazeMaker"});
    EXPECT_EQ(title, QStringLiteral("미로게임"));
    EXPECT_TRUE(length.startsWith(QStringLiteral("길이 = "))) << length.toStdString();
}

}  // namespace
