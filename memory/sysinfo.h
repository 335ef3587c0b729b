// Finding and starting the system-information tool through the two registry values that locate it,
// and reading one registry value as text. Plain C++ without Qt: the Windows build and its test under
// Wine use the same code as the game.
#pragma once

#include "memory/systemaccess.h"

#include <cstdint>
#include <string>

namespace memory::sysinfo {

// Values larger than this count as missing.
inline constexpr std::uint32_t ValueBufferSize = 1024;

// Reads the value `valueName` of the key `keyName` under `root` into `text`: a text as it reads in
// the ANSI code page without one final NUL, a 32-bit number as signed decimal; a value of another type
// leaves `text` as it was. False, with `text` empty, when the key or value cannot be read, the data
// is larger than ValueBufferSize or a number has more than 4 bytes. Every key opened is closed again.
bool readKeyValue(SystemAccess &system, std::uint32_t root, const std::string &keyName,
                  const std::string &valueName, std::string &text);

// The tool's path from the first value as it stands, else the tool in the folder of the second value
// if it is there; then starts it. False when neither gives a tool or it cannot be started: the caller
// tells the player.
bool startSystemInfo(SystemAccess &system);

} // namespace memory::sysinfo
