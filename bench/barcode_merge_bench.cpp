// Timings of a merge run's barcodes: a barcode bound to a field renders
// again every time the member table moves to another record, so a run by
// data records pays one rendering per label. Code 128 (through the 1-D
// control), PDF417 and Data Matrix (through the 2-D controls), each bound to
// a field of a member table of 1,000 records in memory.

#include "designer/mc_2d_barcode.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "drawing/field_data_link.h"
#include "platform/dataset.h"
#include "platform/screen_metrics.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdlib>

namespace {

const QString connection = QStringLiteral("barcode-merge-bench");

// 1,000 members, each with a short code and a longer shipping text.
void makeMembers()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(QStringLiteral(":memory:"));
    QSqlQuery query(database);
    if (!database.open() || !query.exec(QStringLiteral("CREATE TABLE 구성원 (코드 TEXT, 송장 TEXT)")))
        std::abort();
    database.transaction();
    query.prepare(QStringLiteral("INSERT INTO 구성원 VALUES (?, ?)"));
    for (int n = 1; n <= 1000; ++n) {
        query.addBindValue(QStringLiteral("QM-%1").arg(n, 6, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("SHIP %1 / 서울특별시 중구 세종대로 110 / 2024-05-%2")
                               .arg(n, 6, 10, QLatin1Char('0'))
                               .arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
        if (!query.exec())
            std::abort();
    }
    database.commit();
}

// Moves to the next record (the first after the last); the bound barcode
// renders again.
void nextRecord(platform::DataSet& members)
{
    members.Next();
    if (members.Eof())
        members.First();
}

void BM_MergeRecord(benchmark::State& state, TObjectType kind, T2DSymbology symbology)
{
    platform::DataSet members;
    members.SetConnection(connection);
    members.SetTableName(QStringLiteral("구성원"));
    TDataSource source;
    source.SetDataSet(&members);
    TmcDesigner designer;
    designer.SetDataSource(&source);
    members.Open();
    TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
    object.SetObjectBounds(2, 2, 40, 20);
    if (auto* linear = dynamic_cast<TMCBarcode*>(&object)) {
        linear->Symbology = bcCode128;
        linear->DataGubun = dgField;
        linear->SetDataField(QStringLiteral("코드"));
    } else {
        auto& square = dynamic_cast<TMC2DBarcode&>(object);
        square.Symbol.Symbology = symbology;
        square.D2DataGubun = dg2DField;
        square.SetDataField(QStringLiteral("송장"));
    }
    for (auto _ : state)
        nextRecord(members);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_MergeRecord, code128, otBarcode, sy2DPdf417)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MergeRecord, pdf417, ot2DBarcode, sy2DPdf417)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MergeRecord, data_matrix, ot2DBarcode, sy2DDataMatrix)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Rendering lays out the readable text, so fonts are needed; no window.
    QGuiApplication application(argc, argv);
    platform::ScreenMetrics::overridePixelsPerInch(96);
    benchmark::Initialize(&argc, argv);
    makeMembers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QSqlDatabase::removeDatabase(connection);
    return 0;
}
