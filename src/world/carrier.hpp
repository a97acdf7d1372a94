#pragma once

#include <vector>

#include "engine/scene.hpp"

namespace velarion {

/// The aircraft carrier. It sails in, sets up an airport, and takes it away again with its tracks.
class lietadlovaLod : public Component {
public:
    /// The fraction of a turn made each second.
    float RotationSpeed = 0;
    float speed = 0;
    /// Where it anchors, and where it came from.
    Vec2 ciel{};
    Vec2 odkialSiPrisiel{};
    /// "Leave".
    bool odid = false;
    /// The airports it may bring.
    std::vector<Template> letiska;

private:
    void update() override;

    void sailTowards(Vec2 target);
    void bringAirport();
    void takeAirportAway();
    void dajVedietLetiskam();

    int pocetLetiskNaLodi = 0;
    Ref<Object> SpawnuteLetisko;
};

/// Sends the carrier on its object in and out by turns, in scaled seconds. Both stretches include the voyage.
class CarrierTimeline : public Component {
public:
    float secondsAway = 0;
    float secondsCalledIn = 0;

private:
    void update() override;

    float elapsed_ = 0;
};

}  // namespace velarion
