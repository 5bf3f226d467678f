#include "report_renderer.h"

#include "drawing/mc_canvas.h"
#include "drawing/mc_preview.h"
#include "drawing/text_measurer.h"
#include "platform/font.h"
#include "platform/font_substitution.h"
#include "platform/progress_window.h"
#include "platform/screen_metrics.h"

#include <QFontMetricsF>

#include <algorithm>
#include <optional>

namespace {

// Room kept above the bottom margin for the footer.
constexpr double kFooterRoom = 9.0;

TmcHeaderAlignment HeaderAlignment(std::uint8_t alignment)
{
    return alignment <= 2 ? static_cast<TmcHeaderAlignment>(alignment) : TmcHeaderAlignment::Left;
}

void SetUpLine(TmcHeaderFooter& line, bool visible, std::uint8_t alignment, const QString& caption, bool showLine,
               const TFont& font)
{
    line.SetVisible(visible);
    line.SetAlignment(HeaderAlignment(alignment));
    line.SetCaption(caption);
    line.SetShowLine(showLine);
    line.SetFont(font);
}

void SetUpPage(TmcPreview& preview, const TmcPreviewInfo& s)
{
    preview.Clear();
    preview.SetOrientation(s.Orientation == 1 ? mcLandscape : mcPortrait);
    preview.SetPaperSize(s.PaperSize);
    preview.Title = s.Title;
    preview.Margins().Left.SetMM(s.LeftMargin);
    preview.Margins().Top.SetMM(s.TopMargin);
    preview.Margins().Right.SetMM(s.RightMargin);
    preview.Margins().Bottom.SetMM(s.BottomMargin);
    SetUpLine(preview.Header(), s.HeaderVisible, s.HeaderAlignment, s.HeaderCaption, s.HeaderShowLine, s.HeaderFont);
    SetUpLine(preview.Footer(), s.FooterVisible, s.FooterAlignment, s.FooterCaption, s.FooterShowLine, s.FooterFont);
}

// How far below the line the canvas measures, in millimetres, the glyphs
// of a line in `font` reach: the line is rounded to screen pixels, and
// for a Korean Windows font it is the Windows one, while the glyphs drawn
// hang down by the real descent of the face under its baseline.
double GlyphOverhang(const TFont& font)
{
    const int ppi = platform::ScreenMetrics::pixelsPerInch();
    const QFont shown = platform::toQFont(font, font.Size, ppi);
    const QFontMetricsF metrics(shown);
    const std::optional<platform::TextLine> line = platform::windowsTextLine(shown);
    const double step = line ? line->Height : static_cast<double>(TextMeasurer::current().TextHeight(shown));
    const double bottom = (line ? line->Ascent : metrics.ascent()) + metrics.descent();
    return std::max(0.0, bottom - step) * 25.4 / ppi;
}

TmcUnitsRect Box(double x1, double y1, double x2, double y2)
{
    return TmcUnitsRect{muMM, x1, y1, x2, y2};
}

// A line of `pixels` screen pixels in `style`; answers its width in
// millimetres.
double SelectPen(TmcCanvas& canvas, TPenStyle style, int pixels)
{
    canvas.Pen = TPen{clBlack, style, pmCopy, pixels};
    canvas.PenWidth = static_cast<long double>(pixels) * 25.4L / platform::ScreenMetrics::pixelsPerInch();
    return static_cast<double>(canvas.PenWidth);
}

class ReportPainter {
public:
    ReportPainter(TmcPreview& preview, TmcPreviewInfo& settings, const TmcReportColumns& columns,
                  const QStringList& fields)
        : canvas_(preview.Canvas()), s_(settings), columns_(columns), fields_(fields),
          rightLimit_(static_cast<double>(preview.PageWidth().MM()) - settings.RightMargin)
    {
    }

    double Y() const { return y_; }

    // The page top and the column header row.
    void ColumnHeaders()
    {
        canvas_.Brush = TBrush{clWhite, bsClear};
        double x = s_.LeftMargin;
        y_ = s_.TopMargin;
        if (s_.HeaderVisible) {
            canvas_.Font = s_.HeaderFont;
            y_ += HeightOfH() + 1 + s_.HeaderDistance;
        }
        canvas_.Font = s_.ColumnHeaderFont;
        const double hh = HeightOfH();
        for (const TmcColumnInfo& column : columns_) {
            const bool cut = x + column.ColumnWidth > rightLimit_;
            canvas_.TextBox(column.ColumnHeaderName, column.ColumnHeaderAlignment,
                            Box(x, y_, cut ? rightLimit_ : x + column.ColumnWidth, y_ + hh), true);
            if (cut)
                break;
            x += column.ColumnWidth + column.ColumnMargin;
        }
        SelectPen(canvas_, psSolid, 2);
        canvas_.Line(Box(s_.LeftMargin, y_ + hh + 1, rightLimit_, y_ + hh + 1));
        y_ += hh + 2;
    }

    // One record's row; answers its height. Every box drawn counts, the one
    // cut at the right limit and the last one before it too, so that rows
    // never run into each other.
    double Row(const ReportRecords& records)
    {
        double x = s_.LeftMargin;
        canvas_.Brush = TBrush{clWhite, bsClear};
        double height = 0;
        for (const TmcColumnInfo& column : columns_) {
            canvas_.Font = column.Font;
            const bool cut = x + column.ColumnWidth > rightLimit_;
            if (fields_.contains(column.FieldName, Qt::CaseInsensitive)) {
                const double drawn = static_cast<double>(
                    canvas_.TextBox(records.FieldText(column.FieldName), column.Alignment,
                                    Box(x, y_, cut ? rightLimit_ : x + column.ColumnWidth, y_ + s_.RowHeight), true));
                height = std::max(height, drawn + GlyphOverhang(column.Font));
            }
            x += column.ColumnWidth + column.ColumnMargin;
            if (cut || x > rightLimit_)
                break;
        }
        return height;
    }

    void Advance(double rowHeight)
    {
        s_.RowHeight = rowHeight;
        y_ += rowHeight;
        if (s_.OddEvenBackColor) {
            // The line has a band of its own, two pens high, under the
            // row's text: drawn at any resolution it then touches neither
            // the glyphs above it nor those of the next row, whose Korean
            // glyphs fill their line from top to bottom.
            const double pen = SelectPen(canvas_, psDot, 1);
            canvas_.Line(Box(s_.LeftMargin, y_ + pen, rightLimit_, y_ + pen));
            y_ += 2 * pen;
        }
    }

private:
    double HeightOfH() const { return static_cast<double>(canvas_.TextHeight(QStringLiteral("H")).MM); }

    TmcCanvas& canvas_;
    TmcPreviewInfo& s_;
    const TmcReportColumns& columns_;
    const QStringList& fields_;
    const double rightLimit_;
    double y_ = 0;
};

}  // namespace

bool RenderDataReport(TmcPreview& preview, TmcPreviewInfo& settings, const TmcReportColumns& columns,
                      const QStringList& fields, ReportRecords& records, bool firstPageOnly, ProgressWindow& progress)
{
    records.First();
    SetUpPage(preview, settings);
    ReportPainter painter(preview, settings, columns, fields);
    painter.ColumnHeaders();
    const double pageBottom = static_cast<double>(preview.PageHeight().MM()) - (settings.BottomMargin + kFooterRoom);
    const int total = records.IsOpen() ? records.RecordCount() : 0;
    bool whole = true;
    for (int done = 0; done < total;) {
        if (painter.Y() > pageBottom) {
            if (firstPageOnly)
                break;
            preview.NewPage();
            painter.ColumnHeaders();
        }
        const double height = painter.Row(records);
        ++done;
        progress.ShowStep(preview.CurrentPageNumber(), done, total);
        if (progress.Pump()) {
            whole = false;
            break;
        }
        records.Next();
        painter.Advance(height);
    }
    preview.RefreshPage();
    preview.FirstPage();
    return whole;
}
