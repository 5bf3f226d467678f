/*
 * Wraps a QTimer whose ticks reach OnTick; running_ follows Start and Stop even when a zero
 * interval leaves the QTimer idle.
 */
#include "step_timer.h"

QtStepTimer::QtStepTimer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (OnTick)
            OnTick();
    });
}

void QtStepTimer::Start(int intervalMs)
{
    running_ = true;
    timer_.stop();
    if (intervalMs > 0)
        timer_.start(intervalMs);
}

void QtStepTimer::Stop()
{
    running_ = false;
    timer_.stop();
}
