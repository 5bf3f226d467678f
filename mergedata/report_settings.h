#pragma once

#include "drawing/mc_preview.h"

#include "platform/font.h"

#include <QString>

#include <cstdint>
#include <vector>

// The page of a data list report: paper, margins, title, page header and
// footer, the column-header font and the rule between records. Lengths are
// millimetres; alignments are 0 left, 1 right, 2 centre.
struct TmcPreviewInfo {
    TmcPaperSize PaperSize = TmcPaperSize::A4;
    std::uint8_t Orientation = 0;  // 0 portrait, 1 landscape
    QString Title = QStringLiteral("Kestrin Report");
    // The height of a record's boxes; each rendered row leaves its own
    // measured height here, so the tallest box of a row sets the next one.
    double RowHeight = 4.0;
    double LeftMargin = 15.0, TopMargin = 20.0, RightMargin = 15.0, BottomMargin = 20.0;
    TFont ColumnHeaderFont{QStringLiteral("굴림"), 12, 0, 0};

    bool HeaderVisible = true;
    std::uint8_t HeaderAlignment = 2;
    QString HeaderCaption = QStringLiteral("Kestrin Report");
    bool HeaderShowLine = false;
    TFont HeaderFont{QStringLiteral("굴림"), 16, 0, 0};
    // Between the page header and the column header row.
    double HeaderDistance = 5.0;

    bool FooterVisible = true;
    std::uint8_t FooterAlignment = 0;
    // With the preview engine's page macros.
    QString FooterCaption = QStringLiteral("Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}");
    bool FooterShowLine = true;
    TFont FooterFont{QStringLiteral("굴림"), 11, 0, 0};

    // A dotted line under every record.
    bool OddEvenBackColor = true;

    bool operator==(const TmcPreviewInfo&) const = default;
};

// One column of the report: a member field, its title in the header row,
// its width and the space after it, and how its values look.
struct TmcColumnInfo {
    QString FieldName;
    QString ColumnHeaderName;  // the field name unless changed
    std::uint8_t ColumnHeaderAlignment = 0;
    double ColumnWidth = 32.0;
    double ColumnMargin = 3.0;
    std::uint8_t Alignment = 0;
    TFont Font{QStringLiteral("굴림"), 9, 0, 0};

    bool operator==(const TmcColumnInfo&) const = default;
};

// A column of `field` with the defaults.
TmcColumnInfo NewReportColumn(const QString& field);

using TmcReportColumns = std::vector<TmcColumnInfo>;

// What the settings window's controls accept, and so what a template may
// set: margins and the header distance 0 to 100 mm, column widths and
// spaces 0 to 1000 mm, the row height 0 to 1000 mm, font sizes 1 to 500
// points, and at most 1000 columns.
inline constexpr double kMaxReportMargin = 100.0;
inline constexpr double kMaxReportColumnWidth = 1000.0;
inline constexpr double kMaxReportRowHeight = 1000.0;
inline constexpr int kMinReportFontSize = 1;
inline constexpr int kMaxReportFontSize = 500;
inline constexpr int kMaxReportColumns = 1000;

// The paper names of the paper box, by TmcPaperSize ordinal.
const QStringList& ReportPaperNames();
