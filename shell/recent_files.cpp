/*
 * Each section's list is kept in memory, newest first, and moved to and from the store. Load
 * rebuilds each list from its Item_ values, while Save replaces each section whole and then
 * flushes. Add is the one place where duplicates are removed and the capacity limit is applied, so
 * loaded lists keep both rules too.
 */
#include "recent_files.h"

#include "platform/settings_key.h"

void RecentFileList::Add(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // Removing every copy first keeps names unique: [b,a] plus a gives [a,b].
    items_.removeAll(fileName);
    items_.prepend(fileName);
    while (items_.size() > capacity_)
        items_.removeLast();
}

void RecentFileList::Remove(const QString& fileName)
{
    items_.removeAll(fileName);
}

RecentFiles::RecentFiles(const std::vector<RecentSectionSpec>& sections)
{
    for (const RecentSectionSpec& section : sections)
        lists_.emplace_back(section.Name, section.Capacity);
}

RecentFileList* RecentFiles::List(const QString& section)
{
    for (RecentFileList& list : lists_) {
        if (list.Section() == section)
            return &list;
    }
    return nullptr;
}

void RecentFiles::Load(platform::SettingsKey& store)
{
    if (!store.Readable())
        return;
    for (RecentFileList& list : lists_) {
        list.Clear();
        store.BeginSection(list.Section());
        // Oldest first, so that each entry pushes the newer ones down.
        for (int i = list.Capacity() - 1; i >= 0; --i)
            list.Add(store.Value(QStringLiteral("Item_%1").arg(i)).toString());
        store.EndSection();
    }
}

bool RecentFiles::Save(platform::SettingsKey& store) const
{
    for (const RecentFileList& list : lists_) {
        // Removing the section first drops old entries beyond the current count, such as Item_4
        // when the list has shrunk to three.
        store.Remove(list.Section());
        store.BeginSection(list.Section());
        // No entry carries a number of its own, so no "User_" value is kept.
        for (int i = 0; i < list.Items().size(); ++i)
            store.SetValue(QStringLiteral("Item_%1").arg(i), list.Items().at(i));
        store.EndSection();
    }
    return store.Flush();
}
