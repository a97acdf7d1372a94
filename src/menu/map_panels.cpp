/*
 * Fills a map's panel from the player's record. Both kinds of panel load the record afresh on
 * every update, decide whether the map is open, and set the picture, text and buttons accordingly,
 * so a change in the record shows without any notice being sent.
 */
#include "menu/map_panels.hpp"

#include <fmt/core.h>

namespace velarion {

void MapPanel::showPicture(const Sprite& sprite) const {
    Object& picture = object().child(pictureName);
    picture.get<Image>().sprite = sprite;
    picture.size = pictureSize;
}

void MapPanel::showRecord() const {
    const MapInfo& info = mapInfo(map);
    const auto number = [&](std::int32_t Data::*member) {
        // A map without such a figure has a null member pointer and shows a dash.
        return member ? std::to_string(record.*member) : "-";
    };
    text->setText(fmt::format("{}\n\nHappy customers {}\nDays {}", info.shownName, number(info.best),
                              number(info.bestDay)));
}

void levelLock::update() {
    Load();
    if (locked) {
        uzamknut(data_podla_mapy_prepraveny(), data_podla_mapy_dni());
    } else {
        showRecord();
    }
    showPicture(locked ? klatka : mapa);
}

std::int32_t levelLock::data_podla_mapy_prepraveny() const {
    const auto best = requiredMap ? mapInfo(*requiredMap).best : nullptr;
    // With no required map, or none that keeps a count, the result is 0, which meets only a
    // requirement of 0 or less.
    return best ? record.*best : 0;
}

std::int32_t levelLock::data_podla_mapy_dni() const {
    const auto day = requiredMap ? mapInfo(*requiredMap).bestDay : nullptr;
    return day ? record.*day : 0;
}

std::string_view levelLock::menomapy() const {
    return requiredMap ? mapInfo(*requiredMap).shownName : " ";
}

void levelLock::uzamknut(std::int32_t prepraveny, std::int32_t dni) {
    // Both limits must be reached: if 30 customers and 5 days are asked, 40 customers in 4 days
    // stay locked.
    const bool met = prepraveny >= pocet_prepravenych && dni >= pocet_dni;
    btnPlay->setActive(met);
    if (met) {
        showRecord();
    } else {
        text->setText(fmt::format("Locked\n\nRequirement\n\n{}\n  Happy customers {}\n  Days {}", menomapy(),
                                  pocet_prepravenych, pocet_dni));
    }
}

void levelLockMoneyOpening::zistiStavZDat() {
    Load();
    const auto bought = mapInfo(map).bought;
    // A map that is not for sale has no such member and counts as open; the test order keeps the
    // null pointer from being used.
    const bool open = !bought || record.*bought;
    if (bought) showPicture(open ? mapa : zamok);
    btnPlay->setActive(open);
    btnUnlock->setActive(!open);
    showRecord();
}

}  // namespace velarion
