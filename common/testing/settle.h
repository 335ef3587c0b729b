// For tests of a window: what is pending happens, as a quick player would let it.
#pragma once

namespace common::testing {

class FakeTimer;
class ScriptedDialogs;

// Answers each open box from its script (ScriptedDialogs::answerOpenBox) and ends each pending wait of
// `timer` (FakeTimer::fire), boxes first, until no box is open and no wait pending; returns how many
// boxes and waits it ended. A test that stops short of `limit` fails rather than spinning for ever.
int settle(ScriptedDialogs &dialogs, FakeTimer *timer = nullptr, int limit = 100000);

} // namespace common::testing
