// Reading a fuzzer's bytes as a stream of small decisions, and failing loudly when an invariant does
// not hold: every target turns its input into commands through this, so a finding replays exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

class Input {
public:
    Input(const uint8_t *data, size_t size) : data(data), size(size) {}

    bool empty() const { return position == size; }
    size_t left() const { return size - position; }
    // The next byte, or 0 once the input is used up.
    uint8_t byte() { return position < size ? data[position++] : 0; }
    int below(int n) { return byte() % n; }
    const uint8_t *rest() const { return data + position; }
    void skip(size_t count) { position += count < left() ? count : left(); }

private:
    const uint8_t *data;
    size_t size;
    size_t position = 0;
};

} // namespace fuzz

// Aborts with the failed condition, so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
