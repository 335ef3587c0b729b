// The platform request that selects Qt's FreeType font engine on Windows.
#include "bomb/fontengine.h"

#include <QByteArray>
#include <QtGlobal>

namespace bomb {

void preferFreeTypeFonts()
{
#ifdef Q_OS_WIN
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "windows")
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

} // namespace bomb
