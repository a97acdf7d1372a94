#pragma once

#include <string>

#include "engine/image.hpp"
#include "menu/record_reader.hpp"

namespace velarion {

/// One pilot's card: locked, open or selected. Child 0 holds its text, child 0 of child 1 its picture,
/// and on the card that waits for a review child 2 is the rate button.
class characterProfile : public RecordReader {
public:
    enum class Condition {
        none,
        UnlockMapUSA,
        WriteReview,
        BestScore400,
        BestScore500Russia,
        BestScore1500Mexico,
        GamePlayTime2H,
    };

    /// Only a label: a map goes by the pilot's number.
    enum class Bonus {
        none,
        planeSpeed,
        decreaseLoadTime,
        AddSpacePlane,
        AddSpaceAirport,
        Packedx2,
        AddLineOnbeginning,
        DoubledPackages
    };

    Condition condition = Condition::none;
    Bonus bonus = Bonus::none;
    /// "Activated" and "open".
    bool aktivovane = false;
    bool otvorene = false;

    Sprite img_pilot;
    /// "Question mark".
    Sprite img_otaznik;
    /// The text of an open or selected card, and of a locked one.
    std::string txtAktivOdomknute;
    std::string txtZamknute;

    /// "Find out the bonus": nothing to do in the menu.
    void zistiBonus() {}

private:
    void update() override;

    /// "Find out whether it should open".
    void zistiCiNetrebaOtvorit();
};

}  // namespace velarion
