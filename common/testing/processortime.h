// The processor time this process has used, for tests and benchmarks that check a wait sleeps rather
// than spins. std::clock() would not do: the Windows C runtime counts wall time with it.
#pragma once

namespace common::testing {

// Seconds of processor time, user and system, since the process started.
double processorSeconds();

// Whether this Windows program runs under Wine.
bool underWine();

} // namespace common::testing
