#pragma once

#include <functional>
#include <optional>

#include "engine/image.hpp"
#include "world/route_colour.hpp"

namespace velarion {

/// The colour buttons: at most one colour is selected, and only its drawer is active.
class ButtonManager : public Component {
public:
    /// The side of the selected ("pressed") button, and of the others.
    static constexpr float stlacenyBtn = 85;
    static constexpr float btnWandH = 40;

    /// The objects that carry the drawers.
    PerColour<Ref<Object>> holders;
    PerColour<Ref<Image>> buttons;
    /// Called after a colour has been selected.
    std::function<void()> onSelected;

    std::optional<RouteColour> selected() const { return selected_; }
    /// Shows the choice without asking whether it is unlocked; for setting a scene up.
    void show(std::optional<RouteColour> choice);

    void cervena() { select(RouteColour::cervena); }
    void zlta() { select(RouteColour::zlta); }
    void tyrkysova() { select(RouteColour::tyrkysova); }
    void zelena() { select(RouteColour::zelena); }
    void fialova() { select(RouteColour::fialova); }
    void modra() { select(RouteColour::modra); }
    void orandzova() { select(RouteColour::orandzova); }

    /// Airport naming has begun: no colour is selected.
    void setNameActived() { show(std::nullopt); }

private:
    void update() override;

    void select(RouteColour colour);

    std::optional<RouteColour> selected_;
};

}  // namespace velarion
