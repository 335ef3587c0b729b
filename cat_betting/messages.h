// The game's words: what the player calls each cat, and the text, title, icon and buttons of every
// message box, made from the numbers and enums the race reports.
#pragma once

#include "cat_betting/catrace.h"

#include "common/dialogs.h"

#include <QString>

namespace mirabow {

// "一號貓" for cat 0 to "四號貓" for cat 3, in the installed language.
QString catName(int cat);

struct Message {
    QString text;
    QString title;
    common::MessageIcon icon;
    common::MessageButtons buttons;
};

Message betRefusal();   // a bet beyond the bankroll
Message noBetRefusal(); // a race with nothing bet
Message winnerAnnouncement(int cat);
Message goOnQuestion();
Message quitQuestion();
Message verdictMessage(Verdict verdict);

} // namespace mirabow
