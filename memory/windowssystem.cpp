// Windows only, and free of Qt: the registry through RegOpenKeyExA, RegQueryValueExA and RegCloseKey,
// the file test through the file's attributes (no wildcard matching), and the start through
// CreateProcessA with the path as the program to run, so that blanks or quotes in it cannot make it
// run anything else.
#include "memory/windowssystem.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

namespace memory {

namespace {

std::string convert(const std::string &text, UINT from, UINT to)
{
    if (text.empty())
        return {};
    const int wideLength =
        MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (wideLength <= 0)
        return {};
    std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength));
    MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), wide.data(), wideLength);
    const int length = WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string converted(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideLength, converted.data(), length, nullptr, nullptr);
    return converted;
}

std::string toAnsi(const std::string &utf8)
{
    return convert(utf8, CP_UTF8, CP_ACP);
}

// The predefined roots are 32-bit numbers that Windows sign-extends into handles.
HKEY rootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

} // namespace

long WindowsSystem::openKey(std::uint32_t root, const std::string &keyName, std::uint32_t access,
                            KeyHandle &key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(rootHandle(root), toAnsi(keyName).c_str(), 0, access, &opened);
    key = reinterpret_cast<KeyHandle>(opened);
    return result;
}

long WindowsSystem::queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                               unsigned char *data, std::uint32_t &size)
{
    DWORD valueType = 0;
    DWORD length = size;
    const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), toAnsi(valueName).c_str(), nullptr,
                                         &valueType, data, &length);
    type = valueType;
    size = length;
    return result;
}

long WindowsSystem::closeKey(KeyHandle key)
{
    return RegCloseKey(reinterpret_cast<HKEY>(key));
}

std::string WindowsSystem::fromAnsi(const std::string &bytes) const
{
    return convert(bytes, CP_ACP, CP_UTF8);
}

bool WindowsSystem::isFile(const std::string &path) const
{
    const DWORD attributes = GetFileAttributesA(toAnsi(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsSystem::start(const std::string &path)
{
    const std::string program = toAnsi(path);
    if (program.empty())
        return false;
    // The program is named on its own; the command line only repeats it, quoted, as the tool's
    // first argument, and is never searched for a program to run.
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace memory
