/*
 * Derives coins, tickets and the displayed bonus from one percentage, 20 per level, so that
 * amounts and text stay in step.
 */
#include "services/reward_scale.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace velarion {
namespace {

int bonusPercent(int level) {
    return level * 20;
}

std::string amountsText(int level) {
    return fmt::format(R"(+{}<sprite="coin" name="coin"> {}<sprite="ticket" name="ticket">)",
                       odmenaZaReklamuMoney(level), odmenaZaReklamuTicket(level));
}

}  // namespace

int rewardLevel(const Data& data) {
    return std::clamp(data.adsCounter, 0, topRewardLevel);
}

// Level 0 pays 50, level 3 pays 60 * 0.5 + 50 = 80, and level 10 pays 150.
int odmenaZaReklamuMoney(int level) {
    return static_cast<int>(static_cast<float>(bonusPercent(level)) * 0.5f + 50);
}

// The cast drops the fraction: level 2 gives 2.8 and pays 2, level 3 gives 3.2 and pays 3.
int odmenaZaReklamuTicket(int level) {
    return static_cast<int>(static_cast<float>(bonusPercent(level)) * 0.02f + 2);
}

void payReward(Data& data, int level) {
    data.money = saturatingAdd(data.money, odmenaZaReklamuMoney(level));
    data.tickets = saturatingAdd(data.tickets, odmenaZaReklamuTicket(level));
    // Counts on from the level passed in, not from the stored counter; after level 10 it returns
    // to 0.
    data.adsCounter = level < topRewardLevel ? level + 1 : 0;
}

std::string bonusText(int level) {
    return fmt::format("+{}%", bonusPercent(level));
}

std::string rewardPanelText(int level) {
    return fmt::format(
        "YOUR REWARD\n{}\n\n<size=30>Current reward <b>{}</b>\n<size=30>Next reward <b>{}</b>\n{}",
        amountsText(level), bonusText(level), bonusText(level + 1), amountsText(level + 1));
}

}  // namespace velarion
