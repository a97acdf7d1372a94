/*
 * Runs the waiting goods of one airport. Each update first removes goods that have arrived or have
 * nowhere left to go, then compares the rest with the capacity and moves the overcrowding
 * countdown forward or back, and last may add a new good. A new day can change the pace and the
 * range of shapes that the goods timer draws from. Staying overfull ends in a hold on play, placed
 * from here or, if the airport is destroyed first, handed to PlayHolds with the time left.
 */
#include "world/airport_goods.hpp"

#include <limits>

#include "save/maps.hpp"
#include "world/sweep.hpp"

namespace velarion {
namespace {

struct Pace {
    int firstDay;
    int lastDay;
    float minSeconds;
    float maxSeconds;
};

constexpr int earlyDays = 6;

/// On the days between the rows nothing changes, not even the range of shapes.
constexpr std::array<Pace, 19> paces{{
    {std::numeric_limits<int>::min(), earlyDays, 8, 16},
    {7, 12, 7, 15},
    {19, 24, 6, 14},
    {31, 36, 5, 13},
    {37, 42, 4, 12},
    {49, 54, 3, 11},
    {55, 60, 2, 10},
    {67, 72, 1, 9},
    {73, 78, 1, 8},
    {85, 90, 1, 7},
    {101, 110, 1, 5},
    {121, 130, 1, 3},
    {141, 150, 0.5f, 2},
    {151, 160, 0.4f, 1.5f},
    {161, 170, 0.3f, 1.2f},
    {171, 220, 0.2f, 1},
    {221, 260, 0.2f, 0.8f},
    {261, 300, 0.2f, 0.6f},
    {301, std::numeric_limits<int>::max(), 0.2f, 0.4f},
}};

/// Seconds from the end of the countdown to the freeze.
constexpr float StopHryPoCaseTrvanie = 2;

constexpr std::size_t goodsPerRow = 5;
constexpr std::size_t goodsLaidOut = 25;
constexpr float goodsSpacing = 0.5f;

}  // namespace

void letiskoPassengerSpawn::dayPlusPlus() {
    vyziadajSiObtieznost(++pocetDni);
}

void letiskoPassengerSpawn::vyziadajSiObtieznost(int days) {
    // On the tutorial map an airport keeps the pace and shapes it was given until it is seven days
    // old.
    if (days <= earlyDays && scene().name() == mapInfo(Map::tutorial).sceneName) return;
    const auto* pace = std::ranges::find_if(
        paces, [days](const Pace& row) { return days >= row.firstDay && days <= row.lastDay; });
    if (pace == paces.end()) return;
    minSpawnRatio = pace->minSeconds;
    maxSpawnRatio = pace->maxSeconds;
    minMaxRandomLetiskoSpawn();
}

void letiskoPassengerSpawn::InstaspawnPassengers(std::string_view mojtvar) {
    if (const auto destination = shapeNamed(mojtvar)) addGood(*destination);
}

// The first interval is drawn from the spawn bounds as they stand, so they have to be set before
// the component starts.
void letiskoPassengerSpawn::start() {
    drawInterval();
    gameoverOdpocet = gameOverOdpocetTrvanie;
    holds_->setTimeScale(1);
    setShotPriority(tag::openingShot, 0);
}

void letiskoPassengerSpawn::update() {
    removeGoods();
    MAXpassengerCount = static_cast<float>(stats_->capacityLetisko);
    // Removal came first, so goods delivered in this frame no longer take up room. An airport
    // holding exactly its capacity is not overfull.
    if (static_cast<float>(passengers.size()) > MAXpassengerCount) {
        countDown();
    } else {
        recover();
    }
    runGoodsTimer();
    layOutGoods();
}

// With 0.5 of the 2 seconds already counted, the freeze is requested for 1.5 seconds later.
void letiskoPassengerSpawn::onDestroy() {
    // The carrier takes its airport away, but the run stays lost.
    if (overflowing_ && !uzBolozapnute) holds_->freezeIn(StopHryPoCaseTrvanie - stopHryPoCase);
}

// An active witness is enough, because an airport's shape is const. Otherwise the map is searched
// and the find is remembered.
bool letiskoPassengerSpawn::isOnMap(Shape wanted) {
    Ref<Object>& witness = witnesses_[wanted];
    if (witness && witness->active()) return true;
    for (Object* airport : scene().allTagged(tag::airport)) {
        if (airport->get<letiskoPassengerSpawn>().shape != wanted) continue;
        witness = airport;
        return true;
    }
    return false;
}

// Goods whose destination shape has left the map go first and are not reported as delivered. Those
// of this airport's own shape are then reported one by one, so onDelivered has to be set: calling
// an empty std::function throws.
void letiskoPassengerSpawn::removeGoods() {
    sweep(passengers, [this](const Ref<passengerScript>& good) {
        if (isOnMap(good->shape)) return false;
        good->object().destroy();
        return true;
    });
    sweep(passengers, [this](const Ref<passengerScript>& good) {
        if (good->shape != shape) return false;
        good->object().destroy();
        onDelivered(1);
        return true;
    });
}

void letiskoPassengerSpawn::countDown() {
    overflowing_ = gameoverOdpocet <= 0;
    if (overflowing_) {
        onOverflow(object());
        freezeAfterDelay();
        return;
    }
    gameoverOdpocet -= deltaTime();
    Image& image = ring();
    // The ring fills in step with the countdown: if that lasts 40 seconds, 10 seconds of
    // overcrowding fill a quarter.
    image.setFillAmount(image.fillAmount() + deltaTime() / gameOverOdpocetTrvanie);
    image.colour = Colour::bytes(50, 50, 50, 130);
}

// Winds the countdown and the ring back at the rate they advanced, so a short relief does not
// restore the full time. Clearing uzBolozapnute lets a later overflow place a new hold.
void letiskoPassengerSpawn::recover() {
    overflowing_ = uzBolozapnute = false;
    if (gameoverOdpocet >= gameOverOdpocetTrvanie) return;
    gameoverOdpocet += deltaTime();
    Image& image = ring();
    image.setFillAmount(image.fillAmount() - deltaTime() / gameOverOdpocetTrvanie);
}

void letiskoPassengerSpawn::freezeAfterDelay() {
    if (stopHryPoCase < StopHryPoCaseTrvanie) {
        stopHryPoCase += deltaTime();
    } else if (!uzBolozapnute) {
        // uzBolozapnute keeps the hold from being placed again while the airport stays overfull.
        holds_->hold(PlayHolds::Reason::gameOver);
        uzBolozapnute = true;
        stopHryPoCase = 0;
    }
}

void letiskoPassengerSpawn::runGoodsTimer() {
    if (counter < randomCislo) {
        counter += deltaTime();
        return;
    }
    const auto destination = static_cast<Shape>(engine().random.integer(minRandom, maxRandom));
    // A draw of the airport's own shape, or of one not on the map, makes no good, yet the timer
    // still starts over.
    if (destination != shape && isOnMap(destination)) addGood(destination);
    drawInterval();
    counter = 0;
}

void letiskoPassengerSpawn::drawInterval() {
    randomCislo = engine().random.real(minSpawnRatio, maxSpawnRatio);
}

void letiskoPassengerSpawn::addGood(Shape destination) {
    Object& good = scene().instantiate(goodTemplates[destination], PassengerHolder->position());
    good.setParent(*PassengerHolder);
    passengers.emplace_back(good.get<passengerScript>());
    layOutGoods();
}

// Index 7 falls in row 1, column 2, and so lies at (1, -0.5). Goods from the 26th on are not
// moved. Running in each update closes the gaps that removed goods leave.
void letiskoPassengerSpawn::layOutGoods() {
    for (std::size_t i = 0; i < std::min(passengers.size(), goodsLaidOut); ++i) {
        const std::size_t row = i / goodsPerRow;
        const Vec2 cell{i % goodsPerRow, -static_cast<float>(row)};
        passengers[i]->object().localPosition = Vec3(cell * goodsSpacing, 0);
    }
}

// The last shape of allShapes found on the map sets the bound: number 5 gives a maxRandom of 6,
// which the draw excludes. A lower number whose shape is missing from the map can still be drawn,
// and runGoodsTimer() refuses it.
void letiskoPassengerSpawn::minMaxRandomLetiskoSpawn() {
    minRandom = 1;
    maxRandom = 4;
    for (const Shape candidate : allShapes) {
        if (isOnMap(candidate)) maxRandom = static_cast<int>(candidate) + 1;
    }
}

// Both children are found by name, so they cannot be renamed without changing this lookup.
Image& letiskoPassengerSpawn::ring() const {
    return object().child("Canvas").child("Image").get<Image>();
}

}  // namespace velarion
