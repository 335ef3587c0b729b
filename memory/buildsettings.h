// The program's title and version, set by the build: the main window shows the title, the About
// dialog reads both from the application at run time.
#pragma once

#include <QString>

namespace memory {

QString programTitle();

// Sets the application name and version from the build's settings; call once the application exists.
void applyBuildSettings();

} // namespace memory
