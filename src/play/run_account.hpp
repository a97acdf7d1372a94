#pragma once

#include "engine/component.hpp"

namespace velarion {

/// Books a run into the save through the working copy on its object, each second and each coin once.
class RunAccount : public Component {
public:
    /// Saves the time played that has not been saved yet.
    void bookTime() { book(0); }
    /// The same, and turns the happy customers into money. Only the first call that succeeds counts.
    void payOut();

private:
    void book(int money);

    float secondsBooked_ = 0;
    bool paid_ = false;
};

}  // namespace velarion
