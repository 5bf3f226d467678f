/*
 * Reads and writes report templates as CP949 text of KEY=value lines: page settings first, then,
 * for each column, a FieldName line followed by that column's keys. Reading parses each line into
 * an upper-cased key and a trimmed value. Keys before the first FieldName go to the page settings
 * and later ones to the newest column. It stops at the first unreadable number, keeping what was
 * read and setting Error. Writing emits the same keys in a fixed order with CR LF line ends.
 */
#include "report_template.h"

#include "platform/atomic_file.h"
#include "platform/cp949.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Every written line ends in CR LF; reading splits on LF and chops a trailing CR, so either ending
// reads alike.
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
// Only the first 255 characters after "=" are kept, before trimming: a 300-character title reads
// as its first 255.
constexpr int kMaxValueLength = 255;
// More than any template has; a longer file is no template.
constexpr qint64 kMaxTemplateBytes = 4 * 1024 * 1024;

// A value that is no number where one is expected ends the reading.
struct UnreadableNumber {
    QString value;
};

// Base 10 only: "1.5" or "12a" throws UnreadableNumber, which ends ReadReportTemplate's loop.
int ReadInteger(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok)
        throw UnreadableNumber{value};
    return number;
}

// "." is the decimal point whatever the locale; NaN and the infinities are
// no lengths.
double ReadLength(const QString& value, double maximum)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw UnreadableNumber{value};
    // Out-of-range lengths are clamped rather than refused: -3 reads as 0, and LeftMargin=250
    // reads as 100.
    return std::clamp(number, 0.0, maximum);
}

std::uint8_t ReadByte(const QString& value)
{
    // Only the low 8 bits are kept, so 258 reads as 2 and -1 as 255; the value is not
    // range-checked here.
    return static_cast<std::uint8_t>(ReadInteger(value) & 0xFF);
}

int ReadFontSize(const QString& value)
{
    // Sizes clamp to 1..500 points, so 0 reads as 1 and 900 as 500.
    return std::clamp(ReadInteger(value), kMinReportFontSize, kMaxReportFontSize);
}

std::uint8_t ReadStyle(const QString& value)
{
    // Only the low four bits are kept, so 17 reads as 1.
    return static_cast<std::uint8_t>(ReadInteger(value) & 0x0F);
}

QString LengthText(double value)
{
    // Up to 15 significant digits in the shortest form: 15.0 writes as "15" and 2.5 as "2.5",
    // which ReadLength reads back unchanged.
    return QString::number(value, 'g', 15);
}

void ReadPageKey(const QString& key, const QString& value, TmcPreviewInfo& s)
{
    // Keys arrive upper-cased from ParseTemplateLine, so only upper-case names are compared; a key
    // matching none of them changes nothing.
    if (key == u"PAPERSIZE") {
        // Names compare with their case; one not listed changes nothing.
        const qsizetype index = ReportPaperNames().indexOf(value);
        if (index >= 0)
            s.PaperSize = static_cast<TmcPaperSize>(index);
    } else if (key == u"ORIENTATION")
        s.Orientation = ReadByte(value);
    else if (key == u"HEADERVISIBLE")
        s.HeaderVisible = ReadByte(value) != 0;
    else if (key == u"HEADERALIGNMENT")
        s.HeaderAlignment = ReadByte(value);
    else if (key == u"HEADERSHOWLINE")
        s.HeaderShowLine = ReadByte(value) != 0;
    else if (key == u"FOOTERVISIBLE")
        s.FooterVisible = ReadByte(value) != 0;
    else if (key == u"FOOTERALIGNMENT")
        s.FooterAlignment = ReadByte(value);
    else if (key == u"FOOTERSHOWLINE")
        s.FooterShowLine = ReadByte(value) != 0;
    else if (key == u"ODDEVENBACKCOLOR")
        s.OddEvenBackColor = ReadByte(value) != 0;
    else if (key == u"TITLE")
        s.Title = value;
    else if (key == u"HEADERCAPTION")
        s.HeaderCaption = value;
    else if (key == u"FOOTERCAPTION")
        s.FooterCaption = value;
    else if (key == u"COLUMNHEADERFONTNAME")
        s.ColumnHeaderFont.Name = value;
    else if (key == u"HEADERFONTNAME")
        s.HeaderFont.Name = value;
    else if (key == u"FOOTERFONTNAME")
        s.FooterFont.Name = value;
    else if (key == u"ROWHEIGHT")
        s.RowHeight = ReadLength(value, kMaxReportRowHeight);
    else if (key == u"LEFTMARGIN")
        s.LeftMargin = ReadLength(value, kMaxReportMargin);
    else if (key == u"TOPMARGIN")
        s.TopMargin = ReadLength(value, kMaxReportMargin);
    else if (key == u"RIGHTMARGIN")
        s.RightMargin = ReadLength(value, kMaxReportMargin);
    else if (key == u"BOTTOMMARGIN")
        s.BottomMargin = ReadLength(value, kMaxReportMargin);
    else if (key == u"HEADERDISTANCE")
        s.HeaderDistance = ReadLength(value, kMaxReportMargin);
    else if (key == u"COLUMNHEADERFONTSIZE")
        s.ColumnHeaderFont.Size = ReadFontSize(value);
    else if (key == u"COLUMNHEADERFONTCOLOR")
        s.ColumnHeaderFont.Color = ReadInteger(value);
    else if (key == u"HEADERFONTSIZE")
        s.HeaderFont.Size = ReadFontSize(value);
    else if (key == u"HEADERFONTCOLOR")
        s.HeaderFont.Color = ReadInteger(value);
    else if (key == u"FOOTERFONTSIZE")
        s.FooterFont.Size = ReadFontSize(value);
    else if (key == u"FOOTERFONTCOLOR")
        s.FooterFont.Color = ReadInteger(value);
    else if (key == u"COLUMNHEADERFONTSTYLE")
        s.ColumnHeaderFont.StyleBits = ReadStyle(value);
    else if (key == u"HEADERFONTSTYLE")
        s.HeaderFont.StyleBits = ReadStyle(value);
    else if (key == u"FOOTERFONTSTYLE")
        s.FooterFont.StyleBits = ReadStyle(value);
}

// Unknown keys are ignored, and the column margin shares the 1000 mm width limit.
void ReadColumnKey(const QString& key, const QString& value, TmcColumnInfo& c)
{
    if (key == u"COLUMNHEADERNAME")
        c.ColumnHeaderName = value;
    else if (key == u"FONTNAME")
        c.Font.Name = value;
    else if (key == u"COLUMNHEADERALIGNMENT")
        c.ColumnHeaderAlignment = ReadByte(value);
    else if (key == u"ALIGNMENT")
        c.Alignment = ReadByte(value);
    else if (key == u"COLUMNWIDTH")
        c.ColumnWidth = ReadLength(value, kMaxReportColumnWidth);
    else if (key == u"COLUMNMARGIN")
        c.ColumnMargin = ReadLength(value, kMaxReportColumnWidth);
    else if (key == u"FONTSIZE")
        c.Font.Size = ReadFontSize(value);
    else if (key == u"FONTCOLOR")
        c.Font.Color = ReadInteger(value);
    else if (key == u"FONTSTYLE")
        c.Font.StyleBits = ReadStyle(value);
}

// Key (trimmed, upper-cased) and value (at most 255 characters, trimmed)
// of a line; nothing for a line without "=", with an empty key or value,
// or whose key begins with "#".
std::optional<std::pair<QString, QString>> ParseTemplateLine(const QString& line)
{
    // Split at the first "=", so a value may contain "=": "Title=a=b" gives the value "a=b".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QString key = line.left(equals).trimmed().toUpper();
    const QString value = line.mid(equals + 1, kMaxValueLength).trimmed();
    // So "Title=" leaves the title as it was.
    if (key.isEmpty() || value.isEmpty() || key.startsWith(u'#'))
        return std::nullopt;
    return std::make_pair(key, value);
}

class TemplateWriter {
public:
    // Each line is encoded to CP949 on its own and then ended with CR LF.
    void Line(const QString& text = {}) { bytes_ += platform::toCp949(text) + kCrLf; }
    void Key(const char* key, const QString& value) { Line(QString::fromLatin1(key) + u'=' + value); }
    void Key(const char* key, int value) { Key(key, QString::number(value)); }
    // Booleans go out as 1 or 0, which the reader takes back as ReadByte(value) != 0.
    void Key(const char* key, bool value) { Key(key, value ? 1 : 0); }
    void Length(const char* key, double value) { Key(key, LengthText(value)); }
    // Name, size, colour and style under the keys prefix + "FontName" ...
    void Font(const QString& prefix, const TFont& font)
    {
        // Key names are the prefix plus the suffix, so "Header" gives HeaderFontName; the empty
        // column prefix gives FontName, which matches ReadColumnKey once upper-cased.
        for (const auto& [suffix, value] :
             {std::pair{"FontName", font.Name}, std::pair{"FontSize", QString::number(font.Size)},
              std::pair{"FontColor", QString::number(font.Color)},
              std::pair{"FontStyle", QString::number(font.StyleBits)}})
            Line(prefix + QString::fromLatin1(suffix) + u'=' + value);
    }
    QByteArray Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace

ReportTemplateReading ReadReportTemplate(const QByteArray& bytes)
{
    ReportTemplateReading reading;
    ReportTemplate& t = reading.Template;
    // Decoded once as a whole, then split on LF; the CR is chopped per line below.
    const QStringList lines = platform::fromCp949(bytes).split(u'\n');
    // Lines of the columns past the last one a report may have are left
    // unread.
    bool columnsFull = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const auto entry = ParseTemplateLine(line);
        if (!entry)
            continue;
        const auto& [key, value] = *entry;
        try {
            if (key == u"FIELDNAME") {
                // Recomputed at every FieldName: with 1000 columns already read, the next
                // FieldName sets it, and every key after it is skipped, later FieldName lines
                // included.
                columnsFull = t.Columns.size() >= static_cast<std::size_t>(kMaxReportColumns);
                if (!columnsFull)
                    t.Columns.push_back(NewReportColumn(value));
            } else if (t.Columns.empty()) {
                ReadPageKey(key, value, t.Settings);
            } else if (!columnsFull) {
                ReadColumnKey(key, value, t.Columns.back());
            }
        } catch (const UnreadableNumber& unreadable) {
            // Reading stops at the first unreadable number; Template keeps what was read before
            // it, and Error names the value, the line number (n + 1) and the line's first 80
            // characters.
            reading.Error = QStringLiteral("'%1'은(는) 올바른 숫자가 아닙니다 (%2번째 줄: %3).")
                                .arg(unreadable.value)
                                .arg(n + 1)
                                .arg(line.left(80));
            break;
        }
    }
    return reading;
}

QByteArray WriteReportTemplate(const TmcPreviewInfo& s, const TmcReportColumns& columns)
{
    TemplateWriter w;
    // Starts with "#" and has no "=", so the reader skips it.
    w.Line(QStringLiteral("# Kestrin Quill Mark 6 Report Template File"));
    w.Line();
    const auto paper = static_cast<qsizetype>(s.PaperSize);
    // A paper ordinal beyond the name list writes no PaperSize line, and the reader then leaves
    // PaperSize unchanged.
    if (paper < ReportPaperNames().size())
        w.Key("PaperSize", ReportPaperNames()[paper]);
    w.Key("Orientation", int{s.Orientation});
    w.Key("Title", s.Title);
    w.Length("RowHeight", s.RowHeight);
    w.Length("LeftMargin", s.LeftMargin);
    w.Length("TopMargin", s.TopMargin);
    w.Length("RightMargin", s.RightMargin);
    w.Length("BottomMargin", s.BottomMargin);
    w.Font(QStringLiteral("ColumnHeader"), s.ColumnHeaderFont);
    w.Length("HeaderDistance", s.HeaderDistance);
    w.Key("HeaderVisible", s.HeaderVisible);
    w.Key("HeaderAlignment", int{s.HeaderAlignment});
    w.Key("HeaderCaption", s.HeaderCaption);
    w.Key("HeaderShowLine", s.HeaderShowLine);
    w.Font(QStringLiteral("Header"), s.HeaderFont);
    // Written twice, as readers of the format expect.
    w.Length("HeaderDistance", s.HeaderDistance);
    w.Key("FooterVisible", s.FooterVisible);
    w.Key("FooterAlignment", int{s.FooterAlignment});
    w.Key("FooterCaption", s.FooterCaption);
    w.Key("FooterShowLine", s.FooterShowLine);
    w.Font(QStringLiteral("Footer"), s.FooterFont);
    w.Key("OddEvenBackColor", s.OddEvenBackColor);
    for (const TmcColumnInfo& c : columns) {
        w.Line();
        // "# name" has no "=" unless the name holds one, and then its key begins with "#", so the
        // reader skips it either way.
        w.Line(QStringLiteral("# ") + c.FieldName);
        w.Line();
        // FieldName comes first in each block because the reader starts a new column at it and
        // sends the following keys there.
        w.Key("FieldName", c.FieldName);
        w.Key("ColumnHeaderName", c.ColumnHeaderName);
        w.Key("ColumnHeaderAlignment", int{c.ColumnHeaderAlignment});
        w.Length("ColumnWidth", c.ColumnWidth);
        w.Length("ColumnMargin", c.ColumnMargin);
        w.Key("Alignment", int{c.Alignment});
        w.Font(QString(), c.Font);
    }
    return w.Bytes();
}

ReportTemplateReading LoadReportTemplate(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives a default template with only Error set.
    if (!file.open(QIODevice::ReadOnly)) {
        ReportTemplateReading reading;
        reading.Error = QStringLiteral("보고서 템플릿 파일을 열 수 없습니다: %1").arg(fileName);
        return reading;
    }
    // Checked before readAll, so a file over 4 MiB is never loaded into memory.
    if (file.size() > kMaxTemplateBytes) {
        ReportTemplateReading reading;
        reading.Error = QStringLiteral("보고서 템플릿 파일이 아닙니다: %1").arg(fileName);
        return reading;
    }
    return ReadReportTemplate(file.readAll());
}

QString SaveReportTemplate(const QString& fileName, const TmcPreviewInfo& settings, const TmcReportColumns& columns)
{
    // Whole or not at all: a template that does not fit leaves the file as
    // it was, and the user is told why.
    return platform::WriteWholeFile(fileName, WriteReportTemplate(settings, columns));
}
