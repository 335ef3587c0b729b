// For tests of real modal dialogs: act on the next one once it is up. A dialog that never appears
// ends the test program with a message instead of leaving it blocked.
#pragma once

#include <QWidget>

#include <functional>

namespace common::testing {

void whenModalShows(std::function<void(QWidget *)> act);

} // namespace common::testing
