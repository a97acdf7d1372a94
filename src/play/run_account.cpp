/*
 * Adds the time and money of a run to the working copy and saves it.
 */
#include "play/run_account.hpp"

#include "engine/engine.hpp"
#include "play/delivered_count.hpp"
#include "save/working_copy.hpp"

namespace velarion {

void RunAccount::payOut() {
    if (paid_) return;
    book(object().get<pocetPrepravenych>().pocet_Prepravenych);
    paid_ = true;
}

void RunAccount::book(int money) {
    const float seconds = engine().clock.sinceSceneLoad();
    auto& copy = object().get<_data_posielane_do_data>();
    // Only the time since the last booking is added: after booking at 100 seconds, a call at 130
    // adds 30.
    copy.odohranyCas = saturatingAdd(copy.odohranyCas, seconds - secondsBooked_);
    copy.money = saturatingAdd(copy.money, money);
    copy.Save();
    secondsBooked_ = seconds;
}

}  // namespace velarion
