/*
 * Checks the recent-file lists. One part covers a single list's ordering and capacity rules; the
 * other covers how the profile's set of lists is saved to and loaded back from a settings file.
 * Saving leaves no key in a section that no entry uses, and loading skips empty entries.
 */
#include "shell/edition_profile.h"
#include "shell/recent_files.h"

#include "platform/settings_key.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(RecentFileList, NewestFirstMovesRepeatsAndDropsTheOldest)
{
    RecentFileList list("DesignFiles", 3);
    for (const char* name : {"a", "b", "c", "b", "d"})
        list.Add(name);
    EXPECT_EQ(list.Items(), QStringList({"d", "b", "c"}));
    list.Remove("b");
    // An empty name is ignored rather than added.
    list.Add("");
    EXPECT_EQ(list.Items(), QStringList({"d", "c"}));
}

TEST(RecentFiles, CapacityAndOrderSurviveARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QuillMark.ini");
    {
        RecentFiles recent(QuillMarkProfile().RecentSections);
        // Twelve design files and ten template files overflow the profile's capacities, which the
        // reload shows to be 9 and 8.
        for (int i = 1; i <= 12; ++i)
            recent.List("DesignFiles")->Add(QString("/d/design%1.dgn").arg(i));
        for (int i = 1; i <= 10; ++i)
            recent.List("TemplateFiles")->Add(QString("/t/tmpl%1.dgt").arg(i));
        recent.List("DataFiles")->Add("/data/주소록.mdb");
        platform::SettingsKey store(path);
        store.BeginSection("DesignFiles");
        // A stale key is planted before saving; the check after reloading shows that Save clears
        // it.
        store.SetValue("User_12", 5);  // a number no entry carries any more
        store.EndSection();
        ASSERT_TRUE(recent.Save(store));
    }
    RecentFiles again(QuillMarkProfile().RecentSections);
    platform::SettingsKey store(path);
    again.Load(store);
    QStringList designs;
    for (int i = 12; i >= 4; --i)
        designs << QString("/d/design%1.dgn").arg(i);
    EXPECT_EQ(again.List("DesignFiles")->Items(), designs);
    EXPECT_EQ(again.List("TemplateFiles")->Items().size(), 8);
    EXPECT_EQ(again.List("TemplateFiles")->Items().first(), "/t/tmpl10.dgt");
    EXPECT_EQ(again.List("DataFiles")->Items(), QStringList({"/data/주소록.mdb"}));
    EXPECT_TRUE(again.List("AddressFiles")->Items().isEmpty());

    store.BeginSection("DesignFiles");
    // Entries are stored as Item_N, with the newest at 0.
    EXPECT_EQ(store.Value("Item_0").toString(), "/d/design12.dgn");
    EXPECT_FALSE(store.Contains("User_12"));
    store.EndSection();
}

TEST(RecentFiles, EmptyStoredEntriesAreSkipped)
{
    QTemporaryDir dir;
    platform::SettingsKey store(dir.filePath("QuillMark.ini"));
    store.BeginSection("DesignFiles");
    store.SetValue("Item_0", "/a.dgn");
    store.SetValue("Item_1", "");
    store.SetValue("Item_2", "/c.dgn");
    store.EndSection();
    RecentFiles recent(QuillMarkProfile().RecentSections);
    recent.Load(store);
    EXPECT_EQ(recent.List("DesignFiles")->Items(), QStringList({"/a.dgn", "/c.dgn"}));
}

}  // namespace
