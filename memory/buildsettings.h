// The program's title and version, set by the build and read at run time by the About dialog.
#pragma once

namespace memory {

// Sets the application name and version from the build's settings; call once the application exists.
void applyBuildSettings();

} // namespace memory
