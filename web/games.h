// The games the web module holds, each by its program's name; the build makes the list from the
// games the game folders define.
#pragma once

#include <vector>

namespace web {

struct GameEntry {
    const char *program;
    int (*run)(int argc, char *argv[]);
};

const std::vector<GameEntry> &games();

} // namespace web
