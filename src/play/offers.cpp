/*
 * Runs an offer from the dimming of the screen to the return to play. When one is due, update()
 * starts FadeTo(), which darkens the overlay, draws two upgrades, holds play and shows the cards.
 * Button1() and Button2() grant a reward, and FadeInFunction() closes the panel, releases play and
 * clears the overlay. The upgrades and the pilot's bonus change the one statsHolder.
 */
#include "play/offers.hpp"

#include <cmath>

#include "save/save_file.hpp"

namespace velarion {

void addRewards::Load() {
    profil = savedData().profil;
}

void addRewards::zistiAkyProfilaUdelBonus() {
    // The bonuses are added to the current values, so a second call would give them twice.
    switch (profil) {
        case 1: stats_->speed += 0.5f; break;
        case 2: stats_->departureTime -= 20; break;
        case 3: stats_->capacityLietadlo += 3; break;
        case 4: stats_->capacityLetisko += 4; break;
        case 5: stats_->unlockNextColour(); break;
        default: break;  // The planes give the bonus of pilot 6, delivery by delivery.
    }
}

void addRewards::start() {
    Load();
    zistiAkyProfilaUdelBonus();
}

void addRewards::update() {
    // The rhythm is asked first, and so in every frame, even during a game over.
    if (rhythm_.due(dayCounter, pocetDniPreUdelenieOdmeny) && upgrades_.anyAvailable(*stats_) && !gameover) {
        startRoutine(FadeTo());
    }
}

Routine addRewards::FadeTo() {
    while (fadeTowards(0.8f)) co_await nextFrame();

    randomReward1();
    randomReward2();
    // If either draw comes back empty, there is no choice to offer, and the overlay clears again
    // without the panel.
    if (!reward1 || !reward2) {
        FadeInFunction();
        co_return;
    }
    holds_->hold(PlayHolds::Reason::offer);
    showPanel(true);
    // Both rewards are known to be set here, which value() relies on.
    Text_1();
    Text_2();
}

Routine addRewards::Fadein() {
    // Play resumes at once, while the overlay is still fading.
    showPanel(false);
    holds_->release(PlayHolds::Reason::offer);
    while (fadeTowards(0)) co_await nextFrame();
    // The fade stops within 0.1 of its target, so the rest is removed here.
    image->colour.a = 0;
}

bool addRewards::fadeTowards(float targetAlpha) const {
    float& alpha = image->colour.a;
    if (std::abs(alpha - targetAlpha) <= 0.1f) return false;
    // With a FadeRate of 5 and a frame of 0.02 seconds, a tenth of the distance is covered: from 0
    // towards 0.8, alpha becomes 0.08. The cap keeps a long frame from overshooting. FadeRate has
    // to be above 0, or the fade never ends.
    alpha += (targetAlpha - alpha) * std::min(FadeRate * deltaTime(), 1.0f);
    return true;
}

void addRewards::showPanel(bool shown) const {
    image->object().get<PointerTarget>().catchesPointer = shown;
    // Child 0 is left as it is, and the panel needs at least that one.
    for (Object* part : Add_reward->children().subspan(1)) part->setActive(shown);
}

void addRewards::present(Upgrade upgrade, Label& text, Image& picture) const {
    text.setText(describe(upgrade));
    picture.sprite = pictureOf(upgrade);
}

const Sprite& addRewards::pictureOf(Upgrade upgrade) const {
    switch (upgrade) {
        case Upgrade::capacityLietadlo:
        case Upgrade::capacityLetisko: return plusCapacity;
        case Upgrade::dajMinovuTrat: return newPlane;
        case Upgrade::showPassengerInPlane: return groupOfpassengers;
        case Upgrade::gameSpeed:
        case Upgrade::speed: return plusSpeedSprite;
        case Upgrade::departureTime: break;
    }
    return plustime;
}

void addRewards::take(std::optional<Upgrade>& reward) {
    if (reward) grant(*reward);
    // A second press on the same button then grants nothing.
    reward.reset();
}

void addRewards::grant(Upgrade upgrade) {
    upgrades_.take(upgrade, *stats_);
    if (upgrade == Upgrade::showPassengerInPlane) passangersOfPlane->setActive(true);
    if (upgrade == Upgrade::gameSpeed) TimeControllpanel->setActive(true);
}

}  // namespace velarion
