#pragma once

// Test-only: a printed PDF turned back into pixels or text, to probe what
// was drawn.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

// Page `page` (from 1) of a PDF ("a.pdf"), rasterised at `dpi` by pdftoppm
// into "a.png" beside it.
inline QImage RasterisedPage(const QString& pdf, int page, int dpi)
{
    const QString prefix = pdf.left(pdf.size() - 4);
    const QString number = QString::number(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"),
                       number, QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    // A page at 600 dpi takes more memory than Qt reads an image into
    // unasked.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), 1024));
    return QImage(prefix + QStringLiteral(".png"));
}

// The first page of a PDF, rasterised at 96 dpi.
inline QImage RasterisedFirstPage(const QString& pdf)
{
    return RasterisedPage(pdf, 1, 96);
}

// The number of pages pdfinfo reads in a PDF; -1 when it cannot read the
// file as a PDF (a cut file has no trailer).
inline int PdfPageCount(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished() || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text layer of a PDF as pdftotext reads it, in reading order or, with
// `asLaidOut`, line by line as it stands on the page; pages end in a form
// feed.
inline QString PdfText(const QString& pdf, bool asLaidOut = false)
{
    const QString textFile = pdf.left(pdf.size() - 4) + QStringLiteral(".txt");
    QStringList arguments{pdf, textFile};
    if (asLaidOut)
        arguments.prepend(QStringLiteral("-layout"));
    QProcess::execute(QStringLiteral("pdftotext"), arguments);
    QFile file(textFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A word of a PDF's text layer and the box pdftotext gives it on its page,
// in millimetres from the page's top left corner.
struct PdfWord {
    QString Text;
    QRectF Box;
};

// The words of page `page` (from 1) of a PDF, in reading order.
inline QList<PdfWord> PdfWords(const QString& pdf, int page)
{
    const QString boxFile = pdf.left(pdf.size() - 4) + QStringLiteral(".html");
    const QString number = QString::number(page);
    QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                    QStringLiteral("-l"), number, pdf, boxFile});
    QFile file(boxFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double MMPerPoint = 25.4 / 72;
    QList<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.append({text, QRectF(topLeft * MMPerPoint, bottomRight * MMPerPoint)});
    }
    return words;
}
