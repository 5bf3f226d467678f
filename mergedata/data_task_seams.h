#pragma once

#include "data_schema.h"
#include "field_info.h"
#include "file_name_dialogs.h"

#include "shell/data_link.h"

#include <QString>

#include <functional>

class TfmDM;

// The two data windows, both captioned "자료관리": the full one for address
// books and user data, the easy one for easy address data.
enum class DataWindowKind { Full, Easy };

// What the user chose in a data window.
struct DataWindowChoice {
    int GoToLabelWork = 0;  // 1 when the user went on to label work
    MemberRange RangeMode = MemberRange::NotChosen;
    int GroupNo = -1;
    QString IndexFieldNames;
};

// The parts of the data tasks that other windows and modules provide: the
// data windows, the table sets of new files, the conversion, and the file
// name questions. A task whose window is not connected ends once its file
// work is done.
struct DataTaskSeams {
    // Shows the data window modally, offering label work.
    std::function<DataWindowChoice(DataWindowKind)> RunDataWindow;

    // Make the tables of a new file on the named connection; they run inside
    // one transaction and throw on failure.
    std::function<void(TfmDM&, const QString& connection)> CreateAddressTables = ::CreateAddressTables;
    std::function<void(TfmDM&, const QString& connection, const TmcFieldList&)> CreateEasyDataTables =
        ::CreateEasyDataTables;
    std::function<void(TfmDM&, const QString& connection, const TmcFieldList&)> CreateUserDataTables =
        ::CreateUserDataTables;

    // Converts the source into a new data file: mode 1 old address book,
    // 2 foreign database, 3 foreign file. True when the target was made.
    std::function<bool(TfmDM&, const QString& sourceConnection, const QString& targetConnection, int mode,
                       const QString& sourceFile, const QString& targetFile)>
        ConvertDataFile;

    // Names asked of the user; empty when cancelled.
    std::function<QString(ConvertedFileForm, const QString& proposedName)> AskConvertedFileName =
        AskConvertedFileNameDialog;
    std::function<QString(const QString& initialFolder, const QString& proposedName)> AskCsvFileName =
        AskCsvFileNameDialog;
};
