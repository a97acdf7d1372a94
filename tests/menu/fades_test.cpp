/*
 * Checks the fade component on a small hand-built scene, and the falling music in the real menu.
 * The fixture creates two images and two labels, wires them to one fader and keeps a Ref to it.
 * The tests start a fade, advance a counted number of steps and read colours, activity or volume.
 */
#include "menu/fades.hpp"

#include "engine/audio_source.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

class Fades : public MenuTest {
protected:
    Fades() {
        open("fades", [this](Scene& scene) {
            Object& object = scene.create("Fade");
            fader = object.add<fade>();
            fader->NOonstart = true;
            fader->img = object.addChild("First").add<Image>(Sprite(), black);
            fader->img2 = object.addChild("Second").add<Image>(Sprite(), black);
            fader->txt = object.add<Label>();
            fader->txt2 = object.add<Label>();
            fader->txt->colour = black;
        });
    }

    Ref<fade> fader;
};

TEST_F(Fades, AFadeInWhitensImagesKeepsTextColoursAndStopsShortOfOne) {
    fader->img->object().setActive(false);
    fader->image_fade(false);
    // Alpha 0.5 after 30 steps means 1/60 a step; 60 more would overshoot 1, so the last value
    // shows where the fade stops.
    step(30);
    EXPECT_NEAR(fader->txt2->colour.a, 0.5f, 1e-4f);
    step(60);
    const float alpha = fader->txt2->colour.a;
    EXPECT_GT(alpha, 0.98f);
    EXPECT_LT(alpha, 1);
    EXPECT_EQ(fader->img->colour, white.withAlpha(alpha));
    EXPECT_EQ(fader->img2->colour, white.withAlpha(alpha));
    EXPECT_EQ(fader->txt->colour, black.withAlpha(alpha));
    EXPECT_FALSE(fader->img->object().active());
}

TEST_F(Fades, AFadeOutShowsTheFirstImageThenSwitchesItOffNearTheEnd) {
    fader->in_out = true;
    // Switched off beforehand, so the image can be active later only because the fade switched it
    // on.
    fader->img->object().setActive(false);
    fader->OnButtonClick();
    EXPECT_EQ(fader->img->colour, white);
    step(50);
    EXPECT_TRUE(fader->img->object().active());
    step(2);
    EXPECT_FALSE(fader->img->object().active());
    EXPECT_EQ(fader->img2->colour, black);
}

TEST_F(Fades, StartingAMapTurnsTheMusicDownByTheFrame) {
    openMenu();
    const auto& music = scene().tagged("zvukVpozadi").get<AudioSource>();
    const float full = music.volume();
    go({"playBtn"});
    click("EuropePlayBTN");
    // With game time frozen the volume must still fall, so it has to go by frames.
    game.clock.timeScale = 0;
    step(19);
    EXPECT_NEAR(music.volume(), full - 0.2f, 1e-4f);
}

}  // namespace
}  // namespace velarion
