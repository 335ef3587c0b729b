// Closing everything without quitting the test program.
#include "testending.h"

namespace common::testing {

void TestEnding::endProgram()
{
    ++endCount;
    closeAllWindows();
}

} // namespace common::testing
