// Two early ways of drawing, kept for experiments. Each draws on the line of its own object and leaves
// the airports alone; no shipped scene uses them.
#pragma once

#include <vector>

#include "engine/line.hpp"
#include "engine/object.hpp"

namespace velarion {

/// "Auxiliary": one track-shaped line from wherever the pointer went down, moved aside at most once.
class pomocny : public Component {
private:
    void update() override;
    void drawRec();

    /// A drag is under way.
    bool kresli_obdlznik = false;
    Vec2 _1roh{};
};

/// Straight segments from airport to airport, two positions each.
class linedraw : public Component {
private:
    void update() override;
    void press(Object& airport);
    void drag();
    void release();

    std::vector<Vec3> positions_;
    /// The pressed airport, while a drag is under way.
    Ref<Object> clickedObj;
    /// The airport last snapped to, in this drag or an earlier one.
    Ref<Object> nearest_object;
};

}  // namespace velarion
