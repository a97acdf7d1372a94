/*
 * Assembles the menu scene in three steps. First addControllers makes the objects that hold the
 * components and gathers references to them in a Menu. Then the builders make the screens and bind
 * their buttons to those components, which is why the controllers have to come first. Last come
 * the panels, under one on-screen parent of their own.
 */
#include "scenes/menu/menu_scene.hpp"

#include "menu/sound.hpp"
#include "save/working_copy.hpp"
#include "scenes/menu/screens.hpp"
#include "services/update_check.hpp"

namespace velarion {
namespace {

void addMusic(Scene& scene) {
    Object& music = scene.create("Music").setTag(fade_in_out::musicTag);
    auto& source = music.add<AudioSource>("menu");
    source.loop = true;
    source.setVolume(0.6f);  // As much as the fade into a map takes away.
    music.add<zvuk>().Onupdate = true;
    music.add<playMusicAfetr>();
}

/// A haze that lifts as the menu opens.
void addOpeningFade(Object& panels) {
    Object& haze = panels.addChild("Haze", {}, widgets::largerThanAnyWindow);
    auto& lifting = haze.add<fade>();
    lifting.img = haze.add<Image>(Sprite::box(0, theme::ground.withAlpha(0.6f)));
    lifting.in_out = true;
}

// The Menu returned holds references, not copies, so settings and services must outlive whatever
// goes on using them through it.
menu::Menu addControllers(Scene& scene, const MenuSettings& settings, const ServiceSettings& services) {
    Object& control = scene.create("CamControll").setTag(menuControlTag);
    control.add<AudioSource>("click");
    Object& adverts = scene.create("Adverts");
    // Switched off before its components are added, and nothing in this function switches it on.
    // The object itself goes to the consent component below as adsManager.
    adverts.setActive(false);
    adverts.add<Analytics>();
    Object& games = scene.create("PlayGames").setTag("PlayGames");
    games.add<inAppUpdate>();

    auto& data = control.add<_data_posielane_do_data>();
    const menu::Menu menu{
        .scene = scene,
        .settings = settings,
        .services = services,
        .camera = control.add<mainMenuCam>(),
        .shop = control.add<unlockMapsBtn>(),
        .pilots = control.add<ProfileBtnActivation>(),
        .rewards = control.add<dailyRewards>(),
        .promo = control.add<promoCodes>(settings),
        .consent = control.add<GdprCoppa>(),
        .adverts = adverts.add<AdsManager>(),
        .games = games.add<PlayGames>(services),
    };
    // Both lambdas bind to the PlayGames component itself. A reference to menu would dangle, as
    // the Menu is a local that ends with buildMenuScene.
    data.setPlayerScore = [&games = menu.games](int score) { games.playerScore = score; };
    data.onBestScoreRose = [&games = menu.games] { games.AddScoreToLeaderboard(); };
    menu.camera.socialPage = settings.socialPage;
    menu.pilots.storePage = settings.storePage;
    menu.consent.privacyHost = services.privacyHost;
    menu.consent.adsManager = adverts;
    return menu;
}

}  // namespace

void buildMenuScene(Scene& scene, const MenuSettings& settings, const ServiceSettings& services) {
    scene.background = theme::ground;
    scene.camera.blendSeconds = 0.7f;
    const menu::Menu menu = addControllers(scene, settings, services);
    addMusic(scene);

    menu::addHome(menu);
    menu::addCredits(menu);
    menu::addMapPages(menu);
    menu::addPilotPages(menu);
    menu::addMarket(menu);
    menu::addSettings(menu);

    Object& panels = scene.createOnScreen("Panels");
    addOpeningFade(panels);
    menu::addFirstRunPanels(menu, panels);
    menu::addRewardPanel(menu, panels);
    menu::addPlaceholderAdvert(panels);
    menu::addGamesScreens(services, panels);
}

}  // namespace velarion
