/*
 * Installs the help windows as callbacks on main.Windows and sets the link labels' default address
 * once, when called. Each callback builds its dialog on demand and runs it modally. The lambdas
 * hold references to main, dm and main.Settings, which must outlive every call made through them.
 */
#include "help_windows.h"

#include "about_dialog.h"
#include "main_window.h"
#include "maze/maze_maker_window.h"
#include "messenger_notice_dialog.h"
#include "print_commands.h"
#include "remote_help_window.h"
#include "system_info.h"

#include "mergedata/data_module.h"
#include "platform/modal_dialog.h"
#include "shell/inter_link.h"

#include <QRadioButton>

void ConnectHelpWindows(TfmMain& main, TfmDM& dm)
{
    const MainSettings& settings = main.Settings;
    TInterLink::SetDefaultLinkAddress(settings.DefaultLinkAddress);

    main.Windows.AboutShows = [&main, &dm, &settings] {
        return AboutContent{main.Profile().ApplicationTitle, GetFileVersionString(main.Environment().ExecutablePath),
                            dm.AboutText(QStringLiteral("버전")), settings.HomePageAddress, settings.ServiceMailAddress};
    };
    // About asks AboutShows for its content each time it opens, so the version text and addresses
    // are read then, not when the callbacks are connected.
    main.Windows.About = [&main] {
        TfmAbout about(main.Windows.AboutShows(), &main);
        RunModal(about);
    };
    main.Windows.RemoteHelp = [&main, &settings] {
        TfrmRemoteHelp remoteHelp(
            {settings.RemoteSupportAddress, settings.RemoteAgentAddress, settings.CustomerCenterPhone}, &main);
        RunModal(remoteHelp);
    };
    main.Windows.MazeMaker = [&main, &settings] {
        PrintCommands& printing = main.Printing();
        printing.PreparePrinter();
        TFormMazeMaker maze(printing.Printer(), {settings.CompanyName, settings.HomePageAddress}, &main);
        RunModal(maze);
    };
    main.Windows.MessengerNotice = [&main, &settings](int interval) -> std::optional<int> {
        TfrmDlg notice(settings.MessengerCenterPhone, &main);
        // Any other stored interval leaves the daily one checked.
        if (interval == 7)
            notice.radWeek->setChecked(true);
        else if (interval == 30)
            notice.radMonth->setChecked(true);
        if (RunModal(notice) != QDialog::Accepted)
            return std::nullopt;
        // With neither day nor week checked the answer is 30, so an accepted dialog always gives
        // 1, 7 or 30.
        return notice.radDay->isChecked() ? 1 : notice.radWeek->isChecked() ? 7 : 30;
    };
}
