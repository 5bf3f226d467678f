#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// What sets one edition apart from the other: its keys, titles, file names
// and the values of its settings key, so that both editions run the same
// start-up and settings code.

enum class SettingType { String, Integer, Boolean, Float };

// How a value's default reaches the key: written when the value is missing,
// written at every start, or only created when missing and then left alone.
enum class SettingWrite { WhenMissing, Always, CreateOnly };

struct SettingSpec {
    QString Name;
    SettingType Type;
    QVariant Default;
    SettingWrite Write = SettingWrite::WhenMissing;
};

struct RecentSectionSpec {
    QString Name;
    int Capacity;
};

struct EditionProfile {
    QString SettingsKey;         // the user's settings key
    QString RecentKey;           // the recent-file store
    QString ApplicationTitle;    // found by the launcher
    QString WindowCaption;       // the main window's caption without a design
    QString ProgramName;         // the executable's name
    QString ProgId;              // the file association's program id
    QString AssociationName;     // what the desktop shows for the program
    QStringList Extensions;      // design file extensions the program registers
    QString UntitledDesignName;  // the untitled design, in the design folder
    QString ResetQuestion;       // the settings reset's question
    bool HasDataSide = true;     // address books, data files, their folders and the postal-code search
    std::vector<RecentSectionSpec> RecentSections;

    // The settings key's values in the order they are read, with their
    // defaults; two defaults depend on the running program.
    using SettingsTable = std::vector<SettingSpec> (*)(const QString& executableFolder, const QString& installBuild);
    SettingsTable Settings = nullptr;
    // Whether the image menu offers the image editor's crop.
    bool ImageMenuCrop = true;
    // Whether the rotate commands turn GIF pictures of image objects too.
    bool RotatesGifImages = true;

    QString OpenFilter;          // the open dialog's filter ("caption|patterns|...")
    QString SaveFilter;          // the save dialogs' filter
    QString DesignExtension;     // what a saved design's name ends with, without the dot
    QString AboutCaption;        // the help menu's about item
    QString HomePageCaption;     // the help menu's home-page item
    QString HelpFileName;        // the help file, in the help folder
    // The clip-art check's second line when the source is a CD-ROM.
    QString ClipArtCdMessage;
    int DocumentMode = 1;        // 1: one design for every label; 2: each label its own
    // The tip strip, the label-sheet window and the maker's news window.
    bool HasTipsAndNews = false;
    bool SplashFramed = false;   // the splash window gets a one-pixel black frame
    // Esc closes the catalogue's grid editors ("닫기" is their cancel button).
    bool EscClosesCatalogueEditors = false;
    // The long-lived windows and modules the start-up makes, in order, by
    // component name; a name nothing makes keeps its place.
    QStringList StartupWindows;
    // The start-up's base-folder reading writes an empty "BaseDirectory"
    // into the key when the value is missing.
    bool StartupWritesBaseDirectory = false;
};

const EditionProfile& QuillMarkProfile();
const EditionProfile& QuillNotesProfile();
