// Ending the boxes and waits a test left pending.
#include "common/testing/settle.h"

#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"

#include <QTest>

namespace common::testing {

int settle(ScriptedDialogs &dialogs, FakeTimer *timer, int limit)
{
    int ended = 0;
    while (dialogs.answerOpenBox() || (timer && timer->fire())) {
        if (++ended >= limit) {
            QTest::qFail("boxes and waits kept coming", __FILE__, __LINE__);
            break;
        }
    }
    return ended;
}

} // namespace common::testing
