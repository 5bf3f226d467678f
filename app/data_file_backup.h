#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

// How a replaced data file's backup is named: by the minute for address
// books and data files, by the day for easy address data.
enum class BackupStamp { Minute, Day };

// The backup name of an existing file, in its folder: the name before its
// first "." with "_" and the time (month, day, hour and minute, or the
// date), then its extension ("주소록_03151430.mdb"). A name already taken
// gets a counter before the extension ("주소록_03151430_2.mdb"), so a second
// replacement never overwrites the backup the first one kept.
QString DataFileBackupName(const QString& fileName, const QDateTime& now, BackupStamp stamp);

// Before a new data file replaces `fileName`: when it exists, asks whether
// to go on and keep the old one under its backup name, and copies it there.
// False when the user declined or the copy failed (then told why in Korean,
// a full disk named as such, with no cut backup left); the original is left
// as it was either way.
bool SetAsideDataFile(QWidget* owner, const QString& fileName, const QDateTime& now, BackupStamp stamp);
