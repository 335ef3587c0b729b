// Closing everything without quitting the test program.
#include "common/testing/testending.h"

namespace common::testing {

void TestEnding::endProgram()
{
    ++endCount;
    closeAllWindows();
}

} // namespace common::testing
