/*
 * Holds the two editions' profiles and the settings each one installs. QuillMarkSettings lists
 * every value with its type and default. QuillNotesSettings derives its list from that one by
 * dropping names, changing one default and inserting blocks after named entries. Each profile is a
 * function-local static built on its first call and returned by reference. Its settings builder is
 * kept as a function, to be called later with the executable folder and install build.
 */
#include "edition_profile.h"

#include "inter_link.h"
#include "working_folders.h"

namespace {

std::vector<SettingSpec> QuillMarkSettings(const QString& executableFolder, const QString& installBuild)
{
    using T = SettingType;
    // Entries built by these helpers name no write mode and so take SettingSpec's default; the
    // first three entries and ShowPvLabelEnabled are the only ones that name one.
    const auto text = [](const char* name, const QString& value = QString()) {
        // fromLatin1 suits the plain ASCII names passed in here.
        return SettingSpec{QString::fromLatin1(name), T::String, value};
    };
    // Each helper pairs its type tag with a default of the matching C++ type: bool, int or double.
    const auto flag = [](const char* name, bool value) { return SettingSpec{QString::fromLatin1(name), T::Boolean, value}; };
    const auto number = [](const char* name, int value) { return SettingSpec{QString::fromLatin1(name), T::Integer, value}; };
    const auto real = [](const char* name, double value) { return SettingSpec{QString::fromLatin1(name), T::Float, value}; };
    // BaseDirectory and InstallBuild are marked CreateOnly, and HomePath is marked Always.
    // HomePath carries the executable folder, and an empty BaseDirectory makes GetBaseDirectory
    // fall back to the program's folder.
    return {
        {QStringLiteral("BaseDirectory"), T::String, QString(), SettingWrite::CreateOnly},
        {QStringLiteral("InstallBuild"), T::String, installBuild, SettingWrite::CreateOnly},
        {QStringLiteral("HomePath"), T::String, executableFolder, SettingWrite::Always},
        flag("ShowBasicToolbar", true),
        flag("ShowFontToolbar", true),
        flag("ShowDrawingToolbar", true),
        flag("ShowStatusline", true),
        flag("ShowRuler", true),
        flag("ShowDataWindow", true),
        flag("ShowPositionWindow", true),
        number("PositionWindowLeft", -999),
        number("PositionWindowTop", -999),
        text("ActivePrinter", QStringLiteral("Printer1")),
        text("Printer1", QStringLiteral("Printer 1")),
        real("Printer1_LeftMargin", 0),
        real("Printer1_TopMargin", 0),
        text("Printer2", QStringLiteral("Printer 2")),
        real("Printer2_LeftMargin", 0),
        real("Printer2_TopMargin", 0),
        flag("ShowWizard", true),
        number("ClipArtDirGubun", 0),
        text("ClipArtDir"),
        flag("ClippingEnabled", true),
        flag("ClippingInner", true),
        flag("ClippingOuter", true),
        flag("ClippingScreenEnabled", true),
        number("ImagePrintMode", 1),
        real("LabelOutline_Width", 0.1),
        number("LabelOutline_Color", 0xC0C0C0),
        number("MaxUndoLevel", 100),
        number("MaxImageUndoLevel", 50),
        flag("ShowTextBorder", true),
        number("TextBorderColor", 0xE8E8E8),
        number("TextBorderLength", 4),
        text("DefaultSheetComp"),
        text("DefaultSheetType"),
        text("DefaultSheetCode"),
        number("MsgInformInterval", 1),
        real("MsgInformLastDate", 0),
        text("DefaultAddressPath", kDefaultAddressPath),
        text("DefaultDataPath", kDefaultDataPath),
        text("DefaultDesignPath", kDefaultDesignPath),
        // The maker's home page; no address was ever given, so the default
        // is a placeholder an installation replaces.
        text("HomePageAddress", QStringLiteral("https://www.kestrin.example/")),
        // The maker's name as printed pages carry it, a placeholder too.
        text("CompanyName", QStringLiteral("Kestrin Co., Ltd.")),
        // The maker's other addresses and numbers, placeholders as well:
        // nothing real is reached until an installation sets its own.
        text("ServiceMailAddress", QStringLiteral("support@kestrin.example")),
        text("RemoteSupportAddress", QStringLiteral("https://www.kestrin.example/remote/")),
        text("RemoteAgentAddress", QStringLiteral("https://www.kestrin.example/remote/agent/")),
        text("DefaultLinkAddress", kDefaultLinkAddress),
        text("CustomerCenterPhone", QStringLiteral("000-0000-0001")),
        text("MessengerCenterPhone", QStringLiteral("000-0000-0002")),
        // The messaging client's access code: a value of the installation,
        // never compiled into a command and never shown.
        text("MessengerAccessCode", QStringLiteral("Quorixa@1987")),
    };
}

// QuillNotes keeps QuillMark's values without the data side and the
// messaging notice, with its own text-border colour, the label-sheet window's
// and the tip panel's values, and the news window's interval.
std::vector<SettingSpec> QuillNotesSettings(const QString& executableFolder, const QString& installBuild)
{
    using T = SettingType;
    // Seven names leave the list. Because the list is static, it is built once and shared by all
    // calls.
    static const QStringList dropped{
        QStringLiteral("ShowDataWindow"),     QStringLiteral("MsgInformInterval"),
        QStringLiteral("MsgInformLastDate"),  QStringLiteral("DefaultAddressPath"),
        QStringLiteral("DefaultDataPath"),    QStringLiteral("MessengerAccessCode"),
        QStringLiteral("MessengerCenterPhone"),
    };
    // Each addition goes in after the value named first.
    const std::vector<std::pair<QString, std::vector<SettingSpec>>> additions{
        {QStringLiteral("ShowPositionWindow"), {{QStringLiteral("ShowTipWindow"), T::Boolean, true}}},
        {QStringLiteral("PositionWindowTop"),
         {{QStringLiteral("ShowPvLabelWindow"), T::Boolean, true},
          {QStringLiteral("ShowPvLabelEnabled"), T::Boolean, false, SettingWrite::CreateOnly},
          {QStringLiteral("PvLabelWindowLeft"), T::Integer, -999},
          {QStringLiteral("PvLabelWindowTop"), T::Integer, -999}}},
        {QStringLiteral("CustomerCenterPhone"),
         {{QStringLiteral("TipCount"), T::Integer, 1},
          {QStringLiteral("TipInterval"), T::Integer, 300},
          {QStringLiteral("NoticeInterval"), T::Integer, 3},
          {QStringLiteral("NoticeLastDate"), T::Float, 0.0},
          // The maker's news server: a placeholder an installation replaces,
          // so nothing real is reached until it does.
          {QStringLiteral("NewsServerAddress"), T::String, QStringLiteral("https://news.kestrin.example")}}},
    };
    // The anchors ShowPositionWindow, PositionWindowTop and CustomerCenterPhone are all kept, so
    // each block lands in place. For example, ShowPositionWindow is followed by ShowTipWindow,
    // PositionWindowLeft and PositionWindowTop, then the four label-sheet window values. An anchor
    // added to dropped would lose its block without any error.
    std::vector<SettingSpec> settings;
    // The loop walks the temporary list that QuillMarkSettings returns, which stays alive for the
    // whole loop, and moves its entries out one by one. The result therefore keeps the order of
    // QuillMarkSettings, with the insertions added.
    for (SettingSpec& spec : QuillMarkSettings(executableFolder, installBuild)) {
        // Dropped names are compared exactly, including case.
        if (dropped.contains(spec.Name))
            continue;
        // Only this default changes; the type and write mode stay as they were built.
        if (spec.Name == QLatin1String("TextBorderColor"))
            spec.Default = 0xE0E0E0;
        // The name is copied first because spec is moved-from after push_back.
        const QString name = spec.Name;
        settings.push_back(std::move(spec));
        // Each kept entry is checked against every anchor, so two blocks naming the same anchor
        // would both be inserted, in the order listed.
        for (const auto& [after, specs] : additions)
            if (after == name)
                settings.insert(settings.end(), specs.begin(), specs.end());
    }
    // From 51 entries, dropping 7 leaves 44, and the three blocks add 1, 4 and 5, so the list has
    // 54 entries.
    return settings;
}

}  // namespace

const EditionProfile& QuillMarkProfile()
{
    // Aggregate initialisation is positional: values bind to EditionProfile's fields in
    // declaration order. A field added or moved there shifts every value after it, so both
    // profiles must change together.
    static const EditionProfile profile{
        QStringLiteral("Quill Mark"),
        QStringLiteral("QuillMark"),
        QStringLiteral("Quill Mark 6"),
        QStringLiteral("Kestrin Quill Mark 6"),
        QStringLiteral("QuillMark"),
        QStringLiteral("Kestrin.QuillMark"),
        QStringLiteral("Kestrin Quill Mark 6"),
        {QStringLiteral("dgn"), QStringLiteral("dgt")},
        QStringLiteral("새 디자인.dgn"),
        QStringLiteral("QuillMark 6 의 환경정보를 초기화합니다.\n"
                       "환경설정을 초기화하려면 예(Y)를 선택하고\n"
                       "프로그램을 다시 시작하십시요."),
        true,
        {{QStringLiteral("DesignFiles"), 9},
         {QStringLiteral("TemplateFiles"), 8},
         {QStringLiteral("AddressFiles"), 9},
         {QStringLiteral("DataFiles"), 9}},
        QuillMarkSettings,
        true,
        true,
        QStringLiteral("Kestrin Design File(*.dgn)|*.dgn|Kestrin Design Template File(*.dgt)|*.dgt"),
        QStringLiteral("Kestrin Design File(*.dgn)|*.dgn|Kestrin Design Template File(*.dgt)|*.dgt"),
        QStringLiteral("dgn"),
        QStringLiteral("Kestrin Quill Mark 6 정보..."),
        QStringLiteral("Kestrin 홈페이지"),
        QStringLiteral("QuillMark.chm"),
        QStringLiteral("유효한 CD-ROM 경로가 아니거나 해당드라이브에 Kestrin CD가 들어있지 않습니다."),
        1,
        false,
        false,
        false,
        {QStringLiteral("fmDM"), QStringLiteral("fmMain"), QStringLiteral("fmSelectWork"),
         QStringLiteral("fmSelectSheet"), QStringLiteral("fmZipCode"), QStringLiteral("fmPosition"),
         QStringLiteral("fmFindCodeResult"), QStringLiteral("fmFindCode")},
        false,
    };
    // The static lives until exit, so the reference stays valid, and C++ builds it only once even
    // if first calls happen at the same time.
    return profile;
}

const EditionProfile& QuillNotesProfile()
{
    // Built the same way as QuillMarkProfile. Its builder, QuillNotesSettings, itself calls
    // QuillMarkSettings, so changes to that list reach both editions unless a name is dropped or
    // anchored differently.
    static const EditionProfile profile{
        QStringLiteral("Quill Notes"),
        QStringLiteral("QuillNotes"),
        QStringLiteral("Quill Notes"),
        QStringLiteral("Kestrin Quill Notes"),
        QStringLiteral("QuillNotes"),
        QStringLiteral("Kestrin.QuillNotes"),
        QStringLiteral("Kestrin Quill Notes"),
        // ".dgn" and ".dgt" stay QuillMark's.
        {QStringLiteral("dgm")},
        QStringLiteral("새 디자인.dgm"),
        QStringLiteral("QuillNotes의 환경정보를 초기화합니다.\n"
                       "환경설정을 초기화하려면 예(Y)를 선택하고\n"
                       "프로그램을 다시 시작하십시요."),
        false,
        {{QStringLiteral("DesignFiles"), 9}, {QStringLiteral("TemplateFiles"), 8}},
        QuillNotesSettings,
        false,
        false,
        // A QuillMark design opens too and becomes a per-label one.
        QStringLiteral("All Supported Files(*.dgn;*.dgm;*.dgt)|*.dgn;*.dgm;*.dgt|"
                       "Kestrin Design File(*.dgn;*.dgm)|*.dgn;*.dgm|Kestrin Design File(*.dgm)|*.dgm|"
                       "Kestrin Design Template File(*.dgt)|*.dgt"),
        QStringLiteral("Kestrin Design File(*.dgm)|*.dgm|Kestrin Design Template File(*.dgt)|*.dgt"),
        QStringLiteral("dgm"),
        QStringLiteral("Kestrin Quill Notes 정보..."),
        QStringLiteral("Kestrin 홈 페이지"),
        QStringLiteral("QuillNotes.chm"),
        QStringLiteral("유효한 CD-RO 경로가 아니거나 해당드라이브에 Kestrin CD가 들어있지 않습니다."),
        2,
        true,
        true,
        true,
        // No postal-code search; the sheet dialog makes its product-code
        // searches for each use; the label-sheet window floats beside the
        // canvas. The remote-support window keeps its place here, made by
        // the help command when it is asked for.
        {QStringLiteral("fmDM"), QStringLiteral("fmMain"), QStringLiteral("fmSelectWork"),
         QStringLiteral("fmSelectSheet"), QStringLiteral("fmPosition"), QStringLiteral("fmPreviewLabel"),
         QStringLiteral("frmRemoteHelp")},
        true,
    };
    // This reference has the same lifetime as the first profile's static.
    return profile;
}
