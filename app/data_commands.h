#pragma once

#include "mergedata/data_task_seams.h"
#include "mergedata/field_info.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ActiveMembers;
class RecentFiles;
class TfmDM;
struct DocumentFolders;
class QWidget;
struct CsvGrid;

// What the data-file wizard hands back: the file to make and its fields.
struct NewDataChoice {
    QString FileName;
    TmcFieldList Fields;
};

// What the structure editor hands back: the columns to add and to drop.
struct StructureChange {
    TmcFieldList AddFields;
    TmcFieldList DropFields;
};

// The windows of later data work the commands hand over to. A command whose
// window is not connected ends where it would have opened it.
struct DataCommandSeams {
    // The data-file wizard for a new file; nothing when cancelled.
    std::function<std::optional<NewDataChoice>(const QString& fileName)> RunCreateDB;
    // The structure editor of the current data file; nothing when cancelled.
    std::function<std::optional<StructureChange>()> RunModifyDB;
    // The compaction and repair window for a data file.
    std::function<void(const QString& fileName)> RunCompactDB;
    // The data window of the current data shown again, starting from the
    // main window's range mode, order and group; what the user left it with.
    std::function<DataWindowChoice(DataWindowKind, const DataWindowChoice& start)> ReopenDataWindow;
};

// The fields of new easy address data, all text.
TmcFieldList EasyDataFields();

// The data menu's file commands: opening, making, closing, copying and
// exporting data files and address books, and the windows of the current
// data. They work through the data module's tasks and the member table,
// and ask the user through the message and file dialog interfaces.
class DataCommands {
public:
    // The address-book and data dialogs start in the folders' current
    // address and data folders.
    DataCommands(TfmDM& dm, ActiveMembers& members, RecentFiles& recent, const DocumentFolders& folders,
                 QWidget* owner);

    // Where the CSV export starts.
    QString PersonalFolder;
    // The clock of the backup names and of new easy data's proposed name.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    DataCommandSeams Seams;
    // The design's data link changed (a named design becomes modified).
    std::function<void()> LinkChanged;
    // A recent data or address list changed.
    std::function<void()> RecentChanged;

    void OpenDataFile();     // "자료 열기(&O)..."
    void OpenAddressBook();  // "주소록 열기..."
    void OpenRecentDataFile(const QString& fileName);
    void OpenRecentAddressBook(const QString& fileName);
    void NewAddressBook();  // "새 주소록..."
    void NewDataFile();     // "새 자료(&N)..."
    void NewEasyData();     // "쉬운 주소 자료 만들기..."
    void CloseData();       // "자료 닫기(&C)"
    void SaveDataAs();      // "다른 이름으로 저장(&A)..."
    // "텍스트(엑셀) 파일로 저장(&X)...": the grid's rows into a CSV file.
    void ExportToCsv(const CsvGrid& grid);
    void ShowCurrentData();    // "현재 자료(&E)..."
    void ModifyStructure();    // "자료구조 변경..."
    void CompactDataFile();    // "자료파일 압축 및 복구..."

private:
    enum class FileKind { Data, Address };
    // Asks for an existing file of the kind and opens it.
    void askAndOpen(FileKind kind);
    // Opens an existing file of the kind and lists it first.
    void openFile(FileKind kind, const QString& fileName);
    void openRecent(FileKind kind, const QString& fileName);
    // Asks for a new file's name and sets an existing one aside; empty
    // when the command ends.
    QString askNewFile(FileKind kind, const QString& proposedName, bool byDay);
    // Puts the file on top of its recent list, or takes it off.
    void changeRecent(FileKind kind, const QString& fileName, bool add);

    TfmDM& dm_;
    ActiveMembers& members_;
    RecentFiles& recent_;
    const DocumentFolders& folders_;
    QWidget* owner_;
};
