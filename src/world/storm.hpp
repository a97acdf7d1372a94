// Storms ("pocasie": weather), which slow the planes that fly through them.
#pragma once

#include "engine/scene.hpp"
#include "world/calendar.hpp"

namespace velarion {

/// One storm. Sun and cloud slide in, it rains for a while, they slide out and the storm is gone.
class pocasie : public Component {
public:
    /// Sun, cloud, rain, lightning.
    Ref<Object> slnko, mrak, dazd, blesk;
    /// Of the slides, in world units a second.
    float speed = 2;
    /// Seconds until it starts to clear.
    float duration = 35;

private:
    void update() override;

    void arrive();
    void leave();
    /// Returns the part's new x.
    float slide(Object& part, float targetX) const;
    void setRaining(bool raining) const;
};

/// Forms a storm anywhere on the map every few days.
class pocasieSpawn : public Component {
public:
    Template pocasie;
    int dayCounter = 0;
    /// Days between two storms; 0 for never.
    int pocetDniPreSpawnutie = 5;

    void dayPlusPlus() { ++dayCounter; }

private:
    void start() override;
    void update() override;

    Ref<Object> spawningArea;
    DayRhythm rhythm_;
};

}  // namespace velarion
