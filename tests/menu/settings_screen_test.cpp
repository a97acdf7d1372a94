/*
 * Checks the settings screen: promo codes, the sound switch and the outside links. Codes go
 * through submit(), which types, presses the button and expects an emptied field; the result is
 * then read from the message and the stored Data. Sounds and opened pages are recorded by the
 * host, so the tests compare whole lists and notice extra entries.
 */
#include <climits>

#include "engine/audio_source.hpp"
#include "menu/sound.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsScreen : public MenuTest {
protected:
    void submit(const std::string& code) {
        fillIn(code);
        click("Submit");
        EXPECT_EQ(reachable<TextField>(scene()).at(0).control->text(), "");
    }
};

TEST_F(SettingsScreen, EachPromoCodePaysOnceAndSetsItsOwnFlag) {
    setup.settings.menu.promoCodes.back() = "a code far longer than a text field usually takes";
    openMenu();
    Data expected = stored();
    go({"settingsPlaceBtn"});
    int number = 0;
    for (const std::string& code : setup.settings.menu.promoCodes) {
        // Looks up promo_1, promo_2 and so on by name. The number is raised before use, so flags
        // count from 1 in the order of promoCodes.
        const auto flag =
            std::ranges::find(savedMembers, "promo_" + std::to_string(++number), &SavedMember::name);
        expected.*std::get<bool Data::*>(flag->field) = true;
        expected.money += 80;
        expected.tickets += 5;
        // The expected purse was raised once for both tries, so the second must pay nothing.
        for (const char* message : {"* Reward added", "* Code already used"}) {
            submit(code);
            EXPECT_TRUE(shows(message));
            EXPECT_EQ(stored(), expected);
        }
    }
}

TEST_F(SettingsScreen, OnlyAnExactCodeCountsAndAFullPurseDoesNotWrap) {
    // One below the limit, so a reward of 80 has to stop at INT_MAX.
    openMenu({.money = INT_MAX - 1});
    const Data before = stored();
    go({"settingsPlaceBtn"});
    for (const char* nearMiss : {"", "takeoff", "TAKEOFF ", "TAKEOF"}) {
        submit(nearMiss);
        EXPECT_TRUE(shows("* Invalid code"));
        EXPECT_EQ(stored(), before);
    }
    submit("TAKEOFF");
    EXPECT_EQ(stored().money, INT_MAX);
}

TEST_F(SettingsScreen, ASecondCodeCanBeTypedStraightAfterAClickOnSubmit) {
    openMenu();
    go({"settingsPlaceBtn"});
    submit("TAKEOFF");
    // Typed without fillIn, so the field must still take the keys after the click. Two codes at 80
    // make 160.
    type("TAILWIND");
    click("Submit");
    EXPECT_EQ(stored().money, 160);
}

TEST_F(SettingsScreen, MusicStartsOnceAfterThreeSecondsAndFollowsTheSwitch) {
    openMenu({.volume = true});
    const auto& music = scene().tagged("zvukVpozadi").get<AudioSource>();
    // Three seconds are 180 steps, which lie between the two moments checked, 175 and 185.
    step(175);
    EXPECT_THAT(host.sounds, IsEmpty());
    step(10);
    EXPECT_THAT(host.sounds, ElementsAre("menu"));
    EXPECT_TRUE(music.muted());

    go({"settingsPlaceBtn"});
    const auto& icon = scene().named("Sound icon").get<Image>().sprite.name;
    // A stored volume of true means silence: the first press turns the sound on, the second off
    // again.
    for (const bool silent : {false, true}) {
        click("volume_on_off");
        EXPECT_EQ(stored().volume, silent);
        EXPECT_EQ(music.muted(), silent);
        EXPECT_EQ(icon, silent ? "icons/sound-off" : "icons/sound-on");
    }
    EXPECT_THAT(host.sounds, ElementsAre("menu"));
}

TEST_F(SettingsScreen, LinksOpenTheConfiguredPages) {
    setup.settings.menu.socialPage = "https://social.example/velarion";
    setup.settings.services.privacyHost = "pages.example";
    open("menu");
    go({"privacyPolicy", "gdprAgree", "ageCoppa", "settingsPlaceBtn", "Instagram", "privacyPolicy"});
    const std::string policy = "https://pages.example/velarion/privacy.html";
    EXPECT_THAT(host.pages, ElementsAre(policy, "https://social.example/velarion", policy));
}

}  // namespace
}  // namespace velarion
