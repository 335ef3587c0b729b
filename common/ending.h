// Ending the program at once, from anywhere: every window closes, every open dialog and nested wait is
// left, and code still on the stack can ask whether the program is ending before it touches anything.
#pragma once

namespace common {

class Ending {
public:
    virtual ~Ending() = default;
    virtual void endProgram() = 0;
    virtual bool isEnding() const = 0;

    // A main window's close ends the program, so that a box or wait still on the stack is left at
    // once; a close that comes from the ending itself changes nothing.
    void endProgramOnClose()
    {
        if (!isEnding())
            endProgram();
    }
};

// Closes every open dialog and top-level window, leaving their event loops. Used by the real ending
// and by the test double, which stops short of quitting the test program.
void closeAllWindows();

class AppEnding final : public Ending {
public:
    void endProgram() override;
    bool isEnding() const override { return ending; }

private:
    bool ending = false;
};

} // namespace common
