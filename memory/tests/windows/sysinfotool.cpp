// A stand-in for the system-information tool in the Windows tests: when started it leaves a note
// named ran.txt in its own folder, holding the path it was started from in UTF-8. It uses the wide
// calls, so the note is left whatever the system's ANSI code page can spell.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    const std::wstring module(path, length);
    const std::wstring note = module.substr(0, module.find_last_of(L'\\')) + L"\\ran.txt";

    const int moduleLength = static_cast<int>(module.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, module.data(), moduleLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, module.data(), moduleLength, utf8.data(), size, nullptr, nullptr);

    FILE *file = _wfopen(note.c_str(), L"wb");
    if (!file)
        return 1;
    std::fputs(utf8.c_str(), file);
    std::fclose(file);
    return 0;
}
