/*
 * Sells a map for coins: a sufficient balance is charged, the map marked as bought and both saved
 * together, while a short one only sets that page's purse blinking.
 */
#include "menu/map_shop.hpp"

#include "menu/screens.hpp"
#include "save/purse_counters.hpp"
#include "save/working_copy.hpp"

namespace velarion {

void unlockMapsBtn::buy(Map map) {
    click();
    auto& data = object().get<_data_posielane_do_data>();
    // Exactly the price is enough and leaves 0.
    if (data.money < priceOf(map)) {
        const Ref<Object>& purse = pageOf(map).screen == Screen::maps1 ? moneyTxtholder : moneyTxtholder2;
        purse->get<txtMoneyAndTicket>().blikaj = true;
        return;
    }
    data.money -= priceOf(map);
    data.*mapInfo(map).bought = true;
    data.Save();
}

}  // namespace velarion
