/*
 * Links the menu to the advert service. At start the manager initialises the service, registers
 * its callbacks, reads the reward level from the save and fills the texts from it. An earned
 * reward comes back through the rewarded callback, which pays through the menu's working copy
 * while the manager lives and straight into the save once it is gone.
 */
#include "services/adverts.hpp"

#include "engine/log.hpp"
#include "save/save_file.hpp"
#include "save/working_copy.hpp"
#include "services/advert_service.hpp"
#include "services/reward_scale.hpp"

namespace velarion {
namespace {

AdvertService& adverts() {
    return engine().service<AdvertService>();
}

std::string_view nameOf(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::error: return "error";
        case AdvertEvent::opened: return "opened";
        case AdvertEvent::closed: return "closed";
        case AdvertEvent::rewardEarned: return "reward earned";
    }
    // Reached for codes outside the enum.
    return "unknown event";
}

void trace(std::string_view advert, AdvertEvent event, const std::string& error) {
    log::info("[Adverts] {}: {} ({})", advert, nameOf(event), error);
}

/// The menu was left while the advert ran, but the reward is the player's all the same.
void payWithoutMenu() {
    Data data = savedData();
    payReward(data, rewardLevel(data));
    SaveSystem::Save(data);
}

}  // namespace

void AdsManager::start() {
    // Initialising before the callbacks are set loses nothing, because the service runs them
    // later, between frames.
    InitializeSdk();
    SetDelegates();
    Load();
    aktualizujTexty();
}

void AdsManager::InitializeSdk() {
    adverts().initialise();
}

void AdsManager::SetDelegates() {
    adverts().setInitialisationCallback([](bool success, const std::string& error) {
        log::info("[Adverts] initialised: {} ({})", success ? "True" : "False", error);
    });
    adverts().setEventCallback(AdvertKind::banner, std::bind_front(trace, "banner"));
    adverts().setEventCallback(AdvertKind::fullScreen, std::bind_front(trace, "full-screen advert"));

    // The service can hold this callback after the menu has closed, so it captures a Ref that
    // tests false once the manager is gone; a plain `this` would dangle.
    const auto onRewarded = [manager = Ref(*this)](AdvertEvent event, const std::string& error) {
        trace("rewarded advert", event, error);
        if (event != AdvertEvent::rewardEarned) return;
        if (manager) {
            manager->adsAddRewards();
        } else {
            payWithoutMenu();
        }
    };
    adverts().setEventCallback(AdvertKind::rewarded, onRewarded);
}

void AdsManager::ShowBanner() {
    adverts().showBanner(alignment::bottom + alignment::horizontalCentre);
}

void AdsManager::HideBanner() {
    adverts().dismissBanner();
}

void AdsManager::ShowRewarded() {
    if (adverts().rewardedLoaded()) {
        adverts().showRewarded();
    } else {
        log::info("[Adverts] the rewarded advert is not cached");
    }
}

// The panel's present state decides whether this opens or closes it. The texts are refreshed only
// on opening, before the panel shows, and the decoration is set to the opposite of the panel.
void AdsManager::nextReward() {
    const bool opening = !addNextLevelRewartdGO->activeSelf();
    if (opening) aktualizujTexty();
    decoration.setActive(!opening);
    addNextLevelRewartdGO->setActive(opening);
}

void AdsManager::Load() {
    adsCounter = rewardLevel(savedData());
}

void AdsManager::adsAddRewards() {
    auto& data = menuWorkingCopy();
    payReward(data, adsCounter);
    data.Save();
    // Read back after paying, so the texts below show the counter as it now stands.
    adsCounter = data.adsCounter;
    aktualizujTexty();
}

void AdsManager::aktualizujTexty() {
    txt->setText(bonusText(adsCounter));
    txt2->setText(rewardPanelText(adsCounter));
}

}  // namespace velarion
