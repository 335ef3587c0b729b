// A check tool: walks the installer's pages as a player pressing the default button of each one would,
// and prints what each page says, as Windows itself knows the page's controls. It finds the installer
// window (the one visible dialog on the desktop), waits until the page's button is enabled and its texts
// stay the same for a moment (the install's page shows its progress until the finish page follows),
// prints the page, presses the button (next, agree, install, finish) and goes on until the window is
// gone. With --wait it reads a line from its input before each press, for a caller that takes a picture
// of each page first.
//
// Output, UTF-8, a line a control: "page <n>" before each page, then "<class>\t<text>" for the window
// and each control in it, line ends in a text written as \n.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int NextButton = 1; // the id of the button every page presses to go on
constexpr DWORD PollMilliseconds = 100;
constexpr int SteadyPolls = 4;        // a page is drawn when its texts stay the same this long
constexpr int WindowPolls = 600;      // how long the installer may take to show its window
constexpr int PagePolls = 1200;       // how long one page may take, the install's included

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// A control's text, asked of it directly: GetWindowText gives only the captions of another program's
// windows.
std::wstring textOf(HWND control)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length) || length == 0)
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 1000, &copied);
    text.resize(copied);
    return text;
}

std::string describe(HWND control)
{
    wchar_t kind[64] = {};
    GetClassNameW(control, kind, 64);
    std::string text = utf8(textOf(control));
    std::string line = utf8(kind) + "\t";
    for (const char c : text) {
        if (c == '\r')
            continue;
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return line;
}

BOOL CALLBACK addVisibleControl(HWND control, LPARAM lines)
{
    if (IsWindowVisible(control))
        reinterpret_cast<std::vector<std::string> *>(lines)->push_back(describe(control));
    return TRUE;
}

// What the page shows: the window's title and every visible control's text, in Windows' order.
std::vector<std::string> pageOf(HWND installer)
{
    std::vector<std::string> lines{describe(installer)};
    EnumChildWindows(installer, addVisibleControl, reinterpret_cast<LPARAM>(&lines));
    return lines;
}

BOOL CALLBACK findDialog(HWND window, LPARAM found)
{
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    if (IsWindowVisible(window) && std::wstring(kind) == L"#32770" && GetDlgItem(window, NextButton)) {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND installerWindow()
{
    HWND found = nullptr;
    EnumWindows(findDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Waits until the page can go on and has stopped changing; false when the window went first.
bool waitForPage(HWND installer, std::vector<std::string> &page)
{
    int steady = 0;
    for (int poll = 0; poll < PagePolls && IsWindow(installer); ++poll) {
        Sleep(PollMilliseconds);
        std::vector<std::string> now = pageOf(installer);
        const bool ready = IsWindowEnabled(GetDlgItem(installer, NextButton));
        steady = ready && now == page ? steady + 1 : 0;
        page = std::move(now);
        if (steady >= SteadyPolls)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const bool waitForCaller = argc > 1 && std::string(argv[1]) == "--wait";
    HWND installer = nullptr;
    for (int poll = 0; poll < WindowPolls && !installer; ++poll) {
        installer = installerWindow();
        if (!installer)
            Sleep(PollMilliseconds);
    }
    if (!installer) {
        std::fprintf(stderr, "installerpages: no installer window\n");
        return 1;
    }
    std::vector<std::string> page;
    std::vector<std::string> previous;
    for (int number = 1; waitForPage(installer, page); ++number) {
        std::printf("page %d\n", number);
        for (const std::string &line : page)
            std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (waitForCaller) {
            char answer[8];
            if (!std::fgets(answer, sizeof answer, stdin))
                return 1;
        }
        previous = page;
        SendMessageTimeoutW(GetDlgItem(installer, NextButton), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000,
                            nullptr);
        // The next page, or the end: the same page again would be printed twice.
        for (int poll = 0; poll < PagePolls && IsWindow(installer) && pageOf(installer) == previous; ++poll)
            Sleep(PollMilliseconds);
    }
    return 0;
}
