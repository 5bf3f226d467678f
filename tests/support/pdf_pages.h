#pragma once

// Test-only: a printed PDF turned back into pixels or text, to probe what
// was drawn.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>

// Page `page` (from 1) of a PDF ("a.pdf"), rasterised at `dpi` by pdftoppm
// into "a.png" beside it.
inline QImage RasterisedPage(const QString& pdf, int page, int dpi)
{
    const QString prefix = pdf.left(pdf.size() - 4);
    const QString number = QString::number(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"),
                       number, QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The first page of a PDF, rasterised at 96 dpi.
inline QImage RasterisedFirstPage(const QString& pdf)
{
    return RasterisedPage(pdf, 1, 96);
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
