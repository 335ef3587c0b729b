// Build tool: writes the game's desktop icons, drawn by the code that draws its window icon.
#include "bomb/icon.h"

#include "common/tools/icontool.h"

int main(int argc, char *argv[])
{
    return common::tools::writeIconTree(argc, argv, bomb::dynamitePixmap);
}
