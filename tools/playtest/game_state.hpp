#pragma once

#include "engine/engine.hpp"
#include "playtest/json.hpp"

namespace velarion {

/// The members of the answer to `state`.
Json gameState(const Engine& game);

}  // namespace velarion
