// The builders that the menu scene is put together from, and the components they bind to.
#pragma once

#include "menu/daily_rewards.hpp"
#include "menu/fades.hpp"
#include "menu/map_shop.hpp"
#include "menu/navigation.hpp"
#include "menu/pilot_selection.hpp"
#include "menu/promo_codes.hpp"
#include "scenes/menu/pieces.hpp"
#include "services/adverts.hpp"
#include "services/consent.hpp"
#include "services/play_games.hpp"

namespace velarion::menu {

struct Menu {
    Scene& scene;
    const MenuSettings& settings;
    const ServiceSettings& services;

    mainMenuCam& camera;
    unlockMapsBtn& shop;
    ProfileBtnActivation& pilots;
    dailyRewards& rewards;
    promoCodes& promo;
    GdprCoppa& consent;
    AdsManager& adverts;
    PlayGames& games;
};

void addHome(const Menu& menu);
void addCredits(const Menu& menu);
void addMapPages(const Menu& menu);
void addPilotPages(const Menu& menu);
void addMarket(const Menu& menu);
void addSettings(const Menu& menu);

/// What a page of maps shows while the chosen one loads.
class LoadingScreen {
public:
    LoadingScreen(Scene& scene, Screen which);

    /// Has it fade in with that map when the button is pressed.
    void follow(Button& play, Map map) const;

private:
    Ref<fade> contents_;
    Ref<fade_in_out> hush_;
};

/// Makes a button lead to the market place, which shows the banner.
void leadToMarket(const Menu& menu, Button& button);

// These open over whichever screen is shown.
void addFirstRunPanels(const Menu& menu, Object& panels);
void addRewardPanel(const Menu& menu, Object& panels);

// What the local stand-ins show in place of a platform's own views.
void addPlaceholderBanner(Object& screen);
void addPlaceholderAdvert(Object& panels);
void addGamesScreens(const ServiceSettings& services, Object& panels);

}  // namespace velarion::menu
