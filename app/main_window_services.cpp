#include "main_window.h"

#include "messenger_client.h"

#include "designer/groups.h"
#include "drawing/mc_graphic.h"
#include "platform/settings_key.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// The main window's help and service commands: help, the windows of other
// work, the picture commands and the messaging client.

void TfmMain::ConnectServiceCommands()
{
    const auto window = [this](CommandName name, std::function<void()> ServiceWindows::*member) {
        onCommand(name, [this, member] {
            if (Windows.*member)
                (Windows.*member)();
        });
    };
    window("N99", &ServiceWindows::PrinterOffsets);
    window("N114", &ServiceWindows::Preferences);
    window("mnRemoteHelp", &ServiceWindows::RemoteHelp);
    window("N110", &ServiceWindows::MazeMaker);
    window("HelpAboutItem", &ServiceWindows::About);
    window("N125", &ServiceWindows::SaveImage);
    window("N116", &ServiceWindows::SaveImage);
    for (const CommandName name : CommandList{"N124", "mnImageEdit"}) {
        onCommand(name, [this] {
            if (Windows.EditImage)
                Windows.EditImage(0);
        });
    }
    for (QAction* item : ImageMenuCommands()) {
        connect(item, &QAction::triggered, this, [this, code = item->data().toInt()] {
            if (Windows.EditImage)
                Windows.EditImage(code);
        });
    }
    onCommand("btnMsg", [this] { btnMsgClick(); });
    // The home page opens through a link made for this one click.
    onCommand("Kestrin1", [this] {
        TInterLink link(this);
        link.OpenLink(Settings.HomePageAddress);
    });

    // The help commands work only with the program's own help file.
    const QString helpFile = Folders.Help + Profile().HelpFileName;
    const bool helpThere = QFileInfo(helpFile).isFile();
    if (helpThere)
        HtmHelp.HelpFile = helpFile;
    Command("mnHelpContent")->setEnabled(helpThere);
    Command("mnHelpIndex")->setEnabled(helpThere);
    onCommand("mnHelpContent", [this] { HtmHelp.ShowContents(); });
    onCommand("mnHelpIndex", [this] { HtmHelp.ShowIndex(); });
    // F1 anywhere in the program asks the help file; no control carries a
    // context of its own, so it opens the file as it is.
    auto* contextHelp = new QAction(this);
    contextHelp->setObjectName(QStringLiteral("ContextHelp"));
    contextHelp->setShortcut(Qt::Key_F1);
    contextHelp->setShortcutContext(Qt::ApplicationShortcut);
    connect(contextHelp, &QAction::triggered, this, [this] { HtmHelp.ShowContext(0); });
    addAction(contextHelp);
}

void TfmMain::btnMsgClick()
{
    const QDate today = Today();
    if (!MessengerNoticeDue(Settings.MsgInformInterval, Settings.MsgInformLastDate, today)) {
        StartMessengerClient(Settings.MessengerAccessCode);
        return;
    }
    const std::optional<int> interval =
        Windows.MessengerNotice ? Windows.MessengerNotice(Settings.MsgInformInterval) : std::nullopt;
    if (!interval)
        return;
    StartMessengerClient(Settings.MessengerAccessCode);
    Settings.MsgInformInterval = *interval;
    Settings.MsgInformLastDate = StoredDate(today);
    platform::SettingsKey key(environment_.SettingsPath);
    key.SetValue(QStringLiteral("MsgInformInterval"), Settings.MsgInformInterval);
    key.SetValue(QStringLiteral("MsgInformLastDate"), Settings.MsgInformLastDate);
    key.Flush();
}

void TfmMain::RefreshImageMenu()
{
    // One picture selected: it can be saved, and edited unless it is a GIF.
    const SelectionSummary selection = SummarizeSelection(Designer.Selection());
    const bool picture = selection.Count == 1 && selection.FirstIsObject &&
                         (selection.Kind == otImage || selection.Kind == otClipArt);
    const bool editable = picture && !(selection.Kind == otImage && selection.GifImage);
    QAction* edit = Command("N124");
    edit->setEnabled(editable);
    edit->setStatusTip(picture && !editable ? QStringLiteral("GIF이미지 편집은 라이센스 문제 때문에 지원하지 않습니다.")
                                            : QStringLiteral("이미지 편집"));
    Command("N125")->setEnabled(picture);
    // The object pop-up's picture items show for a single picture.
    Command("mnImageEdit")->setVisible(picture);
    Command("mnImageEdit")->setEnabled(editable);
    Command("N116")->setVisible(picture);
    // The editor's commands follow the edit item; the second edition never
    // offers the crop from here.
    for (QAction* item : ImageMenuCommands())
        item->setEnabled(editable && (Profile().ImageMenuCrop || item->data().toInt() != 1060));
    for (const char* name : {"mnImageRotate", "mnImageColor", "mnImageHistogram", "mnImageIntensity",
                             "mnImageFilter1", "mnImageFilter2"})
        findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->setEnabled(editable);
}

QList<QAction*> TfmMain::ImageMenuCommands() const
{
    QList<QAction*> items;
    for (const CommandSpec& spec : MainCommandTable())
        if (spec.Tag != 0 && QLatin1String(spec.Name).startsWith(QLatin1String("mnImage")))
            items << findChild<QAction*>(QString::fromLatin1(spec.Name), Qt::FindDirectChildrenOnly);
    return items;
}
