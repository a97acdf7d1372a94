/*
 * Turns frames into hours and dates and passes each new day on to the components that depend on
 * it. timeSystem counts one frame per update and, when that frame reaches midnight, runs tickDay()
 * before it shows the date.
 */
#include "world/calendar.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "world/airport_goods.hpp"
#include "world/airport_placement.hpp"
#include "world/storm.hpp"
#include "world/tags.hpp"

namespace velarion {

// Months and years turn on the frames between steps, so framesPerStep has to be at least 2.
bool Calendar::countFrame(int framesPerStep) {
    if (++minute < framesPerStep) {
        turnMonthOrYear();
        return false;
    }
    minute = 0;
    return advanceHour();
}

std::string Calendar::text() const {
    static constexpr std::array monthName{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The clamp keeps month 13 inside the array.
    return fmt::format("{} {} ", monthName[static_cast<std::size_t>(std::min(month, 12) - 1)], day);
}

// Hours advance by two in the first half of the day and by one in the second: 6 steps from 1 to 1,
// then 12 more, 18 in all.
bool Calendar::advanceHour() {
    hour += am ? 2 : 1;
    if (hour >= 13) {
        hour = 1;
        am = !am;
    }
    const bool midnight = !am && hour == 12;
    if (midnight) ++day;
    return midnight;
}

void Calendar::turnMonthOrYear() {
    if (month > 12) {
        month = 1;
        ++year;
    } else if (day > daysInMonth()) {
        ++month;
        day = 1;
    }
}

int Calendar::daysInMonth() const {
    const bool leapYear = year % 4 == 0 && year % 100 != 0;
    if (month == 2) return leapYear ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

void timeSystem::start() {
    calendarText = scene().named("Calendar").get<Label>();
    calendarText->setText(calendar_.text());
}

void timeSystem::update() {
    // Days are counted in frames, not in elapsed time, so a stopped clock has to be checked for
    // here.
    if (engine().clock.timeScale == 0) return;
    if (calendar_.countFrame(jednaCelaMin)) tickDay();
    calendarText->setText(calendar_.text());
}

// Airport placement and storms are looked up on this component's own object, so both have to be
// attached to it.
void timeSystem::tickDay() {
    object().get<spawnLetisko>().dayPlusPlus();
    onDay();
    object().get<pocasieSpawn>().dayPlusPlus();
    for (const Object* airport : scene().allTagged(tag::airport)) {
        airport->get<letiskoPassengerSpawn>().dayPlusPlus();
    }
}

}  // namespace velarion
