#pragma once

#include "engine/image.hpp"
#include "menu/record_reader.hpp"

namespace velarion {

/// Coins and tickets to claim once a day each. Only the day of the month is kept of a claim. Its object
/// carries a working copy.
class dailyRewards : public RecordReader {
public:
    struct Reward {
        int amount;
        std::int32_t Data::*balance;
        std::int32_t Data::*claimedOn;
    };
    static constexpr Reward coins{50, &Data::money, &Data::coinsKedyUdelene};
    static constexpr Reward tickets{2, &Data::tickets, &Data::ticketKedyUdelene};

    enum class State { waitingForDay, claimable, claimed };

    /// "Today's day" of the month, from the web clock; 0 until it has answered.
    int dnesnyDen = 0;

    Ref<Object> coinBtn;
    Ref<Object> ticketBtn;
    /// "Loading", and each reward "open" and "closed".
    Sprite nacitavam;
    Sprite coinsOtvorene;
    Sprite coinsZatvorene;
    Sprite ticketsOtvorene;
    Sprite ticketsZatvorene;

    void CoinRewardsBtn() { claim(coins); }
    void TicketsRewardsBtn() { claim(tickets); }

    State stateOf(const Reward& reward) const;

private:
    void start() override { Load(); }
    void update() override;

    void show(const Reward& reward, Object& button, const Sprite& open, const Sprite& closed) const;
    void claim(const Reward& reward);
};

}  // namespace velarion
