#pragma once

#include <string>

#include "routes/track_layout.hpp"
#include "world/airport.hpp"

namespace velarion {

/// Within this distance of an airport, the end of a dragged line jumps to it.
inline constexpr float snapRadius = 2;
/// Two points whose squared distance is below this are the same place.
inline constexpr float samePlace = 9.99999944e-11f;

/// Turns the pointer into the tracks of one colour: drag from airport to airport to lay one, tap it to
/// delete it. Only the selected colour's drawer is active. Its object carries an audio source.
class RouteDrawer : public Component {
public:
    RouteDrawer(RouteColour route, LayoutVariant variant) : colour(route), variant_(variant) {}

    const RouteColour colour;
    /// The sounds of a new and of a deleted track.
    std::string bloop;
    std::string destruction;

    /// Reads the sound switch from the save.
    void Load();

    // Four ways to lay the track in hand. Play uses `drawRec2`; the others are simpler forms of it.

    void drawRec2();
    /// Does not mind airports in the way.
    void drawRec3();
    /// Nor does it look twice.
    void drawRec4();
    /// Three points, blind to the map.
    void drawRec();

private:
    void update() override;

    void press();
    void startDrag(Letisko& airport);
    void drag();
    void release();
    void deleteTrasu(Track& trasa_na_zmazanie);
    Letisko& getAttatchedAirport(const Track& track) const;
    void play(const std::string& sound);

    LayoutVariant variant_;
    /// True means silent.
    bool volume = false;

    /// The track in hand; none between drags, or once its airport has left the map.
    Ref<Track> child_go;
    /// The airport that its end has snapped to, if any.
    Ref<Letisko> nearest_object;
    /// Its start and end ("roh": corner).
    Vec2 _1roh{};
    Vec2 _2roh{};
};

/// A colour's own drawer class; see routes/colours.
template <RouteColour route, bool sidestepsDownRight = false>
struct RouteDrawerFor : RouteDrawer {
    RouteDrawerFor() : RouteDrawer(route, {.sidestepsDownRight = sidestepsDownRight}) {}
};

}  // namespace velarion
