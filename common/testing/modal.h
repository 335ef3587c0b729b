// For tests of real modal dialogs: act on the next one once it is up, from the event loop, which the
// test then runs until it sees the act done (QTRY_VERIFY). A dialog that never appears ends the test
// program with a message instead of leaving it waiting.
#pragma once

#include <QWidget>

#include <functional>

namespace common::testing {

void whenModalShows(std::function<void(QWidget *)> act);

} // namespace common::testing
