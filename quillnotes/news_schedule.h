#pragma once

#include <QDate>
#include <QString>

// When the maker's news is due, and what the news window says about the
// next showing. Dates are day numbers since 1899-12-30.

// Day number of `date` (1899-12-30 is 0).
int DayNumber(const QDate& date);

// Whether the computer can reach the internet: what the system's network
// information reports. When no backend can tell, the computer counts as
// offline, so nothing is fetched behind the user's back.
bool IsInternetConnected();

// The news timer's rule at start: online, not switched off (-1), and either
// every start (0) or at least `interval` days since `lastDate`.
bool NewsDue(bool online, int interval, double lastDate, double today);

// The news window's line about the next showing.
QString NoticeMessage(int interval, const QDate& today);

// The news page on the maker's server `serverAddress`.
QString NewsPageAddress(const QString& serverAddress);
