/*
 * Holds the table of upgrades and draws offers from it by weight. draw picks a row at random and
 * repeats until the row's own test, given the stats and the number of times it was taken, allows
 * it. take then changes the stats and raises that count, which later draws see.
 */
#include "play/upgrades.hpp"

#include <algorithm>

#include "save/data.hpp"

namespace velarion {
namespace {

struct Kind {
    Upgrade id;
    /// Its share of the numbers drawn for the first and for the second offer.
    std::array<int, 2> odds;
    bool (*available)(const statsHolder& stats, int timesTaken);
    void (*apply)(statsHolder& stats);
    std::string_view description;
};

// upTo<6> passes for counts 0 to 5, so the upgrade can be offered until it has been taken six
// times.
template <int cap>
bool upTo(const statsHolder& /*stats*/, int timesTaken) {
    return timesTaken < cap;
}

// clang-format off
constexpr std::array<Kind, 7> kinds{{
    {Upgrade::capacityLietadlo, {7, 7}, upTo<6>,
     [](statsHolder& stats) { stats.capacityLietadlo = saturatingAdd(stats.capacityLietadlo, 1); },
     "Allow one more package to the capacity of the plane to transfer more goods."},
    {Upgrade::capacityLetisko, {7, 7}, upTo<15>,
     [](statsHolder& stats) { stats.capacityLetisko = saturatingAdd(stats.capacityLetisko, 1); },
     "Airport's warehouse can store more goods."},
    {Upgrade::dajMinovuTrat, {6, 6}, [](const statsHolder& stats, int) { return stats.hasLockedColour(); },
     [](statsHolder& stats) { stats.unlockNextColour(); },
     "Buy new airplane."},
    {Upgrade::showPassengerInPlane, {5, 5}, [](const statsHolder& stats, int) { return !stats.ukazPrevazanych; },
     [](statsHolder& stats) { stats.ukazPrevazanych = true; },
     "Set up a database of goods on board."},
    {Upgrade::gameSpeed, {7, 4}, upTo<1>,
     [](statsHolder& stats) { stats.speedHry = true; },
     "Access to time controll."},
    {Upgrade::speed, {3, 3}, upTo<5>,
     [](statsHolder& stats) { stats.speed += 0.2f; },
     "Buy new, better, faster type of plane."},
    {Upgrade::departureTime, {5, 4}, upTo<5>,
     [](statsHolder& stats) { stats.departureTime -= 20; },
     "Speed up departure time."},
}};
// clang-format on

std::size_t indexOf(Upgrade upgrade) {
    // The same index serves kinds and taken_, so the rows of the table must stand in the order of
    // the enum.
    return static_cast<std::size_t>(upgrade);
}

Upgrade drawAny(std::size_t offer, Random& random) {
    int total = 0;
    for (const Kind& kind : kinds) total += kind.odds[offer];
    int number = random.integer(0, total);
    // Walks down the rows, taking each share off the number until it falls below 0. For offer 0
    // the shares add up to 40; a 15 becomes 8, then 1, then -5, which picks the third row. A
    // number not below the total would match no row.
    return std::ranges::find_if(kinds, [&](const Kind& kind) { return (number -= kind.odds[offer]) < 0; })
        ->id;
}

}  // namespace

std::string_view describe(Upgrade upgrade) {
    return kinds[indexOf(upgrade)].description;
}

bool Upgrades::available(Upgrade upgrade, const statsHolder& stats) const {
    return kinds[indexOf(upgrade)].available(stats, taken_[indexOf(upgrade)]);
}

bool Upgrades::anyAvailable(const statsHolder& stats) const {
    return std::ranges::any_of(kinds, [&](const Kind& kind) { return available(kind.id, stats); });
}

std::optional<Upgrade> Upgrades::draw(std::size_t offer, const statsHolder& stats, Random& random) const {
    // Without this check the loop below would never end once everything is used up. Drawing again
    // keeps the remaining kinds in proportion to their odds.
    if (!anyAvailable(stats)) return std::nullopt;
    Upgrade drawn = drawAny(offer, random);
    while (!available(drawn, stats)) drawn = drawAny(offer, random);
    return drawn;
}

void Upgrades::take(Upgrade upgrade, statsHolder& stats) {
    kinds[indexOf(upgrade)].apply(stats);
    ++taken_[indexOf(upgrade)];
}

}  // namespace velarion
