// The registry-value decoding of the About dialog's launcher against a registry that answers anything:
// each call's result code, the value's type, its bytes and the length it reports (also one that does
// not fit the buffer, or that it claims to have written when it had no room) come from the input. The
// decoded text must be what the bytes say, a failure must leave the text empty, every key opened must
// be closed once, and the launcher may start only the path the two values give (a number value gives
// its decimal text).
#include "fuzz/fuzzinput.h"

#include "memory/sysinfo.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace memory;

namespace {

struct Answer {
    long result = registry::Success;
    std::uint32_t type = registry::TextType;
    std::string data;
    std::uint32_t reportedSize = 0;
};

std::uint32_t typeFrom(fuzz::Input &input)
{
    switch (input.below(8)) {
    case 0:
        return input.byte() | input.byte() << 8 | input.byte() << 16 | std::uint32_t(input.byte()) << 24;
    case 1:
    case 2:
        return std::uint32_t(input.below(12)); // the other types Windows has
    case 3:
    case 4:
        return registry::NumberType;
    default:
        return registry::TextType;
    }
}

long resultFrom(fuzz::Input &input)
{
    static constexpr long Results[] = {registry::FileNotFound, registry::AccessDenied,
                                       registry::InvalidHandle, registry::MoreData};
    return input.below(8) == 0 ? Results[input.below(4)] : registry::Success;
}

// Any answer the registry may give to one query, from the input.
Answer answerFrom(fuzz::Input &input)
{
    Answer answer;
    answer.result = resultFrom(input);
    answer.type = typeFrom(input);
    size_t length = input.byte();
    if (input.below(8) == 0)
        length = length * 8 + input.byte(); // up to 2295 bytes, beyond the buffer
    length = std::min(length, input.left());
    answer.data.assign(reinterpret_cast<const char *>(input.rest()), length);
    input.skip(length);
    answer.reportedSize = std::uint32_t(length);
    if (input.below(8) == 0) // a registry that misreports the length
        answer.reportedSize = input.byte() | input.byte() << 8 | input.byte() << 16;
    return answer;
}

class AnyRegistry final : public SystemAccess {
public:
    explicit AnyRegistry(fuzz::Input &input) : input(input) {}

    std::set<KeyHandle> open;
    std::vector<std::string> starts;
    std::vector<Answer> answers; // every successful query, in order
    std::set<std::string> files;

    long openKey(std::uint32_t, const std::string &, std::uint32_t access, KeyHandle &key) override
    {
        FUZZ_CHECK((access & registry::WriteAccess) == 0);
        const long result = resultFrom(input);
        if (result != registry::Success)
            return result;
        key = nextHandle++;
        open.insert(key);
        return registry::Success;
    }
    long queryValue(KeyHandle key, const std::string &, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override
    {
        FUZZ_CHECK(open.count(key) == 1);
        const Answer answer = answerFrom(input);
        last = answer;
        type = answer.type;
        const std::uint32_t room = size;
        size = answer.reportedSize;
        if (answer.result != registry::Success)
            return answer.result;
        // An honest registry writes only what fits; the length it reports may still be anything.
        std::memcpy(data, answer.data.data(), std::min<size_t>(answer.data.size(), room));
        if (answer.data.size() > room)
            return registry::MoreData;
        return registry::Success;
    }
    long closeKey(KeyHandle key) override
    {
        FUZZ_CHECK(open.erase(key) == 1);
        return registry::Success;
    }
    std::string fromAnsi(const std::string &bytes) const override
    {
        return "<" + bytes + ">"; // any change of the bytes on the way shows
    }
    bool isFile(const std::string &path) const override { return files.count(path) > 0; }
    bool start(const std::string &path) override
    {
        starts.push_back(path);
        return true;
    }

    Answer last;

private:
    fuzz::Input &input;
    KeyHandle nextHandle = 1;
};

// What a value with these bytes must read as, or false when it cannot be read.
bool expectedText(const Answer &answer, const std::string &before, std::string &text)
{
    if (answer.result != registry::Success || answer.data.size() > sysinfo::ValueBufferSize ||
        answer.reportedSize > sysinfo::ValueBufferSize)
        return false;
    // The bytes the caller reads are the reported length of its buffer, zero past what was written.
    std::string bytes = answer.data.substr(0, answer.reportedSize);
    bytes.resize(answer.reportedSize, '\0');
    if (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    if (answer.type == registry::TextType) {
        text = "<" + bytes + ">";
    } else if (answer.type == registry::NumberType) {
        if (bytes.size() > 4)
            return false;
        std::uint32_t value = 0;
        for (size_t i = bytes.size(); i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        text = std::to_string(static_cast<std::int32_t>(value));
    } else {
        text = before;
    }
    return true;
}

// A number value read as text, as a value of the number type gives it.
bool isNumberText(const std::string &path)
{
    const size_t digits = path.front() == '-' ? 1 : 0;
    return path.size() > digits && std::all_of(path.begin() + std::ptrdiff_t(digits), path.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    AnyRegistry registry(input);
    const std::string before = input.below(2) ? "earlier text" : "";

    std::string text = before;
    registry.last = {registry::FileNotFound, 0, {}, 0};
    const bool read = sysinfo::readKeyValue(registry, registry::LocalMachine, "Key", "Value", text);
    std::string expected;
    const bool readable = expectedText(registry.last, before, expected);
    FUZZ_CHECK(read == readable);
    FUZZ_CHECK(read ? text == expected : text.empty());
    FUZZ_CHECK(registry.open.empty());

    // The whole lookup: only a path the values give is ever started.
    if (input.below(2))
        registry.files.insert(
            "<" +
            std::string(reinterpret_cast<const char *>(input.rest()), std::min<size_t>(input.left(), 8)) +
            ">\\MSINFO32.EXE");
    sysinfo::startSystemInfo(registry);
    FUZZ_CHECK(registry.open.empty());
    FUZZ_CHECK(registry.starts.size() <= 1);
    for (const std::string &path : registry.starts)
        FUZZ_CHECK(path.empty() || isNumberText(path) ||
                   (path.front() == '<' && (path.back() == '>' || registry.files.count(path) == 1)));
    return 0;
}
