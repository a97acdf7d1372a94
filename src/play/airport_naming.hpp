#pragma once

#include <vector>

#include "engine/label.hpp"
#include "engine/scene.hpp"

namespace velarion {

/// Lets the player put a name above an airport. While it is on, no route colour is selected.
class pomenovanieLetisk : public Component {
public:
    /// Shown over every airport while one is to be picked.
    Template pointArrow;
    /// The text field with its confirm button, and the label that holds what is typed.
    Ref<Object> inputObject;
    Ref<Label> txtInputField;

    /// Switches naming on or off.
    void setNameBtn();
    /// Gives the picked airport the typed name, if there are both, and switches naming off.
    void finalSetNameBtn();
    /// Switches naming off.
    void vypniZBtnManager();

private:
    void update() override;

    void showArrows();
    void removeArrows();

    bool setNameStart = false;
    std::vector<Ref<Object>> arrows;
    /// The airport picked ("that I want to rename").
    Ref<Object> letiskoKtChcemPremenovat;
};

}  // namespace velarion
