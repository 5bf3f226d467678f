#include "working_folders.h"

#include "path_helpers.h"
#include "temp_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

void MakeFolder(const QString& folder)
{
    QDir().mkpath(folder);
}

// "내 문서\" at the start of a stored folder stands for the documents folder.
const QString kPersonalPrefix = QStringLiteral("내 문서\\");

QString ResolveStoredFolder(const QString& stored, const QString& personalFolder)
{
    if (stored.startsWith(kPersonalPrefix))
        return personalFolder + LocalPath(stored.mid(kPersonalPrefix.size()).left(255));
    return LocalPath(stored);
}

void ResolveOne(QString& setting, QString& folder, const QString& defaultSetting, const QString& personalFolder)
{
    // An empty name is no folder at all: the stored form goes back to its
    // default. A folder that merely cannot be created stays as it is.
    if (setting.isEmpty())
        setting = defaultSetting;
    folder = ResolveStoredFolder(setting, personalFolder);
    if (!QFileInfo(folder).isDir())
        MakeFolder(folder);
    folder = WithTrailingSlash(folder);
}

}  // namespace

QString BaseParentFolder(const QString& baseFolder)
{
    QString parent = baseFolder;
    while (parent.endsWith(u'/') && parent.size() > 1)
        parent.chop(1);
    const qsizetype slash = parent.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : parent.left(slash + 1);
}

WorkingFolders FixWorkingFolders(const QString& baseFolder, const QString& personalFolder, const QString& programName)
{
    WorkingFolders folders;
    folders.Base = WithTrailingSlash(baseFolder);
    folders.BaseParent = BaseParentFolder(folders.Base);
    folders.Personal = WithTrailingSlash(personalFolder);
    folders.TempRoot = folders.Base + QStringLiteral("Temp/");
    folders.Image = folders.Base + QStringLiteral("Image/");
    folders.Template = folders.Base + QStringLiteral("Template/");
    folders.Help = folders.Base + QStringLiteral("Help/");
    folders.DefaultClipArt = folders.BaseParent + QStringLiteral("ClipArt/");
    for (const QString* folder :
         {&folders.TempRoot, &folders.Image, &folders.Template, &folders.Help, &folders.DefaultClipArt}) {
        if (!QFileInfo(*folder).isDir())
            MakeFolder(*folder);
    }
    RemoveAbandonedTempFolders(folders.TempRoot, programName);
    folders.TempOwner = std::make_shared<TempFolder>(folders.TempRoot, programName);
    folders.Temp = folders.TempOwner->IsValid() ? folders.TempOwner->Path() : folders.TempRoot;
    return folders;
}

QString ClipArtFolderFor(int sourceMode, const QString& clipArtDir, const QString& baseParentFolder)
{
    switch (sourceMode) {
    case 0: return {};
    case 1: return WithTrailingSlash(LocalPath(clipArtDir)) + QStringLiteral("ClipArt/");
    case 2: return baseParentFolder + QStringLiteral("ClipArt/");
    default: return LocalPath(clipArtDir);
    }
}

void ResolveDocumentFolders(DocumentFolders& folders, const QString& personalFolder, bool designOnly)
{
    const QString personal = WithTrailingSlash(personalFolder);
    if (!designOnly) {
        ResolveOne(folders.AddressPathSetting, folders.AddressFolder, kDefaultAddressPath, personal);
        ResolveOne(folders.DataPathSetting, folders.DataFolder, kDefaultDataPath, personal);
    }
    ResolveOne(folders.DesignPathSetting, folders.DesignFolder, kDefaultDesignPath, personal);
}
