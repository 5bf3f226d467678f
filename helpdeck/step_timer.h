#pragma once

#include <QTimer>

#include <functional>

// The slide show's clock. An interval of 0 gives a timer that counts as
// running but never fires (a zero QTimer would fire without pause).
class StepTimer {
public:
    virtual ~StepTimer() = default;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // Called on every tick.
    std::function<void()> OnTick;
};

class QtStepTimer : public StepTimer {
public:
    QtStepTimer();
    void Start(int intervalMs) override;
    void Stop() override;
    bool IsRunning() const override { return running_; }

private:
    QTimer timer_;
    bool running_ = false;
};
