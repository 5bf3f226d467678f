#pragma once

#include <memory>

// Ends the program cleanly on SIGTERM and SIGINT: instead of the process
// dying where it stands, the signal ends the running event loops and every
// one started after it, so main returns and the destructors run (the one
// removing the temporary folder among them). The loops end with 128 plus the
// signal's number, the status a shell reports for a program a signal ended.
// A second signal of the same kind ends the program at once, should the
// clean end hang; a signal ignored when the object is made stays ignored.
//
// Made once, right after the application object, and kept while the event
// loop runs; its end puts the signals' previous handling back.
class EndOnTerminationSignals {
public:
    EndOnTerminationSignals();
    ~EndOnTerminationSignals();
    EndOnTerminationSignals(const EndOnTerminationSignals&) = delete;
    EndOnTerminationSignals& operator=(const EndOnTerminationSignals&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};
