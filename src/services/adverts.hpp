#pragma once

#include "engine/label.hpp"
#include "services/home_decoration.hpp"

namespace velarion {

/// The menu's side of the advert service: starts it, asks for adverts and pays the rewards earned.
/// Its object stays off until the consent questions have been answered.
class AdsManager : public Component {
public:
    /// The reward panel.
    Ref<Object> addNextLevelRewartdGO;
    HomeDecoration decoration;
    /// The bonus on the advert button, and the reward panel's text.
    Ref<Label> txt;
    Ref<Label> txt2;

    void InitializeSdk();
    void ShowBanner();
    void HideBanner();
    /// The game shows no full-screen adverts.
    void ShowInterstitial() { Load(); }
    void ShowRewarded();
    /// Opens or closes the reward panel.
    void nextReward();

    void Load();
    void adsAddRewards();
    /// "Update the texts".
    void aktualizujTexty();

private:
    void start() override;
    void SetDelegates();

    int adsCounter = 0;
};

/// The game gathers no statistics.
class Analytics : public Component {};

}  // namespace velarion
