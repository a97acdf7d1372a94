/*
 * Shows money and tickets as the record has them, loaded afresh on each update. A counter that
 * differs from its settled value appears with the difference in colour, until waitfor settles it
 * after 0.8 seconds and show returns to the plain number.
 */
#include "save/purse_counters.hpp"

#include <fmt/core.h>

#include "save/save_file.hpp"

namespace velarion {

bool txtMoneyAndTicket::Load() {
    const Data* data = SaveSystem::Load();
    if (!data) return false;
    money.value = data->money;
    tickets.value = data->tickets;
    return true;
}

void txtMoneyAndTicket::onEnable() {
    Load();
    money.settled = money.value;
    tickets.settled = tickets.value;
}

void txtMoneyAndTicket::update() {
    if (!Load()) return;
    if (moneyPrepinac) show(money, *moneyTxt);
    if (ticketsPrepinac) show(tickets, *ticketsTxt);
}

void txtMoneyAndTicket::show(Counter& counter, Label& label) {
    if (counter.value != counter.settled) {
        startRoutine(waitfor(counter, label));
        return;
    }
    label.setText(std::to_string(counter.value));
    blink(label);
}

void txtMoneyAndTicket::blink(Label& label) {
    if (blikaj && casBlikania > 0) {
        label.colour = white.withAlpha(pingPong(static_cast<float>(engine().clock.sinceStart()) * 7, 1));
        // Counted in updates, not seconds: from 5, the blinking lasts about 50 updates.
        casBlikania -= 0.1f;
    } else {
        blikaj = false;
        casBlikania = blinkBudget;
        label.colour = white;
    }
}

Routine txtMoneyAndTicket::waitfor(Counter& counter, Label& label) {
    // Widened first, as a step from -2147483648 to 2147483647 is 4294967295 and does not fit in 32
    // bits.
    const std::int64_t change = std::int64_t{counter.value} - counter.settled;
    label.setRichText(true);
    label.setText(
        fmt::format("{}<color={}>{:+}</color>", counter.value, change > 0 ? "green" : "red", change));
    co_await waitSeconds(0.8f);
    // Takes the value of this moment, so a change that arrived during the wait is settled with it.
    counter.settled = counter.value;
}

}  // namespace velarion
