// The CSV export of an address book through QuillMark's own command, beside
// a plain Python script that reads the same book and writes the same
// quoted columns in code page 949 (plain_csv_export.py, beside this file).
// The book is set up as QuillMark sets it up: the catalogue connected, the
// book opened by the data task and handed to the main window's data pane,
// and the pane's export command answered with a file name.
//
// Without arguments it makes a book of 100,000 members (or of each size
// given after --sizes), each with the 26 address fields filled as a user
// fills them, and runs the export and the script on it in turn, five times
// each. It prints a table of the median processor time (user and system)
// of each, the median of the ratios of each pair (the machine's speed
// drifts less within a pair) and whether the two files are the same bytes.
// The export's time is that of the command alone; the script's is its
// whole process, start-up included. The script runs on the system's python3
// (/usr/bin, as the setup script installs it), not on a wrapper a version
// manager may put first on the PATH, whose own start costs more than the
// script.

#include "quillmark_bench.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 5;

// The fixture address book's members replaced by made-up ones, every
// field but two faxes and an anniversary filled, some memos with commas and
// double quotes.
const QString membersInsert = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
    "INSERT INTO 구성원 (선택, 그룹일련번호, 이름, 휴대폰, 집우편번호, 집주소, 집전화번호, 홈페이지, "
    "전자우편, 존칭, 회사명, 부서, 직위, 회사전화, 회사우편번호, 회사주소, 생일, 메모, 발송이름, "
    "발송회사, 발송부서, 발송직위, 발송주소, 발송우편번호, 발송구분) "
    "SELECT i % 2, 1, '회원' || i, printf('010-%04d-%04d', i / 10000, i % 10000), "
    "printf('%05d', i % 100000), '서울특별시 종로구 세종대로 ' || i || '번길 가나다아파트', "
    "printf('02-%03d-%04d', i % 1000, i % 10000), 'https://example.com/~member' || i, "
    "'member' || i || '@example.com', '님', '한빛상사 ' || (i % 97), '영업부', '과장', "
    "printf('02-555-%04d', i % 10000), printf('%05d', (i * 7) % 100000), "
    "'서울 중구 남대문로 ' || i, printf('19%02d-%02d-%02d', i % 100, i % 12 + 1, i % 28 + 1), "
    "CASE WHEN i % 3 = 0 THEN '단골, \"특별\" 회원 ' || i ELSE '' END, '회원' || i, "
    "'한빛상사 ' || (i % 97), '영업부', '과장', '서울 중구 남대문로 ' || i, "
    "printf('%05d', (i * 7) % 100000), '회사' FROM n");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> sizes{100000};
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() > 1 && arguments.first() == QLatin1String("--sizes")) {
        sizes.clear();
        for (const QString& size : arguments.mid(1))
            sizes << size.toInt();
    }
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QTextStream out(stdout);
    out << "Python: " << python << "\n\n";
    out << "| members | QuillMark export CPU, s | Python script CPU, s | export / script, pair by pair | same bytes |\n"
           "|---|---|---|---|---|\n";
    out.flush();
    for (int members : sizes) {
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("주소록.mdb"));
        QuillMarkWithBook program(root.path());
        if (!MakeAddressBook(QStringLiteral("full_address_book.mdb"), book, membersInsert, members) ||
            !program.Start() || !program.OpenBook(book, members))
            return 1;
        const QString exported = root.filePath(QStringLiteral("quillmark.csv"));
        const QString plain = root.filePath(QStringLiteral("plain.csv"));
        program.dm->Seams.AskCsvFileName = [&exported](const QString&, const QString&) { return exported; };
        std::vector<double> exportCpu, scriptCpu;
        for (int run = 0; run < runs; ++run) {
            // A file already there would bring the replace question.
            QFile::remove(exported);
            const double exportStart = ProcessorSeconds();
            program.window->Command("N136")->trigger();
            exportCpu.push_back(ProcessorSeconds() - exportStart);

            const double scriptStart = ProcessorSeconds(RUSAGE_CHILDREN);
            QProcess script;
            script.setProcessChannelMode(QProcess::ForwardedChannels);
            script.start(python, {QStringLiteral(QUILL_BENCH_DIR "/plain_csv_export.py"), book, plain});
            if (!script.waitForFinished(-1) || script.exitCode() != 0) {
                std::fprintf(stderr, "the Python script failed\n");
                return 1;
            }
            scriptCpu.push_back(ProcessorSeconds(RUSAGE_CHILDREN) - scriptStart);
        }
        const QByteArray written = fileBytes(exported);
        if (written.isEmpty()) {
            std::fprintf(stderr, "no CSV file was written\n");
            return 1;
        }
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run)
            ratios.push_back(exportCpu[run] / scriptCpu[run]);
        out << "| " << members << " | " << QString::number(median(exportCpu), 'f', 2) << " | "
            << QString::number(median(scriptCpu), 'f', 2) << " | " << QString::number(median(ratios), 'f', 2) << " | "
            << (written == fileBytes(plain) ? "yes" : "no") << " |\n";
        out.flush();
    }
    return 0;
}
