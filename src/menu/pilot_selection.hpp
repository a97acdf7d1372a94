#pragma once

#include <string>
#include <vector>

#include "menu/pilot_card.hpp"
#include "menu/record_reader.hpp"

namespace velarion {

/// Selects the pilot whose bonus the maps apply, and handles the rate button.
class ProfileBtnActivation : public RecordReader {
public:
    /// "Current profile": shows the selected pilot's picture.
    Ref<Object> AktualnyProfil;
    /// By pilot number.
    std::vector<Ref<characterProfile>> cards;
    std::string storePage;

    void btn_0() { select(0); }
    void btn_1() { select(1); }
    void btn_2() { select(2); }
    void btn_3() { select(3); }
    void btn_4() { select(4); }
    void btn_5() { select(5); }
    void btn_6() { select(6); }
    void RateBtn();

private:
    void start() override { nacitajProfil(); }

    /// "Load the profile".
    void nacitajProfil();
    void select(int pilot);
    void showSelected(int pilot);
    static Routine OpenProfileOnRate();
};

}  // namespace velarion
