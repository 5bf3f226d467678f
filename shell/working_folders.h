#pragma once

#include <QString>

#include <memory>

class TempFolder;

// The folders the program works in. Every folder is kept with a trailing "/".

// The base folder less its last folder ("/opt/kestrin/quill/" gives
// "/opt/kestrin/"); the root for a base folder just below it.
QString BaseParentFolder(const QString& baseFolder);

// The folders below the base folder, created with their parents when
// missing. A folder that cannot be created stays missing without a message;
// later file operations in it report their own failure.
struct WorkingFolders {
    QString Base;
    QString BaseParent;
    QString Personal;        // the user's documents folder
    QString TempRoot;        // Base + "Temp/"
    QString Temp;            // this process's own folder inside TempRoot
    QString Image;
    QString Template;
    QString Help;
    QString DefaultClipArt;  // BaseParent + "ClipArt/"

    // Keeps Temp for the life of the process and removes it at the end, so
    // two running copies never share their temporary files.
    std::shared_ptr<TempFolder> TempOwner;
};
// Folders that copies of `programName` left in Temp and no running copy
// holds any more are removed first.
WorkingFolders FixWorkingFolders(const QString& baseFolder, const QString& personalFolder,
                                 const QString& programName);

// The clip-art folder by its source mode: 0 none, 1 the drive or mount point
// in `clipArtDir` + "ClipArt/", 2 the default below the base's parent, 3 and
// anything else `clipArtDir` as stored.
QString ClipArtFolderFor(int sourceMode, const QString& clipArtDir, const QString& baseParentFolder);

// The three document folders: their stored forms (a leading "내 문서\" stands
// for the documents folder) and the folders they resolve to.
struct DocumentFolders {
    QString AddressPathSetting;
    QString DataPathSetting;
    QString DesignPathSetting;
    QString AddressFolder;
    QString DataFolder;
    QString DesignFolder;
};
inline const QString kDefaultAddressPath = QStringLiteral("내 문서\\Kestrin\\Address");
inline const QString kDefaultDataPath = QStringLiteral("내 문서\\Kestrin\\Data");
inline const QString kDefaultDesignPath = QStringLiteral("내 문서\\Kestrin\\Design");

// Resolves and creates the folders of the stored forms (an empty stored form
// goes back to its default, in memory only). With `designOnly` the address
// and data folders are left alone.
void ResolveDocumentFolders(DocumentFolders& folders, const QString& personalFolder, bool designOnly = false);
