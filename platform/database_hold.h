#pragma once

#include <QString>

namespace platform {

// Marks a database file as open in this program for as long as the object
// lives, so that no copy of the program writes another file over it: SQLite
// connections keep working on the file they opened, so a database replaced
// under them would take their later changes into a file nobody can reach.
//
// The mark is a shared lock on a byte that SQLite never locks, taken on a
// descriptor of its own for each file, which is closed when the file's last
// hold goes, after the connections that use it were closed. On a file
// system without locks it marks nothing for other programs.
class DatabaseHold {
public:
    explicit DatabaseHold(const QString& fileName);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

private:
    bool held_ = false;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

// True when `fileName` is a database that this program or another copy of
// it has open (holds a DatabaseHold on). Writers refuse such a file with
// WriteFailureReason(ETXTBSY).
bool DatabaseHeld(const QString& fileName);

// What the user is told when a held `fileName` is refused before any work:
// in Korean, that it is a data file in use.
QString DatabaseHeldText(const QString& fileName);

}  // namespace platform
