// A merge print of a whole address book through QuillMark's own print path,
// set up as QuillMark sets it up: the catalogue connected, the book opened
// by the data task and handed to the main window's data pane, a 3 x 8 sheet
// with three merge text fields, two fixed texts and a merge Code 128, the
// preview made by the print command and printed to a PDF file by the preview
// window.
//
// Without arguments it runs itself once per size (1,000, 10,000 and 100,000
// members, or the sizes given after --sizes) and prints a table of the time
// and the peak memory of each run; each size runs in a process of its own so
// that its peak memory is its own. With one number it prints that many
// members and reports "members seconds peak-KiB preview-seconds
// cpu-seconds check-seconds check-cpu-seconds print-cpu-seconds": the check
// is what the print command does before it asks for the PDF file (its
// barcodes held against the printer's dots), the print what it does after.
// With a number and --whole-preview it does the same with a
// preview of every page, made to its end before printing. With a number and
// --first-page it previews every page of that many members instead and
// reports the seconds until the preview window has painted its first page;
// the run is stopped there.

#include "quillmark_bench.h"

#include "app/main_window.h"
#include "app/preview_window.h"
#include "app/print_commands.h"
#include "barcode/symbology.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/print_progress.h"
#include "drawing/mc_data.h"
#include "drawing/mc_label.h"
#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "platform/file_dialogs.h"
#include "platform/progress_window.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// The print asks where its PDF goes; the run answers with its own file, and
// notes when it was asked: what came before is the check of the labels.
class PdfFileAnswer : public FileDialogProvider {
public:
    explicit PdfFileAnswer(QString file) : file_(std::move(file)) { SetFileDialogProvider(this); }
    ~PdfFileAnswer() override { SetFileDialogProvider(nullptr); }
    QString OpenFileName(QWidget*, const FileDialogSpec&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const FileDialogSpec&, const QString&) override
    {
        Seconds = static_cast<double>(Clock.nsecsElapsed()) / 1e9;
        CpuSeconds = ProcessorSeconds();
        return file_;
    }

    // Started as the print command is given.
    QElapsedTimer Clock;
    // When the file was asked for: by the clock, and the process's CPU
    // seconds then.
    double Seconds = -1, CpuSeconds = -1;

private:
    QString file_;
};

// Peak resident memory of this process so far, KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The fixture address book's members replaced by made-up ones, each with
// a 35-character Korean address.
const QString membersInsert = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
    "INSERT INTO 구성원 (선택, 그룹일련번호, 이름, 존칭, 우편번호, 주소, 상세주소) "
    "SELECT 1, (SELECT MIN(그룹일련번호) FROM 그룹), '회원' || i, '님', "
    "printf('%05d', i % 100000), '서울특별시 종로구 세종대로 일번길 가나다라마바사아자차카타파하 ' || i, "
    "'상세 ' || i FROM n");

// A 3 x 8 sheet of 63.5 x 33.9 mm labels on A4.
void useThreeByEightSheet(TmcDesigner& designer)
{
    TmcSheetInfo& sheet = designer.Design().SheetInfo;
    sheet.LabelRows = 3;
    sheet.LabelCols = 8;
    sheet.LeftMargin = sheet.RightMargin = 7.2L;
    sheet.TopMargin = sheet.BottomMargin = 12.9L;
    sheet.DistRows = 2.5L;
    sheet.DistCols = 0;
    sheet.HoleStyle = hsNone;
}

void addDesign(TmcDesigner& designer)
{
    const auto add = [&designer](TObjectType kind, long double left, long double top, long double width,
                                 long double height) -> TMCGraphic& {
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
        object.SetObjectBounds(left, top, width, height);
        return object;
    };
    dynamic_cast<TMCData&>(add(otData, 3, 2, 40, 5)).SetDataField(QStringLiteral("이름"));
    dynamic_cast<TMCData&>(add(otData, 3, 8, 20, 5)).SetDataField(QStringLiteral("우편번호"));
    dynamic_cast<TMCData&>(add(otData, 3, 14, 58, 5)).SetDataField(QStringLiteral("주소"));
    dynamic_cast<TMCLabel&>(add(otLabel, 45, 2, 15, 5)).SetCaption(QStringLiteral("귀하"));
    dynamic_cast<TMCLabel&>(add(otLabel, 30, 8, 30, 5)).SetCaption(QStringLiteral("보내는 사람: 퀼"));
    auto& barcode = dynamic_cast<TMCBarcode&>(add(otBarcode, 3, 20, 40, 12));
    barcode.Symbology = bcCode128;
    barcode.LinesColor = clBlack;
    barcode.BackgroundColor = clWhite;
    barcode.DataGubun = dgField;
    barcode.SetDataField(QStringLiteral("우편번호"));
}

// Notes when a preview window first paints its first page while the rest
// of its pages are still to come, and stops the run there.
class FirstPagePainted : public QObject {
public:
    FirstPagePainted() { qApp->installEventFilter(this); }
    ~FirstPagePainted() override { qApp->removeEventFilter(this); }
    double Seconds = -1;
    QElapsedTimer Timer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || Seconds >= 0)
            return false;
        auto* image = qobject_cast<TmcPageImage*>(watched);
        QWidget* viewport = image != nullptr ? image->parentWidget() : nullptr;
        auto* preview = viewport != nullptr ? qobject_cast<TmcPreview*>(viewport->parentWidget()) : nullptr;
        if (preview == nullptr || !preview->Recording() || preview->ShownPageNumber() != 1 || preview->PageCount() < 2)
            return false;
        Seconds = static_cast<double>(Timer.nsecsElapsed()) / 1e9;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<TfmPrintProg*>(window))
                progress->Aborted = true;
        }
        return false;
    }
};

enum class Run {
    FirstPagePreview,  // the preview of the first page, then the print
    WholePreview,      // a preview of every page, made to its end, then the print
    FirstPageShown,    // a preview of every page, until its first page shows
};

// One run: returns 0 and prints "members seconds peak-KiB preview-seconds
// cpu-seconds", the preview time until the preview window has all its pages
// made; for FirstPageShown it prints the seconds until the window painted
// the first page.
int runOnce(int members, Run run)
{
    QTemporaryDir root;
    QuillMarkWithBook program(root.path());
    const QString book = root.filePath(QStringLiteral("주소록.mdb"));
    if (!MakeAddressBook(QStringLiteral("address_book.mdb"), book, membersInsert, members) || !program.Start())
        return 1;
    const std::unique_ptr<TfmMain>& window = program.window;
    useThreeByEightSheet(window->Designer);
    addDesign(window->Designer);
    if (!program.OpenBook(book, members))
        return 1;
    TmcDesign& design = window->Designer.Design();
    design.PrintUnit = TPrintUnit::DataRecords;
    design.PrintAllRecords = true;

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString output = root.filePath(QStringLiteral("merge.pdf"));
    pdf.setOutputFileName(output);
    PdfFileAnswer answer(output);

    window->Printing().Settings.PreviewFirstPageOnly = run == Run::FirstPagePreview;
    if (run == Run::FirstPageShown) {
        FirstPagePainted painted;
        painted.Timer.start();
        if (!window->Printing().CreatePreview() || painted.Seconds < 0)
            return 1;
        std::printf("%.3f\n", painted.Seconds);
        return 0;
    }

    const double cpuAtStart = ProcessorSeconds();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TfmPreview> preview = window->Printing().CreatePreview();
    if (!preview)
        return 1;
    const double previewSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    preview->Preview().SetPrinter(&pdf);
    const double cpuAtPrint = ProcessorSeconds();
    answer.Clock.start();
    preview->PrintCmd();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double cpuAtEnd = ProcessorSeconds();
    if (QFileInfo(output).size() <= 0 || answer.Seconds < 0) {
        std::fprintf(stderr, "no PDF was written\n");
        return 1;
    }
    std::printf("%d %.3f %ld %.3f %.3f %.3f %.3f %.3f\n", members, seconds, peakKiB(), previewSeconds,
                cpuAtEnd - cpuAtStart, answer.Seconds, answer.CpuSeconds - cpuAtPrint, cpuAtEnd - answer.CpuSeconds);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Page generation shows its progress window as in the program.
    SetProgressWindowFactory(&TfmPrintProg::Open);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 1)
        return runOnce(arguments.first().toInt(), Run::FirstPagePreview);
    if (arguments.size() == 2 && arguments.last() == QLatin1String("--whole-preview"))
        return runOnce(arguments.first().toInt(), Run::WholePreview);
    if (arguments.size() == 2 && arguments.last() == QLatin1String("--first-page"))
        return runOnce(arguments.first().toInt(), Run::FirstPageShown);

    QList<int> sizes{1000, 10000, 100000};
    if (arguments.size() > 1 && arguments.first() == QLatin1String("--sizes")) {
        sizes.clear();
        for (const QString& size : arguments.mid(1))
            sizes << size.toInt();
    }
    QTextStream out(stdout);
    // Runs this program on `members` and answers the fields it printed.
    const auto runChild = [&application](const QStringList& childArguments) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(application.applicationFilePath(), childArguments);
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return QStringList();
        return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed().split(u' ');
    };
    out << "| members | first preview page, s | first page of a whole preview, s | preview and print, s | CPU, s | "
           "CPU ms per member | Ctrl+P to the file question, s | check CPU, s | print CPU after it, s | "
           "check / print | peak MiB | whole preview and print, s | its peak MiB |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    const auto mebibytes = [](const QString& kibibytes) { return QString::number(kibibytes.toDouble() / 1024, 'f', 0); };
    for (int members : sizes) {
        const QStringList fields = runChild({QString::number(members)});
        if (fields.size() < 8) {
            out << "| " << members << " | failed | | | | | | | | | | | |\n";
            continue;
        }
        const QStringList shown = runChild({QString::number(members), QStringLiteral("--first-page")});
        const QString firstPage = shown.size() == 1 ? QString::number(shown[0].toDouble(), 'f', 2) : QStringLiteral("failed");
        const QStringList whole = runChild({QString::number(members), QStringLiteral("--whole-preview")});
        const double cpu = fields[4].toDouble();
        out << "| " << members << " | " << QString::number(fields[3].toDouble(), 'f', 2) << " | " << firstPage << " | "
            << QString::number(fields[1].toDouble(), 'f', 2) << " | " << QString::number(cpu, 'f', 2) << " | "
            << QString::number(cpu * 1000 / members, 'f', 3) << " | " << QString::number(fields[5].toDouble(), 'f', 2)
            << " | " << QString::number(fields[6].toDouble(), 'f', 2) << " | " << QString::number(fields[7].toDouble(), 'f', 2)
            << " | " << QString::number(fields[6].toDouble() / fields[7].toDouble(), 'f', 3) << " | "
            << mebibytes(fields[2]) << " | "
            << (whole.size() < 5 ? QStringLiteral("failed | ")
                                 : QString::number(whole[1].toDouble(), 'f', 2) + QStringLiteral(" | ") + mebibytes(whole[2]))
            << " |\n";
        out.flush();
    }
    return 0;
}
