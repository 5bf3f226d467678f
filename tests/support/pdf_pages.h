#pragma once

// Test-only: a printed PDF turned back into pixels, to probe what was drawn.

#include <QImage>
#include <QProcess>
#include <QString>

// The first page of a PDF ("a.pdf"), rasterised at 96 dpi by pdftoppm into
// "a.png" beside it.
inline QImage RasterisedFirstPage(const QString& pdf)
{
    const QString prefix = pdf.left(pdf.size() - 4);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
