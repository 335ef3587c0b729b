// Ending the program at once, from anywhere: every window and box closes, and no box closed by the
// ending answers, so nothing that was to follow an answer runs.
#pragma once

namespace common {

class Ending {
public:
    virtual ~Ending() = default;
    virtual void endProgram() = 0;
    virtual bool isEnding() const = 0;

    // A main window's close ends the program, so that its boxes close with it; a close that comes from
    // the ending itself changes nothing.
    void endProgramOnClose()
    {
        if (!isEnding())
            endProgram();
    }
};

// Closes every open box, dialog and top-level window, the boxes without an answer. Used by the real
// ending and by the test double, which stops short of quitting the test program.
void closeAllWindows();

class AppEnding final : public Ending {
public:
    void endProgram() override;
    bool isEnding() const override { return ending; }

private:
    bool ending = false;
};

} // namespace common
