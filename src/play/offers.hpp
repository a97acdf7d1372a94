#pragma once

#include <optional>

#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/tagged.hpp"
#include "play/upgrades.hpp"
#include "world/calendar.hpp"
#include "world/play_holds.hpp"
#include "world/tags.hpp"

namespace velarion {

/// Gives the pilot's bonus at the start of a run, and every few days holds play for a choice between
/// two upgrades.
class addRewards : public Component {
public:
    /// Days between two offers; 0 for never.
    int pocetDniPreUdelenieOdmeny = 0;
    /// No offer is made while a game over is in progress.
    bool gameover = false;

    /// The dimming overlay, whose object carries a pointer target, and how fast it fades.
    Ref<Image> image;
    float FadeRate = 0;
    /// The offer panel. Its children from index 1 on are shown with the offer.
    Ref<Object> Add_reward;
    Ref<Label> text1, text2;
    Ref<Image> btn1, btn2;
    Sprite plusCapacity, plusSpeedSprite, plustime, newPlane, groupOfpassengers;
    /// The cargo and time-control panels, which their upgrades bring up.
    Ref<Object> passangersOfPlane, TimeControllpanel;

    void dayPlusPlus() { ++dayCounter; }

    void Button1() { take(reward1); }
    void Button2() { take(reward2); }
    /// Closes the offer and resumes play.
    void FadeInFunction() { startRoutine(Fadein()); }

    // Drawing the two offers, and writing them on their cards.
    void randomReward1() { reward1 = upgrades_.draw(0, *stats_, engine().random); }
    void randomReward2() { reward2 = upgrades_.draw(1, *stats_, engine().random); }
    void Text_1() const { present(reward1.value(), *text1, *btn1); }
    void Text_2() const { present(reward2.value(), *text2, *btn2); }

    // Each grants its upgrade outright, as taking it from an offer does.
    void plusCapacityLietadlo() { grant(Upgrade::capacityLietadlo); }
    void plusCapacityLetisko() { grant(Upgrade::capacityLetisko); }
    void dajMinovuTrat() { grant(Upgrade::dajMinovuTrat); }
    void showPassengersInPlane() { grant(Upgrade::showPassengerInPlane); }
    void gameSpeed() { grant(Upgrade::gameSpeed); }
    void plusSpeed() { grant(Upgrade::speed); }
    void minusDepartureTime() { grant(Upgrade::departureTime); }

    /// Reads the selected pilot from the save.
    void Load();
    void zistiAkyProfilaUdelBonus();

private:
    void start() override;
    void update() override;

    Routine FadeTo();
    Routine Fadein();
    /// Fades the overlay a little; false once it is near enough.
    bool fadeTowards(float targetAlpha) const;
    void showPanel(bool shown) const;
    void present(Upgrade upgrade, Label& text, Image& picture) const;
    const Sprite& pictureOf(Upgrade upgrade) const;
    void take(std::optional<Upgrade>& reward);
    void grant(Upgrade upgrade);

    int dayCounter = 0;
    int profil = 0;
    std::optional<Upgrade> reward1, reward2;
    DayRhythm rhythm_;
    Upgrades upgrades_;
    Tagged<statsHolder> stats_{tag::buttonManager};
    Tagged<PlayHolds> holds_{tag::realManager};
};

}  // namespace velarion
