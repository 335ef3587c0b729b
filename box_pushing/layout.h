// Where the game's widgets go. The window and its dialogs give places in twips at 12 to the pixel
// (120 dots per inch), the scale at which a tile picture of 30 by 26 pixels fills a board cell.
#pragma once

#include "common/twips.h"

#include <QRect>
#include <QSize>

namespace kellisto {

inline constexpr int TwipsPerPixel = 12;

constexpr int pixels(int twips)
{
    return common::twipsToPixels(twips, TwipsPerPixel);
}

constexpr QRect place(int left, int top, int width, int height)
{
    return common::twipsRect(left, top, width, height, TwipsPerPixel);
}

constexpr QSize placeSize(int width, int height)
{
    return common::twipsSize(width, height, TwipsPerPixel);
}

} // namespace kellisto
