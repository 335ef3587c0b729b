// The system's timer for runs on real time: once a wait's call has run it also ends an event loop, so
// that a test's own loop runs for exactly one mismatch pause.
#pragma once

#include "common/timer.h"

#include <QEventLoop>

#include <utility>

namespace memory::testing {

class LoopEndingTimer final : public common::Timer {
public:
    explicit LoopEndingTimer(QEventLoop &loop) : loop(loop) {}
    void start(double seconds, std::function<void()> elapsed) override
    {
        timer.start(seconds, [this, elapsed = std::move(elapsed)] {
            elapsed();
            loop.quit();
        });
    }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }

private:
    common::SystemTimer timer;
    QEventLoop &loop;
};

} // namespace memory::testing
