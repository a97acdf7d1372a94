/*
 * Mirrors the cargo of the selected colour's plane as a row of icons. In each frame update() has
 * the goods counted by shape and hands the counts to show(), which rebuilds the row only if they
 * differ from shown_. Nothing happens until the statistics say that the upgrade has been taken.
 */
#include "play/cargo_panel.hpp"

#include "routes/colour_buttons.hpp"
#include "world/plane.hpp"

namespace velarion {
namespace {

// The row is sorted in this order, whatever order the goods were loaded in.
constexpr std::array iconOrder{Shape::kruh,    Shape::stvorec,   Shape::trojuholnik, Shape::sestuholnik,
                               Shape::polkruh, Shape::stvrtkruh, Shape::kosostvorec, Shape::kriz};

constexpr std::size_t iconsInRow = 13;
constexpr float iconSpacing = 0.5f;

}  // namespace

void passengersOfplaneCanvas::update() {
    if (!object().get<statsHolder>().ukazPrevazanych) return;
    const std::optional<RouteColour> colour = object().get<ButtonManager>().selected();
    // Blue has no plane to ask, so the row stays as it was.
    if (colour == RouteColour::modra) return;
    // No selection is shown just like a colour without a plane.
    show(colour ? countCargo(*colour) : PerShape<int>());
}

PerShape<int> passengersOfplaneCanvas::countCargo(RouteColour colour) const {
    PerShape<int> cargo;
    if (const Object* plane = scene().findTagged(routeInfo[colour].planeTag)) {
        for (const Ref<passengerScript>& good : plane->get<lietadlo>().paluba) ++cargo[good->shape];
    }
    return cargo;
}

void passengersOfplaneCanvas::show(const PerShape<int>& cargo) {
    if (cargo == shown_) return;
    shown_ = cargo;
    // Emptied before the loop, as the list's size gives the next icon its place.
    for (const Ref<Object>& icon : std::exchange(listOfpassengers, {})) icon->destroy();

    for (const Shape shape : iconOrder) {
        for (int i = 0; i < cargo[shape]; ++i) {
            // The fourth icon has place 3 and sits at 1.5. Places run from 0 to 12, and icons
            // beyond the thirteenth get place 0.
            const std::size_t place = listOfpassengers.size() < iconsInRow ? listOfpassengers.size() : 0;
            Object& icon = scene().instantiate(iconTemplates[shape], {});
            icon.setParent(*palubaHolder);
            // Set after the parent, because it is relative to it.
            icon.localPosition = {iconSpacing * static_cast<float>(place), 0, 0};
            listOfpassengers.emplace_back(icon);
        }
    }
}

}  // namespace velarion
