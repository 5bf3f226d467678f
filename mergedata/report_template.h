#pragma once

#include "report_settings.h"

#include <QByteArray>
#include <QString>

// A data list report's layout as a template file (".dgp"): KEY=value lines
// in code page 949 with CR LF, "#" lines for comments. Page keys come
// first; each FIELDNAME line starts a column, and the lines after it set
// that column. Keys are read without regard to case.

struct ReportTemplate {
    TmcPreviewInfo Settings;
    TmcReportColumns Columns;
};

// What reading gave: the defaults overwritten by every line up to the first
// unreadable number, and then the message naming that line.
struct ReportTemplateReading {
    ReportTemplate Template;
    QString Error;  // empty when every line was read
};

ReportTemplateReading ReadReportTemplate(const QByteArray& bytes);
QByteArray WriteReportTemplate(const TmcPreviewInfo& settings, const TmcReportColumns& columns);

// The same on a file; the reading error, or the file's own, in Error.
ReportTemplateReading LoadReportTemplate(const QString& fileName);
// An empty text when written whole, else the message naming the file and,
// in Korean, why it was not saved; the file then stays as it was.
QString SaveReportTemplate(const QString& fileName, const TmcPreviewInfo& settings, const TmcReportColumns& columns);
