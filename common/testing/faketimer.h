// A timer for tests: a wait is over only when the test says so, and the test can act while any wait
// is pending, as a player or the system would while it runs.
#pragma once

#include "common/timer.h"

#include <QList>

#include <functional>
#include <utility>

namespace common::testing {

class FakeTimer final : public Timer {
public:
    void start(double seconds, std::function<void()> elapsed) override
    {
        waits.append(seconds);
        call = std::move(elapsed);
    }
    void stop() override { call = nullptr; }
    bool isActive() const override { return bool(call); }

    // Ends the pending wait: first `atWait` runs with the wait's number, then, if that wait is still
    // the one pending, its call. False when no wait was pending.
    bool fire()
    {
        if (!call)
            return false;
        const qsizetype wait = waits.size();
        if (atWait)
            atWait(int(wait));
        if (call && waits.size() == wait)
            std::exchange(call, nullptr)();
        return true;
    }

    // Ends waits, one after the other, until none is pending; at most `limit` of them.
    int fireAll(int limit = 100000)
    {
        int fired = 0;
        while (fired < limit && fire())
            ++fired;
        return fired;
    }

    // The length of every wait started, in order; the pending one is the last.
    QList<double> waits;
    // Runs while the n-th wait started (counted from 1) is pending, just before it ends.
    std::function<void(int wait)> atWait;

private:
    std::function<void()> call;
};

} // namespace common::testing
