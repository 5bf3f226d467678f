#include "designer_program.h"

#include "data_windows.h"
#include "label_wizard.h"
#include "main_window.h"
#include "select_sheet_dialog.h"
#include "select_work_dialog.h"
#include "sheet_editor.h"
#include "sheet_selection_proxy.h"
#include "splash_window.h"
#include "startup.h"

#include "designer/print_progress.h"
#include "designer/property_dialogs.h"
#include "mergedata/data_module.h"
#include "mergedata/zip_code_window.h"
#include "platform/application.h"
#include "platform/modal_dialog.h"
#include "platform/progress_window.h"
#include "platform/settings_key.h"
#include "shell/edition_profile.h"
#include "shell/termination_signals.h"

#include <QScreen>

#include <map>
#include <memory>

int RunDesignerProgram(int argc, char** argv, const EditionProfile& profile,
                       const std::function<void(TfmMain&)>& editionParts,
                       const std::vector<EditionWindow>& editionWindows)
{
    platform::Application application(argc, argv, profile.ApplicationTitle);
    // Ended by a signal, the program still removes its temporary folder.
    const EndOnTerminationSignals endOnSignals;
    // Long jobs of the canvas show their progress in this window.
    SetProgressWindowFactory(&TfmPrintProg::Open);
    // The drawing objects edit their properties in these dialogs.
    InstallPropertyDialogs();

    platform::SettingsKey key(platform::SettingsKey::UserFilePath(profile.SettingsKey));
    const std::optional<QString> base =
        FindInstallation(key, QCoreApplication::applicationDirPath(), profile.StartupWritesBaseDirectory);
    if (!base)
        return 1;

    auto splash = std::make_unique<TfmSplash>(profile.WindowCaption, profile.ApplicationTitle);
    splash->Framed = profile.SplashFramed;
    splash->ShowNow();

    std::unique_ptr<TfmDM> fmDM;
    // The main window takes its sheet catalogue before the dialog exists.
    SheetSelectionProxy sheets;
    // What the data windows reach the main window through; the postal-code
    // search, made in its turn below and kept for the run, is given to it
    // once it is there.
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    std::unique_ptr<TfmMain> main;
    bool connected = true;
    // The makers by component name; the profile's list gives the order and
    // which of them the edition has.
    std::map<QString, std::function<void()>> makers{
        // The data module comes first: every data window binds to its
        // connections.
        {QStringLiteral("fmDM"),
         [&] {
             fmDM = std::make_unique<TfmDM>(*base);
             connected = fmDM->DataModuleCreate();
         }},
        {QStringLiteral("fmMain"),
         [&] {
             if (!connected)
                 return;
             main = std::make_unique<TfmMain>(MainWindowEnvironment::ForProgram(profile, *base), sheets, *fmDM);
             main->SetCommandLine(QCoreApplication::arguments());
             dataWindowHost = ConnectDataWindows(*main, *fmDM, sheets);
             if (editionParts)
                 editionParts(*main);
         }},
        {QStringLiteral("fmSelectWork"),
         [&] {
             // An edition without a data side shows only the design page.
             if (main)
                 ConnectLabelWizard(*NewWorkWizard(*main, *fmDM, TfmDM::connKestrin, *base, profile.HasDataSide),
                                    *main, sheets, TfmDM::connKestrin);
         }},
        {QStringLiteral("fmSelectSheet"),
         [&] {
             if (!main)
                 return;
             // A child of the main window, centred on it and gone with it.
             auto* selectSheet = new TfmSelectSheet(TfmDM::connKestrin, *base, &main->Designer, main.get());
             sheets.SetTarget(selectSheet);
             selectSheet->OpenSheetEditor = [&main, &profile](TfmSelectSheet& selection) {
                 TfmModifySheet editor(selection, main->Designer.RulerUnit(), main.get());
                 editor.GridEditorsCloseOnEsc = profile.EscClosesCatalogueEditors;
                 RunModal(editor);
             };
         }},
        {QStringLiteral("fmZipCode"),
         [&] {
             // A child of the main window, gone with it.
             if (main)
                 dataWindowHost->SetZipCodeWindow(new TfmZipCode(TfmDM::connKestrin, main.get()));
         }},
    };
    for (const EditionWindow& window : editionWindows) {
        makers[window.ComponentName] = [&main, create = window.Create] {
            if (main)
                create(*main);
        };
    }
    CreateStartupWindows(StartupStepsInOrder(profile.StartupWindows, makers));
    splash.reset();
    // A catalogue that cannot be connected was reported; the program ends.
    if (!main)
        return 1;

    // Maximised; the geometry also holds where no window manager maximises.
    main->setGeometry(main->screen()->availableGeometry());
    main->showMaximized();
    main->FormShow();
    return application.exec();
}
