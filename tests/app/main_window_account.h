#pragma once

// Test-only: a user account and an installation of their own in a temporary
// folder, with the data module the main window works through.

#include "app/main_window.h"
#include "app/sample_sheet.h"
#include "drawing/mc_label.h"
#include "mergedata/data_module.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

struct Account {
    QTemporaryDir root;
    MainWindowEnvironment environment;
    SampleSheetSelection sheets;
    std::unique_ptr<TfmDM> dm;

    Account()
    {
        environment.ExecutablePath = root.filePath("inst/bin/QuillMark");
        environment.BaseFolder = root.filePath("inst/bin/");
        environment.PersonalFolder = root.filePath("home/Documents");
        environment.SettingsPath = root.filePath("home/.config/Kestrin/Quill Mark.ini");
        environment.RecentPath = root.filePath("home/.config/Kestrin/QuillMark.ini");
        environment.DataHome = root.filePath("home/.local/share");
        QDir().mkpath(environment.BaseFolder);
        QFile program(environment.ExecutablePath);
        program.open(QIODevice::WriteOnly);
        // New data files start as copies of the installation's empty one.
        QFile::copy(QStringLiteral(QUILL_BIN_DIR "/empty.mdb"), environment.BaseFolder + QStringLiteral("empty.mdb"));
        dm = std::make_unique<TfmDM>(environment.BaseFolder);
    }

    std::unique_ptr<TfmMain> Start() { return std::make_unique<TfmMain>(environment, sheets, *dm); }

    // Installs a copy of the shipped catalogue and opens it; false when
    // either fails.
    bool OpenCatalogue()
    {
        return QFile::copy(QStringLiteral(QUILL_BIN_DIR "/Kestrin.mdb"), environment.BaseFolder + QStringLiteral("Kestrin.mdb")) &&
               dm->DataModuleCreate();
    }
};

// A command named by a table of the test: looked up when the test runs, so
// a misspelt name fails the test instead of the build.
inline QAction* NamedCommand(const TfmMain& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Makes the account's settings file unwritable, for root as well: a folder
// takes the file's place.
inline void BlockSettingsFile(const Account& account)
{
    QFile::remove(account.environment.SettingsPath);
    QDir().mkpath(account.environment.SettingsPath);
}

// Starts a new design in `window` holding one text, copied to the clipboard
// and deselected, printing from row `startRow`, column `startCol`: a changed,
// untitled design.
inline void StartCopiedTextDesign(TfmMain& window, int startRow, int startCol)
{
    window.Document().StartNewDesign();
    auto* label = dynamic_cast<TMCLabel*>(window.Designer.CreateObjectAt(otLabel, QRect(20, 150, 100, 15), true));
    ASSERT_NE(label, nullptr);
    label->SetCaption(QStringLiteral("복사한 글"));
    window.Designer.CopyToClipboard();
    window.Designer.ClearSelection();
    window.Designer.Design().StartRow = startRow;
    window.Designer.Design().StartCol = startCol;
    ASSERT_TRUE(window.Designer.Modified());
}
