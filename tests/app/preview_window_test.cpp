#include "tests/qt_printers.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_print_queues.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "app/preview_window.h"
#include "app/print_commands.h"
#include "app/print_output.h"
#include "app/printer_setup.h"
#include "app/sample_sheet.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/pv_sheet.h"
#include "drawing/mc_label.h"
#include "app/maze/maze_maker_window.h"
#include "app/data_preview_window.h"
#include "app/printer_offset_dialog.h"
#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "platform/progress_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

template <typename T>
T& child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no child ") + name);
    return *found;
}

TEST(PrintCommandsTest, PaperCodesPickThePreviewPaper)
{
    const struct {
        const char* code;
        TmcPaperSize paper;
    } cases[] = {
        {"A4", TmcPaperSize::A4},         {"A5", TmcPaperSize::A5},         {"A6", TmcPaperSize::A6},
        {"B4", TmcPaperSize::B4},         {"B5", TmcPaperSize::B5},         {"LEGAL", TmcPaperSize::Legal},
        {"Legal", TmcPaperSize::Legal},   {"letter", TmcPaperSize::Letter}, {"LETTER", TmcPaperSize::Letter},
        // ISO codes go by their exact spelling; anything else is A4 paper.
        {"a5", TmcPaperSize::A4},         {"b4", TmcPaperSize::A4},         {"A3", TmcPaperSize::A4},
        {"C5", TmcPaperSize::A4},         {"", TmcPaperSize::A4},           {"Letter ", TmcPaperSize::A4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintCommands::PaperSizeForCode(QString::fromLatin1(c.code)), c.paper) << c.code;
}

// A window around a preview of `pages` empty pages, shown at a fixed size.
class PreviewWindowTest : public testing::Test {
protected:
    void makePages(int pages)
    {
        for (int n = 2; n <= pages; ++n)
            window.Preview().NewPage();
    }

    QString statusText() { return child<QLabel>(window, "StatusText").text(); }

    TmcDesigner designer;
    PrintSettings settings;
    TfmPreview window{designer, settings};
};

// Whether the preview clips, as one table: by the setting, as the printout
// does, and not when neither the shape nor the hole is cut away.
TEST(PrintCommandsTest, ClippingRule)
{
    struct Case {
        bool enabled, inner, outer;
        bool clips;
    };
    const Case cases[] = {
        {true, true, true, true},
        {false, true, true, false},  // switched off
        {true, false, false, false},  // nothing to cut away
        {true, true, false, true},
        {true, false, true, true},
    };
    for (const Case& c : cases) {
        PrintSettings settings;
        settings.ClippingEnabled = c.enabled;
        settings.ClippingInner = c.inner;
        settings.ClippingOuter = c.outer;
        EXPECT_EQ(PreviewClipping(settings), c.clips) << c.enabled << c.inner << c.outer;
    }
}

TEST_F(PreviewWindowTest, IsSetUpAsStoredAndFitsThePage)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("fmPreview"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("인쇄 미리보기"));
    TmcPreview& preview = window.Preview();
    EXPECT_EQ(preview.objectName(), QStringLiteral("mcPreview"));
    EXPECT_EQ(preview.MaxZoom(), 400);
    EXPECT_EQ(preview.MinZoom(), 20);
    EXPECT_EQ(preview.ZoomIncrement(), 20);
    EXPECT_EQ(preview.Shadow().Width(), 2);
    EXPECT_FALSE(preview.Margins().Visible());
    EXPECT_FALSE(preview.Header().Visible());
    EXPECT_FALSE(preview.Footer().Visible());
    EXPECT_EQ(preview.Header().Caption(), QStringLiteral("Page {PAGE} of {NUMPAGES}"));
    EXPECT_EQ(preview.Footer().Caption(), QStringLiteral("Page {PAGE} of {NUMPAGES} - {DATE}  {TIME}"));
    EXPECT_TRUE(window.SheetCaption.isEmpty());

    const struct {
        const char* name;
        const char* caption;
        bool checkable;
        bool checked;
    } buttons[] = {
        {"btnZToFit", "전 체", true, true},       {"btnZMinus", "축 소", false, false},
        {"btnZPlus", "확 대", false, false},       {"btnPrevPage", "이 전", false, false},
        {"btnNextPage", "다 음", false, false},    {"SpeedButton6", "프린터설정", false, false},
        {"btnPrnLine", "칼선 인쇄  ", true, false}, {"btnPrint", " 인 쇄(  )", false, false},
        {"btClose", "  닫 기", false, false},
    };
    for (const auto& b : buttons) {
        auto& button = child<QToolButton>(window, b.name);
        EXPECT_EQ(button.text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(button.isCheckable(), b.checkable) << b.name;
        EXPECT_EQ(button.isChecked(), b.checked) << b.name;
    }
    // The printer, or the PDF file where the system has none: never an empty box.
    EXPECT_EQ(child<QLabel>(window, "pnDspPrt").text(), window.PrinterNameText());
    EXPECT_FALSE(window.PrinterNameText().isEmpty());
    EXPECT_EQ(child<QAction>(window, "acPrint").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Shown, the page is fitted to the preview's height.
    window.showNormal();
    window.resize(700, 600);
    QApplication::processEvents();
    const int fitted = preview.Zoom();
    preview.ZoomToFit();
    EXPECT_EQ(preview.Zoom(), fitted);
    EXPECT_GT(preview.ImageSizeAt(fitted).height(), preview.height() - 40);
    EXPECT_LE(preview.ImageSizeAt(fitted).height(), preview.height());
}

// Where the window manager does not maximise it, the window opens nearly
// as tall as the screen and wide enough for a fitted A4 page and the tool
// panel, never below 610 x 550.
TEST(PreviewWindowSizeTest, ShowsAWholePageReadably)
{
    const struct {
        QSize screen;
        int toolPanel;
        QSize size;
    } cases[] = {
        {{1280, 1024}, 700, {700, 984}},
        {{1280, 1024}, 600, {697, 984}},   // the page is the wider
        {{1920, 1080}, 1000, {1000, 1040}},
        {{1024, 768}, 1200, {1024, 728}},  // never wider than the screen
        {{800, 600}, 500, {610, 560}},
        {{640, 480}, 500, {610, 550}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewWindowSize(c.screen, c.toolPanel), c.size) << c.screen.width() << 'x' << c.screen.height();
}

// The window opens at a readable page. The printer panel keeps its width
// whatever it names, so that the buttons after it stay where they are (a
// click meant for the print button must not land on the cut-line switch):
// a name too long for it is shortened in the middle, and its tool tip
// holds it whole.
TEST_F(PreviewWindowTest, OpensAtAReadablePageAndKeepsItsButtonsWhereTheyAre)
{
    QPrinter& printer = window.Preview().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/주소.pdf"));
    const QSize size = PreviewWindowSize(QSize(1280, 1024), child<QWidget>(window, "Panel1").sizeHint().width());
    window.showNormal();
    window.resize(size);
    QApplication::processEvents();
    // A4 fitted to the height: three quarters of its real size or more.
    EXPECT_GE(window.Preview().Zoom(), 70);
    EXPECT_GE(window.Preview().ImageSizeAt(window.Preview().Zoom()).width(), 560);

    const auto buttonPlaces = [this] {
        QList<QRect> places;
        for (const char* name : {"btnPrnLine", "btnPrint", "btClose"})
            places.append(child<QToolButton>(window, name).geometry());
        return places;
    };
    const QList<QRect> places = buttonPlaces();
    const struct {
        const char* file;
        bool whole;
    } cases[] = {
        {"/tmp/주소.pdf", true},
        {"/tmp/도형 디자인.pdf", true},
        {"/tmp/라벨 인쇄 - 2026년 12월 거래처 주소록 전체.pdf", false},
        {"/tmp/PDF 파일 도형 디자인 도형 디자인 도형 디자인 도형 디자인.pdf", false},
    };
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("PrinterSetupDialog1")] = [](QDialog& dialog) { dialog.done(QDialog::Accepted); };
    auto& panel = child<QLabel>(window, "pnDspPrt");
    for (const auto& c : cases) {
        printer.setOutputFileName(QString::fromUtf8(c.file));
        window.PrintSetupCmd();
        QApplication::processEvents();
        const QString name = QStringLiteral("PDF 파일: ") + QFileInfo(QString::fromUtf8(c.file)).fileName();
        EXPECT_EQ(window.PrinterNameText(), name);
        EXPECT_EQ(panel.toolTip(), name);
        EXPECT_EQ(panel.text() == name, c.whole) << panel.text().toStdString();
        if (!c.whole) {
            EXPECT_TRUE(panel.text().startsWith(QStringLiteral("PDF 파일"))) << panel.text().toStdString();
            EXPECT_TRUE(panel.text().endsWith(QStringLiteral(".pdf"))) << panel.text().toStdString();
        }
        EXPECT_LE(panel.fontMetrics().horizontalAdvance(panel.text()), panel.contentsRect().width()) << c.file;
        EXPECT_EQ(buttonPlaces(), places) << c.file;
    }
}

// The preview opens showing what the pressed "전 체" says: the whole page
// from its top. The second click of a double-click on the button that
// opened it lands on the page as it opens and changes nothing; any zoom of
// the user's own releases "전 체".
TEST_F(PreviewWindowTest, OpensShowingTheWholePageAsItsFitButtonSays)
{
    const auto pressAt = [](QWidget& page, QEvent::Type type) {
        const QPoint point(page.width() / 2, page.height() * 3 / 4);
        QMouseEvent press(type, point, page.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, page.mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&page, &release);
    };
    const struct {
        const char* what;
        std::function<void(TfmPreview&)> act;
        bool whole;
    } cases[] = {
        {"opened", [](TfmPreview&) {}, true},
        {"the opener's second click", [&](TfmPreview& w) { pressAt(w.Preview().PageImage(), QEvent::MouseButtonDblClick); },
         true},
        {"a click on the page", [&](TfmPreview& w) { pressAt(w.Preview().PageImage(), QEvent::MouseButtonPress); }, false},
        {"a double-click on the page",
         [&](TfmPreview& w) {
             pressAt(w.Preview().PageImage(), QEvent::MouseButtonPress);
             pressAt(w.Preview().PageImage(), QEvent::MouseButtonDblClick);
         },
         false},
        {"100%", [](TfmPreview& w) { child<QAction>(w, "acZoomTo100").trigger(); }, false},
        {"폭 맞춤", [](TfmPreview& w) { child<QAction>(w, "acZoomToWidth").trigger(); }, false},
    };
    for (const auto& c : cases) {
        TfmPreview opened(designer, settings);
        opened.showNormal();
        opened.resize(700, 600);
        QApplication::processEvents();
        const int whole = opened.Preview().Zoom();
        c.act(opened);
        QApplication::processEvents();
        EXPECT_EQ(child<QToolButton>(opened, "btnZToFit").isChecked(), c.whole) << c.what;
        EXPECT_EQ(opened.Preview().Zoom() == whole, c.whole) << c.what;
        if (c.whole) {
            EXPECT_EQ(opened.Preview().verticalScrollBar()->value(), 0) << c.what;
        }
    }
}

// The sheet decides the orientation: the set-up opens on it, whatever
// another job left on the printer, and another one chosen there is put back,
// and the user is told so. The dialog only chooses: its button says OK.
TEST(PrinterSetupTest, TheSheetKeepsItsOrientationAndSaysSo)
{
    const struct {
        bool landscapeSheet;
        QPageLayout::Orientation left;  // by the job before
        QPageLayout::Orientation chosen;
        bool told;
    } cases[] = {
        {false, QPageLayout::Portrait, QPageLayout::Portrait, false},
        {false, QPageLayout::Landscape, QPageLayout::Portrait, false},  // a maze print turned it
        {false, QPageLayout::Portrait, QPageLayout::Landscape, true},
        {true, QPageLayout::Landscape, QPageLayout::Portrait, true},
        {true, QPageLayout::Portrait, QPageLayout::Landscape, false},
    };
    for (const auto& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(c.left);
        ScriptedModals modals;
        modals.Scripts[QStringLiteral("PrinterSetupDialog1")] = [&](QDialog& dialog) {
            EXPECT_EQ(printer.pageLayout().orientation(), c.landscapeSheet ? QPageLayout::Landscape : QPageLayout::Portrait)
                << "opens on the sheet's orientation";
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("프린터 설정"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
            printer.setPageOrientation(c.chosen);
            dialog.done(QDialog::Accepted);
        };
        ScriptedMessages messages;
        EXPECT_TRUE(RunPrinterSetup(nullptr, printer, c.landscapeSheet));
        EXPECT_EQ(printer.pageLayout().orientation(), c.landscapeSheet ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_EQ(messages.Shown.size(), c.told ? 1u : 0u) << c.landscapeSheet << ' ' << c.chosen;
        if (c.told) {
            EXPECT_TRUE(messages.Shown[0].Text.startsWith(QStringLiteral("용지 방향은 라벨 용지가 정합니다.")));
        }
    }
    QPrinter printer;
    ScriptedModals cancelled;
    EXPECT_FALSE(RunPrinterSetup(nullptr, printer, false));
}

TEST_F(PreviewWindowTest, CreationTakesTheMainWindowsChoices)
{
    PrintSettings chosen;
    chosen.PrintCutLines = true;
    chosen.ImagePrintMode = 2;
    TfmPreview other(designer, chosen);
    EXPECT_TRUE(child<QToolButton>(other, "btnPrnLine").isChecked());
    EXPECT_TRUE(other.Preview().PrintGuides);
    EXPECT_EQ(other.Preview().ImagePrintMode(), 2);
}

TEST_F(PreviewWindowTest, NavigationFollowsThePagePosition)
{
    const struct {
        int count, current;
        bool back, forward;
    } cases[] = {
        {1, 1, false, false},  // c = 1
        {3, 1, false, true},   // n = 1 < c
        {3, 2, true, true},    // 1 < n < c
        {3, 3, true, false},   // 1 < n = c
    };
    for (const auto& c : cases) {
        TfmPreview w(designer, settings);
        for (int n = 2; n <= c.count; ++n)
            w.Preview().NewPage();
        w.show();
        w.Preview().GotoPage(c.current);
        const std::string where = "n=" + std::to_string(c.current) + " c=" + std::to_string(c.count);
        for (const char* name : {"acPageFirst", "acPagePrev"})
            EXPECT_EQ(child<QAction>(w, name).isEnabled(), c.back) << name << ' ' << where;
        for (const char* name : {"acPageNext", "acPageLast"})
            EXPECT_EQ(child<QAction>(w, name).isEnabled(), c.forward) << name << ' ' << where;
        EXPECT_EQ(child<QToolButton>(w, "btnPrevPage").isEnabled(), c.back) << where;
        EXPECT_EQ(child<QToolButton>(w, "btnNextPage").isEnabled(), c.forward) << where;
        // The pictures say where there is nothing to go to.
        EXPECT_EQ(child<QLabel>(w, "imgPre").isHidden(), c.back) << where;
        EXPECT_EQ(child<QLabel>(w, "imgNext").isHidden(), c.forward) << where;
    }
}

TEST_F(PreviewWindowTest, PageButtonsMoveAndTheStatusBarFollows)
{
    makePages(3);
    window.Preview().GotoPage(1);
    window.show();
    EXPECT_EQ(statusText(), QStringLiteral("페이지: 1 of 3"));
    QTest::mouseClick(&child<QToolButton>(window, "btnNextPage"), Qt::LeftButton);
    EXPECT_EQ(window.Preview().CurrentPageNumber(), 2);
    EXPECT_EQ(statusText(), QStringLiteral("페이지: 2 of 3"));
    child<QAction>(window, "acPageLast").trigger();
    EXPECT_EQ(statusText(), QStringLiteral("페이지: 3 of 3"));
    EXPECT_FALSE(child<QToolButton>(window, "btnNextPage").isEnabled());
    QTest::mouseClick(&child<QToolButton>(window, "btnPrevPage"), Qt::LeftButton);
    child<QAction>(window, "acPageFirst").trigger();
    EXPECT_EQ(window.Preview().CurrentPageNumber(), 1);
    EXPECT_FALSE(child<QToolButton>(window, "btnPrevPage").isEnabled());

    // The sheet caption follows in brackets once there is one; a new page
    // updates the text too.
    window.SheetCaption = QStringLiteral("QS-2010 -A4 세로용지");
    window.Preview().NewPage();
    EXPECT_EQ(statusText(), QStringLiteral("페이지: 4 of 4 [QS-2010 -A4 세로용지]"));
    EXPECT_EQ(window.StatusText(), statusText());
    EXPECT_FALSE(child<QToolButton>(window, "btnNextPage").isEnabled());
    EXPECT_TRUE(child<QToolButton>(window, "btnPrevPage").isEnabled());
}

TEST_F(PreviewWindowTest, ZoomingByHandStopsRefittingOnResize)
{
    window.showNormal();
    window.resize(700, 600);
    QApplication::processEvents();
    TmcPreview& preview = window.Preview();
    const int small = preview.Zoom();
    window.resize(700, 900);
    QApplication::processEvents();
    const int large = preview.Zoom();
    EXPECT_GT(large, small);

    auto& fit = child<QToolButton>(window, "btnZToFit");
    QTest::mouseClick(&child<QToolButton>(window, "btnZPlus"), Qt::LeftButton);
    EXPECT_FALSE(fit.isChecked());
    const int zoomed = preview.Zoom();
    EXPECT_EQ(zoomed, large + 20);
    window.resize(700, 600);
    QApplication::processEvents();
    EXPECT_EQ(preview.Zoom(), zoomed);

    // Fitting again brings refitting back, and the button stays down when
    // pressed while down.
    QTest::mouseClick(&fit, Qt::LeftButton);
    EXPECT_TRUE(fit.isChecked());
    EXPECT_EQ(preview.Zoom(), small);
    QTest::mouseClick(&fit, Qt::LeftButton);
    EXPECT_TRUE(fit.isChecked());
    window.resize(700, 900);
    QApplication::processEvents();
    EXPECT_EQ(preview.Zoom(), large);

    QTest::mouseClick(&child<QToolButton>(window, "btnZMinus"), Qt::LeftButton);
    EXPECT_FALSE(fit.isChecked());
    EXPECT_EQ(preview.Zoom(), large - 20);
}

TEST_F(PreviewWindowTest, CutLineSwitchIsWrittenBack)
{
    auto& button = child<QToolButton>(window, "btnPrnLine");
    window.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(window.Preview().PrintGuides);
    EXPECT_TRUE(settings.PrintCutLines);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(window.Preview().PrintGuides);
    EXPECT_FALSE(settings.PrintCutLines);
}

// QuillMark's main window with the sample sheet and one text label.
class PrintCommandsFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ApplySampleSheet(designer);
        auto* label = dynamic_cast<TMCLabel*>(designer.CreateObjectAt(otLabel, QRect(30, 40, 117, 13), true));
        ASSERT_NE(label, nullptr);
        label->SetCaption(QStringLiteral("MARK MARK"));
        designFileName = folder.filePath(QStringLiteral("주소 라벨.dgn"));
        commands.ShowError = [this](const QString& caption, const QString& text) {
            errors.append(caption + QStringLiteral(": ") + text);
        };
    }

    // Jobs go to the PDF file `fileName`, which the save dialog answers.
    void usePdf(const QString& fileName)
    {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(fileName);
        saveAs.Answers.push_back(fileName);
    }

    // A Code 128 short enough for its object on the label: a symbol the
    // check of a print looks at.
    TMCBarcode& addSymbol()
    {
        auto& barcode = dynamic_cast<TMCBarcode&>(designer.AttachObject(designer.CreateObject(otBarcode)));
        barcode.SetObjectBounds(2, 12, 40, 12);
        barcode.Symbology = bcCode128;
        barcode.LinesColor = clBlack;
        barcode.BackgroundColor = clWhite;
        barcode.SetBarcodeData(QStringLiteral("QM-0001"));
        barcode.UpdatePicture();
        return barcode;
    }

    // Prints from a preview window into a PDF file and returns its name.
    QString printToPdf(const QString& name)
    {
        const QString fileName = folder.filePath(name);
        usePdf(fileName);
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        if (window == nullptr)
            return {};
        window->Preview().SetPrinter(&pdf);
        window->show();
        window->PrintCmd();
        EXPECT_FALSE(window->isVisible());
        return fileName;
    }

    static int pageCount(const QString& pdfFile)
    {
        QFile file(pdfFile);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        // "/Type /Pages" is the page tree, not a page.
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page/") +
                                bytes.count("/Type /Page>"));
    }

    // The box around every dark pixel.
    static QRect inked(const QImage& image)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QTemporaryDir folder;
    TmcDesigner designer;
    QMainWindow main;
    QString designFileName;
    PrintCommands commands{designer, main, [this] { return designFileName; }};
    QStringList errors;
    QPrinter pdf{QPrinter::HighResolution};
    ScriptedDialogs saveAs;
};

TEST_F(PrintCommandsFixture, PreviewIsSetUpFromTheDesign)
{
    designer.Design().LabelCount = 15;  // two sheets of ten
    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    TmcPreview& preview = window->Preview();
    EXPECT_EQ(preview.PaperSize(), TmcPaperSize::A4);
    EXPECT_EQ(preview.Orientation(), mcPortrait);
    EXPECT_EQ(window->SheetCaption, QStringLiteral("QS-2010 -A4 세로용지"));
    EXPECT_EQ(preview.Title, QStringLiteral("Kestrin Design File [주소 라벨.dgn]"));
    EXPECT_EQ(preview.PageCount(), 1);  // the first page only
    EXPECT_EQ(&preview.Printer(), &commands.Printer());

    commands.Settings.PreviewFirstPageOnly = false;
    designer.Design().SheetInfo.SheetCode = QStringLiteral("letter");
    designer.SetLandscape(1);
    window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Preview().PageCount(), 2);
    EXPECT_EQ(window->Preview().PaperSize(), TmcPaperSize::Letter);
    EXPECT_EQ(window->Preview().Orientation(), mcLandscape);
    EXPECT_EQ(window->SheetCaption, QStringLiteral("QS-2010 -letter 가로용지"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PrintCommandsFixture, ClippingAndCutLinesComeFromTheSettings)
{
    const struct {
        bool enabled, inner, outer, cutLines;
        bool clip;
    } cases[] = {
        {true, true, true, false, true},
        {true, true, false, true, true},
        {true, false, true, false, true},
        {true, false, false, false, false},  // nothing to clip away
        {false, true, true, true, false},
    };
    for (const auto& c : cases) {
        commands.Settings.ClippingEnabled = c.enabled;
        commands.Settings.ClippingInner = c.inner;
        commands.Settings.ClippingOuter = c.outer;
        commands.Settings.PrintCutLines = c.cutLines;
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        const TmcPreview& preview = window->Preview();
        EXPECT_EQ(preview.ClipEnabled, c.clip) << c.enabled << c.inner << c.outer;
        EXPECT_EQ(preview.ClipInner, c.inner);
        EXPECT_EQ(preview.ClipOuter, c.outer);
        EXPECT_EQ(preview.PrintGuides, c.cutLines);
    }
}

TEST_F(PrintCommandsFixture, GenerationErrorsGoToAnErrorBox)
{
    designer.Design().PrintUnit = TPrintUnit::DataRecords;  // data records, but no data file is open
    EXPECT_EQ(commands.CreatePreview(), nullptr);
    EXPECT_EQ(errors, QStringList{QStringLiteral("오류: 데이타파일이 열려 있지 않습니다.")});
    commands.FilePreview();  // no window to show
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(PrintCommandsFixture, PrintingShiftsEveryObjectByThePrinterOffset)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QImage plain = RasterisedFirstPage(printToPdf(QStringLiteral("plain.pdf")));
    designer.Design().PrintOffsetLeft = 10;
    const QImage shifted = RasterisedFirstPage(printToPdf(QStringLiteral("shifted.pdf")));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(shifted.isNull());
    EXPECT_EQ(plain.size(), QSize(794, 1123));  // A4 at 96 dpi

    const QRect before = inked(plain);
    const QRect after = inked(shifted);
    ASSERT_FALSE(before.isEmpty());
    // 10 mm is 37.8 pixels at 96 dpi; nothing moves down.
    EXPECT_NEAR(after.left() - before.left(), 38, 2);
    EXPECT_NEAR(after.right() - before.right(), 38, 2);
    EXPECT_NEAR(after.top(), before.top(), 1);
    EXPECT_NEAR(after.bottom(), before.bottom(), 1);
    // The preview shows the label without the offset: only printing moves it.
    EXPECT_LT(before.left(), 96);
}

TEST_F(PrintCommandsFixture, CutLinesPrintOnlyWhileSwitchedOn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    commands.Settings.PrintCutLines = true;
    const QImage withLines = RasterisedFirstPage(printToPdf(QStringLiteral("lines.pdf")));

    // Switched off in the window, even though the opener had them on.
    const QString fileName = folder.filePath(QStringLiteral("nolines.pdf"));
    usePdf(fileName);
    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    window->Preview().SetPrinter(&pdf);
    window->show();
    QTest::mouseClick(&child<QToolButton>(*window, "btnPrnLine"), Qt::LeftButton);
    window->PrintCmd();
    EXPECT_FALSE(commands.Settings.PrintCutLines);  // remembered for next time
    const QImage withoutLines = RasterisedFirstPage(fileName);

    ASSERT_FALSE(withLines.isNull());
    ASSERT_FALSE(withoutLines.isNull());
    // The outlines of ten labels span the sheet; the label text alone does not.
    const QRect lines = inked(withLines);
    const QRect text = inked(withoutLines);
    EXPECT_GT(lines.width(), withLines.width() / 2);
    EXPECT_GT(lines.height(), withLines.height() / 2);
    EXPECT_LT(text.width(), withoutLines.width() / 4);
    EXPECT_LT(text.height(), withoutLines.height() / 4);
}

// A text longer than its label, in a run of labels with a 1-D barcode: the
// page the preview shows and the page printed to PDF both cut the text at
// the label's edge, and show the barcode alike.
TEST_F(PrintCommandsFixture, ThePreviewShowsALongTextCutAsThePrintoutCutsIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    designer.DeleteAllObjects();
    auto& text = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    text.SetObjectBounds(4, 4, 150, 8);
    text.SetCaption(QStringLiteral("서울특별시 종로구 세종대로 일번길 가나다라마바사아자차카타파하 긴 주소"));
    auto& barcode = dynamic_cast<TMCBarcode&>(designer.AttachObject(designer.CreateObject(otBarcode)));
    barcode.SetObjectBounds(4, 14, 40, 12);
    barcode.Symbology = bcCode128;
    barcode.SetBarcodeData(QStringLiteral("12345"));
    barcode.UpdatePicture();
    designer.Design().LabelCount = 2;

    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    // At full size the picture is drawn at the screen's pixels, as the
    // printout is read back here.
    window->Preview().SetZoom(100);
    const TmcMetafile& shown = window->Preview().PageImage().Metafile();
    QImage screen(shown.Width, shown.Height, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.drawPicture(0, 0, shown.Picture);
    }
    window.reset();
    const QImage printed = RasterisedFirstPage(printToPdf(QStringLiteral("long.pdf")));
    ASSERT_FALSE(printed.isNull());
    ASSERT_EQ(screen.size(), printed.size());  // both A4 at 96 dpi

    // The gap between the two labels of the first row (7 + 96 mm to 4 mm
    // further, a pixel in from either edge), over the text's line.
    const auto pixels = [](long double mm) { return static_cast<int>(mm * 96 / 25.4L); };
    const QRect gap(pixels(103) + 1, pixels(13.5L + 4), pixels(107) - pixels(103) - 2, pixels(8));
    const auto darkIn = [](const QImage& image, const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_EQ(darkIn(screen, gap), 0);
    EXPECT_EQ(darkIn(printed, gap), 0);
    // Across the first label the text's line and the barcode's band hold
    // the same ink on both (the outlines only the screen shows lie outside
    // them).
    const int labelRight = pixels(103);
    for (const QRect& band : {QRect(pixels(8), pixels(17.5L), labelRight - 3 - pixels(8), pixels(8)),
                              QRect(pixels(8), pixels(27.5L), labelRight - 3 - pixels(8), pixels(8.5L))}) {
        const QRect screenInk = inked(screen.copy(band));
        const QRect printedInk = inked(printed.copy(band));
        ASSERT_FALSE(printedInk.isEmpty());
        EXPECT_NEAR(screenInk.left(), printedInk.left(), 2);
        EXPECT_NEAR(screenInk.right(), printedInk.right(), 2);
        EXPECT_NEAR(screenInk.top(), printedInk.top(), 2);
        EXPECT_NEAR(screenInk.bottom(), printedInk.bottom(), 2);
    }
    // The text runs to the label's edge on both.
    EXPECT_GT(inked(screen.copy(QRect(0, pixels(17.5L), labelRight - 3, pixels(8)))).right(), labelRight - 12);
}

TEST_F(PrintCommandsFixture, PrintingClipsByTheSettingAlone)
{
    // Neither the hole nor the shape cut away: the screen preview is
    // unclipped, the printout is clipped by the setting itself.
    commands.Settings.ClippingInner = false;
    commands.Settings.ClippingOuter = false;
    usePdf(folder.filePath(QStringLiteral("clip.pdf")));
    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Preview().ClipEnabled);
    window->Preview().SetPrinter(&pdf);
    window->PrintCmd();
    EXPECT_TRUE(window->Preview().ClipEnabled);
    EXPECT_FALSE(window->Preview().ClipInner);
    EXPECT_FALSE(window->Preview().ClipOuter);
    EXPECT_EQ(pageCount(pdf.outputFileName()), 1);
}

TEST_F(PrintCommandsFixture, FirstPagePreviewStillPrintsEveryPageOnCtrlP)
{
    designer.Design().LabelCount = 25;  // three sheets of ten
    commands.Settings.PreviewFirstPageOnly = true;
    const QString fileName = folder.filePath(QStringLiteral("all.pdf"));
    usePdf(fileName);
    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Preview().PageCount(), 1);
    window->Preview().SetPrinter(&pdf);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->Preview().viewport(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Preview().PageCount(), 1);  // the printed pages are not kept
    EXPECT_EQ(pageCount(fileName), 3);
}


// The print command asks the range first: Cancel shows no preview, and a
// start picked on the sheet drawing moves the first printed label there.
TEST_F(PrintCommandsFixture, PrintingThroughTheRangeStartsWhereThePickedLabelIs)
{
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) { dialog.reject(); };
    commands.FilePrint();
    EXPECT_EQ(modals.Shown, QStringList{"fmPrintRange"}) << "no preview after Cancel";
    EXPECT_FALSE(commands.PrintRangeAccepted);
    EXPECT_EQ(designer.Design().StartCol, 0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QImage plain = RasterisedFirstPage(printToPdf(QStringLiteral("plain.pdf")));
    const QString fileName = folder.filePath(QStringLiteral("picked.pdf"));
    modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) {
        auto& sheet = *dialog.findChild<TmcPvSheet*>(QStringLiteral("PreviewSheet"));
        const QRect box = PlacedLabelBox(sheet.SheetInfo(), PlaceSheet(sheet.SheetInfo(), sheet.size()), 1, 2);
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, box.center());
        dialog.accept();
    };
    modals.Scripts[QStringLiteral("fmPreview")] = [this, fileName](QDialog& dialog) {
        usePdf(fileName);
        auto& window = dynamic_cast<TfmPreview&>(dialog);
        window.Preview().SetPrinter(&pdf);
        window.PrintCmd();
    };
    commands.FilePrint();
    EXPECT_TRUE(commands.PrintRangeAccepted);
    EXPECT_EQ(designer.Design().StartCol, 1);
    EXPECT_EQ(designer.Design().StartRow, 2);
    const QImage picked = RasterisedFirstPage(fileName);
    ASSERT_FALSE(picked.isNull());
    // One label, now in the second column of the third row.
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    const double pixelsPerMM = 96 / 25.4;
    const QRect before = inked(plain);
    const QRect after = inked(picked);
    EXPECT_NEAR(after.left() - before.left(), (LabelCellWidth(sheet) + sheet.DistRows) * pixelsPerMM, 2);
    EXPECT_NEAR(after.top() - before.top(), 2 * (LabelCellHeight(sheet) + sheet.DistCols) * pixelsPerMM, 2);
}


// A job whose file cannot be made prints nothing and leaves the printer
// usable: the same run then prints into a PDF. Where the system has no
// printer, jobs go to a PDF named after the design in the documents folder.
TEST_F(PrintCommandsFixture, AFailedJobLeavesThePrinterUsableForAPdf)
{
    commands.DocumentsFolder = folder.path();
    ScriptedMessages messages;
    {
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        saveAs.Answers.push_back(folder.filePath(QStringLiteral("no folder/labels.pdf")));
        window->show();
        window->PrintCmd();
        EXPECT_TRUE(window->isVisible()) << "nothing printed, the window stays";
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.")
                                                    .arg(folder.filePath(QStringLiteral("no folder/labels.pdf")))});
    }
    const QString good = folder.filePath(QStringLiteral("good.pdf"));
    commands.PreparePrinter();
    saveAs.Answers.push_back(good);
    {
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        window->show();
        window->PrintCmd();
    }
    EXPECT_EQ(pageCount(good), 1);
    EXPECT_EQ(commands.Printer().outputFileName(), good) << "the next job starts from the file chosen";

    // The suggestion follows the design, not the job title.
    commands.Printer().setOutputFileName(QString());
    commands.PreparePrinter();
    EXPECT_EQ(commands.Printer().outputFileName(), folder.filePath(QStringLiteral("주소 라벨.pdf")));
    EXPECT_EQ(commands.Printer().docName(), QStringLiteral("주소 라벨"));
    designFileName = folder.filePath(QStringLiteral("mycard.dgn"));
    commands.PreparePrinter();
    EXPECT_EQ(commands.Printer().outputFileName(), folder.filePath(QStringLiteral("mycard.pdf")));
}

}  // namespace

namespace {

// A progress window whose stop button is pressed at once, or never.
struct ProgressStub : ProgressWindow {
    explicit ProgressStub(bool stop) : stop(stop) {}
    void ShowStep(int, int, int) override {}
    void SetProgress(int, int) override {}
    bool Pump() override { return stop; }
    bool stop;
};

// The busy cursor shows while the preview's pages are generated, and goes
// when they are, or when generation was refused.
TEST_F(PrintCommandsFixture, GeneratingThePreviewShowsTheBusyCursor)
{
    Qt::CursorShape during = Qt::ArrowCursor;
    SetProgressWindowFactory([&](QWidget*) {
        if (const QCursor* cursor = QApplication::overrideCursor())
            during = cursor->shape();
        return std::make_unique<ProgressStub>(false);
    });
    EXPECT_NE(commands.CreatePreview(), nullptr);
    SetProgressWindowFactory({});
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    designer.Design().PrintUnit = TPrintUnit::DataRecords;  // no data file: refused
    EXPECT_EQ(commands.CreatePreview(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Called at every pump of the page generation it runs.
struct ProgressProbe : ProgressWindow {
    explicit ProgressProbe(std::function<void()> probe) : probe(std::move(probe)) {}
    void ShowStep(int, int, int) override {}
    void SetProgress(int, int) override {}
    bool Pump() override
    {
        probe();
        return false;
    }
    std::function<void()> probe;
};

// A preview of every page shows its window at the first page as soon as
// that page is complete, while the later pages are still being made; once
// they are, it browses and prints them all. With the first page only, the
// window waits for its opener.
TEST_F(PrintCommandsFixture, AWholePreviewShowsItsFirstPageWhileTheRestAreMade)
{
    dynamic_cast<TMCLabel&>(*designer.Design().Objects.front()).SetCaption(QStringLiteral("MARK {PAGE}"));
    designer.Design().LabelCount = 25;  // three sheets of ten
    const auto shownWindow = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<TfmPreview*>(widget); window != nullptr && window->isVisible())
                return window;
        }
        return static_cast<TfmPreview*>(nullptr);
    };
    const struct {
        bool firstPageOnly;
        QStringList during;  // at each pump of the generation: the window shown, if any
    } cases[] = {
        {true, {}},
        {false, {"none", "2 pages, page 1 shown, 페이지: 1 of 3 [QS-2010 -A4 세로용지]"}},
    };
    for (const auto& c : cases) {
        commands.Settings.PreviewFirstPageOnly = c.firstPageOnly;
        QStringList during;
        QImage shownWhileMade;
        SetProgressWindowFactory([&](QWidget*) {
            return std::make_unique<ProgressProbe>([&] {
                TfmPreview* window = shownWindow();
                if (window == nullptr) {
                    during.append(QStringLiteral("none"));
                    return;
                }
                EXPECT_TRUE(window->isModal());
                EXPECT_TRUE(window->Preview().Recording());
                during.append(QStringLiteral("%1 pages, page %2 shown, %3")
                                  .arg(window->Preview().PageCount())
                                  .arg(window->Preview().ShownPageNumber())
                                  .arg(window->StatusText()));
                shownWhileMade = window->Preview().PageImage().grab().toImage();
            });
        });
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        SetProgressWindowFactory({});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(during, c.during) << c.firstPageOnly;
        EXPECT_EQ(window->isVisible(), !c.firstPageOnly);
        if (c.firstPageOnly)
            continue;

        // Done: the same first page, the whole document behind it.
        TmcPreview& preview = window->Preview();
        EXPECT_FALSE(preview.Recording());
        EXPECT_EQ(preview.PageCount(), 3);
        EXPECT_EQ(window->StatusText(), QStringLiteral("페이지: 1 of 3 [QS-2010 -A4 세로용지]"));
        const QImage first = preview.PageImage().grab().toImage();
        EXPECT_EQ(first, shownWhileMade) << "the first page as it showed while the rest were made";
        window->PageNextCmd();
        EXPECT_EQ(preview.CurrentPageNumber(), 2);
        EXPECT_NE(preview.PageImage().grab().toImage(), first);
        window->PageLastCmd();
        EXPECT_EQ(window->StatusText(), QStringLiteral("페이지: 3 of 3 [QS-2010 -A4 세로용지]"));
        EXPECT_FALSE(child<QToolButton>(*window, "btnNextPage").isEnabled());

        const QString fileName = folder.filePath(QStringLiteral("whole.pdf"));
        usePdf(fileName);
        window->Preview().SetPrinter(&pdf);
        window->PrintCmd();
        EXPECT_EQ(pageCount(fileName), 3);
        const QString text = PdfText(fileName);
        EXPECT_TRUE(text.contains(QStringLiteral("MARK 1")) && text.contains(QStringLiteral("MARK 3"))) << text.toStdString();
    }
}

// A preview of every page holds a few pages however long the run, as a
// print does: the page shown is made again when it is not held, and every
// page still prints. A remake the user stops keeps the page shown.
TEST_F(PrintCommandsFixture, AWholePreviewHoldsAFewPagesAndMakesTheOthersWhenShown)
{
    dynamic_cast<TMCLabel&>(*designer.Design().Objects.front()).SetCaption(QStringLiteral("MARK {PAGE}"));
    designer.Design().LabelCount = 300;  // thirty sheets of ten
    commands.Settings.PreviewFirstPageOnly = false;
    std::unique_ptr<TfmPreview> window = commands.CreatePreview();
    ASSERT_NE(window, nullptr);
    TmcPreview& preview = window->Preview();
    EXPECT_EQ(preview.PageCount(), 30);
    EXPECT_LE(preview.HeldPageCount(), 5);

    // The pages the texts of the page shown were recorded on (only a text
    // keeps its page, for the page macros).
    const auto shownPage = [&preview] {
        QSet<int> recordedOn;
        for (const auto& object : preview.CurrentPage()->Objects()) {
            if (object->PageNumber != 0)
                recordedOn.insert(object->PageNumber);
        }
        return recordedOn;
    };
    const struct {
        const char* what;
        std::function<void()> go;
        bool stopped;
        int shown;
    } cases[] = {
        {"the first", [] {}, false, 1},
        {"the last", [&] { window->PageLastCmd(); }, false, 30},
        {"back one", [&] { window->PagePrevCmd(); }, false, 29},
        {"page 12", [&] { preview.GotoPage(12); }, false, 12},
        {"on one", [&] { window->PageNextCmd(); }, false, 13},
        {"page 25, stopped", [&] { preview.GotoPage(25); }, true, 13},
        {"back to the first", [&] { window->PageFirstCmd(); }, false, 1},
    };
    for (const auto& c : cases) {
        SetProgressWindowFactory([&c](QWidget*) { return std::make_unique<ProgressStub>(c.stopped); });
        c.go();
        SetProgressWindowFactory({});
        EXPECT_EQ(preview.CurrentPageNumber(), c.shown) << c.what;
        EXPECT_EQ(shownPage(), QSet<int>{c.shown}) << c.what;
        EXPECT_GT(preview.CurrentPage()->Objects().size(), 10u) << c.what;
        EXPECT_LE(preview.HeldPageCount(), 5) << c.what;
        EXPECT_EQ(window->StatusText(), QStringLiteral("페이지: %1 of 30 [QS-2010 -A4 세로용지]").arg(c.shown)) << c.what;
    }

    const QString fileName = folder.filePath(QStringLiteral("thirty.pdf"));
    usePdf(fileName);
    preview.SetPrinter(&pdf);
    window->PrintCmd();
    EXPECT_EQ(pageCount(fileName), 30);
    const QString text = PdfText(fileName);
    EXPECT_TRUE(text.contains(QStringLiteral("MARK 7")) && text.contains(QStringLiteral("MARK 30"))) << text.toStdString();
}

// Each print proposes the name of what it prints, in the folder of the
// labels' PDF: the labels their design's, or the file chosen for them while
// that design is printed; the maze, the printer test page and the data
// list report their own titles. None carries over to the next print.
TEST_F(PrintCommandsFixture, EachPrintProposesTheNameOfWhatItPrints)
{
    commands.DocumentsFolder = folder.path();
    const auto labels = [this] {
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        window->PrintCmd();
    };
    const auto maze = [this] {
        TFormMazeMaker window(commands.Printer(), {QStringLiteral("Kestrin"), QStringLiteral("kestrin.example")});
        window.ButtonPrintClick();
    };
    const auto testPage = [this] {
        TfmSetMargin dialog(commands.Printer(), 0.1);
        dialog.btTestPrintClick();
    };
    const auto report = [this] {
        TfmDataPreview window(&commands.Printer());
        window.ReportTitle = QStringLiteral("거래처 목록");
        window.PrintCmd();
    };
    const auto anotherDesign = [this, labels] {
        designFileName = folder.filePath(QStringLiteral("mycard.dgn"));
        labels();
    };
    const struct {
        const char* what;
        std::function<void()> print;
        const char* proposed;
        const char* chosen;  // empty: cancelled
    } cases[] = {
        {"labels", labels, "주소 라벨.pdf", "고른 이름.pdf"},
        {"the same labels", labels, "고른 이름.pdf", ""},
        {"the maze", maze, "미로게임.pdf", "미로.pdf"},
        {"labels after the maze", labels, "고른 이름.pdf", ""},
        {"the test page", testPage, "프린터 여백 조정.pdf", ""},
        {"the data list report", report, "거래처 목록.pdf", ""},
        {"labels after the report", labels, "고른 이름.pdf", ""},
        {"another design", anotherDesign, "mycard.pdf", ""},
    };
    for (const auto& c : cases) {
        ScriptedMessages messages;
        ScriptedDialogs dialogs;
        dialogs.Answers = {*c.chosen ? folder.filePath(QString::fromUtf8(c.chosen)) : QString()};
        commands.PreparePrinter();
        c.print();
        EXPECT_EQ(dialogs.Starts, QStringList{folder.filePath(QString::fromUtf8(c.proposed))}) << c.what;
        if (*c.chosen) {
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString::fromUtf8(c.chosen)))) << c.what;
        }
    }
}

// Printing to a PDF checks the labels' barcodes, then asks for the file,
// proposing one named after the design in the documents folder, and only a
// complete print lands under the chosen name: a cancelled choice, a refused
// replacement or a run stopped while checked or printed leave what was
// there, and no partial file beside it. A run stopped while checked asks
// for no file. A window left open shows the page it showed, at its zoom.
// The status line says what the print did: a print stopped leaves no word
// of an earlier one there, a print never begun leaves it.
TEST_F(PrintCommandsFixture, PrintingToAPdfAsksForTheFileAndLeavesOnlyACompleteOne)
{
    const struct {
        const char* what;
        bool existing;
        bool chosen;
        MessageAnswer replace;
        int stoppedRun;  // 1: the check, 2: the print, 0: neither
        bool printed;
    } cases[] = {
        {"cancelled", false, false, MessageAnswer::Yes, 0, false},
        {"new file", false, true, MessageAnswer::Yes, 0, true},
        {"replaced", true, true, MessageAnswer::Yes, 0, true},
        {"not replaced", true, true, MessageAnswer::No, 0, false},
        {"stopped while checked", true, true, MessageAnswer::Yes, 1, false},
        {"stopped while printing", true, true, MessageAnswer::Yes, 2, false},
    };
    commands.DocumentsFolder = folder.path();
    commands.Settings.PreviewFirstPageOnly = false;
    designer.Design().LabelCount = 25;  // three sheets of ten
    addSymbol();
    const QString target = folder.filePath(QStringLiteral("주소 라벨.pdf"));
    const QByteArray old = "an older print";
    const QString earlier = QStringLiteral("PDF 파일로 인쇄했습니다: ") + folder.filePath(QStringLiteral("earlier.pdf"));
    for (const auto& c : cases) {
        QFile::remove(target);
        if (c.existing) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        main.statusBar()->showMessage(earlier);
        ScriptedMessages messages;
        messages.Answers = {c.replace};
        ScriptedDialogs dialogs;
        if (c.chosen)
            dialogs.Answers = {target};
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        window->show();
        TmcPreview& preview = window->Preview();
        window->PageNextCmd();
        window->ZoomInCmd();
        const int zoom = preview.Zoom();
        int runs = 0;
        SetProgressWindowFactory([&runs, &c](QWidget*) { return std::make_unique<ProgressStub>(++runs == c.stoppedRun); });
        window->PrintCmd();
        SetProgressWindowFactory({});

        const bool asked = c.stoppedRun != 1;
        EXPECT_EQ(dialogs.Shown, asked ? QStringList{"PdfSaveDialog"} : QStringList()) << c.what;
        EXPECT_EQ(dialogs.Starts, asked ? QStringList{target} : QStringList()) << c.what;
        if (asked) {
            EXPECT_EQ(dialogs.Specs.at(0).DefaultSuffix, QStringLiteral("pdf"));
        }
        EXPECT_EQ(messages.Shown.size(), c.existing && asked ? 1u : 0u) << c.what << ": only the replace question";
        if (c.printed) {
            EXPECT_EQ(pageCount(target), 3) << c.what;
            EXPECT_EQ(main.statusBar()->currentMessage(), QStringLiteral("PDF 파일로 인쇄했습니다: ") + target) << c.what;
            EXPECT_TRUE(QFileInfo(target).permissions() & QFileDevice::ReadOther) << "a file like any other";
        } else {
            EXPECT_EQ(main.statusBar()->currentMessage(), c.stoppedRun == 2 ? QString() : earlier) << c.what;
            QFile file(target);
            EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)"),
                      c.existing ? old : QByteArray("(none)"))
                << c.what;
        }
        // The window stays open when nothing was asked to print, its pages
        // there.
        const bool stays = !c.chosen || c.replace == MessageAnswer::No || c.stoppedRun == 1;
        EXPECT_EQ(window->isVisible(), stays) << c.what;
        if (stays) {
            EXPECT_EQ(preview.PageCount(), 3) << c.what;
            EXPECT_EQ(preview.CurrentPageNumber(), 2) << c.what;
            EXPECT_EQ(child<QLabel>(*window, "StatusText").text(), QStringLiteral("페이지: 2 of 3 [QS-2010 -A4 세로용지]"))
                << c.what;
            EXPECT_EQ(preview.Zoom(), zoom) << c.what;
            EXPECT_FALSE(preview.CurrentPage()->Objects().empty()) << c.what << ": the labels show";
        }
        const QStringList left = FolderFiles(folder.path());
        EXPECT_LE(left.size(), 1) << c.what << ": " << left.join(u' ').toStdString();
    }
}

// Only a 1-D barcode's modules need whole dots of the job's printer: labels
// without one go straight to the file question, with no run of them before
// it, whatever other barcodes they hold; labels with one are checked first,
// once.
TEST_F(PrintCommandsFixture, OnlyLabelsWithALinearBarcodeAreCheckedBeforeTheFileIsAsked)
{
    const struct {
        const char* what;
        TObjectType added;
        QList<qsizetype> runs;  // each run of the labels: the file questions asked before it
    } cases[] = {
        {"a text", otNone, {}},
        {"a text and a 2-D barcode", ot2DBarcode, {}},
        {"a text and a postal barcode", otZipBarcode, {}},
        {"a text and a 1-D barcode", otBarcode, {0}},
    };
    designer.Design().LabelCount = 25;  // three sheets of ten
    for (const auto& c : cases) {
        TMCGraphic* added = c.added == otBarcode ? &addSymbol()
                            : c.added != otNone  ? &designer.AttachObject(designer.CreateObject(c.added))
                                                 : nullptr;
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        ScriptedDialogs dialogs;  // cancelled
        QList<qsizetype> runs;
        SetProgressWindowFactory([&](QWidget*) {
            runs << dialogs.Shown.size();
            return std::make_unique<ProgressStub>(false);
        });
        window->PrintCmd();
        SetProgressWindowFactory({});
        EXPECT_EQ(runs, c.runs) << c.what;
        EXPECT_EQ(dialogs.Shown, QStringList{"PdfSaveDialog"}) << c.what;
        if (added != nullptr)
            designer.DeleteObject(*added);
    }
}

// A PDF holding one page with `text` on it.
void WritePdf(const QString& fileName, const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    QPainter painter(&printer);
    painter.drawText(QPoint(300, 300), text);
}

// A print into a PDF already there that does not fit under the file-size
// limit (a disk as full, as the writer sees it), or into a folder the user
// may not write to, leaves that PDF whole and readable with nothing beside
// it, names the reason in Korean and calls nothing printed: no word of an
// earlier print stays in the status line as if it were this one's. A print
// that fits replaces it. A folder that takes no file is found before
// anything is printed, and the preview stays open.
TEST_F(PrintCommandsFixture, APdfThatCannotBeWrittenLeavesTheOldOneWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    struct Row {
        const char* what;
        int labels;
        qint64 limit;
        bool readOnly;
        QString why;  // empty when printed
    };
    const Row rows[] = {
        {"one sheet under a 16 KB limit", 1, 16384, false, {}},
        {"forty sheets under a 16 KB limit", 400, 16384, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {"in a read-only folder", 1, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir saves;
        const QString target = saves.filePath(QStringLiteral("labels.pdf"));
        WritePdf(target, QStringLiteral("OLD PRINT"));
        const qint64 oldSize = QFileInfo(target).size();
        const QString earlier = QStringLiteral("PDF 파일로 인쇄했습니다: ") + saves.filePath(QStringLiteral("earlier.pdf"));
        designer.Design().LabelCount = row.labels;
        commands.DocumentsFolder = saves.path();
        const ChildResult result =
            RunInChild(ChildLimits::For(row.limit, row.readOnly, saves.path()), [&] {
                ScriptedDialogs dialogs;
                ScriptedMessages messages;
                dialogs.Answers = {target};
                messages.Answers = {MessageAnswer::Yes};
                main.statusBar()->showMessage(earlier);
                const std::unique_ptr<TfmPreview> window = commands.CreatePreview();
                window->show();
                window->PrintCmd();
                return (QStringList{window->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
                                    main.statusBar()->currentMessage()}
                        << messages.Texts())
                    .join(u'|');
            });
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(FolderFiles(saves.path()), QStringList{QStringLiteral("labels.pdf")})
            << "no cut file beside it";
        QStringList told{row.readOnly ? QStringLiteral("open") : QStringLiteral("closed"),
                         row.why.isEmpty() ? QStringLiteral("PDF 파일로 인쇄했습니다: ") + target : QString(),
                         QStringLiteral("이미 'labels.pdf' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?")};
        if (!row.why.isEmpty())
            told << QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2 기존 파일은 그대로 두었습니다.").arg(target, row.why);
        EXPECT_EQ(result.Text.split(u'|'), told);
        if (row.why.isEmpty()) {
            EXPECT_LT(QFileInfo(target).size(), 16384);
            EXPECT_EQ(PdfPageCount(target), 1);
            EXPECT_EQ(PdfText(target).count(QStringLiteral("MARK MARK")), 1);
        } else {
            EXPECT_EQ(QFileInfo(target).size(), oldSize);
            EXPECT_EQ(PdfPageCount(target), 1) << "whole and readable";
            EXPECT_EQ(PdfText(target).simplified(), QStringLiteral("OLD PRINT"));
        }
    }
}

// A job for a print queue is asked of the queue first and handed over as a
// whole: a queue that is gone, refuses jobs or refuses this one is named
// with its reason and nothing is called printed; a job handed over says to
// which queue, and that it waits when the queue is stopped.
TEST_F(PrintCommandsFixture, AQueueJobIsHandedOverOrRefusedWithTheReason)
{
    const QString refused = QStringLiteral(" 인쇄하지 않았습니다.");
    const struct {
        const char* what;
        PrintQueueState state;
        PrintQueueSubmission answer;
        QString error;
        QString status;
    } cases[] = {
        {"deleted", {}, {}, QStringLiteral("'LabelPDF' 프린터를 찾을 수 없습니다. 프린터가 삭제되었거나 인쇄 서비스에 연결할 수 없습니다.") + refused, {}},
        {"rejecting jobs", {true, false, false, QStringLiteral("Rejecting Jobs"), {}}, {},
         QStringLiteral("'LabelPDF' 프린터가 인쇄 작업을 받지 않습니다.") + refused + QStringLiteral("\n사유: Rejecting Jobs"), {}},
        {"refused at hand-over", {true, true, false, {}, {}}, {0, QStringLiteral("The printer or class does not exist.")},
         QStringLiteral("'LabelPDF' 프린터가 인쇄 작업을 거부했습니다.") + refused +
             QStringLiteral("\n사유: The printer or class does not exist."),
         {}},
        {"handed over", {true, true, false, {}, {}}, {7, {}}, {}, QStringLiteral("인쇄 작업 7번을 'LabelPDF' 프린터 대기열에 넘겼습니다.")},
        {"printer unreachable", {true, true, true, QStringLiteral("Unable to connect to printer."), {}}, {8, {}}, {},
         QStringLiteral("인쇄 작업 8번을 'LabelPDF' 프린터 대기열에 넘겼습니다. 'LabelPDF' 대기열이 멈춰 있어 인쇄 작업 "
                        "8번이 기다리고 있습니다. 사유: Unable to connect to printer.")},
        {"paused", {true, true, true, {}, {"paused"}}, {9, {}}, {},
         QStringLiteral("인쇄 작업 9번을 'LabelPDF' 프린터 대기열에 넘겼습니다. 'LabelPDF' 대기열이 멈춰 있어 인쇄 작업 "
                        "9번이 기다리고 있습니다. 사유: 대기열이 일시 중지됨")},
        {"rejecting jobs while paused", {true, false, true, {}, {"paused"}}, {},
         QStringLiteral("'LabelPDF' 프린터가 인쇄 작업을 받지 않습니다.") + refused + QStringLiteral("\n사유: 대기열이 일시 중지됨"),
         {}},
    };
    for (const auto& c : cases) {
        ScriptedPrintQueues queues;
        queues.States[QStringLiteral("LabelPDF")] = c.state;
        queues.Answer = c.answer;
        ScriptedMessages messages;
        main.statusBar()->clearMessage();
        std::unique_ptr<TfmPreview> window = commands.CreatePreview();
        ASSERT_NE(window, nullptr);
        if (const auto output = PrintOutput::ToQueue(window.get(), commands.Printer(), QStringLiteral("LabelPDF"))) {
            window->Preview().SetPrinter(&output->JobPrinter());
            ASSERT_TRUE(window->Preview().Print());
            const PrintReport report = output->Finish(window.get());
            if (!report.Status.isEmpty())
                commands.ReportPrinted(report);
        }
        EXPECT_EQ(messages.Texts(), c.error.isEmpty() ? QStringList() : QStringList{c.error}) << c.what;
        EXPECT_EQ(main.statusBar()->currentMessage(), c.status) << c.what;
        ASSERT_EQ(queues.Jobs.size(), c.status.isEmpty() ? 0u : 1u) << c.what;
        if (!queues.Jobs.empty()) {
            const ScriptedPrintQueues::Job& job = queues.Jobs.front();
            EXPECT_EQ(job.Queue, QStringLiteral("LabelPDF"));
            EXPECT_EQ(job.Title, QStringLiteral("Kestrin Design File [주소 라벨.dgn]"));
            EXPECT_EQ(job.Media, QStringLiteral("A4"));
            EXPECT_TRUE(job.Pdf.startsWith("%PDF")) << c.what;
            EXPECT_EQ(job.Pdf.count("/Type /Page\n") + job.Pdf.count("/Type /Page/") + job.Pdf.count("/Type /Page>") +
                          job.Pdf.count("/Type /Page "),
                      1);
        }
    }
}

// A job is laid out in the dots of the printer it goes to, so that the
// bars of its barcodes, whole dots each, stay whole on that printer: a
// queue's job in the dots the queue reports for its printer, whatever Qt
// takes the printer's resolution for, or in 300 when it reports none; a PDF
// file, printed later on any printer, in 300 dots per inch, which the common
// printer resolutions are multiples of.
TEST_F(PrintCommandsFixture, AJobIsLaidOutInTheChosenPrintersDots)
{
    const struct {
        bool toQueue;
        int chosen, reported, laidOut;
    } cases[] = {{true, 1200, 203, 203}, {true, 1200, 300, 300}, {true, 300, 600, 600}, {true, 1200, 0, 300},
                 {false, 1200, 0, 300}, {false, 150, 0, 150}};
    for (const auto& c : cases) {
        ScriptedPrintQueues queues;
        queues.States[QStringLiteral("LabelPDF")] = {true, true, false, {}, {}, c.reported};
        QPrinter chosen(QPrinter::HighResolution);
        chosen.setResolution(c.chosen);
        if (!c.toQueue) {
            chosen.setOutputFormat(QPrinter::PdfFormat);
            saveAs.Answers.push_back(folder.filePath(QStringLiteral("dots.pdf")));
        }
        const auto output = c.toQueue ? PrintOutput::ToQueue(&main, chosen, QStringLiteral("LabelPDF"))
                                      : PrintOutput::Choose(&main, chosen, folder.filePath(QStringLiteral("dots.pdf")));
        ASSERT_NE(output, nullptr) << c.chosen;
        EXPECT_EQ(output->JobPrinter().resolution(), c.laidOut) << c.toQueue << " " << c.chosen << " " << c.reported;
    }
}

// A job's own check on its printer comes before anything is asked: a job
// it refuses asks for no file and asks nothing of the queue; a job it takes
// goes on to the choice, on the printer it set up.
TEST_F(PrintCommandsFixture, AJobIsPreparedBeforeAnythingIsAsked)
{
    ScriptedPrintQueues queues;
    queues.States[QStringLiteral("LabelPDF")] = {true, false, false, QStringLiteral("Rejecting Jobs"), {}, 600};
    for (const bool toQueue : {false, true}) {
        for (const bool takes : {false, true}) {
            ScriptedMessages messages;
            const QString target = folder.filePath(QStringLiteral("prepared.pdf"));
            saveAs.Shown.clear();
            saveAs.Answers = {target};
            QPrinter chosen(QPrinter::HighResolution);
            chosen.setResolution(600);
            if (!toQueue)
                chosen.setOutputFormat(QPrinter::PdfFormat);
            int resolution = 0;
            const auto prepare = [&](QPrinter& job) {
                job.setPageOrientation(QPageLayout::Landscape);
                resolution = job.resolution();
                return takes;
            };
            const auto output = toQueue ? PrintOutput::ToQueue(&main, chosen, QStringLiteral("LabelPDF"), prepare)
                                        : PrintOutput::Choose(&main, chosen, target, prepare);
            EXPECT_EQ(resolution, toQueue ? 600 : 300) << "the job's own printer";
            EXPECT_EQ(saveAs.Shown.size(), !toQueue && takes ? 1 : 0) << toQueue << takes;
            EXPECT_EQ(messages.Shown.size(), toQueue && takes ? 1 : 0) << "the queue's refusal";
            EXPECT_EQ(output != nullptr, !toQueue && takes);
            if (output) {
                EXPECT_EQ(output->JobPrinter().pageLayout().orientation(), QPageLayout::Landscape);
            }
        }
    }
}

// A job handed over is looked at again: while it waits in a queue that is
// stopped or reports a problem, the status line says so, in Korean words
// for the print system's reasons.
TEST_F(PrintCommandsFixture, AJobLeftWaitingInItsQueueIsReported)
{
    ScriptedPrintQueues queues;
    queues.States[QStringLiteral("LabelPDF")] = {true, true, false, {}, {}};
    const QString handedOver = QStringLiteral("인쇄 작업 7번을 'LabelPDF' 프린터 대기열에 넘겼습니다.");
    commands.ReportPrinted({handedOver, QStringLiteral("LabelPDF"), 7});
    queues.Pending = {7};
    commands.CheckQueuedJob();
    EXPECT_EQ(main.statusBar()->currentMessage(), handedOver) << "waiting, but nothing wrong";

    queues.States[QStringLiteral("LabelPDF")] = {true, true, true, {}, {"paused"}};
    queues.Pending.clear();
    commands.CheckQueuedJob();
    EXPECT_EQ(main.statusBar()->currentMessage(), handedOver) << "printed after all";

    const QString stopped = QStringLiteral("'LabelPDF' 대기열이 멈춰 있어 인쇄 작업 7번이 기다리고 있습니다.");
    const QString waiting = QStringLiteral("인쇄 작업 7번이 'LabelPDF' 대기열에서 기다리고 있습니다.");
    const struct {
        bool stopped;
        QString message;       // the print system's own words
        QStringList reasons;   // its keywords
        QString status;
    } cases[] = {
        {true, {}, {}, stopped},
        {true, {}, {"paused"}, stopped + " 사유: 대기열이 일시 중지됨"},
        {true, QStringLiteral("Unable to locate printer \"lp1\"."), {},
         stopped + QStringLiteral(" 사유: Unable to locate printer \"lp1\".")},
        {false, {}, {"media-empty-error"}, waiting + " 사유: 용지가 없음"},
        {false, {}, {"media-jam"}, waiting + " 사유: 용지가 걸림"},
        {false, {}, {"offline-report"}, waiting + " 사유: 프린터가 연결되어 있지 않음"},
        {false, {}, {"toner-low-warning"}, waiting + " 사유: 토너가 부족함"},
        {false, {}, {"marker-supply-empty-error"}, waiting + " 사유: 잉크나 토너가 없음"},
        {false, {}, {"door-open-error"}, waiting + " 사유: 프린터 문이 열려 있음"},
        {false, {}, {"cover-open"}, waiting + " 사유: 프린터 덮개가 열려 있음"},
        {false, {}, {"connecting-to-device"}, waiting + " 사유: 프린터에 연결하는 중"},
        {true, {}, {"paused", "media-empty-error", "toner-low-report"},
         stopped + " 사유: 대기열이 일시 중지됨, 용지가 없음, 토너가 부족함"},
        {false, {}, {"com.example-fuser-smoke-error"}, waiting + " 사유: 프린터가 알린 상태 'com.example-fuser-smoke-error'"},
        {false, QStringLiteral("Printer fuser is smoking"), {"com.example-fuser-smoke"},
         waiting + " 사유: 프린터가 알린 상태 'com.example-fuser-smoke', Printer fuser is smoking"},
    };
    queues.Pending = {7};
    for (const auto& c : cases) {
        queues.States[QStringLiteral("LabelPDF")] = {true, true, c.stopped, c.message, c.reasons};
        main.statusBar()->showMessage(handedOver);
        commands.CheckQueuedJob();
        EXPECT_EQ(main.statusBar()->currentMessage(), c.status) << c.reasons.join(u',').toStdString();
    }
}

}  // namespace
