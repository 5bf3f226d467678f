/*
 * Carries out the data module's file tasks: creating new data files, opening existing ones with an
 * offer to convert them, altering member columns, and exporting a grid to CSV. A new file is built
 * by BuildDataFile with a table builder taken from Seams, then opened on connData1. Opened and
 * converted files record their name and kind in Link, then end in HandOverToDataWindow. A
 * conversion reads connData1 and writes connData2, which is closed before the target reopens on
 * connData1. A Seams entry left empty makes its step fail or end quietly instead of being called.
 */
#include "data_module.h"

#include "data_conversion.h"
#include "member_field_limit.h"

#include "drawing/member_columns.h"
#include "platform/abort.h"
#include "platform/database_hold.h"
#include "platform/dataset.h"
#include "platform/sql_dialect.h"
#include "platform/sql_errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <stdexcept>

namespace {

// These are the kinds recorded in Link.DataKind: address books take DM_ADDRESS, while user data
// and easy data both take DM_DATA.
const QString addressBookKind = QStringLiteral("DM_ADDRESS");
const QString dataKind = QStringLiteral("DM_DATA");
const QString memberTable = QStringLiteral("구성원");

// A desktop-engine data file is converted as it is, keys and all.
constexpr int originalDataFileMode = static_cast<int>(ConversionMode::OriginalDataFile);

QString oldVersionQuestion()
{
    return QStringLiteral("이전버젼의 자료파일입니다. 새로운 버젼으로 변환하시겠습니까?");
}

// The file name is shown exactly as it was given.
QString replaceQuestion(const QString& fileName)
{
    return QStringLiteral("이미 '%1' 파일이 있습니다.  ").arg(fileName) +
           QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?");
}

// Runs a table set of a new file, or fails when that set is not connected.
template <typename Builder, typename... Arguments>
void runTableSet(const Builder& builder, TfmDM& module, const QString& connection, const Arguments&... arguments)
{
    // An empty std::function is refused with a message instead of being called.
    if (!builder)
        throw std::runtime_error("이 자료 파일의 테이블을 만드는 기능이 없습니다.");
    builder(module, connection, arguments...);
}

}  // namespace

void TfmDM::HandOverToDataWindow(DataWindowKind kind)
{
    // The result and the easy flag are set before the window runs, so with no window connected
    // Link shows no label work.
    Link.DataWindowResult = 0;
    Link.EasyDataOpen = kind == DataWindowKind::Easy;
    if (!Seams.RunDataWindow)
        return;
    const DataWindowChoice choice = Seams.RunDataWindow(kind);
    Link.DataWindowResult = choice.GoToLabelWork;
    int groupNo = -1;
    // Range, index fields and group are taken only when the user went on to label work. Otherwise
    // Link keeps its earlier range and index, and groupNo stays -1.
    if (choice.GoToLabelWork == 1) {
        Link.DataRangeMode = choice.RangeMode;
        Link.DataIndexFieldNames = choice.IndexFieldNames;
        groupNo = choice.GroupNo;
    }
    // Opens the members for label work. For example, GoToLabelWork 1 with range Group and GroupNo
    // 3 opens group 3's members with the chosen index fields.
    if (Link.DataWindowResult == 1 && Link.OpenActiveMembers)
        Link.OpenActiveMembers(Link.DataRangeMode, groupNo, Link.DataIndexFieldNames);
}

bool TfmDM::CreateDataFileAndOpen(const QString& fileName, const TableBuilder& buildTables)
{
    if (!BuildDataFile(fileName, buildTables))
        return false;
    // An exception from opening is shown as an error and turned into false, so callers only need
    // to test the result.
    try {
        return OpenDataConnection(connData1, fileName);
    } catch (const std::exception& error) {
        messages_->Error(QString::fromUtf8(error.what()));
        return false;
    }
}

bool TfmDM::NewAddressBook(const QString& fileName)
{
    // The lambda binds this module, so the builder is handed only the connection name.
    const auto tables = [this](const QString& connection) {
        runTableSet(Seams.CreateAddressTables, *this, connection);
    };
    if (!CreateDataFileAndOpen(fileName, tables))
        return false;
    // The name and kind are recorded only once the new file has opened.
    Link.DataFileName = fileName;
    Link.DataKind = addressBookKind;
    HandOverToDataWindow(DataWindowKind::Full);
    return true;
}

bool TfmDM::NewEasyData(const QString& fileName, const TmcFieldList& fields)
{
    // fields is captured by reference, which holds because the lambda is used only within this
    // call.
    const auto tables = [this, &fields](const QString& connection) {
        runTableSet(Seams.CreateEasyDataTables, *this, connection, fields);
    };
    if (!CreateDataFileAndOpen(fileName, tables))
        return false;
    Link.DataFileName = fileName;
    Link.DataKind = dataKind;
    HandOverToDataWindow(DataWindowKind::Easy);
    return true;
}

bool TfmDM::NewUserData(const QString& fileName, const TmcFieldList& fields)
{
    const auto tables = [this, &fields](const QString& connection) {
        runTableSet(Seams.CreateUserDataTables, *this, connection, fields);
    };
    if (!CreateDataFileAndOpen(fileName, tables))
        return false;
    Link.DataFileName = fileName;
    Link.DataKind = dataKind;
    HandOverToDataWindow(DataWindowKind::Full);
    return true;
}

QString TfmDM::AskConversionTarget(const QString& sourceFile, ConvertedFileForm form)
{
    // With no question connected there is no target, and the conversion is dropped.
    if (!Seams.AskConvertedFileName)
        return {};
    const QString target = Seams.AskConvertedFileName(form, ProposedConvertedFileName(form, sourceFile));
    if (target.isEmpty())
        return {};
    // Converting a file onto itself would destroy it while it is read, so
    // the same file under another spelling is refused too.
    if (SameFile(target, sourceFile)) {
        messages_->Error(QStringLiteral("원본파일과 대상파일이 동일합니다.  다시 하세요!"));
        return {};
    }
    // A file held open, here or in another copy, is refused before the user is asked about
    // replacing it.
    if (platform::DatabaseHeld(target)) {
        messages_->Error(platform::DatabaseHeldText(target));
        return {};
    }
    // Replacing an existing file needs the user's yes; declining gives an empty target.
    if (QFileInfo::exists(target) && !messages_->Question(replaceQuestion(target)))
        return {};
    return target;
}

bool TfmDM::ConvertDataFile(const QString& sourceConnection, const QString& targetConnection, int mode,
                            const QString& sourceFile, const QString& targetFile)
{
    if (!Seams.ConvertDataFile)
        return false;
    return Seams.ConvertDataFile(*this, sourceConnection, targetConnection, mode, sourceFile, targetFile);
}

bool TfmDM::ConvertAndReopen(const QString& sourceFile, const QString& targetFile, int mode)
{
    // The conversion writes through connData2, which is closed before the target reopens on
    // connData1 in place of the source.
    if (!ConvertDataFile(connData1, connData2, mode, sourceFile, targetFile))
        return false;
    CloseDataConnection(connData2);
    if (!OpenDataConnection(connData1, targetFile))
        return false;
    // Link takes the new name only after the reopen succeeds; on failure it keeps what it had.
    Link.DataFileName = targetFile;
    return true;
}

void TfmDM::OpenAddressBook(const QString& fileName)
{
    if (!OpenDataConnection(connData1, fileName))
        return;
    // When the user declines, the file stays open on connData1, Link is not updated, and no data
    // window is shown.
    if (NeedsConversion(connData1)) {
        if (!messages_->Question(oldVersionQuestion()))
            return;
        // Files that IsOriginalDataFile accepts are converted with originalDataFileMode; other old
        // address books use mode 1.
        const int mode = IsOriginalDataFile(connData1) ? originalDataFileMode : 1;
        const QString target = AskConversionTarget(fileName, ConvertedFileForm::AddressBook);
        if (target.isEmpty() || !ConvertAndReopen(fileName, target, mode))
            return;
    } else {
        Link.DataFileName = fileName;
    }
    Link.DataKind = addressBookKind;
    HandOverToDataWindow(DataWindowKind::Full);
}

void TfmDM::OpenDataFile(const QString& fileName)
{
    const QString extension = DataFileExtension(fileName);
    if (!OpenDataConnection(connData1, fileName))
        return;
    if (NeedsConversion(connData1)) {
        // The original program's own data files are asked about as old ones.
        const bool original = IsOriginalDataFile(connData1);
        if (!messages_->Question(original ? oldVersionQuestion()
                                          : QStringLiteral("Quill Mark 자료파일이 아닙니다. 변환 하시겠습니까?")))
            return;
        // For example, a foreign "list.mdb" gives mode 2 and "list.csv" gives mode 3, while files
        // that IsOriginalDataFile accepts use originalDataFileMode.
        const int mode = original ? originalDataFileMode : extension == u"mdb" ? 2 : 3;
        const QString target = AskConversionTarget(fileName, ConvertedFileForm::DataFile);
        if (target.isEmpty() || !ConvertAndReopen(fileName, target, mode))
            return;
    } else {
        Link.DataFileName = fileName;
    }
    Link.DataKind = dataKind;
    // The window follows the opened file: easy data gets the easy window, and all other data the
    // full one.
    HandOverToDataWindow(IsEasyData() ? DataWindowKind::Easy : DataWindowKind::Full);
}

bool TfmDM::AlterMemberFields(const TmcFieldList& addFields, const TmcFieldList& dropFields)
{
    // The current group is read before any change, so the members reopen on the same group
    // afterwards.
    const int groupNo = Link.CurrentGroupNo ? Link.CurrentGroupNo() : -1;
    // With nothing to add or drop, returns true without touching the database or reopening the
    // members.
    if (addFields.empty() && dropFields.empty())
        return true;
    // Every name is checked before the first statement runs.
    QList<platform::SqlColumn> columns;
    for (const TmcFieldInfo& field : addFields)
        columns.append(ToSqlColumn(field));
    QStringList dropNames;
    for (const TmcFieldInfo& field : dropFields)
        dropNames.append(field.Name);
    // Drops come first: a table as wide as SQLite allows takes a new column
    // only once others are gone.
    const QStringList statements = platform::DropColumnStatements(memberTable, dropNames) +
                                   platform::AddColumnStatements(memberTable, columns);

    // A table wider than the windows read is refused before anything runs.
    QSqlDatabase database = QSqlDatabase::database(connData1, false);
    const QSqlRecord current = database.record(memberTable);
    // Counts the data columns now present, then adds the new ones and subtracts the dropped ones.
    // For example, 20 data columns with 3 adds and 1 drop gives 22 for MemberFieldCountRefusal.
    int fields = int(addFields.size()) - int(dropFields.size());
    for (int i = 0; i < current.count(); ++i)
        fields += IsBookkeepingColumn(current.fieldName(i)) ? 0 : 1;
    if (const QString refusal = MemberFieldCountRefusal(fields); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());

    // All statements run in one transaction, and any failure rolls back, so the table keeps its
    // old columns.
    if (!database.transaction())
        throw std::runtime_error(platform::DatabaseErrorText(connData1, database.lastError()).toStdString());
    try {
        for (const QString& statement : statements)
            ExecuteSql(connData1, statement);
    } catch (...) {
        database.rollback();
        throw;
    }
    // The commit's error text is kept before the rollback, which could otherwise change lastError.
    if (!database.commit()) {
        const QString reason = platform::DatabaseErrorText(connData1, database.lastError());
        database.rollback();
        throw std::runtime_error(reason.toStdString());
    }
    // Reopens the members with the stored range and index fields, so the windows show the new
    // columns.
    if (Link.OpenActiveMembers)
        Link.OpenActiveMembers(Link.DataRangeMode, groupNo, Link.DataIndexFieldNames);
    return true;
}

bool TfmDM::ExportGridToCsv(const CsvGrid& grid, QString fileName, bool askFileName, const QString& initialFolder,
                            bool withHeader)
{
    // A grid without open data has nothing to write.
    if (!grid.dataSet || !grid.dataSet->Active())
        return false;
    // With no name given, a 14-digit time stamp in yyyyMMddHHmmss form followed by ".csv" is used.
    if (fileName.isEmpty())
        fileName = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".csv");
    if (askFileName) {
        const QString folder = initialFolder.isEmpty() ? QCoreApplication::applicationDirPath() : initialFolder;
        // With no question connected the name becomes empty, which aborts just like a cancel.
        fileName = Seams.AskCsvFileName ? Seams.AskCsvFileName(folder, fileName) : QString();
        if (fileName.isEmpty())
            throw platform::Abort();
    }
    // The data file open here or in another copy is never written over.
    if (platform::DatabaseHeld(fileName)) {
        messages_->Error(platform::DatabaseHeldText(fileName));
        return false;
    }
    // Declining to replace aborts through platform::Abort, whereas a held file returns false.
    if (QFileInfo::exists(fileName) && !messages_->Question(replaceQuestion(fileName)))
        throw platform::Abort();
    try {
        // WriteGridCsv returns how many values had characters replaced; any nonzero count warns
        // the user but still counts as success.
        const int changedValues = WriteGridCsv(grid, fileName, withHeader);
        if (changedValues > 0)
            messages_->Warning(QStringLiteral("값 %1개에 완성형 한글(코드 페이지 949)로 쓸 수 없는 문자가 있어 "
                                              "CSV 파일에는 그 문자가 '?'로 저장되었습니다.")
                                   .arg(changedValues));
        return true;
    } catch (const std::exception& error) {
        // The file is as it was; the user hears why (a full disk named).
        messages_->Error(QString::fromUtf8(error.what()));
        return false;
    }
}
