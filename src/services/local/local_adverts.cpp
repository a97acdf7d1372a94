/*
 * Plays the advert service with three pieces of state: whether it is initialised, the banner's
 * place, and a count of frames to the reward. Calls change that state and queue events; beginFrame
 * counts down and then delivers them.
 */
#include "services/local/local_adverts.hpp"

#include "save/maps.hpp"

namespace velarion {

void LocalAdverts::initialise() {
    if (std::exchange(initialised_, true)) return;
    events_.post([this] {
        if (onInitialised_) onInitialised_(true, "");
    });
}

void LocalAdverts::setInitialisationCallback(InitialisationCallback callback) {
    onInitialised_ = std::move(callback);
}

void LocalAdverts::setEventCallback(AdvertKind kind, EventCallback callback) {
    onEvent_[kind] = std::move(callback);
}

void LocalAdverts::showBanner(int alignmentFlags) {
    // Moving a banner that is already shown changes its place but reports nothing.
    if (!std::exchange(banner_, alignmentFlags)) report(AdvertKind::banner, AdvertEvent::opened);
}

void LocalAdverts::dismissBanner() {
    if (std::exchange(banner_, std::nullopt)) report(AdvertKind::banner, AdvertEvent::closed);
}

void LocalAdverts::showRewarded() {
    if (!rewardedLoaded()) return;
    framesToReward_ = rewardedSeconds * Clock::stepsPerSecond;
    report(AdvertKind::rewarded, AdvertEvent::opened);
}

std::optional<float> LocalAdverts::secondsToReward() const {
    if (!framesToReward_) return std::nullopt;
    return static_cast<float>(*framesToReward_) / Clock::stepsPerSecond;
}

void LocalAdverts::closeAdvert() {
    if (std::exchange(framesToReward_, std::nullopt)) report(AdvertKind::rewarded, AdvertEvent::closed);
}

void LocalAdverts::beginFrame() {
    if (engine().scene().name() != menuSceneName) {
        dismissBanner();
        closeAdvert();
    }
    // An empty optional compares less than any number, so nothing is counted while no advert is
    // open. After the reward the count rests at 0, so the event doesn't repeat and the advert
    // stays open until closeAdvert.
    if (framesToReward_ > 0 && --*framesToReward_ == 0)
        report(AdvertKind::rewarded, AdvertEvent::rewardEarned);
    events_.deliver();
}

void LocalAdverts::report(AdvertKind kind, AdvertEvent event) {
    events_.post([this, kind, event] {
        // Looked up at delivery, so a callback replaced since then gets the event.
        if (const EventCallback& callback = onEvent_[kind]) callback(event, "");
    });
}

}  // namespace velarion
