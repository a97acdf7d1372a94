/*
 * Rewrites the customer count and the information line in every frame from the fields of this
 * component.
 */
#include "play/delivered_count.hpp"

#include <fmt/core.h>

#include "world/airport_goods.hpp"

namespace velarion {

void pocetPrepravenych::update() {
    pocetPrepravenychText->setText(std::to_string(pocet_Prepravenych));
    // Without an airport the last known capacity stays, which is 5 at first.
    if (const Object* airport = scene().findTagged(tag::airport)) {
        kapacitaLetiska = airport->get<letiskoPassengerSpawn>().MAXpassengerCount;
    }
    // Whole numbers print without a decimal point: 300 gives "300".
    infoText->setText(fmt::format(
        "Speed:{:.7g}    Departure time:{:.7g}    Airports capacity:{:.7g}    Planes capacity:{:.7g}",
        rychlostLietadla, departureTime, kapacitaLetiska, maxPocetCestujucichvLietadle));
}

}  // namespace velarion
