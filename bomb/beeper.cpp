// The desktop's own alert sound.
#include "beeper.h"

#include <QApplication>

namespace bomb {

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace bomb
