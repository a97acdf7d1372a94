/*
 * Builds the market screen with its three stalls, and the dialog that offers the advert's reward.
 * The two daily stalls ask the rewards component for their state each frame and reword their pill
 * to match, while the advert stall is set once. The rewards and adverts components, which the
 * buttons call, are also handed the objects they work on. leadToMarket and the title bar's back
 * button form a pair: the one moves the camera and shows the banner, the other moves it back and
 * hides the banner.
 */
#include <fmt/core.h>

#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

/// A card that is one big button, with a pill at its foot that says what a press will do.
struct Stall {
    // These are references to objects in the scene, so a copy of a Stall still works on the same
    // card. That is also why offer can be const.
    Button& button;
    Object& picture;
    Image& pill;
    Label& action;

    void offer(std::string_view text, ButtonStyle style) const {
        action.setText(text);
        action.colour = style.content;
        pill.sprite.fill = style.fill;
    }
};

// The pill starts without words, so the caller has to make an offer.
Stall addStall(Object& screen, float x, std::string_view title, std::string_view subtitle) {
    Button& button = surfaceButton(screen, {x, 4}, {320, 460}, Sprite::box(theme::cardRadius));
    Object& card = button.object();
    label(card, title, {0, -50}, {280, 44}, {.size = 32});
    label(card, subtitle, {0, -90}, {280, 30}, note);
    Object& foot = card.addChild("Action", {0, -168}, {260, 60});
    return {button, picture(card, "rewards/advert", {0, 96}, Vec2(204)).object(),
            foot.add<Image>(Sprite::pill()), label(foot, "", {}, foot.size, {.size = 22})};
}

Stall addDailyStall(Object& screen, float x, const dailyRewards& rewards, const dailyRewards::Reward& reward,
                    std::string_view unit) {
    const Stall stall = addStall(screen, x, fmt::format("{} {}", reward.amount, unit), "Daily reward");
    // stall is a local of this function, so the lambda, which outlives the call, takes a copy of
    // it.
    everyFrame(stall.picture, [stall, &rewards, reward] {
        constexpr ButtonStyle idle{theme::ground, theme::muted};
        // There is no default: a state without a case would leave the pill as it was.
        switch (rewards.stateOf(reward)) {
            case dailyRewards::State::waitingForDay: stall.offer("Waiting for the date", idle); break;
            case dailyRewards::State::claimable: stall.offer("Claim", primary); break;
            case dailyRewards::State::claimed: stall.offer("Back tomorrow", idle); break;
        }
    });
    return stall;
}

void addDailyRewards(Object& screen, dailyRewards& rewards) {
    const Stall coins = addDailyStall(screen, -352, rewards, dailyRewards::coins, "coins");
    coins.button.onClick.add("CoinRewardsBtn", rewards, &dailyRewards::CoinRewardsBtn);
    const Stall tickets = addDailyStall(screen, 0, rewards, dailyRewards::tickets, "tickets");
    tickets.button.onClick.add("TicketsRewardsBtn", rewards, &dailyRewards::TicketsRewardsBtn);

    // These two fields take the stall's picture, not its button.
    rewards.coinBtn = coins.picture;
    rewards.ticketBtn = tickets.picture;
    rewards.nacitavam = Sprite::art("rewards/loading");
    rewards.coinsOtvorene = Sprite::art("rewards/coins-open");
    rewards.coinsZatvorene = Sprite::art("rewards/coins-claimed");
    rewards.ticketsOtvorene = Sprite::art("rewards/tickets-open");
    rewards.ticketsZatvorene = Sprite::art("rewards/tickets-claimed");
}

}  // namespace

void addMarket(const Menu& menu) {
    Object& screen = addScreen(menu.scene, Screen::market);
    titleBar(screen, "Market")
        .onClick.add("BackfromMarketPlaceBtn", menu.camera, &mainMenuCam::BackfromMarketPlaceBtn)
        .add("HideBanner", menu.adverts, &AdsManager::HideBanner);
    cornerPurse(screen);
    addDailyRewards(screen, menu.rewards);

    const Stall advert = addStall(screen, 352, "A bit of both", "For watching an advert");
    advert.offer("See the reward", {theme::violet, white});
    advert.button.onClick.add("nextReward", menu.adverts, &AdsManager::nextReward);

    // Part of this screen, so it can cover nothing on the others.
    addPlaceholderBanner(screen);
}

void leadToMarket(const Menu& menu, Button& button) {
    button.onClick.add("marketPlaceBtn", menu.camera, &mainMenuCam::marketPlaceBtn)
        .add("ShowBanner", menu.adverts, &AdsManager::ShowBanner);
}

void addRewardPanel(const Menu& menu, Object& panels) {
    Object& sheet = dialog(panels, {560, 520});
    // The market's advert stall calls this same handler, so a change to nextReward is felt in both
    // places.
    closeButton(sheet).onClick.add("nextReward", menu.adverts, &AdsManager::nextReward);
    Label& reward = label(sheet, "", {0, 56}, {480, 340}, {.size = 44, .bold = false});
    reward.setRichText(true);
    button(sheet, "Watch an advert", {0, -184}, {380, 68}, primary, "advert")
        .onClick.add("ShowRewarded", menu.adverts, &AdsManager::ShowRewarded);

    // The whole dialog is handed over, not just the card: switching off the card alone would leave
    // the window dimmed.
    menu.adverts.addNextLevelRewartdGO = sheet.parent();
    menu.adverts.txt2 = reward;
}

}  // namespace velarion::menu
