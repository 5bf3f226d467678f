/*
 * Checks the setting table an edition profile builds, and what reading it against an ini key does.
 * It covers the order and count of names, and the entries and defaults the second edition swaps
 * in. It also covers a fresh key receiving every default, stored values being kept while HomePath
 * is rewritten, and failed reads or writes reported through Stored. Finally it checks conversion
 * of the values into MainSettings and their application to a designer.
 */
#include "shell/edition_profile.h"
#include "app/main_settings.h"

#include "designer/mc_designer.h"
#include "platform/settings_key.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Fixed home path and build string. The home path is the value HomePath is expected to be written
// as.
std::vector<SettingSpec> Table()
{
    return QuillMarkProfile().Settings("/opt/quill/", "6.1.6.3");
}

TEST(Settings, TableKeepsTheReadingOrder)
{
    QStringList names;
    for (const SettingSpec& spec : Table())
        names << spec.Name;
    // The fixed count and indices pin the reading order, so any insertion or move shows up here.
    EXPECT_EQ(names.size(), 51);
    EXPECT_EQ(names.first(), "BaseDirectory");
    EXPECT_EQ(names.mid(1, 3), QStringList({"InstallBuild", "HomePath", "ShowBasicToolbar"}));
    EXPECT_EQ(names.indexOf("ActivePrinter"), 12);
    EXPECT_EQ(names.indexOf("ShowWizard"), 19);
    EXPECT_EQ(names.indexOf("MsgInformLastDate"), 38);
    EXPECT_EQ(names.indexOf("DefaultDesignPath"), 41);
    // The installation's addresses and numbers and the messaging client's code.
    EXPECT_EQ(names.mid(42), QStringList({"HomePageAddress", "CompanyName", "ServiceMailAddress", "RemoteSupportAddress",
                                          "RemoteAgentAddress", "DefaultLinkAddress", "CustomerCenterPhone",
                                          "MessengerCenterPhone", "MessengerAccessCode"}));
}

// The second edition's values: QuillMark's without the data side and the
// messaging notice, with its own in their places and its own text border.
TEST(Settings, QuillNotesTableHasItsOwnValuesInPlace)
{
    QStringList names;
    QVariantMap defaults;
    for (const SettingSpec& spec : QuillNotesProfile().Settings("/opt/quill/", "6.1.6.3")) {
        names << spec.Name;
        defaults.insert(spec.Name, spec.Default);
    }
    for (const char* gone : {"ShowDataWindow", "MsgInformInterval", "MsgInformLastDate", "DefaultAddressPath",
                             "DefaultDataPath", "MessengerAccessCode", "MessengerCenterPhone"})
        EXPECT_FALSE(names.contains(gone)) << gone;
    // 51 names minus the 7 removed, plus 10 added, gives 54.
    EXPECT_EQ(names.size(), 51 - 7 + 10);
    EXPECT_EQ(names.indexOf("ShowTipWindow"), names.indexOf("ShowPositionWindow") + 1);
    EXPECT_EQ(names.mid(names.indexOf("PositionWindowTop") + 1, 4),
              QStringList({"ShowPvLabelWindow", "ShowPvLabelEnabled", "PvLabelWindowLeft", "PvLabelWindowTop"}));
    EXPECT_EQ(names.mid(names.indexOf("CustomerCenterPhone") + 1),
              QStringList({"TipCount", "TipInterval", "NoticeInterval", "NoticeLastDate", "NewsServerAddress"}));
    EXPECT_EQ(defaults.value("NewsServerAddress").toString(), "https://news.kestrin.example");
    EXPECT_EQ(defaults.value("TextBorderColor").toInt(), 0xE0E0E0);
    EXPECT_EQ(defaults.value("TipInterval").toInt(), 300);
    EXPECT_EQ(defaults.value("NoticeInterval").toInt(), 3);
    EXPECT_EQ(defaults.value("PvLabelWindowLeft").toInt(), -999);
    EXPECT_FALSE(defaults.value("ShowPvLabelEnabled").toBool());
}

TEST(Settings, FreshKeyGetsEveryDefault)
{
    QTemporaryDir dir;
    platform::SettingsKey key(dir.filePath("Quill Mark.ini"));
    // A key with nothing stored gets every default written, and Stored is true.
    const SettingsRead read = ReadSettings(key, Table());
    EXPECT_TRUE(read.Stored);

    platform::SettingsKey stored(dir.filePath("Quill Mark.ini"));
    for (const SettingSpec& spec : Table()) {
        SCOPED_TRACE(spec.Name.toStdString());
        ASSERT_TRUE(stored.Contains(spec.Name));
        // Booleans are stored as 1 or 0, other types as their default's text. read.Values still
        // holds the default itself.
        const QVariant expected = spec.Type == SettingType::Boolean ? QVariant(spec.Default.toBool() ? 1 : 0) : spec.Default;
        EXPECT_EQ(stored.Value(spec.Name).toString(), expected.toString());
        EXPECT_EQ(read.Values.value(spec.Name), spec.Default);
    }
    EXPECT_EQ(stored.Value("DefaultAddressPath").toString(), "내 문서\\Kestrin\\Address");
    EXPECT_EQ(stored.Value("LabelOutline_Color").toInt(), 0xC0C0C0);
    EXPECT_EQ(stored.Value("HomePath").toString(), "/opt/quill/");
}

TEST(Settings, StoredValuesSurviveAndOnlyHomePathIsRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quill Mark.ini");
    {
        platform::SettingsKey key(path);
        key.SetValue("ShowRuler", 0);
        key.SetValue("Printer2_TopMargin", 2.5);
        key.SetValue("InstallBuild", "5.0.0.1");
        key.SetValue("HomePath", "/old/place/");
        key.SetValue("TextBorderLength", "not a number");
        ASSERT_TRUE(key.Flush());
    }
    platform::SettingsKey key(path);
    const MainSettings settings = MainSettings::FromValues(ReadSettings(key, Table()).Values);
    // The stored ShowRuler of 0 is expected in ShowView[4], while ShowView[3] keeps its default of
    // true.
    EXPECT_FALSE(settings.ShowView[4]);
    EXPECT_TRUE(settings.ShowView[3]);
    EXPECT_EQ(settings.Printer2TopMargin, 2.5L);
    EXPECT_EQ(settings.TextBorderLength, 4);  // unreadable: the default

    platform::SettingsKey after(path);
    // The older stored build is kept. Only HomePath is replaced by the table's home path.
    EXPECT_EQ(after.Value("InstallBuild").toString(), "5.0.0.1");
    EXPECT_EQ(after.Value("HomePath").toString(), "/opt/quill/");
    EXPECT_EQ(after.Value("ShowRuler").toInt(), 0);
}

TEST(Settings, UnreadableKeyKeepsTheDefaultsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quill Mark.ini");
    QDir().mkpath(path);  // something that is no settings file stands there
    platform::SettingsKey key(path);
    const SettingsRead read = ReadSettings(key, Table());
    // The read fails, Stored is false, and the values fall back to the table defaults.
    EXPECT_FALSE(read.Stored);
    EXPECT_EQ(read.Values.value("ShowRuler").toBool(), true);
    EXPECT_EQ(read.Values.value("ActivePrinter").toString(), "Printer1");
}

TEST(Settings, WriteFailureIsReported)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Kestrin"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the key's folder should be
    blocker.close();
    platform::SettingsKey key(dir.filePath("Kestrin/Quill Mark.ini"));
    const SettingsRead read = ReadSettings(key, Table());
    // Writing fails because the folder path is a file, yet the defaults, such as ImagePrintMode 1,
    // are still returned.
    EXPECT_FALSE(read.Stored);
    EXPECT_EQ(read.Values.value("ImagePrintMode").toInt(), 1);
}

TEST(Settings, ActivePrinterAndDefaultSheetRules)
{
    QVariantMap values;
    for (const SettingSpec& spec : Table())
        values.insert(spec.Name, spec.Default);
    values["Printer1_LeftMargin"] = 1.5;
    values["Printer2_LeftMargin"] = 3.0;
    values["DefaultSheetComp"] = "Kestrin";
    values["DefaultSheetType"] = "";
    values["DefaultSheetCode"] = "LQ-3107";

    // Only an exact "Printer1" selects Printer1's margin of 1.5. A lowercase name, "Printer2", or
    // an empty name all give Printer2's 3.0.
    for (const auto& [profile, left] : {std::pair<QString, long double>{"Printer1", 1.5L}, {"printer1", 3.0L},
                                        {"Printer2", 3.0L}, {"", 3.0L}}) {
        values["ActivePrinter"] = profile;
        const MainSettings settings = MainSettings::FromValues(values);
        EXPECT_EQ(settings.ActiveLeftMargin(), left) << profile.toStdString();
        // With an empty DefaultSheetType, the company and code come out empty even though both
        // were set.
        EXPECT_TRUE(settings.DefaultSheetComp.isEmpty());
        EXPECT_TRUE(settings.DefaultSheetCode.isEmpty());
    }
}

TEST(Settings, AppliedToTheCanvas)
{
    QVariantMap values;
    for (const SettingSpec& spec : Table())
        values.insert(spec.Name, spec.Default);
    // With the default active printer, this top margin becomes the design's print offset. Negative
    // and out-of-range values pass through unchanged.
    values["Printer1_TopMargin"] = -2.0;
    values["ClippingScreenEnabled"] = false;
    values["TextBorderLength"] = 999;
    TmcDesigner designer;
    ApplySettingsToDesigner(MainSettings::FromValues(values), designer);
    EXPECT_EQ(designer.Design().PrintOffsetTop, -2.0L);
    EXPECT_FALSE(designer.ScreenClipping());
    EXPECT_EQ(designer.TextBorderLength, 999);
    EXPECT_EQ(designer.TextBorderColor, 0xE8E8E8);
    EXPECT_EQ(designer.Design().OutlineColor, 0xC0C0C0);
    // The expected value is the double 0.1 widened to long double, not 0.1L.
    EXPECT_EQ(designer.Design().OutlineWidth, static_cast<long double>(0.1));
}

}  // namespace
