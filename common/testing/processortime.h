// The processor time this process has used, for tests and benchmarks that check a wait sleeps rather
// than spins. std::clock() would not do: the Windows C runtime counts wall time with it.
#pragma once

namespace common::testing {

// Seconds of processor time, user and system, since the process started.
double processorSeconds();

// Whether this Windows program runs under Wine.
bool underWine();

// Under Wine, keeps the thread that runs multimedia timers alive while the object lives. Qt on Windows
// sets such a timer for every timer under 20 ms, so each short timed wait sets and kills one; Wine
// ends the thread whenever its last such timer is killed and starts a new one for the next, which in
// a program with Qt's windows costs over a millisecond of processor time a wait. A measurement of the
// program's own processor time holds one idle timer instead. Outside Wine it does nothing.
class WineTimerThreadKept {
public:
    WineTimerThreadKept();
    ~WineTimerThreadKept();
    WineTimerThreadKept(const WineTimerThreadKept &) = delete;
    WineTimerThreadKept &operator=(const WineTimerThreadKept &) = delete;

private:
#ifdef _WIN32
    unsigned idleTimer = 0;
#endif
};

} // namespace common::testing
