// An in-memory registry, file list and launcher for tests of the About dialog's lookups. Values are
// typed byte strings as Windows stores them; the launcher records every start it is asked for and
// fails on request. Like the local-machine root for an ordinary user, it refuses write rights.
#pragma once

#include "memory/systemaccess.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace memory::testing {

inline const std::string ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct StoredValue {
    std::uint32_t type;
    std::string data;
};

class FakeSystem final : public SystemAccess {
public:
    std::map<std::string, std::map<std::string, StoredValue>> keys; // under the local-machine root
    std::set<std::string> files;
    bool startSucceeds = true;
    std::vector<std::string> starts;
    std::vector<std::uint32_t> accessAsked;
    int openKeys = 0;

    void setValue(const std::string &key, const std::string &name, std::uint32_t type,
                  const std::string &data)
    {
        keys[key][name] = {type, data};
    }
    void setNumber(const std::string &key, const std::string &name, std::uint32_t number)
    {
        std::string data(4, '\0');
        std::memcpy(data.data(), &number, 4); // low byte first on the machines this runs on
        setValue(key, name, registry::NumberType, data);
    }

    long openKey(std::uint32_t root, const std::string &keyName, std::uint32_t access,
                 KeyHandle &key) override
    {
        accessAsked.push_back(access);
        key = 0;
        if (access & registry::WriteAccess)
            return registry::AccessDenied;
        const auto found = keys.find(keyName);
        if (root != registry::LocalMachine || found == keys.end())
            return registry::FileNotFound;
        key = nextHandle++;
        handles[key] = keyName;
        ++openKeys;
        return registry::Success;
    }
    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override
    {
        const auto handle = handles.find(key);
        if (handle == handles.end())
            return registry::InvalidHandle;
        const auto &values = keys.at(handle->second);
        const auto value = values.find(valueName);
        if (value == values.end())
            return registry::FileNotFound;
        type = value->second.type;
        const auto length = static_cast<std::uint32_t>(value->second.data.size());
        const bool fits = length <= size;
        size = length;
        if (!fits)
            return registry::MoreData;
        std::memcpy(data, value->second.data.data(), length);
        return registry::Success;
    }
    long closeKey(KeyHandle key) override
    {
        if (handles.erase(key) == 0)
            return registry::InvalidHandle;
        --openKeys;
        return registry::Success;
    }
    // A single-byte code page: each byte is the character with its number (Latin-1).
    std::string fromAnsi(const std::string &bytes) const override
    {
        std::string text;
        for (const unsigned char byte : bytes) {
            if (byte < 0x80) {
                text += static_cast<char>(byte);
            } else {
                text += static_cast<char>(0xC0 | (byte >> 6));
                text += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return text;
    }
    bool isFile(const std::string &path) const override { return files.count(path) > 0; }
    bool start(const std::string &path) override
    {
        starts.push_back(path);
        return startSucceeds;
    }

private:
    std::map<KeyHandle, std::string> handles;
    KeyHandle nextHandle = 0x100;
};

} // namespace memory::testing
