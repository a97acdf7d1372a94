#pragma once

#include <nlohmann/json.hpp>

#include "engine/math.hpp"

namespace velarion {

/// Keeps members in the order they were added. A float goes in as the double of exactly its value.
using Json = nlohmann::ordered_json;

inline Json toJson(Vec2 point) {
    return Json::array({point.x, point.y});
}

}  // namespace velarion
