#pragma once

#include <vector>

#include "engine/image.hpp"
#include "world/route_colour.hpp"
#include "world/track.hpp"

namespace velarion {

/// An airport's share of the route network. The tracks that start here are children 0 to 13 of its
/// object, two to a colour; the tracks that end here are in its lists ("linka").
class Letisko : public Component {
public:
    using Tracks = std::vector<Ref<Track>>;

    Tracks cervena_linka, zlta_linka, tyrkysova_linka, zelena_linka, fialova_linka, modra_linka,
        orandzova_linka;
    /// Each is shown while this airport is an end of that colour's route.
    Ref<Image> endZnakCerveny, endZnakZlty, endZnakTyrkysovy, endZnakZeleny, endZnakFialovy, endZnakModry,
        endZnakOrandzovy;

    Tracks& linka(RouteColour colour);
    Ref<Image>& endZnak(RouteColour colour);

    Vec2 xy() const { return object().xy(); }
    Track& ownTrack(std::size_t child) const { return object().child(child).get<Track>(); }

    /// Tracks of the colour that start or end here, counting one in hand. Never more than two.
    int ends(RouteColour colour);

    /// The attached tracks of the colour here: the odd child, the even child, then the list.
    std::vector<Track*> zisti2trateLetiska(RouteColour colour);
    /// The attached tracks that a good's search for a path can take from here.
    std::vector<Track*> zistiVsetkyTrateLetiska();

    /// Drops tracks that were destroyed with their airport from the lists.
    void pozriciSaNezmenilaTrat();

private:
    void update() override;

    void addOwn(std::size_t child, std::vector<Track*>& tracks) const;
    void addListed(RouteColour colour, std::vector<Track*>& tracks);
};

/// The active airport nearest on the map, the later one on a tie; null when there is none.
Letisko* nearestAirport(const Scene& scene, Vec2 point);
/// The same counting depth as well, and the earlier one on a tie.
Letisko* nearestAirportInSpace(const Scene& scene, Vec3 point);

}  // namespace velarion
