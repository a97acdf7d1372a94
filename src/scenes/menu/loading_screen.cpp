/*
 * Builds a loading screen with two fades, one for the framed map picture and its texts, the other
 * for the halo and its clouds. The constructor lays out the parts, and follow ties a Play button
 * to them so that one click starts both.
 */
#include "scenes/menu/screens.hpp"

namespace velarion::menu {

LoadingScreen::LoadingScreen(Scene& scene, Screen which) {
    Object& screen = addScreen(scene, which);

    auto& halo =
        screen.addChild("Halo", {0, 70}, Vec2(470)).add<Image>(Sprite::pill(theme::sea.withAlpha(0.4f)));
    cloud(halo.object(), {-250, 110}, 130);
    cloud(halo.object(), {260, -90}, 150);
    fadeTogether(halo);
    hush_ = screen.add<fade_in_out>();
    hush_->img = halo;
    hush_->NOonstart = true;

    Object& frame = screen.addChild("Frame", {0, 70}, Vec2(312));
    auto& mount = frame.add<Image>(Sprite::box(theme::cardRadius));
    mount.elevation = 3;

    contents_ = screen.add<fade>();
    contents_->img = mount;
    contents_->txt = label(screen, "", {0, -214}, {600, 64}, {.size = 48});
    contents_->img2 = frame.addChild("Map", {}, Vec2(280)).add<Image>();
    contents_->txt2 =
        label(screen, "Preparing for take-off", {0, -266}, {600, 32}, {.size = 22, .colour = theme::muted});
    contents_->NOonstart = true;
}

void LoadingScreen::follow(Button& play, Map map) const {
    // The picture and name are set by the handler added first, ahead of the fades. The handler
    // copies contents_ instead of capturing this, so it does not need the LoadingScreen to stay
    // alive.
    play.onClick
        .add("showMap",
             [contents = contents_, map] {
                 contents->img2->sprite = mapPicture(map);
                 contents->txt->setText(mapInfo(map).shownName);
             })
        .add("OnButtonClick", *contents_, &fade::OnButtonClick)
        .add("OnButtonClick", *hush_, &fade_in_out::OnButtonClick);
}

}  // namespace velarion::menu
