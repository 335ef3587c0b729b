// An ending for rules tests: it records that the program was asked to end and says so afterwards, with
// no windows to close.
#pragma once

#include "common/ending.h"

namespace common::testing {

class RecordingEnding final : public Ending {
public:
    void endProgram() override { ++endCount; }
    bool isEnding() const override { return endCount > 0; }
    int endCount = 0;
};

} // namespace common::testing
