// Which of Qt's font engines draws the game's text on Windows. The field's counts and flag are drawn
// unsmoothed at 10 points in the window's font. Where a free Ming face stands in for that font, as
// under Wine, Qt's GDI engine (at scale 1) draws the face's unhinted outlines and loses every stroke
// thinner than a pixel ("0" comes out as ".J"), and its DirectWrite engine (above scale 1) smooths
// them all the same. Qt's FreeType engine draws them as on Linux: from the face's bitmap strikes at the
// sizes it has them, and elsewhere from outlines without losing thin strokes.
#pragma once

namespace bomb {

// Call before the application object exists. On Windows, asks for Qt's Windows platform with its
// FreeType engine, unless another platform (the tests' offscreen one) is asked for; elsewhere nothing.
void preferFreeTypeFonts();

} // namespace bomb
