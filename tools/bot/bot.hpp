#pragma once

#include <vector>

#include "bot/hand.hpp"
#include "bot/planner.hpp"
#include "world/airport.hpp"

namespace velarion {

/// A sensible player for one run on a map. It looks at the scene, but acts by the pointer alone.
class Bot {
public:
    /// An idle bot draws nothing and only gets the offers out of the way.
    enum class Effort { idle, sensible };

    explicit Bot(Engine& game, Effort effort = Effort::sensible)
        : game_(game), hand_(game), effort_(effort) {}

    /// Plays until a game over has frozen play; false if that has not happened after `frames`.
    bool playUntilGameOver(int frames);

private:
    using Stops = std::vector<Ref<Letisko>>;

    /// Each of these does at most one thing, and says whether it did.
    bool takeOffer();
    bool drawMissingTrack(RouteColour colour, const Stops& stops);
    bool deleteUnwantedTrack(RouteColour colour, Stops& stops);
    bool deleteTrack(RouteColour colour, const Track& track);

    void replan();
    void act();
    bool select(RouteColour colour);

    Engine& game_;
    Hand hand_;
    Effort effort_;
    /// One for each unlocked colour, in the order of `allRouteColours`.
    std::vector<Stops> routes_;
    /// The numbers of airports and colours that the plan was made for.
    std::pair<std::size_t, std::size_t> plannedFor_;
};

}  // namespace velarion
