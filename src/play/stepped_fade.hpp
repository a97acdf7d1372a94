#pragma once

#include <array>

#include "engine/graphic.hpp"

namespace velarion {

/// Fades its object's label or image in, and back out. It counts frames, so it works in a frozen game.
class fadeovertime : public Component {
public:
    /// The wait between two steps, in tens of frames, and what is left of it.
    float cas = 0;
    float aktualny_cas = 0;
    /// The alpha at which fading in stops.
    float hodnota_a = 1;
    bool text = false;
    bool image = false;
    /// Fade out, and then switch the object off.
    bool FadeBack = false;

    /// Switches the object on, transparent, to fade in.
    void appear();
    void disappear();

    /// One frame of fading out.
    void fadeBack();

private:
    void start() override { rewind(); }
    void update() override;

    void rewind();
    /// The label, then the image; null for one that is not faded.
    std::array<Graphic*, 2> graphics() const;
};

}  // namespace velarion
