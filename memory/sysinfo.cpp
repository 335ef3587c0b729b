// The launcher's lookups in the order the tool is searched for, and the decoding of registry data.
#include "memory/sysinfo.h"

#include <array>
#include <exception>

namespace memory::sysinfo {

namespace {

// Closes the key on every way out of readKeyValue.
class OpenKey {
public:
    OpenKey(SystemAccess &system, KeyHandle key) : system(system), key(key) {}
    ~OpenKey() { system.closeKey(key); }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

private:
    SystemAccess &system;
    KeyHandle key;
};

// A number stored low byte first, read as the signed 32-bit number it is.
std::string numberText(const std::string &bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return std::to_string(static_cast<std::int32_t>(value));
}

bool fail(std::string &text)
{
    text.clear();
    return false;
}

} // namespace

bool readKeyValue(SystemAccess &system, std::uint32_t root, const std::string &keyName,
                  const std::string &valueName, std::string &text)
{
    // Read rights only: asking for write rights under the local-machine root is refused to an
    // ordinary user, and reading is all the lookup does.
    KeyHandle key = 0;
    if (system.openKey(root, keyName, registry::ReadAccess, key) != registry::Success)
        return fail(text);
    const OpenKey closer(system, key);

    std::array<unsigned char, ValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = ValueBufferSize;
    if (system.queryValue(key, valueName, type, buffer.data(), size) != registry::Success ||
        size > ValueBufferSize)
        return fail(text);

    std::string data(reinterpret_cast<const char *>(buffer.data()), size);
    if (!data.empty() && data.back() == '\0')
        data.pop_back();

    switch (type) {
    case registry::TextType:
        text = system.fromAnsi(data);
        break;
    case registry::NumberType:
        if (data.size() > 4)
            return fail(text);
        text = numberText(data);
        break;
    default:
        break;
    }
    return true;
}

bool startSystemInfo(SystemAccess &system)
{
    try {
        std::string toolPath;
        if (!readKeyValue(system, registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                          toolPath)) {
            if (!readKeyValue(system, registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                              "MSINFO", toolPath))
                return false;
            if (!system.isFile(toolPath + "\\MSINFO32.EXE"))
                return false;
            toolPath += "\\MSINFO32.EXE";
        }
        return system.start(toolPath);
    } catch (const std::exception &) {
        return false; // out of memory on the way: the player hears that the tool cannot be started
    }
}

} // namespace memory::sysinfo
