#pragma once

#include <map>
#include <optional>

#include "services/advert_service.hpp"
#include "services/local/event_queue.hpp"

namespace velarion {

/// Stands in for an advert service, with no network. The menu draws placeholders from its state;
/// whatever is showing closes when the menu is left.
class LocalAdverts : public AdvertService {
public:
    // Placeholders are the same for everyone.
    void setConsent(bool /*consents*/) override {}
    void setUnderAge(bool /*child*/) override {}

    void initialise() override;
    void setInitialisationCallback(InitialisationCallback callback) override;
    void setEventCallback(AdvertKind kind, EventCallback callback) override;
    void showBanner(int alignmentFlags) override;
    void dismissBanner() override;
    bool rewardedLoaded() const override { return initialised_ && !secondsToReward(); }
    void showRewarded() override;

    /// Nothing while there is no banner.
    std::optional<int> bannerAlignment() const { return banner_; }
    /// Nothing while no rewarded advert is open; 0 once its reward is earned.
    std::optional<float> secondsToReward() const;
    void closeAdvert();

    void beginFrame() override;

    static constexpr int rewardedSeconds = 5;

private:
    void report(AdvertKind kind, AdvertEvent event);

    EventQueue events_;
    InitialisationCallback onInitialised_;
    std::map<AdvertKind, EventCallback> onEvent_;
    bool initialised_ = false;
    std::optional<int> banner_;
    std::optional<int> framesToReward_;
};

}  // namespace velarion
