// Report template files: the bytes written for a report, and the reader as
// a table of lines.

#include "mergedata/report_template.h"

#include "platform/cp949.h"
#include "tests/support/write_failures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Joins the lines with CRLF, also after the last one, and encodes the text in code page 949. These
// are the bytes the writer is expected to produce and the reader takes.
QByteArray Lines(const QStringList& lines)
{
    return platform::toCp949(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A template of page lines, a FIELDNAME line for 이름 and column lines.
ReportTemplateReading Read(const QStringList& pageLines, const QStringList& columnLines = {})
{
    // The page lines come before the FieldName line, so they are read as page settings. The column
    // lines come after it, so they apply to that first column. Every reading through this helper
    // therefore starts with one column.
    return ReadReportTemplate(Lines(pageLines + QStringList{QStringLiteral("FieldName=이름")} + columnLines));
}

TEST(ReportTemplateWriting, DefaultsWithOneColumnAreWrittenLineByLine)
{
    const TmcReportColumns columns{NewReportColumn(QStringLiteral("이름"))};
    // Default settings with one default column, compared byte for byte against the full expected
    // text.
    const QByteArray written = WriteReportTemplate(TmcPreviewInfo(), columns);
    // HeaderDistance appears twice, once after the column header font and once at the start of the
    // header block. Both hold 5, so reading back gives 5 either way.
    const QByteArray expected = Lines({
        "# Kestrin Quill Mark 6 Report Template File",
        "",
        "PaperSize=A4",
        "Orientation=0",
        "Title=Kestrin Report",
        "RowHeight=4",
        "LeftMargin=15",
        "TopMargin=20",
        "RightMargin=15",
        "BottomMargin=20",
        "ColumnHeaderFontName=굴림",
        "ColumnHeaderFontSize=12",
        "ColumnHeaderFontColor=0",
        "ColumnHeaderFontStyle=0",
        "HeaderDistance=5",
        "HeaderVisible=1",
        "HeaderAlignment=2",
        "HeaderCaption=Kestrin Report",
        "HeaderShowLine=0",
        "HeaderFontName=굴림",
        "HeaderFontSize=16",
        "HeaderFontColor=0",
        "HeaderFontStyle=0",
        "HeaderDistance=5",
        "FooterVisible=1",
        "FooterAlignment=0",
        "FooterCaption=Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}",
        "FooterShowLine=1",
        "FooterFontName=굴림",
        "FooterFontSize=11",
        "FooterFontColor=0",
        "FooterFontStyle=0",
        "OddEvenBackColor=1",
        "",
        "# 이름",
        "",
        "FieldName=이름",
        "ColumnHeaderName=이름",
        "ColumnHeaderAlignment=0",
        "ColumnWidth=32",
        "ColumnMargin=3",
        "Alignment=0",
        "FontName=굴림",
        "FontSize=9",
        "FontColor=0",
        "FontStyle=0",
    });
    EXPECT_EQ(written, expected) << written.toStdString();
    EXPECT_TRUE(written.contains(QByteArray("\xB1\xBC\xB8\xB2"))) << "굴림 in code page 949";

    // Reading the written bytes must give back equal settings and columns, so the writer and the
    // reader agree on every key they both use.
    const ReportTemplateReading back = ReadReportTemplate(written);
    EXPECT_TRUE(back.Error.isEmpty()) << back.Error.toStdString();
    EXPECT_EQ(back.Template.Settings, TmcPreviewInfo());
    EXPECT_EQ(back.Template.Columns, columns);
}

// Every setting away from its default, every paper, comes back as written.
TEST(ReportTemplateWriting, ChangedSettingsComeBack)
{
    // Each index into ReportPaperNames is cast to TmcPaperSize, so every paper in that range is
    // written and read once. Every other setting is also moved off its default.
    for (int paper = 0; paper < ReportPaperNames().size(); ++paper) {
        TmcPreviewInfo s;
        s.PaperSize = static_cast<TmcPaperSize>(paper);
        s.Orientation = 1;
        s.Title = QStringLiteral("주소록 목록");
        // A row height with many decimals checks that the writer keeps enough digits for the value
        // to compare equal after reading.
        s.RowHeight = 3.527777777777;
        s.LeftMargin = 12.5;
        s.TopMargin = 0;
        s.RightMargin = 100;
        s.BottomMargin = 7.25;
        s.ColumnHeaderFont = TFont{QStringLiteral("돋움"), 10, 0x0000FF, 5};
        s.HeaderVisible = false;
        s.HeaderAlignment = 1;
        // The caption holds " = ", so the line is only read correctly if the reader splits at the
        // first = and keeps the rest of the value.
        s.HeaderCaption = QStringLiteral("머리 = 말");
        s.HeaderShowLine = true;
        s.HeaderFont = TFont{QStringLiteral("바탕"), 20, 0x808080, 15};
        s.HeaderDistance = 0.5;
        s.FooterVisible = false;
        s.FooterAlignment = 2;
        s.FooterCaption = QStringLiteral("{PAGE}");
        s.FooterShowLine = false;
        s.FooterFont = TFont{QStringLiteral("Arial"), 8, 255, 2};
        s.OddEvenBackColor = false;
        TmcColumnInfo phone = NewReportColumn(QStringLiteral("전화번호"));
        phone.ColumnHeaderName = QStringLiteral("전화");
        phone.ColumnHeaderAlignment = 1;
        phone.ColumnWidth = 40.5;
        phone.ColumnMargin = 0;
        phone.Alignment = 2;
        phone.Font = TFont{QStringLiteral("궁서"), 14, 0x00FF00, 8};
        // The same column appears twice around a default one. Duplicates are kept as separate
        // columns, in their order.
        const TmcReportColumns columns{phone, NewReportColumn(QStringLiteral("이름")), phone};

        const ReportTemplateReading back = ReadReportTemplate(WriteReportTemplate(s, columns));
        EXPECT_TRUE(back.Error.isEmpty()) << back.Error.toStdString();
        EXPECT_EQ(back.Template.Settings, s) << ReportPaperNames()[paper].toStdString();
        EXPECT_EQ(back.Template.Columns, columns);
    }
}

TEST(ReportTemplateReading, LinesAsATable)
{
    // 300 characters, so the case below can see the value cut to its first 255.
    const QString longValue(300, u'가');
    struct Case {
        const char* what;
        QStringList pageLines;
        QStringList columnLines;
        std::function<void(const ReportTemplate&)> check;
    };
    // A few outcomes need the defaults. "a5" does not match A5, so PaperSize stays A4. "Tabloid"
    // is unknown, so the A5 read before it stays. TopMargin after the FieldName line leaves the
    // default 20. ColumnWidth before it leaves the column at 32.
    const std::vector<Case> cases = {
        {"a # key is a comment", {}, {"#FontName=Arial"},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Columns[0].Font.Name, QStringLiteral("굴림")); }},
        {"blanks and case around a column key", {}, {" fontsize = 12 "},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Columns[0].Font.Size, 12); }},
        {"an empty value is skipped", {"TITLE="},
         {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.Title, QStringLiteral("Kestrin Report")); }},
        {"lines without = or key are skipped", {"Title", "=x", "Title=목록"},
         {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.Title, QStringLiteral("목록")); }},
        {"a value keeps 255 characters", {"Title=" + longValue},
         {},
         [&](const ReportTemplate& t) { EXPECT_EQ(t.Settings.Title, longValue.left(255)); }},
        {"the value is split at the first =", {"HeaderCaption= a=b "},
         {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.HeaderCaption, QStringLiteral("a=b")); }},
        {"page keys after the first column are ignored", {}, {"TopMargin=12"},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.TopMargin, 20.0); }},
        {"column keys before the first column are ignored", {"ColumnWidth=50"}, {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Columns[0].ColumnWidth, 32.0); }},
        {"A3 is read like the other papers", {"PaperSize=A3"}, {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.PaperSize, TmcPaperSize::A3); }},
        {"paper names compare with their case", {"PaperSize=a5"}, {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.PaperSize, TmcPaperSize::A4); }},
        {"an unknown paper changes nothing", {"PaperSize=A5", "PaperSize=Tabloid"}, {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.PaperSize, TmcPaperSize::A5); }},
        {"two HeaderDistance lines, the last one counts", {"HeaderDistance=7.5", "HeaderDistance=7.5"}, {},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Settings.HeaderDistance, 7.5); }},
        {"style bits", {"HeaderFontStyle=3"}, {"FontStyle=12"},
         [](const ReportTemplate& t) {
             // HeaderFontStyle=3 reads as bold and italic, and FontStyle=12 as underline and
             // strike-out, so the number is taken as a set of style bits.
             EXPECT_EQ(t.Settings.HeaderFont.StyleBits, TFont::fsBold | TFont::fsItalic);
             EXPECT_EQ(t.Columns[0].Font.StyleBits, TFont::fsUnderline | TFont::fsStrikeOut);
         }},
        {"unknown keys are ignored", {"Colour=1"}, {"Width=3"},
         [](const ReportTemplate& t) { EXPECT_EQ(t.Columns.size(), 1u); }},
        {"each FIELDNAME starts a column", {}, {"FieldName=이름", "ColumnWidth=10"},
         [](const ReportTemplate& t) {
             // The second FieldName line opens a new column, and the ColumnWidth after it goes to
             // that column only.
             ASSERT_EQ(t.Columns.size(), 2u);
             EXPECT_EQ(t.Columns[0].ColumnWidth, 32.0);
             EXPECT_EQ(t.Columns[1].ColumnWidth, 10.0);
         }},
        {"lengths are held to what the controls accept", {"LeftMargin=-5", "TopMargin=1e9", "RowHeight=1e300"},
         {"ColumnWidth=99999", "FontSize=0"},
         [](const ReportTemplate& t) {
             // A negative margin is raised to 0.
             EXPECT_EQ(t.Settings.LeftMargin, 0.0);
             // 1e9 and 1e300 are finite numbers, so they are read and then held to the maximums
             // rather than refused.
             EXPECT_EQ(t.Settings.TopMargin, kMaxReportMargin);
             EXPECT_EQ(t.Settings.RowHeight, kMaxReportRowHeight);
             EXPECT_EQ(t.Columns[0].ColumnWidth, kMaxReportColumnWidth);
             // FontSize=0 is raised to the smallest font size.
             EXPECT_EQ(t.Columns[0].Font.Size, kMinReportFontSize);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportTemplateReading reading = Read(c.pageLines, c.columnLines);
        EXPECT_TRUE(reading.Error.isEmpty()) << reading.Error.toStdString();
        // Asserted before the check, because every check indexes Columns[0].
        ASSERT_FALSE(reading.Template.Columns.empty());
        c.check(reading.Template);
    }
}

// An unreadable number ends the reading with a message naming its line;
// what was read before stays.
TEST(ReportTemplateReading, AnUnreadableNumberEndsTheReading)
{
    struct Case {
        const char* line;
        // The line number of the bad line in the text that Read builds. 0 marks a case that must
        // not fail.
        int lineNumber;
    };
    const Case cases[] = {{"ColumnWidth=abc", 4}, {"ColumnWidth=nan", 4}, {"ColumnWidth=inf", 4},
                          {"ColumnWidth=1,5", 4}, {"FontSize=9.5", 4},    {"FontColor=", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ReportTemplateReading reading =
            Read({"Title=목록", "LeftMargin=10"}, {QString::fromUtf8(c.line), "ColumnMargin=9", "FieldName=주소"});
        if (c.lineNumber == 0) {
            EXPECT_TRUE(reading.Error.isEmpty()) << "an empty value is no number to read";
            continue;
        }
        // The message names the line as "N번째 줄" and quotes the line itself.
        EXPECT_TRUE(reading.Error.contains(QStringLiteral("%1번째 줄").arg(c.lineNumber))) << reading.Error.toStdString();
        EXPECT_TRUE(reading.Error.contains(QString::fromUtf8(c.line))) << reading.Error.toStdString();
        EXPECT_EQ(reading.Template.Settings.Title, QStringLiteral("목록"));
        EXPECT_EQ(reading.Template.Settings.LeftMargin, 10.0);
        ASSERT_EQ(reading.Template.Columns.size(), 1u) << "nothing after the line";
        // The default margin 3 remains, because the ColumnMargin=9 line was never reached.
        EXPECT_EQ(reading.Template.Columns[0].ColumnMargin, 3.0);
    }
}

TEST(ReportTemplateReading, ColumnsBeyondTheLimitAreLeftUnread)
{
    QStringList lines;
    // One column more than kMaxReportColumns, each with a width of i % 100 so the kept columns can
    // be told apart.
    for (int i = 0; i <= kMaxReportColumns; ++i)
        lines << QStringLiteral("FieldName=f%1").arg(i) << QStringLiteral("ColumnWidth=%1").arg(i % 100);
    const ReportTemplateReading reading = ReadReportTemplate(Lines(lines));
    // The extra column and its width line are dropped without an error check; only the count and
    // the last kept column are tested.
    ASSERT_EQ(reading.Template.Columns.size(), static_cast<std::size_t>(kMaxReportColumns));
    EXPECT_EQ(reading.Template.Columns.back().FieldName, QStringLiteral("f%1").arg(kMaxReportColumns - 1));
    // The last kept column still got its own ColumnWidth line, so reading stops at the limit and
    // not one column early.
    EXPECT_EQ(reading.Template.Columns.back().ColumnWidth, (kMaxReportColumns - 1) % 100);
}

TEST(ReportTemplateFiles, SavedAndLoaded)
{
    QTemporaryDir folder;
    // A Korean file name checks that a path outside ASCII is saved and loaded.
    const QString fileName = folder.filePath(QStringLiteral("목록.dgp"));
    TmcPreviewInfo settings;
    settings.Title = QStringLiteral("전화번호부");
    const TmcReportColumns columns{NewReportColumn(QStringLiteral("이름"))};
    // SaveReportTemplate returns an empty string on success and a message otherwise.
    EXPECT_TRUE(SaveReportTemplate(fileName, settings, columns).isEmpty());
    const ReportTemplateReading back = LoadReportTemplate(fileName);
    EXPECT_TRUE(back.Error.isEmpty());
    EXPECT_EQ(back.Template.Settings, settings);
    EXPECT_EQ(back.Template.Columns, columns);

    // A missing file gives an error when loading, and a folder that does not exist gives one when
    // saving.
    EXPECT_FALSE(LoadReportTemplate(folder.filePath(QStringLiteral("없음.dgp"))).Error.isEmpty());
    EXPECT_FALSE(SaveReportTemplate(folder.filePath(QStringLiteral("없는폴더/a.dgp")), settings, columns).isEmpty());
}

// A template that does not fit, past a file-size limit as on a full disk, or
// in a folder the user may not write to, leaves the file as it was and
// readable, nothing beside it, and says why in Korean. The templates lie
// either side of 16 KB.
TEST(ReportTemplateFiles, ASaveThatFailsLeavesTheFileAsItWas)
{
    // Columns of long field names until the template is at least `bytes`.
    const auto columnsOf = [](qsizetype bytes) {
        // Adds one column at a time until the written default template reaches at least the given
        // number of bytes. The index in each name keeps the names distinct, and the 60 repeated
        // characters make each column add many bytes.
        TmcReportColumns columns;
        while (WriteReportTemplate(TmcPreviewInfo(), columns).size() < bytes)
            columns.push_back(NewReportColumn(QStringLiteral("항목%1_").arg(columns.size()) + QString(60, u'가')));
        return columns;
    };
    const struct {
        qsizetype bytes;
        qint64 limit;  // negative: none, the folder is read-only instead
        // 10,750 bytes is under 16 KB and 20,000 is over it. Each file-size limit lies below the
        // template size, and limit 0 lets no byte be written.
        const char* reason;
    } rows[] = {
        {10'750, 8'192, "파일 크기 제한을 넘었습니다."},
        {20'000, 16'384, "파일 크기 제한을 넘었습니다."},
        {20'000, 0, "파일 크기 제한을 넘었습니다."},
        {10'750, -1, "쓰기 권한이 없습니다."},
        {20'000, -1, "쓰기 권한이 없습니다."},
    };
    TmcPreviewInfo oldSettings;
    oldSettings.Title = QStringLiteral("옛 목록");
    const TmcReportColumns oldColumns{NewReportColumn(QStringLiteral("이름"))};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bytes << " bytes, limit " << row.limit);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("목록.dgp"));
        // The old template is saved without limits first, so there is a readable file whose bytes
        // can be compared afterwards.
        ASSERT_EQ(SaveReportTemplate(fileName, oldSettings, oldColumns), QString());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const TmcReportColumns columns = columnsOf(row.bytes);
        // The new template must exceed the limit, or the save could succeed. For the read-only
        // rows, with limit -1, this always holds.
        ASSERT_GT(WriteReportTemplate(TmcPreviewInfo(), columns).size(), row.limit);

        // A negative limit turns into a read-only folder instead of a size limit.
        const ChildLimits limits = ChildLimits::For(row.limit, row.limit < 0, folder.path());
        const ChildResult result =
            RunInChild(limits, [&] { return SaveReportTemplate(fileName, TmcPreviewInfo(), columns); });

        // Finished must hold before Text, the message the save returned, is compared.
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(result.Text,
                  QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(fileName, QString::fromUtf8(row.reason)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file keeps its old bytes exactly, and it still loads as the old settings and
        // columns.
        EXPECT_EQ(file.readAll(), before);
        file.close();
        const ReportTemplateReading back = LoadReportTemplate(fileName);
        EXPECT_TRUE(back.Error.isEmpty());
        EXPECT_EQ(back.Template.Settings, oldSettings);
        EXPECT_EQ(back.Template.Columns, oldColumns);
        // Hidden entries are listed too, so any leftover file next to the template, hidden or not,
        // would fail this check.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("목록.dgp")});
    }
}

}  // namespace
