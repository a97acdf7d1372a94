/*
 * Tests the daily rewards against a real HTTP server on the local machine, which answers with a
 * chosen date or not at all. The fixture replaces the menu's web access with one that keeps a
 * second hold on the request. Entering the market sends the request; the helper waits for it to
 * finish and then runs frames so that the menu can read the day. Rewards are then checked in the
 * stored record.
 */
#include "menu/daily_rewards.hpp"

#include <chrono>
#include <thread>

#include "platform/http.hpp"
#include "services/web_clock.hpp"
#include "support/loopback_server.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

Reply dated(const std::string& datetime) {
    return {.body = R"({"zone": 1, "datetime": ")" + datetime + R"("})"};
}

/// A real request that the test can watch too.
class SharedRequest : public WebRequest {
public:
    // Ownership is shared because the menu destroys its own wrapper when it likes, while the test
    // still has to look at the request.
    explicit SharedRequest(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

    bool done() const override { return request_->done(); }
    std::optional<std::string> body() const override { return request_->body(); }

private:
    std::shared_ptr<WebRequest> request_;
};

class DailyRewards : public MenuTest {
protected:
    DailyRewards() {
        host.web = [this](const std::string& address) {
            // Each new request replaces the last, so the test watches the latest one.
            request = httpGet(address);
            return std::make_unique<SharedRequest>(request);
        };
    }

    void enterMarket(const std::string& clockAddress) {
        game.install<RemoteClock>(clockAddress);
        // The time is asked for on entering, so a test that is already inside has to leave first.
        if (liveShot() == "CM9") go({"BackfromMarketPlaceBtn"});
        go({"marketPlaceBtn"});
        // The request runs in real time, not in game frames, so this sleeps for up to about ten
        // seconds instead of stepping.
        for (int waited = 0; waited < 10'000 && !request->done(); ++waited) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(request->done());
        step(2);
    }

    int today() const { return control<dailyRewards>().dnesnyDen; }
    std::string coinPicture() const { return control<dailyRewards>().coinBtn->get<Image>().sprite.name; }

    std::shared_ptr<WebRequest> request;
};

TEST_F(DailyRewards, EachIsPaidOnceForADayOfTheMonth) {
    openMenu();
    const LoopbackServer march(dated("2021-03-07T23:59:00+01:00"));
    // The added slash must not end up doubled in the requested path.
    enterMarket(march.address() + "/");
    EXPECT_THAT(march.requests(), testing::ElementsAre("GET /api/ip HTTP/1.1"));
    EXPECT_EQ(coinPicture(), "rewards/coins-open");

    // The second click falls on the same day and must add nothing to the 50.
    go({"CoinRewardsBtn", "CoinRewardsBtn"});
    EXPECT_EQ(stored(), (Data{.money = 50, .coinsKedyUdelene = 7, .niePrvahra = true}));
    EXPECT_EQ(coinPicture(), "rewards/coins-claimed");
    go({"TicketsRewardsBtn", "TicketsRewardsBtn"});
    EXPECT_EQ(stored().tickets, 2);

    // Only the day of the month is compared: 7 April counts as the day already paid, and the 17th
    // pays again. The temporary server lives until the end of the statement, which covers the
    // whole visit.
    enterMarket(LoopbackServer(dated("2021-04-07")).address());
    click("CoinRewardsBtn");
    EXPECT_EQ(stored().money, 50);
    enterMarket(LoopbackServer(dated("2021-04-17")).address());
    click("CoinRewardsBtn");
    EXPECT_EQ(stored().money, 100);
}

TEST_F(DailyRewards, ABadReplyLeavesTheDayAsItWas) {
    openMenu();
    enterMarket(LoopbackServer(dated("2021-03-31")).address());
    // None of the replies below contains 31, so a day wrongly taken from one of them would show.
    ASSERT_EQ(today(), 31);

    for (const Reply& reply : std::vector<Reply>{
             {500, dated("2021-03-07").body},
             {200, dated("2021-03-07").body + std::string(100'000, ' ')},
             {200, "<html>2021-03-07</html>"},
             {200, std::string(60'000, '[')},
             {200, R"(["datetime"])"},
             {200, R"({"date": "2021-03-07"})"},
             {200, R"({"datetime": 2021030707})"},
             dated("2021-03-7"),
             dated("2021-03-7T12"),
             dated("2021-03-00"),
             dated("2021-03-32"),
             dated("2021-03--1"),
         }) {
        enterMarket(LoopbackServer(reply).address());
        EXPECT_EQ(today(), 31) << reply.body.substr(0, 40);
    }
    // The server is gone after this line and just its address is left, so the connection finds
    // nobody listening.
    const std::string refusing = LoopbackServer(std::nullopt).address();
    enterMarket(refusing);
    EXPECT_EQ(today(), 31);
}

TEST_F(DailyRewards, AClockThatNeverAnswersPaysNothingAndHoldsNothingUp) {
    // This server stays alive and never replies, so the request remains open for the whole test.
    const LoopbackServer silent(std::nullopt);
    setup.settings.menu.webClock = silent.address();
    openMenu({.coinsKedyUdelene = 5, .ticketKedyUdelene = 5});
    const Data before = stored();
    go({"marketPlaceBtn", "CoinRewardsBtn", "TicketsRewardsBtn"});
    EXPECT_EQ(coinPicture(), "rewards/loading");
    EXPECT_EQ(stored(), before);

    leaveMenu();
    EXPECT_FALSE(request->done());
    // The one hold left is the test's own, so the menu let go of a request that was still running.
    EXPECT_EQ(request.use_count(), 1) << "the menu's request was not abandoned";
}

}  // namespace
}  // namespace velarion
