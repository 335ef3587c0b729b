// The system beep, through an interface so that tests can count the beeps of a lost game.
#pragma once

namespace bomb {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class SystemBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace bomb
