// What rewarded adverts pay: a little more with each one, until the scale starts over.
#pragma once

#include <string>

#include "save/data.hpp"

namespace velarion {

inline constexpr int topRewardLevel = 10;

/// The stored level, brought within the scale.
int rewardLevel(const Data& data);

/// "Reward for an advert": the coins and the tickets of a level.
int odmenaZaReklamuMoney(int level);
int odmenaZaReklamuTicket(int level);

/// Adds that level's reward to the record and moves it on to the next level.
void payReward(Data& data, int level);

std::string bonusText(int level);
/// Markup: this level's reward and the next one's.
std::string rewardPanelText(int level);

}  // namespace velarion
