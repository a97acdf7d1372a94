/*
 * Plays staged maps into overcrowding and checks what the end of a run shows, saves and stops, and
 * how a ticket, a retry or an exit leads on from it. The fixture's begin() stores a save and
 * stages two airports; lose() then overcrowds airport 0 and steps until the time scale is 0, so
 * begin() has to come first. The freeze falls between the 119th and the 122nd step after the
 * overcrowding, and the step counts in the tests are chosen around that window.
 */
#include "engine/inspect.hpp"
#include "play/stepped_fade.hpp"
#include "save/purse_counters.hpp"
#include "support/map_test.hpp"
#include "world/carrier.hpp"

namespace velarion {
namespace {

using testing::Contains;

class EndOfRun : public MapTest {
protected:
    // The delivered count is the pay of these runs: with 10 coins stored, one booking of 41 gives
    // the 51 that later tests expect.
    void begin(int tickets) {
        store({.odohranyCas = 1000, .money = 10, .tickets = tickets, .BSeurope = 41});
        stage({{kruh, {-8, 0}}, {stvorec, {0, 0}}});
        delivered() = 41;
    }
    void lose() {
        overcrowd(0);
        ASSERT_TRUE(stepUntil([&] { return timeScale() == 0; }, 125));
    }
    Object& screen() const { return scene().tagged(tag::gameOverScreen); }
};

TEST_F(EndOfRun, ClosesInShowsTheFiguresAndFreezesTwoSecondsLater) {
    begin(0);
    overcrowd(0);
    EXPECT_EQ(scene().camera.live()->object().tag(), "CM2");
    EXPECT_EQ(scene().findTagged(tag::colourBar), nullptr);
    EXPECT_NEAR(stored().odohranyCas, 1000 + game.clock.sinceSceneLoad(), 0.01);
    step(118);
    EXPECT_EQ(timeScale(), 1);
    step(4);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_THAT(texts(), Contains("7 Days\n41 Happy customers\n41 Total profit"));

    // Without a ticket the press sets blikaj, but the six passengers stay and so does the freeze.
    click("UseTicket");
    EXPECT_TRUE(screen().child(1).get<txtMoneyAndTicket>().blikaj);
    EXPECT_EQ(goodsAt(0).passengers.size(), 6);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(EndOfRun, OneTicketClearsEveryAirportHoweverOftenItIsPressed) {
    begin(3);
    manager<addRewards>().gameSpeed();
    addGoods(1, {kruh});
    lose();
    click("UseTicket");
    click("UseTicket");
    EXPECT_EQ(stored().tickets, 2);
    EXPECT_THAT(texts(), Contains("2<color=red>-1</color>"));
    // Airport 1 was not overcrowded, yet the ticket empties it too.
    EXPECT_TRUE(goodsAt(0).passengers.empty() && goodsAt(1).PassengerHolder->children().empty());
    EXPECT_EQ(timeScale(), 1);

    step(80);
    EXPECT_TRUE(canClick("cervena") && canClick("Pause"));
    EXPECT_EQ(scene().findTagged(tag::cargoPanel), nullptr);
    EXPECT_EQ(scene().camera.view(), View());
    overcrowd(0);
    step(10);
    // Contains compares whole texts, so the form with the red -1 does not count as a match.
    EXPECT_THAT(texts(), Contains("2")) << "the ticket spent earlier is shown being spent again";
    EXPECT_TRUE(stepUntil([&] { return timeScale() == 0; }, 125));
}

TEST_F(EndOfRun, ASpentTicketIsNotShownAgainIfTheScreenWentBeforeItSettled) {
    for (const bool pauses : {false, true}) {
        begin(3);
        overcrowd(0);
        // The freeze comes by step 122, so 20 spends the ticket before it and 130 after it.
        step(pauses ? 130 : 20);
        click("UseTicket");
        step(10);
        if (pauses) press(Key::back);
        step(80);
        if (pauses) click("close_quit_game");
        overcrowd(0);
        step(10);
        EXPECT_THAT(texts(), Contains("2")) << pauses;
    }
}

TEST_F(EndOfRun, TheFreezeComesOnTimeIfTheCarrierLeavesUnlessTheAirportWasSaved) {
    enum Rescue { none, plane, ticket };
    for (const Rescue rescue : {none, plane, ticket}) {
        SCOPED_TRACE(rescue);
        // The pass without a rescue ends frozen, and the next one must not start from 0.
        game.clock.timeScale = 1;
        store({.tickets = 1});
        stage({{kruh, {-3, 0}}, {kriz, {3, 0}}}, "Mexico");
        ASSERT_TRUE(stepUntil([&] { return airportCount() == 3; }, 20 * framesPerDay));
        addGoods(2, std::vector(6, kriz));
        overcrowd(2);
        step(30);
        if (rescue == plane) goodsAt(2).passengers.clear();
        scene().named("Carrier").get<lietadlovaLod>().odid = true;
        step(30);
        ASSERT_EQ(airportCount(), 2);
        if (rescue == ticket) click("UseTicket");
        // 30 + 30 + 58 makes 118 steps since the overcrowding and 5 more make 123, the same window
        // as without a carrier.
        step(58);
        EXPECT_EQ(timeScale(), 1);
        step(5);
        EXPECT_EQ(timeScale(), rescue == none ? 0 : 1);
    }
}

TEST_F(EndOfRun, TheFreezeOutlastsTheQuitMenuAndANewAirport) {
    begin(0);
    lose();
    // Closing the quit menu otherwise sets the time scale to 1, which must not undo the freeze.
    click("open_quit_game");
    click("close_quit_game");
    manager<spawnLetisko>().spawnAirport();
    step(2);
    ASSERT_EQ(airportCount(), 3);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(EndOfRun, EachSecondAndEachCoinIsBookedOnce) {
    begin(1);
    lose();
    click("UseTicket");
    step(100);
    lose();
    const float seconds = game.clock.sinceSceneLoad();
    // The position is looked up once, since the first tap may already start the new run. The
    // second tap must not book the 41 again, which would make 92.
    const Vec2 retry = findButton(scene(), "Retry").value();
    tap(retry);
    tap(retry);
    step(5);

    EXPECT_EQ(delivered(), 0);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(stored().money, 51);
    EXPECT_NEAR(stored().odohranyCas, 1000 + seconds, 0.01);
}

TEST_F(EndOfRun, AFailedSaveNeitherHidesTheEndNorLosesTheTicketOrThePay) {
    begin(1);
    // A directory in the place of the temporary file makes saving fail until it is removed.
    const auto obstacle = dataFolder.path() / "data.cry.tmp";
    step();
    std::filesystem::create_directory(obstacle);
    lose();
    click("UseTicket");
    click("Exit");
    EXPECT_EQ(takeErrors(), 3);
    EXPECT_EQ(timeScale(), 0);

    std::filesystem::remove(obstacle);
    click("Exit");
    EXPECT_EQ(scene().name(), "menu");
    EXPECT_EQ(stored().money, 51);
    EXPECT_EQ(stored().tickets, 1);
}

TEST_F(EndOfRun, TheQuitMenuHoldsPlayAndResumesAtNormalSpeed) {
    begin(0);
    game.clock.timeScale = 2;
    click("open_quit_game");
    EXPECT_EQ(timeScale(), 0);
    click("close_quit_game");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(EndOfRun, AFadeStepsByFramesAndSwitchesItselfOff) {
    begin(0);
    game.clock.timeScale = 0;
    Object& object = scene().create("Fading");
    const float& alpha = object.add<Image>().colour.a;
    auto& fade = object.add<fadeovertime>();
    fade.image = true;
    fade.cas = 0.1f;
    fade.hodnota_a = 0.1f;
    step(2);
    // Two frames bring half of the target 0.1 although the time scale is 0, and the 20 frames
    // after them show that the fade stops at the target.
    EXPECT_FLOAT_EQ(alpha, 0.05f);
    step(20);
    EXPECT_FLOAT_EQ(alpha, 0.1f);

    fade.cas = 0;
    fade.disappear();
    step(3);
    EXPECT_TRUE(object.active());
    step();
    EXPECT_FALSE(object.active());
}

}  // namespace
}  // namespace velarion
