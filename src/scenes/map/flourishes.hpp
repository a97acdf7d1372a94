// Movement that is there only for the eye.
#pragma once

#include "engine/image.hpp"

namespace velarion {

/// Pops an airport's symbol up inside a spreading ripple, so that a new one is noticed.
class Arrival : public Component {
public:
    explicit Arrival(Image& ripple) : ripple_(ripple) {}

private:
    void start() override { startRoutine(play()); }
    Routine play();

    Image& ripple_;
};

/// Fades a storm's sun and cloud as they slide in and out, moves its rain and flashes its lightning.
/// Over an airport it is all see-through.
class StormLook : public Component {
public:
    Ref<Image> disc, sun, cloud, rain, lightning;

private:
    void start() override { update(); }
    void update() override;

    float age_ = 0;
};

}  // namespace velarion
