/*
 * Runs a conversion with its windows. It takes the source reader, builds the table list (the
 * mapping window picks the table for an import), and sets up a ConversionJob. It then builds the
 * target through the data module, running the conversion window on the builder's connection. The
 * mapping object stays alive until the build returns, because the job holds a pointer to its
 * FieldMap.
 */
#include "data_file_conversion.h"

#include "convert_db_window.h"
#include "convert_file_window.h"
#include "data_conversion.h"
#include "data_module.h"

#include "platform/abort.h"
#include "platform/modal_dialog.h"

#include <QApplication>

#include <memory>

bool ConvertDataFileWithWindows(TfmDM& dm, const QString& sourceConnection, const QString& /*targetConnection*/,
                                int mode, const QString& sourceFile, const QString& targetFile)
{
    // The SQLite reader is used when the data module offers none for this connection.
    std::shared_ptr<ConversionSource> source = dm.SourceReader(sourceConnection);
    if (!source)
        source = SqliteConversionSource(sourceConnection);
    const auto conversionMode = static_cast<ConversionMode>(mode);
    QWidget* owner = QApplication::activeWindow();

    std::unique_ptr<TfmConvertFile> mapping;
    QStringList tables;
    if (conversionMode == ConversionMode::Import) {
        mapping = std::make_unique<TfmConvertFile>(*source, sourceFile, owner);
        // A cancelled mapping returns before any target is built.
        if (RunModal(*mapping) != QDialog::Accepted)
            return false;
        // With no table chosen, the job gets an empty list.
        if (!mapping->SourceTableName().isEmpty())
            tables.append(mapping->SourceTableName());
    } else {
        tables = ConversionTables(conversionMode, *source);
    }
    ConversionJob job(dm, *source, conversionMode, DataFileExtension(sourceFile), tables,
                      mapping ? &mapping->FieldMap : nullptr);
    // The result is whatever BuildDataFile reports; throwing Abort inside the builder ends the
    // build.
    return dm.BuildDataFile(targetFile, [&](const QString& connection) {
        TfmConvertDB window(owner);
        // Success is told only once the file is in its place.
        window.Finish = [&dm] { dm.FinishDataFileBuild(); };
        // The window has told the user why; the file must not appear.
        if (!window.Execute(job, connection, targetFile, sourceFile))
            throw platform::Abort();
    });
}
