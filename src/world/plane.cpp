/*
 * Runs one plane through a loop of standing and flying, told apart by whether pointsTrate holds
 * any points. On the ground, each update unloads goods and counts a wait; then depart picks a
 * track, fills pointsTrate and boards goods, and the flight begins in that same update. In the air
 * it moves point by point until the last one, where land clears the list and the next update
 * treats it as standing again.
 */
#include "world/plane.hpp"

#include <cmath>

#include "save/save_file.hpp"
#include "world/airport_goods.hpp"
#include "world/sweep.hpp"

namespace velarion {
namespace {

constexpr int pilotWhoCountsDouble = 6;
constexpr float scaleOnGround = 0.5f;
constexpr float shadowDistance = 0.3f;
constexpr float turnRate = 10;

/// What the trail's countdowns start from.
constexpr float cas = 1;
constexpr float widestTrail = 0.7f;
constexpr float trailStep = 0.02f;

}  // namespace

void lietadlo::Load() {
    profil = savedData().profil;
}

void lietadlo::start() {
    slnko = scene().findTagged(tag::sun);
    object().localScale = Vec2(scaleOnGround);
    chvost = object().child(0).get<Trail>();
    aktualnycas = aktualnycas2 = cas;
    Load();
}

void lietadlo::update() {
    placeShadow();
    stepTrail();
    aktualizujStats();
    // aktualizujStats has just restored the full speed, so the storm takes off 1 per frame without
    // building up: 3 stays at 2 for as long as the storm is overhead.
    if (scene().findTagged(tag::storm) && scene().probes.at(object().xy(), {probe::storms})) speed -= 1;
    if (!leti()) {
        if (Letisko* airport = nearestAirportInSpace(scene(), object().position())) let(*airport);
    }
    if (leti()) letNaNoveLetisko();
    info();
}

void lietadlo::placeShadow() {
    if (!slnko) {
        slnko = scene().findTagged(tag::sun);
        return;
    }
    const Vec2 toSun = slnko->xy() - object().xy();
    const float sunDegrees = toSun.y < 0 ? 360 - degreesFromXAxis(toSun) : degreesFromXAxis(toSun);
    // The quaternion's z is no angle; it only sways the shadow by up to a degree.
    const float away = (sunDegrees + object().rotation().z + 180) * radiansPerDegree;
    tien->object().setPosition(object().xy() + shadowDistance * Vec2(std::cos(away), std::sin(away)));
}

void lietadlo::stepTrail() {
    const bool widening = engine().clock.timeScale > 1;
    float& countdown = widening ? aktualnycas : aktualnycas2;
    float& width = chvost->widthMultiplier;
    // At least one update passes between two steps, as the countdown must first drop to zero.
    // Going from 0 to 0.7 by 0.02 takes about 35 steps.
    if (countdown > 0) {
        countdown -= 300 * deltaTime();
    } else if (widening ? width < widestTrail : width > 0) {
        width += widening ? trailStep : -trailStep;
        countdown = cas;
    }
}

void lietadlo::aktualizujStats() {
    const statsHolder& stats = *stats_;
    maxPocetCestujucich = stats.capacityLietadlo;
    speed = stats.speed;
    postojchvilku = stats.departureTime;
}

void lietadlo::info() const {
    onReport({static_cast<float>(maxPocetCestujucich), stats_->speed, postojchvilku});
}

void lietadlo::let(Letisko& letiskoKdeSom) {
    vystupovat(letiskoKdeSom);
    vystupPrePrestup(letiskoKdeSom);
    object().localRotation = rotationZ(bearingDegrees(object().xy(), poslednypoint) - 270);
    // Counts updates, not seconds: at 300 the plane stands for 300 and departs on the next one. If
    // depart finds no usable track, the whole wait starts over.
    if (postojchvilkuBuff < postojchvilku) {
        ++postojchvilkuBuff;
        return;
    }
    postojchvilkuBuff = 0;
    depart(letiskoKdeSom);
}

void lietadlo::vystupovat(const Letisko& airport) {
    const Shape here = airport.object().get<letiskoPassengerSpawn>().shape;
    // Of two neighbouring goods bound for this airport, sweep takes one and skips the other, which
    // gets its turn on the next update.
    sweep(paluba, [&](const Ref<passengerScript>& good) {
        if (good->shape != here) return false;
        good->object().destroy();
        onDelivered(profil == pilotWhoCountsDouble ? 2 : 1);
        return true;
    });
}

void lietadlo::vystupPrePrestup(const Letisko& airport) {
    sweep(paluba, [&](const Ref<passengerScript>& good) {
        if (!good->f_prestupKdepotrebujesVystupit.is(airport)) return false;
        airport.object().get<letiskoPassengerSpawn>().InstaspawnPassengers(good->mojtvar());
        good->object().destroy();
        return true;
    });
}

void lietadlo::depart(Letisko& airport) {
    const std::vector<Track*> tracks = airport.zisti2trateLetiska(colour);
    if (tracks.empty() || tracks.size() > 2) return;
    // With two tracks it takes the one it did not just fly; with one, front and back are the same,
    // so it turns round at the end of the route.
    Track& track = *(Temp.is(*tracks.front()) ? tracks.back() : tracks.front());
    Temp = track;
    zapisDoPointrate(track);
    if (pointsTrate.empty()) return;

    Departure departure(colour, airport, track, pointsTrate.back());
    Goods& waiting = airport.object().get<letiskoPassengerSpawn>().passengers;
    // Goods with a direct route get the seats first; those that must change fill what is left.
    board(waiting, [&](const passengerScript& good) { return good.chcesNastupit(departure); });
    board(waiting, [&](passengerScript& good) { return good.chcesPREstupit(departure); });
}

void lietadlo::zapisDoPointrate(const Track& track) {
    const float toFirst = glm::distance(object().xy(), track.first());
    const float toLast = glm::distance(object().xy(), track.last());
    if (toFirst == toLast) return;
    pointsTrate = track.line.points;
    if (toLast < toFirst) std::ranges::reverse(pointsTrate);
}

void lietadlo::board(Goods& waiting, const std::function<bool(passengerScript&)>& wantsToBoard) {
    const auto boards = [&](const Ref<passengerScript>& good) {
        // Asked even when the plane is full: the question may set the good's transfer airport.
        if (!wantsToBoard(*good) || std::ssize(paluba) >= maxPocetCestujucich) return false;
        paluba.push_back(good);
        good->object().setParent(object());
        // Relative to the plane, so the parent has to be set first.
        good->object().localPosition = {};
        good->object().get<Image>().sprite = {};
        return true;
    };
    // After a pass in which nobody boards, further passes would change nothing.
    const std::int64_t passes = 2 * std::int64_t{maxPocetCestujucich} + 1;
    // Repeats because sweep skips the neighbour of each good it removes. Of A, B and C, all
    // willing and with seats free, the first pass boards A and C, the second B, the third nobody,
    // which ends the loop.
    for (std::int64_t opakovanie = 0; opakovanie < passes; ++opakovanie) {
        if (!sweep(waiting, boards)) break;
    }
}

void lietadlo::letNaNoveLetisko() {
    const Vec2 target = pointsTrate[pointCounter];
    if (object().xy() == target) {
        ++pointCounter;
    } else {
        object().turnTowards(target, turnRate * deltaTime());
        object().setPosition(moveTowards(object().xy(), target, speed * deltaTime()));
    }

    // Checked right after the move, so the list is cleared before pointCounter can run past its
    // end.
    if (object().xy() == pointsTrate.back()) {
        land();
    } else {
        climbAndDescend();
    }
}

void lietadlo::land() {
    // The track is gone if it started on the carrier, and the carrier has left.
    poslednypoint = Temp ? Temp->line.points[3] : pointsTrate[3];
    pointsTrate.clear();
    pointCounter = 0;
}

void lietadlo::climbAndDescend() {
    const float toGo = glm::distance(object().xy(), pointsTrate.back());
    const float flown = glm::distance(object().xy(), pointsTrate.front());
    float& shadowAlpha = tien->colour.a;
    // Shrinks the plane on approach: 1.4 to go gives scale 0.7, and just above 1 gives about 0.5,
    // the ground size. Outside the two bands the last scale stays.
    if (toGo > 1 && toGo < 1.5f) {
        object().localScale = Vec2(scaleOnGround * toGo);
        shadowAlpha = 0.25f * toGo;
    }
    if (flown > 1 && flown < 1.4f) {
        object().localScale = Vec2(scaleOnGround * flown);
        shadowAlpha = shadowAlpha >= 0.4f ? 0.4f : 0.25f * toGo;
    }
}

}  // namespace velarion
