#pragma once

#include "edition_profile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class SettingsKey;
}

// One list of recently used files, newest first.
class RecentFileList {
public:
    RecentFileList(QString section, int capacity) : section_(std::move(section)), capacity_(capacity) {}

    const QString& Section() const { return section_; }
    int Capacity() const { return capacity_; }
    const QStringList& Items() const { return items_; }

    // Puts `fileName` on top; a name already listed moves there, and a full
    // list drops its oldest entry.
    void Add(const QString& fileName);
    void Remove(const QString& fileName);
    void Clear() { items_.clear(); }

private:
    QString section_;
    int capacity_;
    QStringList items_;
};

// The edition's recent-file lists, kept in an INI-style store with one
// section per list ("Item_0" the newest entry).
class RecentFiles {
public:
    explicit RecentFiles(const std::vector<RecentSectionSpec>& sections);

    RecentFileList* List(const QString& section);
    const std::vector<RecentFileList>& Lists() const { return lists_; }

    // Reads every list, keeping the stored order; empty entries are skipped.
    void Load(platform::SettingsKey& store);
    // Writes every list over its section. False when the store could not be
    // written.
    bool Save(platform::SettingsKey& store) const;

private:
    std::vector<RecentFileList> lists_;
};
