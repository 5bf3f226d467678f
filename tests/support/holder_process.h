#pragma once

// Another copy of the program holding a data file open: a child process that
// marks the file as in use (as the data module marks every database it
// connects) and keeps it so until the object goes.

#include "platform/database_hold.h"

#include <QString>
#include <QThreadPool>

#include <sys/wait.h>
#include <unistd.h>

class HolderProcess {
public:
    explicit HolderProcess(const QString& fileName)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        QThreadPool::globalInstance()->waitForDone();
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            {
                const platform::DatabaseHold hold(fileName);
                const char held = 1;
                (void)!::write(ready[1], &held, 1);
                char end = 0;
                (void)!::read(release[0], &end, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char held = 0;
        holding_ = child_ > 0 && ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
    }
    ~HolderProcess() { Release(); }
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    bool Holding() const { return holding_; }

    // The other copy closes the file and ends.
    void Release()
    {
        if (release_ >= 0)
            ::close(release_);
        release_ = -1;
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
        child_ = -1;
        holding_ = false;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool holding_ = false;
};
