/*
 * Carries out the data menu's commands against the data module, the member table and the
 * recent-file lists. An open goes from askAndOpen or openRecent to openFile and then changeRecent,
 * so only a file that actually opened reaches its recent list. A new file goes through askNewFile,
 * which refuses a file in use and sets an existing one aside, before the module creates it.
 * Commands that need another window call the matching Seams function, and a command whose function
 * is empty ends without doing that part.
 */
#include "data_commands.h"

#include "active_members.h"
#include "data_file_backup.h"
#include "data_file_save_as.h"

#include "mergedata/data_module.h"
#include "mergedata/data_source.h"
#include "platform/abort.h"
#include "platform/database_hold.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "shell/path_helpers.h"
#include "shell/recent_files.h"
#include "shell/working_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each filter is a list of description and pattern pairs separated by "|".
const QString addressBookFilter = QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb");
const QString dataFileFilter =
    QStringLiteral("All Supported Files (*.mdb;*.xls;*.dbf ...)|*.mdb;*.xls;*.db;*.dbf;*.csv|"
                   "Microsoft Access Files(*.mdb)|*.mdb|Microsoft Excel Files(*.xls)|*.xls|"
                   "Paradox Data Files(*.db)|*.db|dBase Data Files(*.dbf)|*.dbf|Formatted Text Files(*.csv)|*.csv");
const QString mdb = QStringLiteral("mdb");

const FileDialogSpec odAddress{QStringLiteral("odAddress"), QStringLiteral("주소록 열기"), addressBookFilter, mdb};
const FileDialogSpec sdAddress{QStringLiteral("sdAddress"), QStringLiteral("새 주소록"), addressBookFilter, mdb};
const FileDialogSpec odData{QStringLiteral("odData"), QStringLiteral("자료 열기"), dataFileFilter, mdb};
const FileDialogSpec sdData{QStringLiteral("sdData"), QStringLiteral("새 자료"), addressBookFilter, mdb};

// Builds the message for a chosen file that does not exist, with its name in quotes.
QString missingFile(const QString& fileName)
{
    return u'\'' + fileName + QStringLiteral("' 파일이 존재하지 않습니다.");
}

}  // namespace

TmcFieldList EasyDataFields()
{
    // Gives each field of new easy address data its character length. All of them are made as
    // VARCHAR columns.
    const std::pair<const char*, int> fields[] = {
        {"이름", 50},     {"존칭", 20},     {"우편번호", 7}, {"주소", 255},
        {"상세주소", 255}, {"전화번호", 255}, {"휴대폰", 255}, {"팩스", 255},
    };
    TmcFieldList list;
    for (const auto& [name, size] : fields)
        list.push_back({QString::fromUtf8(name), QStringLiteral("VARCHAR"), size});
    return list;
}

DataCommands::DataCommands(TfmDM& dm, ActiveMembers& members, RecentFiles& recent, const DocumentFolders& folders,
                           QWidget* owner)
    : dm_(dm), members_(members), recent_(recent), folders_(folders), owner_(owner)
{
}

void DataCommands::changeRecent(FileKind kind, const QString& fileName, bool add)
{
    // The kind decides whether the "DataFiles" or "AddressFiles" list is used. If that list is not
    // found, nothing is added or removed, but RecentChanged still runs.
    if (RecentFileList* list = recent_.List(kind == FileKind::Data ? QStringLiteral("DataFiles")
                                                                    : QStringLiteral("AddressFiles")))
        add ? list->Add(fileName) : list->Remove(fileName);
    if (RecentChanged)
        RecentChanged();
}

void DataCommands::openFile(FileKind kind, const QString& fileName)
{
    // The flag is cleared before every open. ShowCurrentData is the one place that sets it to 1.
    dm_.Link.DataWindowReopened = 0;
    try {
        if (kind == FileKind::Data)
            dm_.OpenDataFile(fileName);
        else
            dm_.OpenAddressBook(fileName);
    } catch (const DataConnectionError& error) {
        // A file no reader takes (damaged, too wide to import, in another
        // format) is refused with its reason like any other error, and
        // stays off the recent list.
        ShowErrorBox(owner_, QString::fromUtf8(error.what()));
        return;
    }
    changeRecent(kind, fileName, true);
}

void DataCommands::askAndOpen(FileKind kind)
{
    const bool data = kind == FileKind::Data;
    // The dialog starts in the data folder for data files and in the address folder for address
    // books.
    const QString fileName =
        FileDialogs().OpenFileName(owner_, data ? odData : odAddress, data ? folders_.DataFolder : folders_.AddressFolder);
    if (fileName.isEmpty())
        return;
    // ShowErrorBox returns nothing, so returning its call simply ends the command after the
    // message.
    if (!QFileInfo::exists(fileName))
        return ShowErrorBox(owner_, missingFile(fileName));
    openFile(kind, fileName);
}

void DataCommands::OpenDataFile()
{
    askAndOpen(FileKind::Data);
}

void DataCommands::OpenAddressBook()
{
    askAndOpen(FileKind::Address);
}

void DataCommands::openRecent(FileKind kind, const QString& fileName)
{
    // A recent entry whose file is gone is taken off its list and reported. Only a file that
    // exists is opened.
    if (QFileInfo::exists(fileName))
        return openFile(kind, fileName);
    changeRecent(kind, fileName, false);
    ShowErrorBox(owner_, u'\'' + fileName + QStringLiteral("' 파일을 찾을 수 없습니다."));
}

void DataCommands::OpenRecentDataFile(const QString& fileName)
{
    openRecent(FileKind::Data, fileName);
}

void DataCommands::OpenRecentAddressBook(const QString& fileName)
{
    openRecent(FileKind::Address, fileName);
}

QString DataCommands::askNewFile(FileKind kind, const QString& proposedName, bool byDay)
{
    const FileDialogSpec& spec = kind == FileKind::Data ? sdData : sdAddress;
    const QString folder = kind == FileKind::Data ? folders_.DataFolder : folders_.AddressFolder;
    // A proposed name is joined to the kind's folder, so the dialog starts with that name already
    // filled in.
    const QString start = proposedName.isEmpty() ? folder : QDir(folder).filePath(proposedName);
    const QString fileName = FileDialogs().SaveFileName(owner_, spec, start);
    if (fileName.isEmpty())
        return {};
    // A data file in use, here or in another copy, is never replaced.
    if (platform::DatabaseHeld(fileName)) {
        ShowErrorBox(owner_, platform::DatabaseHeldText(fileName));
        return {};
    }
    // Easy data is backed up under a name stamped by the day, and the other kinds by the minute.
    // If the user declines or the copy fails, the command ends.
    if (!SetAsideDataFile(owner_, fileName, Now(), byDay ? BackupStamp::Day : BackupStamp::Minute))
        return {};
    return fileName;
}

void DataCommands::NewAddressBook()
{
    const QString fileName = askNewFile(FileKind::Address, {}, false);
    if (fileName.isEmpty())
        return;
    dm_.Link.DataWindowReopened = 0;
    if (dm_.NewAddressBook(fileName))
        changeRecent(FileKind::Address, fileName, true);
}

void DataCommands::NewDataFile()
{
    const QString fileName = askNewFile(FileKind::Data, {}, false);
    if (!fileName.isEmpty() && Seams.RunCreateDB) {
        // The wizard returns the file name to create, which can differ from the one asked for, and
        // that returned name is the one listed.
        if (const std::optional<NewDataChoice> choice = Seams.RunCreateDB(fileName)) {
            dm_.Link.DataWindowReopened = 0;
            if (dm_.NewUserData(choice->FileName, choice->Fields))
                changeRecent(FileKind::Data, choice->FileName, true);
        }
    }
    // The wizard work type is reset to -1 whether the file was made, cancelled or never asked for.
    dm_.Link.WizardWorkType = -1;
}

void DataCommands::NewEasyData()
{
    // The proposed name is the current day in "yyyyMMdd" form followed by ".mdb".
    const QString proposed = Now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".mdb");
    const QString fileName = askNewFile(FileKind::Data, proposed, true);
    if (!fileName.isEmpty()) {
        // The easy-data flag is set before the file is created and stays set even if NewEasyData
        // fails.
        dm_.Link.EasyDataOpen = true;
        if (dm_.NewEasyData(fileName, EasyDataFields()))
            changeRecent(FileKind::Data, fileName, true);
    }
    dm_.Link.WizardWorkType = -1;
}

void DataCommands::CloseData()
{
    // The member table is closed before the data connection it reads from.
    members_.Close();
    dm_.CloseDataConnection(TfmDM::connData1);
    dm_.Link.EasyDataOpen = false;
    if (LinkChanged)
        LinkChanged();
}

void DataCommands::SaveDataAs()
{
    SaveDataFileAs(owner_, TfmDM::connData1, dm_.Link.DataFileName);
}

void DataCommands::ExportToCsv(const CsvGrid& grid)
{
    try {
        // Only a platform::Abort is caught here. Any other exception goes on to the caller.
        dm_.ExportGridToCsv(grid, FileNameNoExt(dm_.Link.DataFileName), true, PersonalFolder, true);
    } catch (const platform::Abort&) {
        // The user cancelled the name or the replacement.
    }
}

void DataCommands::ShowCurrentData()
{
    DataLink& link = dm_.Link;
    link.DataWindowReopened = 1;
    DataWindowChoice choice{0, link.DataRangeMode, members_.CurrentGroupNo(), link.DataIndexFieldNames};
    if (Seams.ReopenDataWindow) {
        // Without the seam, the choice built from the link is used unchanged. With it, the range
        // mode and index fields the user left the window with are written back to the link.
        choice = Seams.ReopenDataWindow(link.EasyDataOpen ? DataWindowKind::Easy : DataWindowKind::Full, choice);
        link.DataRangeMode = choice.RangeMode;
        link.DataIndexFieldNames = choice.IndexFieldNames;
    }
    // A data window closed without label work has let the file go.
    if (dm_.ConnectedSource(TfmDM::connData1).kind != DataSourceKind::None && link.OpenActiveMembers)
        link.OpenActiveMembers(link.DataRangeMode, choice.GroupNo, link.DataIndexFieldNames);
}

void DataCommands::ModifyStructure()
{
    if (!Seams.RunModifyDB)
        return;
    if (const std::optional<StructureChange> change = Seams.RunModifyDB()) {
        try {
            // Any std::exception from altering the fields is shown with its text, and the command
            // ends.
            dm_.AlterMemberFields(change->AddFields, change->DropFields);
        } catch (const std::exception& error) {
            ShowErrorBox(owner_, QString::fromUtf8(error.what()));
        }
    }
}

void DataCommands::CompactDataFile()
{
    // The address-book dialog serves for any data file here.
    const QString fileName = FileDialogs().OpenFileName(owner_, odAddress, folders_.AddressFolder);
    if (fileName.isEmpty())
        return;
    if (!QFileInfo::exists(fileName))
        return ShowErrorBox(owner_, missingFile(fileName));
    if (Seams.RunCompactDB)
        Seams.RunCompactDB(fileName);
}
