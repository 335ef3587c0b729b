// The memory game itself: twenty cards in a board of 5 columns and 4 rows hiding ten pairs of faces,
// the deal with its shuffle, two cards turned per try, matched pairs kept face up, a mismatched pair
// shown for just over half a second and turned back, and the tries counter that is the score. Nothing
// here knows how a card, a number or a caption looks: what happens goes out through GameView in the
// game's own terms, and the window can draw the whole board again from state() at any time. The
// mismatch pause is a wait on the timer: the click that turns the pair returns at once, and the pair
// is turned back when the wait is over.
#pragma once

#include <array>

namespace common {
class RandomSource;
class Timer;
} // namespace common

namespace memory {

inline constexpr int CardCount = 20;
inline constexpr int ColumnCount = 5;
inline constexpr int FaceCount = 10;
inline constexpr int Transpositions = 21;
inline constexpr int NoPick = 100;
inline constexpr double MismatchPauseSeconds = 0.5;
// The counter is 16 bits wide: it stops here rather than wrap to a negative score.
inline constexpr int MostTries = 32767;

// The whole state of a game.
struct State {
    std::array<int, CardCount> cardValues{}; // 0 to 19; value v shows face v mod 10
    std::array<bool, CardCount> cardOpen{};  // face up: turned in the current try, or matched
    int firstPick = NoPick;
    int secondPick = NoPick;
    int tryCount = 0;
    bool dealt = false;   // no deal yet: the cards have no faces
    bool playing = false; // cell clicks are taken: not before the first deal, in the pause or once ended
};

enum class ClickResult {
    Ignored,    // not dealt yet, in the pause, ended, a face-up card or no such cell: nothing changed
    FirstCard,  // the first card of a try is turned
    Matched,    // the second card matched; the game goes on
    Won,        // the tenth match: every card is face up
    Mismatched, // the pair is on show: the pause has begun, and its end turns the pair back and counts it
};

class GameView {
public:
    virtual ~GameView() = default;
    // A new deal lies face down and the tries are back to 0.
    virtual void dealt() = 0;
    virtual void cardTurned(int position, bool faceUp) = 0;
    virtual void triesCounted(int tries) = 0;
    // Every card is face up after `tries` tries.
    virtual void gameWon(int tries) = 0;
};

class MemoryGame {
public:
    // The game waits for its first deal: clicks are ignored until then. The mismatch pause runs on
    // `timer`.
    MemoryGame(GameView &view, common::RandomSource &random, common::Timer &timer)
        : view(view), random(random), timer(timer)
    {
    }
    ~MemoryGame(); // a pause still under way never ends
    MemoryGame(const MemoryGame &) = delete;
    MemoryGame &operator=(const MemoryGame &) = delete;

    // A new deal, also in the pause: the pair on show is dropped with the rest of the old game, and
    // its try does not count.
    void deal();
    // A click on the cell at board position `position` (0 to 19, row by row from the top left).
    ClickResult clickCell(int position);
    // The window closes: a pause under way never ends, so the board stays as it stands, and every
    // later deal or click is ignored.
    void end();

    const State &state() const { return gameState; }
    static int faceOf(int value) { return value % FaceCount; }

private:
    void turnBackMismatch();
    void countTry();

    GameView &view;
    common::RandomSource &random;
    common::Timer &timer;
    State gameState;
    bool ended = false;
};

} // namespace memory
