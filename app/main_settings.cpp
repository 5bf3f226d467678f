/*
 * Turns a settings key into typed values driven by a table of specs, then into MainSettings, and
 * pushes part of that onto the canvas. ReadSettings seeds every table name with its default,
 * writes defaults into the store, overlays stored values converted by Typed, and flushes. Storable
 * writes Booleans as 1 and 0 so that Typed's integer reading accepts them back. FromValues reads
 * the map by fixed names: a name missing from the map converts to 0, empty or false, overwriting
 * the struct's own default, so each name it asks for needs a table entry.
 */
#include "main_settings.h"

#include "designer/mc_designer.h"
#include "platform/settings_key.h"

#include <cmath>
#include <cstdint>

namespace {

// The stored value as the table's type; an unreadable one keeps `fallback`.
QVariant Typed(const QVariant& stored, const SettingSpec& spec)
{
    // The String case never sets ok; it starts true so that no case reads a stale flag.
    bool ok = true;
    switch (spec.Type) {
    case SettingType::String: return stored.toString();
    case SettingType::Integer: {
        // Values above INT32_MAX keep their 32 bits as an int on two's-complement platforms:
        // 4294967295 becomes -1, while 5000000000 is out of range and gives the default.
        const qlonglong value = stored.toLongLong(&ok);
        // Integers are 32-bit words in the store; colours such as $C0C0C0
        // and negative positions both fit.
        return ok && value >= INT32_MIN && value <= UINT32_MAX ? QVariant(static_cast<int>(value)) : spec.Default;
    }
    case SettingType::Boolean: {
        // Any nonzero number reads as true; text such as "true" fails the integer conversion and
        // keeps the default.
        const int value = stored.toInt(&ok);
        return ok ? QVariant(value != 0) : spec.Default;
    }
    case SettingType::Float: {
        const double value = stored.toDouble(&ok);
        // NaN and infinities are refused as well as unparsable text.
        return ok && std::isfinite(value) ? QVariant(value) : spec.Default;
    }
    }
    // Reached only for a type value outside the listed cases.
    return spec.Default;
}

// The form the store keeps: Booleans as 1 and 0.
QVariant Storable(const QVariant& value, SettingType type)
{
    return type == SettingType::Boolean ? QVariant(value.toBool() ? 1 : 0) : value;
}

}  // namespace

SettingsRead ReadSettings(platform::SettingsKey& key, const std::vector<SettingSpec>& table)
{
    // Defaults go in first, so every name is present even when the key is unreadable or a stored
    // value fails conversion.
    SettingsRead read;
    for (const SettingSpec& spec : table)
        read.Values.insert(spec.Name, spec.Default);
    // Nothing is written to an unreadable key; the caller gets the defaults with Stored false.
    if (!key.Readable()) {
        read.Stored = false;
        return read;
    }
    for (const SettingSpec& spec : table) {
        // Missing is taken before the default is written, so a name written here keeps its default
        // in the map unconverted.
        const bool missing = !key.Contains(spec.Name);
        // Always names get their default written over the store on every read.
        if (spec.Write == SettingWrite::Always || missing)
            key.SetValue(spec.Name, Storable(spec.Default, spec.Type));
        if (!missing)
            read.Values.insert(spec.Name, Typed(key.Value(spec.Name), spec));
    }
    // Values already read are returned even when the flush fails.
    read.Stored = key.Flush();
    return read;
}

MainSettings MainSettings::FromValues(const QVariantMap& v)
{
    MainSettings s;
    const auto text = [&](const char* name) { return v.value(QString::fromLatin1(name)).toString(); };
    const auto flag = [&](const char* name) { return v.value(QString::fromLatin1(name)).toBool(); };
    const auto number = [&](const char* name) { return v.value(QString::fromLatin1(name)).toInt(); };
    const auto real = [&](const char* name) { return v.value(QString::fromLatin1(name)).toDouble(); };
    for (int i = 0; i < 7; ++i)
        s.ShowView[i] = v.value(kViewSettingNames[i], true).toBool();
    s.PositionWindowLeft = number("PositionWindowLeft");
    s.PositionWindowTop = number("PositionWindowTop");
    s.ActivePrinterProfile = text("ActivePrinter");
    s.Printer1Caption = text("Printer1");
    s.Printer1LeftMargin = real("Printer1_LeftMargin");
    s.Printer1TopMargin = real("Printer1_TopMargin");
    s.Printer2Caption = text("Printer2");
    s.Printer2LeftMargin = real("Printer2_LeftMargin");
    s.Printer2TopMargin = real("Printer2_TopMargin");
    s.ShowWizardAtStart = flag("ShowWizard");
    s.ClipArtSourceMode = number("ClipArtDirGubun");
    s.ClipArtDir = text("ClipArtDir");
    s.ClippingEnabled = flag("ClippingEnabled");
    s.ClippingInner = flag("ClippingInner");
    s.ClippingOuter = flag("ClippingOuter");
    s.ClippingScreenEnabled = flag("ClippingScreenEnabled");
    s.ImagePrintMode = number("ImagePrintMode");
    s.OutlineWidth = real("LabelOutline_Width");
    s.OutlineColor = static_cast<TColor>(number("LabelOutline_Color"));
    s.MaxUndoLevel = number("MaxUndoLevel");
    s.ImageUndoLevel = number("MaxImageUndoLevel");
    s.ShowTextBorder = flag("ShowTextBorder");
    s.TextBorderColor = static_cast<TColor>(number("TextBorderColor"));
    s.TextBorderLength = number("TextBorderLength");
    s.DefaultSheetComp = text("DefaultSheetComp");
    s.DefaultSheetType = text("DefaultSheetType");
    s.DefaultSheetCode = text("DefaultSheetCode");
    // A default sheet is all three names or none.
    if (s.DefaultSheetComp.isEmpty() || s.DefaultSheetType.isEmpty() || s.DefaultSheetCode.isEmpty())
        s.DefaultSheetComp = s.DefaultSheetType = s.DefaultSheetCode = QString();
    s.MsgInformInterval = number("MsgInformInterval");
    s.MsgInformLastDate = real("MsgInformLastDate");
    s.AddressPathSetting = text("DefaultAddressPath");
    s.DataPathSetting = text("DefaultDataPath");
    s.DesignPathSetting = text("DefaultDesignPath");
    s.HomePageAddress = text("HomePageAddress");
    s.CompanyName = text("CompanyName");
    s.ServiceMailAddress = text("ServiceMailAddress");
    s.RemoteSupportAddress = text("RemoteSupportAddress");
    s.RemoteAgentAddress = text("RemoteAgentAddress");
    s.DefaultLinkAddress = text("DefaultLinkAddress");
    s.CustomerCenterPhone = text("CustomerCenterPhone");
    s.MessengerCenterPhone = text("MessengerCenterPhone");
    s.MessengerAccessCode = text("MessengerAccessCode");
    return s;
}

// Any profile name other than "Printer1", including an empty one, selects Printer2's margins.
long double MainSettings::ActiveLeftMargin() const
{
    return ActivePrinterProfile == QLatin1String("Printer1") ? Printer1LeftMargin : Printer2LeftMargin;
}

long double MainSettings::ActiveTopMargin() const
{
    return ActivePrinterProfile == QLatin1String("Printer1") ? Printer1TopMargin : Printer2TopMargin;
}

void ApplySettingsToDesigner(const MainSettings& settings, TmcDesigner& designer)
{
    // The offsets follow the active profile at the time of the call; a later profile change needs
    // another call.
    designer.Design().PrintOffsetLeft = settings.ActiveLeftMargin();
    designer.Design().PrintOffsetTop = settings.ActiveTopMargin();
    designer.SetScreenClipping(settings.ClippingScreenEnabled);
    designer.Design().OutlineWidth = settings.OutlineWidth;
    designer.Design().OutlineColor = settings.OutlineColor;
    designer.SetTextBorder(settings.ShowTextBorder, settings.TextBorderLength, settings.TextBorderColor);
}
