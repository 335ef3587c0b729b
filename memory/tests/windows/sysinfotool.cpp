// A stand-in for the system-information tool in the Windows test: when started it leaves a note
// named ran.txt in its own folder, holding the path it was started from.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string module(path, length);
    const std::string note = module.substr(0, module.find_last_of('\\')) + "\\ran.txt";
    FILE *file = std::fopen(note.c_str(), "w");
    if (!file)
        return 1;
    std::fputs(module.c_str(), file);
    std::fclose(file);
    return 0;
}
