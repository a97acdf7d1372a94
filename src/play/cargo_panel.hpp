#pragma once

#include <vector>

#include "engine/scene.hpp"
#include "world/route_colour.hpp"
#include "world/shape.hpp"

namespace velarion {

/// Shows what the selected colour's plane carries, once that upgrade has been taken.
class passengersOfplaneCanvas : public Component {
public:
    /// Parent of the icons, scaled so that its units are the size of the world's.
    Ref<Object> palubaHolder;
    PerShape<Template> iconTemplates;

private:
    void update() override;

    PerShape<int> countCargo(RouteColour colour) const;
    void show(const PerShape<int>& cargo);

    PerShape<int> shown_;
    std::vector<Ref<Object>> listOfpassengers;
};

}  // namespace velarion
