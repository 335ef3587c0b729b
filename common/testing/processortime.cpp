/*
 * Reads the processor time from GetProcessTimes on Windows and from the POSIX process clock
 * elsewhere. Wine is told from real Windows by a function that only its own ntdll exports.
 */
#include "common/testing/processortime.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace common::testing {

double processorSeconds()
{
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0.0;
    // The high half is widened before the shift: 1 and 0 make 4294967296 ticks.
    const auto ticks = [](const FILETIME &time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return double(ticks(kernel) + ticks(user)) / 1e7; // in units of 100 ns
#else
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
#endif
}

bool underWine()
{
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace common::testing
