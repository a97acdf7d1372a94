/*
 * Checks the labels that show stored money and tickets: a change stands beside the new amount in
 * colour for a while, and a requested blink fades a label and ends by itself.
 */
#include "save/purse_counters.hpp"

#include "support/game_test.hpp"

namespace velarion {
namespace {

class PurseCountersTest : public GameTest {
protected:
    PurseCountersTest() {
        store({.money = 100, .tickets = 7});
        open("purse", [this](Scene& scene) {
            purse = scene.create("Purse").add<txtMoneyAndTicket>();
            purse->moneyTxt = scene.create("Money").add<Label>();
            purse->ticketsTxt = scene.create("Tickets").add<Label>();
            purse->moneyPrepinac = purse->ticketsPrepinac = true;
        });
    }

    std::string shown() const { return purse->moneyTxt->text() + " " + purse->ticketsTxt->text(); }

    Ref<txtMoneyAndTicket> purse;
};

TEST_F(PurseCountersTest, AChangeShowsInColourForAMoment) {
    EXPECT_EQ(shown(), "100 7");
    store({.money = 130, .tickets = 5});
    step(47);
    EXPECT_EQ(shown(), "130<color=green>+30</color> 5<color=red>-2</color>");
    step(4);
    EXPECT_EQ(shown(), "130 5");

    // The change is -2147483648 - 130 = -2147483778, which does not fit in 32 bits, so the
    // difference has to be taken in a wider type.
    store({.money = std::numeric_limits<std::int32_t>::min(), .tickets = 5});
    step();
    EXPECT_EQ(shown(), "-2147483648<color=red>-2147483778</color> 5");
}

TEST_F(PurseCountersTest, OneCounterBlinksFor51FramesHoweverOftenItIsAsked) {
    purse->ticketsPrepinac = false;
    float faintest = 1;
    for (int frame = 0; frame < 51; ++frame) {
        // Asking again on every frame must not restart the blink: it still ends on the 52nd step,
        // with the colour back at plain white.
        purse->blikaj = true;
        step();
        ASSERT_TRUE(purse->blikaj) << frame;
        faintest = std::min(faintest, purse->moneyTxt->colour.a);
    }
    EXPECT_LT(faintest, 0.1f);
    step();
    EXPECT_FALSE(purse->blikaj);
    EXPECT_EQ(purse->moneyTxt->colour, white);
}

}  // namespace
}  // namespace velarion
