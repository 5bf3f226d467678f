#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which members the member table and a merge print take: those marked as
// selected, one group, or all. The values are those design files store.
enum class MemberRange { NotChosen = 0, Selected = 1, Group = 2, All = 3 };

// The main window's link to the current data file. The data tasks write it;
// the main window reads it to follow the data file with its member table.
struct DataLink {
    QString DataFileName;         // full path of the current data file
    QString DataKind;             // "DM_ADDRESS" (address book) or "DM_DATA" (user or easy address data)
    int DataWindowResult = 0;     // 1 when the user went on from the data window to label work
    MemberRange DataRangeMode = MemberRange::NotChosen;
    QString DataIndexFieldNames;  // order of the member table

    // What the data windows read of the main window: 1 while the current
    // data is shown again through the current-data command (0 after a file
    // was opened or made), whether it is easy address data, the trimmed
    // group names of the current file, and the work type the wizard chose
    // (-1 none).
    int DataWindowReopened = 0;
    bool EasyDataOpen = false;
    QStringList GroupNames;
    int WizardWorkType = -1;

    // The main window's member table: reopened with range mode, group number
    // and order after a data window or a column change, and the group number
    // of its current record (-1 without one).
    std::function<void(MemberRange range, int groupNo, const QString& indexFieldNames)> OpenActiveMembers;
    std::function<int()> CurrentGroupNo;
};
