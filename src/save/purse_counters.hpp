#pragma once

#include <cstdint>

#include "engine/label.hpp"
#include "save/data.hpp"

namespace velarion {

/// Shows the saved money and tickets, each change in colour for a moment. Both the maps and the menu
/// use it, which is why it lives beside the record.
class txtMoneyAndTicket : public Component {
public:
    /// Which of the two counters this instance shows ("prepinac": switch).
    bool moneyPrepinac = false;
    bool ticketsPrepinac = false;
    Ref<Label> moneyTxt;
    Ref<Label> ticketsTxt;

    /// "Blink": set to draw the eye; clears itself.
    bool blikaj = false;

    /// False, with nothing changed, when there is no record.
    bool Load();

private:
    struct Counter {
        std::int32_t value = 0;
        std::int32_t settled = 0;
    };

    static constexpr float blinkBudget = 5;

    /// A change that was showing when it was switched off is over.
    void onEnable() override;
    void update() override;

    void show(Counter& counter, Label& label);
    void blink(Label& label);
    static Routine waitfor(Counter& counter, Label& label);

    Counter money;
    Counter tickets;
    float casBlikania = blinkBudget;
};

}  // namespace velarion
