#include "playtest/run_state.hpp"

namespace velarion {

Json runState(Scene& /*scene*/) {
    return nullptr;
}

void applyCheat(Scene& /*scene*/, const CheatRequest& /*request*/) {
    throw std::runtime_error("this scene has no cheat tool");
}

const Object* probeAsDrawer(const Scene& scene, Vec2 point) {
    return scene.probes.at(point, {~ProbeMask{}});
}

}  // namespace velarion
