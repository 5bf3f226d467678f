#pragma once

#include <QString>

#include <functional>

class TfmDM;

// Reconnects the data file a loaded design names: its kind, its file, the
// group it showed and whether the design was imported from the old format.
using DesignDataReconnector =
    std::function<void(const QString& kind, const QString& fileName, int groupNo, bool imported)>;

// Lets a loaded design reconnect its data file through the data module: a
// design of this system opens the file on the data connection and reopens
// the member table; a design imported from the old format goes through the
// data tasks, which offer to convert old files.
DesignDataReconnector DesignDataReconnect(TfmDM& dataModule);
