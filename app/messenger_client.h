#pragma once

#include <QDate>
#include <QString>

// The outside messaging client and the notice shown before it now and then.

// Whether the notice is due: always with an interval of 1 day, else once
// the interval has passed since the day it was last shown (`lastDate` in
// the stored form of days since 1899-12-30).
bool MessengerNoticeDue(int interval, double lastDate, QDate today);

// A date in the stored form: days since 1899-12-30.
double StoredDate(QDate date);

// Starts the client "XKestrin.exe" found on the search path, with "/" and
// the access code as its one argument, without a shell. Whether it started
// is not examined, and the code is never logged.
void StartMessengerClient(const QString& accessCode);
