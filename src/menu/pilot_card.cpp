/*
 * Keeps a pilot's card in step with the save: each frame it rereads the record, tests the card's
 * condition and repaints colour, picture and text from the two flags.
 */
#include "menu/pilot_card.hpp"

#include "engine/label.hpp"

namespace velarion {
namespace {

constexpr Colour activeColour = Colour::bytes(0, 207, 73);
constexpr Colour openColour = Colour::bytes(151, 138, 255);
constexpr Colour lockedColour = Colour::bytes(200, 216, 255);

}  // namespace

void characterProfile::update() {
    Load();
    // Comes before the painting, so that a card met by this frame's record shows open at once.
    zistiCiNetrebaOtvorit();

    const bool revealed = aktivovane || otvorene;
    // Selected wins over open, since a selected card is normally both.
    object().get<Image>().colour = aktivovane ? activeColour : otvorene ? openColour : lockedColour;
    object().child(1).child(0).get<Image>().sprite = revealed ? img_pilot : img_otaznik;
    object().child(0).get<Label>().setText(revealed ? txtAktivOdomknute : txtZamknute);
}

// Most conditions use |=, so a card once open stays open even if the record no longer meets them.
// The review card instead copies the saved flag each time.
void characterProfile::zistiCiNetrebaOtvorit() {
    switch (condition) {
        case Condition::none: break;
        case Condition::UnlockMapUSA: otvorene |= record.USALock; break;
        case Condition::WriteReview:
            object().child(2).setActive(!otvorene);
            otvorene = record.rate;
            break;
        case Condition::BestScore400: otvorene |= record.bestScore >= 400; break;
        case Condition::BestScore500Russia: otvorene |= record.BSRU >= 500; break;
        case Condition::BestScore1500Mexico: otvorene |= record.BSmexico >= 1500; break;
        case Condition::GamePlayTime2H: otvorene |= record.odohranyCas >= 7200.0f; break;
    }
}

}  // namespace velarion
