// A real map scene, with ways to stage a situation on it.
#pragma once

#include "play/delivered_count.hpp"
#include "play/offers.hpp"
#include "support/game_test.hpp"
#include "world/airport_goods.hpp"
#include "world/airport_placement.hpp"
#include "world/plane.hpp"

namespace velarion {

inline constexpr int framesPerDay = 540;

class MapTest : public GameTest {
protected:
    using enum Shape;
    using enum RouteColour;

    struct Site {
        Shape shape;
        Vec2 at;
    };

    /// Opens the map and lets the opening shot settle.
    void openMap(const std::string& sceneName = "Europe");
    /// Opens a map with just these airports, and no goods, storms or offers but those that the test brings.
    void stage(const std::vector<Site>& sites, const std::string& sceneName = "Europe");

    /// By its place in the scene's search order.
    Letisko& airport(std::size_t index) const;
    letiskoPassengerSpawn& goodsAt(std::size_t index) const;
    std::size_t airportCount() const { return scene().allTagged(tag::airport).size(); }
    void addGoods(std::size_t index, const std::vector<Shape>& shapes) const;
    static std::vector<Shape> shapesOf(const Goods& goods);

    /// Selects the colour, unlocked or not, and drags from each airport to the next.
    void drawRoute(RouteColour colour, const std::vector<std::size_t>& stops);
    /// Null while the colour has no plane.
    lietadlo* plane(RouteColour colour) const;

    /// Overfills an airport and waits for the game over to begin.
    void overcrowd(std::size_t index);

    template <class T>
    T& manager() const {
        T* found = scene().tagged(tag::buttonManager).find<T>();
        return found ? *found : scene().tagged(tag::realManager).get<T>();
    }
    statsHolder& stats() const { return manager<statsHolder>(); }
    int& delivered() const { return manager<pocetPrepravenych>().pocet_Prepravenych; }
    float timeScale() const { return game.clock.timeScale; }
    Vec2 pixel(Vec2 world) const { return scene().camera.worldToPixels(world); }
};

}  // namespace velarion
