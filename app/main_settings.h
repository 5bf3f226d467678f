#pragma once

#include "shell/edition_profile.h"
#include "platform/tcolor.h"

#include <QString>
#include <QVariantMap>

#include <vector>

class TmcDesigner;
namespace platform {
class SettingsKey;
}

// Reads a settings key by its table: every value starts from its default,
// a missing value is written with its default first, and stored values
// overlay the defaults. `Stored` is false when the key could not be read or
// written; the values are then the defaults (and what could be read).
struct SettingsRead {
    QVariantMap Values;
    bool Stored = true;
};
SettingsRead ReadSettings(platform::SettingsKey& key, const std::vector<SettingSpec>& table);

// The main window's settings, typed.
struct MainSettings {
    // The view toggles in tag order 1..7: basic, font and drawing tool bars,
    // status line, ruler, data window, position window.
    bool ShowView[7] = {true, true, true, true, true, true, true};
    int PositionWindowLeft = -999;
    int PositionWindowTop = -999;
    QString ActivePrinterProfile;
    QString Printer1Caption;
    long double Printer1LeftMargin = 0, Printer1TopMargin = 0;
    QString Printer2Caption;
    long double Printer2LeftMargin = 0, Printer2TopMargin = 0;
    bool ShowWizardAtStart = true;
    int ClipArtSourceMode = 0;
    QString ClipArtDir;
    bool ClippingEnabled = true, ClippingInner = true, ClippingOuter = true;
    bool ClippingScreenEnabled = true;
    int ImagePrintMode = 1;
    long double OutlineWidth = 0.1;
    TColor OutlineColor = 0xC0C0C0;
    int MaxUndoLevel = 100;
    int ImageUndoLevel = 50;
    bool ShowTextBorder = true;
    TColor TextBorderColor = 0xE8E8E8;
    int TextBorderLength = 4;
    QString DefaultSheetComp, DefaultSheetType, DefaultSheetCode;
    int MsgInformInterval = 1;
    double MsgInformLastDate = 0;
    QString AddressPathSetting, DataPathSetting, DesignPathSetting;
    QString HomePageAddress;
    // The maker's name on printed pages.
    QString CompanyName;
    QString ServiceMailAddress, RemoteSupportAddress, RemoteAgentAddress;
    // The address new link labels start with.
    QString DefaultLinkAddress;
    // The maker's customer centre and the messaging provider's.
    QString CustomerCenterPhone, MessengerCenterPhone;
    QString MessengerAccessCode;

    static MainSettings FromValues(const QVariantMap& values);

    // The printer offsets the canvas prints with: Printer1's only when the
    // active profile is exactly "Printer1", else Printer2's.
    long double ActiveLeftMargin() const;
    long double ActiveTopMargin() const;
};

inline const QString kViewSettingNames[7] = {
    QStringLiteral("ShowBasicToolbar"), QStringLiteral("ShowFontToolbar"), QStringLiteral("ShowDrawingToolbar"),
    QStringLiteral("ShowStatusline"),   QStringLiteral("ShowRuler"),       QStringLiteral("ShowDataWindow"),
    QStringLiteral("ShowPositionWindow")};

// Gives the canvas what it takes from the settings: print offsets, screen
// clipping, cut-line pen, text borders and the working folders.
void ApplySettingsToDesigner(const MainSettings& settings, TmcDesigner& designer);
