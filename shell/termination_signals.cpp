#include "termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT};

// The pipe's write end, for the handler; -1 while no object exists.
volatile sig_atomic_t signalPipeWrite = -1;

// Runs on whatever thread the signal lands on, between any two
// instructions: it only hands the signal's number to the event loop.
void OnTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The write end never blocks: a full pipe already asks for the end.
    [[maybe_unused]] const ssize_t written = ::write(signalPipeWrite, &number, 1);
    errno = savedErrno;
}

}  // namespace

struct EndOnTerminationSignals::State {
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(kTerminationSignals)] = {};
    bool installed[std::size(kTerminationSignals)] = {};
    std::unique_ptr<QSocketNotifier> notifier;
    // Once a signal came, ends every event loop that runs: a loop started
    // later (main's own, when the signal came while the program was still
    // starting) would otherwise run on.
    QTimer ending;
    int status = 0;
};

EndOnTerminationSignals::EndOnTerminationSignals() : state_(std::make_unique<State>())
{
    Q_ASSERT(signalPipeWrite == -1);
    // Without the pipe the signals keep their default action.
    if (::pipe2(state_->pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalPipeWrite = state_->pipe[1];

    State& state = *state_;
    state.ending.setInterval(0);
    QObject::connect(&state.ending, &QTimer::timeout, [&state] { QCoreApplication::exit(state.status); });
    state.notifier = std::make_unique<QSocketNotifier>(state.pipe[0], QSocketNotifier::Read);
    QObject::connect(state.notifier.get(), &QSocketNotifier::activated, [&state] {
        unsigned char number = 0;
        while (::read(state.pipe[0], &number, 1) == 1) {
            if (state.status == 0)
                state.status = 128 + number;
        }
        if (state.status == 0)
            return;
        QCoreApplication::exit(state.status);
        state.ending.start();
    });

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler is used once, so a second signal takes the
    // default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i) {
        if (::sigaction(kTerminationSignals[i], nullptr, &state.previous[i]) != 0 ||
            state.previous[i].sa_handler == SIG_IGN)
            continue;
        state.installed[i] = ::sigaction(kTerminationSignals[i], &action, nullptr) == 0;
    }
}

EndOnTerminationSignals::~EndOnTerminationSignals()
{
    for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i) {
        if (state_->installed[i])
            ::sigaction(kTerminationSignals[i], &state_->previous[i], nullptr);
    }
    signalPipeWrite = -1;
    state_->notifier.reset();
    for (const int end : state_->pipe) {
        if (end >= 0)
            ::close(end);
    }
}
