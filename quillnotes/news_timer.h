#pragma once

#include "notice_window.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The main window's side of the news: the interval and last showing read
// from the settings key, the timer that makes the news window hidden and
// shows it once its page has loaded, and the help menu's "Kestrin News".
class NewsTimer : public QObject {
    Q_OBJECT
public:
    struct Environment {
        QString SettingsPath;    // the settings key's file
        QString PageAddress;     // the news page
        QWidget* Owner = nullptr;
        std::function<bool()> Online = [] { return false; };
        std::function<QDate()> Today = [] { return QDate::currentDate(); };
    };

    explicit NewsTimer(Environment environment, QObject* parent = nullptr);

    int NoticeInterval = 3;
    double NoticeLastDate = 0;
    // Ticks every second while the news is due and not yet shown.
    QTimer TimerNotice;

    // At the end of the main window's creation: reads the two values and
    // starts the timer when the news is due.
    void Start();
    // One tick: the first makes the window hidden (its page starts loading);
    // a later one, once the page has loaded, stops the timer and shows it.
    void TimerNoticeTimer();
    // The help menu's "Kestrin News": the window at once, loaded or not.
    void N37Click();

    bool NoticeWindowCreated() const { return window_ != nullptr; }
    TfmNotice* Window() const { return window_; }

private:
    void CreateWindow();
    // Shows the window modally; it is gone afterwards. Writes the date when
    // a loaded page was shown.
    void ShowWindow();
    void WriteValue(const QString& name, const QVariant& value);

    Environment environment_;
    QPointer<TfmNotice> window_;
};
