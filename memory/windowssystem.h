// The launcher's system calls on Windows: the ANSI registry calls of advapi32, a file test and
// starting a program without a shell. Built only for Windows (and for its test under Wine).
#pragma once

#include "memory/systemaccess.h"

namespace memory {

class WindowsSystem final : public SystemAccess {
public:
    long openKey(std::uint32_t root, const std::string &keyName, std::uint32_t access,
                 KeyHandle &key) override;
    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override;
    long closeKey(KeyHandle key) override;
    std::string fromAnsi(const std::string &bytes) const override;
    bool isFile(const std::string &path) const override;
    bool start(const std::string &path) override;
};

} // namespace memory
