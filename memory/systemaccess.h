// What the About dialog's launcher needs from the operating system: reading the registry, testing for a
// file and starting a program, in the terms of the Windows registry calls it is built on. Plain C++
// without Qt, so that the Windows implementation compiles on its own; tests supply an in-memory one.
#pragma once

#include <cstdint>
#include <string>

namespace memory {

// Registry result codes, types and roots with the numbers Windows gives them.
namespace registry {
inline constexpr long Success = 0;
inline constexpr long FileNotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234;

inline constexpr std::uint32_t TextType = 1;   // REG_SZ
inline constexpr std::uint32_t NumberType = 4; // REG_DWORD, 32 bits, low byte first

inline constexpr std::uint32_t LocalMachine = 0x80000002;

// Query, enumerate and notify: all that reading a value needs (KEY_READ).
inline constexpr std::uint32_t ReadAccess = 0x20019;
// Rights that change the registry (KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_CREATE_LINK): an ordinary
// user is refused them under the local-machine root.
inline constexpr std::uint32_t WriteAccess = 0x0002 | 0x0004 | 0x0020;
} // namespace registry

using KeyHandle = std::uintptr_t;

class SystemAccess {
public:
    virtual ~SystemAccess() = default;

    // The three registry calls; each returns a registry result code. Names are UTF-8.
    virtual long openKey(std::uint32_t root, const std::string &keyName, std::uint32_t access,
                         KeyHandle &key) = 0;
    // Copies the value's data into `data` when it fits in `size` bytes; `size` then holds the data's
    // length (also when it does not fit, with MoreData).
    virtual long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                            unsigned char *data, std::uint32_t &size) = 0;
    virtual long closeKey(KeyHandle key) = 0;

    // Bytes in the system's ANSI code page as UTF-8 text.
    virtual std::string fromAnsi(const std::string &bytes) const = 0;
    // Whether a plain file (not a folder) of that name exists.
    virtual bool isFile(const std::string &path) const = 0;
    // Starts the program at `path` in a normal window with the focus, without waiting for it. The path
    // names the program itself: it is never read as a command line. False when it cannot be started.
    virtual bool start(const std::string &path) = 0;
};

} // namespace memory
