#pragma once

#include <optional>
#include <vector>

#include "engine/object.hpp"
#include "world/calendar.hpp"
#include "world/shape.hpp"

namespace velarion {

inline constexpr float airportDepth = -1;

/// Brings new airports onto free land as the days pass. All of them exist from the start, inactive, in
/// one pool per shape.
class spawnLetisko : public Component {
public:
    struct Pool {
        std::vector<Ref<Object>> letiska;
        /// The next one to place.
        std::size_t pocitadlo = 0;
    };

    /// The first circle, square and triangle are the starting airports, so those pools begin at 1.
    static constexpr std::array startingShapes{Shape::kruh, Shape::stvorec, Shape::trojuholnik};

    PerShape<Pool> pools;
    /// Days since the run began.
    int dayCounter = 0;
    /// Days between two airports; a third of that at first. 0 for never.
    int pocetDniPreSpawnutie = 10;
    /// The least distance between airports.
    float vzdialenostMedziLetiskami = 2.5f;

    void dayPlusPlus() { ++dayCounter; }
    /// One attempt: draws a shape and looks for a place. Once a search has failed, no more are made.
    void spawnAirport();

private:
    void start() override;
    void update() override;

    void widenShapeDraw();
    std::optional<Vec2> najdiMiestoKdeMozesSpawnut() const;
    float najblizsieLetisko(Vec2 point) const;

    Ref<Object> spawningArea;
    DayRhythm rhythm_;
    /// The size of the shape draw; each shape has two numbers in it.
    int pocetTypuLetiskZktorychSpawnujem = 3;
    bool mapIsFull_ = false;
};

/// A random point of the object's rectangle.
Vec2 randomPointIn(const Object& area);

}  // namespace velarion
