// The games the web module holds, each by its program's name; the build makes the list from the
// games the game folders define.
#pragma once

#include <vector>

namespace web {

struct GameEntry {
    const char *program;
    const char *id; // the desktop id, which names the game's files
    int (*run)(int argc, char *argv[]);
};

const std::vector<GameEntry> &games();

} // namespace web
