/*
 * Decides at start whether the news is due and, if so, ticks once a second. The first tick creates
 * the news window hidden so its page begins loading. Later ticks wait for that page and then show
 * it modally. The date is stored only after a loaded page was shown, so a failed fetch is tried
 * again at the next start. The help command shows the window at once.
 */
#include "news_timer.h"

#include "news_schedule.h"

#include "platform/modal_dialog.h"
#include "platform/settings_key.h"

NewsTimer::NewsTimer(Environment environment, QObject* parent) : QObject(parent), environment_(std::move(environment))
{
    TimerNotice.setObjectName(QStringLiteral("TimerNotice"));
    TimerNotice.setInterval(1000);
    connect(&TimerNotice, &QTimer::timeout, this, &NewsTimer::TimerNoticeTimer);
}

void NewsTimer::Start()
{
    const platform::SettingsKey key(environment_.SettingsPath);
    NoticeInterval = key.Value(QStringLiteral("NoticeInterval")).toInt();
    NoticeLastDate = key.Value(QStringLiteral("NoticeLastDate")).toDouble();
    if (NewsDue(environment_.Online(), NoticeInterval, NoticeLastDate, DayNumber(environment_.Today())))
        TimerNotice.start();
}

void NewsTimer::TimerNoticeTimer()
{
    if (!window_) {
        // Creating and showing happen on separate ticks, which gives the page at least a second to
        // load before it is checked.
        CreateWindow();
        return;
    }
    if (!window_->PageLoaded())
        return;
    TimerNotice.stop();
    ShowWindow();
}

void NewsTimer::N37Click()
{
    // Stopping first keeps a pending tick from reopening the window after this modal run ends.
    TimerNotice.stop();
    if (!window_)
        CreateWindow();
    ShowWindow();
}

void NewsTimer::CreateWindow()
{
    // Opting out in the window sets -1 both in memory and in the settings, so the preferences page
    // later shows the same value.
    window_ = new TfmNotice(environment_.PageAddress, NoticeMessage(NoticeInterval, environment_.Today()),
                            NoticeInterval == -1,
                            [this] {
                                NoticeInterval = -1;
                                WriteValue(QStringLiteral("NoticeInterval"), -1);
                            },
                            environment_.Owner);
}

void NewsTimer::ShowWindow()
{
    // A plain pointer is kept because window_ is cleared below; deleteLater keeps the object alive
    // until the event loop runs.
    TfmNotice* window = window_;
    RunModal(*window);
    const bool loaded = window->PageLoaded();
    // The window goes when closed; the next request makes a new one.
    window_ = nullptr;
    window->deleteLater();
    if (loaded)
        WriteValue(QStringLiteral("NoticeLastDate"), static_cast<double>(DayNumber(environment_.Today())));
}

void NewsTimer::WriteValue(const QString& name, const QVariant& value)
{
    // A key that cannot be written changes nothing else.
    platform::SettingsKey key(environment_.SettingsPath);
    key.SetValue(name, value);
    key.Flush();
}
