/*
 * Redeems a typed code: Submit() refreshes the record, redeem() looks the code up, checks its flag
 * and pays out through the working copy, and the message goes to the label.
 */
#include "menu/promo_codes.hpp"

#include <algorithm>

#include "save/working_copy.hpp"

namespace velarion {
namespace {

constexpr int coinsPerCode = 80;
constexpr int ticketsPerCode = 5;

// Paired with the codes by position: the third code in the list is spent by `promo_3`. Reordering
// the codes would tie them to the wrong flags.
constexpr std::array usedFlags{&Data::promo_1, &Data::promo_2, &Data::promo_3, &Data::promo_4,
                               &Data::promo_5, &Data::promo_6, &Data::promo_7, &Data::promo_8,
                               &Data::promo_9, &Data::promo_10};

}  // namespace

void promoCodes::Submit() {
    scene().controls.focus = *inputFieldtxt;
    // The check for a used code reads `record`, so a stale one could let a code pay twice.
    Load();
    txtSubmit->setText(redeem(inputFieldtxt->text()));
    inputFieldtxt->setText("");
}

std::string_view promoCodes::redeem(const std::string& txtinput) {
    const auto match = std::ranges::find(listOfCodesStrings, txtinput);
    if (match == listOfCodesStrings.end()) return "* Invalid code";
    const auto used = usedFlags.at(static_cast<std::size_t>(match - listOfCodesStrings.begin()));
    if (record.*used) return "* Code already used";

    auto& data = object().get<_data_posielane_do_data>();
    // A balance near the top of its range stops there instead of overflowing.
    data.money = saturatingAdd(data.money, coinsPerCode);
    data.tickets = saturatingAdd(data.tickets, ticketsPerCode);
    data.*used = true;
    data.Save();
    return "* Reward added";
}

}  // namespace velarion
