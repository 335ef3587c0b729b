// The memory game itself: twenty cards in a board of 5 columns and 4 rows hiding ten pairs of faces,
// the deal with its shuffle, two cards turned per try, matched pairs kept face up, a mismatched pair
// shown for just over half a second and turned back, and the tries counter that is the score. No
// widgets, timers or dialogs here: what the player sees goes out through BoardView, which the window
// implements and tests record.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace common {
class RandomSource;
}

namespace memory {

inline constexpr int CardCount = 20;
inline constexpr int ColumnCount = 5;
inline constexpr int FaceCount = 10;
inline constexpr int Transpositions = 21;
inline constexpr qint16 NoPick = 100;
inline constexpr double MismatchPauseSeconds = 0.5;

// The whole state of a game. Scalars are 16-bit: the tries counter stops at the largest such number.
struct State {
    std::array<qint16, CardCount> cardValues{}; // 0 to 19; value v shows face v mod 10
    std::array<qint16, CardCount> cardOpen{};   // 1 face up, 0 face down
    qint16 firstPick = NoPick;
    qint16 secondPick = NoPick;
    qint16 tryCount = 0;
    qint16 playing = 0; // 1 while cell clicks are taken
};

enum class ClickResult {
    Ignored,     // not dealt yet, in the pause, a face-up card or no such cell: nothing changed
    FirstCard,   // the first card of a try is turned
    Matched,     // the second card matched; the game goes on
    Won,         // the tenth match: every card is face up
    Mismatched,  // the pair was shown, turned back and counted
    Abandoned,   // a new deal came during the pause: the try is dropped and does not count
    Interrupted, // the window closed or the program ended during the pause: nothing was touched after it
};

class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void showFace(int position, bool visible) = 0;   // the face of the card at `position`
    virtual void setFacePicture(int position, int face) = 0; // the picture that card shows when up
    virtual void showTries(const QString &text) = 0;         // the tries counter
    virtual void showCaption(const QString &caption) = 0;
    virtual void openGameOver() = 0;
    // Keeps the window live for more than `seconds`. False when the game must not go on (its window is
    // closed or gone, or the program is ending): the caller then returns without touching anything.
    virtual bool pause(double seconds) = 0;
};

class MemoryGame {
public:
    MemoryGame(BoardView &view, common::RandomSource &random) : view(view), random(random) {}

    // Sets the game waiting for its first deal: clicks are ignored until then.
    void start();
    void deal();
    // A click on the cell at board position `position` (0 to 19, row by row from the top left).
    ClickResult clickCell(int position);

    const State &state() const { return gameState; }
    static int faceOf(qint16 value) { return value % FaceCount; }

private:
    void countTry();

    BoardView &view;
    common::RandomSource &random;
    State gameState;
    quint64 dealNumber = 0; // tells a try paused before a new deal from the tries of that deal
};

} // namespace memory
