// The launcher through the real Windows calls, run under Wine: the test writes its own values into the
// registry of a private prefix, reads them back with readKeyValue, and lets startSystemInfo start a small
// tool of ours whose path holds a blank, checking that the tool ran and that a program named by the
// path's first word did not. The exit code is the number of failed checks.
#include "memory/sysinfo.h"
#include "memory/windowssystem.h"

#include <windows.h>

#include <cstdio>
#include <string>

using memory::WindowsSystem;
using memory::sysinfo::readKeyValue;
using memory::sysinfo::startSystemInfo;

namespace {

const char *const TestKey = "SOFTWARE\\Zembrik test";
const char *const ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char *const FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::uint32_t LocalMachine = memory::registry::LocalMachine;

int failures = 0;

void check(bool ok, const std::string &what)
{
    std::printf("%s %s\n", ok ? "PASS" : "FAIL", what.c_str());
    failures += !ok;
}

void setValue(const char *key, const char *name, DWORD type, const std::string &data)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS) {
        check(false, std::string("create key ") + key);
        return;
    }
    check(RegSetValueExA(opened, name, 0, type, reinterpret_cast<const BYTE *>(data.data()),
                         static_cast<DWORD>(data.size())) == ERROR_SUCCESS,
          std::string("set value ") + name);
    RegCloseKey(opened);
}

void clearLauncherKeys()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ToolKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, FolderKey);
}

std::string withNul(const std::string &text)
{
    return text + std::string(1, '\0');
}

std::string folderOfThisProgram()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string module(path, length);
    return module.substr(0, module.find_last_of('\\'));
}

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The started tool runs on its own: give it a few seconds to leave its note.
bool ranWithin(const std::string &note, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        if (exists(note))
            return true;
        Sleep(50);
    }
    return false;
}

void readsValues()
{
    WindowsSystem system;
    setValue(TestKey, "with NUL", REG_SZ, withNul("C:\\Tools\\a b.exe"));
    setValue(TestKey, "without NUL", REG_SZ, "C:\\Tools\\a b.exe");
    setValue(TestKey, "number", REG_DWORD, std::string("\x78\x56\x34\x12", 4));
    setValue(TestKey, "negative", REG_DWORD, std::string("\xFE\xFF\xFF\xFF", 4));
    setValue(TestKey, "1024 bytes", REG_BINARY, std::string(1024, 'x'));
    setValue(TestKey, "too long", REG_SZ, std::string(2000, 'x'));

    struct Read {
        const char *name;
        bool read;
        std::string value;
    };
    const Read reads[] = {
        {"with NUL", true, "C:\\Tools\\a b.exe"},
        {"without NUL", true, "C:\\Tools\\a b.exe"},
        {"number", true, "305419896"},
        {"negative", true, "-2"},
        {"1024 bytes", true, "before"}, // another type keeps the text
        {"too long", false, ""},
        {"missing", false, ""},
    };
    for (const Read &expected : reads) {
        std::string KeyVal = "before";
        const bool read = readKeyValue(system, LocalMachine, TestKey, expected.name, KeyVal);
        check(read == expected.read && KeyVal == expected.value,
              std::string(expected.name) + ": " + (read ? "read [" : "not read [") + KeyVal + "]");
    }
    std::string KeyVal = "before";
    check(!readKeyValue(system, LocalMachine, "SOFTWARE\\Zembrik test\\none", "x", KeyVal) && KeyVal.empty(),
          "missing key");
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, TestKey);
}

struct Launch {
    const char *name;
    bool toolPath;         // the first value names the tool
    std::string toolValue; // its data
    bool folderValue;      // the second value names a folder
    std::string folder;
    bool started;
};

void startsTheTool()
{
    const std::string here = folderOfThisProgram();
    const std::string toolFolder = here + "\\tool folder";
    const std::string tool = toolFolder + "\\MSINFO32.EXE";
    const std::string note = toolFolder + "\\ran.txt";
    // What an unquoted command line would run instead: the path up to its first blank.
    const std::string decoyNote = here + "\\ran.txt";
    check(exists(tool) && exists(here + "\\tool.exe"), "tool and decoy are built: " + tool);

    const Launch launches[] = {
        {"first value, with NUL", true, withNul(tool), false, "", true},
        {"first value, no such file", true, withNul(here + "\\missing folder\\x.exe"), true, toolFolder,
         false},
        {"second value, without NUL", false, "", true, toolFolder, true},
        {"second value, folder without the tool", false, "", true, withNul(here), false},
        {"second value over 1024 bytes", false, "", true, std::string(1500, 'x'), false},
        {"neither value", false, "", false, "", false},
    };
    for (const Launch &launch : launches) {
        clearLauncherKeys();
        DeleteFileA(note.c_str());
        DeleteFileA(decoyNote.c_str());
        if (launch.toolPath)
            setValue(ToolKey, "PATH", REG_SZ, launch.toolValue);
        if (launch.folderValue)
            setValue(FolderKey, "MSINFO", REG_SZ, launch.folder);
        WindowsSystem system;
        check(startSystemInfo(system) == launch.started, std::string(launch.name) + ": result");
        if (launch.started)
            check(ranWithin(note, 10000), std::string(launch.name) + ": the tool ran");
        else
            check(!ranWithin(note, 200), std::string(launch.name) + ": nothing ran");
        check(!exists(decoyNote), std::string(launch.name) + ": the decoy did not run");
    }
    clearLauncherKeys();
    DeleteFileA(note.c_str());
}

} // namespace

int main()
{
    readsValues();
    startsTheTool();
    std::printf("%d failed\n", failures);
    return failures;
}
