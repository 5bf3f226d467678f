/*
 * Returns the callback a loaded design uses to reconnect its data. An imported design goes through
 * the data module's address-book or data-file opening. Any other design opens its file on the
 * first data connection and then reopens the member table through the link, when the link offers
 * that.
 */
#include "design_data_link.h"

#include "data_module.h"

#include "platform/message_helpers.h"

DesignDataReconnector DesignDataReconnect(TfmDM& dataModule)
{
    // The data module is captured by reference, so it must outlive the returned callback.
    return [&dataModule](const QString& kind, const QString& fileName, int groupNo, bool imported) {
        if (imported) {
            if (kind == QLatin1String("DM_ADDRESS"))
                dataModule.OpenAddressBook(fileName);
            else
                dataModule.OpenDataFile(fileName);
            return;
        }
        try {
            if (!dataModule.OpenDataConnection(TfmDM::connData1, fileName))
                return;
        } catch (const std::exception& error) {
            // The design is open; only its data could not follow.
            ShowErrorBox(nullptr, QString::fromStdString(error.what()));
            return;
        }
        const DataLink& link = dataModule.Link;
        if (link.OpenActiveMembers)
            link.OpenActiveMembers(link.DataRangeMode, groupNo, link.DataIndexFieldNames);
    };
}
