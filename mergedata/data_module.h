#pragma once

#include "csv_export.h"
#include "data_source.h"
#include "data_task_seams.h"
#include "field_info.h"
#include "message_sink.h"

#include "shell/data_link.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class ConversionSource;

namespace platform {
class DataSet;
class DatabaseHold;
}

// The data module: created first at start-up and alive for the whole run, it
// owns the three database connections every data window binds to by name and
// carries the data tasks the main window starts. The connections are named
// SQLite connections (QSqlDatabase::database(TfmDM::connData1)).
class TfmDM : public QObject {
    Q_OBJECT
public:
    inline static const QString connKestrin = QStringLiteral("connKestrin");  // the catalogue
    inline static const QString connData1 = QStringLiteral("connData1");      // the current data file
    inline static const QString connData2 = QStringLiteral("connData2");      // the target of a conversion

    // baseDirectory: the base folder, with its trailing "/" (GetBaseDirectory).
    explicit TfmDM(const QString& baseDirectory, QObject* parent = nullptr);
    ~TfmDM() override;
    TfmDM(const TfmDM&) = delete;
    TfmDM& operator=(const TfmDM&) = delete;

    QString BaseDirectory() const { return baseDirectory_; }
    void SetMessageSink(std::unique_ptr<MessageSink> sink);
    MessageSink& Messages() { return *messages_; }

    // Connects the catalogue "Kestrin.mdb" of the base folder; on failure
    // shows why and answers false, and the program must end.
    bool DataModuleCreate();

    // Connects a connection to a data file by its extension. A missing file
    // is reported and answers false, leaving the connection as it was; a
    // file that cannot be connected throws DataConnectionError, also
    // leaving the connection as it was.
    bool OpenDataConnection(const QString& connection, const QString& fileName);
    void CloseDataConnection(const QString& connection);
    // What a connection is connected to (kind None when it is not).
    DataSource ConnectedSource(const QString& connection) const;
    // The reader of a connected file that is no SQLite database (a foreign
    // file, or a desktop-engine database); null for a SQLite one.
    std::shared_ptr<ConversionSource> SourceReader(const QString& connection) const;
    // True when the connection holds a desktop-engine data file of the
    // original program: a Jet database with the tables 그룹 and 구성원.
    bool IsOriginalDataFile(const QString& connection) const;

    // Makes the file a copy of the base folder's "empty.mdb". The copy is
    // made in memory and written out whole; a failure is reported, leaves
    // no file behind and answers false.
    bool CreateEmptyDataFile(const QString& fileName);

    using TableBuilder = std::function<void(const QString& connection)>;
    // Loads "empty.mdb" into a database in memory, lets the builder make its
    // tables there in one transaction, and writes the result as the file
    // once committed (platform::WriteDatabaseFile: a new file appears only
    // whole and on the disk; an existing data file is replaced through
    // SQLite). A data file that this or another copy of the program has
    // open is refused first. Any failure (a full disk, a quota, a file-size
    // limit, no permission) leaves an existing file as it was and nothing
    // beside it, is reported in Korean with its cause named, and answers
    // false. A builder that throws platform::Abort has said why itself:
    // nothing more is shown.
    bool BuildDataFile(const QString& fileName, const TableBuilder& buildTables);
    // Ends the running build from inside its builder: commits its tables and
    // puts the file in its place, so that the builder tells the user the file
    // is made only once it is. Throws std::runtime_error saying why in
    // Korean; BuildDataFile then has nothing left to do.
    void FinishDataFileBuild();

    // Runs one statement; throws std::runtime_error with the database's
    // message when it fails.
    void ExecuteSql(const QString& connection, const QString& statement);

    // True unless the connection's database has both tables 그룹 and 구성원.
    bool NeedsConversion(const QString& connection) const;
    // True when the current data file has the marker table 구분.
    bool IsEasyData() const;

    // The data tasks. Each ends by handing over to its data window; the
    // creating ones answer whether the file was made.
    bool NewAddressBook(const QString& fileName);
    void OpenAddressBook(const QString& fileName);
    bool NewEasyData(const QString& fileName, const TmcFieldList& fields);
    bool NewUserData(const QString& fileName, const TmcFieldList& fields);
    void OpenDataFile(const QString& fileName);
    bool ConvertDataFile(const QString& sourceConnection, const QString& targetConnection, int mode,
                         const QString& sourceFile, const QString& targetFile);

    // Drops and adds columns of the current data file's member table in one
    // transaction: a failing step leaves the table as it was and throws.
    // A change that leaves more fields than the data windows read throws
    // before any step, saying so in Korean. Always true otherwise.
    bool AlterMemberFields(const TmcFieldList& addFields, const TmcFieldList& dropFields);

    // Writes a grid's rows to a CSV file. An empty name becomes the current
    // time; asking lets the user choose (cancel: platform::Abort); an
    // existing file is replaced only after a yes (no: platform::Abort).
    // False when the grid has no open data (nothing asked or shown) or the
    // file could not be written: then it is left as it was and an error box
    // says why in Korean.
    bool ExportGridToCsv(const CsvGrid& grid, QString fileName, bool askFileName, const QString& initialFolder,
                         bool withHeader);

    // DESCRIPTION of the catalogue's About row of the item (compared without
    // case), empty when there is none.
    QString AboutText(const QString& item);

    DataLink Link;
    DataTaskSeams Seams;

signals:
    // A connection let its database go (closed, or about to be connected
    // elsewhere); tables read through it are stale.
    void ConnectionClosed(const QString& connection);

public:

    // Catalogue tables: the field templates (TA220 follows the current
    // TA210 row), the about texts, and a query rebuilt before each use.
    platform::DataSet* tbTA210 = newTable();
    platform::DataSet* tbTA220 = newTable();
    platform::DataSet* tbAbout = newTable();
    platform::DataSet* Q = newTable();

private:
    platform::DataSet* newTable();  // owned by the module

    bool CreateDataFileAndOpen(const QString& fileName, const TableBuilder& buildTables);
    // Asks for the converted file's name and confirms it (the task's
    // questions); empty when the task must end.
    QString AskConversionTarget(const QString& sourceFile, ConvertedFileForm form);
    // Converts into the target and reconnects the data file to it; false ends the task.
    bool ConvertAndReopen(const QString& sourceFile, const QString& targetFile, int mode);
    void HandOverToDataWindow(DataWindowKind kind);
    void FollowTemplate();

    struct DataFileBuild;

    QString baseDirectory_;
    std::unique_ptr<MessageSink> messages_;
    DataFileBuild* build_ = nullptr;  // the build running, if any
    QHash<QString, DataSource> sources_;
    QHash<QString, std::shared_ptr<ConversionSource>> readers_;
    // Every SQLite file a connection has open is marked as in use.
    std::map<QString, std::unique_ptr<platform::DatabaseHold>> holds_;
};
