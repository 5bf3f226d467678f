#pragma once

#include "conversion_source.h"
#include "field_info.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TfmDM;

// The kinds of conversion into a new data file.
enum class ConversionMode {
    OldAddressBook = 1,   // one table per group, the address fields by name
    ForeignDatabase = 2,  // one group per table, columns by position
    Import = 3,           // one mapped table of a foreign file
    OriginalDataFile = 4  // a desktop-engine data file copied as it is, keys kept
};

// How far a conversion has got, as its window shows it.
class ConversionProgress {
public:
    virtual ~ConversionProgress() = default;
    // A table (a group) begins with this many records.
    virtual void StartTable(const QString& displayName, int records) = 0;
    // Before each record.
    virtual void Step() = 0;
};

// The group (and display) name of a source table by the source file's
// extension: a sheet without its "$", a text file's table before its "#".
QString GroupNameOfTable(const QString& extension, const QString& table);

// The tables a conversion reads from its source, in order.
QStringList ConversionTables(ConversionMode mode, const ConversionSource& source);

// One conversion: the listed tables are read first (so the totals are
// known), then copied into the target connection, which the job gives its
// tables. Every step throws on failure; the caller holds the transaction.
class ConversionJob {
public:
    ConversionJob(TfmDM& dm, ConversionSource& source, ConversionMode mode, const QString& extension,
                  QStringList tables, const TmcFieldList* fieldMap = nullptr);

    const QStringList& Tables() const { return tables_; }
    void Load();
    int Total() const { return total_; }
    // The first table's display name and record count, before the run.
    std::pair<QString, int> First() const;
    void Run(const QString& targetConnection, ConversionProgress& progress);

private:
    void runOldAddressBook(const QString& target, ConversionProgress& progress);
    void runForeignDatabase(const QString& target, ConversionProgress& progress);
    void runImport(const QString& target, ConversionProgress& progress);
    void runOriginalDataFile(const QString& target, ConversionProgress& progress);
    const ConversionTable& table(const QString& name) const;

    TfmDM& dm_;
    ConversionSource& source_;
    ConversionMode mode_;
    QString extension_;
    QStringList tables_;
    const TmcFieldList* fieldMap_;
    std::vector<std::pair<QString, ConversionTable>> loaded_;
    int total_ = 0;
};
