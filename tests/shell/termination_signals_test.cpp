#include "shell/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <functional>

namespace {

constexpr int kGuardStatus = -99;

// Runs the application's event loop as main does, with `first` as its first
// event; a loop nothing ends ends with kGuardStatus after `guard`
// milliseconds.
int RunApplicationLoop(const std::function<void()>& first = {}, int guard = 5000)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(kGuardStatus); });
    timer.start(guard);
    if (first)
        QTimer::singleShot(0, &timer, first);
    return QCoreApplication::exec();
}

// An event loop started inside another, as a modal dialog's is.
int RunInnerLoop()
{
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(kGuardStatus); });
    return loop.exec();
}

void SomeoneElsesHandler(int) {}

using Handler = void (*)(int);

Handler CurrentHandler(int signal)
{
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Gives both signals the handling `handler` for the test, and puts back
// what the test found at its end.
class SignalHandling {
public:
    explicit SignalHandling(Handler handler)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < 2; ++i)
            ::sigaction(kSignals[i], &action, &found_[i]);
    }
    ~SignalHandling()
    {
        for (int i = 0; i < 2; ++i)
            ::sigaction(kSignals[i], &found_[i], nullptr);
    }

private:
    static constexpr int kSignals[2] = {SIGTERM, SIGINT};
    struct sigaction found_[2] = {};
};

TEST(TerminationSignals, SignalEndsTheLoopWithItsStatusAndTheNextOneEndsTheProgram)
{
    const std::pair<int, Handler> cases[] = {
        {SIGTERM, SIG_DFL},
        {SIGINT, SIG_DFL},
        {SIGTERM, SomeoneElsesHandler},
    };
    for (const auto& [signal, before] : cases) {
        SCOPED_TRACE(signal);
        const SignalHandling handling(before);
        {
            const EndOnTerminationSignals ending;
            // Come while the program still starts, the signal ends the
            // loop of a message box shown then, and main's loop as soon as
            // that runs.
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(RunInnerLoop(), 128 + signal);
            EXPECT_EQ(RunApplicationLoop(), 128 + signal);
            EXPECT_EQ(CurrentHandler(signal), SIG_DFL);
        }
        EXPECT_EQ(CurrentHandler(signal), before);
        // With the handling gone, loops run on as before.
        EXPECT_EQ(RunApplicationLoop({}, 50), kGuardStatus);
    }
}

TEST(TerminationSignals, SignalInADialogsLoopEndsItEveryLoopAfterItAndMainsLoop)
{
    const SignalHandling handling(SIG_DFL);
    const EndOnTerminationSignals ending;
    int dialogLoop = 0;
    int laterLoop = 0;
    const int mainLoop = RunApplicationLoop([&] {
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        dialogLoop = RunInnerLoop();
        laterLoop = RunInnerLoop();
    });
    EXPECT_EQ(dialogLoop, 128 + SIGTERM);
    EXPECT_NE(laterLoop, kGuardStatus);
    EXPECT_EQ(mainLoop, 128 + SIGTERM);
}

TEST(TerminationSignals, IgnoredSignalStaysIgnored)
{
    const SignalHandling handling(SIG_IGN);
    const EndOnTerminationSignals ending;
    EXPECT_EQ(CurrentHandler(SIGTERM), SIG_IGN);
    EXPECT_EQ(CurrentHandler(SIGINT), SIG_IGN);
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(RunApplicationLoop({}, 200), kGuardStatus);
}

}  // namespace
