// What a file in assets/maps holds; tools/maps writes them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/collider.hpp"
#include "engine/draw_list.hpp"
#include "save/maps.hpp"

namespace velarion {

struct MapData {
    struct Voyage {
        Vec2 home;
        Vec2 anchor;
    };

    std::shared_ptr<const Scenery> scenery;
    /// Where airports may stand.
    PolygonCollider::Rings land;
    /// Where airports and storms appear: clear of the controls at every window shape.
    Bounds spawnArea;
    /// The airports that the map starts with.
    std::vector<Vec2> airports;
    std::optional<Voyage> carrier;
};

/// Throws one line that names the file when it is missing or malformed.
MapData loadMapData(const std::filesystem::path& assetFolder, Map map);

/// Puts sea and land behind the scene.
Object& addGround(Scene& scene, const MapData& map);

}  // namespace velarion
