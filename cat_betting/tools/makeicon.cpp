// Build tool: writes the game's desktop icons, drawn by the code that draws its window icon.
#include "cat_betting/artwork.h"

#include "common/tools/icontool.h"

int main(int argc, char *argv[])
{
    return common::tools::writeIconTree(argc, argv, mirabow::catFacePixmap);
}
