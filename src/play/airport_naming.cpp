/*
 * Names an airport in three steps. setNameBtn() puts an arrow over each airport, update() waits
 * for one to be pressed and brings up the text field, and finalSetNameBtn() writes the sign.
 * Cancelling and confirming both end in vypniZBtnManager(), which clears the state for the next
 * time.
 */
#include "play/airport_naming.hpp"

#include "routes/colour_buttons.hpp"
#include "routes/map_probe.hpp"

namespace velarion {

void pomenovanieLetisk::setNameBtn() {
    if (setNameStart) {
        vypniZBtnManager();
        return;
    }
    setNameStart = true;
    showArrows();
    scene().tagged(tag::buttonManager).get<ButtonManager>().setNameActived();
}

void pomenovanieLetisk::finalSetNameBtn() {
    const std::string& airportName = txtInputField->text();
    // Without a pick or a text, naming stays on and the player can go on typing.
    if (!letiskoKtChcemPremenovat || airportName.empty()) return;

    // Child 0 of the canvas is the countdown ring.
    Object& canvas = letiskoKtChcemPremenovat->child("Canvas");
    // Child 1 is the sign from an earlier naming, which the new one replaces.
    if (canvas.children().size() > 1) canvas.child(1).destroy();

    Object& sign = canvas.addChild("myTextGO", {}, {80, 30});
    sign.setPosition(letiskoKtChcemPremenovat->xy() + Vec2(0, 1));
    auto& label = sign.add<Label>();
    label.setText(airportName);
    label.colour = black;
    label.fontSize = 9;
    label.bestFit = true;
    vypniZBtnManager();
}

void pomenovanieLetisk::vypniZBtnManager() {
    setNameStart = false;
    removeArrows();
    txtInputField->setText("");
    letiskoKtChcemPremenovat = nullptr;
    inputObject->setActive(false);
}

void pomenovanieLetisk::update() {
    // Until the name is confirmed, pressing another airport changes the pick.
    Object* airport = setNameStart ? pressedAirport(scene()) : nullptr;
    if (!airport) return;
    letiskoKtChcemPremenovat = airport;
    inputObject->setActive(true);
}

void pomenovanieLetisk::showArrows() {
    for (const Object* airport : scene().allTagged(tag::airport)) {
        arrows.emplace_back(scene().instantiate(pointArrow, airport->position() + Vec3(0, 1.2f, 0)));
    }
}

void pomenovanieLetisk::removeArrows() {
    // The list is emptied as it is taken, so a call while naming is off does nothing.
    for (const Ref<Object>& arrow : std::exchange(arrows, {})) arrow->destroy();
}

}  // namespace velarion
