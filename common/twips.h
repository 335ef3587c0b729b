// Layouts are given in twips (1440 to the inch); this turns them into the pixels Qt places widgets in.
#pragma once

#include <QRect>

namespace common {

// 15 twips make one pixel at 96 dots per inch. A game whose layout was drawn at another scale passes
// its own number.
inline constexpr int TwipsPerPixel = 15;

// Nearest whole pixel; halves go away from zero.
constexpr int twipsToPixels(int twips, int twipsPerPixel = TwipsPerPixel)
{
    const int half = twipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / twipsPerPixel : -((-twips + half) / twipsPerPixel);
}

constexpr QRect twipsRect(int left, int top, int width, int height, int twipsPerPixel = TwipsPerPixel)
{
    return QRect(twipsToPixels(left, twipsPerPixel), twipsToPixels(top, twipsPerPixel),
                 twipsToPixels(width, twipsPerPixel), twipsToPixels(height, twipsPerPixel));
}

constexpr QSize twipsSize(int width, int height, int twipsPerPixel = TwipsPerPixel)
{
    return QSize(twipsToPixels(width, twipsPerPixel), twipsToPixels(height, twipsPerPixel));
}

} // namespace common
