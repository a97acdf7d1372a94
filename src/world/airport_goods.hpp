#pragma once

#include <functional>

#include "engine/tagged.hpp"
#include "world/good.hpp"
#include "world/play_holds.hpp"
#include "world/tags.hpp"
#include "world/tunables.hpp"

namespace velarion {

/// An airport's shape and its waiting goods: makes them, faster as the airport ages, lays them out, and
/// counts down to the end of the run while there are too many.
class letiskoPassengerSpawn : public Component {
public:
    explicit letiskoPassengerSpawn(Shape own) : shape(own) {}

    const Shape shape;
    /// Parent of the waiting goods; the first lies on it.
    Ref<Object> PassengerHolder;
    PerShape<Template> goodTemplates;
    /// In order of arrival.
    Goods passengers;
    float MAXpassengerCount = 0;

    /// Bounds of the seconds between two goods.
    float minSpawnRatio = 0;
    float maxSpawnRatio = 0;
    /// Shape numbers drawn for new goods, the upper one excluded.
    int minRandom = 1;
    int maxRandom = 8;
    /// The length of the overcrowding countdown, in seconds.
    float gameOverOdpocetTrvanie = 0;
    /// The airport's age in days.
    int pocetDni = 0;

    /// A good has arrived where it wanted to go.
    std::function<void(int customers)> onDelivered;
    /// Called in every frame in which the airport is overfull with its countdown run out.
    std::function<void(Object& airport)> onOverflow;

    void dayPlusPlus();
    /// "Ask for the difficulty": sets the pace and the shapes of new goods for an airport of that age.
    void vyziadajSiObtieznost(int days);
    /// Adds a waiting good of the named shape at once, whatever the room.
    void InstaspawnPassengers(std::string_view mojtvar);

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    bool isOnMap(Shape wanted);
    void removeGoods();
    void countDown();
    void recover();
    void freezeAfterDelay();
    void runGoodsTimer();
    void drawInterval();
    void addGood(Shape destination);
    void layOutGoods();
    void minMaxRandomLetiskoSpawn();
    Image& ring() const;

    /// Seconds towards the next good, and how many it takes.
    float counter = 0;
    float randomCislo = 0;
    /// Seconds left on the countdown.
    float gameoverOdpocet = 0;
    /// Overfull with the countdown run out, as of its last step.
    bool overflowing_ = false;
    /// Seconds counted towards the freeze, and whether it has come.
    float stopHryPoCase = 0;
    bool uzBolozapnute = false;

    /// For each shape, an airport last seen to have it, which saves searching the map for every good.
    PerShape<Ref<Object>> witnesses_;
    Tagged<statsHolder> stats_{tag::buttonManager};
    Tagged<PlayHolds> holds_{tag::realManager};
};

}  // namespace velarion
