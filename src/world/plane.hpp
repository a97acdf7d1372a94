#pragma once

#include <functional>
#include <vector>

#include "engine/tagged.hpp"
#include "world/good.hpp"
#include "world/tags.hpp"
#include "world/tunables.hpp"

namespace velarion {

/// The plane of one route. At each airport it unloads, waits, picks the next track, takes goods on and
/// flies the track's five points. Child 0 of its object is its trail.
class lietadlo : public Component {
public:
    /// What the information line shows.
    struct Figures {
        float capacity;
        float speed;
        float departureTime;
    };

    explicit lietadlo(RouteColour route) : colour(route) {}

    const RouteColour colour;
    /// The cargo ("deck"), in boarding order.
    Goods paluba;
    /// The shadow.
    Ref<Image> tien;

    // Taken from the run's tunables every frame.
    float speed = 0;
    /// The stop ("stand a while"), in frames.
    float postojchvilku = 300;
    int maxPocetCestujucich = 4;

    std::function<void(int customers)> onDelivered;
    std::function<void(const Figures&)> onReport;

    /// "Is flying".
    bool leti() const { return !pointsTrate.empty(); }

    /// Reads the selected pilot from the save.
    void Load();

private:
    void start() override;
    void update() override;

    void placeShadow();
    void stepTrail();
    void aktualizujStats();
    void info() const;

    // At an airport
    void let(Letisko& letiskoKdeSom);
    void vystupovat(const Letisko& airport);
    void vystupPrePrestup(const Letisko& airport);
    void depart(Letisko& airport);
    void zapisDoPointrate(const Track& track);
    void board(Goods& waiting, const std::function<bool(passengerScript&)>& wantsToBoard);

    // In the air
    void letNaNoveLetisko();
    void land();
    void climbAndDescend();

    /// The flight's points in flying order, and the one it is heading for.
    std::vector<Vec2> pointsTrate;
    std::size_t pointCounter = 0;
    /// The track last taken.
    Ref<Track> Temp;
    /// Frames waited at this stop.
    float postojchvilkuBuff = 0;
    /// A standing plane faces away from this point.
    Vec2 poslednypoint{};
    int profil = 0;

    Ref<Trail> chvost;
    /// Countdowns to the trail's next widening and narrowing.
    float aktualnycas = 0;
    float aktualnycas2 = 0;
    Ref<Object> slnko;
    Tagged<statsHolder> stats_{tag::buttonManager};
};

}  // namespace velarion
