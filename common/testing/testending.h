// The ending for tests: it closes every window and dialog as the real one does and reports that the
// program is ending, but leaves the test program's own event loops alone.
#pragma once

#include "common/ending.h"

namespace common::testing {

class TestEnding final : public Ending {
public:
    void endProgram() override;
    bool isEnding() const override { return endCount > 0; }
    int endCount = 0;
};

} // namespace common::testing
