/*
 * Slides a storm's parts in, lets it rain and slides them out, and spawns new storms by the day
 * count. The duration runs from the first update, so the slide in uses up part of it.
 */
#include "world/storm.hpp"

#include "engine/engine.hpp"
#include "world/airport_placement.hpp"
#include "world/tags.hpp"

namespace velarion {

void pocasie::update() {
    if (duration > 0) {
        arrive();
        duration -= deltaTime();
    } else {
        leave();
    }
}

void pocasie::arrive() {
    const float centre = object().xy().x;
    // The cloud starts only when the sun is in place, because && skips the second slide until
    // then.
    if (slide(*slnko, centre) == centre && slide(*mrak, centre) == centre) setRaining(true);
}

void pocasie::leave() {
    setRaining(false);
    const float target = object().xy().x + 3.2f;
    // Short of the target, so the sun can set off while the cloud still drifts the last 0.2.
    const float gone = object().xy().x + 3.0f;
    if (slide(*mrak, target) >= gone && slide(*slnko, target) >= gone) object().destroy();
}

float pocasie::slide(Object& part, float targetX) const {
    part.setPosition(moveTowards(part.xy(), {targetX, part.xy().y}, speed * deltaTime()));
    return part.xy().x;
}

void pocasie::setRaining(bool raining) const {
    blesk->setActive(raining);
    dazd->setActive(raining);
}

void pocasieSpawn::start() {
    spawningArea = scene().tagged(tag::spawningArea);
}

void pocasieSpawn::update() {
    if (rhythm_.due(dayCounter, pocetDniPreSpawnutie)) {
        scene().instantiate(pocasie, Vec3(randomPointIn(*spawningArea), 0));
    }
}

}  // namespace velarion
