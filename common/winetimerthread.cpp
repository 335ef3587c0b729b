// Under Wine, every Windows program of ours keeps the thread that runs its multimedia timers for as
// long as it runs. Qt on Windows sets such a timer for every short precise timer, each 0.01 s wait of
// a race among them, and Wine ends that thread whenever its last timer is killed and starts a new one
// for the next: about a millisecond of processor time for each step, a tenth of a race's time against
// a thirtieth with the thread kept. One idle periodic timer at the longest interval there is keeps
// the thread. On Windows itself nothing is done.
#include <windows.h>

#include <mmsystem.h> // after windows.h, whose types it uses

namespace {

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void CALLBACK ignoreTick(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

// Set before main and never killed: the thread is wanted until the program ends.
[[maybe_unused]] const MMRESULT idleTimer =
    underWine() ? timeSetEvent(65535, 1000, ignoreTick, 0, TIME_PERIODIC | TIME_CALLBACK_FUNCTION) : 0;

} // namespace
