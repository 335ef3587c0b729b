// The desktop's own alert sound.
#include "bomb/beeper.h"

#include <QApplication>

namespace bomb {

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace bomb
