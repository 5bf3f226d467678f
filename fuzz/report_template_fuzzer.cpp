// libFuzzer target for the report template reader and the report it lays
// out. Each input is read as a ".dgp" template and the report is rendered
// from it over a few records: whatever the file holds, reading and
// rendering must end, within bounds, without crashing or overrunning.

#include "fuzzer_application.h"

#include "drawing/mc_preview.h"
#include "mergedata/report_renderer.h"
#include "mergedata/report_template.h"
#include "platform/progress_window.h"

#include <QApplication>

#include <cstdint>

namespace {

TmcPreview* preview = nullptr;

// Records whose every field holds a long text, so that boxes wrap.
class FixedRecords : public ReportRecords {
public:
    bool IsOpen() const override { return true; }
    int RecordCount() const override { return 20; }
    int RecordNumber() const override { return position_ + 1; }
    void First() override { position_ = 0; }
    void Next() override { ++position_; }
    void MoveTo(int number) override { position_ = number - 1; }
    QString FieldText(const QString& field) const override
    {
        return field + QStringLiteral(" 별빛시 노을동 ").repeated(1 + position_ % 5);
    }

private:
    int position_ = 0;
};

class NoProgress : public ProgressWindow {
public:
    void ShowStep(int, int, int) override {}
    void SetProgress(int, int) override {}
    bool Pump() override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The preview engine is a widget: a widgets application, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char program[] = "report_template_fuzzer";
    static char* argv[] = {program, nullptr};
    new QApplication(argc, argv);
    platform::ScreenMetrics::overridePixelsPerInch(96);
    preview = new TmcPreview;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReportTemplateReading reading = ReadReportTemplate(bytes);
    // Every other column's field is one the data file has.
    QStringList fields;
    for (std::size_t i = 0; i < reading.Template.Columns.size(); i += 2)
        fields << reading.Template.Columns[i].FieldName;
    FixedRecords records;
    NoProgress progress;
    RenderDataReport(*preview, reading.Template.Settings, reading.Template.Columns, fields, records, false, progress);
    WriteReportTemplate(reading.Template.Settings, reading.Template.Columns);
    return 0;
}
