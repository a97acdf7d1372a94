#include "world/departure.hpp"

#include <algorithm>

#include "world/airport_goods.hpp"

namespace velarion {
namespace {

using Airports = std::vector<Letisko*>;

template <class T>
bool holds(const std::vector<T*>& items, const T* item) {
    return std::ranges::find(items, item) != items.end();
}

void appendOnce(Airports& airports, Letisko* airport) {
    if (!holds(airports, airport)) airports.push_back(airport);
}

bool hasShape(const Letisko& airport, Shape shape) {
    return airport.object().get<letiskoPassengerSpawn>().shape == shape;
}

/// A place on one colour's route, and the track by which the plane would get there.
struct RouteWalk {
    RouteColour colour;
    Letisko* airport;
    Track* arrivedBy;

    /// The ways on from here; none at an end of the route.
    std::vector<Track*> onward() const {
        std::vector<Track*> tracks = airport->zisti2trateLetiska(colour);
        if (tracks.size() <= 1) return {};
        std::erase(tracks, arrivedBy);
        return tracks;
    }

    /// False, staying put, when neither end of the track lies here.
    bool follow(Track& track) {
        const auto liesHere = [&](Vec2 point) { return squaredDistance(point, airport->xy()) < 1e-10f; };
        if (!liesHere(track.first()) && !liesHere(track.last())) return false;
        airport = nearestAirport(airport->scene(), liesHere(track.first()) ? track.last() : track.first());
        arrivedBy = &track;
        return true;
    }
};

/// A depth-first walk over the tracks of all colours that takes no track twice. The path it keeps is
/// the one stumbled upon, not the shortest.
class PathSearch {
public:
    explicit PathSearch(Letisko& start) : here_(&start) {}

    Airports path;

    Letisko& here() const { return *here_; }

    /// Puts the current airport on the path. False at one that offers no tracks at all.
    bool enter() {
        tracks_ = here_->zistiVsetkyTrateLetiska();
        if (!tracks_.empty()) appendOnce(path, here_);
        return !tracks_.empty();
    }

    /// Takes the first track not yet used. False at a dead end.
    bool advance() {
        const auto unused = std::ranges::find_if(tracks_, [&](Track* track) { return !holds(used_, track); });
        if (unused == tracks_.end()) return false;
        const Track& track = *used_.emplace_back(*unused);
        if (track.last() == here_->xy()) {
            endPoint_ = track.first();
        } else if (track.first() == here_->xy()) {
            endPoint_ = track.last();
        }
        here_ = nearestAirport(here_->scene(), endPoint_);
        return true;
    }

    /// False when there is nowhere left to go back to.
    bool retreat() {
        std::erase(path, here_);
        if (!path.empty()) here_ = path.back();
        return !path.empty();
    }

private:
    Letisko* here_;
    std::vector<Track*> tracks_;
    std::vector<Track*> used_;
    Vec2 endPoint_{};
};

/// The airports on a path from `start` to the shape; none when there is no path.
Airports findPath(Letisko& start, Shape shape) {
    PathSearch first(start);
    while (first.enter() && !hasShape(first.here(), shape)) {
        if (!first.advance() && !first.retreat()) return {};
    }

    // The same walk again, but on through that airport, in the hope of a shorter path.
    PathSearch second(start);
    while (second.enter()) {
        const bool atShape = hasShape(second.here(), shape);
        if (atShape && second.path.size() < first.path.size()) return second.path;
        if (second.advance()) continue;
        if (atShape) break;
        if (!second.retreat()) return {};
    }
    return first.path;
}

}  // namespace

Departure::Departure(RouteColour colour, Letisko& from, Track& track, Vec2 destination)
    : colour_(colour), from_(from), track_(track), next_(*nearestAirport(from.scene(), destination)) {}

bool Departure::reaches(Shape shape) {
    std::optional<bool>& answer = reaches_[shape];
    if (!answer) answer = walkRouteTo(shape);
    return *answer;
}

const Departure::Transfer& Departure::transferFor(Shape shape) {
    std::optional<Transfer>& answer = transfers_[shape];
    if (!answer) answer = chooseTransfer(shape);
    return *answer;
}

bool Departure::walkRouteTo(Shape shape) const {
    RouteWalk walk{colour_, &next_, &track_};
    Airports visited;
    while (!hasShape(*walk.airport, shape)) {
        if (holds(visited, walk.airport)) return false;
        visited.push_back(walk.airport);
        const std::vector<Track*> onward = walk.onward();
        if (onward.empty() || !walk.follow(*onward.front())) return false;
    }
    return true;
}

Airports Departure::airportsAhead() const {
    RouteWalk walk{colour_, &next_, &track_};
    Airports ahead;
    std::vector<Track*> seen;
    for (auto onward = walk.onward(); !onward.empty(); onward = walk.onward()) {
        appendOnce(ahead, walk.airport);
        Track* mark = colour_ == RouteColour::cervena ? onward.back() : onward.front();
        if (holds(seen, mark) || !walk.follow(*onward.front())) break;
        seen.push_back(mark);
        appendOnce(ahead, walk.airport);
    }
    if (walk.airport->zisti2trateLetiska(colour_).size() == 1) appendOnce(ahead, walk.airport);
    return ahead;
}

Departure::Transfer Departure::chooseTransfer(Shape shape) const {
    const Airports path = findPath(from_, shape);
    Transfer transfer;
    for (Letisko* airport : airportsAhead()) {
        if (holds(path, airport)) {
            // On a loop the good's own airport comes round again, and then it stays.
            transfer = {airport != &from_, airport};
            if (!transfer.boards) break;
        } else if (colour_ == RouteColour::cervena) {
            // Red sets goods down where it first leaves the path; the others where they last touch it.
            break;
        }
    }
    return transfer;
}

}  // namespace velarion
