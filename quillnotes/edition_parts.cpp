/*
 * Wires this program's additions into an existing main window. The current central widget is
 * wrapped in a column with the tip strip below it, and the tip command's check mark drives the
 * strip. The news timer is then created, started and handed to the dialogs. Values are read
 * through one settings key opened at the start. At closing, the tip state is written back through
 * a fresh key on the same path.
 */
#include "edition_parts.h"

#include "edition_dialogs.h"
#include "news_schedule.h"
#include "news_timer.h"
#include "tip_strip.h"

#include "app/main_window.h"
#include "platform/settings_key.h"

#include <QAction>
#include <QVBoxLayout>

QuillNotesParts AddQuillNotesParts(TfmMain& main, std::function<bool()> online, std::function<QDate()> today)
{
    const QString settingsPath = main.Environment().SettingsPath;
    const platform::SettingsKey key(settingsPath);
    const auto value = [&key](const char* name) { return key.Value(QString::fromLatin1(name)); };
    // Every label position's picture is drawn for the label-sheet window.
    main.Designer.Design().ThumbnailsEnabled = true;

    // The strip goes under the work area the window already has.
    QWidget* work = main.takeCentralWidget();
    // The old work area gets stretch 1, so it takes all spare height while the strip keeps its
    // own.
    auto* area = new QWidget(&main);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(work, 1);
    auto* tips = new TipStrip(main.Environment().BaseFolder + QStringLiteral("QuillNotes.tip"),
                              main.Settings.HomePageAddress, value("TipInterval").toInt(), value("TipCount").toInt(), area);
    layout->addWidget(tips);
    main.setCentralWidget(area);

    QAction* tipCommand = main.Command("ShowTipWindowCmd");
    tipCommand->setChecked(value("ShowTipWindow").toBool());
    QObject::connect(tipCommand, &QAction::triggered, tips, &TipStrip::SetShown);
    // triggered fires only on user action, so the stored state is applied to the strip once by
    // hand.
    tips->SetShown(tipCommand->isChecked());

    // The probe and the date source move into the timer's environment, and the main window both
    // owns the timer and parents its news window.
    auto* news = new NewsTimer({settingsPath, NewsPageAddress(value("NewsServerAddress").toString()), &main,
                                std::move(online), std::move(today)},
                               &main);
    QObject::connect(main.Command("N37"), &QAction::triggered, news, &NewsTimer::N37Click);
    news->Start();
    ConnectQuillNotesDialogs(main, *news);

    // tips is the context object, so this handler is dropped if the strip is destroyed first. A
    // new key is opened from the path because the one above is local to this call; it stores 1 or
    // 0 for the check mark and the strip's current tip.
    QObject::connect(&main, &TfmMain::Closing, tips, [settingsPath, tips, tipCommand] {
        platform::SettingsKey key(settingsPath);
        key.SetValue(QStringLiteral("ShowTipWindow"), tipCommand->isChecked() ? 1 : 0);
        key.SetValue(QStringLiteral("TipCount"), tips->CurrentTip());
        key.Flush();
    });
    return {tips, news};
}
