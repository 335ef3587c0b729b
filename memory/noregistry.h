// The launcher's system calls where there is no Windows registry: every key is missing, so the
// lookups fail and the player is told that the system information cannot be shown.
#pragma once

#include "memory/systemaccess.h"

namespace memory {

class NoRegistry final : public SystemAccess {
public:
    long openKey(std::uint32_t, const std::string &, std::uint32_t, KeyHandle &key) override
    {
        key = 0;
        return registry::FileNotFound;
    }
    // No key ever opens, so the calls below only answer as Windows would for a handle that is not one.
    long queryValue(KeyHandle, const std::string &, std::uint32_t &, unsigned char *,
                    std::uint32_t &) override
    {
        return registry::InvalidHandle;
    }
    long closeKey(KeyHandle) override { return registry::InvalidHandle; }
    std::string fromAnsi(const std::string &bytes) const override { return bytes; }
    bool isFile(const std::string &) const override { return false; }
    bool start(const std::string &) override { return false; }
};

} // namespace memory
