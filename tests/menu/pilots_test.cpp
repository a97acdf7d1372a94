/*
 * Checks when pilot cards open, which one is selected and how the choice is stored and shown on
 * the home screen. Tests open the menu with prepared Data, press the buttons and compare three
 * views of the same choice: the stored profil, the card colours and the home portrait. Rating is
 * covered as well, because it opens pilot 2 after a delay.
 */
#include <climits>

#include "menu/pilot_selection.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;

class Pilots : public MenuTest {
protected:
    const Object& card(int pilot) const { return control<ProfileBtnActivation>().cards.at(pilot)->object(); }
    Colour colourOf(int pilot) const { return card(pilot).get<Image>().colour; }
    std::string homePortrait() const {
        return control<ProfileBtnActivation>().AktualnyProfil->get<Image>().sprite.name;
    }

    // The tests read a card's state from its tint, so these must equal the colours the menu
    // paints.
    static constexpr Colour selected = Colour::bytes(0, 207, 73);
    static constexpr Colour selectable = Colour::bytes(151, 138, 255);
    static constexpr Colour locked = Colour::bytes(200, 216, 255);
};

TEST_F(Pilots, EachCardOpensAtItsThresholdAndOnlyThenCanBeSelected) {
    // Each value lies just under a threshold (7199.9 of 7200, 499 of 500, 1499 of 1500), so one
    // record is the refused case for four pilots.
    const Data justShort{.odohranyCas = 7199.9f, .BSRU = 499, .BSmexico = 1499};
    struct Case {
        int pilot;
        Data lacking;
        Data enough;
    };
    for (const Case& c : std::vector<Case>{
             {1, {.RussiaLock = true}, {.USALock = true}},
             {2, justShort, {.rate = true}},
             {3, {.BSeurope = 399}, {.BSeurope = 400}},
             {4, justShort, {.BSRU = 500}},
             {5, justShort, {.BSmexico = 1500}},
             {6, justShort, {.odohranyCas = 7200}},
         }) {
        SCOPED_TRACE(c.pilot);
        for (const bool opens : {false, true}) {
            openMenu(opens ? c.enough : c.lacking);
            go({"profileBtn"});
            // Cards 4 to 6 are on the second profile page.
            if (c.pilot > 3) go({"NextToProfile2Btn"});
            EXPECT_EQ(colourOf(c.pilot), opens ? selectable : locked);

            click("btn_" + std::to_string(c.pilot));
            // A press on a locked card leaves pilot 0 chosen.
            const int active = opens ? c.pilot : 0;
            EXPECT_EQ(stored().profil, active);
            EXPECT_EQ(homePortrait(), "pilots/" + std::to_string(active));
            EXPECT_EQ(colourOf(0), opens ? selectable : selected);
            // Compares two booleans: the unknown portrait must show exactly when the card is
            // locked.
            EXPECT_EQ(card(c.pilot).child(1).child(0).get<Image>().sprite.name == "pilots/unknown", !opens);
        }
    }
}

TEST_F(Pilots, ThePlayerCanGoBackToTheFirstPilot) {
    openMenu({.rate = true, .profil = 2});
    // Taken before zistiBonus() runs, so any trace that call left in the stored data would fail
    // the comparison below.
    Data expected = stored();
    control<ProfileBtnActivation>().cards.at(2)->zistiBonus();
    go({"profileBtn", "btn_0"});
    expected.profil = 0;
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(homePortrait(), "pilots/0");
    EXPECT_EQ(colourOf(0), selected);
    EXPECT_EQ(colourOf(2), selectable);
}

TEST_F(Pilots, TheStoredPilotIsShownEvenIfLockedAndAnUnknownOneIsIgnored) {
    openMenu({.profil = 6});
    EXPECT_EQ(colourOf(6), selected);
    EXPECT_EQ(homePortrait(), "pilots/6");

    // Numbers just outside 0 to 6 and at the limits of int must select no card.
    for (const int unknown : {-1, 7, INT_MAX, INT_MIN}) {
        openMenu({.profil = unknown});
        for (int pilot = 0; pilot < 7; ++pilot) EXPECT_NE(colourOf(pilot), selected);
    }
}

TEST_F(Pilots, RatingCountsTwoSecondsAfterThePressUnlessTheMenuIsLeft) {
    setup.settings.menu.storePage = "https://store.example/velarion";
    openMenu();
    go({"profileBtn", "RateBtn"});
    EXPECT_THAT(host.pages, ElementsAre("https://store.example/velarion"));
    leaveMenu();
    // Well past the 120 steps a rating takes, so leaving the menu must have cancelled it.
    step(200);
    EXPECT_FALSE(stored().rate);

    openMenu();
    go({"profileBtn", "RateBtn"});
    step(118);
    EXPECT_FALSE(stored().rate);
    step(5);
    EXPECT_TRUE(stored().rate);
    EXPECT_FALSE(canClick("RateBtn"));
}

}  // namespace
}  // namespace velarion
