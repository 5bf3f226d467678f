#pragma once

// Test-only: a user account and an installation of their own in a temporary
// folder, with the data module the main window works through.

#include "app/main_window.h"
#include "app/sample_sheet.h"
#include "mergedata/data_module.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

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
