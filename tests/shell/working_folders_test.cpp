/*
 * Checks how the working folders are laid out from the base folder: the parent folder, the created
 * folders, one locked temporary folder per running copy, the clip-art folder chosen by source
 * mode, and the document folders resolved from their stored settings. FixWorkingFolders also
 * clears temporary folders that killed copies left behind.
 */
#include "shell/working_folders.h"

#include "running_copy.h"
#include "shell/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(WorkingFolders, BaseParentFolder)
{
    // The parent keeps its trailing slash, and the root folder is its own parent.
    const std::pair<QString, QString> cases[] = {
        {"/opt/Maker/App/", "/opt/Maker/"},
        {"/App/", "/"},
        {"/", "/"},
        {"/home/user/quill/build/bin/", "/home/user/quill/build/"},
    };
    for (const auto& [base, parent] : cases)
        EXPECT_EQ(BaseParentFolder(base), parent) << base.toStdString();
}

TEST(WorkingFolders, CreatedBelowTheBaseWithATemporaryFolderPerProcess)
{
    QTemporaryDir root;
    const QString base = root.filePath("inst/app/");
    QDir().mkpath(base);
    const WorkingFolders first = FixWorkingFolders(base, root.filePath("docs"), "QuillMark");
    for (const QString& folder : {first.TempRoot, first.Image, first.Template, first.Help, first.DefaultClipArt})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    // Default clip art sits beside the app folder, in the base's parent.
    EXPECT_EQ(first.DefaultClipArt, root.filePath("inst/ClipArt/"));
    EXPECT_EQ(first.Image, base + "Image/");

    // A second running copy gets a folder of its own inside Temp, and each
    // goes away with its owner.
    auto second = std::make_unique<WorkingFolders>(FixWorkingFolders(base, root.filePath("docs"), "QuillMark"));
    // Each copy's folder lies inside the shared Temp root and ends with a slash.
    EXPECT_TRUE(first.Temp.startsWith(first.TempRoot));
    EXPECT_TRUE(second->Temp.startsWith(first.TempRoot));
    EXPECT_NE(first.Temp, second->Temp);
    EXPECT_TRUE(first.Temp.endsWith('/'));
    const QString secondTemp = second->Temp;
    // Destroying the second WorkingFolders removes its folder, while the first copy's folder
    // stays.
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(secondTemp));
    EXPECT_TRUE(QFileInfo(first.Temp).isDir());
}

TEST(WorkingFolders, AKilledCopysTemporaryFolderGoesWhenTheNextCopyStarts)
{
    QTemporaryDir root;
    const QString base = root.filePath("inst/app/");
    // Temp is made first so the helper processes can place their own folders in it.
    ASSERT_TRUE(QDir().mkpath(base + "Temp"));
    RunningCopy killed(base + "Temp/", "QuillMark");
    RunningCopy running(base + "Temp/", "QuillMark");
    ASSERT_TRUE(QFileInfo(killed.Folder()).isDir());
    killed.Kill();

    // Starting a copy removes the killed copy's folder but keeps the one still held by the running
    // copy.
    const WorkingFolders folders = FixWorkingFolders(base, root.filePath("docs"), "QuillMark");
    EXPECT_FALSE(QFileInfo::exists(killed.Folder()));
    EXPECT_TRUE(QFileInfo(running.Folder()).isDir());
    // The new copy holds its own folder the same way.
    EXPECT_TRUE(QFileInfo::exists(folders.Temp + kTempFolderLockName));
}

TEST(WorkingFolders, ClipArtFolderBySourceMode)
{
    // Mode 0 gives no folder, 1 appends ClipArt/ to the source, 2 uses ClipArt/ under the install
    // folder, and any other mode takes the source as given, without adding a slash.
    EXPECT_EQ(ClipArtFolderFor(0, "/media/cd", "/opt/"), "");
    EXPECT_EQ(ClipArtFolderFor(1, "D:", "/opt/"), "D:/ClipArt/");
    EXPECT_EQ(ClipArtFolderFor(1, "/media/cdrom", "/opt/"), "/media/cdrom/ClipArt/");
    EXPECT_EQ(ClipArtFolderFor(2, "/media/cd", "/opt/"), "/opt/ClipArt/");
    EXPECT_EQ(ClipArtFolderFor(3, "/srv/art/", "/opt/"), "/srv/art/");
    EXPECT_EQ(ClipArtFolderFor(7, "/srv/art", "/opt/"), "/srv/art");
}

TEST(WorkingFolders, DocumentFoldersFromTheirStoredForms)
{
    QTemporaryDir root;
    const QString personal = root.filePath("Documents");
    DocumentFolders folders;
    folders.AddressPathSetting = "";                                  // empty: back to the default
    folders.DataPathSetting = "내 문서\\Kestrin\\My Data";              // below the documents folder
    folders.DesignPathSetting = root.filePath("elsewhere/designs");  // as it stands
    ResolveDocumentFolders(folders, personal);

    // An empty setting is replaced by the default, which resolves to Kestrin/Address/ under the
    // documents folder.
    EXPECT_EQ(folders.AddressPathSetting, kDefaultAddressPath);
    EXPECT_EQ(folders.AddressFolder, personal + "/Kestrin/Address/");
    // The stored backslash form has its leading segment replaced by the documents folder, with
    // forward slashes and a trailing slash.
    EXPECT_EQ(folders.DataFolder, personal + "/Kestrin/My Data/");
    EXPECT_EQ(folders.DesignFolder, root.filePath("elsewhere/designs/"));
    for (const QString& folder : {folders.AddressFolder, folders.DataFolder, folders.DesignFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

TEST(WorkingFolders, DesignOnlyLeavesTheDataFoldersAlone)
{
    QTemporaryDir root;
    DocumentFolders folders;
    folders.DesignPathSetting = kDefaultDesignPath;
    // Passing true resolves only the design folder: the address folder stays empty and is not
    // created.
    ResolveDocumentFolders(folders, root.path(), true);
    EXPECT_EQ(folders.DesignFolder, root.path() + "/Kestrin/Design/");
    EXPECT_TRUE(folders.AddressFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Kestrin/Address"));
}

}  // namespace
