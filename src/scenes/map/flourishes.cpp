/*
 * Animates new airports and storms from frame to frame. `Arrival` counts frames and ends by
 * itself, while `StormLook` derives each look afresh from where the storm's parts stand and from
 * its own age, so it follows the storm without steering it.
 */
#include "scenes/map/flourishes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "world/storm.hpp"
#include "world/tags.hpp"

namespace velarion {
namespace {

/// Whether the storm's pictures lie over an airport's symbol or its first goods.
bool hidesAnAirport(const Object& storm) {
    const Bounds pictures = Bounds::around(storm.xy(), Vec2(2.4f));
    return std::ranges::any_of(storm.scene().allTagged(tag::airport), [&](const Object* airport) {
        return pictures.overlaps({airport->xy() + Vec2(-0.3f, -0.8f), airport->xy() + Vec2(2, 0.3f)});
    });
}

}  // namespace

Routine Arrival::play() {
    constexpr int frames = 48;
    constexpr float popFrames = 14;
    for (int frame = 1; frame <= frames; ++frame) {
        // Runs from nearly 1 down to 0. The cube makes the ripple spread fast and then settle:
        // about 0.8 wide at first, 3.2 at frame 24 and 3.6 at the end.
        const float left = 1 - static_cast<float>(frame) / frames;
        ripple_.object().size = Vec2(3.6f - 3 * left * left * left);
        ripple_.colour.a = 0.3f * left;

        const float toGrow = std::max(0.0f, 1 - static_cast<float>(frame) / popFrames);
        // Overshoots before it rests: about 0.56 at frame 1, 1.16 at frame 7, and exactly 1 from
        // frame 14 on.
        object().localScale = Vec2(1 + toGrow * toGrow * (2 - 2.7f * toGrow));
        co_await nextFrame();
    }
    ripple_.object().setActive(false);
}

void StormLook::update() {
    const float solid = hidesAnAirport(object()) ? 0.4f : 1;
    const auto presence = [](const Object& part) {
        // Full within 1 of the centre, half at 2 and gone from 3 on, to either side.
        return std::clamp((3 - std::abs(part.localPosition.x)) / 2, 0.0f, 1.0f);
    };
    const auto& storm = object().get<pocasie>();
    disc->colour.a = presence(*storm.slnko);
    sun->colour.a = solid * presence(*storm.slnko);
    cloud->colour.a = solid * presence(*storm.mrak);

    age_ += deltaTime();
    const float fall = std::fmod(age_ * 1.3f, 1.0f);
    rain->object().localPosition = {0.05f - 0.1f * fall, -0.8f - 0.3f * fall, 0};
    rain->colour.a = solid * std::min(1.0f, 0.35f + 3 * pingPong(fall, 0.5f));
    // Full for the first 0.4 seconds, faded out by 0.8, then dark until the cycle of 2.8 seconds
    // starts again.
    lightning->colour.a = solid * std::clamp(2 - 2.5f * std::fmod(age_, 2.8f), 0.0f, 1.0f);
}

}  // namespace velarion
