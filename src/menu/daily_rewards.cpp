/*
 * Shows each reward's state on its button every frame and pays out a claim. A claim changes the
 * working copy, saves it and loads the record again, from which the states are read.
 */
#include "menu/daily_rewards.hpp"

#include "save/working_copy.hpp"

namespace velarion {

dailyRewards::State dailyRewards::stateOf(const Reward& reward) const {
    // Tested first, since 0 is no day and must not be compared with a claim.
    if (dnesnyDen == 0) return State::waitingForDay;
    return record.*reward.claimedOn == dnesnyDen ? State::claimed : State::claimable;
}

void dailyRewards::update() {
    show(coins, *coinBtn, coinsOtvorene, coinsZatvorene);
    show(tickets, *ticketBtn, ticketsOtvorene, ticketsZatvorene);
}

void dailyRewards::show(const Reward& reward, Object& button, const Sprite& open,
                        const Sprite& closed) const {
    Sprite& shown = button.get<Image>().sprite;
    switch (stateOf(reward)) {
        case State::waitingForDay: shown = nacitavam; break;
        case State::claimable: shown = open; break;
        case State::claimed: shown = closed; break;
    }
}

void dailyRewards::claim(const Reward& reward) {
    Load();
    if (stateOf(reward) != State::claimable) return;
    auto& data = object().get<_data_posielane_do_data>();
    // A balance near the top of its range stops there instead of overflowing.
    data.*reward.balance = saturatingAdd(data.*reward.balance, reward.amount);
    data.*reward.claimedOn = dnesnyDen;
    data.Save();
    Load();
}

}  // namespace velarion
