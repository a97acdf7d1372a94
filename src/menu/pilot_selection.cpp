/*
 * Keeps the selected pilot in the save and on screen: the saved number is shown at the start, and
 * a press on an open card replaces it. The rate button sets the flag that review cards wait for.
 */
#include "menu/pilot_selection.hpp"

#include "save/working_copy.hpp"

namespace velarion {

void ProfileBtnActivation::nacitajProfil() {
    Load();
    // A saved number without a card is ignored, since at() would throw in showSelected().
    if (record.profil >= 0 && record.profil < std::ssize(cards)) showSelected(record.profil);
}

void ProfileBtnActivation::select(int pilot) {
    click();
    if (!cards.at(pilot)->otvorene) return;
    auto& data = menuWorkingCopy();
    data.profil = pilot;
    data.Save();
    showSelected(pilot);
}

void ProfileBtnActivation::showSelected(int pilot) {
    const Ref<characterProfile>& selected = cards.at(pilot);
    AktualnyProfil->get<Image>().sprite = selected->img_pilot;
    // Going through all the cards also clears the mark of the pilot selected before.
    for (const auto& card : cards) card->aktivovane = card == selected;
}

void ProfileBtnActivation::RateBtn() {
    openWebPage(storePage);
    startRoutine(OpenProfileOnRate());
    click();
}

Routine ProfileBtnActivation::OpenProfileOnRate() {
    co_await waitSeconds(2);
    auto& data = menuWorkingCopy();
    data.rate = true;
    data.Save();
}

}  // namespace velarion
