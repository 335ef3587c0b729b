// Prints, for every visible top-level window with a caption, its frame and the work area of the
// monitor it is on (the monitor less the task bar), in physical pixels: "frame: L T R B work: L T R B",
// right and bottom exclusive. A test tool: it reads what Windows itself knows of the windows.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || GetWindowTextLengthW(window) == 0 || GetParent(window))
        return TRUE;
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    std::printf("frame: %ld %ld %ld %ld work: %ld %ld %ld %ld\n", frame.left, frame.top, frame.right,
                frame.bottom, work.left, work.top, work.right, work.bottom);
    return TRUE;
}

} // namespace

int main()
{
    SetProcessDPIAware(); // physical pixels, as a scaled desktop shows them
    EnumWindows(printWindow, 0);
    return 0;
}
