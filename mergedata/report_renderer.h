#pragma once

#include "report_settings.h"

#include "designer/record_cursor.h"

#include <QString>
#include <QStringList>

class ProgressWindow;
class TmcPreview;

// The records a report lists, and the current record's values as text.
class ReportRecords : public TmcRecordCursor {
public:
    virtual QString FieldText(const QString& field) const = 0;
};

// Renders the data list report onto `preview`, in millimetres: the page set
// up from `settings`, a column header row at the top of every page, then
// one row per record with a box per column. Only columns whose field is in
// `fields` show values; the others keep their width. With `firstPageOnly`
// it stops at the first page break. After every record `progress` shows
// the page and records done and lets events run; its abort stops the
// rendering. Each row leaves its measured height in settings.RowHeight.
// True when every record (or the first page) was rendered.
bool RenderDataReport(TmcPreview& preview, TmcPreviewInfo& settings, const TmcReportColumns& columns,
                      const QStringList& fields, ReportRecords& records, bool firstPageOnly,
                      ProgressWindow& progress);
